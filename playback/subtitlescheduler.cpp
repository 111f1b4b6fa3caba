/*
 * Keeps the subtitle windows in step with the player's position. Tick drives everything: it first
 * serves a pending re-search, then either shows the current subtitle or hides it and promotes the
 * look-ahead, fetching a new one behind it. SubtitleShown decides which of the two happens. The
 * line counter, the two subtitles in hand and their times are shared by all these steps, so the
 * order of promotion and fetch matters.
 */
#include "playback/subtitlescheduler.h"

#include "engine/editorinterface.h"
#include "engine/endtimes.h"
#include "engine/enginehost.h"
#include "engine/subtitleline.h"
#include "playback/formnapis.h"
#include "playback/mediaplayernew.h"
#include "settings/tini.h"

SubtitleScheduler::SubtitleScheduler(SubtitleSchedulerHost& host, TMediaPlayerNew& player,
                                     EditorInterface& editor, TFormNapis1& windows, const TIni& ini)
    : host_(host)
    , player_(player)
    , editor_(editor)
    , windows_(windows)
    , ini_(ini)
{
}

double SubtitleScheduler::frameRate() const
{
    // The fallback also keeps frameTime from dividing by zero.
    const double fps = host_.fps();
    return fps > 0 ? fps : 25.0;
}

bool SubtitleScheduler::IsEditorLine(int number) const
{
    return number >= 1 && number <= editor_.lineCount();
}

void SubtitleScheduler::CompleteCurrentEnd()
{
    // An end that is missing or not after the start is replaced by a duration derived from the
    // text. A second call on an end already completed leaves this branch out as long as the end
    // lies after the start.
    if (CurrentSubtitleEnd == 0 || CurrentSubtitleEnd <= CurrentSubtitleStart)
        CurrentSubtitleEnd = CurrentSubtitleStart +
            DurationFromTextLength(host_.engine(), CurrentSubtitleText, host_.engine().Options.Among50Chars);
    CurrentSubtitleEnd =
        LimitEndBeforeNext(host_.engine(), FormatMicroDvd, frameRate(), CurrentSubtitleEnd, NextSubtitleStart);
}

void SubtitleScheduler::FetchNextSubtitle()
{
    FindNextSubtitle(host_.engine(), editor_, frameRate(), CurrentSubtitleLine, NextSubtitleStart, NextSubtitleEnd,
                     NextSubtitleText, SearchLimit);
}

void SubtitleScheduler::Resync(double position)
{
    // Each round's look-ahead is the next round's current subtitle, so every line is
    // parsed once.
    CurrentSubtitleLine = 0;
    FindNextSubtitle(host_.engine(), editor_, frameRate(), CurrentSubtitleLine, CurrentSubtitleStart,
                     CurrentSubtitleEnd, CurrentSubtitleText, SearchLimit);
    for (;;) {
        // The counter is saved around the fetch because it has two uses here: its value after the
        // current subtitle is that subtitle's 1-based number, its value after the look-ahead is
        // where the next fetch starts. A subtitle at index 4 leaves the counter at 5, which is its
        // 1-based number.
        const int afterCurrent = CurrentSubtitleLine;
        FetchNextSubtitle();
        const int afterNext = CurrentSubtitleLine;
        CurrentSubtitleLine = afterCurrent;
        CompleteCurrentEnd();
        // Stops at the first subtitle that starts at or after the position or has not yet ended,
        // with one frame of grace as in Tick. The last test ends the loop when no subtitle is
        // left, however far the position is.
        if (CurrentSubtitleStart >= position || CurrentSubtitleEnd + frameTime() > position
            || CurrentSubtitleStart == NoSubtitleTime) {
            CurrentSubtitleLineNumber = CurrentSubtitleLine;
            CurrentSubtitleLine = afterNext;
            break;
        }
        CurrentSubtitleStart = NextSubtitleStart;
        CurrentSubtitleEnd = NextSubtitleEnd;
        CurrentSubtitleText = NextSubtitleText;
        CurrentSubtitleLine = afterNext;
    }
    host_.clearResyncRequest();
    // Hiding comes first, since FollowCurrentSubtitle does nothing while the windows are shown.
    HideSubtitle();
    FollowCurrentSubtitle();
}

void SubtitleScheduler::Tick()
{
    // A re-search requested during the hold stays pending until a tick gets past this check and
    // the next one.
    if (host_.holdActive())
        return;
    if (player_.OpenState() == 0)
        return;
    const double position = player_.CurrentPosition();
    if (host_.resyncRequested())
        Resync(position);

    if (!SubtitleShown) {
        if (position >= CurrentSubtitleStart) {
            ShowAndSpeakSubtitle(CurrentSubtitleText, CurrentSubtitleStart);
            // A promoted look-ahead still carries its end as parsed, so it is completed here,
            // before a later tick compares it with the position.
            CompleteCurrentEnd();
        }
    } else if (CurrentSubtitleEnd + frameTime() < position) {
        HideSubtitle();
        CurrentSubtitleStart = NextSubtitleStart;
        CurrentSubtitleEnd = NextSubtitleEnd;
        CurrentSubtitleText = NextSubtitleText;
        // Taken before the fetch, which moves the counter past the new look-ahead.
        CurrentSubtitleLineNumber = CurrentSubtitleLine;
        FetchNextSubtitle();
        WarnWhenNotSorted();
    }

    // One tick can hide a subtitle and show the next one.
    if (!SubtitleShown && position >= CurrentSubtitleStart) {
        ShowAndSpeakSubtitle(CurrentSubtitleText, CurrentSubtitleStart);
        CompleteCurrentEnd();
    }
}

void SubtitleScheduler::WarnWhenNotSorted()
{
    if (host_.pluginMode() || !ini_.InfoNotSortSub)
        return;
    // Compares the freshly fetched look-ahead with the subtitle just promoted; a start of 0 raises
    // no notice.
    if (!(NextSubtitleStart < CurrentSubtitleStart && NextSubtitleStart != 0))
        return;
    // Playback resumes after the notice only if it was running before.
    const bool wasPlaying = player_.PlayState() == 2;
    if (wasPlaying)
        player_.Pause();
    host_.setSubtitleTimerEnabled(false);
    host_.showNotSortedNotice();
    host_.setSubtitleTimerEnabled(true);
    if (wasPlaying)
        player_.Play();
}

void SubtitleScheduler::ShowSubtitleText(const QString& text)
{
    if (host_.subtitleDisplayOn()) {
        const int number = CurrentSubtitleLineNumber;
        if (host_.editorReadOnly() && host_.trackingOn() && IsEditorLine(number)) {
            // Select the subtitle's text in its line.
            const QString line = editor_.line(number - 1);
            QString textPart = line;
            if (!line.isEmpty() && IsSubtitleLine(host_.engine(), line)) {
                int code = 0;
                double start = 0;
                double end = 0;
                ParseSubtitleLine(host_.engine(), line, frameRate(), code, start, end, textPart);
            }
            // The text is taken as the tail of the line: a line of 30 characters with a text of 20
            // gives column 11. A line that is not a subtitle is selected whole, from column 1.
            const int textColumn = int(line.size() - textPart.size()) + 1;
            editor_.setTopLine(std::max(1, number - 3));
            editor_.setCaret({textColumn, number});
            editor_.ensureCaretVisible();
            editor_.setSelection({textColumn, number}, {int(line.size()) + 1, number});
        }
        SubtitleShown = true;
    }
    // The rows are filled even when the display is off, because ShowAndSpeakSubtitle reads their
    // captions back for speech.
    windows_.ShowSubtitle(text, ini_.SubtitleAdjust, ini_.TransparentFonts, ini_.Let_mDVDswitches,
                          ini_.LetItalicHash, ini_.LetItalicAster, ini_.LetItalic);
    if (host_.subtitleDisplayOn())
        windows_.SetSubtitlesVisible(true);
}

void SubtitleScheduler::ShowAndSpeakSubtitle(const QString& text, double start)
{
    ShowSubtitleText(text);
    // Set again here because ShowSubtitleText leaves it alone when the display is off. Without it
    // Tick would show the same subtitle on every tick and not move on to the next.
    SubtitleShown = true;
    // Showing a subtitle again with the same start stays silent; the initial -1 lets a first
    // subtitle at 0 be spoken.
    if (start > LastSpokenStart) {
        LastSpokenStart = start;
        QString spoken;
        for (int number = 1; number <= 4; ++number)
            spoken += windows_.Row(number)->LabelNapis->caption() + u' ';
        host_.speakText(spoken);
    }
}

void SubtitleScheduler::HideSubtitle()
{
    SubtitleShown = false;
    if (host_.trackingOn() && editor_.hasSelection()) {
        // The highlight goes; the caret stays.
        const EditorPos caret = editor_.caret();
        editor_.setSelection(caret, caret);
    }
    windows_.SetSubtitlesVisible(false);
}

void SubtitleScheduler::FollowCurrentSubtitle()
{
    const int number = CurrentSubtitleLineNumber;
    if (!host_.trackingOn() || windows_.WindowsShown || !IsEditorLine(number))
        return;
    editor_.setTopLine(std::max(1, number - 3));
    editor_.setCaret({1, number});
    MoveCaretToSubtitleText(host_.engine(), editor_);
    editor_.ensureCaretVisible();
}

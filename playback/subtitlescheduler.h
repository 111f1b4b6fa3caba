#pragma once
// The subtitle scheduler: ten times a second it finds the subtitle of the editor text
// that belongs to the playing position, shows it in the subtitle windows at its start,
// hides it after its end and takes the next one. The editor's lines are the document;
// the scheduler keeps two subtitles in hand, the current one and the one after it (the
// look-ahead), and searches the lines from the top only when a re-search is requested.
// The main window's subtitle timer calls Tick.

#include "engine/enginehost.h"
#include "playback/ports.h"

#include <QString>

class EditorInterface;
class TFormNapis1;
class TMediaPlayerNew;
struct TIni;

// What the scheduler reads of the main window and asks of it: the ports of its roles
// (the display toggle, the embedded mode, speech) and its own state and timer.
class SubtitleSchedulerHost : public virtual SubtitleDisplayPort,
                              public virtual MainWindowPort,
                              public virtual SpeechPort {
public:
    // The frame rate in use (0 while unknown).
    virtual double fps() const = 0;
    // A re-search from the top is requested; the scheduler clears the request when done.
    virtual bool resyncRequested() const = 0;
    virtual void clearResyncRequest() = 0;
    // The hold after a position change is running.
    virtual bool holdActive() const = 0;
    // Subtitle tracking is on; the editor is read-only.
    virtual bool trackingOn() const = 0;
    virtual bool editorReadOnly() const = 0;
    // Switches the subtitle timer (while the notice is up no tick may run).
    virtual void setSubtitleTimerEnabled(bool enabled) = 0;
    // Shows the not-sorted notice modally and returns when it has closed.
    virtual void showNotSortedNotice() = 0;
    // The engine's options and context the subtitle lines are read with.
    virtual const EngineContext& engine() const = 0;
};

class SubtitleScheduler {
public:
    // Start and end of "no subtitle left".
    static constexpr double NoSubtitleTime = 99999999;
    // How many lines a search may pass.
    static constexpr int SearchLimit = 9999999;

    SubtitleScheduler(SubtitleSchedulerHost& host, TMediaPlayerNew& player, EditorInterface& editor,
                      TFormNapis1& windows, const TIni& ini);

    // The state, read by editing commands too.
    int CurrentSubtitleLine = 0;       // 0-based line where the next look-ahead fetch starts
    int CurrentSubtitleLineNumber = 0; // 1-based line of the current subtitle
    double CurrentSubtitleStart = 0;
    double CurrentSubtitleEnd = 0; // completed and limited before it is used
    QString CurrentSubtitleText;
    double NextSubtitleStart = 0;
    double NextSubtitleEnd = 0; // as parsed, 0 when the line has none
    QString NextSubtitleText;
    bool SubtitleShown = false;
    double LastSpokenStart = -1; // start of the last subtitle handed to speech

    // One tick of the subtitle timer.
    void Tick();
    // Shows one text in the subtitle windows; while tracking in a read-only editor, selects
    // the current subtitle's text in its line.
    void ShowSubtitleText(const QString& text);
    // Shows the text and hands it to speech when its start was not spoken yet.
    void ShowAndSpeakSubtitle(const QString& text, double start);
    // Hides the subtitle windows and, while tracking, the editor's highlight.
    void HideSubtitle();
    // While tracking and nothing is shown, puts the editor on the current subtitle.
    void FollowCurrentSubtitle();

private:
    // The frame rate of the scheduler's arithmetic: 25 while none is known.
    double frameRate() const;
    double frameTime() const { return 1.0 / frameRate(); }
    // Completes a missing end from the text length and cuts it before the next start.
    void CompleteCurrentEnd();
    // Fetches the look-ahead from CurrentSubtitleLine, which moves past it.
    void FetchNextSubtitle();
    // Searches the lines from the top for the subtitle in effect at `position` or ahead.
    void Resync(double position);
    // The promoted look-ahead starts before the subtitle before it.
    void WarnWhenNotSorted();
    // A 1-based line number inside the editor.
    bool IsEditorLine(int number) const;

    SubtitleSchedulerHost& host_;
    TMediaPlayerNew& player_;
    EditorInterface& editor_;
    TFormNapis1& windows_;
    const TIni& ini_;
};

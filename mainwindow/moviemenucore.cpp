// The movie menu's work on the subtitle editor.
#include "mainwindow/moviemenu.h"

#include "engine/editorlines.h"
#include "engine/endtimes.h"
#include "engine/subtitleline.h"
#include "engine/texthelpers.h"

#include <algorithm>

namespace {

// How many units a line format counts a second in, for the formats that write their times
// as whole rounded units (frames, tenths of a second); 0 for the others.
double unitsPerSecond(int code, double fps)
{
    switch (code) {
    case FormatMicroDvd:
        return fps;
    case FormatMpl2:
        return 10;
    default:
        return 0;
    }
}

// The end of a subtitle whose start moves from `start` to `newStart` with its display
// time kept. In a format of whole units the end moves by as many units as the start, so
// the display time stays the same number of frames (or tenths): the two times rounded on
// their own could land on either side of a half unit.
double endKeepingDisplayTime(int code, double fps, double start, double end, double newStart)
{
    const double units = unitsPerSecond(code, fps);
    if (units <= 0)
        return end - start + newStart;
    const int shown = TimeInUnits(end, units) - TimeInUnits(start, units);
    return (TimeInUnits(newStart, units) + shown) / units;
}

} // namespace

bool InsertMovieTime(const EngineContext& engine, EditorInterface& editor, double fps, double position,
                     MovieTimeField field, const MovieTimeOptions& options)
{
    const EditorPos caret = editor.caret();
    const int index = caret.line - 1;
    const QString old = editor.line(index);

    int code = options.defaultFormat;
    double start = 0;
    double end = 0;
    QString text = old;
    if (!(old.length() > 4 && IsSubtitleLine(engine, old) &&
          ParseSubtitleLine(engine, old, fps, code, start, end, text) == 1)) {
        code = options.defaultFormat;
        start = 0;
        end = 0;
        text = old;
    }

    if (field == MovieTimeField::Start) {
        // A movie time just after the start of the film less the reaction time would be
        // a time before the film.
        const double newStart = std::max(0.0, position - options.reactionSpeed);
        if (options.keepDisplayTime && start != 0 && end != 0)
            end = std::max(0.0, endKeepingDisplayTime(code, fps, start, end, newStart));
        start = newStart;
    } else {
        end = std::max(0.0, position - (options.reactionForEndToo ? options.reactionSpeed : 0.0));
    }

    QString line = old;
    if (putline(engine, code, fps, start, end, text, line) != 1)
        return false;
    {
        EditorUndoBlock step(editor);
        if (!ReplaceEditorLine(editor, line, index))
            return false;
    }

    const bool hasText = !text.isEmpty();
    if (options.caretDown) {
        editor.setCaret({caret.column, caret.line + (hasText ? 1 : 0)});
        MoveCaretToSubtitleText(engine, editor);
    } else if (hasText) {
        // The caret keeps its distance from the end of the line, which the text ends.
        const int length = int(line.length());
        const int column = std::min(length + 1, length + caret.column - int(old.length()));
        editor.setCaret({std::max(1, column), caret.line});
    } else {
        MoveCaretToSubtitleText(engine, editor);
    }
    return true;
}

int SubtitleLineAtTime(const EngineContext& engine, const EditorInterface& editor, double fps, double position,
                       double among50Chars)
{
    const double rate = fps > 0 ? fps : 25.0;
    int index = 0;
    for (;;) {
        double start = 0;
        double end = 0;
        QString text;
        FindNextSubtitle(engine, editor, rate, index, start, end, text, WholeTextLookAhead);
        int after = index;
        double nextStart = 0;
        double nextEnd = 0;
        QString nextText;
        FindNextSubtitle(engine, editor, rate, after, nextStart, nextEnd, nextText, WholeTextLookAhead);

        if (end == 0 || end <= start)
            end = start + DurationFromTextLength(engine, text, among50Chars);
        end = LimitEndBeforeNext(engine, FormatMicroDvd, rate, end, nextStart);
        if (start >= position || end + 1.0 / rate > position || start == NoNextSubtitleTime)
            break;
    }
    return std::clamp(index - 1, 0, std::max(0, editor.lineCount() - 1));
}

void ShowEditorLineFourthFromTop(const EngineContext& engine, EditorInterface& editor, int line)
{
    editor.setTopLine(std::max(1, line - 3));
    editor.setCaret({1, line});
    editor.ensureCaretVisible();
    MoveCaretToSubtitleText(engine, editor);
}

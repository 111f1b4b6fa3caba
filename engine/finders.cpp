/*
 * Reads editor lines in order, parses them as subtitles and moves the caret to the first that
 * meets a condition. Two searches hand a predicate to a shared loop that starts behind the from
 * line; the others loop themselves and include it. Nothing is remembered between calls, so a
 * search goes on from the position the caller passes in. A fruitless search leaves the caret alone
 * and shows a message, except the search by time, which moves it and beeps.
 */
#include "engine/finders.h"

#include "engine/editorlines.h"
#include "engine/endtimes.h"
#include "engine/enginehost.h"
#include "engine/subtitleline.h"
#include "language/langstr.h"

#include <functional>

namespace {

// How many lines after a subtitle the subtitle finders read to find the next one.
constexpr int FinderLookAhead = 20;

void searchingComplete()
{
    EngineMessageBox(EngineMessage(LangId::SearchingComplete),
                     EngineMessage(LangId::CaptionInformation), MessageBoxIconInformation);
}

// Puts the caret on the first subtitle line after the from line, up to the end line, that
// `found` takes; says so when there is none.
bool findSubtitleLine(const EngineContext& engine, EditorInterface& editor, int from, int end,
                      const std::function<bool(int line)>& found)
{
    // Excluding the from line lets a repeated search move past its last find.
    for (int b = from + 1; b < end; ++b) {
        const QString line = editor.line(b);
        if (line.isEmpty() || !IsSubtitleLine(engine, line))
            continue;
        if (found(b)) {
            SetEditorCaret(editor, b, 0);
            return true;
        }
    }
    searchingComplete();
    return false;
}

} // namespace

int FindSubtitleGap(const EngineContext& engine, EditorInterface& editor, double fps, double minimumGap, int from,
                    int end)
{
    int code;
    double start, stop, nextStart, nextEnd;
    QString text, nextText;
    for (int i = from; i < end; ++i) {
        if (!ParseFilledSubtitleLine(engine, editor.line(i), fps, code, start, stop, text))
            continue;
        int next = i + 1;
        // With a minimum of 5, starts at 10 and 15 match; the tolerance absorbs rounding.
        if (FindNextSubtitle(engine, editor, fps, next, nextStart, nextEnd, nextText, WholeTextLookAhead)
            && nextStart - start >= minimumGap - TimeTolerance) {
            // The line below may be empty, but a search repeated from here no longer meets the
            // subtitle at i.
            SetEditorCaret(editor, i + 1, 0);
            return 0;
        }
    }
    searchingComplete();
    return 0;
}

bool GoToSubtitleAtTime(const EngineContext& engine, EditorInterface& editor, double fps, double time, int from,
                        int end)
{
    int code;
    double start, stop;
    QString text;
    for (int n = from; n < end; ++n) {
        if (ParseFilledSubtitleLine(engine, editor.line(n), fps, code, start, stop, text)
            && time < start - TimeTolerance) {
            SetEditorCaret(editor, qMax(n - 1, 0), 0);
            return true;
        }
    }
    SetEditorCaret(editor, qMax(end - 1, 0), 0);
    EngineBeep();
    return false;
}

bool FindFastSubtitle(const EngineContext& engine, EditorInterface& editor, double fps, double limit, int from, int end,
                      bool per30Characters)
{
    return findSubtitleLine(engine, editor, from, end, [&](int b) {
        int code;
        double start, stop;
        QString text;
        ReadSubtitleAt(engine, editor, fps, code, b, start, stop, text, FinderLookAhead);
        double duration = stop - start;
        // 60 characters shown for 4 s count as 2 s; an empty text counts as one character to avoid
        // dividing by zero.
        if (per30Characters)
            duration = 30.0 / qMax<qsizetype>(text.size(), 1) * duration;
        return duration <= limit + TimeTolerance;
    });
}

bool FindUnsortedSubtitle(const EngineContext& engine, EditorInterface& editor, double fps, int from, int end)
{
    const double rate = fps == 0 ? 25.0 : fps;
    return findSubtitleLine(engine, editor, from, end, [&](int b) {
        int code;
        double start = 0, stop = 0, nextStart, nextEnd;
        QString text, nextText;
        ParseSubtitleLine(engine, editor.line(b), rate, code, start, stop, text);
        int next = b + 1;
        // Equal starts count as unsorted too, and a line without a next subtitle in reach passes.
        return FindNextSubtitle(engine, editor, rate, next, nextStart, nextEnd, nextText, FinderLookAhead) == 1
            && nextStart <= start + TimeTolerance;
    });
}

int FindLongRowInText(const QString& text, int start, int maximum)
{
    int rowStart = 0;
    if (start > 0) {
        // The row that holds the start is skipped unless the start is its first position.
        const qsizetype bar = text.indexOf(u'|', start - 1);
        if (bar < 0)
            return -1;
        rowStart = int(bar) + 1;
    }
    int count = 0;
    for (qsizetype p = rowStart; p < text.size(); ++p) {
        // Bars are not counted: in "abc|defgh" with a maximum of 4, h is the fifth character of
        // its row and the result is 4.
        if (text[p] == u'|') {
            rowStart = int(p) + 1;
            count = 0;
        } else if (++count > maximum) {
            return rowStart;
        }
    }
    return -1;
}

bool FindLongRow(const EngineContext& engine, EditorInterface& editor, int maximum, int caretColumn, int from, int end)
{
    int code;
    double start, stop;
    QString text;
    for (int i = from; i < end; ++i) {
        const QString line = editor.line(i);
        if (!ParseFilledSubtitleLine(engine, line, 25.0, code, start, stop, text))
            continue;
        // The text is the end of the line.
        const int prefix = int(line.size() - text.size());
        // Adding 1 steps past a row found before: with a prefix of 10 and the caret at column 14,
        // the search starts at 5 and skips the row that begins at 4.
        const int searchFrom = i == from ? qMax(caretColumn - prefix + 1, 0) : 0;
        const int found = FindLongRowInText(text, searchFrom, maximum);
        if (found >= 0) {
            SetEditorCaret(editor, i, prefix + found);
            return true;
        }
    }
    searchingComplete();
    return false;
}

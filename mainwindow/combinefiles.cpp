/*
 * Does the line work behind combining subtitle texts: finding where a movie's length divides a
 * text, cutting a run of lines, and appending or joining a second text. The split search only
 * reads the editor; its caller then deletes the lines on either side of the result. Line indexes
 * are 0-based but caret positions are 1-based, hence the added ones.
 */
#include "mainwindow/combinefiles.h"

#include "engine/endtimes.h"
#include "engine/enginehost.h"
#include "engine/subtitleline.h"

// The leading break ends the old last line, so the first added line gets the old line count as its
// index. Appending b and c to a gives a, b, c and an empty last line.
bool AppendLines(EditorInterface& editor, const QStringList& lines)
{
    editor.setCaret({1, editor.lineCount()});
    editor.moveToLineEnd();
    QString text = QStringLiteral("\n");
    for (const QString& line : lines)
        text += line + u'\n';
    editor.insertText(text);
    return true;
}

// Returns the 0-based line of the first subtitle for the second part, or the line count when there
// is nothing to split off.
int SplitLineAtDuration(const EngineContext& engine, const EditorInterface& editor, double fps, double duration)
{
    const double rate = fps > 0 ? fps : 25;
    int index = 0;
    double start = 0, end = 0;
    QString text;
    if (FindNextSubtitle(engine, editor, fps, index, start, end, text, WholeTextLookAhead) != 1)
        return editor.lineCount();
    int line = index - 1;
    for (;;) {
        int next = index;
        double nextStart = 0, nextEnd = 0;
        QString nextText;
        const bool more =
            FindNextSubtitle(engine, editor, fps, next, nextStart, nextEnd, nextText, WholeTextLookAhead) == 1;
        if (!more)
            nextStart = NoNextSubtitleTime;
        // Without a usable end time, the end is estimated from the text's length.
        if (end == 0 || end <= start)
            end = start + DurationFromTextLength(engine, text, engine.Options.Among50Chars);
        end = LimitEndBeforeNext(engine, FormatMicroDvd, fps, end, nextStart);
        // An end less than one frame before the duration counts as past it: at 25 fps and 100 s,
        // an end at 99.97 splits, one at 99.95 does not.
        if (start >= duration || end + 1.0 / rate > duration)
            return line;
        if (!more)
            return editor.lineCount();
        start = nextStart;
        end = nextEnd;
        text = nextText;
        line = next - 1;
        index = next;
    }
}

void DeleteLineRun(EditorInterface& editor, int first, int end)
{
    const int count = editor.lineCount();
    end = qMin(end, count);
    if (first < 0 || first >= end)
        return;
    // From the end of the line before the run, or from the start of the text, to the end of
    // the run's last line, or to the start of the line after it.
    EditorPos from{1, first + 1};
    EditorPos to{1, end + 1};
    // No line follows the run, so the break before it is taken instead; otherwise an empty line
    // would remain.
    if (end >= count) {
        to = {int(editor.line(count - 1).size()) + 1, count};
        if (first > 0)
            from = {int(editor.line(first - 1).size()) + 1, first};
    }
    editor.setSelection(from, to);
    editor.replaceSelection(QString());
}

QString JoinedText(const QStringList& firstPart, const QStringList& secondPart, int* emptyLine)
{
    const bool blankEnd = firstPart.isEmpty() || firstPart.constLast().trimmed().isEmpty();
    const int count = int(firstPart.size());
    if (emptyLine)
        *emptyLine = blankEnd ? qMax(0, count - 1) : count;
    return (blankEnd ? QStringLiteral("\n") : QStringLiteral("\n\n")) + secondPart.join(u'\n');
}

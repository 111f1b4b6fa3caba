// The editor's status texts and line colours.
#include "engine/editorstatus.h"

#include "engine/endtimes.h"
#include "engine/rows.h"
#include "engine/subtitleline.h"
#include "engine/timetexts.h"

#include <cmath>

int CountTextRows(int count, QStringView text)
{
    // The count is clamped because first() must not be asked for more than the text holds; "ab|cd"
    // with count 4 covers one "|" and gives 2.
    return 1 + int(text.first(qBound(0, count, int(text.size()))).count(u'|'));
}

int ReadingSpeedShade(double seconds, int characters)
{
    if (seconds == 0)
        return 200;
    // The factors come to 7 × characters / seconds: 20 characters in 2 seconds give 70. A zero
    // time has already returned, so nothing is divided by it.
    const double shade = characters * 0.5 / seconds * 7 * 2;
    if (!(shade > 0)) // negative times and NaN stay black
        return 0;
    // The limit is applied before the conversion, as a very short time can give a value too large
    // for an int.
    return shade >= 200 ? 200 : int(shade);
}

EditorStatusTexts ReadEditorStatus(const EngineContext& engine, const EditorInterface& editor, double fps)
{
    EditorStatusTexts s;
    const EditorPos caret = editor.caret();
    s.lineCount = u':' + QString::number(editor.lineCount());
    s.caretLine = QStringLiteral("y ") + QString::number(caret.line);
    s.caretColumn = QStringLiteral("x ") + QString::number(caret.column);

    const QString line = editor.line(caret.line - 1);
    const bool subtitle = !line.isEmpty() && IsSubtitleLine(engine, line);
    double start = 0, end = 0;
    QString text = line;
    if (subtitle) {
        int code = 0;
        // A copy in 0-based form, because ReadSubtitleAt moves the index it is given on to the
        // following lines.
        int index = caret.line - 1;
        ReadSubtitleAt(engine, editor, fps, code, index, start, end, text, 4);
    }
    const int n = int(text.size());
    const int l = int(line.size());
    s.textLength = u':' + QString::number(n);
    s.rowCount = u'(' + QString::number(CountRows(text)) + u')';

    // l - n is the length of what stands before the text, taking the text to be the tail of the
    // line. In "{0}{50}Hello" that is 12 - 5 = 7, so column 8 gives 1, column 13 gives 6 (just
    // behind the text) and column 3 gives -4, shown as N/A.
    const int p = caret.column + n - l; // the caret's place in the text, from 1
    if (p < 1 || p > n + 1) {
        s.textPosition = s.rowPosition = s.rowNumber = QStringLiteral("N/A");
        s.rowLength = QStringLiteral(":N/A");
    } else {
        s.textPosition = QString::number(p);
        const RowBounds row = FindRowBounds(p, text);
        s.rowPosition = QString::number(p - row.start);
        s.rowLength = u':' + QString::number(row.end - row.start);
        s.rowNumber = u'(' + QString::number(CountTextRows(caret.column - 1, line)) + u')';
    }

    if (subtitle) {
        const double shown = end - start;
        s.showTime = QStringLiteral("t ") + FormatFloatDot(shown, 2) + u's';
        // Scales the show time to 50 characters: 25 characters shown for 3 seconds give 6.0. An
        // empty text is handled apart because it would divide by zero.
        s.showTimePer50 = n == 0 ? QStringLiteral("t' inf.")
                                 : QStringLiteral("t' ") + FormatFloatDot(50.0 / n * shown, 1) + u's';
    } else {
        s.showTime = QStringLiteral("t N/A");
        s.showTimePer50 = QStringLiteral("t' N/A");
    }
    return s;
}

LineColours SpecialLineColours(const EngineContext& engine, const EditorInterface& editor, int index, double fps,
                               const HighlightOptions& options)
{
    LineColours colours;
    if (!options.any())
        return colours;
    const QString line = editor.line(index);
    if (line.isEmpty() || !IsSubtitleLine(engine, line)) {
        if (options.unrecognized) {
            colours.use = colours.hasText = true;
            colours.text = ColourRed;
        }
        return colours;
    }
    if (fps == 0)
        fps = 25.0;
    int code = 0;
    int at = index;
    double start = 0, end = 0;
    QString text;
    ReadSubtitleAt(engine, editor, fps, code, at, start, end, text, 10);
    // An empty text counts as one character, so its shade still follows the show time instead of
    // being 0 for every positive time.
    const int characters = text.isEmpty() ? 1 : int(text.size());

    if (options.lightUpBriefly || options.greenBriefly) {
        const int shade = ReadingSpeedShade(end - start, characters);
        colours.use = true;
        if (options.lightUpBriefly) {
            colours.hasText = true;
            // The same value in all three colour bytes makes a grey, from black at 0 to 0xC8C8C8
            // at 200.
            colours.text = quint32(shade) | quint32(shade) << 8 | quint32(shade) << 16;
        }
        // Runs after the grey so that green replaces it. Shade 200 is reached from about 28.6
        // characters per second, or with a show time of 0.
        if (options.greenBriefly && shade == 200) {
            colours.hasText = true;
            colours.text = ColourReadingGreen;
        }
    }
    if (options.unsorted) {
        int previous = index - 1;
        double previousStart = 0, previousEnd = 0;
        QString previousText;
        // The search result is tested before the times are compared, so the values reported for no
        // neighbour don't count as a previous start. Equal starts are marked too: 5.0 after 5.0
        // turns red, 5.0 after 4.9 does not.
        if (previous >= 0
            && FindPreviousSubtitle(engine, editor, fps, previous, previousStart, previousEnd, previousText, 10)
            && previousStart >= start - TimeTolerance) {
            colours.use = colours.hasBackground = true;
            colours.background = ColourRed;
        }
    }
    return colours;
}

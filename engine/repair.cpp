#include "engine/repair.h"

#include "engine/endtimes.h"
#include "engine/linecheck.h"
#include "engine/subtitleline.h"
#include "engine/texthelpers.h"

namespace {

constexpr QChar Blank = u' ';
constexpr QChar Ellipsis = u'\u2026';
// The punctuation marks that get a blank after them and none before.
constexpr QStringView PunctuationMarks = u".,!?:;\u2026";
// A subtitle that repeats the one before it within this many seconds is merged with it.
constexpr double RepeatGap = 0.4;
// How far reading a subtitle looks for the next one to cut its end.
constexpr int ReadLookAhead = 10;

bool IsCharInSet(QChar c, QStringView set)
{
    return set.contains(c);
}

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

bool isLatinLetterOrDigit(QChar c)
{
    return isDigit(c) || (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
}

// Deletes the run of blanks beginning at p; returns how many went.
int DeleteBlanksAt(QString& text, qsizetype p)
{
    qsizetype n = 0;
    while (p + n < text.size() && text[p + n] == Blank)
        ++n;
    text.remove(p, n);
    return int(n);
}

// Deletes the run of blanks ending just before p, never the first character of the text;
// returns how many went.
int DeleteBlanksBefore(QString& text, qsizetype p)
{
    qsizetype n = 0;
    while (p - n - 1 >= 1 && text[p - n - 1] == Blank)
        ++n;
    text.remove(p - n, n);
    return int(n);
}

void TrimRightBlanks(QString& text)
{
    qsizetype n = text.size();
    while (n > 0 && text[n - 1] == Blank)
        --n;
    text.truncate(n);
}

int leadingBlanks(const QString& text)
{
    int n = 0;
    while (n < text.size() && text[n] == Blank)
        ++n;
    return n;
}

bool IsBlankBetweenDigits(const QString& text, qsizetype p)
{
    return text[p] == Blank && p > 0 && p + 1 < text.size() && isDigit(text[p - 1])
        && isDigit(text[p + 1]);
}

// The dialogue dash of the row starting at rowStart: the first "-" before any letter or
// digit outside braces and before the row's end; -1 when the row has none.
qsizetype DashAtRowStart(const QString& text, qsizetype rowStart)
{
    int depth = 0;
    for (qsizetype q = rowStart; q < text.size() && text[q] != u'|'; ++q) {
        const QChar c = text[q];
        if (c == u'{')
            ++depth;
        else if (c == u'}' && depth > 0)
            --depth;
        else if (depth == 0 && c == u'-')
            return q;
        else if (depth == 0 && isLatinLetterOrDigit(c))
            return -1;
    }
    return -1;
}

bool NoLaterRowStartsWithDash(const QString& text)
{
    for (qsizetype bar = text.indexOf(u'|'); bar >= 0; bar = text.indexOf(u'|', bar + 1)) {
        if (DashAtRowStart(text, bar + 1) >= 0)
            return false;
    }
    return true;
}

// A capital letter as the initial rule reads it: its own upper case and not below "A".
bool isCapital(QChar c)
{
    return c == c.toUpper() && c >= u'A';
}

// Below "A" as a signed 8-bit character: every character beyond ASCII counts, and so does
// the end of the text.
bool belowA(const QString& text, qsizetype p)
{
    return p >= text.size() || text[p] < u'A' || text[p].unicode() >= 0x80;
}

// Whether a blank belongs after the punctuation mark at p. `blankFollowed` tells that
// blanks followed the mark before they were deleted.
bool blankAfterMark(const QString& text, qsizetype p, bool blankFollowed, bool onlyDotsSoFar,
                    bool onlyEllipsesSoFar, int apostrophes, int quotes)
{
    const QChar mark = text[p];
    // Dots at the start of the line stay attached to the text.
    if ((mark == u'.' && onlyDotsSoFar) || (mark == Ellipsis && onlyEllipsesSoFar))
        return false;
    if (p + 1 >= text.size())
        return false;
    const QChar next = text[p + 1];
    // A closing quote, the row's end, an italic mark or more punctuation.
    if ((next == u'\'' && apostrophes % 2 == 1) || (next == u'"' && quotes % 2 == 1)
        || next == u'|' || next == u'/' || IsCharInSet(next, PunctuationMarks))
        return false;
    // An initial after a one-letter word: "A.B." stays together, "OK. I" does not.
    if (mark == u'.' && p >= 1 && isCapital(text[p - 1]) && isCapital(next)
        && (p < 2 || !text[p - 2].isLetter()) && belowA(text, p + 2))
        return false;
    // A decimal or time between digits, unless a blank followed the mark already ("1, 2").
    if (IsCharInSet(mark, u".,:") && p >= 1 && isDigit(text[p - 1]) && isDigit(next) && !blankFollowed)
        return false;
    return true;
}

void correctPunctuation(QString& text)
{
    int depth = 0, apostrophes = 0, quotes = 0;
    bool onlyDotsSoFar = true, onlyEllipsesSoFar = true;
    for (qsizetype p = 0; p < text.size(); ++p) {
        const QChar c = text[p];
        if (c == u'{')
            ++depth;
        else if (c == u'}' && depth > 0)
            --depth;
        else if (c == u'\'')
            ++apostrophes;
        else if (c == u'"')
            ++quotes;
        if (c != Blank && c != u'.' && c != u'/')
            onlyDotsSoFar = false;
        if (c != Blank && c != u'/' && c != Ellipsis)
            onlyEllipsesSoFar = false;
        if (depth != 0 || !IsCharInSet(c, PunctuationMarks))
            continue;
        const bool blankFollowed = DeleteBlanksAt(text, p + 1) > 0;
        p -= DeleteBlanksBefore(text, p);
        if (blankAfterMark(text, p, blankFollowed, onlyDotsSoFar, onlyEllipsesSoFar, apostrophes, quotes))
            text.insert(p + 1, Blank);
    }
}

void correctDialogueDashes(QString& text, bool blankAfterDash)
{
    for (qsizetype rowStart = 0; rowStart <= text.size();) {
        qsizetype dash = DashAtRowStart(text, rowStart);
        if (dash >= 0) {
            DeleteBlanksAt(text, dash + 1);
            dash -= DeleteBlanksBefore(text, dash);
            if (blankAfterDash && dash + 1 < text.size() && text[dash + 1] != u'|' && text[dash + 1] != u'-')
                text.insert(dash + 1, Blank);
        }
        const qsizetype bar = text.indexOf(u'|', qMax(dash, rowStart));
        if (bar < 0)
            break;
        rowStart = bar + 1;
    }
}

void deleteLoneDash(QString& text)
{
    if (!NoLaterRowStartsWithDash(text))
        return;
    const qsizetype dash = DashAtRowStart(text, 0);
    if (dash < 0)
        return;
    text.remove(dash, 1);
    if (dash < text.size() && text[dash] == Blank)
        text.remove(dash, 1);
}

void collapseBlanks(QString& text)
{
    text.remove(0, leadingBlanks(text));
    for (qsizetype p = 0; p < text.size(); ++p) {
        if (text[p] == Blank)
            DeleteBlanksAt(text, p + 1);
    }
}

void trimRowEnds(QString& text)
{
    TrimRightBlanks(text);
    for (qsizetype p = 0; p < text.size(); ++p) {
        if (text[p] == u'|') {
            DeleteBlanksAt(text, p + 1);
            p -= DeleteBlanksBefore(text, p);
        }
    }
}

void deleteBlanksInNumbers(QString& text)
{
    for (qsizetype p = 0; p < text.size(); ++p) {
        if (IsBlankBetweenDigits(text, p))
            text.remove(p, 1);
    }
}

// The text repairs, in their order.
QString repairText(QString text, const RepairOptions& o)
{
    if (o.correctPunctuation)
        correctPunctuation(text);
    if (o.correctDialogueDashes)
        correctDialogueDashes(text, o.blankAfterDash);
    if (o.deleteLoneDash)
        deleteLoneDash(text);
    if (o.deleteLeadingDots && !text.contains(u'|')) {
        qsizetype n = 0;
        while (n < text.size() && (text[n] == Blank || text[n] == u'.'))
            ++n;
        text.remove(0, n);
    }
    if (o.collapseBlanks)
        collapseBlanks(text);
    if (o.trimRowEnds)
        trimRowEnds(text);
    if (o.deleteBlanksInNumbers)
        deleteBlanksInNumbers(text);
    if (o.deleteBraceCodes)
        text = StripBraceCodes(text);
    return text;
}

// Repairs a subtitle's text, keeps its end before the next subtitle when asked and writes
// it into line n in the format code. `line` is the line the subtitle was read from.
void writeRepaired(const EngineContext& engine, EditorInterface& editor, double fps, int n, int code, double start,
                   double end, const QString& text, QString line, const RepairOptions& o)
{
    if (o.lockDisplayTime) {
        int next = n + 1;
        end = LockEndBeforeNext(engine, code, fps, start, end,
                                NextCuttingStart(engine, editor, fps, next, start, WholeTextLookAhead));
    }
    putline(engine, code, fps, start, end, repairText(text, o), line);
    ReplaceEditorLine(editor, line, n);
}

// The subtitle read before the current one, for merging repeated subtitles.
struct PreviousSubtitle {
    bool read = false;
    int line = 0;
    QString text;
    double start = 0;
    double end = 0;
};

// RepairSubtitles line by line.
void repairLines(const EngineContext& engine, EditorInterface& editor, double fps, int first, int end,
                 ProgressSink* statusBar, const RepairOptions& o)
{
    EditorUndoBlock undoBlock(editor);
    PreviousSubtitle previous;
    for (int i = first; i < end;) {
        if (i % 10 == 0)
            ShowProgressPercent(statusBar, i - first, end - first, ProgressColourBlue);
        const QString line = editor.line(i);
        const bool recognised = !line.isEmpty() && IsSubtitleLine(engine, line);
        int code = FormatNone;
        double start = 0, stop = 0;
        QString text;
        if (recognised) {
            int index = i;
            ReadSubtitleAt(engine, editor, fps, code, index, start, stop, text, ReadLookAhead);
        } else if (!line.isEmpty()) {
            if (!engine.TreatUnknownAsText) {
                ++i;
                continue;
            }
            text = line;
        }

        if (o.deleteEmptyLines) {
            text.remove(0, leadingBlanks(text));
            if (text.isEmpty()) {
                DeleteEditorLine(editor, i);
                --end;
                continue;
            }
        }
        if (line.isEmpty()) {
            ++i;
            continue;
        }

        // Only subtitles repeat: a line taken as text has no times to merge.
        if (o.mergeRepeated && recognised) {
            if (previous.read && text == previous.text && start - previous.end < RepeatGap - TimeTolerance) {
                DeleteEditorLine(editor, i);
                --end;
                writeRepaired(engine, editor, fps, previous.line, code, previous.start, stop, text,
                              editor.line(previous.line), o);
                continue;
            }
            previous = {true, i, text, start, stop};
        }

        if (recognised) {
            writeRepaired(engine, editor, fps, i, code, start, stop, text, line, o);
        } else {
            ReplaceEditorLine(editor, repairText(text, o), i);
        }
        ++i;
    }
}

} // namespace

int RepairSubtitles(const EngineContext& engine, EditorInterface& editor, double fps, int first, int end,
                    ProgressSink* statusBar, const RepairOptions& o)
{
    // Repairing deletes lines one at a time: done on a copy, the editor gets one edit.
    EditLinesInMemory(editor,
                      [&](EditorInterface& lines) { repairLines(engine, lines, fps, first, end, statusBar, o); });
    return 0;
}

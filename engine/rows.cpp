#include "engine/rows.h"

#include "engine/linecheck.h"
#include "engine/linewalk.h"
#include "engine/texthelpers.h"

#include <cstdlib>

namespace {

constexpr QChar Break = u'|';

// The style codes at the start of a row: from its "{" to the first "}" that is not
// directly followed by "{"; empty when the row does not begin with "{" or that "}" is
// missing.
QStringView leadingStyleCodes(QStringView row)
{
    if (!row.startsWith(u'{'))
        return {};
    for (qsizetype j = 1; j < row.size(); ++j) {
        if (row[j] == u'}' && (j + 1 == row.size() || row[j + 1] != u'{'))
            return row.left(j + 1);
    }
    return {};
}

// What keeps a row styled across a break: its style codes, or else its italic marks.
struct RowStyle {
    QString codes;
    bool italicStart = false;
    bool italicEnd = false;

    explicit RowStyle(QStringView row)
    {
        if (row.startsWith(u'{')) {
            codes = leadingStyleCodes(row).toString();
        } else {
            italicStart = row.startsWith(u'/');
            italicEnd = row.endsWith(u'/');
        }
    }
    bool italicByMark() const { return italicStart || italicEnd; }
};

bool isBlankAt(const QString& text, int at)
{
    return at >= 0 && at < text.size() && text[at] == u' ';
}

RowBounds longestRow(QStringView text)
{
    RowBounds longest{0, -1};
    int start = 0;
    for (;;) {
        qsizetype end = text.indexOf(Break, start);
        if (end < 0)
            end = text.size();
        if (end - start > longest.end - longest.start)
            longest = {start, int(end)};
        if (end == text.size())
            return longest;
        start = int(end) + 1;
    }
}

// A blank where a row may break: not inside a style code such as «{f:Times New Roman}».
bool isBreakableBlankAt(const QString& text, int at, int rowStart)
{
    if (!isBlankAt(text, at))
        return false;
    const qsizetype open = text.lastIndexOf(u'{', at);
    return open < rowStart || text.lastIndexOf(u'}', at) > open;
}

// Splits the longest row of the text at blanks near even intervals, as the split mode of
// SplitLongRows asks. The targets follow the spacing of the row as found; each break is
// sought in what is left of the row after the breaks (and the style codes they copied)
// already put in, so a break never lands inside a copy and the text grows only by the
// codes copied once per break.
void splitLongestRow(QString& text, int maxRowLength, int maxRowCount)
{
    text = TrimControls(text); // as each inserted break tidies it
    const int rows = CountRows(text);
    if (maxRowLength < 1 || (maxRowCount != 0 && rows >= maxRowCount))
        return;
    const RowBounds row = longestRow(text);
    if (row.end - row.start <= maxRowLength)
        return;
    int breaks = TruncToInt(double(text.size()) / maxRowLength + 0.13);
    if (maxRowCount != 0)
        breaks = qMin(breaks, maxRowCount - rows);
    breaks = qMax(breaks, 1);
    const int spacing = (row.end - row.start) / (breaks + 1);
    int from = row.start;  // the part of the row not yet split
    int rowEnd = row.end;
    int shift = 0;         // how far that part has moved from where it was found
    for (int k = 1; k <= breaks; ++k) {
        // A target the earlier breaks have passed moves up to the rest of the row.
        const int target = qMax(k * spacing + row.start + shift, from);
        int at = -1;
        for (int d = 0; at < 0; ++d) {
            const bool left = target - d >= from;
            const bool right = target + d <= rowEnd;
            if (!left && !right)
                return; // no blank left in the row
            if (left && isBreakableBlankAt(text, target - d, from))
                at = target - d;
            else if (right && isBreakableBlankAt(text, target + d, from))
                at = target + d;
        }
        // The text behind the break (less the blank the break swallows) keeps its place
        // from the end of the text.
        const int swallowed = isBlankAt(text, at + 1) ? 1 : 0;
        const int tail = int(text.size()) - at - 1 - swallowed;
        const int fromEnd = int(text.size()) - rowEnd;
        text[at] = Break;
        int caret = 0;
        text = InsertRowBreak(text, at, caret);
        const int tailStart = int(text.size()) - tail;
        shift += tailStart - (at + 1 + swallowed);
        from = tailStart;
        rowEnd = int(text.size()) - fromEnd;
    }
}

UnknownLines unknownLines(const EngineContext& engine)
{
    return engine.TreatUnknownAsText ? UnknownLines::AsText : UnknownLines::Skip;
}

} // namespace

int CountRows(QStringView text)
{
    return 1 + int(text.count(Break));
}

RowBounds FindRowBounds(int p, QStringView text)
{
    const int at = p - 1;
    const int length = int(text.size());
    RowBounds row;
    if (at > 0 && length > 0)
        row.start = int(text.lastIndexOf(Break, qMin(at - 1, length - 1))) + 1;
    const qsizetype end = at < length ? text.indexOf(Break, qMax(at, 0)) : -1;
    row.end = end < 0 ? length : int(end);
    return row;
}

int NearestFreeBreak(QStringView text, int target, const QList<int>& chosen)
{
    int nearest = 0;
    qint64 best = -1;
    for (qsizetype i = text.indexOf(Break); i >= 0; i = text.indexOf(Break, i + 1)) {
        const qint64 distance = std::llabs(qint64(i) - target);
        if ((best < 0 || distance < best) && !chosen.contains(int(i))) {
            best = distance;
            nearest = int(i);
        }
    }
    return nearest;
}

void SpreadRowBreaks(QString& text, int n)
{
    QList<int> chosen;
    if (n > 0) {
        const float step = float(text.size()) / float(n + 1);
        const int breaks = CountRows(text) - 1;
        // Past the text's own breaks every further choice would be "none" (index 0).
        for (int k = 1; k <= n && k <= breaks; ++k)
            chosen.append(NearestFreeBreak(text, TruncToInt(k * double(step)), chosen));
        if (n > breaks)
            chosen.append(0);
    }
    for (qsizetype i = text.indexOf(Break); i >= 0; i = text.indexOf(Break, i + 1)) {
        if (!chosen.contains(int(i)))
            text[i] = u' ';
    }
}

void LimitRows(const EngineContext& engine, EditorInterface& editor, double fps, int rowLimit, int first, int last,
               ProgressSink* statusBar)
{
    RewriteSubtitleLines(engine, editor, fps, fps, first, last, statusBar, ProgressColourBlue, unknownLines(engine),
                         [rowLimit](int, SubtitleValues& s) { SpreadRowBreaks(s.text, rowLimit - 1); });
}

QString InsertRowBreak(const QString& text, int q, int& caretAdjust)
{
    int leading;
    QString result = TrimControls(text, &leading);
    caretAdjust -= leading;
    q -= leading;
    if (q < 0 || q >= result.size() || result[q] != Break)
        return result;

    // The row being split reaches from the row before the break to the end of the one after.
    QString joined = result;
    joined[q] = u' ';
    const RowBounds bounds = FindRowBounds(q, joined);
    const RowStyle style(QStringView(joined).mid(bounds.start, bounds.end - bounds.start));

    if (isBlankAt(result, q + 1))
        result.remove(q + 1, 1);
    result.insert(q + 1, style.codes);
    if (isBlankAt(result, q - 1)) {
        result.remove(q - 1, 1);
        --q;
        --caretAdjust;
    }
    if (style.italicStart)
        result.insert(q + 1, u'/');
    if (style.italicEnd) {
        result.insert(q, u'/');
        ++caretAdjust;
    }
    return result;
}

QString RemoveRowBreak(const QString& text, int beforeBreak, int& caretAdjust)
{
    int leading;
    QString result = TrimControls(text, &leading);
    caretAdjust -= leading;
    const int q = beforeBreak + 1 - leading;
    if (q < 0 || q >= result.size() || result[q] != Break)
        return result;

    const QStringView view(result);
    const int upperStart = q == 0 ? 0 : int(view.lastIndexOf(Break, q - 1)) + 1;
    qsizetype lowerEnd = view.indexOf(Break, q + 1);
    if (lowerEnd < 0)
        lowerEnd = view.size();
    const RowStyle upper(view.mid(upperStart, q - upperStart));
    const RowStyle lower(view.mid(q + 1, lowerEnd - q - 1));

    if (!upper.codes.isEmpty() && upper.codes == lower.codes)
        result.remove(q + 1, lower.codes.size());
    if (upper.italicByMark() && lower.italicByMark()) {
        if (lower.italicStart)
            result.remove(q + 1, 1);
        if (upper.italicEnd) {
            result.remove(q - 1, 1);
            --caretAdjust;
        }
    }
    return result;
}

QString RemoveRowBreaks(QString& text, bool keepBeforeDialogue)
{
    for (int i = 0; i < text.size(); ++i) {
        if (text[i] != Break)
            continue;
        if (keepBeforeDialogue) {
            int next = i + 1;
            while (isBlankAt(text, next))
                ++next;
            if (next < text.size() && text[next] == u'-')
                continue;
        }
        int at = i;
        text = RemoveRowBreak(text, i - 1, at);
        i = at;
        if (i >= 0 && i < text.size() && text[i] == Break)
            text[i] = u' ';
    }
    return text;
}

void SplitLongRows(const EngineContext& engine, EditorInterface& editor, double fps, bool splitMode,
                   bool removeOldBreaks, bool keepBeforeDialogue, int maxRowLength, int maxRowCount, int first,
                   int last, ProgressSink* statusBar)
{
    RewriteSubtitleLines(engine, editor, fps, fps, first, last, statusBar, ProgressColourBlue, unknownLines(engine),
                         [&](int, SubtitleValues& s) {
        if (!splitMode) {
            RemoveRowBreaks(s.text, false);
            return;
        }
        if (removeOldBreaks)
            RemoveRowBreaks(s.text, keepBeforeDialogue);
        splitLongestRow(s.text, maxRowLength, maxRowCount);
    });
}

bool ToggleRowItalic(const QString& text, int offset, QString& result)
{
    offset = qBound(0, offset, int(text.size()));
    const int start = offset > 0 ? int(text.lastIndexOf(Break, offset - 1)) + 1 : 0;
    const qsizetype found = text.indexOf(Break, offset);
    const int end = found < 0 ? int(text.size()) : int(found);
    QString row = text.mid(start, end - start);
    const bool adding = !row.startsWith(u'/');
    if (adding) {
        if (!row.endsWith(u'/'))
            row += u'/';
        row.prepend(u'/');
    } else {
        if (row.size() > 1 && row.endsWith(u'/'))
            row.chop(1);
        row.remove(0, 1);
    }
    result = text.left(start) + row + text.mid(end);
    return adding;
}

#include "engine/sortjoin.h"

#include "engine/endtimes.h"
#include "engine/enginehost.h"
#include "engine/rows.h"
#include "engine/subtitleline.h"
#include "engine/texthelpers.h"
#include "engine/timing.h"
#include "language/langstr.h"

#include <QList>
#include <limits>

namespace {

// The sort key of an empty or unrecognised line: they gather at the top of the range.
constexpr double UnsortedLineKey = NoPreviousSubtitleTime;
// Keys at or above this are never chosen; their lines stay where the swaps leave them.
constexpr double NeverChosenKey = NoNextSubtitleTime;
constexpr double Done = std::numeric_limits<double>::infinity();

double sortKey(const EngineContext& engine, const QString& line, double fps)
{
    int code;
    double start, end;
    QString text;
    if (!ParseFilledSubtitleLine(engine, line, fps, code, start, end, text))
        return UnsortedLineKey;
    return start < NeverChosenKey ? start : Done;
}

// The earliest key of the positions not yet placed, the first position among equal keys:
// a tournament tree over the positions, so each step of the selection costs log n.
class EarliestKey {
public:
    explicit EarliestKey(QList<double>& keys) : m_keys(keys)
    {
        m_leaves = 1;
        while (m_leaves < keys.size())
            m_leaves *= 2;
        m_tree.fill(-1, 2 * m_leaves);
        for (int i = 0; i < keys.size(); ++i)
            m_tree[m_leaves + i] = i;
        for (int node = m_leaves - 1; node >= 1; --node)
            m_tree[node] = earlier(m_tree[2 * node], m_tree[2 * node + 1]);
    }

    // The position holding the earliest key; -1 when none is left.
    int earliest() const
    {
        const int best = m_tree[1];
        return best >= 0 && m_keys[best] != Done ? best : -1;
    }

    // Call after the key at a position changed.
    void update(int position)
    {
        for (int node = (m_leaves + position) / 2; node >= 1; node /= 2)
            m_tree[node] = earlier(m_tree[2 * node], m_tree[2 * node + 1]);
    }

private:
    int earlier(int a, int b) const
    {
        if (a < 0 || b < 0)
            return a < 0 ? b : a;
        return m_keys[b] < m_keys[a] ? b : a; // a lies before b
    }

    QList<double>& m_keys;
    QList<int> m_tree;
    int m_leaves;
};

// A subtitle as the join sees it.
struct JoinSubtitle {
    int line = -1;
    double start = NoPreviousSubtitleTime;
    double end = 0;
    QString text;
};

// A missing end of the join: 3 s per 50 characters and 2 s more.
double joinEnd(const JoinSubtitle& s)
{
    return s.end == 0 ? s.start + 0.06 * s.text.size() + 2.0 : s.end;
}

// The next subtitle from line `from`; line -1 with the "END OF SUBTITLES!!!" values when none.
JoinSubtitle nextSubtitle(const EngineContext& engine, const EditorInterface& editor, double fps, int from)
{
    JoinSubtitle next;
    int index = from;
    const int found = FindNextSubtitle(engine, editor, fps, index, next.start, next.end, next.text, WholeTextLookAhead);
    next.line = found == 1 ? index - 1 : -1;
    return next;
}

// The end of a subtitle of the join (joinEnd), kept before the start that cuts it back,
// searched from line `from` on.
double cutBack(const EngineContext& engine, const EditorInterface& editor, double fps, const JoinSubtitle& s, int from)
{
    const double cut = NextCuttingStart(engine, editor, fps, from, s.start, WholeTextLookAhead);
    const double end = joinEnd(s);
    return end > cut + TimeTolerance ? cut : end;
}

// Keeps rowLimit - 1 breaks of `first` + "|" + `second`: the joining break, and the others
// shared between the two parts by their lengths.
QString joinRows(QString first, QString second, int rowLimit)
{
    const int keep = rowLimit - 1;
    const int b1 = int(first.count(u'|'));
    const int b2 = int(second.count(u'|'));
    if (b1 + b2 + 1 > keep) {
        const int shared = keep - 1;
        const int l1 = int(first.size());
        const int l2 = int(second.size());
        int n1;
        if (l1 <= l2) {
            // Both parts empty: there is no break to share.
            n1 = l2 == 0 ? keep : TruncToInt(qMax(l1, 1) / double(l2) * shared * 0.5 + 0.5);
        } else {
            n1 = shared - TruncToInt(qMax(l2, 1) / double(l1) * shared * 0.5 + 0.5);
        }
        int n2 = shared - n1;
        if (n1 > b1) {
            n2 += n1 - b1;
            n1 = b1;
        }
        if (n2 > b2) {
            n1 += n2 - b2;
            n2 = b2;
        }
        SpreadRowBreaks(first, qMax(n1, 0));
        SpreadRowBreaks(second, qMax(n2, 0));
    }
    return first + u'|' + second;
}

} // namespace

int SortSubtitles(const EngineContext& engine, EditorInterface& editor, double fps, int first, int end,
                  ProgressSink* statusBar)
{
    const int count = qMax(end - first, 0);
    QStringList texts;
    QList<double> keys;
    texts.reserve(count);
    keys.reserve(count);
    for (int i = first; i < end; ++i) {
        texts << editor.line(i);
        keys << sortKey(engine, texts.last(), fps);
    }

    // The selection: at each position the earliest line of the rest changes places with the
    // line there.
    QList<int> lineAt(count);
    for (int r = 0; r < count; ++r)
        lineAt[r] = r;
    EarliestKey earliest(keys);
    bool chosen = false;
    for (int r = 0; r < count; ++r) {
        const int k = earliest.earliest();
        if (k < 0)
            break;
        chosen = true;
        std::swap(lineAt[r], lineAt[k]);
        keys[k] = keys[r];
        keys[r] = Done;
        earliest.update(k);
        earliest.update(r);
    }

    QStringList sorted;
    sorted.reserve(count);
    for (int r = 0; r < count; ++r) {
        const int i = first + r;
        if (i % 10 == 0)
            ShowProgressPercent(statusBar, r, count, ProgressColourBlue);
        sorted << texts[lineAt[r]];
    }
    WriteChangedLines(editor, first, texts, sorted);
    if (chosen) {
        editor.setModified(true);
        editor.runChangeHandler();
    }
    return 0;
}

namespace {

// The joins of JoinFastSubtitles, line by line; the number of joins.
int joinFast(const EngineContext& engine, EditorInterface& editor, double fps, double fastLimit, double showToHide,
             double showToShow, int characterLimit, bool addAsRows, int rowLimit, int first, int& end,
             ProgressSink* statusBar)
{
    EditorUndoBlock undoBlock(editor);
    SetDisplayTimes(engine, editor, fps, engine.Options.Among50Chars, false, true, true, false, first, end, statusBar,
                    ProgressColourRed);

    JoinSubtitle previous;
    int joins = 0;
    for (int e = first; e < end;) {
        if (e % 10 == 0)
            ShowProgressPercent(statusBar, e - first, end - first, ProgressColourBlue);
        const QString line = editor.line(e);
        int code;
        JoinSubtitle current;
        current.line = e;
        if (!ParseFilledSubtitleLine(engine, line, fps, code, current.start, current.end, current.text)) {
            ++e;
            continue;
        }
        JoinSubtitle next = nextSubtitle(engine, editor, fps, e + 1);
        current.end = cutBack(engine, editor, fps, current, e + 1);
        if (next.line >= 0)
            next.end = cutBack(engine, editor, fps, next, next.line + 1);
        else
            next.end = joinEnd(next);

        const qsizetype previousLength = previous.text.size();
        const qsizetype currentLength = current.text.size();
        const qsizetype nextLength = next.text.size();
        const bool fast = current.end - current.start < fastLimit * 0.02 * currentLength - TimeTolerance;
        bool withPrevious = current.end - previous.start < showToHide - TimeTolerance
            || current.start - previous.start < showToShow - TimeTolerance;
        bool withNext = next.end - current.start < showToHide - TimeTolerance
            || next.start - current.start < showToShow - TimeTolerance;
        // Only with a neighbour that exists, whatever the limits.
        withPrevious = withPrevious && previous.line >= 0;
        withNext = withNext && next.line >= 0;
        if (characterLimit != 0) {
            withPrevious = withPrevious && previousLength + currentLength <= characterLimit;
            withNext = withNext && currentLength + nextLength <= characterLimit;
        }
        if (withPrevious && withNext)
            withPrevious = previousLength < nextLength;

        if (!fast || (!withPrevious && !withNext)) {
            previous = current;
            ++e;
            continue;
        }
        // The two parts, the one joined into and the one whose line goes.
        const JoinSubtitle& kept = withPrevious ? previous : current;
        const JoinSubtitle& gone = withPrevious ? current : next;
        JoinSubtitle joined = kept;
        joined.end = gone.end;
        joined.text = addAsRows ? kept.text + u'|' + gone.text : joinRows(kept.text, gone.text, rowLimit);
        DeleteEditorLine(editor, gone.line);
        --end;
        QString written = editor.line(joined.line);
        putline(engine, code, fps, joined.start, joined.end, joined.text, written);
        ReplaceEditorLine(editor, written, joined.line);
        ++joins;
        previous = joined;
        // After a join with the previous subtitle the line that followed the deleted one is
        // now line e.
        if (!withPrevious)
            ++e;
    }
    return joins;
}

} // namespace

int JoinFastSubtitles(const EngineContext& engine, EditorInterface& editor, double fps, double fastLimit,
                      double showToHide, double showToShow, int characterLimit, bool addAsRows, int rowLimit, int first,
                      int& end, ProgressSink* statusBar)
{
    // Joining deletes lines one at a time: done on a copy, the editor gets one edit.
    int joins = 0;
    EditLinesInMemory(editor, [&](EditorInterface& lines) {
        joins = joinFast(engine, lines, fps, fastLimit, showToHide, showToShow, characterLimit, addAsRows, rowLimit,
                         first, end, statusBar);
    });
    EngineMessageBox(EngineMessage(LangId::SubtitlesMergeCount) + u' ' + QString::number(joins),
                     EngineMessage(LangId::CaptionInformation), MessageBoxIconInformation);
    return 0;
}

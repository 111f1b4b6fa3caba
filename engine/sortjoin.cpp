#include "engine/sortjoin.h"

#include "engine/endtimes.h"
#include "engine/subtitleline.h"

#include <QList>
#include <limits>

namespace {

// The sort key of an empty or unrecognised line: they gather at the top of the range.
constexpr double UnsortedLineKey = NoPreviousSubtitleTime;
// Keys at or above this are never chosen; their lines stay where the swaps leave them.
constexpr double NeverChosenKey = NoNextSubtitleTime;
constexpr double Done = std::numeric_limits<double>::infinity();

double sortKey(const QString& line, double fps)
{
    int code;
    double start, end;
    QString text;
    if (line.isEmpty() || !IsSubtitleLine(line) || ParseSubtitleLine(line, fps, code, start, end, text) != 1)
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

} // namespace

int SortSubtitles(EditorInterface& editor, double fps, int first, int end, ProgressSink* statusBar)
{
    const int count = qMax(end - first, 0);
    QStringList texts;
    QList<double> keys;
    texts.reserve(count);
    keys.reserve(count);
    for (int i = first; i < end; ++i) {
        texts << editor.line(i);
        keys << sortKey(texts.last(), fps);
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

    bool written = false;
    for (int r = 0; r < count; ++r) {
        const int i = first + r;
        if (i % 10 == 0)
            ShowProgressPercent(statusBar, r, count, ProgressColourBlue);
        if (lineAt[r] != r && texts[lineAt[r]] != texts[r])
            written = ReplaceEditorLine(editor, texts[lineAt[r]], i) || written;
    }
    if (chosen && !written) {
        editor.setModified(true);
        editor.runChangeHandler();
    }
    return 0;
}

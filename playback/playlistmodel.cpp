// The entries of the playlist for its window's list.
#include "playback/playlistmodel.h"

#include "settings/tappinfo.h"

#include <algorithm>

namespace {

// Scattered rows taken out one range at a time make every view re-lay its rows for each
// range; beyond this many ranges the model is built anew in one step.
constexpr qsizetype MostRangesRemovedOneByOne = 16;

} // namespace

// The list is flat: a valid parent is an entry, and entries have no children, so it gets 0.
int PlaylistModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : count();
}

int PlaylistModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant PlaylistModel::data(const QModelIndex& index, int role) const
{
    // A valid index never has a negative row, so only the upper end is checked.
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= count())
        return {};
    const Entry& e = m_entries[index.row()];
    switch (index.column()) {
    case ColumnNumber: return QString::number(index.row() + 1);
    case ColumnFolder: return e.folder;
    case ColumnName: return e.name;
    // A negative size marks an entry without a known size, such as the -1 the collector gives a
    // missing file; an empty file has 0 and is still formatted.
    case ColumnSize: return e.size < 0 ? QStringLiteral("N/A") : TAppInfo::FormatSize(double(e.size), false);
    default: return {};
    }
}

QVariant PlaylistModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    switch (section) {
    case ColumnNumber: return QStringLiteral("LP");
    case ColumnFolder: return QStringLiteral("Dir");
    case ColumnName: return QStringLiteral("File name");
    case ColumnSize: return QStringLiteral("Size");
    default: return {};
    }
}

Qt::ItemFlags PlaylistModel::flags(const QModelIndex& index) const
{
    // The invalid index stands for the list itself, so a drop that hits no row is accepted too.
    if (!index.isValid())
        return Qt::ItemIsDropEnabled;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDragEnabled | Qt::ItemIsDropEnabled
           | Qt::ItemNeverHasChildren;
}

QString PlaylistModel::path(int row) const
{
    if (row < 0 || row >= count())
        return {};
    const Entry& e = m_entries[row];
    // The folder text ends in "/", so "/films/" and "a.avi" join without a separator.
    return e.folder + e.name;
}

int PlaylistModel::rowOfId(int id) const
{
    // A linear search; when several entries share an id, the first one is found.
    const auto found = std::find_if(m_entries.cbegin(), m_entries.cend(), [id](const Entry& e) { return e.id == id; });
    return found == m_entries.cend() ? -1 : int(found - m_entries.cbegin());
}

void PlaylistModel::append(QList<Entry> entries)
{
    if (entries.isEmpty())
        return;
    // The last row is inclusive and is worked out before the list grows: 2 entries added to 3 take
    // rows 3 to 4.
    beginInsertRows(QModelIndex(), count(), count() + int(entries.size()) - 1);
    if (m_entries.isEmpty())
        m_entries = std::move(entries);
    else
        m_entries.append(std::move(entries));
    endInsertRows();
}

void PlaylistModel::clear()
{
    beginResetModel();
    // A fresh list gives the storage back, where QList's own clear() may keep the capacity.
    m_entries = QList<Entry>();
    endResetModel();
}

void PlaylistModel::removeRowsAt(QList<int> rows)
{
    // Callers may pass rows in any order, repeated or out of range; the steps below need them
    // ascending and unique.
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    rows.erase(std::remove_if(rows.begin(), rows.end(), [this](int r) { return r < 0 || r >= count(); }), rows.end());
    if (rows.isEmpty())
        return;
    // The runs of neighbouring rows, from the last one up, so that the rows of the runs
    // still to go keep their numbers.
    struct Run {
        int first, last;
    };
    QList<Run> runs;
    for (int row : rows) {
        // Rows 2, 3, 4 and 7 give the runs 2-4 and 7-7.
        if (!runs.isEmpty() && runs.last().last + 1 == row)
            runs.last().last = row;
        else
            runs.append({row, row});
    }
    if (runs.size() <= MostRangesRemovedOneByOne) {
        for (auto run = runs.crbegin(); run != runs.crend(); ++run) {
            beginRemoveRows(QModelIndex(), run->first, run->last);
            m_entries.remove(run->first, run->last - run->first + 1);
            endRemoveRows();
        }
        return;
    }
    beginResetModel();
    QList<Entry> kept;
    kept.reserve(m_entries.size() - rows.size());
    qsizetype next = 0;
    // `next` walks the sorted rows alongside `row`, so one pass is enough.
    for (int row = 0; row < count(); ++row) {
        if (next < rows.size() && rows[next] == row)
            ++next;
        else
            kept.append(std::move(m_entries[row]));
    }
    m_entries = std::move(kept);
    endResetModel();
}

void PlaylistModel::moveRowTo(int from, int to)
{
    if (from == to || from < 0 || to < 0 || from >= count() || to >= count())
        return;
    // Qt wants the row to insert before, counted before the move, while QList::move takes the
    // final index: 1 to 3 passes 4, 3 to 1 passes 1.
    beginMoveRows(QModelIndex(), from, from, QModelIndex(), to > from ? to + 1 : to);
    m_entries.move(from, to);
    endMoveRows();
}

void PlaylistModel::renumber()
{
    // Numbers come from row positions, so views must be told to read them again; an empty list has
    // no last row to name.
    if (count() > 0)
        emit dataChanged(index(0, ColumnNumber), index(count() - 1, ColumnNumber), {Qt::DisplayRole});
}

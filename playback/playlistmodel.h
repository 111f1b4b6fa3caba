#pragma once
// The entries of the playlist as the list of its window shows them: number, folder (a
// hidden column), file name and size. An entry holds only its folder (shared by the
// entries of one folder), its name, its size and the id that stays with it while rows
// move, so a list of a million files takes some hundred megabytes, not a gigabyte; the
// texts of the columns are made when the view asks for them.

#include <QAbstractTableModel>
#include <QList>
#include <QString>

class PlaylistModel : public QAbstractTableModel {
public:
    enum Column { ColumnNumber = 0, ColumnFolder = 1, ColumnName = 2, ColumnSize = 3, ColumnCount = 4 };

    struct Entry {
        QString folder; // with its trailing "/"
        QString name;
        qint64 size = -1; // -1: not available (a missing file or a volume that is not there)
        int id = 0;
    };

    using QAbstractTableModel::QAbstractTableModel;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    int count() const { return int(m_entries.size()); }
    const Entry& entry(int row) const { return m_entries[row]; }
    // Folder and name of a row; empty for a row that is not there.
    QString path(int row) const;
    // Row of the entry with that id; -1 when none.
    int rowOfId(int id) const;

    // Entries added at the end, in one step of the views.
    void append(QList<Entry> entries);
    void clear();
    // Takes out the rows (in any order, each once).
    void removeRowsAt(QList<int> rows);
    // One row moves to another place; the rows between close up.
    void moveRowTo(int from, int to);
    // The numbers of the rows are shown again (they follow the rows' places).
    void renumber();

private:
    QList<Entry> m_entries;
};

Q_DECLARE_TYPEINFO(PlaylistModel::Entry, Q_RELOCATABLE_TYPE);

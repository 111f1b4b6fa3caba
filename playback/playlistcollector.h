#pragma once
// The entries of one batch of paths for the playlist (a command line, a drop, a playlist
// file, the stored list): the file a path names, or the movie files below a folder. The
// volumes' answers are asked once per folder, and the entries of one folder share its
// text. It touches no window, so it may work on a thread of its own while another thread
// reads how far it got and may ask it to stop.
//
// A batch never gathers more entries than it has room for (the playlist's bound less what
// the list holds): it stops at the first entry beyond and says so (`End::Full`).

#include "platform/core/textfile.h"
#include "playback/playlistfile.h"
#include "playback/playlistmodel.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <atomic>

// The most entries the playlist holds.
inline constexpr int MostPlaylistEntries = 1000000;

class PlaylistCollector {
public:
    // How the batch ended: every path taken, stopped at its room, or stopped when asked.
    enum class End { Done, Full, Stopped };

    // A line of a playlist file that names no file.
    struct LeftOutLine {
        QString file;
        qint64 line = 0; // counted from 1
        PathProblem problem = PathProblem::None;
    };
    // A playlist file that could not be read.
    struct UnreadFile {
        QString file;
        TextFile::ReadProblem problem = TextFile::ReadProblem::None;
    };
    // The left-out lines kept to be named; the rest are counted only.
    static constexpr qsizetype MostLeftOutLinesKept = 5;
    // Names of one kind to be told: the first few kept, all counted.
    struct Named {
        static constexpr qsizetype MostKept = 5;
        QStringList first;
        qint64 count = 0;
        void add(const QString& name);
        bool isEmpty() const { return count == 0; }
    };

    // room: the most entries the batch gathers. mostNames: the most names its folder walks
    // read, -1 for no bound (the user stops a walk that takes too long).
    PlaylistCollector(QStringList extraExtensions, int room, qint64 mostNames = -1);

    QList<PlaylistModel::Entry> entries;
    QList<LeftOutLine> leftOutLines;
    qint64 leftOutCount = 0;
    QList<UnreadFile> unreadFiles;
    // Folders whose walk met no movie file, in none of their sub-folders either.
    Named foldersWithoutMovies;
    // Playlist files read whole that named no file (their lines blank or other protocols'
    // addresses), and texts given that name no local file or folder: they explain a batch
    // that yields no entry.
    Named playlistsNamingNothing;
    Named givenNamingNothing;

    // A path as given (relative to the current folder, or a "file://" address); a text
    // that names no file is skipped, as other protocols' addresses are (a blank one
    // silently, any other kept in givenNamingNothing).
    void addGiven(const QString& given);
    // The lines of a playlist file, relative paths taken from its folder, read a block at a
    // time whatever the file's size, until the batch is full; a line longer than
    // MostPlaylistLineBytes is left out unread. False when the file cannot be read, or
    // stops being readable on the way (it is then in unreadFiles; the entries of the lines
    // read before stay).
    bool addPlaylistFile(const QString& path);

    // Still taking paths: not full and not asked to stop.
    bool goesOn();
    End end() const { return m_end; }

    // From any thread: the batch ends at its next name.
    void stop() { m_stop.store(true, std::memory_order_relaxed); }
    // From any thread: entries gathered and names the folder walks read so far.
    int found() const { return m_found.load(std::memory_order_relaxed); }
    qint64 namesRead() const { return m_names.load(std::memory_order_relaxed); }

private:
    // The entries an absolute, clean path stands for: the file, or the movie files below
    // a folder. A file given by name is listed whatever it is; a missing one shows no size.
    void addAbsolute(const QString& path);
    void addFolder(const QString& path);
    void append(PlaylistModel::Entry entry);
    // Whether the volume of a file in that folder answers.
    bool volumeOfFolder(QStringView folder, const QString& path);
    // One text for every entry of a folder.
    QString shared(QStringView folder);

    QStringList m_extra;
    int m_room;
    qint64 m_mostNames;
    End m_end = End::Done;
    std::atomic<bool> m_stop = false;
    std::atomic<int> m_found = 0;
    std::atomic<qint64> m_names = 0;
    qint64 m_met = 0; // entries the batch met, those beyond its room included
    QString m_currentFolder;
    QHash<QString, bool> m_volumes;
    QHash<QString, QString> m_folders;
    QString m_lastFolder;
};

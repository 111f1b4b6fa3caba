// The entries of one batch of paths for the playlist.
#include "playback/playlistcollector.h"

#include "playback/moviedisplays.h"
#include "playback/moviefiles.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <sys/stat.h>
#include <vector>

PlaylistCollector::PlaylistCollector(QStringList extraExtensions, int room, qint64 mostNames)
    : m_extra(std::move(extraExtensions))
    , m_room(room)
    , m_mostNames(mostNames)
{
}

bool PlaylistCollector::goesOn()
{
    if (m_end == End::Done && m_stop.load(std::memory_order_relaxed))
        m_end = End::Stopped;
    return m_end == End::Done;
}

void PlaylistCollector::Named::add(const QString& name)
{
    if (first.size() < MostKept)
        first.append(name);
    ++count;
}

void PlaylistCollector::addGiven(const QString& given)
{
    if (!goesOn())
        return;
    if (m_currentFolder.isEmpty())
        m_currentFolder = QDir::currentPath();
    const QString trimmed = given.trimmed();
    const QString path = LocalAbsolutePath(trimmed, m_currentFolder);
    if (path.isEmpty() && !trimmed.isEmpty())
        givenNamingNothing.add(trimmed);
    addAbsolute(path);
}

bool PlaylistCollector::addPlaylistFile(const QString& path)
{
    const QString base = QFileInfo(path).absolutePath();
    // A block of lines at a time: a large playlist is never held whole, and a line far
    // longer than a path is never held at all.
    TextFile::ListReader reader;
    TextFile::ReadProblem problem = TextFile::ReadProblem::None;
    if (!reader.open(path, MostPlaylistLineBytes, nullptr, &problem)) {
        unreadFiles.append({path, problem});
        return false;
    }
    const qint64 metBefore = m_met;
    const qint64 leftOutBefore = leftOutCount;
    const qint64 emptyBefore = foldersWithoutMovies.count;
    QList<TextFile::ListReader::Line> lines;
    qint64 number = 0;
    while (goesOn() && reader.next(lines)) {
        for (const TextFile::ListReader::Line& line : std::as_const(lines)) {
            if (!goesOn())
                break;
            ++number;
            PathProblem refused = PathProblem::TooLong;
            const QString named = line.tooLong ? QString() : PlaylistLinePath(line.text, base, &refused);
            if (refused == PathProblem::None) {
                addAbsolute(named);
                continue;
            }
            if (leftOutLines.size() < MostLeftOutLinesKept)
                leftOutLines.append({path, number, refused});
            ++leftOutCount;
        }
    }
    if (!reader.error().isEmpty()) {
        unreadFiles.append({path, TextFile::ReadProblem::Unreadable});
        return false;
    }
    if (goesOn() && m_met == metBefore && leftOutCount == leftOutBefore && foldersWithoutMovies.count == emptyBefore)
        playlistsNamingNothing.add(path);
    return true;
}

void PlaylistCollector::addAbsolute(const QString& path)
{
    if (path.isEmpty())
        return;
    struct stat st {};
    const bool exists = ::stat(QFile::encodeName(path).constData(), &st) == 0;
    const bool folder = exists && S_ISDIR(st.st_mode);
    const qsizetype slash = path.lastIndexOf(u'/');
    const QStringView parent = QStringView(path).left(slash + 1);
    // A folder may be a mount point of its own; files share their folder's answer.
    const bool volume = folder ? IsVolumePresent(path) : volumeOfFolder(parent, path);
    if (volume && folder) {
        addFolder(path);
        return;
    }
    const bool present = volume && exists && S_ISREG(st.st_mode);
    append({shared(parent), path.mid(slash + 1), present ? qint64(st.st_size) : -1, 0});
}

// The movie files below a folder, depth first, each folder's entries (its files and
// sub-folders together) by name: file systems list them in an order of their own (that
// of a hash, or of their making), in which a series' episodes come shuffled. Links to
// folders are not followed, so a link back up cannot loop. A folder's names are read whole
// before its sub-folders, and only what the walk goes on with is kept of them: sub-folders
// and movie files whose paths name a file.
void PlaylistCollector::addFolder(const QString& path)
{
    constexpr qint64 SubFolder = -2;
    struct Found {
        QString name;
        qint64 size; // SubFolder for a folder
    };
    struct Folder {
        QString text; // with its trailing "/"
        QList<Found> found;
        qsizetype next = 0;
    };
    const auto read = [this](const QString& folder) {
        Folder listed{folder.endsWith(u'/') ? folder : folder + u'/', {}, 0};
        QDirIterator names(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        while (names.hasNext() && goesOn()) {
            if (m_mostNames >= 0 && m_names.load(std::memory_order_relaxed) >= m_mostNames) {
                m_end = End::Full;
                break;
            }
            const QFileInfo entry = names.nextFileInfo();
            m_names.fetch_add(1, std::memory_order_relaxed);
            const QString name = entry.fileName();
            // A name the playlist could not keep (its file and the settings hold no control
            // character) is passed over, as a path that names no file is.
            const bool kept = entry.isDir() ? !entry.isSymLink() : MovieExtensionIndex(name, m_extra) > 0;
            if (!kept || NamedPathProblem(QString(listed.text + name)) != PathProblem::None)
                continue;
            listed.found.append({name, entry.isDir() ? SubFolder : entry.size()});
        }
        std::sort(listed.found.begin(), listed.found.end(),
                  [](const Found& a, const Found& b) { return ComesBeforeByName(a.name, b.name); });
        return listed;
    };
    const qint64 metBefore = m_met;
    std::vector<Folder> stack;
    stack.push_back(read(path));
    while (!stack.empty() && goesOn()) {
        Folder& folder = stack.back();
        if (folder.next >= folder.found.size()) {
            stack.pop_back();
            continue;
        }
        const Found& entry = folder.found[folder.next++];
        if (entry.size == SubFolder)
            stack.push_back(read(folder.text + entry.name)); // `folder` is not used after this
        else
            append({shared(folder.text), entry.name, entry.size, 0});
    }
    // A walk that went through the whole folder and met no movie file says so; one that
    // was stopped or came to a bound may have missed them.
    if (goesOn() && m_met == metBefore)
        foldersWithoutMovies.add(path);
}

void PlaylistCollector::append(PlaylistModel::Entry entry)
{
    ++m_met;
    if (entries.size() >= m_room) {
        m_end = End::Full;
        return;
    }
    entries.append(std::move(entry));
    m_found.store(int(entries.size()), std::memory_order_relaxed);
}

bool PlaylistCollector::volumeOfFolder(QStringView folder, const QString& path)
{
    const QString key = folder.toString();
    const auto known = m_volumes.constFind(key);
    if (known != m_volumes.cend())
        return *known;
    return m_volumes[key] = IsVolumePresent(path);
}

QString PlaylistCollector::shared(QStringView folder)
{
    if (folder.isEmpty())
        return QStringLiteral("/");
    if (m_lastFolder != folder) {
        const QString text = folder.toString();
        const auto known = m_folders.constFind(text);
        m_lastFolder = known != m_folders.cend() ? *known : *m_folders.insert(text, text);
    }
    return m_lastFolder;
}

#include "platform/archiveunpacker.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>

#include <archive.h>
#include <archive_entry.h>
#include <memory>

namespace {

using ArchivePtr = std::unique_ptr<archive, decltype(&archive_read_free)>;

// A reader of zip archives only: the subtitle services send zip files. Other formats and
// whole-file filters stay off, so that a download is never taken apart by a reader it
// was not meant for (and some of libarchive's filters would start an outside program).
ArchivePtr newReader()
{
    ArchivePtr reader(archive_read_new(), &archive_read_free);
    archive_read_support_format_zip(reader.get());
    return reader;
}

UnpackResult refused(const QString& error)
{
    UnpackResult result;
    result.error = error;
    return result;
}

QString entryName(archive_entry* entry)
{
    if (const char* utf8 = archive_entry_pathname_utf8(entry))
        return QString::fromUtf8(utf8);
    if (const char* raw = archive_entry_pathname(entry))
        return QString::fromLocal8Bit(raw);
    return QString();
}

// True when a path lies inside a folder (both canonical, the folder itself excluded).
bool isInside(const QString& canonicalPath, const QString& canonicalFolder)
{
    const QString prefix = canonicalFolder.endsWith(u'/') ? canonicalFolder : canonicalFolder + u'/';
    return canonicalPath.startsWith(prefix);
}

// Creates a new file at a path, or beside it as "name_1.ext", "name_2.ext", ... when the
// name is taken; never opens anything already there (a file, a folder or a link).
bool openNew(QFile& out, const QString& path)
{
    const auto tryOpen = [&out](const QString& candidate) {
        out.setFileName(candidate);
        return out.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered);
    };
    const auto taken = [](const QString& candidate) {
        return QFileInfo::exists(candidate) || QFileInfo(candidate).isSymLink();
    };
    // A failure on a free name is not a taken name: it ends the search.
    if (tryOpen(path))
        return true;
    if (!taken(path))
        return false;
    const QFileInfo info(path);
    const QString suffix = info.suffix().isEmpty() ? QString() : u'.' + info.suffix();
    const QString stem = info.absolutePath() + u'/' + info.completeBaseName();
    for (int n = 1;; ++n) {
        const QString candidate = stem + u'_' + QString::number(n) + suffix;
        if (tryOpen(candidate))
            return true;
        if (!taken(candidate))
            return false;
    }
}

// A file of the archive, read and checked, not yet written.
struct ReadFile {
    QString relative; // its safe path inside the folder
    QByteArray data;
};

// Reads and checks every entry in memory (the limits bound what is read); nothing reaches
// the disk before the whole archive has passed. A later entry of the same name replaces
// the bytes of an earlier one and keeps its place.
UnpackResult readEntries(archive* reader, const UnpackLimits& limits, QList<ReadFile>& files)
{
    QHash<QString, qsizetype> indexOf;
    QSet<QString> folders; // the folders the files so far lie in
    qint64 total = 0;
    int entries = 0;
    archive_entry* entry = nullptr;
    char buffer[16384];
    for (;;) {
        const int status = archive_read_next_header(reader, &entry);
        if (status == ARCHIVE_EOF)
            return UnpackResult{true, {}, {}};
        if (status != ARCHIVE_OK && status != ARCHIVE_WARN)
            return refused(QStringLiteral("the archive is damaged or not an archive"));
        if (++entries > limits.maxEntries)
            return refused(QStringLiteral("the archive holds too many entries"));
        const QString relative = SafeEntryPath(entryName(entry));
        if (relative.isEmpty())
            return refused(QStringLiteral("an entry name leads out of the folder: ") + entryName(entry));
        if (archive_entry_hardlink(entry) || archive_entry_symlink(entry))
            return refused(QStringLiteral("the archive holds a link: ") + relative);
        const auto type = archive_entry_filetype(entry);
        if (type == AE_IFDIR)
            continue;
        if (type != AE_IFREG)
            return refused(QStringLiteral("the archive holds a special file: ") + relative);

        QByteArray data;
        for (;;) {
            const la_ssize_t got = archive_read_data(reader, buffer, sizeof buffer);
            if (got == 0)
                break;
            if (got < 0)
                return refused(QStringLiteral("the archive is damaged: ") + relative);
            total += got;
            if (total > limits.maxTotalBytes)
                return refused(QStringLiteral("the archive unpacks to too many bytes"));
            data.append(buffer, got);
        }
        // A name cannot be a file and a folder of the archive at once.
        if (folders.contains(relative))
            return refused(QStringLiteral("cannot create the folder of ") + relative);
        for (qsizetype slash = relative.indexOf(u'/'); slash >= 0; slash = relative.indexOf(u'/', slash + 1)) {
            const QString folder = relative.left(slash);
            if (indexOf.contains(folder))
                return refused(QStringLiteral("cannot create the folder of ") + relative);
            folders.insert(folder);
        }
        // Every byte unpacked counts towards the limit, those of a replaced entry too.
        const auto known = indexOf.constFind(relative);
        if (known != indexOf.cend()) {
            files[*known].data = std::move(data);
        } else {
            indexOf.insert(relative, files.size());
            files.append(ReadFile{relative, std::move(data)});
        }
    }
}

// Makes the folders of a path below a folder that are not there yet, one by one, and
// adds each it made to `made`.
bool makeFolders(const QString& path, const QString& below, QStringList& made)
{
    QStringList missing;
    for (QString at = path; at.size() > below.size() && !QFileInfo(at).isDir(); at.truncate(at.lastIndexOf(u'/')))
        missing.prepend(at);
    for (const QString& folder : std::as_const(missing)) {
        if (!QDir().mkdir(folder))
            return false;
        made.append(folder);
    }
    return true;
}

// Writes the checked files into the folder, each under a name of its own (a file already
// there is kept); on a failure the files written so far are removed again.
UnpackResult writeFiles(const QList<ReadFile>& files, const QString& folder)
{
    UnpackResult result;
    const QString canonicalFolder = QFileInfo(folder).canonicalFilePath();
    if (canonicalFolder.isEmpty() || !QFileInfo(canonicalFolder).isDir())
        return refused(QStringLiteral("the destination folder does not exist"));
    if (files.isEmpty()) {
        result.ok = true;
        return result;
    }
    QStringList madeFolders; // the folders this archive made, outer ones first
    auto undo = [&result, &madeFolders](const QString& error) {
        for (const QString& path : std::as_const(result.files))
            QFile::remove(path);
        for (auto it = madeFolders.crbegin(); it != madeFolders.crend(); ++it)
            QDir().rmdir(*it);
        result.files.clear();
        result.error = error;
        return result;
    };
    for (const ReadFile& file : files) {
        // Joined by hand: QDir::filePath takes a name that starts with ":" for a path of
        // its own (a resource), which would refuse the whole archive for one odd name.
        const QString wanted = canonicalFolder + u'/' + file.relative;
        const qsizetype slash = wanted.lastIndexOf(u'/');
        const QString parent = wanted.left(slash);
        if (parent != canonicalFolder && !makeFolders(parent, canonicalFolder, madeFolders))
            return undo(QStringLiteral("cannot create the folder of ") + file.relative);
        const QString canonicalParent = parent == canonicalFolder ? parent : QFileInfo(parent).canonicalFilePath();
        if (canonicalParent != canonicalFolder && !isInside(canonicalParent, canonicalFolder))
            return undo(QStringLiteral("an entry leads out of the folder through a link: ") + file.relative);
        QFile out;
        if (!openNew(out, canonicalParent + wanted.mid(slash)))
            return undo(QStringLiteral("cannot write ") + file.relative);
        result.files.append(out.fileName());
        if (out.write(file.data) != file.data.size() || !out.flush())
            return undo(QStringLiteral("cannot write ") + file.relative);
    }
    result.ok = true;
    return result;
}

UnpackResult unpackFrom(archive* reader, const QString& folder, const UnpackLimits& limits)
{
    // A broken archive is refused before the folder is looked at.
    QList<ReadFile> files;
    const UnpackResult read = readEntries(reader, limits, files);
    if (!read.ok)
        return read;
    return writeFiles(files, folder);
}

} // namespace

QString SafeEntryPath(const QString& entryName)
{
    QString name = entryName;
    name.replace(u'\\', u'/');
    if (name.isEmpty() || name.startsWith(u'/'))
        return QString();
    if (name.size() >= 2 && name.at(1) == u':')
        return QString(); // a drive letter
    for (const QChar c : std::as_const(name))
        if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            return QString();
    QStringList parts;
    for (const QString& part : name.split(u'/', Qt::SkipEmptyParts)) {
        if (part == QStringLiteral(".."))
            return QString();
        if (part != QStringLiteral("."))
            parts.append(part);
    }
    return parts.join(u'/');
}

UnpackResult LibArchiveUnpacker::unpack(const QString& archivePath, const QString& folder, const UnpackLimits& limits)
{
    ArchivePtr reader = newReader();
    if (archive_read_open_filename(reader.get(), QFile::encodeName(archivePath).constData(), 16384) != ARCHIVE_OK)
        return refused(QStringLiteral("the archive cannot be read"));
    return unpackFrom(reader.get(), folder, limits);
}

UnpackResult LibArchiveUnpacker::unpackBytes(const QByteArray& bytes, const QString& folder, const UnpackLimits& limits)
{
    ArchivePtr reader = newReader();
    if (archive_read_open_memory(reader.get(), bytes.constData(), size_t(bytes.size())) != ARCHIVE_OK)
        return refused(QStringLiteral("the archive cannot be read"));
    return unpackFrom(reader.get(), folder, limits);
}

ArchiveUnpacker& archiveUnpacker()
{
    static LibArchiveUnpacker unpacker;
    return unpacker;
}

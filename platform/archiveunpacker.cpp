#include "platform/archiveunpacker.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QTemporaryDir>

#include <archive.h>
#include <archive_entry.h>
#include <memory>
#include <optional>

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

// A name beside a taken one: "name_1.ext", "name_2.ext", ...
QString freePath(const QString& path)
{
    if (!QFileInfo::exists(path) && !QFileInfo(path).isSymLink())
        return path;
    const QFileInfo info(path);
    const QString suffix = info.suffix().isEmpty() ? QString() : u'.' + info.suffix();
    const QString stem = info.absolutePath() + u'/' + info.completeBaseName();
    for (int n = 1;; ++n) {
        const QString candidate = stem + u'_' + QString::number(n) + suffix;
        if (!QFileInfo::exists(candidate) && !QFileInfo(candidate).isSymLink())
            return candidate;
    }
}

// Reads every entry into a staging folder, then moves the files into the destination.
UnpackResult unpackFrom(archive* reader, const QString& folder, const UnpackLimits& limits)
{
    if (!QFileInfo(folder).isDir())
        return refused(QStringLiteral("the destination folder does not exist"));
    // The folder's real path and the staging folder are made at the first file, so that an
    // archive refused at its first header costs neither.
    QString canonicalFolder;
    std::optional<QTemporaryDir> staging;

    // Joined by hand: QDir::filePath takes a name that starts with ":" for a path of its
    // own (a resource), which would refuse the whole archive for one odd name.
    const auto stagedPath = [&staging](const QString& relative) { return staging->path() + u'/' + relative; };
    QStringList relativePaths;
    QSet<QString> seen;
    qint64 total = 0;
    int entries = 0;
    archive_entry* entry = nullptr;
    char buffer[16384];
    for (;;) {
        const int status = archive_read_next_header(reader, &entry);
        if (status == ARCHIVE_EOF)
            break;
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

        if (!staging) {
            canonicalFolder = QFileInfo(folder).canonicalFilePath();
            if (canonicalFolder.isEmpty())
                return refused(QStringLiteral("the destination folder does not exist"));
            staging.emplace(canonicalFolder + QStringLiteral("/.tavimor-unpack-XXXXXX"));
            if (!staging->isValid())
                return refused(QStringLiteral("the destination folder cannot be written"));
        }
        const QString staged = stagedPath(relative);
        if (!QDir().mkpath(QFileInfo(staged).absolutePath()))
            return refused(QStringLiteral("cannot create the folder of ") + relative);
        QFile out(staged);
        // Written in the reader's pieces as they come, without a buffer of its own.
        if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered))
            return refused(QStringLiteral("cannot write ") + relative);
        for (;;) {
            const la_ssize_t got = archive_read_data(reader, buffer, sizeof buffer);
            if (got == 0)
                break;
            if (got < 0)
                return refused(QStringLiteral("the archive is damaged: ") + relative);
            total += got;
            if (total > limits.maxTotalBytes)
                return refused(QStringLiteral("the archive unpacks to too many bytes"));
            if (out.write(buffer, got) != got)
                return refused(QStringLiteral("cannot write ") + relative);
        }
        if (!out.flush())
            return refused(QStringLiteral("cannot write ") + relative);
        if (!seen.contains(relative)) {
            seen.insert(relative);
            relativePaths.append(relative);
        }
    }

    // Every entry is fine: move the files into the folder, undoing the moves on a failure.
    UnpackResult result;
    auto undo = [&result](const QString& error) {
        for (const QString& path : std::as_const(result.files))
            QFile::remove(path);
        result.files.clear();
        result.error = error;
        return result;
    };
    for (const QString& relative : std::as_const(relativePaths)) {
        const QString wanted = canonicalFolder + u'/' + relative;
        const QString parent = QFileInfo(wanted).absolutePath();
        if (!QDir().mkpath(parent))
            return undo(QStringLiteral("cannot create the folder of ") + relative);
        const QString canonicalParent = QFileInfo(parent).canonicalFilePath();
        if (canonicalParent != canonicalFolder && !isInside(canonicalParent, canonicalFolder))
            return undo(QStringLiteral("an entry leads out of the folder through a link: ") + relative);
        const QString target = freePath(canonicalParent + u'/' + QFileInfo(wanted).fileName());
        if (!QFile::rename(stagedPath(relative), target))
            return undo(QStringLiteral("cannot write ") + relative);
        result.files.append(target);
    }
    result.ok = true;
    return result;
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

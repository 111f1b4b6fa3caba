#pragma once
// Unpacking a downloaded subtitle archive into a folder, in the process. An archive comes
// from outside, so every entry is checked before anything reaches the folder: no absolute
// paths, no "..", no links or special files, nothing that leads out of the folder through
// a linked subfolder, and a bound on the number of entries and on the unpacked bytes. A
// refused or broken archive leaves the folder as it was.

#include <QByteArray>
#include <QString>
#include <QStringList>

struct UnpackLimits {
    int maxEntries = 1000;                // entries of any kind
    qint64 maxTotalBytes = 64 << 20;      // unpacked bytes of all files together
};

struct UnpackResult {
    bool ok = false;
    QString error;     // why the archive was refused (English, for logs and tests)
    QStringList files; // full paths of the files written, in archive order
};

class ArchiveUnpacker {
public:
    virtual ~ArchiveUnpacker() = default;
    // Unpacks an archive file into an existing folder. A file that already exists there
    // is kept; the unpacked one then gets a free name ("name_1.srt", ...).
    virtual UnpackResult unpack(const QString& archivePath, const QString& folder,
                                const UnpackLimits& limits = {}) = 0;
};

// The unpacker backed by libarchive, for zip archives (the only kind the services send).
class LibArchiveUnpacker final : public ArchiveUnpacker {
public:
    UnpackResult unpack(const QString& archivePath, const QString& folder, const UnpackLimits& limits = {}) override;
    // The same for an archive held in memory.
    static UnpackResult unpackBytes(const QByteArray& archive, const QString& folder, const UnpackLimits& limits = {});
};

// The name an archive entry may be written under, relative and with "/" separators, or
// empty when the name is refused (absolute, a drive, "..", empty, control characters).
QString SafeEntryPath(const QString& entryName);

// The one unpacker of the program.
ArchiveUnpacker& archiveUnpacker();

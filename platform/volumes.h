#pragma once
// Mounted volumes, which stand for the drives of the next-part search: each volume is a
// mount point with the kind of medium behind it and whether it answers.

#include <QList>
#include <QString>

enum class VolumeKind {
    Optical, // CD, DVD or Blu-ray
    Disk,    // a fixed or removable block device
    Other,   // network shares, memory and kernel file systems, loop images
};

struct VolumeInfo {
    QString root; // mount point, without a trailing "/" (except "/" itself)
    VolumeKind kind = VolumeKind::Other;
    bool ready = true; // the volume answers (a medium is in the drive)
};

class VolumeList {
public:
    virtual ~VolumeList() = default;
    // Every mounted volume, sorted by mount point.
    virtual QList<VolumeInfo> volumes() const = 0;

    // The volume that holds an absolute path: the one with the longest mount point that is
    // the path or a folder above it. Nothing for a relative path or when none matches.
    bool volumeOf(const QString& path, VolumeInfo* found) const;
};

// The volumes of this machine, from QStorageInfo.
class SystemVolumeList final : public VolumeList {
public:
    QList<VolumeInfo> volumes() const override;

    // The kind of a volume by its file system type and device.
    static VolumeKind kindOf(const QByteArray& fileSystemType, const QByteArray& device);
};

// The one system volume list of the program.
const VolumeList& systemVolumes();

// Mounted volumes through QStorageInfo.
#include "platform/volumes.h"

#include <QStorageInfo>
#include <algorithm>

namespace {

// Whether a path is a mount point or lies below it.
bool isUnder(const QString& path, const QString& root)
{
    // "/" already ends in a slash, so the general test below would look for a second one: in
    // "/home" the character at index 1 is "h", and the path would be refused.
    if (root == QLatin1String("/"))
        return path.startsWith(u'/');
    // The character after the prefix must be a slash: "/media/cd2" starts with "/media/cd" but has
    // "2" at index 9. The equality test comes first, so at() is reached only when the path is
    // longer than the root.
    return path == root || (path.startsWith(root) && path.at(root.size()) == u'/');
}

} // namespace

bool VolumeList::volumeOf(const QString& path, VolumeInfo* found) const
{
    if (!path.startsWith(u'/'))
        return false;
    bool any = false;
    for (const VolumeInfo& v : volumes()) {
        // `found` is read only once a match has filled it, so the caller's initial value does not
        // matter.
        if (!isUnder(path, v.root) || (any && v.root.size() <= found->root.size()))
            continue;
        *found = v;
        any = true;
    }
    return any;
}

VolumeKind SystemVolumeList::kindOf(const QByteArray& fileSystemType, const QByteArray& device)
{
    // Tested before the disk rule, which "/dev/sr0" would also pass.
    if (fileSystemType == "iso9660" || fileSystemType == "udf" || device.startsWith("/dev/sr")
        || device.startsWith("/dev/cdrom"))
        return VolumeKind::Optical;
    // Loop devices carry disk images and packages, not the user's drives.
    if (device.startsWith("/dev/") && !device.startsWith("/dev/loop"))
        return VolumeKind::Disk;
    return VolumeKind::Other;
}

QList<VolumeInfo> SystemVolumeList::volumes() const
{
    QList<VolumeInfo> out;
    for (const QStorageInfo& s : QStorageInfo::mountedVolumes()) {
        if (!s.isValid())
            continue;
        VolumeInfo v;
        v.root = s.rootPath();
        v.kind = kindOf(s.fileSystemType(), s.device());
        v.ready = s.isReady();
        out.append(v);
    }
    std::sort(out.begin(), out.end(), [](const VolumeInfo& a, const VolumeInfo& b) { return a.root < b.root; });
    return out;
}

const VolumeList& systemVolumes()
{
    static const SystemVolumeList list;
    return list;
}

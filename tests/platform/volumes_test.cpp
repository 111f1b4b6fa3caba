// Mounted volumes: the kind of a volume and the volume that holds a path.
#include "platform/volumes.h"

#include <gtest/gtest.h>

#include <QDir>

namespace {

// Type and device both count. A vfat disc is Optical on /dev/sr1 but Disk on /dev/sdb1, while udf
// is Optical even on /dev/sdc. A /dev path is not enough for Disk, as squashfs on a loop device
// shows.
TEST(Volumes, KindFromFileSystemAndDevice)
{
    struct {
        const char* type;
        const char* device;
        VolumeKind kind;
    } const cases[] = {
        {"iso9660", "/dev/sr0", VolumeKind::Optical}, {"udf", "/dev/sdc", VolumeKind::Optical},
        {"vfat", "/dev/sr1", VolumeKind::Optical},    {"ext4", "/dev/nvme0n1p2", VolumeKind::Disk},
        {"vfat", "/dev/sdb1", VolumeKind::Disk},      {"squashfs", "/dev/loop3", VolumeKind::Other},
        {"nfs4", "server:/export", VolumeKind::Other}, {"cifs", "//server/share", VolumeKind::Other},
        {"tmpfs", "tmpfs", VolumeKind::Other},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SystemVolumeList::kindOf(c.type, c.device), c.kind) << c.type << " " << c.device;
}

TEST(Volumes, SystemListHoldsTheTemporaryFolder)
{
    VolumeInfo volume;
    // The test stops here on failure, because the checks below read what this call fills in.
    ASSERT_TRUE(systemVolumes().volumeOf(QDir::tempPath(), &volume));
    EXPECT_TRUE(QDir::tempPath().startsWith(volume.root));
    EXPECT_TRUE(volume.ready);
}

} // namespace

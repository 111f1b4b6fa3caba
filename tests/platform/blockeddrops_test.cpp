// The file list of a drop taken while a dialog is open.
#include "platform/blockeddrops.h"

#include <gtest/gtest.h>

namespace {

TEST(BlockedWindowDrops, OnlyLocalFilesOfTheListAreTaken)
{
    EXPECT_EQ(BlockedWindowDrops::localPaths("# comment\r\nfile:///tmp/a%20b.avi\r\n\r\nhttp://host/x.avi\n"
                                             "file:///tmp/%2A.txt"),
              QStringList({QStringLiteral("/tmp/a b.avi"), QStringLiteral("/tmp/*.txt")}));
    EXPECT_EQ(BlockedWindowDrops::localPaths(""), QStringList());
}

} // namespace

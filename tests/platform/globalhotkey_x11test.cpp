// The global hot key grabs its key on a real X server.
#include "platform/globalhotkey.h"

#include <gtest/gtest.h>

namespace {

TEST(GlobalHotKeyX11, GrabsAndReleasesTheKey)
{
    XcbGlobalHotKey hotKey;
    EXPECT_TRUE(hotKey.registerKey(44200, Qt::Key_Backslash, Qt::ControlModifier));
    EXPECT_TRUE(hotKey.registerKey(44200, Qt::Key_Backslash, Qt::ControlModifier)); // again: replaces itself
    hotKey.unregisterKey(44200);
    EXPECT_FALSE(hotKey.registerKey(1, Qt::Key_F1, Qt::NoModifier)); // not a Latin-1 key
}

} // namespace

// Full screen's state without a window, with fake display settings: when a switch goes
// ahead, the display mode changed once and put back once, the list of modes and the
// cursor.
#include "mainwindow/fullscreencontroller.h"
#include "settings/tini.h"
#include "support/fakeplatform.h"

#include <gtest/gtest.h>

namespace {

TEST(FullScreenController, EnteringIsRefusedEmbeddedWhileModalUnlessForcedAndWhenOnLeavingNever)
{
    const struct {
        bool on, fullScreen, plugin, force;
        int modal;
        bool goes;
    } cases[] = {
        {true, false, false, false, 0, true},  {true, false, true, false, 0, false},
        {true, false, true, true, 0, false},   {true, false, false, false, 1, false},
        {true, false, false, true, 1, true},   {true, true, false, false, 0, false},
        {false, true, true, false, 2, true},   {false, false, false, false, 0, true},
    };
    for (const auto& c : cases) {
        FullScreenController screen;
        screen.FullScreen = c.fullScreen;
        EXPECT_EQ(screen.MaySwitch(c.on, c.plugin, c.force, c.modal), c.goes)
            << c.on << c.fullScreen << c.plugin << c.force << c.modal;
    }
}

TEST(FullScreenController, TheModeChangedForThePictureIsPutBackOnce)
{
    ScopedFakePlatform platform;
    TIni ini;
    ini.KindOfResChange = 2; // the smallest listed size that holds the picture
    FullScreenController screen;
    screen.RememberMode(platform.displays.current);
    EXPECT_EQ(screen.ChangeMode(ini, QSize(720, 576), 60), (DisplayMode{800, 600, 32, 60}));
    EXPECT_TRUE(screen.RestoreMode());
    EXPECT_FALSE(screen.RestoreMode());
    EXPECT_EQ(platform.displays.calls, (QStringList{"setMode 800x600x32@60", "setMode 1024x768x32@60"}));

    // The mode in effect already, or one the display refuses: nothing to put back.
    platform.displays.calls.clear();
    EXPECT_EQ(screen.ChangeMode(ini, QSize(1000, 700), 60), platform.displays.current);
    ini.KindOfResChange = 1;
    ini.ChangeXRes = 720;
    ini.ChangeYRes = 400;
    EXPECT_EQ(screen.ChangeMode(ini, QSize(), 60), (DisplayMode{1024, 768, 32, 60}));
    EXPECT_FALSE(screen.RestoreMode());
    EXPECT_EQ(platform.displays.calls, QStringList{"setMode 720x400x32@60"});
}

TEST(FullScreenController, TheModesAreListedOnFirstNeedTheCursorAndTheBoundsBefore)
{
    ScopedFakePlatform platform;
    FullScreenController screen;
    EXPECT_FALSE(screen.KnownModes().built);
    EXPECT_EQ(screen.Modes().sizes, (QList<QSize>{{640, 480}, {800, 600}, {1024, 768}}));
    platform.displays.listed.clear();
    EXPECT_EQ(screen.Modes().modes.size(), 3); // listed once
    screen.FreeModes();
    EXPECT_FALSE(screen.KnownModes().built);
    EXPECT_TRUE(screen.Modes().sizes.isEmpty());

    EXPECT_FALSE(screen.ShowCursor());
    EXPECT_TRUE(screen.HideCursor());
    EXPECT_FALSE(screen.HideCursor());
    EXPECT_TRUE(screen.ShowCursor());

    const QRect window(10, 20, 300, 200);
    EXPECT_EQ(screen.BoundsBefore(window), window);
    screen.Windowed.geometry = QRect(5, 5, 640, 480);
    EXPECT_EQ(screen.BoundsBefore(window), QRect(5, 5, 640, 480));
}

} // namespace

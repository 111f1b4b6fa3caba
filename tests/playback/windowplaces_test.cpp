// Kept window places held to the screens: a place read from the store comes back onto a
// monitor, no larger than the desktop leaves to windows.
#include "playback/windowplaces.h"
#include "support/fakeplatform.h"

#include <QWidget>
#include <gtest/gtest.h>
#include <climits>

namespace {

const QList<QRect> TwoMonitors{QRect(0, 0, 1920, 1080), QRect(1920, 0, 1280, 1024)};

TEST(WindowPlaces, AStoredWindowPlaceComesBackOntoAMonitor)
{
    const struct {
        const char* name;
        QRect stored;
        QList<QRect> monitors;
        QRect placed;
    } cases[] = {
        {"on the primary", QRect(50, 100, 500, 400), TwoMonitors, QRect(50, 100, 500, 400)},
        {"on the second", QRect(2000, 100, 500, 400), TwoMonitors, QRect(2000, 100, 500, 400)},
        {"a strip left on screen", QRect(-460, 100, 500, 400), TwoMonitors, QRect(-460, 100, 500, 400)},
        {"too little left on screen", QRect(-470, 100, 500, 400), TwoMonitors, QRect(710, 340, 500, 400)},
        {"on a monitor that is gone", QRect(3300, 100, 500, 400), TwoMonitors, QRect(710, 340, 500, 400)},
        {"far above", QRect(50, -32768, 500, 400), TwoMonitors, QRect(710, 340, 500, 400)},
        {"bigger than the primary", QRect(-9000, 0, 3000, 2000), TwoMonitors, QRect(0, 0, 1920, 1080)},
        {"no monitors", QRect(-9000, 0, 500, 400), {}, QRect(-9000, 0, 500, 400)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WindowPlaceOnMonitors(c.stored, c.monitors), c.placed) << c.name;
}

// The size first keeps to the area left to windows (here the desktop without a 40-pixel
// panel along the top), then the place to the monitors.
TEST(WindowPlaces, AHeldPlaceIsNoLargerThanTheAvailableAreaAndLiesOnAMonitor)
{
    const DesktopArea desktop{QRect(0, 40, 3200, 1040), TwoMonitors, {}};
    const struct {
        const char* name;
        QRect stored;
        QRect held;
    } cases[] = {
        {"as stored", QRect(50, 100, 500, 400), QRect(50, 100, 500, 400)},
        {"on the desktop's corner", QRect(0, 0, 500, 400), QRect(0, 0, 500, 400)},
        {"the largest stored size", QRect(50, 100, 32767, 32767), QRect(0, 40, 3200, 1040)},
        {"taller than the desktop", QRect(2000, 10, 600, 5000), QRect(2000, 40, 600, 1040)},
        {"far away and huge", QRect(32767, 32767, 32767, 32767), QRect(0, 40, 3200, 1040)},
        {"far away", QRect(32767, 32767, 500, 400), QRect(710, 340, 500, 400)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(HeldPlace(c.stored, desktop), c.held) << c.name;
    // With the frame a window manager draws, the whole frame fits.
    const DesktopArea framed{desktop.available, TwoMonitors, QMargins(1, 20, 1, 5)};
    EXPECT_EQ(HeldPlace(QRect(50, 100, 32767, 32767), framed), QRect(1, 60, 3198, 1015));
    EXPECT_EQ(HeldSize(QSize(INT_MAX, INT_MAX), desktop.available), QSize(3200, 1040));
    EXPECT_EQ(HeldSize(QSize(-20, -30), desktop.available), QSize(0, 0));
    EXPECT_EQ(HeldSize(QSize(700, 500), QRect()), QSize(700, 500)); // no area known
}

// The frame a window of its own is held with: the one the window manager says it will
// draw while the window is not yet shown (the main window at the start); none for a
// window without a frame.
TEST(WindowPlaces, AWindowNotYetShownIsHeldWithTheFrameTheWindowManagerWillDraw)
{
    ScopedFakePlatform platform;
    platform.windows.frame = QMargins(1, 20, 1, 5);
    QWidget window;
    const DesktopArea desktop = CurrentDesktop(&window);
    EXPECT_EQ(desktop.frame, QMargins(1, 20, 1, 5));
    PutAtKeptPlace(window, QRect(60, 70, 32767, 32767), desktop);
    EXPECT_EQ(window.geometry(), desktop.available.marginsRemoved(QMargins(1, 20, 1, 5)));
    QWidget frameless(nullptr, Qt::FramelessWindowHint);
    EXPECT_EQ(CurrentDesktop(&frameless).frame, QMargins());
}

} // namespace

// The docking engine: snapping to the monitor and to other windows, the docks it records,
// followers of the control panel, and the stored places per mode and origin.
#include "playback/dockingengine.h"

#include "settings/tappinfo.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

// The window is 100 x 50. A left or top edge at most 10 pixels off the monitor's edge snaps on
// either side of it, so both 10 and -10 become 0 and 11 stays. The right and bottom edges count by
// the window's size: 890 + 100 = 990 is 10 short of 1000, which gives 900, while 889 is 11 short
// and stays. The second monitor shows that the distance is taken from the given rectangle, not
// from zero.
TEST(Docking, SnapToMonitorWithinTenPixels)
{
    const QRect monitor(0, 0, 1000, 800);
    const QRect second(1920, 0, 1280, 1024);
    const struct {
        QPoint from;
        QRect monitor;
        QPoint to;
    } cases[] = {
        {{10, 300}, monitor, {0, 300}},   {{11, 300}, monitor, {11, 300}},  {{-10, 300}, monitor, {0, 300}},
        {{500, 8}, monitor, {500, 0}},    {{890, 300}, monitor, {900, 300}}, {{889, 300}, monitor, {889, 300}},
        {{500, 745}, monitor, {500, 750}}, {{5, 5}, monitor, {0, 0}},        {{1925, 5}, second, {1920, 0}},
        {{10, 300}, second, {10, 300}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SnapToMonitor(c.from, QSize(100, 50), c.monitor), c.to) << c.from.x() << "," << c.from.y();
}

TEST(Docking, SnapToWindowEdges)
{
    // The edges meant here are position plus size, 100 + 400 = 500 and 100 + 140 = 240.
    // QRect::right() and bottom() would give one less.
    const QRect target(100, 100, 400, 140); // right edge 500, bottom 240
    // The moved window is 200 x 100. Beside the target, its own bottom also aligns: 135 + 100 =
    // 235 is 5 short of 240, so y becomes 140. On the left, -95 + 200 = 105 lies 5 past the
    // target's left edge, so x becomes -100. At x = -111 the right edge is 89, which is 11 short
    // of 100, so the window does not count as below the target although its top is near 240.
    const struct {
        QPoint from;
        bool resizing;
        QPoint to;
        bool stacked;
        bool beside;
    } cases[] = {
        {{507, 170}, false, {500, 170}, false, true},  // right of it
        {{510, 170}, false, {500, 170}, false, true},  // 10 pixels still snaps
        {{511, 170}, false, {511, 170}, false, false}, // 11 does not
        {{-95, 170}, false, {-100, 170}, false, true}, // left of it
        {{507, 105}, false, {500, 100}, false, true},  // beside, tops aligned
        {{507, 135}, false, {500, 140}, false, true},  // beside, bottoms aligned
        {{150, 245}, false, {150, 240}, true, false},  // below it
        {{103, 245}, false, {100, 240}, true, false},  // below, left edges aligned
        {{305, 245}, false, {300, 240}, true, false},  // below, right edges aligned
        {{250, -5}, false, {250, 0}, true, false},     // above it
        {{-111, 245}, false, {-111, 245}, false, false}, // no horizontal overlap within the margin
        {{800, 600}, false, {800, 600}, false, false},
        {{501, 170}, true, {501, 170}, false, false},  // while resizing only exact contact counts
        {{500, 170}, true, {500, 170}, false, true},
    };
    for (const auto& c : cases) {
        const WindowSnapResult r = SnapToWindow(c.from, QSize(200, 100), target, c.resizing);
        EXPECT_EQ(r.position, c.to) << c.from.x() << "," << c.from.y();
        // Stacked and beside are checked apart from the position, because exact contact leaves the
        // position as it was and still has to be reported: the last row starts at (500, 170),
        // stays there and is beside.
        EXPECT_EQ(r.stacked, c.stacked) << c.from.x() << "," << c.from.y();
        EXPECT_EQ(r.beside, c.beside) << c.from.x() << "," << c.from.y();
    }
}

// At least 40 pixels must stay on the monitor along each axis. For a 200 x 100 window and a
// monitor starting at x = 100, the left limit is 100 + 40 - 200 = -60 and the right one 100 + 1000
// - 40 = 1060. Vertically the limits are 0 + 40 - 100 = -60 and 800 - 40 = 760. The last row sits
// on two limits at once and must not move.
TEST(Docking, KeepOnMonitorLeavesFortyPixels)
{
    const QRect monitor(100, 0, 1000, 800);
    const struct {
        QRect window;
        QPoint to;
    } cases[] = {
        {{300, 300, 200, 100}, {300, 300}}, {{-200, 300, 200, 100}, {-60, 300}}, {{300, -150, 200, 100}, {300, -60}},
        {{1200, 300, 200, 100}, {1060, 300}}, {{300, 900, 200, 100}, {300, 760}}, {{-60, 760, 200, 100}, {-60, 760}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(KeepOnMonitor(c.window, monitor), c.to) << c.window.x() << "," << c.window.y();
}

// The three satellite windows on a 1000 x 800 monitor, shown, with the engine over a
// layout record.
class DockingEngineTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The engine is a member and so already built here, while AppInfo still had its earlier
        // value. The pointer is swapped before any call that places windows.
        oldAppInfo = AppInfo;
        AppInfo = &app;
        setMonitor(0, 0);
        // Without a frame, pos() and geometry() name the same corner, so the tests can set one and
        // compare the other.
        for (QWidget* w : {&panel, &sliders, &playlist})
            w->setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
        // The slider panel starts at 300 + 130 = 430, right under the control panel and as wide as
        // it, while the playlist stands apart from both.
        panel.setGeometry(200, 300, 400, 130);
        sliders.setGeometry(200, 430, 400, 90);
        playlist.setGeometry(700, 100, 200, 240);
        for (QWidget* w : {&panel, &sliders, &playlist})
            w->show();
    }
    // AppInfo is global and app goes away with the fixture, so the pointer must not outlive the
    // test.
    void TearDown() override { AppInfo = oldAppInfo; }

    void setMonitor(int left, int top)
    {
        app.MonitorLeft = left;
        app.MonitorTop = top;
        app.MonitorWidth = 1000;
        app.MonitorHeight = 800;
    }
    // A drag of a window by (dx, dy).
    void drag(QWidget& w, int dx, int dy)
    {
        // Starting the drag at (0, 0) makes the point given to MoveWindow the same as the distance
        // to travel. EndMove has to follow, as the tests read the recorded docks and places after
        // the drop.
        engine.BeginMove(0, 0);
        engine.MoveWindow(&w, dx, dy, false);
        engine.EndMove(&w);
    }

    TAppInfo app;
    TAppInfo* oldAppInfo = nullptr;
    QWidget panel;
    QWidget sliders;
    QWidget playlist;
    TDockedWindows layout;
    // Declared after the three windows and the layout, since its initializer uses them. The engine
    // works on this same layout record, so a test can change a dock there and the next engine call
    // sees it.
    TDockingEngine engine{&panel, &sliders, &playlist, layout};
};

TEST_F(DockingEngineTest, APlaylistDroppedNearThePanelDocksAndFollowsIt)
{
    // The slider panel's dock is cleared, which leaves the playlist as the one follower this test
    // sets up.
    layout.CTRLPanelCtrlFS.Dock = {};
    engine.SetFullScreenMode(true);
    // Switching the mode moves the windows to their stored places, so the geometry a test needs is
    // set after the switch.
    panel.setGeometry(200, 300, 400, 130);
    playlist.setGeometry(607, 320, 200, 240);
    drag(playlist, 0, 0);
    EXPECT_EQ(playlist.pos(), QPoint(600, 320));
    EXPECT_TRUE(layout.PlayListaFS.Dock.Docked);
    EXPECT_EQ(layout.PlayListaFS.Dock.DockedTo, DockTarget::ControlPanel);
    // The dock offset is the follower's position minus the panel's: 600 - 200 = 400 across and 320
    // - 300 = 20 down.
    EXPECT_EQ(layout.PlayListaFS.Dock.DockedXPos, 400);
    EXPECT_EQ(layout.PlayListaFS.Dock.DockedYPos, 20);
    EXPECT_TRUE(engine.IsDocked(&playlist));
    EXPECT_EQ(engine.DockedSameWidth(), 2);

    // The playlist is put at the panel's new position plus the dock offset, 100 + 400 and 350 +
    // 20, and its stored place follows too.
    drag(panel, -100, 50);
    EXPECT_EQ(panel.pos(), QPoint(100, 350));
    EXPECT_EQ(playlist.pos(), QPoint(500, 370));
    EXPECT_EQ(layout.PlayListaFS.Left, 500);
}

TEST_F(DockingEngineTest, InTheWindowedModeOnlyTheMonitorEdgesSnap)
{
    engine.SetFullScreenMode(false);
    // At x = 607 the playlist is 7 pixels from the panel's right edge at 600, close enough to dock
    // in full screen, yet it stays. The next move brings it to x = 7, and there the monitor edge
    // pulls it to 0.
    playlist.setGeometry(607, 320, 200, 240);
    engine.BeginMove(0, 0);
    engine.MoveWindow(&playlist, 0, 0, false);
    EXPECT_EQ(playlist.pos(), QPoint(607, 320));
    engine.MoveWindow(&playlist, -600, 0, false);
    EXPECT_EQ(playlist.pos(), QPoint(0, 320));
    engine.EndMove(&playlist);
    EXPECT_FALSE(layout.PlayListaWin.Dock.Docked);
    EXPECT_EQ(layout.PlayListaWin.Left, 0);
    EXPECT_EQ(layout.PlayListaWin.Top, 320);
    EXPECT_FALSE(engine.IsDocked(&sliders));
    EXPECT_EQ(engine.DockedSameWidth(), 0);
}

TEST_F(DockingEngineTest, ResizingNeverSnapsToTheMonitorNorCreatesADock)
{
    engine.SetFullScreenMode(true);
    // At x = 5 a plain drag would snap to 0. While resizing, the monitor edges must not pull the
    // window.
    playlist.setGeometry(5, 600, 200, 100);
    engine.BeginMove(0, 0);
    engine.MoveWindow(&playlist, 0, 0, true);
    EXPECT_EQ(playlist.pos(), QPoint(5, 600));
    playlist.move(600, 320); // exactly against the panel's right edge
    engine.MoveWindow(&playlist, 0, 0, true);
    EXPECT_FALSE(engine.CurrentSnap().Docked);
}

TEST_F(DockingEngineTest, DraggingTheSliderPanelAwayReleasesThePlaylistHangingOnIt)
{
    // The offsets of a playlist hanging on the slider panel are still measured from the control
    // panel: 200 + 400 = 600 and 300 + 130 = 430, the place given to it below.
    layout.PlayListaFS.Dock = {true, DockTarget::SliderPanel, 400, 130};
    engine.SetFullScreenMode(true);
    panel.setGeometry(200, 300, 400, 130);
    sliders.setGeometry(200, 430, 400, 90);
    playlist.setGeometry(600, 430, 200, 240);
    drag(sliders, 0, 200);
    EXPECT_EQ(layout.PlayListaFS.Dock.DockedTo, DockTarget::None);
    EXPECT_FALSE(layout.PlayListaFS.Dock.Docked);
    EXPECT_EQ(playlist.pos(), QPoint(600, 430));
    // A second drag proves that the release was recorded. If the playlist still followed the
    // panel, now at y = 200, it would land at 200 + 130 = 330.
    drag(panel, 0, -100);
    EXPECT_EQ(playlist.pos(), QPoint(600, 430));
}

TEST_F(DockingEngineTest, ATargetWithoutTheDockedFlagFollowsButDoesNotHang)
{
    // The target alone decides who is carried along by MoveDockedWindows, which puts the slider
    // panel at 300 + 130 = 430. IsDocked and DockedSameHeight also ask for the Docked flag, so
    // they change once it is set below.
    layout.CTRLPanelCtrlFS.Dock = {false, DockTarget::ControlPanel, 0, 130};
    layout.PlayListaFS.Dock = {};
    engine.SetFullScreenMode(true);
    panel.move(200, 300);
    engine.MoveDockedWindows();
    EXPECT_EQ(sliders.pos(), QPoint(200, 430));
    EXPECT_FALSE(engine.IsDocked(&sliders));
    EXPECT_EQ(engine.DockedSameHeight(), 0);
    layout.CTRLPanelCtrlFS.Dock.Docked = true;
    EXPECT_TRUE(engine.IsDocked(&sliders));
    EXPECT_EQ(engine.DockedSameHeight(), 1);
    // The playlist hanging on the slider panel follows through it.
    layout.PlayListaFS.Dock = {true, DockTarget::SliderPanel, 400, 130};
    EXPECT_TRUE(engine.IsDocked(&playlist));
    panel.move(100, 100);
    engine.MoveDockedWindows();
    EXPECT_EQ(playlist.pos(), QPoint(500, 230));
}

TEST_F(DockingEngineTest, StoredPlacesStayRelativeToTheFullScreenMonitor)
{
    // The monitor and the origin are both changed before the mode switch, because the switch turns
    // stored places into screen positions by adding the origin.
    setMonitor(1920, 0);
    engine.MoveOrigin(1920, 0);
    engine.SetFullScreenMode(true);
    EXPECT_EQ(panel.pos(), QPoint(200 + 1920, 0));
    EXPECT_EQ(panel.width(), 401);
    EXPECT_EQ(sliders.pos(), QPoint(200 + 1920, 127));
    EXPECT_EQ(playlist.geometry(), QRect(387 + 1920, 127, 214, 239));

    // A drop in full screen stores monitor-relative places, so a save at this moment
    // reads back right at the next start.
    drag(panel, 100, 100);
    // The panel now stands at x = 2220, and 2220 - 1920 = 300 is what gets stored. The followers
    // are stored the same way, the playlist at 387 + 100 = 487.
    EXPECT_EQ(layout.CTRLPanelFS.Left, 300);
    EXPECT_EQ(layout.CTRLPanelFS.Top, 100);
    EXPECT_EQ(layout.CTRLPanelCtrlFS.Left, 300);
    EXPECT_EQ(layout.PlayListaFS.Left, 487);

    engine.MoveOrigin(0, 0);
    engine.SetFullScreenMode(false);
    // The windowed place comes from a record of its own, so the drag in full screen has not
    // touched it.
    EXPECT_EQ(playlist.geometry(), QRect(570, 100, 200, 400));
    EXPECT_EQ(layout.CTRLPanelFS.Left, 300);
}

// Sizes stored beyond the screen (a store edited by hand) are held to the full-screen
// monitor and to the desktop, the windows laid along them; the layout keeps what was held.
TEST_F(DockingEngineTest, StoredSizesBeyondTheScreenAreHeldToIt)
{
    // Values far beyond the monitor's 1000 x 800. Once held to the full width, a window fits only
    // at the monitor's left edge, so the stored left becomes 0 too.
    layout.CTRLPanelFS.Width = 32767;
    layout.PlayListaFS.Width = layout.PlayListaFS.Height = 32767;
    layout.PlayListaWin.Width = layout.PlayListaWin.Height = 32767;
    setMonitor(0, 1024);
    engine.MoveOrigin(0, 1024);
    engine.SetFullScreenMode(true);
    EXPECT_EQ(panel.geometry(), QRect(0, 1024, 1000, panel.height()));
    EXPECT_EQ(playlist.geometry(), QRect(0, 1024, 1000, 800));
    // The layout holds places relative to the monitor, so its top is 0 while the window itself
    // stands at 1024.
    EXPECT_EQ(QRect(layout.CTRLPanelFS.Left, layout.CTRLPanelFS.Top, layout.CTRLPanelFS.Width, 0), QRect(0, 0, 1000, 0));
    EXPECT_EQ(QRect(layout.PlayListaFS.Left, layout.PlayListaFS.Top, layout.PlayListaFS.Width, layout.PlayListaFS.Height),
              QRect(0, 0, 1000, 800));

    engine.MoveOrigin(0, 0);
    engine.SetFullScreenMode(false);
    const QRect desktop = QGuiApplication::primaryScreen()->availableVirtualGeometry();
    EXPECT_EQ(playlist.geometry(), desktop);
    EXPECT_EQ(QRect(layout.PlayListaWin.Left, layout.PlayListaWin.Top, layout.PlayListaWin.Width, layout.PlayListaWin.Height),
              desktop);
}

TEST_F(DockingEngineTest, APanelGrownInHeightKeepsItsFollowersBelowIt)
{
    // Outside full screen the panel's stored top counts, not where the hidden panel stands.
    panel.move(300, 500);
    // Follower 1 is the slider panel and follower 2 the playlist, a numbering apart from the dock
    // targets, where these are 2 and 3. Outside full screen just the layout changes; the slider
    // panel's window stays at y = 430.
    engine.SetFollowerBelow(1, 150);
    EXPECT_EQ(layout.CTRLPanelCtrlFS.Top, 0 + 150);
    EXPECT_EQ(layout.CTRLPanelCtrlFS.Dock.DockedYPos, 150);
    EXPECT_EQ(sliders.pos(), QPoint(200, 430));

    setMonitor(0, 1024);
    engine.MoveOrigin(0, 1024);
    engine.SetFullScreenMode(true);
    panel.move(200, 1024 + 40);
    // In full screen the panel's actual place counts: 1064 - 1024 = 40 is its relative top, so 40
    // + 150 = 190 is stored and the window moves to 1214.
    engine.SetFollowerBelow(2, 150);
    EXPECT_EQ(layout.PlayListaFS.Top, 40 + 150);
    EXPECT_EQ(playlist.y(), 1024 + 40 + 150);
    engine.SetFollowerOffsetX(2, 420);
    EXPECT_EQ(layout.PlayListaFS.Dock.DockedXPos, 420);
    EXPECT_EQ(playlist.x(), 620);
}

// Moved and sized by anything but a drag of its own (the window manager, a key of it),
// the shown playlist comes back where it was, in each mode; hidden, it keeps its place.
TEST_F(DockingEngineTest, ThePlaylistComesBackWhereItWasHoweverItWasMoved)
{
    engine.SetFullScreenMode(false);
    const QRect windowed(650, 90, 230, 260);
    // Set directly, without BeginMove and EndMove, so the engine learns of this place no earlier
    // than the next mode switch.
    playlist.setGeometry(windowed);
    engine.SetFullScreenMode(true);
    const QRect full(120, 60, 240, 300);
    playlist.setGeometry(full);
    engine.SetFullScreenMode(false);
    EXPECT_EQ(playlist.geometry(), windowed);
    engine.SetFullScreenMode(true);
    EXPECT_EQ(playlist.geometry(), full);
    engine.SetFullScreenMode(false);
    EXPECT_EQ(QRect(layout.PlayListaWin.Left, layout.PlayListaWin.Top, layout.PlayListaWin.Width,
                    layout.PlayListaWin.Height),
              windowed);

    playlist.hide();
    // A hidden playlist's position is not taken over at the switch, so (10, 10) is dropped and the
    // stored windowed place returns.
    playlist.move(10, 10);
    engine.SetFullScreenMode(true);
    engine.SetFullScreenMode(false);
    EXPECT_EQ(playlist.geometry(), windowed);
}

TEST_F(DockingEngineTest, StoredTargetNumbersMapToTheWindows)
{
    const struct {
        int number;
        QWidget* window;
    } cases[] = {{0, nullptr}, {1, &panel}, {2, &sliders}, {3, &playlist}, {4, nullptr}, {-1, nullptr}};
    for (const auto& c : cases) {
        EXPECT_EQ(engine.TargetWindow(c.number), c.window) << c.number;
        // Several numbers give no window, so the way back from window to number is checked just
        // for the rows that have one.
        if (c.window) {
            EXPECT_EQ(engine.TargetNumber(c.window), c.number);
        }
    }
    EXPECT_EQ(engine.TargetNumber(nullptr), DockTarget::None);
}

} // namespace

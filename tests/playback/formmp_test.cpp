// The player window against a recording main window and the fake player engine:
// buttons, the seek slider, double clicks, mouse drags over the picture, the menus,
// the helper lines and the layout of the window.
#include "platform/fakeplayerbackend.h"
#include "playback/formcontrolpanel.h"
#include "playback/formcontrolpanelcontrols.h"
#include "playback/formmp.h"
#include "playback/kvtrackbar.h"
#include "playback/mediaplayernew.h"
#include "settings/tappinfo.h"

#include "support/fakeplayerhost.h"

#include <QAction>
#include <QCursor>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <gtest/gtest.h>

namespace {

using namespace Qt::StringLiterals;

// The same constant registers the movie with the fake engine and opens it, so the two paths cannot
// drift apart.
const QString MoviePath = u"/movies/clip.avi"_s;

// A player window on the fake engine with its main window, the control panels and the
// application record.
class PlayerWindow : public ::testing::Test {
protected:
    // The global pointers are set before the window is created, so that its constructor and
    // handlers find the test's own objects. The size of 400 by 300 is the base of the numbers in
    // the layout tests.
    void SetUp() override
    {
        oldAppInfo = AppInfo;
        AppInfo = &app;
        FormControlPanel = &panel;
        FormControlPanelControls = &sliders;
        // The factory has to be in place before the window is created, as that is when the player
        // gets its engine. The lambda keeps the pointer so that tests can advance the fake's time.
        SetPlayerBackendFactory([this] {
            backend = new FakePlayerBackend;
            FakeMovie movie;
            movie.duration = 10;
            backend->addMovie(MoviePath, movie);
            return backend;
        });
        window = new TFormMP;
        // The lambda holds the address of this fixture, so it is removed as soon as the window has
        // its engine; a player created later must not call into a finished test.
        SetPlayerBackendFactory({});
        window->SetHost(&host);
        window->SetPopupMenu(&videoMenu);
        window->resize(400, 300);
        host.player = window->MediaPlayerNew1;
        // Opening a movie waits in an event loop, where the 1 ms resize refresh and the
        // 50 ms focus hand-back fire or not depending on the machine's load. No test
        // here waits for them (they are called directly), so they stay quiet and the
        // host sees only the calls a test makes.
        window->TimerRefreshOnResize->blockSignals(true);
        // Blocked signals keep the timers from reaching their handlers but still let them start
        // and stop, so tests can go on checking isActive().
        window->TimerNapisyToFront->blockSignals(true);
    }
    // The window goes first, while the panels and the application record it uses still exist. Only
    // then are the global pointers cleared or put back.
    void TearDown() override
    {
        videoMenu.hide();
        delete window;
        FormControlPanel = nullptr;
        FormControlPanelControls = nullptr;
        AppInfo = oldAppInfo;
    }

    TMediaPlayerNew& player() { return *window->MediaPlayerNew1; }
    void openMovie() { player().SetFileName(MoviePath); }

    TAppInfo app;
    TAppInfo* oldAppInfo = nullptr;
    TFormControlPanel panel;
    TFormControlPanelControls sliders;
    FakePlayerHost host;
    QMenu videoMenu;
    // Filled in by the factory while the window is being created and not deleted here; valid as
    // long as the window lives.
    FakePlayerBackend* backend = nullptr;
    TFormMP* window = nullptr;
};

TEST_F(PlayerWindow, ButtonsCallTheMainWindowsCommands)
{
    const struct {
        QAction* TFormMP::*item;
        QString call;
    } buttons[] = {
        {&TFormMP::TBXItemPlay, u"reopenLastMovie"_s}, // no movie loaded
        {&TFormMP::TBXItemBack, u"stepBack"_s},
        {&TFormMP::TBXItemFFwd, u"stepForward"_s},
        {&TFormMP::TBXItemPrevFile, u"previousFile"_s},
        {&TFormMP::TBXItemNextFile, u"nextFile"_s},
        {&TFormMP::TBXItemSpeak, u"toggleSpeech"_s},
    };
    for (const auto& b : buttons) {
        host.calls.clear();
        QAction* item = window->*b.item;
        // Triggering a disabled action does nothing, and some buttons may be disabled without a
        // movie.
        item->setEnabled(true);
        item->trigger();
        EXPECT_EQ(host.calls, QStringList{b.call}) << item->objectName().toStdString();
    }
    // Every handler but the file buttons hands the focus back a little later.
    EXPECT_TRUE(window->TimerNapisyToFront->isActive());
    // Stopped by hand, so that the check after the next button shows whether that button started
    // it again.
    window->TimerNapisyToFront->stop();
    window->TBXItemNextFile->trigger();
    EXPECT_FALSE(window->TimerNapisyToFront->isActive());

    window->TBXItemRepeat->trigger();
    EXPECT_TRUE(panel.TBXItemRepeat->isChecked());
    window->TBXItemRepeat->trigger();
    EXPECT_FALSE(panel.TBXItemRepeat->isChecked());
}

// Play and Pause both switch between playing and paused, and Stop goes back to position 0. The six
// advances of one second cannot reach the end of the 10 second movie, so no end of stream disturbs
// the states.
TEST_F(PlayerWindow, PlayPauseAndStopDriveThePlayer)
{
    openMovie();
    const struct {
        QAction* TFormMP::*item;
        int state;
    } steps[] = {
        {&TFormMP::TBXItemPlay, PlayerPlayState::Playing}, {&TFormMP::TBXItemPlay, PlayerPlayState::Paused},
        {&TFormMP::TBXItemPause, PlayerPlayState::Playing}, {&TFormMP::TBXItemPause, PlayerPlayState::Paused},
        {&TFormMP::TBXItemPlay, PlayerPlayState::Playing}, {&TFormMP::TBXItemStop, PlayerPlayState::Stopped},
    };
    for (const auto& s : steps) {
        backend->advance(1);
        (window->*s.item)->trigger();
        EXPECT_EQ(player().PlayState(), s.state) << (window->*s.item)->objectName().toStdString();
    }
    EXPECT_EQ(player().CurrentPosition(), 0.0);
}

// Eleven seconds run past the end of the 10 second movie and report it once. Play must then begin
// from 0, and two more seconds may not add a second report, which would make the main window
// handle the end again.
TEST_F(PlayerWindow, PlayAtTheEndStartsAgainWithoutEndingOnceMore)
{
    openMovie();
    window->TBXItemPlay->trigger();
    backend->advance(11);
    ASSERT_EQ(host.calls, QStringList{u"endOfStream"_s});
    window->TBXItemPlay->trigger();
    EXPECT_EQ(player().PlayState(), PlayerPlayState::Playing);
    EXPECT_EQ(player().CurrentPosition(), 0.0);
    backend->advance(2);
    EXPECT_EQ(host.calls, QStringList{u"endOfStream"_s});
}

// A range of 100 covers the 10 second movie in tenths, so the value 51 means 5.1 seconds. A press
// by the user seeks and stops the speech first; setPos leaves the position alone, or the regular
// slider update would seek during playback.
TEST_F(PlayerWindow, SeekSliderSetsThePositionInTenthsOfASecond)
{
    openMovie();
    window->KVTrackBarTrack->setMaxValue(100);
    window->KVTrackBarTrack->resize(150, 15);
    window->KVTrackBarTrack->ImageTrackMouseDown(Qt::LeftButton, 75); // lands on 51
    EXPECT_EQ(host.calls, QStringList{u"speechStop"_s});
    EXPECT_DOUBLE_EQ(player().CurrentPosition(), 5.1);
    // The main timer moves the slider without seeking.
    window->KVTrackBarTrack->setPos(80);
    EXPECT_DOUBLE_EQ(player().CurrentPosition(), 5.1);
}

// Without a movie, and in embedded mode with one, a double click does nothing. Otherwise the host
// gets the focus call before the switch, and a second double click leaves full screen again.
TEST_F(PlayerWindow, DoubleClickTogglesFullScreenOnlyWithAMovieOutsideEmbeddedMode)
{
    window->MediaPlayerNew1DblClick(Qt::LeftButton, {}, 10, 10);
    EXPECT_TRUE(host.calls.isEmpty());
    openMovie();
    host.plugin = true;
    window->MediaPlayerNew1DblClick(Qt::LeftButton, {}, 10, 10);
    EXPECT_TRUE(host.calls.isEmpty());
    host.plugin = false;
    window->MediaPlayerNew1DblClick(Qt::LeftButton, {}, 10, 10);
    window->MediaPlayerNew1DblClick(Qt::LeftButton, {}, 10, 10);
    EXPECT_EQ(host.calls, (QStringList{u"focus"_s, u"fullScreen 1"_s, u"focus"_s, u"fullScreen 0"_s}));
}

// One move of a drag: the cursor's offset from the press and the modifiers held.
struct Move {
    int dx, dy;
    Qt::KeyboardModifiers shift;
};

// The defaults describe a movie in a normal window. Cases are initialised by position, so one that
// sets a late field such as zoomStart has to spell out the fields before it.
struct DragCase {
    const char* name;
    Qt::MouseButton button;
    QList<Move> moves;
    std::map<std::string, int> sliders; // slider name -> value after the drag (others stay)
    QPoint windowMove{};                // how far the main window moved
    bool movie = true;
    bool fullScreen = false;
    bool simpleTransform = false;
    bool simpleFullScreenOnly = true;
    int compactMode = 0;
    bool maximized = false;
    int zoomStart = 0;
};

// The first move past 6 pixels locks the axes: (7, 3) locks the zoom, so 40 pixels down are
// ignored later, while (8, -8) locks both. Values come from the slider's start and the whole
// offset from the press, not from step to step: from 140 a move of 20 stops at 150, and going back
// to 5 gives 145. Up counts as positive, and some sliders move more slowly: 10 pixels up raise the
// height ratio by 5, and 10 sideways enlarge the font by 2.
TEST_F(PlayerWindow, DragsTransformThePictureAndTheSubtitles)
{
    const Qt::KeyboardModifiers ctrl = Qt::ControlModifier, alt = Qt::AltModifier, none = {};
    const DragCase cases[] = {
        {"a first move of 7 sideways locks the zoom", Qt::LeftButton, {{7, 3, ctrl}, {7, 40, ctrl}},
         {{"KVTrackBarZoom", 7}}},
        {"a diagonal first move locks both axes", Qt::LeftButton, {{8, -8, ctrl}, {9, -10, ctrl}},
         {{"KVTrackBarZoom", 9}, {"KVTrackBarMovieHeightRatio", 105}}},
        {"a Ctrl drag within 6 pixels changes nothing", Qt::LeftButton, {{6, -6, ctrl}, {-5, 6, ctrl}}, {}},
        {"a right Ctrl drag moves the picture from the first pixel", Qt::RightButton, {{1, 2, ctrl}},
         {{"KVTrackBarMovieHorizonPos", 1}, {"KVTrackBarMovieElevation", -2}}},
        {"picture mode stays when Alt joins", Qt::LeftButton, {{10, 0, ctrl}, {20, 0, ctrl | alt}},
         {{"KVTrackBarZoom", 20}}},
        {"Alt drags size and raise the subtitles", Qt::LeftButton, {{10, 0, alt}, {10, -30, alt}},
         {{"KVTrackBarFont", 12}}},
        {"Alt drags up raise the subtitles", Qt::LeftButton, {{0, -7, alt}}, {{"KVTrackBarFontElevation", 7}}},
        {"a right Alt drag narrows the subtitles", Qt::RightButton, {{-8, 0, alt}}, {{"KVTrackBarSubtitlesWidth", 98}}},
        {"the zoom stops at 150", Qt::LeftButton, {{20, 0, ctrl}, {25, 0, ctrl}}, {{"KVTrackBarZoom", 150}},
         {}, true, false, false, true, 0, false, 140},
        {"back inside the range the zoom follows again", Qt::LeftButton, {{20, 0, ctrl}, {5, 0, ctrl}},
         {{"KVTrackBarZoom", 145}}, {}, true, false, false, true, 0, false, 140},
        {"a plain drag moves the main window", Qt::LeftButton, {{5, 3, none}, {12, 8, none}}, {}, {12, 8}},
        {"also without a movie", Qt::LeftButton, {{4, 4, none}}, {}, {4, 4}, false},
        {"not in full screen", Qt::LeftButton, {{9, 9, none}}, {}, {}, true, true},
        {"not maximized", Qt::LeftButton, {{9, 9, none}}, {}, {}, true, false, false, true, 0, true},
        {"quick transformation: a plain drag in full screen zooms", Qt::LeftButton, {{10, 0, none}},
         {{"KVTrackBarZoom", 10}}, {}, true, true, true},
        {"quick transformation in a window too when not only for full screen", Qt::LeftButton, {{10, 0, none}},
         {{"KVTrackBarZoom", 10}}, {}, true, false, true, false},
        {"quick transformation: the compact view moves the window instead", Qt::LeftButton, {{10, 0, none}}, {},
         {10, 0}, true, false, true, false, 1},
        {"without a movie nothing is transformed", Qt::LeftButton, {{10, 10, ctrl}}, {}, {}, false},
    };
    // All seven sliders are checked after a drag, so a case also fails when a slider it does not
    // name has moved.
    const QStringList names{u"KVTrackBarZoom"_s,           u"KVTrackBarMovieHeightRatio"_s,
                            u"KVTrackBarMovieElevation"_s, u"KVTrackBarMovieHorizonPos"_s,
                            u"KVTrackBarFont"_s,           u"KVTrackBarFontElevation"_s,
                            u"KVTrackBarSubtitlesWidth"_s};
    const QPoint origin(300, 200);
    for (const DragCase& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.movie)
            openMovie();
        else
            player().SetFileName(QString());
        host.full = c.fullScreen;
        host.settings.CompactMode = c.compactMode;
        host.compact = c.compactMode != 0;
        host.app.SimpleTransform = c.simpleTransform;
        host.app.SimpleTransformFSOnly = c.simpleFullScreenOnly;
        // The state left by the case before is undone first, so that the move sets the place of a
        // normal window; the state wanted by this case follows.
        host.window.setWindowState(Qt::WindowNoState);
        host.window.move(0, 0);
        host.window.setWindowState(c.maximized ? Qt::WindowMaximized : Qt::WindowNoState);
        sliders.KVTrackBarZoom->setPos(c.zoomStart);
        sliders.KVTrackBarMovieHeightRatio->setPos(100);
        sliders.KVTrackBarSubtitlesWidth->setPos(100);
        sliders.KVTrackBarFont->setPos(10);
        for (const char* name : {"KVTrackBarMovieElevation", "KVTrackBarMovieHorizonPos", "KVTrackBarFontElevation"})
            sliders.findChild<TKVTrackBar*>(QLatin1String(name))->setPos(0);
        // Read back after the reset, so a slider that stopped at one of its limits is compared
        // with its real position.
        std::map<QString, int> before;
        for (const QString& n : names)
            before[n] = sliders.findChild<TKVTrackBar*>(n)->aKVTB_Position();

        // The handlers follow the global cursor: the coordinates passed to them stay 0, 0 during
        // the drag. The cursor must therefore be at its origin before the press, which fixes the
        // start of the offsets.
        QCursor::setPos(origin);
        window->MediaPlayerNew1MouseDown(c.button, c.moves.first().shift, 0, 0);
        for (const Move& m : c.moves) {
            QCursor::setPos(origin + QPoint(m.dx, m.dy));
            window->MediaPlayerNew1MouseMove(c.button, m.shift, 0, 0);
        }
        window->MediaPlayerNew1MouseUp(c.button, {}, 0, 0);
        // A right button release can leave the menu open, and it must not reach into the next
        // case.
        videoMenu.hide();

        for (const QString& n : names) {
            const auto expected = c.sliders.find(n.toStdString());
            const int want = expected == c.sliders.end() ? before[n] : expected->second;
            EXPECT_EQ(sliders.findChild<TKVTrackBar*>(n)->aKVTB_Position(), want) << n.toStdString();
        }
        EXPECT_EQ(host.window.pos(), c.windowMove);
        EXPECT_FALSE(window->MouseDragActive);
    }
    // The first press of the run re-applied the picture once.
    EXPECT_EQ(host.calls.count(u"shrink 1"_s), 1);
}

// The menu opens on release unless the drag has changed something. A plain right drag transforms
// nothing and still opens it. The cases share one window and run in order: the click after the
// Ctrl drag shows that the record of a movement is dropped at the next press or release.
TEST_F(PlayerWindow, RightClickWithoutMovementPopsUpTheVideoMenu)
{
    openMovie();
    const QPoint origin(300, 200);
    const struct {
        const char* name;
        QList<Move> moves;
        bool plugin;
        bool menu;
    } cases[] = {
        {"a click", {}, false, true},
        {"a right Ctrl drag that moved", {{5, 0, Qt::ControlModifier}}, false, false},
        {"a click after a drag that moved", {}, false, true},
        {"a plain right drag", {{5, 5, {}}}, false, true},
        {"embedded mode", {}, true, false},
    };
    for (const auto& c : cases) {
        host.plugin = c.plugin;
        QCursor::setPos(origin);
        window->MediaPlayerNew1MouseDown(Qt::RightButton, {}, 0, 0);
        for (const Move& m : c.moves) {
            QCursor::setPos(origin + QPoint(m.dx, m.dy));
            window->MediaPlayerNew1MouseMove(Qt::RightButton, m.shift, 0, 0);
        }
        window->MediaPlayerNew1MouseUp(Qt::RightButton, {}, 0, 0);
        // The release returns with the menu still open, so its visibility can be read right here.
        EXPECT_EQ(videoMenu.isVisible(), c.menu) << c.name;
        videoMenu.hide();
    }
}

// The bands mark the middle third each way: 300 / 3 = 100 starting at 10 + 100, and 150 / 3 = 50
// starting at 20 + 50. At a ratio of 1.5 the unstretched height is 150 / 1.5 = 100, and half of
// the remaining 50 puts its top at 20 + 25 = 45.
TEST_F(PlayerWindow, HelperLinesFrameThePictureItsThirdsAndItsUnstretchedHeight)
{
    window->show();
    window->PanelTavimorLogo->hide();
    window->PanelVideo->setGeometry(10, 20, 300, 150);
    window->DrawHelperLines(1.5);
    const TFormMP::HelperRects r = window->CurrentHelperRects();
    EXPECT_EQ(r.video, QRect(10, 20, 300, 150));
    EXPECT_EQ(r.verticalBand, QRect(110, 20, 100, 150));
    EXPECT_EQ(r.horizontalBand, QRect(10, 70, 300, 50));
    EXPECT_EQ(r.aspectBand, QRect(10, 45, 300, 100)); // half of 150 / 1.5 around the middle
    window->ClearHelperRects();
    EXPECT_TRUE(window->CurrentHelperRects().video.isNull());
}

// The subtitle width is a percentage of the window's width: 80 of 400 gives 320, and the remaining
// 80 pixels are split evenly, so the left edge is at 40. The timer's handler is called directly to
// avoid waiting.
TEST_F(PlayerWindow, SubtitlesFrameShowsTheWidthAndIsErasedByItsTimer)
{
    host.settings.SubtitlesWidth = 80;
    window->DrawSubtitlesFrame(true);
    EXPECT_EQ(window->CurrentSubtitlesFrame().left(), 40);
    EXPECT_EQ(window->CurrentSubtitlesFrame().width(), 320);
    EXPECT_TRUE(window->TimerClearSubsFrame->isActive());
    window->TimerClearSubsFrameTimer();
    EXPECT_TRUE(window->CurrentSubtitlesFrame().isNull());
}

// The calls are compared in the order in which the events were sent. A key click is a press and a
// release but leaves a single key call, and the wheel hands on its vertical angle of 120.
TEST_F(PlayerWindow, KeysWheelAndDropsGoToTheMainWindow)
{
    QTest::keyClick(window, Qt::Key_A);
    QWheelEvent wheel(QPointF(5, 5), QPointF(5, 5), {}, QPoint(0, 120), Qt::NoButton, {}, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(window, &wheel);
    window->WMDropFiles({u"/a.avi"_s});
    EXPECT_EQ(host.calls, (QStringList{u"key %1"_s.arg(Qt::Key_A), u"wheel 120"_s, u"drop /a.avi"_s}));
}

// The control's own menu flag is on while the menu is open and off again afterwards, so it has to
// be read from within aboutToShow; after the handler returns it is too late.
TEST_F(PlayerWindow, PlayerContextMenuOpensWithTheControlsMenuSwitchedOn)
{
    openMovie();
    bool enabledWhileOpen = false;
    bool playEnabled = false;
    QObject::connect(window->PlayerContextMenu, &QMenu::aboutToShow, window, [&] {
        enabledWhileOpen = player().EnableContextMenu();
        playEnabled = window->PlayerContextMenu->actions().first()->isEnabled();
        // Queued, because aboutToShow comes before the menu is visible and closing it there would
        // have no effect. The event loop runs the call once the menu is up, which lets the handler
        // finish.
        QMetaObject::invokeMethod(window->PlayerContextMenu, &QMenu::close, Qt::QueuedConnection);
    });
    window->StartContextMenuTimer();
    window->TimerContextMenuTimer();
    EXPECT_TRUE(enabledWhileOpen);
    EXPECT_TRUE(playEnabled);
    EXPECT_FALSE(player().EnableContextMenu());
}

// In full screen the picture is transformed with a zoom of 0 and then with the stored 20, both
// with the stored height ratio. Outside full screen a refresh leaves no call.
TEST_F(PlayerWindow, ZoomRefreshAppliesTheZoomTwiceInFullScreenQuietly)
{
    openMovie();
    host.app.DefaultMonitor = 1;
    host.settings.Zoom = 20;
    host.full = true;
    const double ratio = host.settings.MovieHeightRatio;
    window->StartZoomRefreshTimer();
    window->RefreshZoomOnce();
    EXPECT_EQ(host.calls, (QStringList{u"transform 0 %1"_s.arg(ratio), u"transform 20 %1"_s.arg(ratio)}));
    EXPECT_EQ(host.messageCount, 1);
    host.calls.clear();
    host.full = false;
    window->RefreshZoomOnce();
    EXPECT_TRUE(host.calls.isEmpty());
}

// The strip keeps its own height at the bottom, and the logo or the video takes the rest, with the
// video panel at height 0 while the logo is shown. Hiding the logo or the strip must lay out the
// window again at once, and the strip's height is also published to the application record.
TEST_F(PlayerWindow, LayoutPutsTheLogoOverTheVideoAreaAndTheStripAtTheBottom)
{
    window->show();
    const int strip = window->PanelControl->height();
    EXPECT_EQ(window->PanelControl->geometry(), QRect(0, 300 - strip, 400, strip));
    EXPECT_EQ(window->PanelTavimorLogo->height(), 300 - strip);
    EXPECT_EQ(window->PanelVideoMP->height(), 0);
    EXPECT_EQ(window->KVTrackBarVolume->x() + window->KVTrackBarVolume->width(), 400);
    EXPECT_EQ(host.app.PlayerPanelHeight, strip);

    window->PanelTavimorLogo->hide();
    EXPECT_EQ(window->PanelVideoMP->geometry(), QRect(0, 0, 400, 300 - strip));
    window->PanelControl->hide();
    EXPECT_EQ(window->PanelVideoMP->geometry(), QRect(0, 0, 400, 300));
}

// A press on the video panel starts a drag that the release ends, while a press on the strip's
// shape is handed to the host.
TEST_F(PlayerWindow, PressesOnThePanelsAndTheStripTakeTheirRoutes)
{
    window->show();
    window->PanelTavimorLogo->hide();
    QTest::mousePress(window->PanelVideoMP, Qt::LeftButton, {}, QPoint(50, 50));
    EXPECT_TRUE(window->MouseDragActive);
    QTest::mouseRelease(window->PanelVideoMP, Qt::LeftButton, {}, QPoint(50, 50));
    EXPECT_FALSE(window->MouseDragActive);
    // Cleared so that the first entry comes from the press on the strip. Reading it with value(0)
    // gives an empty string if nothing was recorded, so the check fails without stopping the
    // program.
    host.calls.clear();
    QTest::mousePress(window->Shape1, Qt::LeftButton, {}, QPoint(1, 0));
    EXPECT_EQ(host.calls.value(0), u"playerMouseDown"_s);
}

} // namespace

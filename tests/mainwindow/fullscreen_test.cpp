// Full screen in the started program with fake display settings: the display mode
// changed on entering and restored on leaving or closing, the refusals, the monitor items
// and stay on top.
#include "platform/displaysettings.h"
#include "playback/formcontrolpanel.h"
#include "settings/tappinfo.h"
#include "support/movietestwindow.h"

#include <QAction>
#include <QLabel>
#include <gtest/gtest.h>

namespace {

// Drives full screen through the started program's main window while a fake display records each
// mode request as text, so the tests check both the window state and the exact requests sent.
// SetUp opens a 720x576 movie in the normal window state, and each test then adjusts settings,
// monitors or flags before switching, because the switch reads them at that moment. State is
// shared through the FormTavimor and AppInfo globals, the settings and the fake platform, so the
// expected request counts hold only from the point where SetUp empties the record.
class FullScreen : public MovieWindowTest {
protected:
    void SetUp() override
    {
        MovieWindowTest::SetUp();
        startProgram();
        ini().AutoPlayMovie = false;
        ASSERT_TRUE(FormTavimor->Movies->OpenVideoFile(movie(QStringLiteral("a.avi"), {10.0, {720, 576}}), false, false,
                                               false, false, 0));
        platform.displays.calls.clear();
    }
    FakeDisplaySettings& displays() { return platform.displays; }
    static QString modeLabel() { return FormControlPanel->LabelVRes->text(); }
};

TEST_F(FullScreen, EnteringChangesTheModeOnceAndLeavingRestoresIt)
{
    // The fake display starts at 1024x768. 640x480 is too small for 720x576, so 800x600 is the
    // first size that fits. The setting must be in place before the switch, which picks the mode.
    ini().KindOfResChange = 2; // the smallest size that holds 720x576
    FormTavimor->FullScreen->SetFullScreen(true, false);
    EXPECT_TRUE(FormTavimor->Screen.FullScreen);
    EXPECT_EQ(displays().calls, QStringList{"setMode 800x600x32@60"});
    // A second switch on changes nothing (the saved mode stays the first one).
    FormTavimor->FullScreen->SetFullScreen(true, false);
    // Were the second call to save the mode again, it would save 800x600, and leaving would
    // restore that instead of 1024x768.
    EXPECT_EQ(displays().calls.size(), 1);

    FormTavimor->FullScreen->SetFullScreen(false, false);
    EXPECT_FALSE(FormTavimor->Screen.FullScreen);
    EXPECT_EQ(displays().calls.last(), "setMode 1024x768x32@60");
}

TEST_F(FullScreen, TheChangedModeComesBackWhateverTheMonitorAndOnClose)
{
    ini().KindOfResChange = 1; // 800x600
    // The second screen starts at x = 1024, right of the first, so the two differ in both position
    // and size.
    displays().screens = {QRect(0, 0, 1024, 768), QRect(1024, 0, 1280, 1024)};
    FormTavimor->FullScreen->SetFullScreen(true, false);
    ASSERT_EQ(displays().calls, QStringList{"setMode 800x600x32@60"});
    EXPECT_EQ(modeLabel(), "800x600x32");
    EXPECT_EQ(displays().current.width, 800);
    // The user picks the second monitor while in full screen: leaving restores the mode.
    FormTavimor->Action(QStringLiteral("TBXMonitor2"))->trigger();
    EXPECT_FALSE(FormTavimor->Screen.FullScreen);
    EXPECT_EQ(displays().calls.last(), "setMode 1024x768x32@60");
    EXPECT_EQ(displays().current.width, 1024);

    // Closing the program in full screen on the first monitor restores it too.
    FormTavimor->Action(QStringLiteral("TBXMonitor1"))->trigger();
    // Monitor 1's item, triggered from the normal window state, enters full screen by itself; no
    // SetFullScreen call comes before it.
    ASSERT_TRUE(FormTavimor->Screen.FullScreen);
    ASSERT_EQ(displays().current.width, 800);
    // Full screen is still on here, so the restore has to come from the closing path and not from
    // an earlier leave.
    FormTavimor->close();
    EXPECT_EQ(displays().current.width, 1024);
}

TEST_F(FullScreen, ARefusedModeShowsTheModeInEffectAndIsNotRestored)
{
    ini().KindOfResChange = 1;
    ini().ChangeXRes = 720;
    ini().ChangeYRes = 400; // not a mode of the display
    FormTavimor->FullScreen->SetFullScreen(true, false);
    // The fake records a request even when it refuses it, so this one entry is the failed attempt.
    // The count of 1 after leaving then proves that no restore followed.
    EXPECT_EQ(displays().calls, QStringList{"setMode 720x400x32@60"});
    EXPECT_EQ(modeLabel(), "1024x768x32");
    FormTavimor->FullScreen->SetFullScreen(false, false);
    EXPECT_EQ(displays().calls.size(), 1);
}

TEST_F(FullScreen, ASecondaryMonitorNeverChangesTheMode)
{
    ini().KindOfResChange = 1;
    displays().screens = {QRect(0, 0, 1024, 768), QRect(1024, 0, 1280, 1024)};
    // Monitor numbers count from 0, so 1 is the 1280x1024 screen.
    AppInfo->DefaultMonitor = 1;
    FormTavimor->FullScreen->SetFullScreen(true, false);
    EXPECT_TRUE(FormTavimor->Screen.FullScreen);
    EXPECT_TRUE(displays().calls.isEmpty());
    // The bounds are in desktop coordinates: the left edge is 1024, not 0.
    EXPECT_EQ(QRect(AppInfo->MonitorLeft, AppInfo->MonitorTop, AppInfo->MonitorWidth, AppInfo->MonitorHeight),
              QRect(1024, 0, 1280, 1024));
}

TEST_F(FullScreen, EnteringIsRefusedInEmbeddedModeAndWhileAModalWindowIsOpenUnlessForced)
{
    AppInfo->ModalCount = 1;
    FormTavimor->FullScreen->SetFullScreen(true, false);
    EXPECT_FALSE(FormTavimor->Screen.FullScreen);
    // The second argument forces the switch, which overrides an open modal window but, as checked
    // below, not embedded mode.
    FormTavimor->FullScreen->SetFullScreen(true, true);
    EXPECT_TRUE(FormTavimor->Screen.FullScreen);
    // Leaving is never refused.
    FormTavimor->FullScreen->SetFullScreen(false, false);
    EXPECT_FALSE(FormTavimor->Screen.FullScreen);
    // Cleared first, so that the refusal below can come from PluginMode alone.
    AppInfo->ModalCount = 0;

    FormTavimor->Host.PluginMode = true;
    FormTavimor->FullScreen->SetFullScreen(true, true);
    EXPECT_FALSE(FormTavimor->Screen.FullScreen);
    FormTavimor->Host.PluginMode = false;
}

TEST_F(FullScreen, TheCommandsTickTheirItemsAndTheEditorComesBack)
{
    // The starting state is recorded rather than assumed, since leaving must bring back whatever
    // was there. isHidden reports an explicit hide, whether or not the parent window is shown.
    const bool editorShown = !FormTavimor->PanelTxtVideoOver->isHidden();
    FormTavimor->Action(QStringLiteral("TBXTrybpe1"))->trigger();
    EXPECT_TRUE(FormTavimor->Screen.FullScreen);
    EXPECT_TRUE(FormTavimor->Action(QStringLiteral("TBXTrybpe1"))->isChecked());
    EXPECT_TRUE(FormTavimor->Action(QStringLiteral("TBXTBFullScreen"))->isChecked());
    EXPECT_TRUE(FormControlPanel->TBXTBFullScreen->isChecked());
    EXPECT_TRUE(FormTavimor->PanelTxtVideoOver->isHidden());
    // The timer runs every 500 ms in full screen and every 100 ms in the window, so leaving has to
    // set the interval back as well.
    EXPECT_EQ(FormTavimor->Timer->interval(), 500);
    EXPECT_EQ(FormTavimor->cursor().shape(), Qt::BlankCursor);
    // F12 does nothing in full screen.
    FormTavimor->Action(QStringLiteral("TBXTrybpe2"))->trigger();
    EXPECT_TRUE(FormTavimor->Screen.FullScreen);

    // Entered with one item and left with the other: both switch the same state, and their ticks
    // must stay in step.
    FormTavimor->Action(QStringLiteral("TBXTBFullScreen"))->trigger();
    EXPECT_FALSE(FormTavimor->Screen.FullScreen);
    EXPECT_FALSE(FormTavimor->Action(QStringLiteral("TBXTrybpe1"))->isChecked());
    EXPECT_EQ(!FormTavimor->PanelTxtVideoOver->isHidden(), editorShown);
    EXPECT_EQ(FormTavimor->Timer->interval(), 100);
    EXPECT_NE(FormTavimor->cursor().shape(), Qt::BlankCursor);
}

TEST_F(FullScreen, AStoredMonitorThatIsGoneStaysInSightAndFullScreenUsesMonitorZero)
{
    displays().screens = {QRect(0, 0, 1024, 768), QRect(1024, 0, 1280, 1024)};
    // Index 3 is the fourth monitor, but only two exist. Items 1 to 4 are therefore visible, 1 and
    // 2 enabled, and item 4 ticked although it is disabled.
    FormTavimor->FullScreen->SelectFullScreenMonitor(3);
    for (int item = 1; item <= 10; ++item) {
        QAction* action = FormTavimor->Action(QStringLiteral("TBXMonitor%1").arg(item));
        EXPECT_EQ(action->isVisible(), item <= 4) << item;
        EXPECT_EQ(action->isEnabled(), item <= 2) << item;
        EXPECT_EQ(action->isChecked(), item == 4) << item;
    }
    // The stored choice stays 3 while the bounds fall back to the first screen, so the fallback
    // must not overwrite the choice.
    EXPECT_EQ(FormTavimor->Screen.Monitor, 3);
    EXPECT_EQ(QRect(AppInfo->MonitorLeft, AppInfo->MonitorTop, AppInfo->MonitorWidth, AppInfo->MonitorHeight),
              QRect(0, 0, 1024, 768));
}

TEST_F(FullScreen, StayOnTopTogglesTheWindowAndItsItems)
{
    // Drops the requests made during start, so the list compared at the end holds just the two
    // toggles.
    platform.windows.calls.clear();
    FormTavimor->Action(QStringLiteral("TBXStayOnTop"))->trigger();
    EXPECT_TRUE(AppInfo->StayOnTop);
    EXPECT_TRUE(ini().isStayOnTop);
    EXPECT_TRUE(FormTavimor->Action(QStringLiteral("TBXTBStayOnTop"))->isChecked());
    FormTavimor->Action(QStringLiteral("TBXTBStayOnTop"))->trigger();
    EXPECT_FALSE(AppInfo->StayOnTop);
    EXPECT_FALSE(FormTavimor->Action(QStringLiteral("TBXStayOnTop"))->isChecked());
    // Comparing the whole list also shows that each toggle reaches the window system exactly once,
    // in order.
    EXPECT_EQ(platform.windows.calls, (QStringList{"topmost FormTavimor on", "topmost FormTavimor off"}));
}

TEST_F(FullScreen, TheSizeCommandsNeedTheNormalWindowState)
{
    FormTavimor->PanelTxtVideoOver->hide();
    // The item states are recomputed here after the panel is hidden, before the check that the
    // size item is enabled.
    FormTavimor->UpdateActionStates();
    ASSERT_TRUE(FormTavimor->Action(QStringLiteral("TBXPow50"))->isEnabled());
    FormTavimor->Pow100Click();
    // The layout may settle after the command returns, so the size is polled; 100 percent of the
    // movie is 720x576.
    EXPECT_TRUE(WaitUntil([] { return FormMP->PanelVideoMP->size() == QSize(720, 576); }))
        << testing::PrintToString(FormMP->PanelVideoMP->size());
    FormTavimor->FullScreen->SetFullScreen(true, false);
    const QSize fullScreen = FormTavimor->size();
    // The handler is called directly, past the menu item, so a disabled item cannot be what keeps
    // the size unchanged. The reference size is taken after entering, just before this call.
    FormTavimor->Pow200Click();
    EXPECT_EQ(FormTavimor->size(), fullScreen);
}

} // namespace

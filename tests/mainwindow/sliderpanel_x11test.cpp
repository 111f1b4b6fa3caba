// The slider panel beside the full-screen control panel as the user sees it on an X server:
// its buttons can be read on the dark panel.
#include "playback/formcontrolpanel.h"
#include "playback/formcontrolpanelcontrols.h"
#include "playback/kvtrackbar.h"
#include "mainwindow/fullscreen.h"
#include "support/movietestwindow.h"
#include "support/testmovies.h"

#include <QGuiApplication>
#include <QImage>
#include <QRegion>
#include <QScreen>
#include <QTest>
#include <QToolButton>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

constexpr int WaitMs = 30000;

// How far the brightest pixel of a button's own area (its text) stands above the darkest
// (the panel behind it), in grey levels; the edges of the sliders it touches do not count.
int TextContrast(const QImage& panel, const QToolButton& button)
{
    QWidget* const window = button.window();
    QRegion own(QRect(button.mapTo(window, QPoint(0, 0)), button.size()));
    for (const TKVTrackBar* slider : window->findChildren<TKVTrackBar*>())
        if (slider->isVisible())
            own -= QRect(slider->mapTo(window, QPoint(0, 0)), slider->size());
    int darkest = 255;
    int brightest = 0;
    for (const QRect& r : own)
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x) {
                const int grey = qGray(panel.pixel(x, y));
                darkest = std::min(darkest, grey);
                brightest = std::max(brightest, grey);
            }
    return brightest - darkest;
}

class SliderPanelX11 : public MovieWindowTest {
protected:
    void SetUp() override
    {
        MovieWindowTest::SetUp();
        startPlayingOnScreen();
        platform.displays.screens = {QGuiApplication::primaryScreen()->geometry()};
        ini().AutoPlayMovie = false;
    }
};

// With a movie in full screen, the control panel (C) and its slider panel (A) shown: every
// reset and transformation button shows its text in the panel's light colour.
TEST_F(SliderPanelX11, TheButtonsCanBeReadOnThePanel)
{
    const QString clip = TestMovies::clip10s();
    ASSERT_FALSE(clip.isEmpty());
    ASSERT_TRUE(FormTavimor->Movies->OpenVideoFile(clip, false, false, false, false, 0));
    FormTavimor->FullScreen->SetFullScreen(true, false);
    ASSERT_TRUE(FormTavimor->Screen.FullScreen);
    QTest::keyClick(FormMP, Qt::Key_C);
    ASSERT_TRUE(QTest::qWaitFor([] { return FormControlPanel->isVisible(); }, WaitMs));
    if (!FormControlPanel->TBXItemSliders->isChecked())
        QTest::keyClick(FormMP, Qt::Key_A);
    ASSERT_TRUE(QTest::qWaitFor([] { return FormControlPanelControls->isVisible(); }, WaitMs));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(FormControlPanelControls));

    const TFormControlPanelControls& panel = *FormControlPanelControls;
    const QToolButton* const buttons[] = {
        panel.SpeedButtonClr,           panel.SpeedButtonSave,
        panel.SpeedButtonFit,           panel.SpeedButton16_9,
        panel.SpeedButtonBalanceCenter, panel.SpeedButtonSpeedCenter,
        panel.SpeedButtonZoom0,         panel.SpeedButtonMovieHeightRatio1,
        panel.SpeedButtonMovieElevationCenter, panel.SpeedButtonMovieHorizonPosCenter,
        panel.SpeedButtonFontElevation0,
    };
    for (const QToolButton* button : buttons) {
        SCOPED_TRACE(qPrintable(button->objectName()));
        ASSERT_TRUE(button->isVisible());
        ASSERT_TRUE(button->isEnabled());
        int contrast = 0;
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                QCoreApplication::processEvents();
                const QImage shown =
                    QGuiApplication::primaryScreen()->grabWindow(FormControlPanelControls->winId()).toImage();
                contrast = TextContrast(shown, *button);
                return contrast >= 120;
            },
            WaitMs))
            << "the text stands " << contrast << " grey levels above the panel";
    }
}

} // namespace

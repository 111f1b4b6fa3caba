// Full screen on an X server with libmpv: the picture covers the monitor with the
// subtitles over it, and leaving puts the main window and the player window back where
// they were.
#include "platform/mpvplayerbackend.h"
#include "playback/formnapis.h"
#include "playback/subtitlelabel.h"
#include "support/movietestwindow.h"
#include "support/testmovies.h"
#include "support/subtitlepixels.h"

#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QSplitter>
#include <QTest>
#include <cstdlib>
#include <gtest/gtest.h>

namespace {

constexpr int WaitMs = 30000;

QRect GlobalRect(const QWidget* widget)
{
    return {widget->mapToGlobal(QPoint(0, 0)), widget->size()};
}

class FullScreenX11 : public MovieWindowTest {
protected:
    void SetUp() override
    {
        MovieWindowTest::SetUp();
        startPlayingOnScreen();
        // The monitor is the X screen itself.
        platform.displays.screens = {QGuiApplication::primaryScreen()->geometry()};
    }
};

TEST_F(FullScreenX11, ThePictureAndItsSubtitlesCoverTheMonitorAndComeBackToTheWindow)
{
    const QString clip = moviePath(QStringLiteral("film.avi"));
    QDir().mkpath(QFileInfo(clip).absolutePath());
    ASSERT_TRUE(QFile::copy(TestMovies::clip10s(), clip));
    const QString subtitles = moviePath(QStringLiteral("film.txt"));
    ASSERT_TRUE(TestFiles::writeBytes(subtitles, "{0}{250}{c:$FF00FF}SUBTITLE IN FULL SCREEN\r\n"));
    ini().AutoPlayMovie = false;
    FormTavimor->Copies->ProcessArguments({clip, subtitles});
    ASSERT_EQ(player().FileName(), clip);
    ASSERT_TRUE(QTest::qWaitFor([] { return !FormMP->PanelVideo->size().isEmpty(); }, WaitMs));
    QCoreApplication::processEvents();

    const QRect window = FormTavimor->geometry();
    const QRect playerWindow = GlobalRect(FormMP);
    const QRect monitor = QGuiApplication::primaryScreen()->geometry();
    ASSERT_NE(playerWindow, monitor);

    FormTavimor->FullScreen->SetFullScreen(true, false);
    ASSERT_TRUE(FormTavimor->Screen.FullScreen);
    // The player window covers the monitor; the 320x240 picture is fitted into it.
    EXPECT_TRUE(QTest::qWaitFor([&] { return GlobalRect(FormMP) == monitor; }, WaitMs))
        << testing::PrintToString(GlobalRect(FormMP));
    const QSize fitted(320 * monitor.height() / 240, monitor.height());
    const QSize picture = monitor.width() * 240 >= monitor.height() * 320
                              ? fitted
                              : QSize(monitor.width(), 240 * monitor.width() / 320);
    EXPECT_TRUE(QTest::qWaitFor([&] { return FormMP->PanelVideo->size() == picture; }, WaitMs))
        << testing::PrintToString(FormMP->PanelVideo->size());
    EXPECT_TRUE(FormMP->PanelControl->isHidden());

    // The subtitle shows over the playing picture, inside the monitor.
    player().Play();
    ASSERT_TRUE(QTest::qWaitFor([&] { return player().CurrentPosition() >= 1.0 && FormNapis1->WindowsShown; }, WaitMs));
    int pixels = 0;
    EXPECT_TRUE(QTest::qWaitFor([&] {
        const QImage shot = FormMP->grab().toImage();
        pixels = 0;
        for (int row = 1; row <= 4; ++row)
            pixels += SubtitlePixels(shot, FormNapis1->Row(row)->geometry());
        return pixels > 20;
    }, WaitMs)) << pixels;
    for (int row = 1; row <= 4; ++row) {
        const QWidget* line = FormNapis1->Row(row);
        if (line->isVisible() && line->width() > 0) {
            EXPECT_TRUE(FormMP->rect().contains(line->geometry())) << row;
        }
    }

    FormTavimor->FullScreen->SetFullScreen(false, false);
    EXPECT_FALSE(FormTavimor->Screen.FullScreen);
    EXPECT_TRUE(QTest::qWaitFor([&] { return FormTavimor->geometry() == window; }, WaitMs))
        << testing::PrintToString(FormTavimor->geometry());
    // The player window comes back to its place and width; its height may differ by the
    // bar between picture and editor, which the editor's layout lays out again.
    const int bar = FormTavimor->SplitterVideo->handleWidth();
    EXPECT_TRUE(QTest::qWaitFor([&] {
        const QRect now = GlobalRect(FormMP);
        return now.topLeft() == playerWindow.topLeft() && now.width() == playerWindow.width() &&
               std::abs(now.height() - playerWindow.height()) <= bar;
    }, WaitMs)) << testing::PrintToString(GlobalRect(FormMP)) << " before " << testing::PrintToString(playerWindow);
    EXPECT_FALSE(FormMP->PanelControl->isHidden());
    EXPECT_FALSE(FormTavimor->isFullScreen());
}

} // namespace

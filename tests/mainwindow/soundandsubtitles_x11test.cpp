// The running program on an X server with libmpv: subtitles given on the command line
// with a movie of another name show over the playing picture, and the player window's
// volume slider sets the player's volume.
#include "platform/mpvplayerbackend.h"
#include "playback/formcontrolpanel.h"
#include "playback/formnapis.h"
#include "playback/kvtrackbar.h"
#include "playback/subtitlelabel.h"
#include "support/movietestwindow.h"
#include "support/testmovies.h"
#include "support/subtitlepixels.h"

#include <QImage>
#include <QTest>
#include <gtest/gtest.h>

namespace {

constexpr int WaitMs = 30000;

class SoundAndSubtitlesX11 : public MovieWindowTest {
protected:
    void SetUp() override
    {
        MovieWindowTest::SetUp();
        playWithSilentMpv();
        // A window large enough for a picture with subtitle rows over it.
        storeSettings("[Settings]\nFirstStart=0\nLanguageFile=english.slg\n[Window]\nWidth=800\nHeight=600\n");
        startProgram();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(FormTavimor));
    }
};

TEST_F(SoundAndSubtitlesX11, CommandLineSubtitlesShowOverThePlayingClip)
{
    const QString clip = moviePath(QStringLiteral("film.avi"));
    QDir().mkpath(QFileInfo(clip).absolutePath());
    ASSERT_TRUE(QFile::copy(TestMovies::clip10s(), clip));
    // Another name than the movie's, so nothing finds them but the command line.
    const QString subtitles = moviePath(QStringLiteral("napisy.txt"));
    ASSERT_TRUE(TestFiles::writeBytes(subtitles, "{0}{200}{c:$FF00FF}FIRST SUBTITLE\r\n"));
    ini().AutoPlayMovie = false;

    FormTavimor->ProcessArguments({clip, subtitles});
    ASSERT_EQ(player().FileName(), clip);
    EXPECT_TRUE(FormTavimor->Action("TBXWywietlajnapisy1")->isChecked());
    player().Play();

    ASSERT_TRUE(QTest::qWaitFor([&] { return player().CurrentPosition() >= 1.0 && FormNapis1->WindowsShown; }, WaitMs));
    QString shown;
    for (int row = 1; row <= 4; ++row)
        shown += FormNapis1->Row(row)->LabelNapis->caption();
    EXPECT_TRUE(shown.contains(QStringLiteral("FIRST SUBTITLE"))) << shown.toStdString();
    int pixels = 0;
    EXPECT_TRUE(QTest::qWaitFor([&] {
        const QImage shot = FormMP->grab().toImage();
        pixels = 0;
        for (int row = 1; row <= 4; ++row)
            pixels += SubtitlePixels(shot, FormNapis1->Row(row)->geometry());
        return pixels > 20;
    }, WaitMs)) << pixels;
}

TEST_F(SoundAndSubtitlesX11, TheVolumeSliderSetsThePlayersVolume)
{
    TKVTrackBar* volume = FormMP->KVTrackBarVolume;
    ASSERT_TRUE(volume->isVisible());
    const int before = volume->aKVTB_Position();
    // A click a quarter along the track: a low volume, far from the start's.
    QWidget* track = volume->childAt(volume->width() / 2, volume->height() / 2);
    ASSERT_NE(track, nullptr);
    QTest::mouseClick(track, Qt::LeftButton, {},
                      track->mapFrom(volume, QPoint(volume->width() / 4, volume->height() / 2)));
    const int position = volume->aKVTB_Position();
    ASSERT_NE(position, before);
    ASSERT_LT(position, -40);
    // The player's attenuation is the square of the position; the player reads back its own
    // rounding.
    EXPECT_NEAR(player().Volume(), -(position * position), 3);
    EXPECT_NEAR(ini().Volume, position, 1);
}

} // namespace

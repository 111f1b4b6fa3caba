// The running program on an X server with libmpv: subtitles given on the command line
// with a movie of another name show over the playing picture, a shift through the menu
// moves the subtitle shown, and the player window's volume slider sets the player's
// volume.
#include "mainwindow/dialogs/formpytanie03przesnap.h"
#include "mainwindow/subtitleeditor.h"
#include "platform/mpvplayerbackend.h"
#include "playback/formcontrolpanel.h"
#include "playback/formnapis.h"
#include "playback/kvtrackbar.h"
#include "playback/subtitlelabel.h"
#include "support/movietestwindow.h"
#include "support/testmovies.h"
#include "support/subtitlepixels.h"

#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

constexpr int WaitMs = 30000;

class SoundAndSubtitlesX11 : public MovieWindowTest {
protected:
    void SetUp() override
    {
        MovieWindowTest::SetUp();
        // A window large enough for a picture with subtitle rows over it.
        storeSettings("[Settings]\nFirstStart=0\nLanguageFile=english.slg\n[Window]\nWidth=800\nHeight=600\n");
        startPlayingOnScreen();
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

    FormTavimor->Copies->ProcessArguments({clip, subtitles});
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

// What the subtitle windows show now.
QString shownSubtitle()
{
    if (!FormNapis1->WindowsShown)
        return {};
    QString shown;
    for (int row = 1; row <= 4; ++row)
        shown += FormNapis1->Row(row)->LabelNapis->caption();
    return shown;
}

// The user shifts the subtitles of the playing clip with the menu's item by a time that is
// no whole number of frames: the subtitle shows at its new time and no longer at its old.
TEST_F(SoundAndSubtitlesX11, AShiftThroughTheMenuMovesTheShownSubtitle)
{
    const QString clip = moviePath(QStringLiteral("film.avi"));
    QDir().mkpath(QFileInfo(clip).absolutePath());
    ASSERT_TRUE(QFile::copy(TestMovies::clip10s(), clip));
    const QString subtitles = moviePath(QStringLiteral("film.txt"));
    ASSERT_TRUE(TestFiles::writeBytes(subtitles, "{25}{75}{c:$FF00FF}SHIFTED SUBTITLE\r\n")); // 1 s to 3 s
    ini().AutoPlayMovie = false;
    FormTavimor->Copies->ProcessArguments({clip, subtitles});
    ASSERT_EQ(player().FileName(), clip);
    const auto playFrom = [&](double seconds) {
        player().Pause();
        player().SetCurrentPosition(seconds);
        player().Play();
    };
    const auto isShown = [] { return shownSubtitle().contains(QStringLiteral("SHIFTED SUBTITLE")); };

    // Before the shift it shows at its own time.
    playFrom(0);
    ASSERT_TRUE(QTest::qWaitFor(isShown, WaitMs));
    EXPECT_LT(player().CurrentPosition(), 3.0);
    player().Pause();

    // Subtitles > Shift subtitle times..., 4.5 s typed in the dialog, OK: 112.5 frames.
    AnswerNextModal<TFormPytanie03PrzesNap>([](TFormPytanie03PrzesNap* dialog) {
        dialog->EditSec->selectAll();
        QTest::keyClicks(dialog->EditSec, QStringLiteral("4.5"));
        QTest::mouseClick(dialog->Button1, Qt::LeftButton);
    });
    QMenuBar* bar = FormTavimor->menuBar();
    QMenu* menu = FormTavimor->Menu("TBXTekst1");
    ASSERT_NE(menu, nullptr);
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(menu->menuAction()).center());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(menu));
    QAction* shift = FormTavimor->Action("TBXDodajodejmijklatki1");
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(shift).center());
    EXPECT_EQ(FormTavimor->SynEdit->line(0), QStringLiteral("{138}{188}{c:$FF00FF}SHIFTED SUBTITLE"));

    // Played again from the start: nothing at the old time, the subtitle at the new one.
    // (Half a second in, before either time, the display has caught up with the seek.)
    playFrom(0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return player().CurrentPosition() >= 0.5; }, WaitMs));
    double shownAt = -1;
    bool shownBefore = false;
    ASSERT_TRUE(QTest::qWaitFor([&] {
        const double position = player().CurrentPosition();
        if (!isShown())
            return false;
        shownAt = position;
        shownBefore = position < 5.3;
        return true;
    }, WaitMs));
    EXPECT_FALSE(shownBefore) << "shown at " << shownAt;
    EXPECT_LT(shownAt, 7.52);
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

// A movie with two sound tracks, kept in the per-movie memory: the menu lists the two
// tracks and not the picture, and the track the user picks in it is the one played and
// ticked when the movie is opened again after a quit.
TEST_F(SoundAndSubtitlesX11, TheChosenSoundTrackComesBackWithTheMovie)
{
    const QString clip = moviePath(QStringLiteral("two tracks.avi"));
    QDir().mkpath(QFileInfo(clip).absolutePath());
    QProcess ffmpeg;
    ffmpeg.start(QStringLiteral("ffmpeg"),
                 {"-v", "error", "-y", "-f", "lavfi", "-i", "testsrc=size=160x120:rate=25", "-f", "lavfi", "-i",
                  "sine=f=440", "-f", "lavfi", "-i", "sine=f=880", "-t", "4", "-map", "0", "-map", "1", "-map", "2",
                  "-c:v", "mpeg4", "-c:a", "pcm_s16le", clip});
    ASSERT_TRUE(ffmpeg.waitForFinished(60000) && ffmpeg.exitCode() == 0) << ffmpeg.readAllStandardError().constData();
    ini().AutoPlayMovie = false;
    ini().UseIndividualMovieIniFile = true;
    ini().MinLengthToIndividualMovieIniFile = 0; // a short clip kept as a film would be

    FormTavimor->Copies->ProcessArguments({clip});
    ASSERT_EQ(player().FileName(), clip);
    ASSERT_EQ(player().StreamCount(), 3); // the picture and the two tracks
    QStringList listed;
    for (QAction* item : FormTavimor->Menu("TBXJezykAudio1")->actions())
        if (item->isVisible())
            listed << item->text();
    ASSERT_EQ(listed.size(), 2) << listed.join(u", ").toStdString();
    for (const QString& caption : listed)
        EXPECT_TRUE(caption.endsWith(QStringLiteral(" (auds)"))) << caption.toStdString();
    EXPECT_TRUE(FormTavimor->Action("TBXAudio1")->isChecked());
    FormTavimor->Action("TBXAudio2")->trigger();
    EXPECT_TRUE(player().StreamSelected(2));
    EXPECT_TRUE(FormTavimor->Action("TBXAudio2")->isChecked());

    // The quit's save, the movie closed, and the movie opened again.
    FormTavimor->Action("TBXZamknijplikwideo1")->trigger();
    ASSERT_TRUE(player().FileName().isEmpty());
    FormTavimor->Copies->ProcessArguments({clip});
    ASSERT_EQ(player().FileName(), clip);
    EXPECT_TRUE(QTest::qWaitFor([&] { return player().StreamSelected(2) && !player().StreamSelected(1); }, WaitMs));
    EXPECT_TRUE(FormTavimor->Action("TBXAudio2")->isChecked());
    EXPECT_FALSE(FormTavimor->Action("TBXAudio1")->isChecked());
}

} // namespace

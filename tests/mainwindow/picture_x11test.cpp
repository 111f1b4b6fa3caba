// The picture as the user shapes it, in the running program with libmpv on an X server:
// frame shots hold the frame shown, the vertical stretch changes the picture's shape, a
// second clip of the same size shows its picture, and the speed keys move the slider.
#include "language/langstr.h"
#include "mainwindow/dialogs/formpytanie05skokdo.h"
#include "mainwindow/dialogs/formscreenshot.h"
#include "mainwindow/viewcommands.h"
#include "platform/mpvplayerbackend.h"
#include "playback/formcontrolpanelcontrols.h"
#include "playback/formmessage.h"
#include "playback/formmp.h"
#include "playback/kvtrackbar.h"
#include "support/framecompare.h"
#include "support/modalanswer.h"
#include "support/movietestwindow.h"
#include "support/testmovies.h"
#include "support/windowmanager.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using FrameCompare::litBounds;
using FrameCompare::meanDifference;
using FrameCompare::referenceFrame;

namespace {

constexpr int WaitMs = 30000;

class PictureX11 : public MovieWindowTest {
protected:
    void SetUp() override
    {
        MovieWindowTest::SetUp();
        ForgetModalAnswers();
        startPlayingOnScreen();
        ini().AutoPlayMovie = false;
    }
    void TearDown() override
    {
        ForgetModalAnswers();
        MovieWindowTest::TearDown();
    }

    // A generated 320x240 clip (numbered test picture) under a name of the test's folder.
    QString clip(const QString& name) const
    {
        const QString made = TestMovies::make(u"picture_320x240"_s, 4, 320, 240, 25, false);
        const QString path = moviePath(name);
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile::copy(made, path);
        return path;
    }
    // The player window as the X server shows it (not drawn again for the test) and the
    // picture's rectangle in it.
    static QImage shown()
    {
        QCoreApplication::processEvents();
        return QGuiApplication::primaryScreen()->grabWindow(FormMP->winId()).toImage().convertToFormat(
            QImage::Format_RGB32);
    }
    static QRect pictureRect()
    {
        return QRect(FormMP->PanelVideo->mapTo(FormMP, QPoint(0, 0)), FormMP->PanelVideo->size())
            .intersected(QRect(FormMP->PanelVideoMP->mapTo(FormMP, QPoint(0, 0)), FormMP->PanelVideoMP->size()));
    }
    // Waits until the picture in its rectangle is the clip's frame at a time.
    static bool showsFrame(const QImage& expected)
    {
        double difference = 255;
        const bool shows = QTest::qWaitFor(
            [&] {
                difference = meanDifference(shown().copy(pictureRect()), expected);
                return difference < 8.0;
            },
            WaitMs);
        if (!shows)
            ADD_FAILURE() << "the picture differs from the frame by " << difference;
        return shows;
    }
    void openAndShow(const QString& path, double seconds, const QString& folder)
    {
        ASSERT_TRUE(FormTavimor->Movies->OpenVideoFile(path, false, false, false, false, 0));
        ASSERT_TRUE(QTest::qWaitFor([] { return !FormMP->PanelVideo->size().isEmpty(); }, WaitMs));
        player().SetCurrentPosition(seconds);
        ASSERT_TRUE(showsFrame(referenceFrame(path, seconds, folder)));
    }
    static void key(Qt::Key key, Qt::KeyboardModifiers modifiers)
    {
        QTest::keyClick(FormMP, key, modifiers);
        QCoreApplication::processEvents();
    }
};

TEST_F(PictureX11, AFrameShotSavedAndCopiedHoldsTheFrameShown)
{
    QTemporaryDir dir;
    const QString movie = clip(u"film.avi"_s);
    openAndShow(movie, 2.0, dir.path());
    const QImage expected = referenceFrame(movie, 2.0, dir.path());
    const int state = player().PlayState();

    const QString jpeg = dir.filePath(u"shot.jpg"_s);
    const QString bmp = dir.filePath(u"shot.bmp"_s);
    QImage inWindow;
    AnswerNextModal<TFormScreenShot>([&](TFormScreenShot* window) {
        inWindow = window->frame();
        window->SaveAs(jpeg, 0);
        window->SaveAs(bmp, 1);
        window->ButtonCopyClick();
        window->reject();
    });
    FormTavimor->TBXItemFrameShotClick();
    ASSERT_EQ(inWindow.size(), QSize(320, 240));

    const struct {
        const char* what;
        QImage image;
        double bound;
    } saved[] = {
        {"window", inWindow, 3.0},
        {"BMP", QImage(bmp), 3.0},
        {"JPEG", QImage(jpeg), 5.0},
        {"clipboard", QGuiApplication::clipboard()->image(), 3.0},
    };
    const QImage onScreen = shown().copy(pictureRect());
    for (const auto& s : saved) {
        ASSERT_EQ(s.image.size(), QSize(320, 240)) << s.what;
        EXPECT_LT(meanDifference(s.image, expected), s.bound) << s.what;
        EXPECT_LT(meanDifference(onScreen, s.image.convertToFormat(QImage::Format_RGB32)), 8.0) << s.what;
    }
    EXPECT_EQ(player().PlayState(), state);
}

// The picture shown is the frame the status bar names: after a jump to {150} and to {205}
// (a time that binary fractions hold a hair below its frame), after a pause while playing,
// after each frame step forward and back and at the end, with and without sound, also
// where the sound runs on 3 seconds past the last picture (750 frames) in every container;
// there the position never reads beyond the length shown. The clip with MP3
// sound holds its picture one frame late in the file (see NumberedSound), as ffmpeg reads it.
TEST_F(PictureX11, ThePictureIsTheFrameTheStatusNames)
{
    using TestMovies::NumberedSound;
    QTemporaryDir dir;
    const struct {
        const char* what;
        NumberedSound sound;
        int late; // frames by which the file holds its picture behind the numbers
        const char* longerSound = nullptr; // the container of a clip whose sound runs on
    } cases[] = {{"silent", NumberedSound::None, 0},
                 {"PCM sound", NumberedSound::Pcm, 0},
                 {"MP3 sound", NumberedSound::Mp3, 1},
                 {"MP4, longer sound", NumberedSound::None, 0, "mp4"},
                 {"Matroska, longer sound", NumberedSound::None, 0, "mkv"},
                 {"AVI, longer sound", NumberedSound::None, 0, "avi"}};
    // Seconds of a time the status bar shows (H:MM:SS.mmm).
    const auto secondsShown = [](int panel) {
        const QStringList parts = FormTavimor->StatusPanel(panel)->text().split(u':');
        return parts.size() == 3 ? parts[0].toInt() * 3600 + parts[1].toInt() * 60 + parts[2].toDouble() : -1.0;
    };
    FormTavimor->Views->ShowEditorLayout(false, true); // the keys act on the movie
    --FormMessage->EnableCount; // no on-screen message over the numbers
    const auto statusFrame = [] {
        FormTavimor->TimerTimer();
        return FormTavimor->StatusPanel(0)->text().section(u'}', 0, 0).mid(1).toInt();
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString movie = c.longerSound ? TestMovies::numberedWithLongerSound(QString::fromLatin1(c.longerSound))
                                            : TestMovies::numbered(c.sound);
        ASSERT_FALSE(movie.isEmpty()) << "ffmpeg could not make the clip";
        ASSERT_EQ(TestMovies::NumberShown(referenceFrame(movie, 6.0, dir.path())), 150 - c.late);
        ASSERT_TRUE(FormTavimor->Movies->OpenVideoFile(movie, false, false, false, false, 0));
        ASSERT_TRUE(QTest::qWaitFor([] { return !FormMP->PanelVideo->size().isEmpty(); }, WaitMs));
        // The picture and the status agree, and go on agreeing while nothing moves.
        const auto expectAgreement = [&](const QString& after) {
            int status = -1;
            int number = -1;
            int agreeing = 0;
            const bool agree = QTest::qWaitFor(
                [&] {
                    number = TestMovies::NumberShown(shown().copy(pictureRect()));
                    status = statusFrame();
                    agreeing = number >= 0 && number == status - c.late ? agreeing + 1 : 0;
                    return agreeing == 3;
                },
                WaitMs);
            EXPECT_TRUE(agree) << qPrintable(after) << ": the status names {" << status << "}, the picture shows "
                               << number + c.late;
        };
        // A clip whose sound runs on is also shown in the sound's last seconds, where its
        // last picture stays; the pause and the steps are those of the others.
        const QStringList jumps = c.longerSound ? QStringList{u"6"_s, u"31.5"_s} : QStringList{u"6"_s, u"8.2"_s};
        for (const QString& typed : jumps) {
            AnswerNextModal<TFormPytanie05SkokDo>([&](TFormPytanie05SkokDo* jump) {
                jump->EditGotoSec->setText(typed);
                jump->Button1Click();
            });
            FormTavimor->Action(u"TBXSkokdowybranejklatkifilmu1"_s)->trigger();
            expectAgreement(u"a jump to "_s + typed + u" s"_s);
        }
        if (!c.longerSound) {
            player().SetCurrentPosition(1.0);
            key(Qt::Key_Space, Qt::NoModifier);
            ASSERT_TRUE(QTest::qWaitFor([&] { return player().CurrentPosition() > 2.0; }, WaitMs));
            key(Qt::Key_Space, Qt::NoModifier);
            ASSERT_EQ(player().PlayState(), PlayerPlayState::Paused);
            expectAgreement(u"a pause"_s);
            for (const Qt::Key step : {Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Left, Qt::Key_Left}) {
                key(step, Qt::ControlModifier);
                expectAgreement(step == Qt::Key_Right ? u"a step forward"_s : u"a step back"_s);
            }
        }
        // Played to its end, where the position reads as the whole length: the last picture.
        player().SetCurrentPosition(player().Duration() - 0.3);
        player().Play();
        ASSERT_TRUE(QTest::qWaitFor([&] { return player().CurrentPosition() >= player().Duration(); }, WaitMs));
        expectAgreement(u"the end"_s);
        const double length = secondsShown(3);
        EXPECT_GT(length, 0);
        EXPECT_LE(secondsShown(2), length) << FormTavimor->StatusPanel(2)->text().toStdString() << " of "
                                           << FormTavimor->StatusPanel(3)->text().toStdString();
    }
    ++FormMessage->EnableCount;
}

TEST_F(PictureX11, TheVerticalStretchChangesThePicturesShape)
{
    QTemporaryDir dir;
    openAndShow(clip(u"film.avi"_s), 1.0, dir.path());
    // Half the fitted size, so that the stretched picture stays inside the video area.
    FormTavimor->Picture->ApplyVideoTransform(-100, false, false, 1.0);
    const auto ratioShown = [](QRect* lit) {
        QRect bounds;
        // The bounds are checked by the caller, so a picture that never fills is reported.
        (void)QTest::qWaitFor(
            [&] {
                bounds = litBounds(shown(), pictureRect());
                return std::abs(bounds.width() - FormMP->PanelVideo->width()) <= 2
                       && std::abs(bounds.height() - FormMP->PanelVideo->height()) <= 2;
            },
            WaitMs);
        *lit = bounds;
        return double(bounds.height()) / bounds.width();
    };
    QRect lit;
    const double unstretched = ratioShown(&lit);
    ASSERT_NEAR(unstretched, 0.75, 0.02);

    const struct {
        Qt::Key key;
        int presses;
        double factor;
    } cases[] = {{Qt::Key_Up, 1, 1.03}, {Qt::Key_Up, 10, 1.30}, {Qt::Key_Down, 10, 0.70}};
    for (const auto& c : cases) {
        FormControlPanelControls->SpeedButtonMovieHeightRatio1Click(); // back to 100 %
        FormTavimor->Picture->ApplyVideoTransform(-100, false, false, 1.0);
        for (int n = 0; n < c.presses; ++n)
            key(c.key, Qt::ControlModifier);
        EXPECT_NEAR(FormTavimor->Ini.MovieHeightRatio, c.factor, 0.001);
        // The picture fills the panel the transform computed, at the stretched shape.
        const double ratio = ratioShown(&lit);
        EXPECT_NEAR(lit.width(), FormMP->PanelVideo->width(), 2);
        EXPECT_NEAR(lit.height(), FormMP->PanelVideo->height(), 2);
        EXPECT_NEAR(ratio / unstretched, c.factor, 0.012) << c.presses << " presses";
    }
}

// A square picture opened with the fit to 4:3 on gets the fit the menu gives it once the
// window has taken the picture's size: stretched to 4:3 and zoomed to fill the window's
// height (133 %), not cut at top and bottom.
TEST_F(PictureX11, ANearlySquarePictureOpensFittedTo43AsTheMenuFitsIt)
{
    const RunningWindowManager windowManager; // the window takes its size as a user's does
    const QString made = TestMovies::make(u"picture_480x480"_s, 2, 480, 480, 25, false);
    const QString path = moviePath(u"square.avi"_s);
    QDir().mkpath(QFileInfo(path).absolutePath());
    ASSERT_TRUE(QFile::copy(made, path));
    ini().Set43RatioInSVCD = true;
    ini().Auto100 = true;
    if (FormTavimor->Action("TBXPokazujedytor1")->isChecked())
        FormTavimor->Pokazujedytor1Click();

    ASSERT_TRUE(FormTavimor->Movies->OpenVideoFile(path, false, false, false, false, 0));
    QCoreApplication::processEvents();
    const int opened = ini().Zoom;
    EXPECT_EQ(ini().MovieHeightRatio, 0.75f);
    EXPECT_EQ(opened, 33);
    FormTavimor->TrsDostosuj1Click();
    EXPECT_EQ(ini().Zoom, opened);
}

TEST_F(PictureX11, ASecondClipOfTheSameSizeShowsItsPicture)
{
    QTemporaryDir dir;
    const QString first = clip(u"a.avi"_s);
    const QString second = clip(u"b.avi"_s);
    openAndShow(first, 1.0, dir.path());
    openAndShow(second, 3.0, dir.path());
    // Opened while the other plays, and playing on its own.
    ini().AutoPlayMovie = true;
    player().Play();
    ASSERT_TRUE(QTest::qWaitFor([&] { return player().CurrentPosition() > 3.3; }, WaitMs));
    ASSERT_TRUE(FormTavimor->Movies->OpenVideoFile(first, false, false, false, false, 0));
    ASSERT_TRUE(QTest::qWaitFor([&] { return player().PlayState() == PlayerPlayState::Playing; }, WaitMs));
    ASSERT_TRUE(QTest::qWaitFor([&] { return player().CurrentPosition() > 0.5; }, WaitMs));
    double difference = 0;
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            const QImage now = shown().copy(pictureRect());
            QImage black(now.size(), QImage::Format_RGB32);
            black.fill(Qt::black);
            difference = meanDifference(now, black);
            return difference > 40; // far from black
        },
        WaitMs))
        << difference;
    player().Pause();
    player().SetCurrentPosition(2.0);
    EXPECT_TRUE(showsFrame(referenceFrame(first, 2.0, dir.path())));
    // Closed, the logo shown, and the other opened.
    ini().AutoPlayMovie = false;
    FormTavimor->Zamknijplikwideo1Click();
    ASSERT_TRUE(QTest::qWaitFor([] { return FormMP->PanelTavimorLogo->isVisible(); }, WaitMs));
    openAndShow(second, 1.0, dir.path());
}

TEST_F(PictureX11, TheNextClipOfTheFolderShowsItsPicture)
{
    QTemporaryDir dir;
    const QString first = clip(u"a.avi"_s);
    const QString second = clip(u"b.avi"_s);
    openAndShow(first, 3.0, dir.path());
    // Playing on to the end of the first clip opens the next one of its folder.
    FormMP->TBXItemContFile->trigger();
    ASSERT_TRUE(FormMP->TBXItemContFile->isChecked());
    player().Play();
    ASSERT_TRUE(QTest::qWaitFor([&] { return player().FileName() == second; }, WaitMs));
    player().Pause();
    player().SetCurrentPosition(2.0);
    EXPECT_TRUE(showsFrame(referenceFrame(second, 2.0, dir.path())));
}

TEST_F(PictureX11, ASpeedKeyShowsTheSpeedAndMovesTheSlider)
{
    QTemporaryDir dir;
    openAndShow(clip(u"film.avi"_s), 1.0, dir.path());
    FormTavimor->Playback->SetPlaybackRate(false, 1.0);
    FormTavimor->Views->ShowEditorLayout(false, true);
    key(Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_EQ(FormControlPanelControls->KVTrackBarSpeed->aKVTB_Position(), 1020);
    EXPECT_EQ(FormMessage->LabelZoom->text(), LangStr[LangId::MsgPlayingSpeed] + u" 102%"_s);
    EXPECT_DOUBLE_EQ(player().Rate(), 1.02);
}

TEST_F(PictureX11, WithoutAMovieTheLogoLiesInTheMiddle)
{
    const QWidget* logo = FormMP->ImageTavimorLogo;
    ASSERT_TRUE(logo->isVisible());
    const QPoint middle = FormMP->PanelTavimorLogo->rect().center();
    EXPECT_LE((logo->geometry().center() - middle).manhattanLength(), 2)
        << logo->geometry().center().x() << "," << logo->geometry().center().y() << " against " << middle.x() << ","
        << middle.y();
}

TEST_F(PictureX11, TheVolumeControlsFollowTheMoviesSoundAndLeaveTheNavigatorsFree)
{
    const QString withSound = TestMovies::make(u"picture_sound_320x240"_s, 2, 320, 240, 25, true);
    const QString silent = clip(u"silent.avi"_s);
    const auto volumeUsable = [] {
        return FormMP->KVTrackBarVolume->isEnabled() && FormMP->TBXItemVolume2->isEnabled()
               && FormControlPanelControls->KVTrackBarVolume->isEnabled();
    };
    ASSERT_TRUE(FormTavimor->Movies->OpenVideoFile(withSound, false, false, false, false, 0));
    EXPECT_TRUE(QTest::qWaitFor(volumeUsable, WaitMs));
    // The sound streams' drop-down shows on the strip, left of the volume slider.
    QToolBar* volume = FormMP->TBXToolbarVolume;
    QWidget* dropDown = volume->widgetForAction(FormMP->TBXItemVolume2);
    ASSERT_NE(dropDown, nullptr);
    EXPECT_TRUE(dropDown->isVisible());
    EXPECT_EQ(volume->x(), FormMP->PanelControl->width() - FormMP->KVTrackBarVolume->width() - volume->width() - 4);
    EXPECT_LE(volume->geometry().right(), FormMP->KVTrackBarVolume->x());

    // In a window at half the picture's size the toolbars do not overlap.
    FormTavimor->Views->ShowEditorLayout(false, true);
    FormTavimor->Pow50Click();
    QTest::qWait(100);
    EXPECT_LT(FormMP->TBXToolbarNavigators->geometry().right(), volume->x());
    EXPECT_TRUE(dropDown->isVisible());

    ASSERT_TRUE(FormTavimor->Movies->OpenVideoFile(silent, false, false, false, false, 0));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !volumeUsable(); }, WaitMs));
    EXPECT_FALSE(FormMP->KVTrackBarVolume->isEnabled());
    EXPECT_FALSE(FormControlPanelControls->KVTrackBarBalance->isEnabled());
}

} // namespace


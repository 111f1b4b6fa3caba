// Opening, playing and closing a generated clip with libmpv in the started program.
#include "mainwindow/dialogs/formchapters.h"
#include "mainwindow/subtitleeditor.h"
#include "playback/chapters.h"
#include "playback/formmp.h"
#include "playback/formplaylista.h"
#include "playback/formfsprogress.h"
#include "support/movietestwindow.h"
#include "support/testmovies.h"

#include <QFileInfo>
#include <QAbstractButton>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class MovieCommandsX11 : public MovieWindowTest {};

TEST_F(MovieCommandsX11, OpensTheClipWithItsSubtitlesPlaysAndSavesOnClose)
{
    const QString clip = TestMovies::clip10s();
    ASSERT_FALSE(clip.isEmpty()) << "ffmpeg could not make the clip";
    const QString movie = moviePath(QStringLiteral("film.avi"));
    const QString subtitles = moviePath(QStringLiteral("film.txt"));
    QDir().mkpath(QFileInfo(movie).absolutePath());
    ASSERT_TRUE(QFile::copy(clip, movie));
    ASSERT_TRUE(TestFiles::writeBytes(subtitles, "{0}{50}First|subtitle\r\n{100}{150}Second\r\n"));

    startProgram(true);
    ini().MinLengthToIndividualMovieIniFile = 0; // per-movie settings for the short clip
    ini().AutoPlayMovie = false;
    ASSERT_TRUE(FormTavimor->Movies->OpenVideoFile(movie, false, true, true, false, 0));

    EXPECT_NE(player().OpenState(), 0);
    EXPECT_DOUBLE_EQ(FormTavimor->Movie.Fps, 25.0); // the container's rate
    // 10.04 s: ffmpeg's AVI file with MP3 sound holds one frame more than it was made with.
    EXPECT_EQ(FormTavimor->Movie.FrameCount, 251);
    EXPECT_NEAR(FormTavimor->Movie.Duration, 10.0, 0.1);
    EXPECT_EQ(FormTavimor->SynEdit->lineCount(), 2);
    EXPECT_EQ(FormTavimor->SynEdit->line(0), QStringLiteral("{0}{50}First|subtitle"));
    EXPECT_EQ(MovieIniPath, MovieIniPathBeside(movie));
    EXPECT_EQ(FormFSProgress->LabelDuration->text(), QStringLiteral("0:00:10"));

    player().Play();
    ASSERT_TRUE(WaitUntil([this] { return player().CurrentPosition() > 1.0; }, 20000));
    const double playedTo = player().CurrentPosition();
    // The time display follows the movie.
    ASSERT_TRUE(WaitUntil([] { return FormFSProgress->LabelCurrent->text() != QStringLiteral("0:00:00"); }, 20000));
    EXPECT_GT(FormFSProgress->PanelProgressTrack->width(), 1);

    FormTavimor->Movies->CloseVideoFile(true);
    EXPECT_EQ(player().OpenState(), 0);
    const IniFile perMovie(MovieIniPathBeside(movie));
    EXPECT_GE(perMovie.readFloat(QStringLiteral("LastMovie"), QStringLiteral("MoviePosition"), -1), playedTo);
    EXPECT_EQ(stored("LastMovie", "Filename"), movie);
}

// The movie closed with its key, the chapters key opens no chapters window and the Movie
// menu shows the items that need a movie disabled.
TEST_F(MovieCommandsX11, AfterTheMovieIsClosedWithItsKeyTheChaptersKeyOpensNothing)
{
    playWithSilentMpv();
    startProgram();
    ini().AutoPlayMovie = false;
    ASSERT_TRUE(FormTavimor->Movies->OpenVideoFile(TestMovies::clip10s(), false, false, true, false, 0));
    FormTavimor->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(FormTavimor));

    QTest::keyClick(FormTavimor->windowHandle(), Qt::Key_W, Qt::ControlModifier | Qt::ShiftModifier);
    ASSERT_TRUE(WaitUntil([] { return !FormTavimor->isMovieLoaded(); }));
    bool chaptersShown = false;
    AnswerNextModal<TFormChapters>([&](TFormChapters* list) {
        chaptersShown = true;
        list->reject();
    });
    QTest::keyClick(FormTavimor->windowHandle(), Qt::Key_Y, Qt::ControlModifier | Qt::ShiftModifier);
    QCoreApplication::processEvents();
    EXPECT_FALSE(chaptersShown);
    EXPECT_EQ(Chapters.Count, 0);

    QMenu* movieMenu = FormTavimor->Menu(QStringLiteral("TBXFilm1"));
    for (const char* name : {"TBXRozdzialy1", "TBXDodajRozdzial1", "TBXItemFrameShot", "TBXInformacjeGSpot1",
                             "TBXWlasciwosciplikuwideo1", "TBXSkokdowybranejklatkifilmu1", "TBXStop1"}) {
        QAction* item = FormTavimor->Action(QLatin1String(name));
        EXPECT_TRUE(movieMenu->actions().contains(item)) << name;
        EXPECT_FALSE(item->isEnabled()) << name;
    }
}

// The only file of the playlist deleted with its key: the status bar names no file and
// Play is disabled, on the player window as in the menu.
TEST_F(MovieCommandsX11, AfterTheLastFileIsDeletedTheStatusBarShowsNoMovieAndPlayIsOff)
{
    // The trash goes with the home folder into the test's own folder.
    const QByteArray oldHome = qgetenv("HOME");
    const QByteArray oldData = qgetenv("XDG_DATA_HOME");
    qputenv("HOME", root.filePath(QStringLiteral("home")).toUtf8());
    qputenv("XDG_DATA_HOME", root.filePath(QStringLiteral("home/data")).toUtf8());
    QDir().mkpath(root.filePath(QStringLiteral("home/data")));
    const QString movie = moviePath(QStringLiteral("only.avi"));
    QDir().mkpath(QFileInfo(movie).absolutePath());
    ASSERT_TRUE(QFile::copy(TestMovies::clip10s(), movie));

    playWithSilentMpv();
    startProgram();
    ini().AutoPlayMovie = false;
    ASSERT_TRUE(FormTavimor->Movies->OpenVideoFile(movie, false, false, true, false, 0));
    FormPlayLista->NewList(movie);
    FormTavimor->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(FormTavimor));
    AnswerNextModal<QMessageBox>([](QMessageBox* question) { question->button(QMessageBox::Yes)->click(); });
    QTest::keyClick(FormTavimor->windowHandle(), Qt::Key_Delete, Qt::ControlModifier);
    const bool deleted = WaitUntil([&] { return !QFile::exists(movie); });
    qputenv("HOME", oldHome);
    qputenv("XDG_DATA_HOME", oldData);
    ASSERT_TRUE(deleted);

    EXPECT_FALSE(FormTavimor->isMovieLoaded());
    EXPECT_EQ(FormTavimor->StatusPanel(4)->text(), QString());
    EXPECT_EQ(FormTavimor->StatusPanel(5)->text(), QStringLiteral("N/A"));
    EXPECT_FALSE(FormMP->TBXItemPlay->isEnabled());
    EXPECT_FALSE(FormTavimor->Action(QStringLiteral("TBXPauzaOdtwarzaj1"))->isEnabled());
    EXPECT_FALSE(FormTavimor->Action(QStringLiteral("TBXUsuaktualnieodtwarzanyfilm1"))->isEnabled());
}

} // namespace

// Opening, playing and closing a generated clip with libmpv in the started program.
#include "mainwindow/subtitleeditor.h"
#include "playback/formfsprogress.h"
#include "support/movietestwindow.h"
#include "support/testmovies.h"

#include <QFileInfo>
#include <QLabel>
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
    EXPECT_EQ(FormTavimor->Movie.FrameCount, 250);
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

} // namespace

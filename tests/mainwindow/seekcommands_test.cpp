// The seeking commands on a context of their own: no main window, the scripted engine.
#include "engine/enginehost.h"
#include "mainwindow/fullscreencontroller.h"
#include "mainwindow/moviesession.h"
#include "mainwindow/seekcommands.h"
#include "mainwindow/subtitledocument.h"
#include "mainwindow/subtitleeditor.h"
#include "platform/fakeplayerbackend.h"
#include "playback/mediaplayernew.h"
#include "settings/tappinfo.h"
#include "settings/tini.h"
#include "tests/support/contextpieces.h"

#include <QTemporaryDir>
#include <QWidget>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>

using namespace Qt::StringLiterals;

namespace {

// Runs the seeking commands against a scripted ten-second movie at 25 frames a second, without a
// main window. Tests set a player position or ask for one, call a command on `seek`, then read the
// result from the player, the editor or the movie's delays. Three lambdas stand in for the window:
// they answer whether the frame rate is known, count resyncs and record measurement reports.
// `open()` must come first wherever a command needs a movie.
class SeekCommandsTest : public ::testing::Test, protected ContextPieces {
protected:
    SeekCommandsTest()
    {
        movie.Fps = 25;
        backend->addMovie(path, FakeMovie{}); // 10 seconds
    }
    void open() { player->SetFileName(path); }

    QTemporaryDir dir;
    QString path = dir.filePath(u"film.avi"_s);
    FakePlayerBackend* backend = new FakePlayerBackend;
    TMediaPlayerNew playerControl{backend};
    QPointer<TMediaPlayerNew> player{&playerControl};
    FullScreenController screen;

    bool rateKnown = true;
    int resyncs = 0;
    QList<bool> measured; // the inOrder of each measurement reported
    // Declared last because members are built in order: the player, the screen and the state its
    // lambdas reach through `this` exist before it.
    SeekCommands seek{context, player, screen,
                      SeekCommands::WindowServices{[this] { return rateKnown; }, [this] { ++resyncs; },
                                                   [this](bool inOrder) { measured << inOrder; }}};
};

TEST_F(SeekCommandsTest, SeekingStaysWithinTheMovie)
{
    open();
    const struct {
        double asked;
        // Requests past either end land on that end: -3 gives 0 and 25 gives 10. NaN, which no
        // ordinary comparison can order, is expected at the end like infinity.
        double position;
    } cases[] = {{4, 4}, {-3, 0}, {25, 10}, {std::numeric_limits<double>::quiet_NaN(), 10},
                 {std::numeric_limits<double>::infinity(), 10}};
    for (const auto& c : cases) {
        seek.SeekWithinMovie(c.asked);
        EXPECT_DOUBLE_EQ(playerControl.CurrentPosition(), c.position) << c.asked;
    }
}

TEST_F(SeekCommandsTest, WithoutAMovieNothingSeeks)
{
    // Drops what construction recorded, so the list holds calls made by the seek alone.
    backend->clearCalls();
    seek.SeekWithinMovie(4);
    EXPECT_TRUE(backend->calls().isEmpty());
}

TEST_F(SeekCommandsTest, TheMovieTimeGoesIntoTheCaretLine)
{
    open();
    editor.setLines({u"{100}{150}Text"_s});
    editor.setCaret({3, 1});
    playerControl.SetCurrentPosition(10);
    seek.InsertMovieTime(false);
    // 10 s at 25 frames a second is frame 250; the line keeps its length of 50 frames, so the end
    // moves from 150 to 300.
    EXPECT_EQ(editor.line(0), u"{250}{300}Text"_s);
    EXPECT_EQ(resyncs, 1);

    // Refused in full screen and without a frame rate.
    for (bool fullScreen : {true, false}) {
        screen.FullScreen = fullScreen;
        // Each pass breaks one condition only: first full screen with a known rate, then a normal
        // window without one.
        rateKnown = fullScreen;
        playerControl.SetCurrentPosition(2);
        seek.InsertMovieTime(false);
        EXPECT_EQ(editor.line(0), u"{250}{300}Text"_s) << fullScreen;
    }
    EXPECT_EQ(resyncs, 1);
}

TEST_F(SeekCommandsTest, TwoMeasurementsInOrderAreReported)
{
    open();
    editor.setLines({u"{100}{150}Start"_s, u"{200}{250}Middle"_s, u"{400}{450}End"_s});
    editor.setCaret({1, 1});
    playerControl.SetCurrentPosition(5);
    seek.TakeDelayMeasurement(false);
    editor.setCaret({1, 3});
    playerControl.SetCurrentPosition(9);
    seek.TakeDelayMeasurement(true);
    // The first measurement alone is not in order yet; the second, later in both the text and the
    // movie, completes the pair.
    EXPECT_EQ(measured, (QList<bool>{false, true}));
    EXPECT_TRUE(movie.Delays.InOrder());
    EXPECT_DOUBLE_EQ(movie.Delays.Start.movieTime, 5);
    EXPECT_DOUBLE_EQ(movie.Delays.End.movieTime, 9);
}

} // namespace

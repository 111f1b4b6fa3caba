// The player control drawing the clip's picture through libmpv's render API.
#include "platform/mpvplayerbackend.h"
#include "playback/mediaplayernew.h"
#include "support/framecompare.h"
#include "support/playerlog.h"
#include "support/testmovies.h"

#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Upper limit in milliseconds for the polling waits. qWaitFor returns as soon as its condition
// holds, so the large value costs time only when a check is about to fail.
constexpr int kWaitMs = 30000;

using FrameCompare::meanDifference;
using FrameCompare::referenceFrame;

// Audio output is switched off in the config, so the tests need no sound device. show() merely
// asks for the window; a caller that grabs the picture first has to wait until it is exposed.
std::unique_ptr<TMediaPlayerNew> shownPlayer()
{
    MpvPlayerBackend::Config config;
    config.audioOutput = false;
    auto player = std::make_unique<TMediaPlayerNew>(new MpvPlayerBackend(config));
    player->resize(320, 240);
    player->show();
    return player;
}

TEST(MpvPicture, TheWidgetShowsTheClipAtEachPosition)
{
    const QString clip = TestMovies::clip10s();
    ASSERT_FALSE(clip.isEmpty());
    QTemporaryDir dir;
    auto player = shownPlayer();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(player.get()));

    const QImage first = referenceFrame(clip, 0.0, dir.path());
    ASSERT_FALSE(first.isNull());
    // This sets the baseline for the loop below: the empty widget must be far from the first frame
    // (over 40), or a later match (under 6) could be met without a picture being drawn.
    EXPECT_GT(meanDifference(player->grab().toImage(), first), 40.0); // black without a movie

    player->SetFileName(clip);
    ASSERT_EQ(player->OpenState(), PlayerOpenState::Open);
    // The order covers a seek forward (0 to 5) and one back (5 to 2.4).
    for (double seconds : {0.0, 5.0, 2.4}) {
        SCOPED_TRACE(seconds);
        player->SetCurrentPosition(seconds);
        const QImage expected = referenceFrame(clip, seconds, dir.path());
        // Declared outside the lambda so that the failure message can print the last measured
        // value.
        double difference = 255.0;
        // The new frame need not be there when SetCurrentPosition returns. qWaitFor handles events
        // between its polls, which lets the widget draw, and the grab is repeated until it
        // matches.
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                difference = meanDifference(player->grab().toImage(), expected);
                return difference < 6.0;
            },
            kWaitMs))
            << "mean difference " << difference;
    }
}

TEST(MpvPicture, APictureOpenedBeforeTheWidgetIsShownAppearsWhenItIs)
{
    const QString clip = TestMovies::clip10s();
    QTemporaryDir dir;
    MpvPlayerBackend::Config config;
    config.audioOutput = false;
    TMediaPlayerNew player(new MpvPlayerBackend(config));
    player.resize(320, 240);
    // The file is opened while the widget is still hidden, the reverse of the order in the test
    // above, so the first frame has to survive until there is a window to draw it in.
    player.SetFileName(clip);
    ASSERT_EQ(player.OpenState(), PlayerOpenState::Open);

    player.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&player));
    const QImage expected = referenceFrame(clip, 0.0, dir.path());
    EXPECT_TRUE(QTest::qWaitFor([&] { return meanDifference(player.grab().toImage(), expected) < 6.0; }, kWaitMs));
}

// Files handed over one after another while the picture plays: the window never waits
// inside a frame's drawing, so its events keep coming.
TEST(MpvPicture, TheWindowKeepsAnsweringWhileFilesAreHandedOverDuringPlayback)
{
    const QStringList clips{TestMovies::clip10s(), TestMovies::clip100s()};
    ASSERT_FALSE(clips[0].isEmpty() || clips[1].isEmpty());
    auto player = shownPlayer();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(player.get()));
    for (int round = 0; round < 12; ++round) {
        SCOPED_TRACE(round);
        // The two clips alternate, and nothing stops the one that is playing before the next is
        // handed over.
        player->SetFileName(clips[round % 2]);
        ASSERT_EQ(player->OpenState(), PlayerOpenState::Open);
        player->Play();
        // A timer of the window's own thread fires: the window answers between frames.
        bool answered = false;
        QTimer::singleShot(0, player.get(), [&answered] { answered = true; });
        EXPECT_TRUE(QTest::qWaitFor([&] { return answered; }, kWaitMs));
        // Waits 150, 200 or 250 ms in turn, so the next file arrives at varying moments of
        // playback.
        QTest::qWait(150 + 50 * (round % 3));
    }
}

TEST(MpvPicture, FocusOnThePictureIsReported)
{
    auto player = shownPlayer();
    PlayerLog log(*player);
    player->activateWindow();
    // Qt gives keyboard focus only within the active window, so hasFocus() below would be false
    // without this wait.
    ASSERT_TRUE(QTest::qWaitForWindowActive(player.get()));
    player->setFocus();
    // Focus given to the player must end up on its inner video surface, and the player must report
    // it as "Enter".
    EXPECT_TRUE(player->videoSurface()->hasFocus());
    EXPECT_TRUE(log.lines.contains(QStringLiteral("Enter")));
}

} // namespace

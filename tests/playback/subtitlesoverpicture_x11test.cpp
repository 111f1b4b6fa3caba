// Subtitles over the playing picture: the player window with libmpv, the four subtitle
// windows over it and the scheduler following a two-subtitle document.
#include "engine/memoryeditor.h"
#include "platform/mpvplayerbackend.h"
#include "playback/formmp.h"
#include "playback/formnapis.h"
#include "playback/mediaplayernew.h"
#include "playback/subtitlescheduler.h"
#include "support/enginefakes.h"
#include "support/fakeoverlayhost.h"
#include "support/fakeschedulerhost.h"
#include "support/testmovies.h"
#include "support/subtitlepixels.h"

#include <QImage>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// An upper limit for each wait on the playback position, which advances in real time; a wait ends
// as soon as its condition holds.
constexpr int WaitMs = 30000;

TEST(SubtitlesOverThePicture, TheFirstSubtitleShowsWhileDueAndIsGoneAfterItsEnd)
{
    const QString clip = TestMovies::clip10s();
    ASSERT_FALSE(clip.isEmpty());
    // The player window gets its backend from this factory, so it has to be set before the window
    // is built. It is reset right after, so that later windows do not get this backend.
    SetPlayerBackendFactory([] {
        MpvPlayerBackend::Config config;
        config.audioOutput = false;
        return new MpvPlayerBackend(config);
    });
    TFormMP player;
    SetPlayerBackendFactory({});
    player.resize(640, 480);
    auto* w1 = new TFormNapis1(&player);
    new TFormNapis2(&player, w1);
    new TFormNapis3(&player, w1);
    auto* w4 = new TFormNapis4(&player, w1);
    player.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&player));

    FakeOverlayHost overlay;
    // The whole client area counts as picture, with no control strip, so the size must be final by
    // now.
    overlay.frame = {player.rect(), 0, player.height(), 0, true};
    w1->SetHost(&overlay);
    w1->FntFormat.FontName = QStringLiteral("DejaVu Sans");
    w1->FntFormat.Size = 28;
    w1->SetColors(0xFFFFFF, 0x000000, true);

    // The first subtitle from 1 s to 3 s, the second from 8 s.
    MemoryEditor editor({"{25}{75}{c:$FF00FF}FIRST SUBTITLE", "{200}{225}Second"});
    FakeSchedulerHost host;
    SubtitleScheduler scheduler(host, *player.MediaPlayerNew1, editor, *w1, overlay.settings);
    QTimer tick;
    // The ticks run in the event loop, which qWaitFor keeps going while it waits.
    QObject::connect(&tick, &QTimer::timeout, [&] { scheduler.Tick(); });
    tick.start(100);

    player.MediaPlayerNew1->SetFileName(clip);
    ASSERT_EQ(player.MediaPlayerNew1->OpenState(), PlayerOpenState::Open);
    player.MediaPlayerNew1->Play();

    // At 25 frames a second the first subtitle lasts from 1 s to 3 s, so 1.8 s leaves room on both
    // sides for late ticks.
    ASSERT_TRUE(QTest::qWaitFor([&] { return player.MediaPlayerNew1->CurrentPosition() >= 1.8; }, WaitMs));
    ASSERT_TRUE(w1->WindowsShown);
    // Kept while the row is shown: once hidden, the window has no width, and the last check must
    // look at the same place.
    const QRect row = w4->geometry();
    EXPECT_GT(row.width(), 0);
    EXPECT_GT(SubtitlePixels(player.grab().toImage(), row), 100);

    // Past the end at 3 s and well before the second subtitle at 8 s.
    ASSERT_TRUE(QTest::qWaitFor([&] { return player.MediaPlayerNew1->CurrentPosition() >= 3.5; }, WaitMs));
    EXPECT_FALSE(w1->WindowsShown);
    EXPECT_EQ(w4->width(), 0);
    EXPECT_LT(SubtitlePixels(player.grab().toImage(), row), 5);
}

} // namespace

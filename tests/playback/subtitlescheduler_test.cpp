// The subtitle scheduler over an in-memory editor and the scripted player.
#include "engine/memoryeditor.h"
#include "platform/fakeplayerbackend.h"
#include "playback/formnapis.h"
#include "playback/mediaplayernew.h"
#include "playback/subtitlescheduler.h"
#include "support/enginefakes.h"
#include "support/fakeoverlayhost.h"
#include "support/fakeschedulerhost.h"

#include <gtest/gtest.h>

namespace {

// The constructor of Schedule registers the movie under this path with the fake player and then
// opens the same path.
const QString kMovie = QStringLiteral("/movies/clip.avi");

// Everything a scheduler test needs, wired together without a running timer: a test changes host,
// editor or player and then ticks by hand. The scheduler gets its collaborators by reference, so
// it is declared last and destroyed first. For the same reason the overlay stands before the
// window on which the subtitle windows are built.
struct Schedule {
    FakeOverlayHost overlay;
    FakeSchedulerHost host;
    FakePlayerBackend* fake = new FakePlayerBackend;
    TMediaPlayerNew player{fake};
    MemoryEditor editor;
    QWidget playerWindow;
    TFormNapis1* w1 = new TFormNapis1(&playerWindow);
    SubtitleScheduler scheduler{host, player, editor, *w1, overlay.settings};

    explicit Schedule(const QStringList& lines)
    {
        // These three are not kept in members; shown() reaches them through w1->Row(n), so they
        // have to be created with w1.
        new TFormNapis2(&playerWindow, w1);
        new TFormNapis3(&playerWindow, w1);
        new TFormNapis4(&playerWindow, w1);
        w1->SetHost(&overlay);
        w1->FntFormat.Size = 12;
        editor.setLines(lines);
        FakeMovie movie;
        // In seconds, long enough for the latest position used by these tests, 60.
        movie.duration = 100;
        fake->addMovie(kMovie, movie);
        player.SetFileName(kMovie);
    }
    // The rows on screen, joined by "|"; empty while nothing is shown.
    QString shown() const
    {
        // The labels keep their last text after the windows are hidden, so without this check an
        // ended subtitle would still count as shown.
        if (!w1->WindowsShown)
            return QString();
        QStringList rows;
        for (int n = 1; n <= 4; ++n) {
            // Trimming removes the padding blanks. Unused rows become empty and are left out, so a
            // subtitle in rows 3 and 4 reads "Second|row".
            const QString caption = w1->Row(n)->LabelNapis->caption().trimmed();
            if (!caption.isEmpty())
                rows << caption;
        }
        return rows.join(u'|');
    }
    // Ticks at the position and tells what is on screen.
    QString at(double seconds)
    {
        // The position has to be set before the tick, which compares it with the subtitle times.
        // One tick is enough to hide one subtitle and show the next.
        player.SetCurrentPosition(seconds);
        scheduler.Tick();
        return shown();
    }
};

struct Step {
    double position;
    const char* shown;
};

// The steps of a case run in order on one Schedule, so each starts from what the step before left
// on screen.
struct ScheduleCase {
    const char* name;
    QStringList lines;
    std::vector<Step> steps;
};

// Frame numbers are divided by 25: {25}{50} starts at 1 s, is still shown at 2.03 s (frame 50.75)
// and gone at 2.05 s (frame 51.25). In the second case A would last until frame 60, 2.4 s, but B
// starts at frame 52, so at 2.1 s B is shown alone. Lines that are no subtitles are passed over.
TEST(SubtitleScheduler, ShowsEachSubtitleFromItsStartToItsEnd)
{
    const ScheduleCase cases[] = {
        {"start and end, then the next",
         {"{25}{50}First", "", "not a subtitle", "{75}{100}Second|row"},
         {{0.5, ""}, {1.0, "First"}, {2.03, "First"}, {2.05, ""}, {2.9, ""}, {3.0, "Second|row"}, {4.1, ""}}},
        {"an end reaching the next start is cut before it; hide and show in one tick",
         {"{25}{60}A", "{52}{75}B"},
         {{1.5, "A"}, {1.95, "A"}, {2.1, "B"}}},
        {"time lines last the text-length time, cut before the next start",
         {"00:00:01:Hello", "00:00:10:World"},
         {{1.0, "Hello"}, {3.3, "Hello"}, {3.4, ""}, {10.0, "World"}}},
        {"a missing end is cut before a close next start",
         {"00:00:01:Hello", "00:00:02:World"},
         {{1.0, "Hello"}, {1.87, "Hello"}, {1.9, ""}, {2.0, "World"}}},
        {"no subtitle lines at all", {"just text", ""}, {{0.0, ""}, {50.0, ""}}},
    };
    for (const ScheduleCase& c : cases) {
        Schedule schedule(c.lines);
        for (const Step& step : c.steps)
            EXPECT_EQ(schedule.at(step.position), QString::fromUtf8(step.shown)) << c.name << " at " << step.position;
    }
}

// A rate of 0 must not reach the conversion from frames to seconds. With 25 in its place, frame 25
// is due at 1.0 s and frame 52 at 2.08 s, just before the last check.
TEST(SubtitleScheduler, AnUnknownFrameRateCountsAsTwentyFive)
{
    Schedule schedule({"{25}{50}First", "{52}{75}Next"});
    schedule.host.frameRate = 0;
    EXPECT_EQ(schedule.at(1.0), QStringLiteral("First"));
    EXPECT_EQ(schedule.at(1.8), QStringLiteral("First"));
    EXPECT_EQ(schedule.at(2.1), QStringLiteral("Next"));
}

TEST(SubtitleScheduler, SeeksWaitForTheHoldThenSearchAgain)
{
    Schedule schedule({"{25}{50}First", "{75}{100}Second", "{125}{150}Third"});
    EXPECT_EQ(schedule.at(3.5), QStringLiteral("Second"));
    EXPECT_EQ(schedule.scheduler.CurrentSubtitleLineNumber, 2);
    // One beyond the line just shown.
    EXPECT_EQ(schedule.scheduler.CurrentSubtitleLine, 3);

    schedule.host.hold = true; // the hold after a position change: nothing moves
    EXPECT_EQ(schedule.at(1.5), QStringLiteral("Second"));
    schedule.host.hold = false;
    // With the hold gone, this flag makes the tick search from the new position instead of going
    // on from the current line. The tick clears it, so the test sets it anew before the next jump.
    schedule.host.resync = true;
    EXPECT_EQ(schedule.at(1.5), QStringLiteral("First")); // hidden and shown in one tick
    EXPECT_FALSE(schedule.host.resync);

    schedule.host.resync = true;
    EXPECT_EQ(schedule.at(60.0), QString()); // after the last subtitle
    // Beyond the last subtitle nothing is left to wait for, which the start time shows by this
    // special value.
    EXPECT_EQ(schedule.scheduler.CurrentSubtitleStart, SubtitleScheduler::NoSubtitleTime);
}

// The subtitle starts at 0, so a tick that overlooked the missing movie would show it. The request
// to search stays set and is still there for a later tick.
TEST(SubtitleScheduler, WithoutAMovieTicksDoNothing)
{
    Schedule schedule({"{0}{50}First"});
    schedule.player.SetFileName(QString());
    schedule.scheduler.Tick();
    EXPECT_TRUE(schedule.host.resync);
    EXPECT_FALSE(schedule.scheduler.SubtitleShown);
}

// option is the user setting for the notice, plugin the embedded mode; notices is the number
// expected after the first subtitle has ended.
struct SortCase {
    const char* name;
    QStringList lines;
    bool option;
    bool plugin;
    int notices;
};

// The notice is due when A ends and B (frame 250) becomes the next subtitle while the line after
// it starts earlier, at frame 100. A following start of 0 does not count as out of order.
TEST(SubtitleScheduler, ASubtitleStartingBeforeItsPredecessorRaisesTheNotice)
{
    const QStringList unsorted{"{25}{50}A", "{250}{275}B", "{100}{125}C"};
    const SortCase cases[] = {
        {"option on", unsorted, true, false, 1},
        {"option off", unsorted, false, false, 0},
        {"embedded mode", unsorted, true, true, 0},
        {"a following start of 0", {"{25}{50}A", "{250}{275}B", "{0}{0}", "{0}{10}Zero"}, true, false, 0},
    };
    for (const SortCase& c : cases) {
        Schedule schedule(c.lines);
        schedule.overlay.settings.InfoNotSortSub = c.option;
        schedule.host.plugin = c.plugin;
        schedule.at(1.0);
        schedule.player.Play();
        // Forgets the calls made so far, so that a "pause 1" found later comes from the tick that
        // raised the notice.
        schedule.fake->clearCalls();
        EXPECT_EQ(schedule.at(2.1), QString()) << c.name; // A ends, B comes next
        EXPECT_EQ(schedule.host.notices, c.notices) << c.name;
        if (c.notices) {
            // The timer is off while the notice is open, so no tick can come in between, and on
            // again afterwards.
            EXPECT_TRUE(schedule.host.timerOffDuringNotice);
            EXPECT_TRUE(schedule.host.timerEnabled);
            EXPECT_TRUE(schedule.fake->calls().contains(QStringLiteral("pause 1"))) << c.name;
            EXPECT_EQ(schedule.player.PlayState(), 2) << c.name; // resumed
        }
        // B is due at 250 / 25 = 10 s. C, whose start at 4 s has passed by then, does not take its
        // place.
        EXPECT_EQ(schedule.at(10.0), QStringLiteral("B")) << c.name; // shown in line order
    }
}

TEST(SubtitleScheduler, TrackingSelectsTheShownTextAndFollowsAfterASearch)
{
    Schedule schedule({"header", "{25}{50}First", "{75}{100}Second"});
    schedule.host.tracking = true;
    schedule.at(0.5); // the search puts the caret on the coming subtitle's text
    EXPECT_EQ(schedule.editor.caret(), (EditorPos{9, 2}));

    schedule.at(1.0);
    EXPECT_EQ(schedule.editor.selectionAnchor(), (EditorPos{9, 2}));
    EXPECT_EQ(schedule.editor.caret(), (EditorPos{14, 2}));
    schedule.at(2.1);
    EXPECT_FALSE(schedule.editor.hasSelection());

    schedule.editor.setLines({"{75}{100}Second"}); // the editor shrank under the scheduler
    // Far beyond the one line the editor now has; showing a text must then leave the editor
    // without a selection.
    schedule.scheduler.CurrentSubtitleLineNumber = 7;
    schedule.scheduler.ShowSubtitleText(QStringLiteral("Second"));
    EXPECT_FALSE(schedule.editor.hasSelection());
}

// Speech depends on a subtitle's start, not on its being visible. The windows stay hidden here,
// which is why the last check reads the label directly. The second search finds "First" again, but
// a start already spoken is not repeated.
TEST(SubtitleScheduler, SpeechGetsEachStartOnceEvenWithTheDisplayOff)
{
    Schedule schedule({"{25}{50}First", "{75}{100}Second"});
    schedule.host.displayOn = false;
    EXPECT_EQ(schedule.at(1.0), QString());
    EXPECT_EQ(schedule.at(3.0), QString());
    schedule.host.resync = true;
    schedule.at(1.0); // back again: not spoken twice
    EXPECT_EQ(schedule.host.spoken, (QStringList{"First", "Second"}));
    EXPECT_EQ(schedule.w1->Row(4)->LabelNapis->caption(), QStringLiteral(" First ")); // the labels hold it
}

} // namespace

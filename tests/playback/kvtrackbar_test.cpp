// The image slider: range and position clamping, pixel places, change events, looks.
#include "playback/kvtrackbar.h"

#include <QCursor>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// A slider of the given range, 150 x 15 with a 20-pixel tracker unless told otherwise.
struct Slider {
    // The spy is already listening when these setters run, but with the change event switch off
    // they report nothing, so a test starts with fired() at 0.
    explicit Slider(int minimum = 0, int maximum = 100, int width = 150, int trackerWidth = 20)
    {
        bar.resize(width, 15);
        bar.setTrackerWidth(trackerWidth);
        bar.setMinValue(minimum);
        bar.setMaxValue(maximum);
    }
    int fired() const { return int(spy.count()); }

    // Must stay above the spy, whose initializer takes its address. Members are built in this
    // order and destroyed in reverse.
    TKVTrackBar bar;
    QSignalSpy spy{&bar, &TKVTrackBar::OnPositionChange};
};

TEST(KVTrackBar, DefaultsOfANewSlider)
{
    // A bare slider and not the Slider helper, which would set the size, tracker width and range
    // itself.
    TKVTrackBar bar;
    EXPECT_EQ(bar.aKVTB_MinValue(), 0);
    EXPECT_EQ(bar.aKVTB_MaxValue(), 100);
    EXPECT_EQ(bar.aKVTB_Position(), 0);
    EXPECT_EQ(bar.getTrackerWidth(), 20);
    EXPECT_EQ(bar.size(), QSize(150, 15));
    EXPECT_FALSE(bar.aKVTB_AlwaysRaiseOnChangeEvent());
    // The left end is pixel 1, not 0.
    EXPECT_EQ(bar.getScreenPos(), 1);
}

TEST(KVTrackBar, SetEnabledDisablesTheSliderAndShowsItsLook)
{
    using L = TKVTrackBar::Look;
    struct Case {
        // QWidget::setEnabled isn't virtual, so a call through the base class bypasses the
        // slider's own setEnabled. The look has to follow all the same.
        bool viaWidget; // called through a QWidget pointer
        bool enabled;
        L look;
    };
    for (const Case c : {Case{false, false, L::Disabled}, Case{false, true, L::Normal},
                         Case{true, false, L::Disabled}, Case{true, true, L::Normal}}) {
        Slider s;
        // Starts from the opposite state, so that the call under test is a real change.
        s.bar.setEnabled(!c.enabled);
        if (c.viaWidget)
            static_cast<QWidget&>(s.bar).setEnabled(c.enabled);
        else
            s.bar.setEnabled(c.enabled);
        EXPECT_EQ(s.bar.isEnabled(), c.enabled) << c.viaWidget;
        EXPECT_EQ(s.bar.look(), c.look) << c.viaWidget;
    }
}

// The last two fields are the expected results; screenPos is the x of the tracker's left edge.
struct SetPosCase {
    int minimum, maximum, width, trackerWidth, value;
    int position, screenPos;
};

TEST(KVTrackBar, SetPosClampsThePositionAndPlacesTheTracker)
{
    // The tracker travels from 1 to width - tracker - 2, which is 127 pixels for 150 and 20. In
    // the volume case the tracker is 10 wide and the travel 137: 89 x 137 / 101 + 1.5 = 122.2, cut
    // to 122. In the -101..100 case pixel 1 would read back as -100, but the position set by value
    // stays -101.
    const SetPosCase cases[] = {
        {0, 100, 150, 20, 500, 100, 128},  // right end: Width - tracker - 2
        {0, 100, 150, 20, -5, 0, 1},       // left end
        {0, 100, 150, 20, 50, 50, 65},     // 50 x 127 / 100 + 1.5
        {-101, 0, 150, 10, -12, -12, 122}, // the volume slider's range
        {-101, 100, 150, 20, -101, -101, 1}, // the value wins over the pixel
        {0, 100, 30, 40, 50, 50, -12},     // too narrow: the upper bound wins, below 1
    };
    for (const SetPosCase& c : cases) {
        Slider s(c.minimum, c.maximum, c.width, c.trackerWidth);
        s.bar.setPos(c.value);
        EXPECT_EQ(s.bar.aKVTB_Position(), c.position) << c.value << " on " << c.minimum << ".." << c.maximum;
        EXPECT_EQ(s.bar.getScreenPos(), c.screenPos) << c.value << " on " << c.minimum << ".." << c.maximum;
    }
}

TEST(KVTrackBar, GetPosRoundsPixelsToPositionsAndTruncatesNegativeOnesTowardZero)
{
    // The way back from pixel to position is (screenPos - 1) x range / 127 + minimum + 0.5, then
    // cut. Pixel 39 gives 29.9 + 0.5, so 30; pixel 1 on -101..100 gives -100.5, so -100.
    struct Case {
        int minimum, maximum, screenPos, position;
    } const cases[] = {
        {0, 100, 1, 0},       {0, 100, 128, 100}, {0, 100, 39, 30}, // 38 x 100 / 127 = 29.9
        {-101, 100, 1, -100}, {-101, 100, 128, 100},
    };
    for (const Case& c : cases) {
        Slider s(c.minimum, c.maximum);
        s.bar.setScreenPos(c.screenPos);
        EXPECT_EQ(s.bar.getPos(), c.position) << c.screenPos;
        EXPECT_EQ(s.bar.aKVTB_Position(), c.position) << c.screenPos;
    }
}

TEST(KVTrackBar, RangeNeverCollapsesAndTrackerWidthStaysBetween5And40)
{
    Slider s(10, 100);
    // Each setter holds back only its own end to keep the range at least 1 wide: the maximum stops
    // at 10 + 1 = 11, and then a minimum of 20 stops at 11 - 1 = 10.
    s.bar.setMaxValue(10);
    EXPECT_EQ(s.bar.aKVTB_MaxValue(), 11);
    s.bar.setMinValue(20);
    EXPECT_EQ(s.bar.aKVTB_MinValue(), 10);
    EXPECT_EQ(s.bar.aKVTB_Position(), 10);

    // Pairs of the width asked for and the width that results.
    const int widths[][2] = {{3, 5}, {50, 40}, {22, 22}};
    for (const auto& w : widths) {
        s.bar.setTrackerWidth(w[0]);
        EXPECT_EQ(s.bar.getTrackerWidth(), w[1]) << w[0];
    }
}

// One user or program action on a 0..100 slider (150 wide, tracker 20) and what follows.
enum class Act { Click, GrabTracker, DragTracker, Release, SetPos, RightClick };
// position and fired are the state expected after the step; fired counts from the start of the
// sequence.
struct Step {
    Act act;
    int arg; // x over the picture, or the value of SetPos
    int position;
    int fired; // events so far
};

// Calls the mouse handlers directly, without Qt events. Release goes to the track's handler even
// after the tracker was grabbed, and its x doesn't move the slider.
void run(Slider& s, const Step& step)
{
    switch (step.act) {
    case Act::Click: s.bar.ImageTrackMouseDown(Qt::LeftButton, step.arg); break;
    case Act::RightClick: s.bar.ImageTrackMouseDown(Qt::RightButton, step.arg); break;
    case Act::GrabTracker: s.bar.ImageTrackerMouseDown(Qt::LeftButton, step.arg); break;
    case Act::DragTracker: s.bar.ImageTrackerMouseMove(Qt::LeftButton, step.arg); break;
    case Act::Release: s.bar.ImageTrackMouseUp(Qt::LeftButton, step.arg); break;
    case Act::SetPos: s.bar.setPos(step.arg); break;
    }
}

TEST(KVTrackBar, UserChangesFireOnlyWhenTheyDifferFromTheLastReportedPosition)
{
    Slider s;
    // A click centres the tracker on the pointer: x 48 over the picture is 49 in the slider, less
    // half a tracker is 39, which reads as 30. x 75 gives 66 and so 51. SetPos 70 doesn't change
    // the last reported position, which is why the click back to 30 stays silent.
    const Step steps[] = {
        {Act::Click, 0, 0, 0},         // lands on 0, which counts as reported
        {Act::Release, 0, 0, 0},
        {Act::GrabTracker, 5, 0, 0},
        {Act::DragTracker, 43, 30, 1}, // tracker 1 -> 39 keeps the grab point: 30
        {Act::Release, 0, 30, 1},
        {Act::SetPos, 70, 70, 1},      // programmatic: silent
        {Act::Click, 48, 30, 1},       // back on 30: already reported
        {Act::Click, 75, 51, 2},
        {Act::RightClick, 140, 51, 2}, // only the left button presses
    };
    // One slider goes through all the steps, so each result depends on those before it and the
    // order matters.
    for (size_t i = 0; i < std::size(steps); ++i) {
        run(s, steps[i]);
        EXPECT_EQ(s.bar.aKVTB_Position(), steps[i].position) << "step " << i;
        EXPECT_EQ(s.fired(), steps[i].fired) << "step " << i;
    }
}

TEST(KVTrackBar, ClicksAtTheEndsOfANegativeRange)
{
    Slider s(-101, 100);
    s.bar.ImageTrackMouseDown(Qt::LeftButton, 0);
    EXPECT_EQ(s.bar.aKVTB_Position(), -100); // -101 + 0.5 truncated toward zero
    // 147 - 10 = 137 lies beyond the right end and is held at 128, the place of the maximum.
    s.bar.ImageTrackMouseDown(Qt::LeftButton, 146);
    EXPECT_EQ(s.bar.aKVTB_Position(), 100);
}

TEST(KVTrackBar, WithTheSwitchOnEverySetPosFiresEvenUnchanged)
{
    Slider s;
    // Switched on after the helper's set-up, so only the calls below are counted.
    s.bar.setAlwaysRaiseOnChangeEvent(true);
    s.bar.setPos(40);
    s.bar.setPos(40);
    s.bar.setMaxValue(100);
    s.bar.setMinValue(0);
    s.bar.setTrackerWidth(20);
    s.bar.resize(160, 15);
    s.bar.show(); // the pending resize arrives
    // Two from setPos and one each from the maximum, the minimum, the tracker width and the
    // resize. Qt holds back the resize event of a hidden widget until it is shown, so without
    // show() the sixth would not have come yet.
    EXPECT_EQ(s.fired(), 6);
    EXPECT_EQ(s.bar.aKVTB_Position(), 40);
}

TEST(KVTrackBar, LookFollowsPressHoverAndEnabledState)
{
    Slider s;
    using L = TKVTrackBar::Look;
    EXPECT_EQ(s.bar.look(), L::Normal);
    s.bar.ImageTrackerMouseMove(Qt::NoButton, 3); // a move without the button: hover only
    EXPECT_EQ(s.bar.look(), L::Hot);
    EXPECT_EQ(s.bar.aKVTB_Position(), 0);
    EXPECT_TRUE(s.bar.hoverWatchActive());
    s.bar.ImageTrackerMouseDown(Qt::LeftButton, 3);
    EXPECT_EQ(s.bar.look(), L::Pressed);
    // Releasing goes back to Hot and not to Normal, as the pointer still counts as being over the
    // tracker.
    s.bar.ImageTrackerMouseUp(Qt::LeftButton, 3);
    EXPECT_EQ(s.bar.look(), L::Hot);

    // The base class call comes first, so the slider's own call finds the state already changed
    // and must still leave the right look. Enabling works the same way and brings back Hot, since
    // the hover outlives the disabled time.
    s.bar.QWidget::setEnabled(false);
    s.bar.setEnabled(false);
    EXPECT_EQ(s.bar.look(), L::Disabled);
    s.bar.QWidget::setEnabled(true);
    s.bar.setEnabled(true);
    EXPECT_EQ(s.bar.look(), L::Hot);

    // The hover watch ends once the cursor is off the tracker.
    s.bar.show();
    // Two pixels inside the tracker's left edge. OnTimer compares the real cursor with the
    // tracker, and is called by hand so that the test needn't wait for the timer.
    QCursor::setPos(s.bar.mapToGlobal(QPoint(s.bar.getScreenPos() + 2, 3)));
    s.bar.OnTimer();
    EXPECT_EQ(s.bar.look(), L::Hot);
    // Off the tracker in both directions: x 140 is far right of it and y 40 is below the 15-pixel
    // slider.
    QCursor::setPos(s.bar.mapToGlobal(QPoint(140, 40)));
    s.bar.OnTimer();
    EXPECT_EQ(s.bar.look(), L::Normal);
    EXPECT_FALSE(s.bar.hoverWatchActive());
}

TEST(KVTrackBar, TrackHoverComparesThePointerWithTheTrackersEdges)
{
    Slider s;
    s.bar.setPos(50); // tracker at 65..85
    // Pairs of x and whether the look is Hot. Both edges count as inside, so a tracker 20 wide
    // answers to 21 pixels.
    const int xs[][2] = {{64, 0}, {65, 1}, {85, 1}, {86, 0}};
    for (const auto& x : xs) {
        s.bar.ImageTrackMouseMove(Qt::NoButton, x[0]);
        EXPECT_EQ(s.bar.look() == TKVTrackBar::Look::Hot, bool(x[1])) << x[0];
    }
}

TEST(KVTrackBar, PicturesAreCopiedAndMoveNothing)
{
    Slider s;
    s.bar.setPos(50);
    QPixmap red(4, 4);
    red.fill(Qt::red);
    s.bar.setTrackerHot(red);
    s.bar.setTrackPic(red);
    // Repainting the test's own pixmap afterwards must not show in the pictures the slider holds.
    red.fill(Qt::blue);
    EXPECT_EQ(s.bar.getTrackerHot().toImage().pixelColor(1, 1), QColor(Qt::red));
    EXPECT_EQ(s.bar.getTrackPic().toImage().pixelColor(1, 1), QColor(Qt::red));
    EXPECT_TRUE(s.bar.getTrackerPic().isNull());
    // Still the place for a 20-pixel tracker, although the hot picture is only 4 wide: pictures
    // don't set the tracker width.
    EXPECT_EQ(s.bar.getScreenPos(), 65);
}

TEST(KVTrackBar, RealMouseClicksAndDragsReachTheHandlers)
{
    Slider s;
    s.bar.show();
    // The tracker stands at the left end, so x 100 hits the track.
    QWidget* track = s.bar.childAt(100, 7);
    ASSERT_NE(track, nullptr);
    QTest::mouseClick(track, Qt::LeftButton, {}, QPoint(99, 6)); // x 100 in the slider
    EXPECT_EQ(s.bar.aKVTB_Position(), 70);
    EXPECT_EQ(s.fired(), 1);

    // The click has put the tracker at 100 - 10 = 90, so this point lies on it and must find
    // another child than the track.
    QWidget* tracker = s.bar.childAt(s.bar.getScreenPos() + 5, 7);
    ASSERT_NE(tracker, nullptr);
    ASSERT_NE(tracker, track);
    QTest::mousePress(tracker, Qt::LeftButton, {}, QPoint(5, 6));
    // A move event names no button of its own, but carries the left one as held, which makes it a
    // drag. x is relative to the tracker, so 5 - 40 pulls it 40 pixels left: 90 to 50, and 49 x
    // 100 / 127 + 0.5 gives 39.
    QMouseEvent move(QEvent::MouseMove, QPointF(5 - 40, 6), tracker->mapToGlobal(QPointF(5 - 40, 6)),
                     Qt::NoButton, Qt::LeftButton, {});
    QCoreApplication::sendEvent(tracker, &move);
    QTest::mouseRelease(tracker, Qt::LeftButton, {}, QPoint(5 - 40, 6));
    EXPECT_EQ(s.bar.aKVTB_Position(), 39);
    // One event for the click and one for the drag; the release adds none, since 39 has been
    // reported.
    EXPECT_EQ(s.fired(), 2);
    EXPECT_EQ(s.bar.look(), TKVTrackBar::Look::Hot);
}

} // namespace

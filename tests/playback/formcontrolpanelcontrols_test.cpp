// The slider panel: the row layout, the sliders and buttons handing their changes on,
// stored positions, the volume icons and keeping the panel on the monitor.
#include "support/fakesliderpanelhost.h"
#include "playback/formcontrolpanelcontrols.h"
#include "playback/kvtrackbar.h"

#include <QAction>
#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

using Panel = TFormControlPanelControls;

// The host is declared before the panel, so it is built first and destroyed last; the panel works
// with the address given to SetHost. Setting the host records no call, so a test may compare
// host.calls without clearing it first.
struct SliderPanel {
    FakeSliderPanelHost host;
    Panel panel;
    SliderPanel() { panel.SetHost(&host); }
};

// The braces start the flags at false, so an empty list hides every row. The numbers index the
// array directly and must stay below RowCount; a row named twice changes nothing.
std::array<bool, Panel::RowCount> Rows(std::initializer_list<int> shown)
{
    std::array<bool, Panel::RowCount> v{};
    for (int r : shown)
        v[r] = true;
    return v;
}

// Rows step by 21 pixels from 5, and a separator adds 6 before the next row: balance at 26, Bevel1
// at 26 + 21 = 47, speed at 47 + 6 = 53. The last row starts at 212, and 212 + 21 with 33 pixels
// below it gives the height of 266.
TEST(SliderPanel, AllRowsAreLaidOutWithTheirSeparators)
{
    SliderPanel s;
    std::array<bool, Panel::RowCount> all;
    all.fill(true);
    s.panel.SetVisibleTrackers(all);
    const std::pair<QWidget*, int> tops[] = {
        {s.panel.ImageVolume, 5},          {s.panel.ImageBalance, 26},         {s.panel.Bevel1, 47},
        {s.panel.ImageSpeed, 53},          {s.panel.Bevel3, 74},               {s.panel.ImageZoom, 80},
        {s.panel.KVTrackBarZoom, 81},      {s.panel.SpeedButtonFit, 93},       {s.panel.ImageMovieHeightRatio, 101},
        {s.panel.ImageMovieElevation, 122}, {s.panel.ImageMovieHorizonPos, 143}, {s.panel.Bevel2, 164},
        {s.panel.ImageFont, 170},          {s.panel.ImageFontElevation, 191},  {s.panel.ImageSubtitlesWidth, 212},
    };
    for (const auto& [control, top] : tops)
        EXPECT_EQ(control->y(), top) << control->objectName().toStdString();
    EXPECT_EQ(s.panel.height(), 266);
}

// The height is 38 plus 21 for a shown row and 6 for a shown separator: balance, speed and font
// give 38 + 63 + 12 = 113. A separator shows when the group of rows just above it has a visible
// row and another visible row follows, so speed alone has none, and volume with font elevation has
// Bevel1 but not the two others.
TEST(SliderPanel, HeightAndSeparatorsFollowTheRowsShown)
{
    struct Case {
        // The list refers to an array that lives as long as cases because Case is initialised as
        // an aggregate; with a constructor added, the array would be gone when the loop reads it.
        std::initializer_list<int> rows;
        int height;
        bool bevel1, bevel3, bevel2;
    } const cases[] = {
        {{Panel::RowVolume, Panel::RowFontElevation}, 86, true, false, false},
        {{Panel::RowSpeed}, 59, false, false, false},
        {{}, 38, false, false, false},
        {{Panel::RowSpeed, Panel::RowZoom}, 86, false, true, false},
        {{Panel::RowZoom, Panel::RowSubtitlesWidth}, 86, false, false, true},
        {{Panel::RowBalance, Panel::RowSpeed, Panel::RowFont}, 113, true, true, false},
    };
    for (const Case& c : cases) {
        SliderPanel s;
        s.panel.SetVisibleTrackers(Rows(c.rows));
        EXPECT_EQ(s.panel.height(), c.height) << c.height;
        // The panel itself is not shown here, so isVisible() would be false for its children.
        // isVisibleTo() asks whether the child would appear together with the panel.
        EXPECT_EQ(s.panel.Bevel1->isVisibleTo(&s.panel), c.bevel1) << c.height;
        EXPECT_EQ(s.panel.Bevel3->isVisibleTo(&s.panel), c.bevel3) << c.height;
        EXPECT_EQ(s.panel.Bevel2->isVisibleTo(&s.panel), c.bevel2) << c.height;
        const auto visible = s.panel.VisibleTrackers();
        for (int r = 0; r < Panel::RowCount; ++r)
            EXPECT_EQ(visible[r], Rows(c.rows)[r]) << r;
    }
}

// Laying out the volume row passes the mute state to the host again, here 0 because the host is
// not muted; without that row the layout makes no call. Slider events must be accepted once the
// layout is done, or later moves would be dropped.
TEST(SliderPanel, LayoutReappliesTheMuteStateSilentlyAndKeepsSliderEventsIgnored)
{
    SliderPanel s;
    s.host.calls.clear();
    s.panel.SetVisibleTrackers(Rows({Panel::RowVolume}));
    EXPECT_EQ(s.host.calls, QStringList{QStringLiteral("mute 0")});
    EXPECT_FALSE(s.host.ignoringSliders);
    s.host.calls.clear();
    s.panel.SetVisibleTrackers(Rows({Panel::RowZoom}));
    EXPECT_TRUE(s.host.calls.isEmpty());
}

// Mute wins over streams: a muted host shows the mute icon with or without them, otherwise streams
// choose between the MS icon and the plain one. With the row hidden none of the three may show.
TEST(SliderPanel, VolumeIconsFollowMuteStreamsAndTheRow)
{
    struct Case {
        bool row, mute, streams;
        bool plain, ms, muted;
    } const cases[] = {
        {true, false, false, true, false, false},  {true, false, true, false, true, false},
        {true, true, true, false, false, true},    {true, true, false, false, false, true},
        {false, false, false, false, false, false}, {false, true, true, false, false, false},
    };
    for (const Case& c : cases) {
        SliderPanel s;
        s.host.mute = c.mute;
        s.host.streams = c.streams;
        // A bare braced list is not an expression and cannot be an operand of the conditional
        // operator, so both lists name their type.
        s.panel.SetVisibleTrackers(Rows(c.row ? std::initializer_list<int>{Panel::RowVolume}
                                              : std::initializer_list<int>{Panel::RowZoom}));
        EXPECT_EQ(s.panel.ImageVolume->isVisibleTo(&s.panel), c.plain);
        EXPECT_EQ(s.panel.ImageVolumeMS->isVisibleTo(&s.panel), c.ms);
        EXPECT_EQ(s.panel.ImageVolumeMute->isVisibleTo(&s.panel), c.muted);
        EXPECT_EQ(s.panel.ImageVolumeMS->pos(), s.panel.ImageVolume->pos());
    }
}

TEST(SliderPanel, EachSliderHandsItsChangeOnUnlessEventsAreIgnored)
{
    SliderPanel s;
    const std::pair<TKVTrackBar*, const char*> sliders[] = {
        {s.panel.KVTrackBarZoom, "zoom"},
        {s.panel.KVTrackBarMovieHeightRatio, "heightRatio"},
        {s.panel.KVTrackBarMovieElevation, "movieElevation"},
        {s.panel.KVTrackBarMovieHorizonPos, "movieShift"},
        {s.panel.KVTrackBarFont, "font KVTrackBarFont"},
        {s.panel.KVTrackBarFontElevation, "font KVTrackBarFontElevation"},
        {s.panel.KVTrackBarSubtitlesWidth, "subtitleWidth"},
    };
    for (const auto& [slider, call] : sliders) {
        s.host.calls.clear();
        s.host.ignoringSliders = true;
        slider->setPos(slider->aKVTB_MinValue() + 5);
        EXPECT_TRUE(s.host.calls.isEmpty()) << call;
        s.host.ignoringSliders = false;
        // This value differs from the ignored one, so it is a real change even though the slider
        // has already moved.
        slider->setPos(slider->aKVTB_MinValue() + 7);
        EXPECT_EQ(s.host.calls, QStringList{QLatin1String(call)});
    }
    // Sound and speed apply only from the user: code calls their operations itself.
    s.host.calls.clear();
    for (TKVTrackBar* slider : {s.panel.KVTrackBarVolume, s.panel.KVTrackBarBalance, s.panel.KVTrackBarSpeed})
        slider->setPos(slider->aKVTB_MinValue() + 3);
    EXPECT_TRUE(s.host.calls.isEmpty());
    s.panel.KVTrackBarVolumePositionChange();
    s.panel.KVTrackBarBalancePositionChange();
    EXPECT_EQ(s.host.calls, (QStringList{QStringLiteral("volume"), QStringLiteral("balance")}));
}

// The values are passed as movie elevation, font size, height ratio, font elevation, horizontal
// shift and subtitle width. The first six differ from one another, so two swapped arguments would
// show up as wrong positions.
TEST(SliderPanel, StoredPositionsMoveTheSlidersWithoutApplyingThem)
{
    SliderPanel s;
    // The caller switches slider events off itself: with them on, these moves would be handed to
    // the host as in the test above.
    s.host.ignoringSliders = true;
    s.panel.SetSliderPositions(-20, 30, 133, 15, 40, 80);
    EXPECT_TRUE(s.host.calls.isEmpty());
    EXPECT_EQ(s.panel.KVTrackBarMovieElevation->aKVTB_Position(), -20);
    EXPECT_EQ(s.panel.KVTrackBarFont->aKVTB_Position(), 30);
    EXPECT_EQ(s.panel.KVTrackBarMovieHeightRatio->aKVTB_Position(), 133);
    EXPECT_EQ(s.panel.KVTrackBarFontElevation->aKVTB_Position(), 15);
    EXPECT_EQ(s.panel.KVTrackBarMovieHorizonPos->aKVTB_Position(), 40);
    EXPECT_EQ(s.panel.KVTrackBarSubtitlesWidth->aKVTB_Position(), 80);
    // Out of range values stop at the slider's limits.
    s.panel.SetSliderPositions(-999, 200, 0, 999, 999, 10);
    EXPECT_EQ(s.panel.KVTrackBarMovieElevation->aKVTB_Position(), -251);
    EXPECT_EQ(s.panel.KVTrackBarFont->aKVTB_Position(), 72);
    EXPECT_EQ(s.panel.KVTrackBarSubtitlesWidth->aKVTB_Position(), 50);
    // The zoom is applied.
    s.host.ignoringSliders = false;
    s.panel.SetZoomPosition(-40);
    EXPECT_EQ(s.panel.KVTrackBarZoom->aKVTB_Position(), -40);
    EXPECT_EQ(s.host.calls, QStringList{QStringLiteral("zoom")});
}

TEST(SliderPanel, ButtonsResetTheirSlidersOrRunTheirCommands)
{
    // A null slider marks a button checked by its call alone; its position is then unused. Balance
    // is among them, as its button asks the host for 0 through setBalance.
    struct Case {
        QToolButton* Panel::*button;
        TKVTrackBar* Panel::*slider;
        int position;
        const char* call;
    } const cases[] = {
        {&Panel::SpeedButtonZoom0, &Panel::KVTrackBarZoom, 0, "zoom"},
        {&Panel::SpeedButtonMovieHeightRatio1, &Panel::KVTrackBarMovieHeightRatio, 100, "heightRatio"},
        {&Panel::SpeedButtonMovieElevationCenter, &Panel::KVTrackBarMovieElevation, 0, "movieElevation"},
        {&Panel::SpeedButtonMovieHorizonPosCenter, &Panel::KVTrackBarMovieHorizonPos, 0, "movieShift"},
        {&Panel::SpeedButtonFontElevation0, &Panel::KVTrackBarFontElevation, 0, "font KVTrackBarFontElevation"},
        {&Panel::SpeedButtonSpeedCenter, &Panel::KVTrackBarSpeed, 1000, "speed"},
        {&Panel::SpeedButtonBalanceCenter, nullptr, 0, "setBalance 0"},
        {&Panel::SpeedButtonFit, nullptr, 0, "fit"},
        {&Panel::SpeedButton16_9, nullptr, 0, "16:9"},
        {&Panel::SpeedButtonClr, nullptr, 0, "clear"},
        {&Panel::SpeedButtonSave, nullptr, 0, "save"},
    };
    for (const Case& c : cases) {
        SliderPanel s;
        if (c.slider)
            (s.panel.*c.slider)->setPos(150);
        // Cleared after the slider was moved, since that move may record a call of its own; what
        // is left comes from the click.
        s.host.calls.clear();
        (s.panel.*c.button)->click();
        EXPECT_EQ(s.host.calls, QStringList{QLatin1String(c.call)});
        if (c.slider) {
            EXPECT_EQ((s.panel.*c.slider)->aKVTB_Position(), c.position) << c.call;
        }
    }
}

// Showing raises the shared count to 1 and closing brings it back to 0. The menu item has to be
// unchecked too, or it would still mark a hidden panel as shown.
TEST(SliderPanel, CloseButtonUnchecksThePanelsItemAndHides)
{
    SliderPanel s;
    s.panel.show();
    EXPECT_EQ(s.host.app.VisiblePanelCount, 1);
    s.panel.SpeedButtonClose->click();
    EXPECT_FALSE(s.panel.isVisible());
    EXPECT_EQ(s.host.calls, QStringList{QStringLiteral("uncheck")});
    EXPECT_EQ(s.host.app.VisiblePanelCount, 0);
}

TEST(SliderPanel, PreShowCountsNothingAndKeepsThePlace)
{
    SliderPanel s;
    s.panel.move(100, 200);
    s.panel.PreShow();
    EXPECT_EQ(s.host.app.VisiblePanelCount, 0);
    EXPECT_FALSE(s.panel.isVisible());
    EXPECT_EQ(s.panel.y(), 200);
    EXPECT_FALSE(s.panel.PreShowing);
}

TEST(SliderPanel, OnlyALeftReleaseOnAVolumeIconTogglesMute)
{
    SliderPanel s;
    for (QLabel* icon : {s.panel.ImageVolume, s.panel.ImageVolumeMute, s.panel.ImageVolumeMS})
        for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton}) {
            // At a release the button is named as the cause but is no longer held, so the set of
            // held buttons is empty. The event can live on the stack because sendEvent delivers it
            // at once and does not take it over.
            QMouseEvent release(QEvent::MouseButtonRelease, QPointF(2, 2), icon->mapToGlobal(QPointF(2, 2)), button,
                                Qt::NoButton, Qt::NoModifier);
            QCoreApplication::sendEvent(icon, &release);
        }
    EXPECT_EQ(s.host.calls, QStringList(3, QStringLiteral("mute 1")));
}

// The panel starts at its full height of 266. Two rows of 21 and one separator of 6 go, which
// leaves 218; Bevel1 stays because volume is still shown above it.
TEST(SliderPanel, MenuItemsChooseTheRowsShown)
{
    SliderPanel s;
    s.panel.TBXVisible[Panel::RowBalance]->trigger();
    s.panel.TBXVisible[Panel::RowSpeed]->trigger();
    EXPECT_FALSE(s.panel.KVTrackBarBalance->isVisibleTo(&s.panel));
    EXPECT_FALSE(s.panel.Bevel3->isVisibleTo(&s.panel));
    EXPECT_EQ(s.panel.height(), 266 - 2 * 21 - 6);
    EXPECT_EQ(s.panel.TBXVisible[Panel::RowFont]->objectName(), QStringLiteral("TBXFontSize2"));
}

// The size is left alone and a new place returned. Off the left, 100 + 40 - 187 = -47; above the
// top, 40 - 266 = -226; off the right, 100 + 1024 - 40 = 1084; below the bottom, 768 - 40 = 728.
TEST(SliderPanel, KeptOnTheMonitorByFortyPixels)
{
    const QRect monitor(100, 0, 1024, 768);
    struct Case {
        QRect panel;
        QPoint place;
    } const cases[] = {
        {{300, 300, 187, 266}, {300, 300}},  // inside: stays
        {{-200, 300, 187, 266}, {-47, 300}}, // off the left: 40 pixels remain
        {{300, -400, 187, 266}, {300, -226}},
        {{1100, 300, 187, 266}, {1084, 300}}, // off the right
        {{300, 760, 187, 266}, {300, 728}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(KeepPanelOnMonitor(c.panel, monitor), c.place) << c.panel.x() << "," << c.panel.y();
}

} // namespace

// The time display: the bar's fill, the font scale, the layouts and the place inside the
// player window.
#include "support/fakeoverlayhost.h"
#include "playback/formfsprogress.h"

#include <QAction>
#include <QLabel>
#include <gtest/gtest.h>

namespace {

// The form is created with the player widget as its parent, which destroys it, so nothing deletes
// it here. The host comes first in the struct and therefore outlives both; the form writes into
// host.settings through the address given to SetIni.
struct TimeDisplay {
    FakeOverlayHost host;
    QWidget player;
    TFormFSProgress* form = new TFormFSProgress(&player);

    // The player window is 40 pixels taller than the usable height, which reaches the form through
    // logoHeight. The two differ so that a test can tell which one limits the form.
    explicit TimeDisplay(int width = 1024, int usableHeight = 576, bool fullScreen = true)
    {
        player.resize(width, usableHeight + 40);
        host.frame.player = QRect(0, 0, width, usableHeight + 40);
        host.logoHeight = usableHeight;
        host.full = fullScreen;
        form->SetHost(&host);
        form->SetIni(&host.settings);
    }
};

// The width is (frame + 1) * position / length + 1, cut to a whole number and not below 0. For
// 7200 of 5400 in a frame of 146 that is 147 * 4 / 3 + 1 = 197, so a position past the end is not
// capped. A length of 0 gives 0 instead of a division.
TEST(TimeDisplay, FillWidthOverPositionsAndLengths)
{
    struct Case {
        int frame;
        double position, length;
        int width;
    } const cases[] = {
        {99, 0, 100, 1},       // the start: one pixel
        {99, 50, 100, 51},     //
        {99, 100, 100, 101},   // the end: the frame width + 2
        {99, 30, 0, 0},        // no length: empty
        {99, -5, 100, 0},      // never negative
        {99, 5, -100, 0},      //
        {0, 0, 100, 1},        //
        {146, 7200, 5400, 197} // past the end
    };
    for (const Case& c : cases)
        EXPECT_EQ(ProgressFillWidth(c.frame, c.position, c.length), c.width)
            << c.frame << " " << c.position << "/" << c.length;
}

// In full screen the size is scaled by the width over 1024: 20 * 1920 / 1024 = 37.5 becomes 37. In
// a window a width of 800 already gives the full size. Small results stop at 6 points. The bar is
// 3 or 4 pixels less than the points: 10 gives 7, 14 gives 10.
TEST(TimeDisplay, PointSizeAndBarHeightScaleWithThePlayerWindow)
{
    struct Case {
        int size, playerWidth;
        bool fullScreen;
        int points, bar;
    } const cases[] = {
        {10, 1024, true, 10, 7}, {10, 800, false, 10, 7}, {10, 400, false, 6, 3},
        {20, 1920, true, 37, 33}, {8, 100, true, 6, 3},   {14, 1024, true, 14, 10},
    };
    for (const Case& c : cases) {
        const int points = ProgressPointSize(c.size, c.playerWidth, c.fullScreen);
        EXPECT_EQ(points, c.points) << c.size << " at " << c.playerWidth;
        EXPECT_EQ(ProgressBarHeight(points), c.bar) << c.size << " at " << c.playerWidth;
    }
}

// The size chosen is stored as given, while the bar follows the scaled size; at 1024 in full
// screen both are 12, which gives a bar of 8.
TEST(TimeDisplay, FontSizeIsStoredChecksItsItemAndSizesTheBar)
{
    TimeDisplay d;
    d.form->SetFontSize(12);
    EXPECT_EQ(d.host.settings.FontSizeProgress, 12);
    EXPECT_TRUE(d.form->TBXCzcionka[2]->isChecked());
    EXPECT_EQ(d.form->PanelProgress->height(), 8);
    EXPECT_EQ(d.form->PanelProgressOwnerOverlay->height(), d.form->PanelProgressOwner->height() - 2);
    d.form->SetFontSize(11); // not on the menu: no item checked
    for (QAction* item : d.form->TBXCzcionka)
        EXPECT_FALSE(item->isChecked());
}

// Layouts 0 and 1 show labels and bar with the bar below or above, 2 the bar alone and 3 the
// labels alone. Layout 4 hides the form by giving it a width of 0: its children still count as
// visible and the height stays at h - 1, so visibility flags alone do not tell that nothing is
// seen.
TEST(TimeDisplay, LayoutsSetHeightVisibilityAndWidth)
{
    TimeDisplay d;
    d.form->SetFontSize(10);
    // Measured after the font size is set, because the expected heights and widths below are built
    // from these values.
    const int h = d.form->LabelCurrent->height();
    const int bar = d.form->PanelProgress->height();
    const int shownWidth = d.form->PanelProgress->width();
    struct Case {
        int layout;
        int height;
        bool labels, bar, shown;
    } const cases[] = {
        {0, bar + h + 1, true, true, true}, {1, bar + h + 1, true, true, true}, {2, bar + 2, false, true, true},
        {3, h - 1, true, false, true},      {4, h - 1, true, true, false},
    };
    for (const Case& c : cases) {
        d.form->SetLayout(c.layout);
        EXPECT_EQ(d.form->height(), c.height) << c.layout;
        EXPECT_EQ(d.form->LabelCurrent->isVisibleTo(d.form), c.labels) << c.layout;
        EXPECT_EQ(d.form->LabelD2->isVisibleTo(d.form), c.labels) << c.layout;
        EXPECT_EQ(d.form->PanelProgress->isVisibleTo(d.form), c.bar) << c.layout;
        EXPECT_EQ(d.form->width(), c.shown ? shownWidth : 0) << c.layout;
        EXPECT_EQ(d.form->Layout, c.layout);
    }
    d.form->SetLayout(0);
    EXPECT_EQ(d.form->LabelCurrent->y(), -2);
    EXPECT_EQ(d.form->LabelC2->y(), -3);
    EXPECT_EQ(d.form->PanelProgress->y(), h - 1);
    d.form->SetLayout(1);
    EXPECT_EQ(d.form->LabelC1->y(), bar + 1);
    EXPECT_EQ(d.form->PanelProgress->y(), 0);
}

// The labels with a number carry the same text as the main ones, shifted by a pixel, so a changed
// text has to reach them too. The bar ends as far past the duration as the first label starts from
// the left, plus 2.
TEST(TimeDisplay, TheLabelsFollowEachOtherAndTheBarSpansThem)
{
    TimeDisplay d;
    d.form->SetDurationText(QStringLiteral("1:45:00"));
    d.form->SetCurrentText(QStringLiteral("10:00:00"));
    d.form->SetFontSize(16);
    QLabel* const current = d.form->LabelCurrent;
    QLabel* const slash = d.form->LabelSlash;
    QLabel* const duration = d.form->LabelDuration;
    EXPECT_EQ(d.form->LabelC4->text(), QStringLiteral("10:00:00"));
    EXPECT_EQ(d.form->LabelD3->text(), QStringLiteral("1:45:00"));
    EXPECT_EQ(slash->x(), current->x() + current->width());
    EXPECT_EQ(duration->x(), slash->x() + slash->width());
    EXPECT_EQ(d.form->LabelD3->x(), duration->x() + 1);
    EXPECT_EQ(d.form->LabelD4->x(), duration->x() - 1);
    EXPECT_EQ(d.form->PanelProgress->width(), duration->x() + duration->width() + current->x() + 2);
}

TEST(TimeDisplay, BarFillFollowsThePositionAndIsResetAtFirstShowing)
{
    TimeDisplay d;
    d.form->SetFontSize(10);
    const int frame = d.form->PanelProgressOwner->width();
    d.form->SetProgress(30, 60);
    EXPECT_EQ(d.form->PanelProgressTrack->width(), int((frame + 1) * 0.5 + 1));
    // The right end piece covers the last pixel of the fill, hence one less than its width.
    EXPECT_EQ(d.form->PanelProgressRighth->x(), d.form->PanelProgressTrack->width() - 1);
    d.form->SetProgress(10, 0);
    EXPECT_EQ(d.form->PanelProgressTrack->width(), 0);
}

// Places are stored in units of 1/1024 of the player window's width: 512 is pixel 512 at a width
// of 1024 and pixel 1024 at 2048. KeepInsidePlayer moves the form without rewriting the stored
// value, so 512 is still returned after the form was pulled up.
TEST(TimeDisplay, PlaceIsKeptInWidthsOfThePlayerWindowAndInsideIt)
{
    TimeDisplay d(1024, 500);
    d.form->SetFontSize(10);
    d.form->SetLayout(1);
    d.form->SetPosX(512);
    EXPECT_EQ(d.form->x(), 512);
    d.form->SetPosY(100);
    EXPECT_EQ(d.form->y(), 100);

    // Beyond the usable height: pulled up so its bottom meets it; the stored place stays.
    d.form->SetPosY(512);
    d.form->KeepInsidePlayer();
    EXPECT_EQ(d.form->y() + d.form->height(), 500);
    EXPECT_EQ(d.form->GetPosY(), 512);

    // A resized player window keeps the relative place.
    d.host.frame.player = QRect(0, 0, 2048, 1200);
    d.host.logoHeight = 1150;
    d.form->ApplySettings();
    EXPECT_EQ(d.form->x(), 1024);
    EXPECT_EQ(d.form->GetPosX(), 512);

    // Past the right edge: the window's right edge on the player window's.
    d.form->SetPosX(1020);
    // 1020 is pixel 2040 in a window 2048 wide, which leaves 8 pixels for the form, so it has to
    // move left.
    d.form->KeepInsidePlayer();
    EXPECT_EQ(d.form->x() + d.form->width(), 2048);
}

// Mode 1 and mode 2 swap on a double click, and the item of the new mode is checked. Switching the
// mode makes no host call, so the single hotKey entry comes from the progress bar item.
TEST(TimeDisplay, DoubleClickAndItemsSwitchTheTimeDirection)
{
    TimeDisplay d;
    d.host.settings.ProgressTimeMode = 1;
    d.form->FormDblClick();
    EXPECT_EQ(d.host.settings.ProgressTimeMode, 2);
    EXPECT_TRUE(d.form->TBXCzaswstecz1->isChecked());
    d.form->FormDblClick();
    EXPECT_EQ(d.host.settings.ProgressTimeMode, 1);
    EXPECT_TRUE(d.form->TBXCzaswprzd1->isChecked());
    d.form->TBXCzaswstecz1->trigger();
    EXPECT_EQ(d.host.settings.ProgressTimeMode, 2);
    d.form->TBXProgressBar1->trigger(); // the T key of the dispatcher
    EXPECT_EQ(d.host.calls, QStringList{QStringLiteral("hotKey")});
}

} // namespace

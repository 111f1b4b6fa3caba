// The full-screen display mode and monitor choices.
#include "mainwindow/displaymodes.h"

#include <QComboBox>
#include <climits>
#include <gtest/gtest.h>

namespace {

// An unsorted list of five modes, each width, height, depth and refresh rate, holds three distinct
// sizes and feeds the first two tests. They build a DisplayModeList from it and let
// ChooseFullScreenMode combine that list with a request, a picture size and the current mode. The
// other tests turn resolution texts and combo box items into sizes, and a stored monitor index
// into a rectangle and menu item counts.
const QList<DisplayMode> Modes{{1024, 768, 16, 60}, {640, 480, 32, 60}, {1024, 768, 32, 75},
                               {800, 600, 32, 60},  {640, 480, 16, 60}};

TEST(DisplayModes, TheListHoldsEveryModeAndTheDistinctSizesByWidth)
{
    const DisplayModeList list = BuildDisplayModeList(Modes);
    EXPECT_TRUE(list.built);
    // The modes keep the order they came in; only the sizes are sorted, with the repeated 640x480
    // and 1024x768 merged.
    EXPECT_EQ(list.modes, Modes);
    EXPECT_EQ(list.sizes, (QList<QSize>{{640, 480}, {800, 600}, {1024, 768}}));
    EXPECT_FALSE(IsNewDisplaySize(Modes, 800, 600));
    // Width and height must both match a listed mode: 800 is a known width, but not with height
    // 480.
    EXPECT_TRUE(IsNewDisplaySize(Modes, 800, 480));
    EXPECT_EQ(HighestDepthForSize(Modes, 1024, 768), 32);
    EXPECT_EQ(HighestDepthForSize(Modes, 1280, 1024), 0);
}

TEST(DisplayModes, TheFullScreenModeFollowsTheSettings)
{
    const DisplayModeList list = BuildDisplayModeList(Modes);
    const DisplayMode current{1280, 1024, 24, 60};
    // The first request number picks the rule: 0 keeps the current size, 1 takes the given one, 2
    // takes the smallest listed size that holds the picture, and 7 acts like 0. A 900x700 picture
    // does not fit 800x600, so it gets 1024x768, unless the flag caps it at 800x600. A last number
    // of 1 asks for the highest listed depth, which is 0 for the unlisted 1280x1024. The refresh
    // rate of 50 comes from the call, not from the current mode's 60.
    const struct {
        const char* name;
        FullScreenModeRequest request;
        QSize picture;
        DisplayMode mode;
    } cases[] = {
        {"keep", {0, {800, 600}, false, {800, 600}, 0}, {720, 576}, {1280, 1024, 24, 50}},
        {"fixed size", {1, {800, 600}, false, {800, 600}, 0}, {720, 576}, {800, 600, 24, 50}},
        {"smallest that holds", {2, {800, 600}, false, {800, 600}, 0}, {720, 576}, {800, 600, 24, 50}},
        {"larger picture", {2, {800, 600}, false, {800, 600}, 0}, {900, 700}, {1024, 768, 24, 50}},
        {"capped", {2, {800, 600}, true, {800, 600}, 0}, {900, 700}, {800, 600, 24, 50}},
        {"picture too big", {2, {800, 600}, false, {800, 600}, 0}, {1920, 1080}, {1280, 1024, 24, 50}},
        {"highest depth", {2, {800, 600}, false, {800, 600}, 1}, {900, 700}, {1024, 768, 32, 50}},
        {"depth of an unlisted size", {0, {}, false, {}, 1}, {720, 576}, {1280, 1024, 0, 50}},
        {"other kinds keep", {7, {800, 600}, false, {800, 600}, 3}, {720, 576}, {1280, 1024, 24, 50}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ChooseFullScreenMode(c.request, list, c.picture, current, 50), c.mode) << c.name;
    // No modes listed: the resolution stays.
    EXPECT_EQ(ChooseFullScreenMode({2, {}, false, {}, 0}, {}, {320, 240}, current, 60), current);
}

TEST(DisplayModes, ResolutionTextsAreReadAndSelected)
{
    // A missing or unreadable part becomes 0 without spoiling the other, and a third part makes
    // the height unreadable: "640x480x32" gives 640 by 0.
    const struct {
        const char* text;
        QSize size;
    } cases[] = {{"1280x1024", {1280, 1024}}, {"800x", {800, 0}}, {"abcx600", {0, 600}}, {"", {0, 0}},
                 {"1024", {1024, 0}},         {"640x480x32", {640, 0}}};
    for (const auto& c : cases)
        EXPECT_EQ(ParseResolutionText(QString::fromUtf8(c.text)), c.size) << c.text;

    QComboBox box;
    box.addItems({QStringLiteral("640x480"), QStringLiteral("800x600"), QStringLiteral("1280x1024")});
    SelectResolutionItem(&box, 800, 600);
    EXPECT_EQ(box.currentIndex(), 1);
    int width = 0;
    int height = 0;
    ParseResolutionItem(&box, width, height);
    EXPECT_EQ(QSize(width, height), QSize(800, 600));
    SelectResolutionItem(&box, 1024, 768);
    // A size that is not in the box clears the selection, so the 800x600 chosen before does not
    // stay selected.
    EXPECT_EQ(box.currentIndex(), -1);
}

TEST(DisplayModes, TheMonitorChoiceKeepsAnAbsentChoiceInSightOnMonitorZero)
{
    const QList<QRect> two{{0, 0, 1920, 1080}, {1920, 0, 1280, 1024}};
    // An absent monitor 3 falls back to the rectangle of monitor 0, yet item 3 stays checked, with
    // four items visible and two enabled. Indexes 12 and INT_MAX check item 0 and stop at ten
    // visible items, and a negative index acts like 0. With no monitors the rectangle is null and
    // one item remains.
    const struct {
        int index;
        QList<QRect> monitors;
        MonitorChoice choice;
    } cases[] = {
        {0, two, {two[0], 0, 2, 2}},
        {1, two, {two[1], 1, 2, 2}},
        {3, two, {two[0], 3, 4, 2}}, // stored from an earlier setup
        {-1, two, {two[0], 0, 2, 2}},
        {12, two, {two[0], 0, 10, 2}},
        {INT_MAX, two, {two[0], 0, 10, 2}}, // a store full of huge numbers
        {0, {}, {QRect(), 0, 1, 1}},
    };
    for (const auto& c : cases) {
        const MonitorChoice got = ChooseFullScreenMonitor(c.index, c.monitors);
        EXPECT_EQ(got.rect, c.choice.rect) << c.index;
        EXPECT_EQ(got.checkedItem, c.choice.checkedItem) << c.index;
        EXPECT_EQ(got.visibleItems, c.choice.visibleItems) << c.index;
        EXPECT_EQ(got.enabledItems, c.choice.enabledItems) << c.index;
    }
}

} // namespace

// The recent-file histories: order, captions and which menu items show.
#include "mainwindow/recentfiles.h"

#include <gtest/gtest.h>

namespace {

// One call of AddRecentPath; the name only labels a failed comparison.
struct AddCase {
    const char* name;
    RecentList before;
    const char* path;
    RecentList after;
};

TEST(RecentFiles, AddPutsThePathOnTop)
{
    // The new path takes the top, and one slot gives way: the path's old place, else the first
    // empty slot, else the last. Entries above that slot move down by one and those below stay, so
    // adding "/3" to 1 2 3 4 5 leaves "/4" and "/5" in place.
    const AddCase cases[] = {
        {"IntoEmptyList", {}, "/a", {"/a"}},
        {"ExistingMovesUp", {"/1", "/2", "/3", "/4", "/5"}, "/3", {"/3", "/1", "/2", "/4", "/5"}},
        {"OtherLetterCaseIsAnotherFile", {"/1", "/2", "/A", "/4", "/5"}, "/a", {"/a", "/1", "/2", "/A", "/4"}},
        {"FullListDropsOldest", {"/1", "/2", "/3", "/4", "/5"}, "/6", {"/6", "/1", "/2", "/3", "/4"}},
        {"FirstEmptySlotUsedUp", {"/1", "", "/3", "", ""}, "/9", {"/9", "/1", "/3", "", ""}},
        // The same path further down wins over an earlier empty slot: no duplicate stays.
        {"SamePathBeforeEmptySlot", {"/1", "", "/3", "/4", ""}, "/4", {"/4", "/1", "", "/3", ""}},
        {"TopStaysTop", {"/1", "/2"}, "/1", {"/1", "/2"}},
        {"EmptyPathChangesNothing", {"/1", "/2"}, "", {"/1", "/2"}},
    };
    for (const AddCase& c : cases) {
        // AddRecentPath changes its argument, so it works on a copy of the const case.
        RecentList list = c.before;
        AddRecentPath(list, QString::fromUtf8(c.path));
        EXPECT_EQ(list, c.after) << c.name;
    }
}

TEST(RecentFiles, CaptionShowsAmpersandAsItself)
{
    // A single ampersand marks the menu's shortcut key; one in the path is doubled to be shown
    // literally.
    EXPECT_EQ(RecentItemCaption(u'1', "/films/Tom & Jerry.avi"), "&1 /films/Tom && Jerry.avi");
    EXPECT_EQ(RecentItemCaption(u'c', "/s.txt"), "&c /s.txt");
}

TEST(RecentFiles, MenuShowsOnlyFilledEntries)
{
    const RecentMenuState none = RecentMenuVisibility({}, {});
    EXPECT_FALSE(none.moviesSeparator || none.subtitlesSeparator || none.clearItem || none.submenuEnabled);

    const RecentMenuState some = RecentMenuVisibility({"/a", "", "/c"}, {});
    // Flags follow slot positions: the gap at index 1 does not pull "/c" forward.
    EXPECT_EQ(some.movies, (std::array<bool, 5>{true, false, true, false, false}));
    EXPECT_TRUE(some.moviesSeparator);
    EXPECT_FALSE(some.subtitlesSeparator);
    EXPECT_TRUE(some.clearItem && some.submenuEnabled);

    // An entry in the last slot alone must still bring up its separator.
    const RecentMenuState subs = RecentMenuVisibility({}, {"", "", "", "", "/e"});
    EXPECT_TRUE(subs.subtitles[4] && subs.subtitlesSeparator && subs.clearItem);
    EXPECT_FALSE(subs.moviesSeparator);
}

} // namespace

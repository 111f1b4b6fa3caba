// The bookmark commands on a context of their own, without a main window: the number is
// the last character of the item's caption in whatever language it is shown, and the
// commands refuse a disabled item and full screen.
#include "mainwindow/bookmarkcommands.h"
#include "mainwindow/fullscreencontroller.h"
#include "tests/support/contextpieces.h"

#include <QAction>
#include <gtest/gtest.h>

namespace {

class Bookmarks : public ::testing::Test, protected ContextPieces {
protected:
    Bookmarks() { editor.setLines({"a", "b", "c"}); }

    FullScreenController screen;
    BookmarkCommands commands{context, screen};
};

TEST_F(Bookmarks, TheLastCharacterOfTheCaptionNamesTheBookmark)
{
    struct Case {
        const char* caption;
        int number;
    };
    const Case cases[] = {{"Zakładka 4", 4}, {"Bookmark &9", 9}, {"Signet 0", 0}, {"No digit", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        QAction item(QString::fromUtf8(c.caption));
        editor.setCaret({1, 2});
        commands.ToggleBookmark(&item);
        ASSERT_TRUE(editor.bookmark(c.number));
        EXPECT_EQ(*editor.bookmark(c.number), (EditorPos{1, 2}));

        editor.setCaret({1, 3});
        commands.GoToBookmark(&item);
        EXPECT_EQ(editor.caret(), (EditorPos{1, 2}));
        commands.ToggleBookmark(&item); // on the bookmark's own line: removed
        EXPECT_FALSE(editor.bookmark(c.number));
    }
}

TEST_F(Bookmarks, ADisabledItemFullScreenOrNoItemDoNothing)
{
    QAction item(QStringLiteral("Bookmark 5"));
    editor.setCaret({1, 2});
    commands.ToggleBookmark(nullptr);
    item.setEnabled(false);
    commands.ToggleBookmark(&item);
    EXPECT_FALSE(editor.bookmark(5));

    item.setEnabled(true);
    commands.ToggleBookmark(&item);
    screen.FullScreen = true;
    editor.setCaret({1, 3});
    commands.GoToBookmark(&item);
    commands.ToggleBookmark(&item);
    EXPECT_EQ(editor.caret(), (EditorPos{1, 3}));
    EXPECT_EQ(*editor.bookmark(5), (EditorPos{1, 2}));
}

} // namespace

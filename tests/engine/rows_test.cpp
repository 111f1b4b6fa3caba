// Rows of a subtitle text: bounds, spreading the kept breaks, inserting and removing one
// break with its style codes and italic marks, and the row-limit and row-split operations
// over ranges of mixed lines (empty and unrecognised lines, lines taken as text, one undo
// step).
#include "engine/linecheck.h"
#include "engine/rows.h"
#include "support/enginefakes.h"
#include "support/undostep.h"

#include <gtest/gtest.h>

namespace {

TEST(Rows, CountAndBounds)
{
    // A text has one row more than it has "|", so an empty text is one row and the empty row in
    // "b||c" counts.
    EXPECT_EQ(CountRows(u""), 1);
    EXPECT_EQ(CountRows(u"a|b||c"), 4);
    // The row is the one holding the character at p - 1, and a "|" belongs to the row it ends: p =
    // 3 gives the first row, p = 4 the second. The end is exclusive, the index of the "|" or the
    // text's length. Positions outside the text fall to the first or last row, so 0 and 20 are
    // valid.
    const struct {
        int p;
        const char16_t* text;
        int start;
        int end;
    } cases[] = {
        {1, u"ab|cd|ef", 0, 2},  {3, u"ab|cd|ef", 0, 2}, // the character at p - 1 is the "|"
        {4, u"ab|cd|ef", 3, 5},  {8, u"ab|cd|ef", 6, 8}, {0, u"ab|cd", 0, 2},
        {20, u"ab|cd", 3, 5},    {1, u"", 0, 0},
    };
    for (const auto& c : cases) {
        const RowBounds row = FindRowBounds(c.p, c.text);
        EXPECT_EQ(row.start, c.start) << c.p;
        EXPECT_EQ(row.end, c.end) << c.p;
    }
}

TEST(Rows, NearestFreeBreakAndSpread)
{
    // The breaks are at 4, 7 and 12. With 7 taken, the search from 7 finds 4 at distance 3 before
    // 12 at distance 5. A result of 0 stands for no free break.
    const QString text = "aaaa|bb|cccc|dd";
    EXPECT_EQ(NearestFreeBreak(text, 7, {}), 7);
    EXPECT_EQ(NearestFreeBreak(text, 7, {7}), 4); // 4 and ... 12 is farther
    EXPECT_EQ(NearestFreeBreak(text, 10, {7}), 12);
    EXPECT_EQ(NearestFreeBreak(u"a|b|c", 2, {}), 1); // equal distance: the left one
    EXPECT_EQ(NearestFreeBreak(u"a|b", 0, {1}), 0);  // none free

    // n is the number of breaks to keep, placed as evenly as the existing ones allow. The text has
    // 15 characters, so for n = 2 the thirds lie at 5 and 10, and the nearest breaks are 4 and 12.
    // The others turn into blanks, which keeps the length. A larger n keeps them all; zero or less
    // keeps none.
    const struct {
        int n;
        const char* expected;
    } cases[] = {
        {1, "aaaa bb|cccc dd"}, {2, "aaaa|bb cccc|dd"}, {3, "aaaa|bb|cccc|dd"},
        {7, "aaaa|bb|cccc|dd"}, {0, "aaaa bb cccc dd"}, {-1, "aaaa bb cccc dd"},
    };
    for (const auto& c : cases) {
        QString spread = text;
        SpreadRowBreaks(spread, c.n);
        EXPECT_EQ(spread, c.expected) << c.n;
    }
}

TEST(Rows, InsertRowBreakCarriesStyleToTheNewRow)
{
    // The "|" already stands at q when the call is made; the call repeats the row's leading codes
    // behind it and trims blanks. A row that is italic to its end is closed before the break and
    // reopened after it.
    const struct {
        const char* text;
        int q;
        const char* expected;
        // It follows the characters that come or go before the break: +1 for the closing "/" in
        // "/abc/|", -2 for two leading blanks. Codes copied behind the break don't change it.
        int caret; // the adjustment, starting from 0
    } cases[] = {
        {"{y:i}abc|def", 8, "{y:i}abc|{y:i}def", 0},
        {"{y:i}{c:$0000FF}ab|cd", 18, "{y:i}{c:$0000FF}ab|{y:i}{c:$0000FF}cd", 0},
        {"/abc|def/", 4, "/abc/|/def/", 1},
        {"/abc|def", 4, "/abc|/def", 0},
        {"abc | def", 4, "abc|def", -1},
        {"  abc|def  ", 5, "abc|def", -2},
        {"{y:b}ab|cd|{y:i}ef|gh", 18, "{y:b}ab|cd|{y:i}ef|{y:i}gh", 0}, // the split row's own codes
        {"abc|def", 1, "abc|def", 0},          // no "|" at q
        {"abc|", 3, "abc|", 0},
    };
    for (const auto& c : cases) {
        int caret = 0;
        EXPECT_EQ(InsertRowBreak(c.text, c.q, caret), c.expected) << c.text;
        EXPECT_EQ(caret, c.caret) << c.text;
    }
}

TEST(Rows, RemoveRowBreakDropsDoubledStyle)
{
    // The "|" itself stays in the result; only style that the lower row repeats is dropped, along
    // with leading blanks. Different codes are kept, and italic marks go only as a pair on both
    // sides of the break.
    const struct {
        const char* text;
        int breakAt;
        const char* expected;
        // Where the "|" stands afterwards: in "/abc/|/def/" the "/" before it goes, so 5 becomes
        // 4.
        int breakAfter;
    } cases[] = {
        {"{y:i}abc|{y:i}def", 8, "{y:i}abc|def", 8},
        {"{y:i}abc|{y:b}def", 8, "{y:i}abc|{y:b}def", 8},
        {"/abc/|/def/", 5, "/abc|def/", 4},
        {"/abc|def/", 4, "/abc|def/", 4},
        {"abc/|/def", 4, "abc|def", 3},
        {"abc/|def", 4, "abc/|def", 4}, // the lower row is not italic
        {"  a|b", 3, "a|b", 1},
        {"abc|def", 1, "abc|def", 1},    // no "|" there
        {"|abc", 0, "|abc", 0},
    };
    for (const auto& c : cases) {
        int at = c.breakAt;
        EXPECT_EQ(RemoveRowBreak(c.text, c.breakAt - 1, at), c.expected) << c.text;
        EXPECT_EQ(at, c.breakAfter) << c.text;
    }
}

TEST(Rows, RemoveRowBreaksKeepsDialogueBreaksWhenAsked)
{
    // Each removed break becomes a blank, except one at the very start, so "|abc|" gives "abc ".
    // With keep set, a break stays when the next row opens with a dash, even behind blanks; "|ok"
    // is still joined.
    const struct {
        const char* text;
        bool keep;
        const char* expected;
    } cases[] = {
        {"abc|def", false, "abc def"},
        {"{y:i}abc|{y:i}def", false, "{y:i}abc def"},
        {"/abc/|/def/", false, "/abc def/"},
        {"a|b|c", false, "a b c"},
        {"- Hi.|- Bye.", true, "- Hi.|- Bye."},
        {"Hi.|  -Bye.|ok", true, "Hi.|  -Bye. ok"},
        {"- Hi.|- Bye.", false, "- Hi. - Bye."},
        {"|abc|", false, "abc "},
    };
    for (const auto& c : cases) {
        QString text = c.text;
        // The text is changed in place and also returned, so both are compared.
        EXPECT_EQ(RemoveRowBreaks(text, c.keep), c.expected) << c.text;
        EXPECT_EQ(text, c.expected);
    }
}

TEST(Rows, LimitRowsOverARange)
{
    // For limit 2, "a|b|c|d" keeps its middle break at 3. In "a|b|c" the breaks at 1 and 3 are
    // equally far from the middle, so the left one wins. The time line is written back with a
    // colon before its text.
    const QStringList lines = {"{1}{2}a|b|c|d", "", "junk|x|y", "[1][2]a|b", "0:00:01 a|b|c"};
    const struct {
        bool asText;
        int limit;
        QStringList expected;
    } cases[] = {
        {false, 2, {"{1}{2}a b|c d", "", "junk|x|y", "[1][2]a|b", "0:00:01:a|b c"}},
        {true, 2, {"{1}{2}a b|c d", "", "junk|x y", "[1][2]a|b", "0:00:01:a|b c"}},
        {false, 1, {"{1}{2}a b c d", "", "junk|x|y", "[1][2]a b", "0:00:01:a b c"}},
    };
    for (const auto& c : cases) {
        EngineContext engine;
        engine.TreatUnknownAsText = c.asText;
        EXPECT_EQ(RunAsOneUndoStep(lines, [&](EditorInterface& editor) {
                      LimitRows(engine, editor, 25, c.limit, 0, 5, nullptr);
                  }),
                  c.expected)
            << c.limit;
    }
}

TEST(Rows, SplitLongRowsOverARange)
{
    const QString x33(33, u'x'), y32(32, u'y'), z33(33, u'z');
    // Over the length limit of 40 used below, but its three parts are not, so breaks at both
    // blanks are enough.
    const QString longRow = x33 + ' ' + y32 + ' ' + z33; // 100 characters, blanks at 33 and 66
    const QString noBlank(60, u'w');
    // A maxCount of 0 sets no limit on rows. With 3, the text "ab|" plus the long row may gain
    // only one break, and the blank at 66 is nearer to the row's middle, 50, than the one at 33.
    // keepDialogue counts only when splitting: in remove mode "- a|- b" is joined regardless.
    const struct {
        const char* name;
        QString line;
        bool split;
        bool removeOld;
        bool keepDialogue;
        int maxCount;
        bool asText;
        QString expected;
    } cases[] = {
        {"two breaks at the blanks nearest 33 and 66", "{1}{2}" + longRow, true, false, false, 0, false,
         "{1}{2}" + x33 + '|' + y32 + '|' + z33},
        {"a row count of 3 allows one more row", "{1}{2}ab|" + longRow, true, false, false, 3, false,
         "{1}{2}ab|" + x33 + ' ' + y32 + '|' + z33},
        {"three rows are not split further", "{1}{2}a|b|" + longRow, true, false, false, 3, false,
         "{1}{2}a|b|" + longRow},
        {"a row without blanks stays", "{1}{2}" + noBlank, true, false, false, 0, false, "{1}{2}" + noBlank},
        {"the long second row is split", "[1][2]short|" + longRow, true, false, false, 0, false,
         "[1][2]short|" + x33 + '|' + y32 + '|' + z33},
        {"old breaks go first", "{1}{2}" + x33 + "|" + y32 + ' ' + z33, true, true, false, 0, false,
         "{1}{2}" + x33 + '|' + y32 + '|' + z33},
        {"style codes go to each new row", "{1}{2}{y:i}" + longRow, true, false, false, 0, false,
         "{1}{2}{y:i}" + x33 + "|{y:i}" + y32 + "|{y:i}" + z33},
        {"remove mode", "{1}{2}abc|def", false, false, false, 0, false, "{1}{2}abc def"},
        {"remove mode ignores dialogue dashes", "{1}{2}- a|- b", false, false, true, 0, false, "{1}{2}- a - b"},
        {"dialogue breaks are kept before splitting", "{1}{2}- a|- b", true, true, true, 0, false, "{1}{2}- a|- b"},
        {"unrecognised lines stay", "junk|x", false, false, false, 0, false, "junk|x"},
        {"or are taken as text", "junk|x", false, false, false, 0, true, "junk x"},
    };
    for (const auto& c : cases) {
        EngineContext engine;
        engine.TreatUnknownAsText = c.asText;
        // The range passed below ends at 2, so the last line lies outside it, and the empty first
        // line must come through unchanged.
        const QStringList lines = {"", c.line, "junk"};
        EXPECT_EQ(RunAsOneUndoStep(lines,
                                   [&](EditorInterface& editor) {
                                       SplitLongRows(engine, editor, 25, c.split, c.removeOld, c.keepDialogue, 40,
                                                     c.maxCount, 0, 2, nullptr);
                                   }),
                  (QStringList{"", c.expected, "junk"}))
            << c.name;
    }
}

} // namespace

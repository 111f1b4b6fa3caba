// Laying a subtitle text out over the four rows and placing the rows.
#include "playback/subtitlelayout.h"
#include "playback/subtitleplacement.h"

#include <gtest/gtest.h>

namespace {

// Ten pixels per shown character at the base size, scaled with the font size.
int TestWidth(const QString& caption, const SubtitleFont& font)
{
    // The length is taken after LabelDisplayText, so an ampersand doubled for the label counts
    // once, as on screen. Multiplying by the row's own font size makes a change of size change the
    // width too: five characters are 50 wide at size 10 and 60 at size 12.
    return int(LabelDisplayText(caption).size()) * font.size;
}

// With the base font of size 10, the default width of 100 holds ten characters, and the blanks put
// around a finished caption do not count: "c dddddddd" just fits, while "bbb ccc ddd" (110) does
// not.
SubtitleLayoutContext Context(bool bottom = true, int width = 100)
{
    SubtitleLayoutContext context;
    context.alignedToBottom = bottom;
    context.allowedWidth = width;
    context.labelWidth = TestWidth;
    // Sizes pass through unscaled unless they are below 8, so the base size 10 stays 10 and the
    // widths in the tables can be counted in characters.
    context.scaledFontSize = [](int size) { return std::max(size, 8); };
    return context;
}

// Size 10 belongs together with TestWidth and the width of 100 in Context; changing one of them
// moves the points at which the wrap tests expect a break.
TFntFormat Base()
{
    TFntFormat base;
    base.Size = 10;
    base.Color = 0xFFFFFF;
    base.WindowColor = ColorKey;
    base.FontName = QStringLiteral("Arial");
    return base;
}

using Captions = std::array<const char*, 4>;

// captions and italic run from row 1 at the top to row 4 at the bottom. An italic list left as {}
// means that no row is italic.
struct LayoutCase {
    const char* name;
    const char* text;
    bool bottom;
    Captions captions;
    std::array<bool, 4> italic;
};

// A row without text is expected as two blanks, not as an empty string, because one blank is put
// on each side of whatever the row holds. The alignment decides where the unused rows go: "A|B"
// fills rows 3 and 4 when aligned to the bottom, rows 1 and 2 otherwise.
TEST(SubtitleLayout, RowsAreSplitPackedStrippedAndPadded)
{
    const LayoutCase cases[] = {
        {"two rows to the bottom", "A|B", true, {"  ", "  ", " A ", " B "}, {}},
        {"two rows to the top", "A|B", false, {" A ", " B ", "  ", "  "}, {}},
        {"an empty row between stays", "A||B", true, {"  ", " A ", "  ", " B "}, {}},
        {"a row of blanks on top is dropped", "  |A", false, {" A ", "  ", "  ", "  "}, {}},
        {"a fifth row joins row 4", "1|2|3|4|5", true, {" 1 ", " 2 ", " 3 ", " 4 5 "}, {}},
        {"ampersands", "a & b && c", true, {"  ", "  ", "  ", " a && b && c "}, {}},
        {"slashes at both ends", "/Text/", true, {"  ", "  ", "  ", " Text "}, {false, false, false, true}},
        {"slash pass runs before the asterisk pass", "*/Text", true, {"  ", "  ", "  ", " /Text "},
         {false, false, false, true}},
        {"a marker alone empties its row", "A|#", true, {"  ", "  ", " A ", "  "}, {false, false, false, true}},
        {"codes are cut and applied", "{y:i}Hi|there", true, {"  ", "  ", " Hi ", " there "},
         {false, false, true, false}},
        {"trimmed after the codes", "{y:i}  Hi\t", true, {"  ", "  ", "  ", " Hi "}, {false, false, false, true}},
        {"empty text", "", true, {"  ", "  ", "  ", "  "}, {}},
    };
    for (const LayoutCase& c : cases) {
        // Fresh rows for each case, so that no font or caption of the case before can satisfy a
        // check.
        SubtitleRows rows;
        // Under the default switches the result is true even for a text without codes, such as
        // "A|B" or the empty text.
        EXPECT_TRUE(LayoutSubtitle(QString::fromUtf8(c.text), {}, Base(), Context(c.bottom), rows));
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(rows[i].caption, QString::fromUtf8(c.captions[i])) << c.name << " row " << i + 1;
            // The italic bit alone is compared, so other style bits would not fail the case.
            EXPECT_EQ(bool(rows[i].font.style & fsItalic), c.italic[i]) << c.name << " row " << i + 1;
        }
    }
}

// A single ampersand is doubled, while one typed as a pair is taken as doubled already and left
// alone. Three of them are thus a pair and a single one, which the label shows as two.
TEST(SubtitleLayout, ShownAmpersandsMatchTheTypedText)
{
    EXPECT_EQ(LabelDisplayText(DoubleAmpersands(QStringLiteral("R&B"))), QStringLiteral("R&B"));
    EXPECT_EQ(LabelDisplayText(DoubleAmpersands(QStringLiteral("R&&B"))), QStringLiteral("R&B"));
    EXPECT_EQ(LabelDisplayText(DoubleAmpersands(QStringLiteral("&&&"))), QStringLiteral("&&"));
}

TEST(SubtitleLayout, WithoutStylingTextAndFontsStayAsTheyWere)
{
    SubtitleRows rows;
    // This font differs from Base() in name, size and colour, so the comparison below fails if the
    // layout writes any part of the base font into row 4.
    for (SubtitleRow& row : rows)
        row.font = {QStringLiteral("Old"), 12, 0x123456, fsBold};
    // The first switch stays on and the other four are off. In this state LayoutSubtitle returns
    // false and leaves codes and slashes in the caption as plain text.
    SubtitleSwitches off{true, false, false, false, false};
    EXPECT_FALSE(LayoutSubtitle(QStringLiteral("{y:i}/x/"), off, Base(), Context(), rows));
    EXPECT_EQ(rows[3].caption, QStringLiteral(" {y:i}/x/ "));
    EXPECT_EQ(rows[3].font, (SubtitleFont{QStringLiteral("Old"), 12, 0x123456, fsBold}));
}

// The slash makes row 3 italic and the code makes row 4 bold. Italic then spreads to row 4, but
// bold does not spread back: row 3 is compared with fsItalic alone.
TEST(SubtitleLayout, OneItalicRowOfSubStationTextMakesAllRowsItalic)
{
    SubtitleLayoutContext ssa = Context();
    // Without this flag the styles stay with their rows, as in the table case where {y:i} on row 3
    // leaves row 4 upright.
    ssa.ssaText = true;
    SubtitleRows rows;
    LayoutSubtitle(QStringLiteral("/A|{y:b}B"), {}, Base(), ssa, rows);
    EXPECT_EQ(rows[2].font.style, fsItalic);
    EXPECT_EQ(rows[3].font.style, fsBold | fsItalic);
}

struct WrapCase {
    const char* text;
    Captions captions;
};

// Words leave the front of a row that is too wide. For "aaa bbb ccc ddd" (150), moving "aaa"
// leaves 110, still too wide, and moving "bbb" leaves 70. In "ab c dddddddd" the rest fits at 100
// once "ab" is gone, yet "c" follows because "dddddddd" stays wider than "ab c". In "ab ccccccc
// dd" the next word stays, since "dd" would be narrower than the row above it.
TEST(SubtitleLayout, WideRowsPassWordsUpward)
{
    // 10 pixels a character, 100 allowed.
    const WrapCase cases[] = {
        {"aaa bbb ccc ddd", {"  ", "  ", "  aaa bbb ", " ccc ddd "}},
        {"aaaaaaaaaaaaa", {"  ", "  ", "  ", " aaaaaaaaaaaaa "}}, // one word is never split
        // a short upper row takes one more word unless the lower row ends up narrower
        {"ab c dddddddd", {"  ", "  ", "  ab c ", " dddddddd "}},
        {"ab ccccccc dd", {"  ", "  ", "  ab ", " ccccccc dd "}},
        // words flow on through every row; row 1 is never wrapped further
        // words flow on through every row; a moved-up row starts with a blank, which
        // moves on as an empty word
        {"aaaaaaaaa bbbbbbbbb ccccccccc ddddddddd",
         {"    aaaaaaaaa ", " bbbbbbbbb ", " ccccccccc ", " ddddddddd "}},
    };
    for (const WrapCase& c : cases) {
        SubtitleRows rows;
        LayoutSubtitle(QString::fromUtf8(c.text), {}, Base(), Context(), rows);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(rows[i].caption, QString::fromUtf8(c.captions[i])) << c.text << " row " << i + 1;
    }
}

// The codes stand once, at the start of the text, which is laid out as row 4. Row 3 must take over
// the complete font along with the words, while row 2, which no word reaches, keeps style 0.
TEST(SubtitleLayout, WordsMovedUpKeepTheFontOfTheirRow)
{
    SubtitleRows rows;
    LayoutSubtitle(QStringLiteral("{y:i}{c:$0000FF}aaa bbb ccc ddd"), {}, Base(), Context(), rows);
    EXPECT_EQ(rows[2].caption, QStringLiteral("  aaa bbb "));
    EXPECT_EQ(rows[2].font, rows[3].font);
    EXPECT_EQ(rows[2].font.color, 0x0000FF);
    EXPECT_EQ(rows[1].font.style, 0);
}

// Of a row longer than a label shows, the start it shows (never half of a character
// written with two, nor the blanks the cut leaves at its end); the re-wrap works on that
// start, however long the row. NUL bytes inside a row are text like any other.
TEST(SubtitleLayout, AnOverlongRowShowsItsStart)
{
    // Dropping the last blank gives the text between the padding blanks: words(2) is "abcd abcd",
    // 90 wide, and a third word would make 140.
    const auto words = [](qsizetype count) { return QStringLiteral("abcd ").repeated(count).chopped(1); };
    // The expected captions rely on ShownLineLength being a multiple of 5, the length of both
    // "{y:i}" and "abcd ". In the re-wrapped case rows 2 to 4 keep two words each, so row 1 holds
    // all but six. Its four leading blanks are one of padding and one for each of the three moves
    // upward. The strings with NUL bytes give their length, as they would otherwise end at the
    // first NUL.
    const struct {
        const char* name;
        QString text;
        std::array<QString, 4> captions;
        bool italic;
    } cases[] = {
        {"a SubRip row of 200 000 nested italic tags, imported",
         QStringLiteral("{y:i}").repeated(200000) + QStringLiteral("x"),
         {"  ", "  ", "  ", u' ' + QStringLiteral("{y:i}").repeated(ShownLineLength / 5) + u' '},
         true},
        {"a row of 10 MB of words, re-wrapped",
         QStringLiteral("abcd ").repeated(10 * 1024 * 1024 / 10),
         {QStringLiteral("    ") + words(ShownLineLength / 5 - 6) + u' ', u' ' + words(2) + u' ',
          u' ' + words(2) + u' ', u' ' + words(2) + u' '},
         false},
        {"a character written with two halves at the cut",
         QString(ShownLineLength - 1, u'x') + QStringLiteral("\U0001F600y"),
         {"  ", "  ", "  ", u' ' + QString(ShownLineLength - 1, u'x') + u' '},
         false},
        {"NUL bytes", QString::fromUtf16(u"\0\0ab\0cd\0", 8),
         {"  ", "  ", "  ", QString::fromUtf16(u" ab\0cd ", 7)},
         false},
    };
    for (const auto& c : cases) {
        SubtitleRows rows;
        LayoutSubtitle(c.text, {}, Base(), Context(), rows);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(rows[i].caption, c.captions[i]) << c.name << " row " << i + 1;
        // Italic is set by the first tag, although the tags after it stay in the caption as text.
        EXPECT_EQ(bool(rows[3].font.style & fsItalic), c.italic) << c.name;
    }
}

// The sizes stand on both sides of each step: the distance grows from 1 to 2 between 13 and 14,
// and from 2 to 3 between 15 and 16. Size 40 shows that it does not grow on with the font.
TEST(SubtitlePlacement, OutlineDistanceFollowsRowOneFontSize)
{
    const std::pair<int, int> sizes[] = {{13, 1}, {14, 2}, {15, 2}, {16, 3}, {40, 3}};
    for (auto [size, offset] : sizes)
        EXPECT_EQ(OutlineOffsetForSize(size), offset) << size;
    const auto shifts = OutlineShifts(3);
    EXPECT_EQ(shifts[0].dx, -2); // diagonals one nearer
    EXPECT_EQ(shifts[4].dx, -3);
    EXPECT_EQ(shifts[7].dy, -3);
    EXPECT_EQ(OutlineShifts(2)[1].dy, 2);
}

// row4Top is the top edge of the lowest row. The test derives row 1 from it, three rows of 30
// higher.
struct PlaceCase {
    const char* name;
    int anchor;
    bool bottom;
    int elevation;
    int playerHeight;
    bool picture;
    int row4Top;
};

// At the bottom of the picture row 4 starts at 560 - 30 = 530, and an elevation of 20 lifts it by
// 10 to 520. At the top, row 1 starts at 0 and row 4 at 90. In the window 60 high the lower limit
// is 60 - 40 - 30 = -10, above the upper limit of 30, and the lower limit decides.
TEST(SubtitlePlacement, RowsGoToTheirAnchorWithinThePlayerWindow)
{
    // Player 800x600 at (0, 0), video 560 high from its top, a 40-pixel control strip,
    // rows 30 high, scale 1.5 (so 2 elevation steps lift by 1 pixel).
    const PlaceCase cases[] = {
        {"bottom of the picture", 0, true, 0, 600, true, 530},
        {"elevated", 0, true, 20, 600, true, 520},
        {"unknown kind as bottom", 7, true, 0, 600, true, 530},
        {"top of the picture", 1, true, 0, 600, true, 90},
        {"two thirds down", 2, true, 0, 600, true, 370},
        {"top of the window", 3, true, 0, 600, true, 90},
        {"lifted beyond the top", 0, true, 2000, 600, true, 30},
        {"pushed below the bottom", 0, true, -2000, 600, true, 530},
        {"not aligned to the bottom: one row lower", 0, false, -2000, 600, true, 590},
        {"not aligned to the bottom: highest is three rows", 0, false, 2000, 600, true, 90},
        {"limits cross: the lower wins", 0, true, 0, 60, true, -10},
        {"no picture sits at the bottom", 3, true, 0, 600, false, 530},
    };
    for (const PlaceCase& c : cases) {
        PlayerFrame frame{QRect(0, 0, 800, c.playerHeight), 0, 560, 40, c.picture};
        VerticalPlacement placement{c.anchor, c.bottom, 1.5, c.elevation};
        const auto tops = PlaceRowsVertically(frame, {30, 30, 30, 30}, placement);
        EXPECT_EQ(tops[3], c.row4Top) << c.name;
        // The rows stay stacked without gaps even where the limits push them out of the window:
        // with row 4 held at 30, row 1 lies at -60.
        EXPECT_EQ(tops[0], c.row4Top - 90) << c.name;
    }
}

// Centred, a row starts at 400 less half its width, rounded down: 51 gives 400 - 25 = 375, and an
// empty row starts at 400 itself. With a shared edge, all rows start where the widest one does,
// 400 - 100 = 300.
TEST(SubtitlePlacement, RowsAreCentredOrShareOneLeftEdge)
{
    const std::array<int, 4> widths{100, 51, 0, 200};
    EXPECT_EQ(CenterRows(400, widths, false), (std::array<int, 4>{350, 375, 400, 300}));
    EXPECT_EQ(CenterRows(400, widths, true), (std::array<int, 4>{300, 300, 300, 300}));
}

} // namespace

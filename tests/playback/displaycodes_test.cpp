// Display codes in subtitle rows: finding, reading and applying them.
#include "playback/displaycodes.h"

#include <gtest/gtest.h>

namespace {

struct StyleCase {
    const char* row;
    bool found;
    bool allRows;
    TFontStyles style;
    const char* rest;
};

TEST(DisplayCodes, StyleCodesAreFoundReadAndCutOut)
{
    const StyleCase cases[] = {
        {"{y:i}", false, false, 0, "{y:i}"}, // five characters hold no code
        {"{y:i}x", true, false, fsItalic, "x"},
        {"{Y:b,i}Text", true, true, fsBold | fsItalic, "Text"},
        {"{y:b+u}A", true, false, fsBold | fsUnderline, "A"},
        {"{y:bi}A", true, false, fsBold, "A"},
        {"{y:,i}A", true, false, 0, "A"},  // the comma is the first item's first character
        {"{y: b}A", true, false, 0, "A"},  // a blank first makes the item count for nothing
        {"{y:}Abc", true, false, 0, "Abc"},
        {"a{x{y:i}b", true, false, fsItalic, "a{xb"}, // a later "{" starts the candidate
        {"{q:i} {y:u}x", true, false, fsUnderline, "{q:i} x"},
        {"{y:i}{y:b}Tx", true, false, fsItalic, "{y:b}Tx"}, // only the first code of a kind
        {"{c:$0000FF}A", false, false, 0, "{c:$0000FF}A"},
        {"{y:i", false, false, 0, "{y:i"},
    };
    for (const StyleCase& c : cases) {
        QString row = QString::fromUtf8(c.row);
        const auto code = ParseStyleCode(row);
        EXPECT_EQ(code.found, c.found) << c.row;
        EXPECT_EQ(code.allRows, c.allRows) << c.row;
        EXPECT_EQ(code.value, c.style) << c.row;
        EXPECT_EQ(row, QString::fromUtf8(c.rest)) << c.row;
    }
}

struct ColorCase {
    const char* row;
    bool found;
    TColor color;
    const char* rest;
};

TEST(DisplayCodes, ColourCodesReadSixCharactersAfterTheDollar)
{
    const ColorCase cases[] = {
        {"{c:$FA0530}A", true, 0xFA0530, "A"},
        {"{C:$0000ff}A", true, 0x0000FF, "A"},
        {"{c:$FF}A12", true, 0xFF0012, "A12"}, // green from "}A" (not hex: 0), red from "12"
        {"{c:$00}AF", true, 0x00000F, "AF"},   // red cut to one digit by the end of the row
        {"{c:$FF}A", true, 0xFF0000, "A"},     // red missing
        {"{c:$GG1122}A", true, 0x001122, "A"},
        {"{c:$0x1122}A", true, 0x001122, "A"},
        {"{c:$F}Abc", false, 0, "{c:$F}Abc"}, // the brace must stand 6 after the opening one
        {"{c:FA0530}A", false, 0, "{c:FA0530}A"},
    };
    for (const ColorCase& c : cases) {
        QString row = QString::fromUtf8(c.row);
        const auto code = ParseColorCode(row);
        EXPECT_EQ(code.found, c.found) << c.row;
        EXPECT_EQ(code.value, c.color) << c.row;
        EXPECT_EQ(row, QString::fromUtf8(c.rest)) << c.row;
    }
    QString upper = QStringLiteral("x{C:$000000}");
    EXPECT_TRUE(ParseColorCode(upper).allRows);
}

TEST(DisplayCodes, SizeFontAndBackgroundArguments)
{
    const std::pair<const char*, int> sizes[] = {{"{s:24}x", 24}, {"{s: -5px}A", -5}, {"{s:abc}A", 0}};
    for (const auto& [text, size] : sizes) {
        QString row = QString::fromUtf8(text);
        const auto code = ParseSizeCode(row);
        EXPECT_TRUE(code.found) << text;
        EXPECT_EQ(code.value, size) << text;
    }
    QString face = QStringLiteral("{f:Times New Roman}A");
    EXPECT_EQ(ParseFontCode(face).value, QStringLiteral("Times New Roman"));
    EXPECT_EQ(face, QStringLiteral("A"));
    QString back = QStringLiteral("{b:$102030}A");
    EXPECT_EQ(ParseBackgroundCode(back).value, 0x102030);
}

SubtitleRows RowsOf(std::initializer_list<const char*> captions)
{
    SubtitleRows rows;
    int i = 0;
    for (const char* caption : captions)
        rows[i++].caption = QString::fromUtf8(caption);
    return rows;
}

TEST(DisplayCodes, AppliersSetTheirRowOrEveryRowInRowOrder)
{
    SubtitleRows rows = RowsOf({"{c:$0000FF}one", "{C:$00FF00}two", "three", "{b:$FF0000}{s:4}four"});
    ApplyColorCodes(rows);
    ApplyBackgroundCodes(rows);
    ApplySizeCodes(rows, [](int size) { return std::max(size, 8); });
    for (const SubtitleRow& row : rows)
        EXPECT_EQ(row.font.color, 0x00FF00); // the later upper-case code wins everywhere
    EXPECT_EQ(rows[3].windowColor, 0xFF0000);
    EXPECT_EQ(rows[2].windowColor, 0);
    EXPECT_EQ(rows[3].font.size, 8); // never below the minimum
    EXPECT_EQ(rows[0].caption, QStringLiteral("one"));
    EXPECT_EQ(rows[3].caption, QStringLiteral("four"));

    SubtitleRows styled = RowsOf({"{Y:i}a", "{y:b}b"});
    ApplyStyleCodes(styled);
    EXPECT_EQ(styled[0].font.style, fsItalic);
    EXPECT_EQ(styled[1].font.style, fsBold); // replaced, not added to
    EXPECT_EQ(styled[2].font.style, fsItalic);
}

} // namespace

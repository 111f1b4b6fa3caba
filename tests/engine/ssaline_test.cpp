// SubStation Alpha Dialogue lines: field helpers, times and their rounding, the writer's
// italic handling, and rewriting a read line without losing its own fields.
#include "engine/ssaheader.h"
#include "engine/ssaline.h"
#include "engine/memoryeditor.h"
#include "engine/subtitleline.h"
#include "support/enginefakes.h"

#include <gtest/gtest.h>
#include <cmath>

namespace {

TEST(SsaLine, FieldHelpers)
{
    EXPECT_EQ(FirstListField(" a , b"), "a");
    EXPECT_EQ(FirstListField(" whole "), "whole");
    // Fields count from 0 and lose the blanks around them. A negative index or one past the last
    // field gives an empty string instead of failing, so a caller can't tell a missing field from
    // an empty one.
    EXPECT_EQ(NthListField("a,b , c", 1), "b");
    EXPECT_EQ(NthListField("a,b , c", 2), "c");
    EXPECT_EQ(NthListField("a,b , c", 3), "");
    EXPECT_EQ(NthListField("a,b", -1), "");
    // Only the outer ends of the remainder are trimmed: the blank before the comma in "b,c ,d"
    // stays and the one after "d" goes. Dialogue text relies on this, since its own commas and
    // inner blanks must survive.
    EXPECT_EQ(NthListFieldToEnd("a, b,c ,d ", 1), "b,c ,d");
    EXPECT_EQ(NthListFieldToEnd(" a,b ", 0), "a,b");
    EXPECT_EQ(NthListFieldToEnd("a,b", 2), "");
    const QString longText(3000, u'x');
    EXPECT_EQ(NthListFieldToEnd("a," + longText, 1), longText); // no length limit
    EXPECT_EQ(FieldIndexInList("Marked, Start , End", "start"), 1);
    EXPECT_EQ(FieldIndexInList("Marked, Start", "Text"), -1);
    EXPECT_TRUE(StartsWithNoCase("  dialogue: x", "Dialogue:"));
    EXPECT_FALSE(StartsWithNoCase("Dialog", "Dialogue:"));
    // '@' is 0x40 and '`' is 0x60, so they differ in just the bit 0x20 that separates upper from
    // lower case letters. A comparison that masks this bit for every character would wrongly call
    // them equal.
    EXPECT_FALSE(StartsWithNoCase("Dialogue@", "Dialogue`")); // differ by the case bit, not letters
    EXPECT_EQ(SsaFieldIndex("  Format: Name, Italic", "Format:", "Italic"), 1); // leading blanks
    // The key has to match with its colon, so a longer word that merely begins like it gives -1.
    EXPECT_EQ(SsaFieldIndex("Formats: Name", "Format:", "Name"), -1);
    EXPECT_EQ(SsaFieldValue("Style: NORMAL,Arial", "Style:", 1), "Arial");
    EXPECT_EQ(SsaFieldValue("Other: x", "Style:", 0), "");
    EXPECT_EQ(SsaFieldValueToEnd("Dialogue: 0,a, b", "Dialogue:", 1), "a, b");
}

TEST(SsaLine, ParseSsaTimeReadsTheFractionByItsDigits)
{
    // Digits after the point are a decimal fraction and not a count of hundredths: "5", "50" and
    // "500" are all half a second, while "05" is 0.05. The first case adds up as 3600 + 120 + 3.45
    // = 3723.45. A time without a fraction is refused, and a minus before the hours is accepted.
    const struct {
        const char* text;
        bool valid;
        double seconds;
    } cases[] = {
        {"1:02:03.45", true, 3723.45}, {"0:00:01.5", true, 1.5},   {"0:00:01.50", true, 1.5},
        {"0:00:01.500", true, 1.5},    {"0:00:01.05", true, 1.05}, {" 0:00:01.05", true, 1.05},
        {"-2:00:00.00", true, -7200},  {"0:00:01", false, 0},         {"0:00:01.-1", false, 0},
        {"0:00", false, 0},               {"a:00:01.00", false, 0},      {"-1:00:00.00", true, -3600},
        {"0:00:01. 5", true, 1.5},     {"", false, 0},
    };
    for (const auto& c : cases) {
        // The value -42 shows whether a refused text touched the output: after a failure it must
        // still be there.
        double seconds = -42;
        EXPECT_EQ(ParseSsaTime(c.text, seconds), c.valid) << c.text;
        EXPECT_NEAR(seconds, c.valid ? c.seconds : -42, 1e-9) << c.text;
    }
    // Eleven digits of hours don't fit a 32-bit integer, and the fraction is longer than a double
    // can hold. Such a text still counts as valid and must give a finite number.
    double seconds;
    EXPECT_TRUE(ParseSsaTime("99999999999:00:00.99999999999999999999999", seconds));
    EXPECT_TRUE(std::isfinite(seconds));
}

TEST(SsaLine, TimeTextRoundsToTheNearestHundredth)
{
    // Rounding carries into the next unit, so 0.999 becomes 0:00:01.00 and not 0:00:00.100. Hours
    // are neither padded nor limited to one digit, the sign stands before the whole time, and a
    // NaN is written as zero.
    const struct {
        double seconds;
        const char* text;
    } cases[] = {
        {1.0, "0:00:01.00"},  {2.5, "0:00:02.50"},    {1.23, "0:00:01.23"}, {3723.456, "1:02:03.46"},
        {0.999, "0:00:01.00"}, {36000, "10:00:00.00"}, {-1.5, "-0:00:01.50"}, {std::nan(""), "0:00:00.00"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SsaTimeText(c.seconds), c.text) << c.seconds;
    // Read and written again, a time never drifts.
    for (int hundredths = 0; hundredths < 400000; hundredths += 37) {
        // The step of 37 shares no factor with 100, so the loop meets all the endings from .00 to
        // .99, and its range runs past one hour. Texts are compared and not doubles, because most
        // hundredths have no exact binary value.
        const QString text = SsaTimeText(hundredths / 100.0);
        double seconds;
        ASSERT_TRUE(ParseSsaTime(text, seconds));
        ASSERT_EQ(SsaTimeText(seconds), text);
    }
}

TEST(SsaLine, WriterHandlesItalicMarkersAndRowBreaks)
{
    EngineContext engine;
    const QString head = "Dialogue: Marked=0,0:00:01.00,0:00:02.50,";
    // Italics are written through the style field, which covers the whole line. Text that is
    // italic in all its rows gets ITALIC, whether marked once around them or row by row.
    // "Hi|/there/" is italic in one row only, so it gets NORMAL and the marker is dropped. A slash
    // inside the text, as in "1/2 cup", is no marker, and a marker whose option is off stays as
    // plain text.
    const struct {
        const char* text;
        bool letItalic;
        bool letAsterisk;
        const char* tail;
    } cases[] = {
        {"Hello", true, true, "NORMAL,00,0000,0000,0000,,Hello"},
        {"/Hi|there/", true, true, "ITALIC,00,0000,0000,0000,,Hi\\Nthere"},
        {"Hi|/there/", true, true, "NORMAL,00,0000,0000,0000,,Hi\\Nthere"},
        {"/A/|/B/", true, true, "ITALIC,00,0000,0000,0000,,A\\NB"},
        {"{y:i}Hello", true, true, "ITALIC,00,0000,0000,0000,,Hello"},
        {"{Y:i}A|{y:i}B", true, true, "ITALIC,00,0000,0000,0000,,A\\NB"},
        {"{y:b}Hello", true, true, "NORMAL,00,0000,0000,0000,,{y:b}Hello"},
        {"1/2 cup", true, true, "NORMAL,00,0000,0000,0000,,1/2 cup"},
        {"*Hi*", true, true, "ITALIC,00,0000,0000,0000,,Hi"},
        {"#Hi", true, true, "ITALIC,00,0000,0000,0000,,Hi"},
        {"/Hi/", false, true, "NORMAL,00,0000,0000,0000,,/Hi/"},
        {"*Hi*", true, false, "NORMAL,00,0000,0000,0000,,*Hi*"},
    };
    for (const auto& c : cases) {
        // One engine serves all the cases, so both options are set each time; otherwise a value
        // switched off by one case would last into the next.
        engine.Options.LetItalic = c.letItalic;
        engine.Options.LetItalicAster = c.letAsterisk;
        EXPECT_EQ(FormatSsaDialogue(engine, 1.0, 2.5, c.text), head + c.tail) << c.text;
    }
    const QString longText(2000, u'x');
    EXPECT_TRUE(FormatSsaDialogue(engine, 0, 1, longText).endsWith(",," + longText));
}

// A text in the program's own header layout, scanned.
MemoryEditor scannedOwnHeader(EngineContext& engine, const QStringList& dialogues)
{
    MemoryEditor editor;
    int first = 0, last = 0;
    WriteSsaHeader(engine, editor, first, last);
    QStringList lines = editor.lines();
    lines.removeLast(); // the empty line the new document began with
    editor.setLines(lines + dialogues);
    // The scan leaves what it found in the engine. The line parser is later given the engine and
    // not this editor, so the scan has to come before any Dialogue line is read.
    ScanSsaStyles(engine, editor, true);
    return editor;
}

TEST(SsaLine, ParseSubtitleLineReadsDialogueLinesAfterAScan)
{
    EngineContext engine;
    const QString italic = "Dialogue: Marked=0,0:00:01.00,0:00:02.00,ITALIC,00,0000,0000,0000,,";
    const QString normal = "Dialogue: Marked=0,0:00:01.00,0:00:02.00,NORMAL,00,0000,0000,0000,,";
    // The ITALIC style comes back as slash markers around each row, so "A\NB" becomes "/A/|/B/".
    // Both \n and \N are row breaks, and the text field runs to the end of the line, commas
    // included.
    const struct {
        QString line;
        const char* text;
    } cases[] = {
        {italic + "A, B", "/A, B/"},
        {italic + "A\\NB", "/A/|/B/"},
        {normal + "A\\nB\\NC", "A|B|C"},
        {"  dialogue: 0,0:00:01.00,0:00:02.00,NORMAL,,,,,,x", "x"},
        {"DıALOGUE: 0,0:00:01.00,0:00:02.00,NORMAL,,,,,,x", "x"}, // the dotless i upper-cases to I
        {normal + "A\\\\NB\\", "A\\|B\\"}, // a break after a backslash; a backslash alone stays
    };
    MemoryEditor editor = scannedOwnHeader(engine, {});
    for (const auto& c : cases) {
        int code;
        double start, end;
        QString text;
        ASSERT_EQ(ParseSubtitleLine(engine, c.line, 25, code, start, end, text), 1) << c.line.toStdString();
        EXPECT_EQ(code, FormatSsa);
        EXPECT_DOUBLE_EQ(start, 1.0);
        EXPECT_DOUBLE_EQ(end, 2.0);
        EXPECT_EQ(text, c.text);
    }
    int code;
    double start = 7, end = 7;
    QString text;
    // The end time lacks its fraction, so the line is refused with -1 where a readable one gives
    // 1.
    EXPECT_EQ(
        ParseSubtitleLine(engine, "Dialogue: Marked=0,0:00:01.00,0:00:02,NORMAL,,,,,,x", 25, code, start, end, text),
        -1);
    EXPECT_EQ(start, 7); // a failed read changes nothing

    engine.Ssa = TssaDesc{}; // without a scan no line is a Dialogue line
    EXPECT_FALSE(IsSubtitleLine(engine, normal + "x"));
}

TEST(SsaLine, RewritingKeepsTheLinesOwnFields)
{
    EngineContext engine;
    // This layout differs from the program's own: Layer stands where Marked does, and a style is
    // italic by its Italic column and not by being named ITALIC.
    MemoryEditor editor({
        "[V4+ Styles]",
        "Format: Name, Fontname, Italic",
        "Style: Default,Arial,0",
        "Style: Slanted,Arial,1",
        "[Events]",
        "Format: Layer, Start, End, Style, Name, MarginL, MarginR, MarginV, Effect, Text",
    });
    ScanSsaStyles(engine, editor, false);
    // At 25 frames a second 1.23 s is frame 30.75. A time that passed through whole frames would
    // come back as 1.24, so this line shows that reading and writing keep the seconds themselves.
    const QString plain = "Dialogue: 1,0:00:01.23,0:00:02.00,Default,Bob,0010,0020,0030,Fx,Hello, world";
    const QString slanted = "Dialogue: 0,0:00:05.00,0:00:06.00,Slanted,,0,0,0,,A\\NB";
    // The style changes only when the italic state does. Slanted reads as italic, so plain new
    // text turns it into NORMAL, while other italic text leaves it in place. A MicroDVD line has
    // no Dialogue fields to keep and gets the standard ones, with {25}{50} becoming 1 s and 2 s.
    const struct {
        QString line;
        const char* newText; // null: write back what was read
        QString expected;
    } cases[] = {
        {plain, nullptr, plain},
        {plain, "/Hello, world/", "Dialogue: 1,0:00:01.23,0:00:02.00,ITALIC,Bob,0010,0020,0030,Fx,Hello, world"},
        {slanted, nullptr, slanted},
        {slanted, "A|B", "Dialogue: 0,0:00:05.00,0:00:06.00,NORMAL,,0,0,0,,A\\NB"},
        {slanted, "/A/|/C/", "Dialogue: 0,0:00:05.00,0:00:06.00,Slanted,,0,0,0,,A\\NC"}, // still italic
        {"Dialogue:  1, 0:00:01.00 ,0:00:02.00, Default ,x,0,0,0,,Hi", nullptr,
         "Dialogue:  1,0:00:01.00,0:00:02.00, Default ,x,0,0,0,,Hi"}, // blanks of other fields stay
        {"Dialogue: 1,0:00:01.5,0:00:02.0,Default,,0,0,0,,Hi", nullptr,
         "Dialogue: 1,0:00:01.50,0:00:02.00,Default,,0,0,0,,Hi"}, // times come to their writing
        {"{25}{50}Hi", nullptr, "Dialogue: Marked=0,0:00:01.00,0:00:02.00,NORMAL,00,0000,0000,0000,,Hi"},
        {"Dialogue: 0,0:00:01.00,0:00:02.00", nullptr,
         "Dialogue: Marked=0,0:00:01.00,0:00:02.00,NORMAL,00,0000,0000,0000,,"}, // too few fields
    };
    for (const auto& c : cases) {
        int code;
        double start, end;
        QString text;
        ASSERT_EQ(ParseSubtitleLine(engine, c.line, 25, code, start, end, text), 1) << c.line.toStdString();
        // The line goes into putline still holding its old content, which is where the fields to
        // keep are taken from, and is then replaced by the result.
        QString line = c.line;
        ASSERT_EQ(putline(engine, FormatSsa, 25, start, end, c.newText ? QString(c.newText) : text, line), 1);
        EXPECT_EQ(line, c.expected);
    }
}

} // namespace

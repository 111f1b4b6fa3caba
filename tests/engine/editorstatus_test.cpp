// The editor's status texts and line colours: the caret's place in the subtitle text and
// row, the show time and reading speed, and the colours that mark unrecognised lines,
// subtitles out of order and subtitles shown too briefly.
#include "engine/editorstatus.h"
#include "engine/memoryeditor.h"

#include <gtest/gtest.h>

namespace {

// With the timing {0}{25} at 25 fps this text is shown for one second, so it is read at 50
// characters per second and its time per 50 characters equals its show time.
const QString Fifty = QString(50, u'a');

// The row is one more than the breaks among the first count characters: 2 takes in a| and gives
// row 2. A count past the end takes the whole text, and a negative one still gives row 1.
TEST(EditorStatus, CountTextRowsCountsBreaksBeforeTheCount)
{
    EXPECT_EQ(CountTextRows(0, u"a|b|c"), 1);
    EXPECT_EQ(CountTextRows(2, u"a|b|c"), 2);
    EXPECT_EQ(CountTextRows(99, u"a|b|c"), 3);
    EXPECT_EQ(CountTextRows(-1, u"a|b"), 1);
}

// The shade is 7 times the characters per second, held between 0 and 200: 10 characters in 2 s
// give 35, while 29 in 1 s would give 203 and stop at 200. A zero show time has no speed and gets
// the top shade.
TEST(EditorStatus, ReadingSpeedShade)
{
    const struct {
        double seconds;
        int characters;
        int shade;
    } cases[] = {
        {0, 10, 200},   // no show time at all
        {1, 4, 28},     // 4 characters per second stays nearly black
        {1, 29, 200},   // from 28.6 characters per second on
        {1, 50, 200},
        {2, 10, 35},
        {-1, 10, 0},    // an end before the start never goes below black
    };
    for (const auto& c : cases)
        EXPECT_EQ(ReadingSpeedShade(c.seconds, c.characters), c.shade) << c.seconds << " " << c.characters;
}

// Columns are 1-based and {0}{25} takes seven, so the text starts at column 8. In ab|cde column 12
// is the fifth character of the text, break included, and the second of its row. The last label
// scales the show time to 50 characters: 2.0 s / 6 * 50 = 16.7 s.
TEST(EditorStatus, LabelsForTheCaret)
{
    EngineContext engine;
    const struct {
        const char* name;
        QStringList lines;
        EditorPos caret;
        EditorStatusTexts expected;
    } cases[] = {
        {"a MicroDVD subtitle of 50 characters shown one second", {"{0}{25}" + Fifty, "{100}{125}x"}, {8, 1},
         {":2", "y 1", "x 8", ":50", "(1)", "1", "1", ":50", "(1)", "t 1.0s", "t' 1.0s"}},
        {"caret in the second row", {"{0}{50}ab|cde"}, {12, 1},
         {":1", "y 1", "x 12", ":6", "(2)", "5", "2", ":3", "(2)", "t 2.0s", "t' 16.7s"}},
        {"caret in the timing part", {"{0}{25}abc"}, {3, 1},
         {":1", "y 1", "x 3", ":3", "(1)", "N/A", "N/A", ":N/A", "N/A", "t 1.0s", "t' 16.7s"}},
        {"a line that is no subtitle", {"hello|you"}, {8, 1},
         {":1", "y 1", "x 8", ":9", "(2)", "8", "2", ":3", "(2)", "t N/A", "t' N/A"}},
        {"a subtitle without text", {"{0}{25}"}, {8, 1},
         {":1", "y 1", "x 8", ":0", "(1)", "1", "1", ":0", "(1)", "t 1.0s", "t' inf."}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MemoryEditor editor(c.lines);
        editor.setCaret(c.caret);
        const EditorStatusTexts s = ReadEditorStatus(engine, editor, 25);
        const EditorStatusTexts& e = c.expected;
        EXPECT_EQ(s.lineCount, e.lineCount);
        EXPECT_EQ(s.caretLine, e.caretLine);
        EXPECT_EQ(s.caretColumn, e.caretColumn);
        EXPECT_EQ(s.textLength, e.textLength);
        EXPECT_EQ(s.rowCount, e.rowCount);
        EXPECT_EQ(s.textPosition, e.textPosition);
        EXPECT_EQ(s.rowPosition, e.rowPosition);
        EXPECT_EQ(s.rowLength, e.rowLength);
        EXPECT_EQ(s.rowNumber, e.rowNumber);
        EXPECT_EQ(s.showTime, e.showTime);
        EXPECT_EQ(s.showTimePer50, e.showTimePer50);
    }
}

// Leaves the background members at their defaults, so a case built with it also checks that no
// background is set.
LineColours text(quint32 colour)
{
    return {.use = true, .hasText = true, .text = colour};
}

// Order is judged by the starts alone: a start at frame 10 after another at 10 is marked, one at
// 20 is not, whatever the ends are.
TEST(EditorStatus, LineColours)
{
    EngineContext engine;
    const HighlightOptions all;
    // The switches go by position: the first marks unrecognised lines, the second subtitles out of
    // order, and the last turns on the green.
    const HighlightOptions none{false, false, false, false};
    const HighlightOptions onlyUnrecognized{true, false, false, false};
    const HighlightOptions noGreen{true, true, true, false};
    const HighlightOptions onlyUnsorted{false, true, false, false};
    const quint32 black = 0;
    // The top shade, 200, in all three colour bytes; 50 characters per second reach it once the
    // green is off.
    const quint32 lightGrey = 200 | 200 << 8 | 200 << 16;
    const struct {
        const char* name;
        QStringList lines;
        int index;
        HighlightOptions options;
        LineColours expected;
    } cases[] = {
        {"50 characters a second are green", {"{0}{25}" + Fifty}, 0, all, text(ColourReadingGreen)},
        {"light grey without the green", {"{0}{25}" + Fifty}, 0, noGreen, text(lightGrey)},
        {"a slow subtitle stays black", {"{0}{500}a"}, 0, all, text(black)},
        {"an unrecognised line is red", {"hello"}, 0, onlyUnrecognized, text(ColourRed)},
        {"an empty line is red", {""}, 0, all, text(ColourRed)},
        {"nothing with every option off", {"hello"}, 0, none, {}},
        {"a subtitle starting with the previous one is on red", {"{10}{20}a", "{10}{30}b"}, 1, onlyUnsorted,
         {.use = true, .hasBackground = true, .background = ColourRed}},
        {"a subtitle after the previous one is not", {"{10}{20}a", "{20}{30}b"}, 1, onlyUnsorted, {}},
        {"the first subtitle has none before it", {"{10}{20}a"}, 0, onlyUnsorted, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MemoryEditor editor(c.lines);
        const LineColours got = SpecialLineColours(engine, editor, c.index, 25, c.options);
        EXPECT_EQ(got.use, c.expected.use);
        EXPECT_EQ(got.hasText, c.expected.hasText);
        EXPECT_EQ(got.text, c.expected.text);
        EXPECT_EQ(got.hasBackground, c.expected.hasBackground);
        EXPECT_EQ(got.background, c.expected.background);
    }
}

} // namespace

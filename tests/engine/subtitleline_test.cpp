// Reading and writing single subtitle lines: detection order, each format's fields,
// rounding on writing, bad input, and the caret on the text part.
#include "engine/memoryeditor.h"
#include "engine/microdvd.h"
#include "engine/mpl2.h"
#include "engine/subtitleline.h"
#include "engine/timeline.h"
#include "support/enginefakes.h"

#include <gtest/gtest.h>
#include <array>
#include <limits>

namespace {

// Reads lines with ParseSubtitleLine and writes them with putline, and compares the results with
// tables of worked-out values. A line plus a frame rate becomes a format code, a start and an end
// in seconds and the remaining text; putline turns these back into a line. An end of 0 stands for
// a missing end in both directions. The round-trip test joins the two calls, so a change to the
// arithmetic of either one can show there. The tests after it check the time-line helpers and the
// caret, which moves inside a MemoryEditor.
constexpr int IntMax = std::numeric_limits<int>::max();

// The defaults let a rejected line be listed with its result of -1 alone, since the test does not
// read the other fields then.
struct ParseCase {
    const char* line;
    int result;
    int code = 0;
    double start = 0;
    double end = 0;
    const char* text = "";
};

TEST(SubtitleLine, ParsesEachFormatInDetectionOrder)
{
    EngineContext engine;
    // At 25 frames per second {25}{50} gives 25 / 25 = 1.0 s and 50 / 25 = 2.0 s, while [10][20]
    // counts tenths and gives the same times. Digits before a stray character still count, so
    // {12x} is 12 / 25 = 0.48 s. Minutes and seconds may exceed 59: 0:75:99 is 75 * 60 + 99 = 4599
    // s. Hours may be hexadecimal: $A is 10 hours, 36000 s.
    const ParseCase cases[] = {
        {"", 1, FormatMicroDvd, 0, 0, ""},
        {"{25}{50}Hello|World", 1, FormatMicroDvd, 1.0, 2.0, "Hello|World"},
        {"{1}{}", 1, FormatMicroDvd, 0.04, 0, ""},
        {"{12x}{}Hi", 1, FormatMicroDvd, 0.48, 0, "Hi"},
        {"{a}{b}Hi", 1, FormatMicroDvd, 0, 0, "Hi"},
        {"{{}{}", 1, FormatMicroDvd, 0, 0, ""},
        {"{25}{50}{y:i}Hi", 1, FormatMicroDvd, 1.0, 2.0, "{y:i}Hi"},
        {"{-24}{}x", 1, FormatMicroDvd, -0.96, 0, "x"},
        {"{}{5}Hi", -1},
        {"{1}{2", -1},
        {"{1}x{2}Hi", -1},
        {"{1}{", -1},
        {"{", -1},
        {"}", -1},
        {"[10][20]Hi", 1, FormatMpl2, 1.0, 2.0, "Hi"},
        {"[10][]Hi", 1, FormatMpl2, 1.0, 0, "Hi"},
        {"[]10][20]Hi", -1},
        {"1:02:03 Hello", 1, FormatTimeH, 3723, 0, "Hello"},
        {"01:02:03:Hello", 1, FormatTimeHH, 3723, 0, "Hello"},
        {"1:02:03", 1, FormatTimeH, 3723, 0, ""},
        {"1:02:03:  Hi", 1, FormatTimeH, 3723, 0, "  Hi"},
        {"0:75:99=x", 1, FormatTimeH, 75 * 60 + 99, 0, "x"},
        {"$A:00:00.x", 1, FormatTimeHH, 36000, 0, "x"},
        {"-1:00:00|x", 1, FormatTimeH, -3600, 0, "x"}, // "-" negates the whole time
        {"1:02:03Hello", -1},
        {"1:02:03text here", -1},
        {"1:02", -1},
        {"-99999999:00:00 x", -1},
        {"1: 2:03 x", 1, FormatTimeH, 3723, 0, "x"},
        {"1:2 :03 x", -1},
        {"plain text", -1},
    };
    for (const auto& c : cases) {
        // No accepted case expects these starting values, so an output that the call forgets to
        // set fails the comparison.
        int code = -5;
        double start = -5, end = -5;
        QString text = "unchanged";
        EXPECT_EQ(ParseSubtitleLine(engine, c.line, 25, code, start, end, text), c.result) << c.line;
        if (c.result == 1) {
            EXPECT_EQ(code, c.code) << c.line;
            EXPECT_DOUBLE_EQ(start, c.start) << c.line;
            EXPECT_DOUBLE_EQ(end, c.end) << c.line;
            EXPECT_EQ(text, c.text) << c.line;
        } else {
            // The code is set even for a rejected line, unlike the start and the text.
            EXPECT_EQ(code, FormatNone) << c.line;
            EXPECT_EQ(start, -5) << c.line; // left as they were
            EXPECT_EQ(text, "unchanged") << c.line;
        }
        // The plain yes-or-no check has to agree with the parser on every line of the table.
        EXPECT_EQ(IsSubtitleLine(engine, c.line), c.result == 1) << c.line;
    }
}

TEST(SubtitleLine, HugeNumbersSaturateAndZeroFpsCountsAsOne)
{
    EngineContext engine;
    int code;
    double start, end;
    QString text;
    // With the rate counted as 1, seconds equal frames, so the saturated frame numbers appear
    // unchanged as the times.
    ASSERT_EQ(ParseSubtitleLine(engine, "{99999999999}{-99999999999}x", 0, code, start, end, text), 1);
    EXPECT_DOUBLE_EQ(start, IntMax);
    EXPECT_DOUBLE_EQ(end, std::numeric_limits<int>::min());
    // Here the hours and minutes are beyond int, and the sum in seconds has to stop at the int
    // limit as well.
    ASSERT_EQ(ParseSubtitleLine(engine, "99999999999:99999999999:2147483647 x", 25, code, start, end, text), 1);
    EXPECT_DOUBLE_EQ(start, IntMax);
    ASSERT_EQ(ParseSubtitleLine(engine, "{50}{}x", 0, code, start, end, text), 1);
    EXPECT_DOUBLE_EQ(start, 50);
}

TEST(SubtitleLine, WritesEachFormatRounded)
{
    EngineContext engine;
    // Times are rounded before they are split into fields, so 3599.5 s becomes 3600 and carries
    // over to 01:00:00. For MPL2, 1.25 s is 12.5 tenths and is written as 13. The time formats
    // have no end field, so the end of 9 in the third case is dropped.
    const struct {
        int code;
        double fps;
        double start;
        double end;
        const char* text;
        const char* expected;
    } cases[] = {
        {FormatTimeHH, 25, 3599.5, 0, "x", "01:00:00:x"},
        {FormatTimeH, 25, 1.49, 0, "x", "0:00:01:x"},
        {FormatTimeH, 25, 3723, 9, "Hello", "1:02:03:Hello"},
        {FormatTimeHH, 25, 360000, 0, "x", "100:00:00:x"},
        {FormatMicroDvd, 25, 1.0, 0, "Hi", "{25}{}Hi"},
        {FormatMicroDvd, 25, 1.0, 2.0, "Hi", "{25}{50}Hi"},
        {FormatMicroDvd, 25, 1.0, 0.01, "Hi", "{25}{}Hi"}, // an end that rounds to frame 0
        {FormatMicroDvd, 25, -1.0, 0, "x", "{-25}{}x"},
        {FormatMicroDvd, 0, 2.0, 3.0, "x", "{2}{3}x"},     // a fps of 0 counts as 1
        {FormatMicroDvd, 25, 1e12, -1e12, "x", "{2147483647}{-2147483648}x"},
        {FormatMpl2, 25, 1.25, 0, "Hi", "[13][]Hi"},
        {FormatMpl2, 25, 1.0, 2.04, "Hi", "[10][20]Hi"},
        // Ties round up also where the time in doubles lies a hair below the half.
        {FormatMicroDvd, 25, 3.5, 8.7, "x", "{88}{218}x"},
        {FormatMicroDvd, 25, -8.7, 0, "x", "{-218}{}x"},
        {FormatMpl2, 25, 0.06 + 0.59, 0, "x", "[7][]x"},
        {FormatTimeH, 25, 4.6 - 1.1, 0, "x", "0:00:04:x"},
        {FormatSsa, 25, 1.005, 8.7, "x", "Dialogue: Marked=0,0:00:01.01,0:00:08.70,NORMAL,00,0000,0000,0000,,x"},
    };
    for (const auto& c : cases) {
        QString line;
        EXPECT_EQ(putline(engine, c.code, c.fps, c.start, c.end, c.text, line), 1) << c.expected;
        EXPECT_EQ(line, c.expected);
    }
}

TEST(SubtitleLine, WritingAnUnknownFormatShowsTheErrorAndWritesNothing)
{
    EngineContext engine;
    // It is not handed to putline, yet it collects the boxes shown while it exists, so it has to
    // be created before the calls.
    RecordingMessages messages;
    for (int code : {0, 6, 9, 99, -1}) {
        QString line = "old";
        EXPECT_EQ(putline(engine, code, 25, 1, 2, "x", line), -1);
        EXPECT_EQ(line, "old");
    }
    // One box for each of the five codes. This is an ASSERT because the lines below index the
    // list.
    ASSERT_EQ(messages.boxes.size(), 5);
    EXPECT_EQ(messages.boxes[0].text, "putline(engine): 'format' parametr error!!!");
    EXPECT_EQ(messages.boxes[0].caption, "#79");
    EXPECT_EQ(messages.boxes[0].flags, 16);
}

TEST(SubtitleLine, FramesAndTenthsSurviveReadingAndWriting)
{
    EngineContext engine;
    for (double fps : {23.976, 25.0, 29.97, 30.0}) {
        // Reading divides by the rate and writing multiplies by it, so the rounding must bring
        // back the same frame. The end is frame + 3 and so never 0, which would be written as an
        // empty field.
        for (int frame = 0; frame < 5000; frame += 7) {
            const QString line = FormatMicroDvdLine(frame, frame + 3, "x");
            int code;
            double start, end;
            QString text, written;
            ASSERT_EQ(ParseSubtitleLine(engine, line, fps, code, start, end, text), 1);
            putline(engine, code, fps, start, end, text, written);
            ASSERT_EQ(written, line) << fps;
        }
    }
    // The same round trip in tenths; tenths + 1 keeps the end above 0 here too.
    for (int tenths = 0; tenths < 20000; tenths += 3) {
        const QString line = FormatMpl2Line(tenths, tenths + 1, "x");
        int code;
        double start, end;
        QString text, written;
        ASSERT_EQ(ParseSubtitleLine(engine, line, 25, code, start, end, text), 1);
        putline(engine, code, 25, start, end, text, written);
        ASSERT_EQ(written, line);
    }
}

TEST(SubtitleLine, TimeLineFieldsAndSplitSeconds)
{
    int code, h, m, s;
    QString text = "x";
    // A bad field makes the call return false, but the fields around it and the text are still
    // delivered, and the bad one is marked.
    EXPECT_FALSE(ParseTimeLine(u"1:xx:03 Hi", code, h, m, s, text));
    EXPECT_EQ(h, 1);
    EXPECT_EQ(m, TimeLineInvalidField);
    EXPECT_EQ(s, 3);
    EXPECT_EQ(text, "Hi");

    QString line = "kept";
    EXPECT_FALSE(FormatTimeLine(3, 1, 2, 3, "x", line));
    EXPECT_EQ(line, "kept");
    ASSERT_TRUE(FormatTimeLine(1, 5, 7, 9, "x", line));
    EXPECT_EQ(line, "05:07:09:x");

    int cc;
    // 3723.5 s is 1 * 3600 + 2 * 60 + 3, with the half second as 50 hundredths.
    SplitSeconds(3723.5, h, m, s, cc);
    EXPECT_EQ((std::array{h, m, s, cc}), (std::array{1, 2, 3, 50}));
    // Each part is cut toward zero and carries the sign itself: -3.7 s gives -3 seconds and -70
    // hundredths.
    SplitSeconds(-3.7, h, m, s, cc);
    EXPECT_EQ((std::array{h, m, s, cc}), (std::array{0, 0, -3, -70}));
    SplitSeconds(1e300, h, m, s, cc); // saturates instead of overflowing
    EXPECT_EQ(h, IntMax);
}

TEST(SubtitleLine, MoveCaretToSubtitleTextKeepsTheLine)
{
    EngineContext engine;
    // Columns count from 1. The prefix {25}{50} takes 8 characters, so the text begins in column
    // 9; with no text after 1:02:03 the caret goes just past the end, to column 8. A line that is
    // no subtitle gives column 1.
    const struct {
        const char* line;
        int column;
    } cases[] = {
        {"{25}{50}Hello", 9}, {"[1][2]Hi", 7}, {"1:02:03 Hi", 9}, {"1:02:03", 8},
        {"no subtitle", 1}, {"", 1},
    };
    for (const auto& c : cases) {
        MemoryEditor editor({"first", c.line, "last"});
        // Column 3 is not expected by any case, so a caret that was not moved is noticed.
        editor.setCaret({3, 2});
        MoveCaretToSubtitleText(engine, editor);
        EXPECT_EQ(editor.caret(), (EditorPos{c.column, 2})) << c.line;
    }
}

} // namespace

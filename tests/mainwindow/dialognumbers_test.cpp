// Numbers typed into the dialogs' fields and written into them, and the seconds and
// frames fields that follow each other.
#include "mainwindow/dialogs/dialognumbers.h"
#include "mainwindow/dialogs/dialogwidgets.h"

#include <QLineEdit>
#include <climits>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace {

// Tables of typed texts and expected results pin down the number readers, the writers and the
// conversions between seconds and frames. All but the last test call plain functions with no
// widget involved. The last one links two line edits through a FieldMirror, which asks a callback
// for the frame rate, and checks that a change in one field rewrites only the other.
TEST(DialogNumbers, DecimalReadingTakesTheLeadingNumber)
{
    const struct {
        const char* text;
        double value;
    } cases[] = {
        {"2.5", 2.5},     {"2,5", 2.5},      {"2.5 s", 2.5},    {"  -1.5e2x", -150}, {"+3", 3},
        {"1E-2", 0.01},   {"1e", 1},         {"1e+", 1},        {"1e5x", 100000},    {".5", 0.5},
        {"-.5", -0.5},    {"5.", 5},         {"1.2.3", 1.2},    {"1,5,5", 1.5},      {"\t7", 7},
        {"", 0},          {"abc", 0},        {".", 0},          {"-", 0},            {"--5", 0},
        {"inf", 0},       {"nan", 0},        {"1e999", 0},      {"x1", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_DOUBLE_EQ(ReadDecimal(QString::fromUtf8(c.text)), c.value);
    }
}

TEST(DialogNumbers, StrictDecimalReadingTakesOnlyAWholeNumber)
{
    // An empty optional keeps "no number" apart from a typed zero, which the lenient reader cannot
    // do. A decimal comma and surrounding blanks are still accepted, but trailing text such as "
    // s" is not.
    const struct {
        const char* text;
        std::optional<double> value;
    } cases[] = {
        {"2,5", 2.5}, {" 3 ", 3.0}, {"1e3", 1000.0}, {"-0.25", -0.25},
        {"2.5 s", std::nullopt}, {"", std::nullopt}, {"abc", std::nullopt}, {"1.2.3", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ReadStrictDecimal(QString::fromUtf8(c.text)), c.value);
    }
}

TEST(DialogNumbers, WholeNumberReaders)
{
    // The two readers part on trailing text: "12.7" gives 12 to the leading reader but the
    // fallback -1 to the other, and so does "5 " with its trailing blank. A number too large for
    // an int is held at INT_MAX by both and does not count as unreadable.
    const struct {
        const char* text;
        int leading;
        int withFallback; // fallback -1
    } cases[] = {
        {"12", 12, 12},   {"12.7", 12, -1},  {"a", 0, -1},     {"", 0, -1},       {"  -3x", -3, -1},
        {" 5", 5, 5},     {"5 ", 5, -1},     {"+4", 4, 4},     {"-3", -3, -3},    {"-", 0, -1},
        {"$10", 0, -1},   {"0x10", 0, -1},   {"1,5", 1, -1},   {"99999999999", INT_MAX, INT_MAX},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ReadLeadingWhole(QString::fromUtf8(c.text)), c.leading);
        EXPECT_EQ(ReadWhole(QString::fromUtf8(c.text), -1), c.withFallback);
    }
}

TEST(DialogNumbers, Writers)
{
    // The general form keeps up to 15 significant digits and then turns to an exponent:
    // 123456789012345 stays as it is, 1e15 becomes "1E15". The measured form has at least one and
    // at most four decimals, so 2 becomes "2.0", 0.00005 rounds up to "0.0001" and 1e-5 falls to
    // "0.0". Negative zero and NaN are written as a plain zero.
    const struct {
        double value;
        const char* general;
        const char* measured;
    } cases[] = {
        {2, "2", "2.0"},
        {2.5, "2.5", "2.5"},
        {0.04, "0.04", "0.04"},
        {-2.5, "-2.5", "-2.5"},
        {1.23456, "1.23456", "1.2346"},
        {23.976, "23.976", "23.976"},
        {0.0001, "0.0001", "0.0001"},
        {0.00005, "5E-5", "0.0001"},
        {1e-5, "1E-5", "0.0"},
        {-1e-7, "-1E-7", "0.0"},
        {0, "0", "0.0"},
        {-0.0, "0", "0.0"},
        {1.0 / 3, "0.333333333333333", "0.3333"},
        {123456789012345, "123456789012345", "123456789012345.0"},
        {1e15, "1E15", "1000000000000000.0"},
        {1.5e20, "1.5E20", "150000000000000000000.0"},
        {std::numeric_limits<double>::quiet_NaN(), "0", "0.0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.general);
        EXPECT_EQ(WriteGeneral(c.value), QString::fromUtf8(c.general));
        EXPECT_EQ(WriteMeasured(c.value), QString::fromUtf8(c.measured));
    }
    EXPECT_EQ(WriteFrames(-25), "-25");
    EXPECT_EQ(WriteFrames(0), "0");
}

TEST(DialogNumbers, MirrorBothWays)
{
    // Seconds are rounded to whole frames, but typed frames keep their fraction on the way back:
    // at 25 fps "1,5" gives 37.5 and so "38", while "37.5" gives "1.5". The framesTyped column is
    // an input of its own and need not equal the frames column; in the last row 2397.6 / 23.976 =
    // 100.
    const struct {
        double rate;
        const char* seconds;
        const char* frames;      // seconds to frames
        const char* framesTyped; // frames to seconds
        const char* back;
    } cases[] = {
        {25, "1", "25", "25", "1"},
        {25, "1,5", "38", "37.5", "1.5"},
        {25, "0.03", "1", "1", "0.04"},
        {25, "-0.03", "-1", "-1", "-0.04"},
        {25, "-1", "-25", "-25", "-1"},
        {25, "8.7", "218", "217.5", "8.7"}, // half a frame, which doubles hold a hair below
        {25, "abc", "0", "abc", "0"},
        {23.976, "1", "24", "24", "1.001001001001"},
        {23.976, "10", "240", "240", "10.01001001001"},
        {23.976, "0.02", "0", "0", "0"},
        {23.976, "-10", "-240", "2397.6", "100"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.seconds);
        EXPECT_EQ(MirrorSecondsToFrames(QString::fromUtf8(c.seconds), c.rate), QString::fromUtf8(c.frames));
        EXPECT_EQ(MirrorFramesToSeconds(QString::fromUtf8(c.framesTyped), c.rate), QString::fromUtf8(c.back));
    }
    // Without a rate the seconds field keeps its text.
    EXPECT_EQ(MirrorSecondsToFrames("1", 0), "0");
    EXPECT_EQ(MirrorFramesToSeconds("25", 0), std::nullopt);
}

TEST(DialogNumbers, MirroredFieldsNeverRewriteTheFieldBeingTyped)
{
    QLineEdit seconds;
    QLineEdit frames;
    double rate = 25;
    // The callback captures the rate by reference, so the assignment further down reaches the
    // mirror without linking the fields again.
    FieldMirror mirror([&rate] { return rate; });
    mirror.Link(&seconds, &frames);

    seconds.setText("1,5");
    EXPECT_EQ(frames.text(), "38");
    EXPECT_EQ(seconds.text(), "1,5");

    frames.setText("37.5"); // an echo would turn it into 38
    EXPECT_EQ(seconds.text(), "1.5");
    EXPECT_EQ(frames.text(), "37.5");

    rate = 23.976;
    frames.setText("24");
    EXPECT_EQ(seconds.text(), "1.001001001001");
    // The mirroring runs inside setText, so the updating state must be over once that call
    // returns.
    EXPECT_FALSE(mirror.Updating());
}

} // namespace

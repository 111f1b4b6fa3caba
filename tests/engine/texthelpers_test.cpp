// Number conversions and text helpers: C and whole-text integer rules, saturation,
// case-insensitive replacing that never shifts positions, brace-code removal.
#include "engine/texthelpers.h"

#include <QLocale>
#include <gtest/gtest.h>
#include <cmath>
#include <limits>

namespace {

// Pins down the number and text helpers at their edges, each test feeding one function from a
// table of inputs and results. The integer readers and time conversions stop at the int limits
// instead of overflowing, and the conversions give 0 for a time that is not a number. Those that
// turn seconds into frames also have to absorb the tiny errors of double arithmetic without
// lifting times that truly lie lower. The tests are independent, apart from the default locale,
// which one of them changes and sets back to C.
constexpr int IntMax = std::numeric_limits<int>::max();
constexpr int IntMin = std::numeric_limits<int>::min();

TEST(TextHelpers, CStrToIntFollowsAtoiAndSaturates)
{
    // Reading stops at the first character that does not fit, so "12x" gives 12 and "- 5" gives 0.
    // Only ASCII digits count: the Arabic-Indic digit in the last case reads as 0.
    const struct {
        const char16_t* text;
        int expected;
    } cases[] = {
        {u"12x", 12},          {u"  -7", -7},         {u"\t\n+5", 5},   {u"abc", 0},
        {u"", 0},              {u"1 2", 1},           {u"-", 0},        {u"- 5", 0},
        {u"2147483647", IntMax}, {u"2147483648", IntMax}, {u"99999999999999999999999", IntMax},
        {u"-2147483648", IntMin}, {u"-99999999999", IntMin}, {u"\u0663", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CStrToInt(QString::fromUtf16(c.text)), c.expected) << QString::fromUtf16(c.text).toStdString();
}

TEST(TextHelpers, StrToIntDefTakesWholeTextOnly)
{
    // Any leftover character gives the default, here -9, which no valid case yields. Leading
    // spaces are accepted, but a trailing space or a leading tab is not. The prefixes $, x and 0x
    // mean hexadecimal, so $1F is 31. A number that is too large is still a number and saturates
    // rather than giving the default.
    const struct {
        const char16_t* text;
        int expected;
    } cases[] = {
        {u"12", 12},   {u"  12", 12}, {u"12 ", -9},  {u"", -9},      {u"-5", -5},   {u"+5", 5},
        {u"$1F", 31},  {u"x1f", 31},  {u"0X10", 16}, {u"-$10", -16}, {u"1a", -9},   {u"+", -9},
        {u"0x", -9},   {u"$", -9},    {u"0", 0},     {u"\t1", -9},   {u"99999999999", IntMax},
        {u"-99999999999", IntMin},    {u"$FFFFFFFFFF", IntMax},      {u"\u0663", -9},
    };
    for (const auto& c : cases)
        EXPECT_EQ(StrToIntDef(QString::fromUtf16(c.text), -9), c.expected) << QString::fromUtf16(c.text).toStdString();
}

TEST(TextHelpers, TruncToIntSaturatesAndTruncatesTowardZero)
{
    EXPECT_EQ(TruncToInt(-24.5), -24);
    EXPECT_EQ(TruncToInt(24.99), 24);
    EXPECT_EQ(TruncToInt(1e300), IntMax);
    EXPECT_EQ(TruncToInt(-1e300), IntMin);
    EXPECT_EQ(TruncToInt(std::numeric_limits<double>::infinity()), IntMax);
    EXPECT_EQ(TruncToInt(std::nan("")), 0);
}

TEST(TextHelpers, ATimeOnAFramesStartIsThatFrame)
{
    // 29 / 25.0 times 25 comes out just under 29 in doubles, so plain truncation would give frame
    // 28. The tolerance has to stay small: 8.1999 s is 204.9975 frames and must remain 204.
    const struct {
        double seconds;
        double fps;
        int frame;
    } cases[] = {
        {29 / 25.0, 25, 29},   {205 / 25.0, 25, 205},     {232 / 25.0, 25, 232},  {6.0, 25, 150},
        {8.1999, 25, 204},     {0.0399, 25, 0},           {0, 25, 0},             {-8.2, 25, -205},
        {1001 * 113 / 24000.0, 24000 / 1001.0, 113},      {100.02, 25, 2500},     {1e300, 25, IntMax},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FrameAtTime(c.seconds, c.fps), c.frame) << c.seconds << " s at " << c.fps;
}

// A time half a unit from two whole units rounds away from zero, also where the product
// of doubles lands a hair below the half; what lies truly below the half rounds down.
TEST(TextHelpers, ATimeHalfAUnitFromTwoRoundsAwayFromZero)
{
    // 8.7 * 25 is 217.5 on paper and gives 218, and 12 frames at 24000/1001 last 500.5 ms and give
    // 501. In contrast 217.4999 must still give 217, which limits how much tolerance the rounding
    // may have.
    const struct {
        double seconds;
        double perSecond;
        int units;
    } cases[] = {
        {8.7, 25, 218},         {-8.7, 25, -218},        {12 / (24000 / 1001.0), 1000, 501},
        {217.4999 / 25, 25, 217}, {8.6999, 25, 217},     {8.70001, 25, 218},
        {std::nan(""), 25, 0},  {1e300, 25, IntMax},     {-1e300, 25, IntMin},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TimeInUnits(c.seconds, c.perSecond), c.units) << c.seconds << " s at " << c.perSecond;
}

TEST(TextHelpers, AMovieEndsOnTheFrameItsLastInstantLiesIn)
{
    // Frames count from 0, so 30 s at 25 holds 750 frames and ends on 749. At 30.01 s, which is
    // 750.25 frames, frame 750 has begun. The surplus of 30.0000000001 s counts as noise. Without
    // a usable length or rate the result is 0.
    const struct {
        double seconds;
        double fps;
        int frame;
    } cases[] = {
        {30, 25, 749},           {30.0000000001, 25, 749}, {30.01, 25, 750},     {10, 24000 / 1001.0, 239},
        {0.04, 25, 0},           {0.01, 25, 0},            {0, 25, 0},           {-3, 25, 0},
        {30, 0, 0},              {std::nan(""), 25, 0},    {1e300, 25, IntMax - 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LastFrameOf(c.seconds, c.fps), c.frame) << c.seconds << " s at " << c.fps;
}

// What no movie gives: no rate, a time below zero or not a number, one beyond any movie.
TEST(TextHelpers, APositionShownWithoutARealTimeOrRate)
{
    // Without a rate the milliseconds are still shown and only the frame is 0. The largest time
    // shown is 36000000 s, or 10000 hours; at 25 that makes 900000000 frames, which fits an int,
    // while its milliseconds need 64 bits.
    const struct {
        double seconds;
        double fps;
        qint64 milliseconds;
        int frame;
    } cases[] = {
        {3.4, 0, 3400, 0},          {3.4, std::nan(""), 3400, 0}, {-2.5, 25, 0, 0},
        {std::nan(""), 25, 0, 0},   {1e300, 25, 36000000000, 900000000},
    };
    for (const auto& c : cases) {
        const ShownPosition shown = PositionShown(c.seconds, c.fps);
        EXPECT_EQ(shown.milliseconds, c.milliseconds) << c.seconds << " s at " << c.fps;
        EXPECT_EQ(shown.frame, c.frame) << c.seconds << " s at " << c.fps;
    }
}

TEST(TextHelpers, ReplaceAllNoCase)
{
    // The text is compared as if in upper case but the pattern is taken as given, so callers must
    // pass it in upper case. In "aabb|ab" with AB to B, the first hit gives "aBb|ab"; the new B
    // and the "a" before it match again and give "Bb|ab", then the last "ab" becomes B.
    const struct {
        const char16_t* text;
        const char16_t* pattern;
        const char16_t* replacement;
        const char16_t* expected;
    } cases[] = {
        {u"a|b|c", u"|", u" <br> ", u"a <br> b <br> c"},
        {u"<i>x</I>", u"<I>", u"/", u"/x</I>"},       // "</I>" does not hold "<I>"
        {u"<i>x", u"<i>", u"/", u"<i>x"},             // a lower-case pattern never matches
        {u"a\\nb\\Nc", u"\\N", u"|", u"a|b|c"},
        {u"stra\u00dfe|x", u"|", u"/", u"stra\u00dfe/x"}, // "ß" stays one character
        {u"\u00dfss", u"SS", u"-", u"\u00df-"},
        {u"\u0131<i>", u"<I>", u"", u"\u0131"},
        {u"a|b", u"|", u"||", u"a||b"},               // a replacement holding the pattern ends
        {u"ab", u"", u"x", u"ab"},                    // so does an empty pattern
        {u"AABB", u"AB", u"", u""},                   // replacements that meet are found again
        {u"aabb|ab", u"AB", u"B", u"Bb|B"},           // also with what stands before them
        {u"  |  | x", u" |", u"|", u"|| x"},
        {u"<i><i>x", u"<I>", u"<i>/", u"<i>/<i>/x"},  // held again: once each, nothing inside
    };
    // Turkish upper-cases "i" to a dotted capital, so a comparison that followed the default
    // locale would not match "<i>" with "<I>".
    QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
    for (const auto& c : cases)
        EXPECT_EQ(ReplaceAllNoCase(QString::fromUtf16(c.text), QString::fromUtf16(c.pattern),
                                   QString::fromUtf16(c.replacement)),
                  QString::fromUtf16(c.expected));
    // The default locale holds for the whole process, so it must not stay Turkish for later tests.
    // The loop uses EXPECT, so this line is reached after a mismatch too.
    QLocale::setDefault(QLocale::c());
}

TEST(TextHelpers, ReplaceAllReportIsCaseSensitiveAndReports)
{
    bool replaced = true;
    EXPECT_EQ(ReplaceAllReport("a<I>b<i>", "<I>", "", replaced), "ab<i>");
    EXPECT_TRUE(replaced);
    // The flag is still true from the first call, so this also proves that a call without a hit
    // clears it.
    EXPECT_EQ(ReplaceAllReport("abc", "x", "y", replaced), "abc");
    EXPECT_FALSE(replaced);
}

TEST(TextHelpers, StripBraceCodes)
{
    // A code runs from an opening brace to the next closing one, without nesting: "{a{b}c}" loses
    // "{a{b}" and leaves "c}". A brace without its partner stays as text.
    const struct {
        const char* text;
        const char* expected;
    } cases[] = {
        {"{y:i}Hello{c:red} world", "Hello world"}, {"a{b", "a{b"}, {"{}x", "x"},
        {"a}b", "a}b"}, {"{a{b}c}", "c}"}, {"x{1}y{2", "xy{2"}, {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(StripBraceCodes(c.text), c.expected) << c.text;
}

} // namespace

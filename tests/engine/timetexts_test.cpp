// Time and number texts, with plain double arithmetic pinned by the cases.
#include "engine/timetexts.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

// Compares the texts that FormatTime and FormatFloatDot make from doubles with fixed strings.
// FormatTime cuts what lies below its last unit, while FormatFloatDot rounds to three decimals, so
// the two must not be swapped. Times that are infinite or not a number give the text of 0.
TEST(FormatTime, Cases)
{
    struct {
        double seconds;
        char separator;
        bool padHours;
        bool ms;
        const char* text;
    } const cases[] = {
        {3725.5, ':', false, false, "1:02:05"},
        {3725.5, ':', false, true, "1:02:05.500"},
        {59.9999, ':', false, true, "0:00:59.999"},
        {0, ':', false, true, "0:00:00.000"},
        {0, ':', true, false, "00:00:00"},
        {36000, ':', true, false, "10:00:00"},
        {36000, ':', false, false, "10:00:00"},
        {0.0005, ':', false, true, "0:00:00.000"}, // cut, never rounded
        {0.0995, ':', false, true, "0:00:00.099"}, // 0.0995 x 1000 is just below 99.5
        {0.05, ':', false, true, "0:00:00.050"},
        {60.001, ':', false, true, "0:01:00.000"}, // 60.001 - 60 is just below 0.001
        {360000, ':', true, false, "100:00:00"},
        {83.25, '-', false, false, "0-01-23"},
        {3599.999, ':', true, true, "00:59:59.998"}, // 3599.999 - 3540 - 59 is 0.99899...
        {std::numeric_limits<double>::quiet_NaN(), ':', false, false, "0:00:00"},
        {std::numeric_limits<double>::infinity(), ':', false, false, "0:00:00"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatTime(c.seconds, QChar(c.separator), c.padHours, c.ms, u'.'), QString(c.text)) << c.seconds;
    // The last argument separates the milliseconds; the table uses a dot throughout, so the comma
    // is tried here.
    EXPECT_EQ(FormatTime(3725.5, u':', true, true, u','), "01:02:05,500");
}

TEST(FormatFloatDot, OneToThreeDecimals)
{
    // Trailing zeros go, but one decimal stays: 29.97003 rounds to 29.970 and is shown as 29.97,
    // and 29.9999 rounds to 30.000 and is shown as 30.0.
    struct {
        double value;
        const char* text;
    } const cases[] = {
        {25, "25.0"},       {23.976, "23.976"}, {29.97003, "29.97"}, {25.0004, "25.0"},
        {23.9765, "23.977"}, {0, "0.0"},        {0.1, "0.1"},        {1234567.5, "1234567.5"},
        {-2.5, "-2.5"},     {29.9999, "30.0"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatFloatDot(c.value), QString(c.text)) << c.value;
}

} // namespace

// Usage statistics: calendar arithmetic and the values the window shows.
#include "settings/statistics.h"
#include "settings/tappinfo.h"

#include <climits>
#include <gtest/gtest.h>

namespace {

// Checks the calendar helpers, the texts computed for the statistics window and the counters that
// feed it. Dates are fixed values, with today passed in as an argument, so the results do not
// depend on the day of the run; at builds the date-times, midnight unless a time is given. The one
// test that uses the running clock checks just a lower bound.
QDateTime at(int y, int m, int d, int h = 0, int min = 0, int s = 0)
{
    return QDateTime(QDate(y, m, d), QTime(h, min, s));
}

TEST(StatisticsCalendar, LeapYearsAndDaySteps)
{
    // The years cover each branch of the Gregorian rule: 2000 is divisible by 400, 2004 by 4, 1900
    // by 100 but not by 400, and 2007 by none.
    for (auto [year, leap] : {std::pair{2000, true}, {2004, true}, {1900, false}, {2007, false}})
        EXPECT_EQ(IsLeapYear(year), leap) << year;
    const struct {
        QDate from;
        int n;
        QDate to;
    } steps[] = {{QDate(2007, 2, 28), 1, QDate(2007, 3, 1)},
                 {QDate(2008, 2, 28), 1, QDate(2008, 2, 29)},
                 {QDate(2007, 12, 31), 1, QDate(2008, 1, 1)},
                 {QDate(2007, 1, 1), 365, QDate(2008, 1, 1)},
                 {QDate(2007, 5, 5), 0, QDate(2007, 5, 5)}};
    for (const auto& c : steps)
        EXPECT_EQ(AddDays(c.from, c.n), c.to) << c.from.toString().toStdString();
}

TEST(StatisticsCalendar, DaysBetween)
{
    // Partial days round up, so one second past midnight turns 1 into 2. The last row crosses one
    // leap day: 366 + 365 + 365 days to 28 February 2027, and one more to 1 March, make 1097.
    const struct {
        QDateTime later, earlier;
        int days;
    } cases[] = {
        {at(2026, 12, 14), at(2026, 12, 14), 0},
        {at(2026, 12, 14), at(2026, 12, 13), 1},
        {at(2026, 12, 13), at(2026, 12, 14), -1},   // a start in the future
        {at(2026, 12, 14, 0, 0, 1), at(2026, 12, 13), 2}, // a started day counts whole
        {at(2027, 3, 1), at(2024, 2, 28), 1097},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DaysBetween(c.later, c.earlier), c.days) << c.later.toString().toStdString();
}

TEST(StatisticsCalendar, DatesReadBackInThisCentury)
{
    // Qt's own parsing takes a two-digit year as 19yy, so the century has to be put right after
    // it.
    EXPECT_EQ(StatisticsDate(QStringLiteral("26-12-14")), QDate(2026, 12, 14));
    EXPECT_EQ(StatisticsDateText(QDate(2007, 2, 3)), QStringLiteral("07-02-03"));
    EXPECT_FALSE(StatisticsDate(QStringLiteral("14.12.2026")).isValid());
}

TEST(StatisticsValuesTest, ShownFieldsFollowTheCounters)
{
    const QDate today(2026, 12, 14);
    // The first day counts, so 26-12-12 to 26-12-14 is 3 days, and 5400 seconds are 90 minutes, 30
    // a day. Movie hours are cut to nine characters, not rounded: 12.345678901 shows as 12.345678.
    // With a start in the future the count is 0 and nothing is divided: the minutes per day are 0
    // and the movie hours per day stay at 3.
    const struct {
        const char* dateFrom;
        qint64 seconds;
        double movieHours;
        const char *days, *perDay, *d, *h, *m, *s, *movieTime, *moviePerDay;
    } cases[] = {
        {"26-12-14", 86400 + 3600 + 60 + 1, 0, "1", "1501", "1", "1", "1", "1", "0.0000000", "0.0000000"},
        {"26-12-12", 5400, 12.345678901, "3", "30", "0", "1", "30", "0", "12.345678", "4.1152263"},
        {"26-12-13", 0, 1e-6, "2", "0", "0", "0", "0", "0", "0.0000010", "0.0000005"}, // fixed point
        {"27-01-01", 7200, 3, "0", "0", "0", "2", "0", "0", "3.0000000", "3.0000000"},   // a start in the future
        {"garbage", 120, 0, "1", "2", "0", "0", "2", "0", "0.0000000", "0.0000000"},      // read as today
        {"26-12-14", -50, 0, "1", "0", "0", "0", "0", "0", "0.0000000", "0.0000000"},     // never negative
    };
    for (const auto& c : cases) {
        TAppInfo app;
        app.TotalMovieTime = c.movieHours;
        app.TotalMovieSize = 698.5 * 1024 * 1024; // sizes keep one truncated decimal
        const StatisticsValues v = ComputeStatistics(today, QString::fromUtf8(c.dateFrom), c.seconds, app);
        // Names the row in each failure below, as the checks themselves do not print it.
        SCOPED_TRACE(c.dateFrom);
        EXPECT_EQ(v.dateTo, QStringLiteral("26-12-14"));
        EXPECT_EQ(v.daysCount, QString::fromUtf8(c.days));
        EXPECT_EQ(v.timePerDay, QString::fromUtf8(c.perDay));
        EXPECT_EQ(QStringList({v.timeDays, v.timeHours, v.timeMinutes, v.timeSeconds}),
                  QStringList({c.d, c.h, c.m, c.s}));
        EXPECT_EQ(v.totalMovieTime, QString::fromUtf8(c.movieTime));
        EXPECT_EQ(v.movieTimePerDay, QString::fromUtf8(c.moviePerDay));
        EXPECT_EQ(v.totalMovieSize, QStringLiteral("698.5 MB"));
    }
}

TEST(StatisticsValuesTest, TheRunsTimeIsAddedOnlyToWhatIsStored)
{
    TAppInfo app;
    app.WorkingTime = 100;
    EXPECT_EQ(app.RunSeconds(), 0); // not started
    // Starting a run must not touch the stored total: WorkingTime stays 100, and the run's own
    // seconds are asked for separately.
    app.StartRun();
    EXPECT_GE(app.RunSeconds(), 0);
    EXPECT_EQ(app.WorkingTime, 100);
}

TEST(StatisticsCounters, CountingOnStopsAtTheLargestNumber)
{
    // At INT_MAX one more would overflow a signed int, which is undefined in C++, so the count
    // stays where it is.
    for (auto [count, next] : {std::pair{0, 1}, {41, 42}, {INT_MAX - 1, INT_MAX}, {INT_MAX, INT_MAX}})
        EXPECT_EQ(CountedOnce(count), next) << count;
    // The run count is kept as text and counted in 64 bits. Blanks around it are ignored, and text
    // that is no number counts as 0, so the next value is "1".
    const struct {
        const char* count;
        const char* next;
    } runs[] = {{"0", "1"},
                {" 7 ", "8"},
                {"", "1"},
                {"many", "1"},
                {"9223372036854775806", "9223372036854775807"},
                {"9223372036854775807", "9223372036854775807"}};
    for (const auto& c : runs)
        EXPECT_EQ(CountedOnce(QString::fromLatin1(c.count)), QString::fromLatin1(c.next)) << c.count;
}

} // namespace

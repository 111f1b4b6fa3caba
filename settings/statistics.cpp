// Usage statistics: calendar arithmetic and the values shown.
#include "settings/statistics.h"

#include "settings/tappinfo.h"

#include <array>
#include <cmath>
#include <limits>

// Turns a period and the running counters into the texts of the statistics window, and steps the
// usage counters. ComputeStatistics reads the start date back from its "yy-MM-dd" text, counts the
// days through DaysBetween and divides the running and movie times by that count. Dates pass
// through text with a two-digit year, so writing and reading have to agree on the century.
bool IsLeapYear(int year)
{
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

// Goes one day at a time, so month lengths and leap years apply at each step: 28 February 2023
// plus 1 is 1 March, while in 2024 it is 29 February. The month must be 1 to 12, as it indexes the
// table.
void StepDate(int& year, int& month, int& day, int n)
{
    static constexpr std::array<int, 12> lengths = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    for (int i = 0; i < n; ++i) {
        const int length = (month == 2 && IsLeapYear(year)) ? 29 : lengths[size_t(month - 1)];
        if (day + 1 <= length) {
            ++day;
        } else {
            day = 1;
            if (++month > 12) {
                month = 1;
                ++year;
            }
        }
    }
}

QDate AddDays(const QDate& date, int n)
{
    int year = date.year(), month = date.month(), day = date.day();
    StepDate(year, month, day, n);
    return QDate(year, month, day);
}

int DaysBetween(const QDateTime& later, const QDateTime& earlier)
{
    if (later < earlier)
        return -1;
    const qint64 days = earlier.date().daysTo(later.date());
    // From 1 May 10:00 to 2 May 09:00 gives 1 + 1 = 2; the earlier time of day plays no part in
    // the count.
    return int(days + (later.time() > QTime(0, 0) ? 1 : 0));
}

QString StatisticsDateText(const QDate& date)
{
    return date.toString(QStringLiteral("yy-MM-dd"));
}

QDate StatisticsDate(const QString& text)
{
    // Qt reads two-digit years as 1900 to 1999.
    const QDate read = QDate::fromString(text.trimmed(), QStringLiteral("yy-MM-dd"));
    // "26-12-14" is read as 1926 and moved to 2026.
    return read.isValid() ? read.addYears(100) : QDate();
}

QString HoursText(double hours)
{
    // Cut, not rounded, to 9 characters: 12.5 becomes "12.500000".
    return QString::number(hours, 'f', 9).left(9);
}

StatisticsValues ComputeStatistics(const QDate& today, const QString& dateFrom, qint64 runningSeconds,
                                   const TAppInfo& app)
{
    StatisticsValues v;
    v.dateTo = StatisticsDateText(today);
    QDate from = StatisticsDate(dateFrom);
    if (!from.isValid())
        from = today;
    // The + 1 counts both ends, so a period starting today has 1 day. A start in the future gives
    // -1 + 1 = 0, which the divisions below must avoid.
    const int days = DaysBetween(QDateTime(today, QTime(0, 0)), QDateTime(from, QTime(0, 0))) + 1;
    v.daysCount = QString::number(days);

    const qint64 t = std::max<qint64>(runningSeconds, 0);
    // 5400 seconds over 4 days are 22.5 minutes a day, shown as 23.
    v.timePerDay = days != 0 ? QString::number(qint64(std::floor(double(t) / 60 / days + 0.5))) : QStringLiteral("0");
    // 93784 seconds split into 1 day, 2 hours, 3 minutes and 4 seconds.
    const qint64 d = t / 86400, h = (t % 86400) / 3600, m = (t % 3600) / 60, s = t % 60;
    v.timeDays = QString::number(d);
    v.timeHours = QString::number(h);
    v.timeMinutes = QString::number(m);
    v.timeSeconds = QString::number(s);

    v.totalMovieTime = HoursText(app.TotalMovieTime);
    v.totalMovieSize = TAppInfo::FormatSize(app.TotalMovieSize, false);
    v.totalSubSize = TAppInfo::FormatSize(app.TotalSubtitlesSize, false);
    v.movieTimePerDay = days != 0 ? HoursText(app.TotalMovieTime / days) : v.totalMovieTime;
    return v;
}

int CountedOnce(int count)
{
    // Adding to the largest int would overflow, which is undefined for signed numbers.
    return count < std::numeric_limits<int>::max() ? count + 1 : count;
}

QString CountedOnce(const QString& count)
{
    const qint64 n = count.trimmed().toLongLong(); // 0 for a text that is no number
    return QString::number(n < std::numeric_limits<qint64>::max() ? n + 1 : n);
}

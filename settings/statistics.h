#pragma once
// The usage statistics: the calendar arithmetic behind the day counts and every value
// the statistics window shows, computed from the counters of TAppInfo.

#include <QDate>
#include <QDateTime>
#include <QString>

struct TAppInfo;

bool IsLeapYear(int year);
// Moves a calendar date n days on (n ≥ 0), month by month and year by year.
void StepDate(int& year, int& month, int& day, int n);
// The date n days after the date's day (the time of day is dropped).
QDate AddDays(const QDate& date, int n);
// -1 when later is before earlier; else the days from earlier's day to later, a started
// day counted whole (two dates without time: the plain difference).
int DaysBetween(const QDateTime& later, const QDateTime& earlier);

// Dates of the statistics are written "yy-MM-dd" and read back as years 2000 to 2099;
// an invalid QDate for a text that is no such date.
QString StatisticsDateText(const QDate& date);
QDate StatisticsDate(const QString& text);

// The computed fields of the statistics window.
struct StatisticsValues {
    QString dateTo;          // today
    QString daysCount;       // days of the period, both ends counted; 0 for a period in the future
    QString timePerDay;      // running minutes per day, rounded half up
    QString timeDays, timeHours, timeMinutes, timeSeconds; // total running time
    QString totalMovieTime;  // hours
    QString totalMovieSize;
    QString totalSubSize;
    QString movieTimePerDay; // hours
};

// dateFrom: the text of the period's start (a text that is no date counts as today);
// runningSeconds: the total running time, earlier runs and this one.
StatisticsValues ComputeStatistics(const QDate& today, const QString& dateFrom, qint64 runningSeconds,
                                   const TAppInfo& app);

// A usage counter one on, held at the largest number it can take.
int CountedOnce(int count);
// The run count, a decimal text, one on: a text that is no number counts as 0; the
// largest 64-bit number stays.
QString CountedOnce(const QString& count);

// Hours as the window shows them: fixed point, at most 9 characters.
QString HoursText(double hours);

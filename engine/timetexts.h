#pragma once
// The time and number texts of every display and export.

#include <QChar>
#include <QString>

// Seconds as hours, minutes and seconds joined by separator ("1:02:05"), every part cut
// toward zero; padHours gives one-digit hours a leading zero; withMilliseconds appends
// millisecondSeparator and three digits of milliseconds. Not finite counts as 0.
QString FormatTime(double seconds, QChar separator = u':', bool padHours = false, bool withMilliseconds = false,
                   QChar millisecondSeparator = u'.');

// A number with "." as decimal separator and one to maxDecimals decimals, rounded: 25
// gives "25.0", 23.976 "23.976", 29.97003 "29.97" (with four decimals "29.97").
QString FormatFloatDot(double value, int maxDecimals = 3);

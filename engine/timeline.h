#pragma once
// Time lines: «hh:mm:ss:text» (code 1, hours of at least two digits) and «h:mm:ss:text»
// (code 2, hours unpadded), in whole seconds and without an end.

#include <QString>
#include <QStringView>

// Field value of a time line that does not convert.
inline constexpr int TimeLineInvalidField = -99999999;

// Reads the hours (before the first ":"), minutes (up to the second ":") and seconds (up
// to the first of ": = . , _ / |" or a blank, else to the end) with the whole-text
// integer conversion; a field that does not convert is TimeLineInvalidField. The text is
// what follows the one separator that ended the seconds. The code is 2 when the second
// character is ":" (the third after a leading "-"), else 1. True when all three fields are
// valid.
bool ParseTimeLine(QStringView line, int& code, int& hours, int& minutes, int& seconds);
bool ParseTimeLine(QStringView line, int& code, int& hours, int& minutes, int& seconds,
                   QString& text);
bool ParseTimeLine(QStringView line, int& code, int& hours, int& minutes, int& seconds,
                   QStringView& text);

// The start of a time line from its fields: hours × 3600 + minutes × 60 + seconds, except
// that a "-" before the hours negates the whole time («-0:00:07» is -7 s, «-1:30:00» is
// -5400 s). Saturated to 32 bits.
double TimeLineSeconds(QStringView line, int hours, int minutes, int seconds);

// True for a time line, and for an empty line.
bool IsTimeLine(const QString& line);

// Code 1: hours, minutes and seconds with at least two digits each, joined by ":", then ":"
// and the text; code 2 the same with the hours unpadded. False (and no line) for other codes.
bool FormatTimeLine(int code, int hours, int minutes, int seconds, const QString& text,
                    QString& line);

// The line format's reader and writer of both codes (see LineFormat): whole seconds, the
// start only; a negative time is written with a "-" before the hours.
bool ReadTimeLine(const QString& line, double fps, int& code, double& start, double& end, QString& text);
void WriteTimeLine(int code, double fps, double start, double end, const QString& text, QString& line);
// Splits seconds into hours, minutes, seconds and hundredths, each truncated toward zero
// (and saturated to 32 bits).
void SplitSeconds(double seconds, int& h, int& m, int& s, int& cc);

#pragma once
// MPL2 lines: «[start][end]text» in tenths of a second; an empty second pair gives no end.

#include <QString>

// True for an MPL2 line, and for an empty line.
bool IsMpl2Line(const QString& line);
// The texts inside the first and the second brackets and the text behind them (empty
// when the line is no MPL2 line).
QString Mpl2Start(const QString& line);
QString Mpl2End(const QString& line);
QString Mpl2Text(const QString& line);

// "[" + start + "][" + end + "]" + text; an end of 0 is written as "[]".
QString FormatMpl2Line(int startTenths, int endTenths, const QString& text);

// The line format's reader and writer (see LineFormat): tenths of a second, rounded to the
// nearest.
bool ReadMpl2Line(const QString& line, double fps, int& code, double& start, double& end, QString& text);
void WriteMpl2Line(int code, double fps, double start, double end, const QString& text, QString& line);

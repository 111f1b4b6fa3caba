#pragma once
// MicroDVD lines: «{start frame}{end frame}text»; an empty second pair gives no end.

#include <QString>

// True for a MicroDVD line, and for an empty line.
bool IsMicroDvdLine(const QString& line);
// The texts inside the first and the second braces and the text behind them (empty when
// the line is no MicroDVD line).
QString MicroDvdStart(const QString& line);
QString MicroDvdEnd(const QString& line);
QString MicroDvdText(const QString& line);

// "{" + start + "}{" + end + "}" + text; an end frame of 0 is written as "{}".
QString FormatMicroDvdLine(int startFrame, int endFrame, const QString& text);

// The line format's reader and writer (see LineFormat): frames divided by and multiplied
// by fps, rounded to the nearest frame.
bool ReadMicroDvdLine(const QString& line, double fps, int& code, double& start, double& end, QString& text);
void WriteMicroDvdLine(int code, double fps, double start, double end, const QString& text, QString& line);

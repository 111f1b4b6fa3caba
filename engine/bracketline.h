#pragma once
// The shape shared by the MicroDVD and MPL2 lines: «{start}{end}text» with braces or
// square brackets. The first pair holds at least one character, the second "}" or "]"
// follows the first pair directly behind an opening bracket, and the second pair may be
// empty.

#include <QString>
#include <QStringView>

// Splits a line of that shape into the texts inside the two pairs and the text behind
// them; false when the line has another shape.
bool SplitBracketLine(QStringView line, char16_t open, char16_t close, QStringView& start,
                      QStringView& end, QStringView& text);

enum class BracketPart { Start, End, Text };

// One of the three parts of a line of that shape; empty for a line of another shape.
QString BracketLinePart(const QString& line, char16_t open, char16_t close, BracketPart part);

// open + start + close + open + end + close + text; an end of 0 leaves the second pair empty.
QString FormatBracketLine(char16_t open, char16_t close, int start, int end, const QString& text);

// Appends a number in decimal, with "-" when negative.
void AppendNumber(QString& out, qint64 value);

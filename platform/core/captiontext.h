#pragma once
// What a control shows of its caption.

#include <QString>

// A caption as shown: "&&" is one "&" and a single "&" marks the next character (it is
// not shown).
QString LabelDisplayText(const QString& caption);

// A control lays out at most this many characters of one line of text: Qt shapes a line
// whole before it draws or measures any of it (tens of bytes and a slice of time a
// character), and no screen shows more. A longer line keeps its text; its start is shown.
inline constexpr int ShownLineLength = 10000;
// The start of a line that a control lays out: its first ShownLineLength characters, less
// one when the last of them is the first half of a character written with two.
QString ShownLineStart(const QString& line);

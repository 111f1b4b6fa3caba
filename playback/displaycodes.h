#pragma once
// Display codes in subtitle rows: "{", a code letter, ":", an argument and "}". The
// letter says what the code sets (y style, c font colour, b window colour, s size,
// f font face); a lower-case letter acts on its own row, an upper-case one on all four.
// Each parser finds the first code of its kind in a row and cuts it out; malformed codes
// stay in the text as typed.

#include "playback/subtitlefont.h"

#include <QString>
#include <functional>

template <class T>
struct DisplayCode {
    bool found = false;
    bool allRows = false; // the code letter was upper case
    T value{};
};

DisplayCode<TFontStyles> ParseStyleCode(QString& row);
DisplayCode<TColor> ParseColorCode(QString& row);
DisplayCode<TColor> ParseBackgroundCode(QString& row);
DisplayCode<int> ParseSizeCode(QString& row);
DisplayCode<QString> ParseFontCode(QString& row);

// A style list: items separated by "," or "+", of which only the first character counts
// (b bold, i italic, u underline, either case). A separator at the start of an item is
// that item's first character.
TFontStyles ParseStyleLetters(const QString& list);

// The colour written by the six characters after the "$" at `dollar`: three hexadecimal
// pairs in the order blue, green, red. A pair with any other character is 0; characters
// past the end of the row are missing, so a pair cut by the end is its one digit.
TColor ParseHexColor(const QString& row, int dollar);

// The five appliers run over rows 1 to 4 in order, cut their codes out of the captions
// and set the values on the rows' fonts (the background code on the rows' windows).
void ApplyStyleCodes(SubtitleRows& rows);
void ApplyColorCodes(SubtitleRows& rows);
void ApplyBackgroundCodes(SubtitleRows& rows);
// `scaledFontSize` turns the code's number into a font size like the subtitle font's.
void ApplySizeCodes(SubtitleRows& rows, const std::function<int(int)>& scaledFontSize);
void ApplyFontCodes(SubtitleRows& rows);

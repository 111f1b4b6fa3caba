#pragma once
// Small text and number helpers shared by the line formats and the operations.

#include <QString>
#include <QStringView>
#include <array>

// C atoi semantics: leading white space, an optional sign, decimal digits up to the first
// other character; 0 when no digit comes. Values beyond 32 bits saturate.
int CStrToInt(QStringView text);

// Whole-text integer conversion with a fallback: leading blanks, an optional sign, then
// decimal digits or a hexadecimal number after "$", "x" or "0x" (either case). Anything
// else (an empty text, a trailing blank, a stray character) gives `fallback`. Values
// beyond 32 bits saturate.
int StrToIntDef(QStringView text, int fallback);

// Seconds, frames or any other double truncated toward zero and saturated to 32 bits
// (NaN gives 0), so no input can overflow the conversion.
int TruncToInt(double value);

// The frame a time lies in: seconds times the frame rate, truncated toward zero. A time on
// a frame's start that binary fractions hold a hair below it (205 frames at 25 per second
// are 8.1999999999999993 s, times 25 204.99999999999997) counts as that frame. Saturated
// like TruncToInt.
int FrameAtTime(double seconds, double fps);

// The last frame of a movie of that length: the one its last instant lies in (750 frames
// at 25 per second last 30 s and end on frame 749; 10 s at 23.976 end on frame 239). A
// length a hair above a frame's start, as binary fractions hold it, still ends on the frame
// before. 0 for a length of 0 or less, without a rate or not finite; saturated like
// TruncToInt.
int LastFrameOf(double seconds, double fps);

// A position as the status bar names it: the frame and the whole milliseconds of the time
// beside it, both from one value snapped once, so that the frame named is the one at the
// time shown. The time is the position cut to the millisecond (a hair below a whole one
// counting as it), but never earlier than the first whole millisecond of the frame the
// position lies in (FrameAtTime): where a frame starts inside a millisecond (113 frames at
// 23.976 per second are 4.7130417 s) its start shows as 4.714, not as 4.713 of the frame
// before. Below zero or not finite counts as 0; without a rate the frame is 0.
struct ShownPosition {
    qint64 milliseconds = 0;
    int frame = 0;
};
ShownPosition PositionShown(double seconds, double fps);

// A time counted in whole units as subtitle lines write it (frames, tenths, hundredths,
// milliseconds or seconds): the count plus a half, truncated, a negative count the mirror of
// a positive one (2.5 gives 3, -2.5 gives -3). A count that is an exact tie but that binary
// fractions hold a hair below the half (8.7 s at 25 per second are 217.49999999999997
// frames) counts as the tie, so that every tie rounds up however the count was computed.
// Not finite stays so; see TimeInUnits for a saturated whole number.
double RoundTimeUnits(double units);

// RoundTimeUnits of seconds times units per second, saturated to 32 bits like TruncToInt.
int TimeInUnits(double seconds, double unitsPerSecond);

// Clamps a 64-bit value to the 32-bit range.
int ClampToInt(qint64 value);

// Upper case of one character, independent of the locale and always one character, so
// positions in an upper-cased copy match the original.
QString UpperSameLength(QStringView text);

// Replaces every occurrence of `pattern` (given in upper case) found in the upper-cased
// text: the first occurrence is replaced again and again until none is left, so
// replacements next to each other are found too. A replacement that itself holds the
// pattern is applied once per occurrence instead of without end.
QString ReplaceAllNoCase(const QString& text, const QString& pattern, const QString& replacement);

// The same with a case-sensitive search; `replaced` tells whether anything was replaced.
QString ReplaceAllReport(const QString& text, const QString& pattern, const QString& replacement,
                         bool& replaced);

// The text without the blanks and control characters (U+0000 to U+0020) at both ends;
// *leading, when given, receives how many were removed at the start.
QString TrimControls(const QString& text, int* leading = nullptr);
// The same as a view into the text, without a copy; `leading` gets the characters cut in front.
QStringView TrimControlsView(QStringView text, qsizetype* leading = nullptr);

// Removes every piece from a "{" to the first "}" after it (both included). A "{" without
// a "}" after it ends the removal; it and all after it stay.
QString StripBraceCodes(const QString& text);

// The display rows of a subtitle text: the text cut at its first three "|"; the fourth
// row keeps any further "|". Rows are not trimmed; missing rows are empty.
std::array<QString, 4> SplitAtFirstThreeBars(const QString& text);

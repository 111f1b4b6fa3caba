#pragma once
// Numbers typed into and written into the fields of the operation dialogs. Every reader
// turns "," into "." first, so "2,5" and "2.5" read alike whatever the user's locale;
// every writer writes "." as the decimal separator.

#include <QString>
#include <QtGlobal>
#include <optional>

// Lenient decimal reading: leading blanks are skipped, then the longest leading part
// that forms a decimal number is read (an optional sign, digits with at most one ".",
// an optional exponent of "e" or "E", an optional sign and digits). Whatever follows is
// ignored: "2.5 s" reads 2.5. A text that does not begin with a number (letters, the
// empty text) reads 0, and so does a number too large for a double.
double ReadDecimal(const QString& text);

// Strict decimal reading: the whole text, blanks around it aside, must be a decimal
// number; anything else gives nothing.
std::optional<double> ReadStrictDecimal(const QString& text);

// Leading whole number: leading blanks are skipped, then an optional sign and the digits
// that follow are read; the rest is ignored ("12.7" reads 12, a letter reads 0). Values
// beyond 32 bits saturate.
int ReadLeadingWhole(const QString& text);

// Whole number with fallback: the whole text (leading blanks aside) must be an
// optionally signed decimal whole number, else `fallback` ("12.7", "12 ", a letter and
// the empty text give the fallback). Values beyond 32 bits saturate.
int ReadWhole(const QString& text, int fallback);

// General number format: up to 15 significant digits, no trailing zeros ("2", "2.5",
// "0.04"); exponent form below 0.0001 and from 1E15 on ("1E-5", "1.5E20"). Not finite
// writes "0".
QString WriteGeneral(double value);

// A frame number: a decimal whole number.
QString WriteFrames(qint64 frames);

// Measured delays and frame rates offered for taking over: at least one and at most
// four decimals ("2.0", "1.2346").
QString WriteMeasured(double value);

// The frame of a time: seconds x rate + 0.5 truncated toward zero, with negative times
// the mirror of positive ones (-1 s at 25 fps is frame -25), half a frame rounded as the
// subtitle lines round it (RoundTimeUnits: 8.7 s at 25 fps is frame 218). Saturates; 0
// for a rate of 0 or less and for what is not finite.
qint64 SecondsToFrames(double seconds, double rate);

// The partner texts of a mirrored seconds/frames pair: each side is read leniently
// (frames may be typed with decimals). Frames to seconds gives nothing for a rate of 0 or
// less (the partner then keeps its text).
QString MirrorSecondsToFrames(const QString& secondsText, double rate);
std::optional<QString> MirrorFramesToSeconds(const QString& framesText, double rate);

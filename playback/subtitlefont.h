#pragma once
// The font and colour values of the subtitle rows, as the subtitle windows hold them.

#include "platform/core/captiontext.h"

#include <QColor>
#include <QFont>
#include <QString>
#include <array>

// A colour as the program stores it: red in the lowest byte, then green, then blue
// (0x00BBGGRR).
using TColor = int;

// The program's "transparent" colour: a window of this colour paints no background, so
// the picture under it shows through.
inline constexpr TColor ColorKey = 0x100010;

inline QColor ColorFromTColor(TColor color)
{
    return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
}

// A set of font styles.
enum FontStyle : int { fsBold = 1, fsItalic = 2, fsUnderline = 4, fsStrikeOut = 8 };
using TFontStyles = int;

// Everything a row label's font carries: face, size in points, colour and styles.
struct SubtitleFont {
    QString name;
    int size = 0;
    TColor color = 0;
    TFontStyles style = 0;
    bool operator==(const SubtitleFont&) const = default;
};

// The Qt font of a subtitle font (its colour is drawn separately).
QFont ToQFont(const SubtitleFont& font);

// The base font of the four rows, restored before every subtitle.
struct TFntFormat {
    int Size = 0;           // points
    TColor Color = 0;       // font colour
    TColor WindowColor = 0; // colour of the four windows (the colour key when transparent)
    QString FontName;
    TFontStyles Style = 0;
};

// One row of a subtitle: the caption of its label, the label's font and the colour of
// its window.
struct SubtitleRow {
    QString caption;
    SubtitleFont font;
    TColor windowColor = 0;
};

// Rows 1 to 4, top to bottom.
using SubtitleRows = std::array<SubtitleRow, 4>;


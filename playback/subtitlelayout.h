#pragma once
// Turning one subtitle text into the four rows of the subtitle windows: rows split at
// "|", packed to the bottom or the top, the base font restored, display codes and italic
// markers applied and rows wider than the allowed width re-wrapped. Pure: the widths of
// the row labels come from an injected text measure.

#include "engine/texthelpers.h" // TrimControls
#include "playback/subtitlefont.h"

#include <QString>
#include <functional>

// The switches of one showing (the settings SubtitleAdjust, Let_mDVDswitches,
// LetItalicHash, LetItalicAster and LetItalic).
struct SubtitleSwitches {
    bool adjust = true; // re-wrap rows wider than the allowed width
    bool codes = true;  // interpret display codes
    bool hash = true;   // "#" at the start or end of a row makes it italic
    bool aster = true;  // "*" likewise
    bool slash = true;  // "/" likewise
    // Styling: base font, codes and markers are applied only when one switch is on.
    bool styling() const { return codes || hash || aster || slash; }
};

struct SubtitleLayoutContext {
    bool alignedToBottom = true; // pack the rows to the bottom (else to the top)
    bool ssaText = false;        // the editor text is SubStation Alpha
    int allowedWidth = 0;        // widest row before words move up, in pixels
    // Width of a row label showing the caption in the font.
    std::function<int(const QString& caption, const SubtitleFont& font)> labelWidth;
    // A size code's number as a font size, scaled like the subtitle font.
    std::function<int(int)> scaledFontSize;
};

// Doubles every "&" that is not part of a "&&" pair, so the labels show the text as typed.
QString DoubleAmpersands(const QString& text);

// The text split into rows 1 to 4 at "|" (further separators become blanks in row 4).
std::array<QString, 4> SplitSubtitleRows(const QString& text);

// Moves the rows down until row 4 holds text (at most three passes).
void PackRowsToBottom(std::array<QString, 4>& rows);
// Moves the rows up while row 1 holds nothing but blanks (at most three passes).
void PackRowsToTop(std::array<QString, 4>& rows);

// Cuts a leading and then a trailing `marker` off the row; each one makes the font italic.
void StripItalicMarker(QString& row, SubtitleFont& font, QChar marker);

// Lays the text out over the rows. `rows` holds the labels' state from the previous
// subtitle (without styling their fonts stay). A row longer than a label shows is cut to
// the start it shows before the re-wrap. On return each caption carries one blank on each
// side (an empty row is two blanks). Returns whether styling was on.
bool LayoutSubtitle(const QString& text, const SubtitleSwitches& switches, const TFntFormat& base,
                    const SubtitleLayoutContext& context, SubtitleRows& rows);

// Moves words of each row wider than the allowed width into the row above it
// (4 into 3, 3 into 2, 2 into 1).
void WrapRows(SubtitleRows& rows, const SubtitleLayoutContext& context);

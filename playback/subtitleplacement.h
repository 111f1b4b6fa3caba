#pragma once
// Where the four subtitle windows go over the player window: the outline distance for a
// font size, the vertical place by anchor kind and elevation, and the horizontal centring.

#include <QRect>
#include <array>

// Outline distance in pixels for the font size of row 1: 1 below 14 points, 2 below 16,
// else 3.
int OutlineOffsetForSize(int fontSize);

struct OutlineShift {
    int dx = 0;
    int dy = 0;
};

// The places of the eight outline copies around a row label: four diagonals (one pixel
// nearer for a 3-pixel outline), then left, right, down, up.
std::array<OutlineShift, 8> OutlineShifts(int offset);

// The player window as the placement sees it.
struct PlayerFrame {
    QRect player;           // the player window, in the coordinates the windows are placed in
    int videoTop = 0;       // top of its video area, relative to the player window
    int videoHeight = 0;
    int controlHeight = 0;  // height of its control strip when that is visible, else 0
    bool hasPicture = true; // the movie has a picture (source height above 0)
};

struct VerticalPlacement {
    int anchorKind = 0; // 0 bottom of the picture, 1 top of the picture,
                        // 2 two thirds down the player window, 3 top of the player window
    bool alignedToBottom = true;
    double videoHeightScale = 1.0; // picture height / 256
    int elevation = 0;             // elevation steps, negative moves the rows down
};

// Tops of windows 1 to 4 of the given heights: window 4 at its anchor, lifted by the
// elevation and kept within the player window, the others stacked above it.
std::array<int, 4> PlaceRowsVertically(const PlayerFrame& frame, const std::array<int, 4>& heights,
                                       const VerticalPlacement& placement);

// Lefts of windows 1 to 4 whose labels have the given widths, each centred on `centre`;
// aligned to the left, all take the smallest of those lefts.
std::array<int, 4> CenterRows(int centre, const std::array<int, 4>& labelWidths, bool alignedToLeft);

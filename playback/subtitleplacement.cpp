/*
 * Computes pixel positions for the four stacked subtitle windows and their outline copies, without
 * shared state. Only window 4 is placed vertically by anchor, elevation and limits; the other tops
 * follow from it by subtracting heights. The lefts come from the label widths in a separate call.
 */
#include "playback/subtitleplacement.h"

#include <algorithm>
#include <cmath>

int OutlineOffsetForSize(int fontSize)
{
    if (fontSize < 14)
        return 1;
    if (fontSize < 16)
        return 2;
    return 3;
}

std::array<OutlineShift, 8> OutlineShifts(int o)
{
    const int d = o == 3 ? o - 1 : o;
    return {{{-d, -d}, {d, d}, {d, -d}, {-d, d}, {-o, 0}, {o, 0}, {0, o}, {0, -o}}};
}

std::array<int, 4> PlaceRowsVertically(const PlayerFrame& frame, const std::array<int, 4>& h,
                                       const VerticalPlacement& placement)
{
    const QRect& p = frame.player;
    // With a scale of 2 and an elevation of 6 the lift is 2 * 6 / 3 = 4 pixels.
    const double e = placement.videoHeightScale * placement.elevation / 3.0;
    double wanted = 0;
    switch (placement.anchorKind) {
    // Three row heights leave room for the windows stacked above window 4, so with equal heights
    // and no elevation window 1 starts at the top of the picture.
    case 1: wanted = p.top() + frame.videoTop + 3.0 * h[0] - e; break;
    case 2: wanted = p.top() + p.height() * 2.0 / 3.0 - h[3] - e; break;
    case 3: wanted = p.top() + 3.0 * h[0] - e; break;
    default: wanted = p.top() + frame.videoTop + frame.videoHeight - h[3] - e; break;
    }
    // Truncated toward zero; saturated so a wild elevation cannot overflow.
    int y = int(std::clamp(std::trunc(wanted), -1e9, 1e9));

    const int bottom = p.top() + p.height() - frame.controlHeight;
    const int lowest = placement.alignedToBottom ? bottom - h[3] : bottom + h[3];
    const int highest = placement.alignedToBottom ? p.top() + h[0] : p.top() + 3 * h[0];
    y = std::max(y, highest);
    y = std::min(y, lowest); // the lower limit wins when the two cross

    std::array<int, 4> tops{};
    // Without a picture the anchor and the elevation have no effect.
    tops[3] = frame.hasPicture ? y : lowest;
    for (int i = 2; i >= 0; --i)
        tops[i] = tops[i + 1] - h[i];
    return tops;
}

std::array<int, 4> CenterRows(int centre, const std::array<int, 4>& labelWidths, bool alignedToLeft)
{
    std::array<int, 4> lefts{};
    for (int i = 0; i < 4; ++i)
        lefts[i] = centre - int(std::floor(labelWidths[i] / 2.0));
    if (alignedToLeft)
        lefts.fill(*std::min_element(lefts.begin(), lefts.end()));
    return lefts;
}

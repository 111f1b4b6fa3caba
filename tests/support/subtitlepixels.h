#pragma once
// Counting the pixels of the subtitle colour the x11 tests give their subtitles.

#include <QImage>
#include <QRect>

constexpr QRgb SubtitleColour = qRgb(255, 0, 255); // "{c:$FF00FF}"

// Pixels of the subtitle colour inside the rectangle of the grabbed window.
inline int SubtitlePixels(const QImage& shot, const QRect& area)
{
    int count = 0;
    const QRect inside = area.intersected(shot.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            count += shot.pixel(x, y) == SubtitleColour;
    return count;
}

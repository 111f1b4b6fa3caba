#pragma once
// Comparing pictures the program shows or saves with the frames ffmpeg decodes.

#include <QImage>
#include <QRect>
#include <QString>

namespace FrameCompare {

// The clip's frame at a time as ffmpeg decodes it (RGB32), written into the folder; null
// when ffmpeg failed.
QImage referenceFrame(const QString& clip, double seconds, const QString& folder);
// Mean difference of the colour channels of two pictures, 0 to 255; the first is scaled to
// the size of the second.
double meanDifference(const QImage& shown, const QImage& reference);
// The bounding rectangle of the pixels of an area that are not near black; empty when all are.
QRect litBounds(const QImage& shot, const QRect& area);

} // namespace FrameCompare

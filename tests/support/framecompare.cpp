/*
 * Produces a still frame of a clip through the ffmpeg program and measures pictures pixel by
 * pixel. The reference frame travels through a PNG in the caller's folder and comes back as an
 * image that the mean difference can take as its second argument.
 */
#include "support/framecompare.h"

#include <QColor>
#include <QProcess>
#include <cstdlib>

namespace FrameCompare {

QImage referenceFrame(const QString& clip, double seconds, const QString& folder)
{
    // The name depends on the time alone, so a second call for 1.5 seconds reuses frame_1.5.png in
    // that folder; -y lets ffmpeg replace it without asking.
    const QString out = folder + QStringLiteral("/frame_%1.png").arg(seconds);
    QProcess ffmpeg;
    ffmpeg.start(QStringLiteral("ffmpeg"), {QStringLiteral("-loglevel"), QStringLiteral("error"), QStringLiteral("-y"),
                                            QStringLiteral("-ss"), QString::number(seconds), QStringLiteral("-i"), clip,
                                            QStringLiteral("-frames:v"), QStringLiteral("1"), out});
    ffmpeg.waitForFinished(60000);
    return QImage(out).convertToFormat(QImage::Format_RGB32);
}

double meanDifference(const QImage& shown, const QImage& reference)
{
    // A missing picture counts as the greatest possible difference, so it cannot pass for a match.
    if (shown.isNull() || reference.isNull())
        return 255.0;
    const QImage a = shown.convertToFormat(QImage::Format_RGB32).scaled(reference.size());
    double sum = 0.0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = reference.pixel(x, y);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q));
        }
    // Three channels per pixel: if only red differs, by 30 everywhere, the result is 10.
    return sum / (3.0 * a.width() * a.height());
}

QRect litBounds(const QImage& shot, const QRect& area)
{
    const QRect inside = area.intersected(shot.rect());
    // Starts empty and grows by each pixel whose strongest channel exceeds 40.
    QRect bounds;
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            if (QColor(shot.pixel(x, y)).value() > 40)
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

} // namespace FrameCompare

// The picture and window geometry arithmetic.
#include "mainwindow/videogeometry.h"

#include <algorithm>
#include <cmath>

// A strip taller than the window leaves a height of 0 and so a scale of 0. A 1600x800 source in an
// 800x650 window with a strip of 50 gets min(0.5, 0.75) = 0.5.
double FitScale(QSize window, int strip, QSize source)
{
    if (source.width() <= 0 || source.height() <= 0)
        return 1.0;
    const double byWidth = double(std::max(window.width(), 0)) / source.width();
    const double byHeight = double(std::max(window.height() - std::max(strip, 0), 0)) / source.height();
    return std::min(byWidth, byHeight);
}

double ZoomFactor(int zoom)
{
    const int z = zoom < 0 ? zoom / 2 : zoom; // halved toward zero when negative
    // The floor of 0 takes effect from a zoom of -200 down, so the factor never turns negative.
    return std::max(z + 100, 0) * 0.01;
}

namespace {

// Casting NaN or infinity to int is undefined in C++, so both become 0.
int truncated(double value)
{
    return std::isfinite(value) ? int(std::trunc(value)) : 0;
}

double usableRatio(double ratio)
{
    return std::isfinite(ratio) && ratio > 0 ? ratio : 1.0;
}

} // namespace

QRect PictureRect(const PictureTransform& transform, QSize window, int strip, QSize source)
{
    const double fit = FitScale(window, strip, source);
    const double factor = ZoomFactor(transform.zoom);
    const int width = std::max(truncated(std::max(source.width(), 0) * factor * fit), 0);
    const int height =
        std::max(truncated(std::max(source.height(), 0) * factor * fit * usableRatio(transform.heightRatio)), 0);
    const int x0 = (window.width() - width) / 2;
    const int y0 = (window.height() - height - std::max(strip, 0)) / 2;
    // The shift scales with the fit but not with the zoom: at fit 2 a horizontal of 10 moves the
    // picture 10 pixels right at any zoom.
    const int left = truncated(transform.horizontal * fit * 0.5 + x0);
    const int top = truncated(y0 - transform.elevation * fit * 0.5);
    return {left, top, width, height};
}

std::optional<int> PanScanZoom(double percent, const PictureTransform& transform, QSize window, QSize source,
                               double fit)
{
    const double ratio = transform.heightRatio;
    if (source.width() <= 0 || source.height() <= 0 || window.width() <= 0 || window.height() <= 0
        || !std::isfinite(ratio) || ratio <= 0 || !std::isfinite(fit) || fit <= 0)
        return std::nullopt;
    // Solves for the zoom that scales the fitted height, plus half the fitted shift in either
    // direction, to the asked percent of the window. A 400x200 source in an 800x600 window at fit
    // 2, unstretched and unshifted, gives 60000 / 400 - 100 = 50 for 100 percent.
    const double zH = window.height() * percent
                          / (source.height() * ratio * fit + std::abs(transform.elevation) * fit * 0.5)
                      - 100;
    const double zW = window.width() * percent / (source.width() * fit + std::abs(transform.horizontal) * fit * 0.5)
                      - 100;
    const bool windowWider = double(window.width()) / window.height() >= source.width() / (source.height() * ratio);
    const double zoom = windowWider ? zW : zH;
    // The checks above leave percent out, so a non-finite one is caught here; the clamp keeps the
    // cast within int.
    if (!std::isfinite(zoom))
        return std::nullopt;
    return int(std::trunc(std::clamp(zoom, -1e6, 1e6)));
}

int VideoPanelHeight(int wanted, int area, int splitter)
{
    const int room = area - splitter;
    const int height = std::max(wanted, 100);
    // The 100 below the splitter wins over the 100 above it: area 150 and splitter 5 leave 145, so
    // the video gets 45.
    return std::max(room - height >= 100 ? height : room - 100, 0);
}

int VideoPanelHeightForRatio(double ratio, int area, int splitter)
{
    // A ratio that is not finite counts as half the area.
    const double share = std::isfinite(ratio) ? std::clamp(ratio, 0.0, 1.0) : 0.5;
    return VideoPanelHeight(int(area * share), area, splitter);
}

QSize ClientSizeForPicture(QSize picture, QSize client, QSize videoPanel, int videoPanelStrip)
{
    const int aroundWidth = std::max(client.width() - videoPanel.width(), 0);
    const int aroundHeight = std::max(client.height() - videoPanel.height(), 0);
    return {std::max(picture.width(), 0) + aroundWidth,
            std::max(picture.height(), 0) + aroundHeight + std::max(videoPanelStrip, 0)};
}

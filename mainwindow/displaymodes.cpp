// Choosing the full-screen display mode and monitor.
#include "mainwindow/displaymodes.h"

#include <QComboBox>
#include <algorithm>

// Turns the system's display modes into the choices full screen needs; values go in and come out,
// and nothing here sets a mode. The list is built first, with its sizes in ascending width, and
// the mode choice walks them in that order, so the first size that fits is also the narrowest.
// Depth is looked up last, for whatever size was settled on. The text helpers convert between a
// size and its combo box item, and the monitor choice works on its own from a list of rectangles.
DisplayModeList BuildDisplayModeList(const QList<DisplayMode>& modes)
{
    DisplayModeList list;
    list.modes = modes;
    for (const DisplayMode& mode : modes)
        if (!list.sizes.contains(QSize(mode.width, mode.height)))
            list.sizes.append(QSize(mode.width, mode.height));
    // Only widths are compared: 1280x1024, 800x600, 1280x720 becomes 800x600, 1280x1024, 1280x720.
    std::stable_sort(list.sizes.begin(), list.sizes.end(),
                     [](const QSize& a, const QSize& b) { return a.width() < b.width(); });
    list.built = true;
    return list;
}

bool IsNewDisplaySize(const QList<DisplayMode>& modes, int width, int height)
{
    return std::none_of(modes.begin(), modes.end(),
                        [&](const DisplayMode& m) { return m.width == width && m.height == height; });
}

int HighestDepthForSize(const QList<DisplayMode>& modes, int width, int height)
{
    int depth = 0;
    for (const DisplayMode& m : modes)
        if (m.width == width && m.height == height)
            depth = std::max(depth, m.bitsPerPixel);
    return depth;
}

DisplayMode ChooseFullScreenMode(const FullScreenModeRequest& request, const DisplayModeList& list, QSize picture,
                                 const DisplayMode& current, int refreshRate)
{
    // The current size and depth stay when no kind applies, or when no listed size passes the test
    // below.
    DisplayMode mode{current.width, current.height, current.bitsPerPixel, refreshRate};
    if (request.kindOfResChange == 1) {
        mode.width = request.fixed.width();
        mode.height = request.fixed.height();
    } else if (request.kindOfResChange == 2) {
        for (const QSize& size : list.sizes) {
            const bool holds = size.width() >= picture.width() && size.height() >= picture.height();
            // The cap is matched by equality, so it ends the walk only when it is itself a listed
            // size. With 640x480, 800x600 and 1024x768 listed, a 1000x500 picture takes 1024x768,
            // or 800x600 when capped there.
            if (holds || (request.capped && size == request.cap)) {
                mode.width = size.width();
                mode.height = size.height();
                break;
            }
        }
    }
    if (request.kindOfColChange == 1) {
        // 0 when the size is not listed: the depth then stays as it is.
        mode.bitsPerPixel = HighestDepthForSize(list.modes, mode.width, mode.height);
    }
    return mode;
}

QString DisplayModeText(const DisplayMode& mode)
{
    return QStringLiteral("%1x%2x%3").arg(mode.width).arg(mode.height).arg(mode.bitsPerPixel);
}

QSize ParseResolutionText(const QString& text)
{
    const qsizetype x = text.indexOf(u'x');
    const auto number = [](const QString& digits) {
        bool ok = false;
        const int value = digits.trimmed().toInt(&ok);
        return ok ? value : 0;
    };
    // Text without an "x" counts as a width alone: "800" gives 800 and 0.
    if (x < 0)
        return {number(text), 0};
    return {number(text.left(x)), number(text.mid(x + 1))};
}

void ParseResolutionItem(const QComboBox* box, int& width, int& height)
{
    // A null box reads as empty text, so both results become 0.
    const QSize size = ParseResolutionText(box ? box->currentText() : QString());
    width = size.width();
    height = size.height();
}

void SelectResolutionItem(QComboBox* box, int width, int height)
{
    if (box)
        box->setCurrentIndex(box->findText(QStringLiteral("%1x%2").arg(width).arg(height)));
}

MonitorChoice ChooseFullScreenMonitor(int index, const QList<QRect>& monitors)
{
    MonitorChoice choice;
    const int count = int(monitors.size());
    // Index 3 with two monitors checks item 3, shows four items, enables two and uses the
    // rectangle of monitor 0.
    choice.checkedItem = index >= 0 && index <= 9 ? index : 0;
    // The items of monitors 1 to n + 1: the stored choice stays in sight when its monitor
    // is absent.
    choice.visibleItems = std::clamp(std::max(std::min(index, 9), count - 1) + 1, 1, 10);
    choice.enabledItems = std::clamp(count, 1, 10);
    if (index >= 0 && index < count)
        choice.rect = monitors[index];
    else if (count > 0)
        choice.rect = monitors[0];
    return choice;
}

// The kept places of the windows, held to the screens.
#include "playback/windowplaces.h"

#include "platform/displaysettings.h"
#include "platform/services.h"
#include "platform/windowcontrol.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <algorithm>

namespace {

// The frame around a shown window; none for one not shown or without a frame.
QMargins ShownFrame(const QWidget* window)
{
    if (!window || !window->isWindow() || !window->isVisible()
        || window->windowFlags().testFlag(Qt::FramelessWindowHint))
        return {};
    // The native window knows its frame once the window manager has drawn one; the
    // widget's frame geometry may not have been brought up to date yet.
    const QWindow* handle = window->windowHandle();
    return handle ? handle->frameMargins() : QMargins();
}

} // namespace

DesktopArea CurrentDesktop(const QWidget* window)
{
    DesktopArea desktop;
    const QScreen* screen = window && window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (screen)
        desktop.available = screen->availableVirtualGeometry();
    if (Platform().displays)
        desktop.monitors = Platform().displays->monitors();
    if (window && !window->windowFlags().testFlag(Qt::FramelessWindowHint)) {
        desktop.frame = ShownFrame(window);
        if (desktop.frame.isNull() && window->parentWidget())
            desktop.frame = ShownFrame(window->parentWidget()->window());
        else if (desktop.frame.isNull() && window->isWindow() && Platform().windows)
            desktop.frame = Platform().windows->frameBeforeShown(const_cast<QWidget*>(window));
    }
    return desktop;
}

QRect InnerArea(const DesktopArea& desktop)
{
    return desktop.available.isValid() ? desktop.available.marginsRemoved(desktop.frame) : QRect();
}

QSize HeldSize(QSize size, const QRect& area)
{
    size = size.expandedTo(QSize(0, 0));
    return area.isValid() ? size.boundedTo(area.size()) : size;
}

QRect WindowPlaceOnMonitors(const QRect& stored, const QList<QRect>& monitors)
{
    // Enough of the window on a monitor to take hold of it with the mouse.
    constexpr int ReachableStrip = 40;
    if (monitors.isEmpty())
        return stored;
    for (const QRect& monitor : monitors) {
        const QRect shared = monitor.intersected(stored);
        if (shared.width() >= std::min(ReachableStrip, stored.width())
            && shared.height() >= std::min(ReachableStrip, stored.height()) && !shared.isEmpty())
            return stored;
    }
    const QRect primary = monitors.constFirst();
    QRect placed(QPoint(0, 0), stored.size().boundedTo(primary.size()));
    placed.moveCenter(primary.center());
    return placed;
}

QRect FittedToArea(const QRect& stored, const QRect& area)
{
    QRect place(stored.topLeft(), HeldSize(stored.size(), area));
    if (area.isValid()) {
        if (stored.width() > area.width())
            place.moveLeft(area.left());
        if (stored.height() > area.height())
            place.moveTop(area.top());
    }
    return place;
}

QRect HeldPlace(const QRect& stored, const DesktopArea& desktop)
{
    return WindowPlaceOnMonitors(FittedToArea(stored, InnerArea(desktop)), desktop.monitors);
}

QRect KeptPlace(const QWidget& window)
{
    return window.isMaximized() || window.isFullScreen() ? window.normalGeometry() : window.geometry();
}

void PutAtKeptPlace(QWidget& window, const QRect& stored, const DesktopArea& desktop)
{
    window.setGeometry(HeldPlace(stored, desktop));
}

void ResizeToKeptSize(QWidget& window, QSize stored, const DesktopArea& desktop)
{
    window.resize(HeldSize(stored, InnerArea(desktop)));
}

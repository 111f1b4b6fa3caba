// Stacking and activation of top-level windows.
#include "platform/windowcontrol.h"

#include "platform/x11link.h"

#include <QApplication>
#include <QWindow>
#include <xcb/xcb.h>

void X11WindowControl::setTopmost(QWidget* window, bool topmost)
{
    if (!window)
        return;
    // The native window takes the flag in place (the X11 window state changes); setting
    // it on the widget would re-create and hide the window.
    if (QWindow* handle = window->window()->windowHandle())
        handle->setFlag(Qt::WindowStaysOnTopHint, topmost);
    else
        window->window()->setWindowFlag(Qt::WindowStaysOnTopHint, topmost);
}

void X11WindowControl::setOwner(QWidget* window, QWidget* owner)
{
    if (!window || !owner)
        return;
    QWidget* top = window->window();
    QWidget* ownerTop = owner->window();
    // Qt names the owner it knows when it maps the window; a window manager reads the name
    // again when it changes.
    if (QWindow* handle = top->windowHandle())
        handle->setTransientParent(ownerTop->windowHandle());
    xcb_connection_t* connection = X11Connection();
    const xcb_window_t shown = xcb_window_t(top->internalWinId());
    const xcb_window_t named = xcb_window_t(ownerTop->internalWinId());
    if (!connection || !shown || !named || top == ownerTop)
        return;
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, shown, XCB_ATOM_WM_TRANSIENT_FOR, XCB_ATOM_WINDOW, 32, 1,
                        &named);
    xcb_flush(connection);
}

void X11WindowControl::activate(QWidget* window)
{
    if (!window)
        return;
    QWidget* top = window->window();
    top->raise();
    top->activateWindow();
}

bool X11WindowControl::isActive(const QWidget* window) const
{
    return window && QApplication::activeWindow() == window->window();
}

void FakeWindowControl::setTopmost(QWidget* window, bool topmost)
{
    calls << QStringLiteral("topmost %1 %2").arg(window ? window->objectName() : QString(),
                                                 topmost ? QStringLiteral("on") : QStringLiteral("off"));
}

void FakeWindowControl::setOwner(QWidget* window, QWidget* owner)
{
    calls << QStringLiteral("owner %1 %2").arg(window ? window->objectName() : QString(),
                                               owner ? owner->objectName() : QString());
}

void FakeWindowControl::activate(QWidget* window)
{
    calls << QStringLiteral("activate %1").arg(window ? window->objectName() : QString());
    active = window;
}

// Stacking and activation of top-level windows.
#include "platform/windowcontrol.h"

#include <QApplication>
#include <QWindow>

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

void FakeWindowControl::activate(QWidget* window)
{
    calls << QStringLiteral("activate %1").arg(window ? window->objectName() : QString());
    active = window;
}

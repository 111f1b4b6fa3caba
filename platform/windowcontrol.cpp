// Stacking and activation of top-level windows.
#include "platform/windowcontrol.h"

#include "platform/x11requests.h"

#include <QApplication>
#include <QThread>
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
    xcb_connection_t* c = X11Connection();
    const xcb_window_t shown = xcb_window_t(top->internalWinId());
    const xcb_window_t named = xcb_window_t(ownerTop->internalWinId());
    if (!c || !shown || !named || top == ownerTop)
        return;
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, shown, XCB_ATOM_WM_TRANSIENT_FOR, XCB_ATOM_WINDOW, 32, 1, &named);
    xcb_flush(c);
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

QMargins X11WindowControl::frameBeforeShown(QWidget* window)
{
    // A window manager answers at once; one that does not is not waited for long.
    constexpr int AnswerWaitMs = 500;
    constexpr int PollMs = 5;
    xcb_connection_t* c = X11Connection();
    if (!window || !c || !X11WindowManagerRuns(c)
        || !X11ListProperty(c, X11Root(c), X11Atom(c, "_NET_SUPPORTED"), XCB_ATOM_ATOM)
                .contains(X11Atom(c, "_NET_REQUEST_FRAME_EXTENTS")))
        return {};
    // The native window exists from here on, as it would once shown.
    const auto id = xcb_window_t(window->window()->winId());
    X11AskWindowManager(c, id, "_NET_REQUEST_FRAME_EXTENTS");
    const xcb_atom_t extents = X11Atom(c, "_NET_FRAME_EXTENTS");
    for (int waited = 0; waited <= AnswerWaitMs; waited += PollMs) {
        const QList<quint32> frame = X11ListProperty(c, id, extents, XCB_ATOM_CARDINAL); // left, right, top, bottom
        if (frame.size() == 4)
            return QMargins(int(frame[0]), int(frame[2]), int(frame[1]), int(frame[3]));
        QThread::msleep(PollMs);
    }
    return {};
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

// Stacking and activation of top-level windows.
#include "platform/windowcontrol.h"

#include "platform/x11link.h"

#include <QApplication>
#include <QThread>
#include <QWindow>
#include <cstdlib>
#include <cstring>
#include <xcb/xcb.h>

namespace {

xcb_atom_t atomNamed(xcb_connection_t* c, const char* name)
{
    xcb_intern_atom_reply_t* reply =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(std::strlen(name)), name), nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return atom;
}

// The values of a window's 32-bit list property of that type; empty when it has none.
QList<quint32> listProperty(xcb_connection_t* c, xcb_window_t window, xcb_atom_t property, xcb_atom_t type)
{
    QList<quint32> values;
    xcb_get_property_reply_t* reply =
        xcb_get_property_reply(c, xcb_get_property(c, 0, window, property, type, 0, 4096), nullptr);
    if (reply && reply->format == 32) {
        const auto* data = static_cast<const quint32*>(xcb_get_property_value(reply));
        values = QList<quint32>(data, data + xcb_get_property_value_length(reply) / 4);
    }
    std::free(reply);
    return values;
}

// A window manager runs (its check window names itself; a property left by one that ended
// names a window that is gone) and tells the frame of a window before it is shown.
bool managerTellsFrames(xcb_connection_t* c, xcb_window_t root)
{
    const xcb_atom_t check = atomNamed(c, "_NET_SUPPORTING_WM_CHECK");
    const QList<quint32> child = listProperty(c, root, check, XCB_ATOM_WINDOW);
    if (child.isEmpty() || listProperty(c, child[0], check, XCB_ATOM_WINDOW).value(0) != child[0])
        return false;
    return listProperty(c, root, atomNamed(c, "_NET_SUPPORTED"), XCB_ATOM_ATOM)
        .contains(atomNamed(c, "_NET_REQUEST_FRAME_EXTENTS"));
}

} // namespace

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

QMargins X11WindowControl::frameBeforeShown(QWidget* window)
{
    // A window manager answers at once; one that does not is not waited for long.
    constexpr int AnswerWaitMs = 500;
    constexpr int PollMs = 5;
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!window || !x11)
        return {};
    xcb_connection_t* c = x11->connection();
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    if (!managerTellsFrames(c, root))
        return {};
    // The native window exists from here on, as it would once shown.
    const auto id = xcb_window_t(window->window()->winId());
    const xcb_atom_t extents = atomNamed(c, "_NET_FRAME_EXTENTS");
    xcb_client_message_event_t request{};
    request.response_type = XCB_CLIENT_MESSAGE;
    request.format = 32;
    request.window = id;
    request.type = atomNamed(c, "_NET_REQUEST_FRAME_EXTENTS");
    xcb_send_event(c, 0, root, XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&request));
    xcb_flush(c);
    for (int waited = 0; waited <= AnswerWaitMs; waited += PollMs) {
        const QList<quint32> frame = listProperty(c, id, extents, XCB_ATOM_CARDINAL); // left, right, top, bottom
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

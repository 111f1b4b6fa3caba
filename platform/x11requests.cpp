// The X11 requests the files of this folder share.
#include "platform/x11requests.h"

#include <QGuiApplication>
#include <cstdlib>
#include <cstring>
// Xlib last: its macros clash with Qt's names.
#include <X11/Xlib.h>

xcb_window_t X11Root(xcb_connection_t* c)
{
    // Without an Xlib display the root of the first screen is taken, which needs a non-null
    // connection.
    if (_XDisplay* display = X11Display())
        return xcb_window_t(DefaultRootWindow(display));
    return xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
}

xcb_atom_t X11Atom(xcb_connection_t* c, const char* name)
{
    // The 0 makes the server create an unknown name instead of answering none. Each call waits for
    // a round trip.
    xcb_intern_atom_reply_t* reply =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(std::strlen(name)), name), nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return atom;
}

QList<quint32> X11ListProperty(xcb_connection_t* c, xcb_window_t window, xcb_atom_t property, xcb_atom_t type)
{
    QList<quint32> values;
    // The length counts 32-bit units, so at most 4096 values are read and a longer list is cut
    // off.
    xcb_get_property_reply_t* reply =
        xcb_get_property_reply(c, xcb_get_property(c, 0, window, property, type, 0, 4096), nullptr);
    if (reply && reply->format == 32) {
        const auto* data = static_cast<const quint32*>(xcb_get_property_value(reply));
        // The value length is in bytes: 16 bytes give 4 values. They are copied here because the
        // data lies inside the reply freed below.
        values = QList<quint32>(data, data + xcb_get_property_value_length(reply) / 4);
    }
    std::free(reply);
    return values;
}

bool X11WindowManagerRuns(xcb_connection_t* c)
{
    const xcb_atom_t check = X11Atom(c, "_NET_SUPPORTING_WM_CHECK");
    const QList<quint32> child = X11ListProperty(c, X11Root(c), check, XCB_ATOM_WINDOW);
    // The window named by the root must name itself in the same property; this rejects a leftover
    // entry whose window is gone.
    return !child.isEmpty() && X11ListProperty(c, child[0], check, XCB_ATOM_WINDOW).value(0) == child[0];
}

void X11AskWindowManager(xcb_connection_t* c, xcb_window_t window, const char* type,
                         const std::array<quint32, 5>& data)
{
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = X11Atom(c, type);
    for (size_t i = 0; i < data.size(); ++i)
        message.data.data32[i] = data[i];
    // The event goes to the root with these masks because a window manager listens there;
    // message.window says which window is meant.
    xcb_send_event(c, 0, X11Root(c), XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&message));
    // xcb buffers requests, so without the flush the message could stay unsent.
    xcb_flush(c);
}

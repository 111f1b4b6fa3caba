// Top-level windows of the X display.
#include "support/x11windows.h"

#include "platform/x11requests.h"

#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QThread>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <memory>
#include <vector>
#include <xcb/xcb.h>
// Xlib last: its macros clash with Qt's names.
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

namespace {

// Reads at most 1024 units of four bytes, so a title is cut after 4096 bytes. A window without the
// property, or with one of another type than `utf8`, gives an empty title, as does a window that
// is gone by now. The caller passes the atoms in so that a whole list of windows needs them looked
// up just once.
QString windowTitle(xcb_connection_t* c, xcb_window_t w, xcb_atom_t netWmName, xcb_atom_t utf8)
{
    xcb_get_property_reply_t* reply =
        xcb_get_property_reply(c, xcb_get_property(c, 0, w, netWmName, utf8, 0, 1024), nullptr);
    QString title;
    if (reply) {
        title = QString::fromUtf8(static_cast<const char*>(xcb_get_property_value(reply)),
                                  xcb_get_property_value_length(reply));
        std::free(reply);
    }
    return title;
}

// Whether the process the window names as its own (_NET_WM_PID) has ended: a program
// killed by a test can leave a child it forked (a library's helper stuck before its exec)
// holding its X connection, and with it the dead program's windows.
bool ownerGone(xcb_connection_t* c, xcb_window_t w)
{
    // A window without the property gives 0 here. The check for pid > 0 below is needed because
    // kill() takes 0 to mean the caller's own process group.
    const auto pid = pid_t(X11ListProperty(c, w, X11Atom(c, "_NET_WM_PID"), XCB_ATOM_CARDINAL).value(0));
    // Signal 0 delivers nothing and just tests whether the process exists. A failure with EPERM
    // means that it does exist under another user, so ESRCH alone counts as gone.
    return pid > 0 && ::kill(pid, 0) != 0 && errno == ESRCH;
}

bool isShown(xcb_connection_t* c, xcb_window_t w)
{
    xcb_get_window_attributes_reply_t* reply =
        xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, w), nullptr);
    // Viewable means that the window and its ancestors are mapped. The reply is null when the
    // window was destroyed after it was listed, and such a window counts as not shown.
    const bool shown = reply && reply->map_state == XCB_MAP_STATE_VIEWABLE;
    std::free(reply);
    return shown && !ownerGone(c, w);
}

// A window of no size that takes no input, on a connection of another program.
xcb_window_t inputOnlyWindow(xcb_connection_t* c)
{
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    const xcb_window_t window = xcb_generate_id(c);
    // X refuses a width or height of 0, hence 1 x 1. The window is not mapped, so it does not
    // appear on the screen; it serves as an address for selections.
    xcb_create_window(c, XCB_COPY_FROM_PARENT, window, screen->root, 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
                      screen->root_visual, 0, nullptr);
    return window;
}

// XCB_NONE stands both for no owner and for a failed request. Waiting for the reply also makes the
// server handle what was sent earlier on this connection, which takeSelectionsAndEnd() relies on.
xcb_window_t selectionOwner(xcb_connection_t* c, xcb_atom_t selection)
{
    xcb_get_selection_owner_reply_t* reply =
        xcb_get_selection_owner_reply(c, xcb_get_selection_owner(c, selection), nullptr);
    const xcb_window_t owner = reply ? reply->owner : xcb_window_t(XCB_NONE);
    std::free(reply);
    return owner;
}

} // namespace

namespace X11Windows {

bool windowManagerPresent()
{
    xcb_connection_t* c = X11Connection();
    return c && X11WindowManagerRuns(c);
}

QList<ShownWindow> shownWindows()
{
    QList<ShownWindow> shown;
    xcb_connection_t* c = X11Connection();
    if (!c)
        return shown;
    const xcb_window_t root = X11Root(c);
    const xcb_atom_t netWmName = X11Atom(c, "_NET_WM_NAME");
    const xcb_atom_t utf8 = X11Atom(c, "UTF8_STRING");
    // Under a window manager the top-level windows sit in its frames: its client list names
    // them. Without one they are the root's children.
    const QList<quint32> clients = X11ListProperty(c, root, X11Atom(c, "_NET_CLIENT_LIST"), XCB_ATOM_WINDOW);
    // The list is a property of the root window and can outlive the window manager that wrote it,
    // so it counts just while one runs. An empty list falls through to the root's children.
    if (windowManagerPresent() && !clients.isEmpty()) {
        for (const quint32 id : clients)
            if (isShown(c, id))
                shown.append({id, windowTitle(c, id, netWmName, utf8)});
        return shown;
    }
    xcb_query_tree_reply_t* tree = xcb_query_tree_reply(c, xcb_query_tree(c, root), nullptr);
    if (!tree)
        return shown;
    const xcb_window_t* children = xcb_query_tree_children(tree);
    for (int i = 0; i < xcb_query_tree_children_length(tree); ++i)
        if (isShown(c, children[i]))
            shown.append({children[i], windowTitle(c, children[i], netWmName, utf8)});
    std::free(tree);
    return shown;
}

// With several matches the first in the order of shownWindows() wins, and an empty prefix matches
// any shown window. 0 is free to mean none because X gives no window that id.
quint32 findShownWindow(const QString& prefix)
{
    for (const ShownWindow& w : shownWindows())
        if (w.title.startsWith(prefix))
            return w.id;
    return 0;
}

// True means that the message was sent, not that the window closed: the program may ask the user
// first or ignore it, so a caller has to wait for the window to go.
bool requestClose(quint32 window)
{
    xcb_connection_t* c = X11Connection();
    if (!c || !window)
        return false;
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = window;
    event.type = X11Atom(c, "WM_PROTOCOLS");
    event.data.data32[0] = X11Atom(c, "WM_DELETE_WINDOW");
    event.data.data32[1] = XCB_CURRENT_TIME;
    // With an empty event mask the server delivers the event to the client that created the
    // window, whatever events that client selected.
    xcb_send_event(c, 0, window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&event));
    // No reply is awaited here, so without the flush the message could stay in the connection's
    // buffer.
    xcb_flush(c);
    return true;
}

QSize windowSize(quint32 window)
{
    xcb_connection_t* c = X11Connection();
    if (!c || !window)
        return {};
    xcb_get_geometry_reply_t* reply = xcb_get_geometry_reply(c, xcb_get_geometry(c, window), nullptr);
    const QSize size = reply ? QSize(reply->width, reply->height) : QSize();
    std::free(reply);
    return size;
}

bool pressKeys(const QStringList& keyNames)
{
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        return false;
    int eventBase = 0, errorBase = 0, major = 0, minor = 0;
    std::vector<KeyCode> codes;
    bool known = XTestQueryExtension(display, &eventBase, &errorBase, &major, &minor);
    for (const QString& name : keyNames) {
        const KeySym symbol = XStringToKeysym(name.toLatin1().constData());
        // The key code is the same for every symbol on a key: "A" presses the same key as "a",
        // without Shift. A shifted symbol needs "Shift_L" named before it.
        const KeyCode code = symbol == NoSymbol ? 0 : XKeysymToKeycode(display, symbol);
        known = known && code != 0;
        codes.push_back(code);
    }
    // One unknown name keeps every key from being pressed, so no modifier is left held down by
    // half a combination.
    if (known) {
        for (const KeyCode code : codes)
            XTestFakeKeyEvent(display, code, True, CurrentTime);
        for (auto code = codes.rbegin(); code != codes.rend(); ++code)
            XTestFakeKeyEvent(display, *code, False, CurrentTime);
        // Returns once the server has processed the key events; the window that gets them may
        // still have to handle them.
        XSync(display, False);
    }
    XCloseDisplay(display);
    return known;
}

QRect windowRect(quint32 window)
{
    xcb_connection_t* c = X11Connection();
    if (!c || !window)
        return {};
    xcb_get_geometry_reply_t* geometry = xcb_get_geometry_reply(c, xcb_get_geometry(c, window), nullptr);
    if (!geometry)
        return {};
    const QSize size(geometry->width, geometry->height);
    std::free(geometry);
    const xcb_window_t root = X11Root(c);
    // The geometry's own position is relative to the parent, which is the frame under a window
    // manager. Translating the window's corner (0, 0) to the root gives the place on the screen: a
    // window at (4, 24) in a frame at (100, 100) gives (104, 124).
    xcb_translate_coordinates_reply_t* place =
        xcb_translate_coordinates_reply(c, xcb_translate_coordinates(c, window, root, 0, 0), nullptr);
    if (!place)
        return {};
    const QRect rect(QPoint(place->dst_x, place->dst_y), size);
    std::free(place);
    return rect;
}

QRect frameRect(quint32 window)
{
    QRect rect = windowRect(window);
    xcb_connection_t* c = X11Connection();
    if (!c || rect.isNull())
        return rect;
    const QList<quint32> extents = X11ListProperty(c, window, X11Atom(c, "_NET_FRAME_EXTENTS"), XCB_ATOM_CARDINAL);
    // QMargins takes left, top, right, bottom, hence the indexes 0, 2, 1, 3. Extents 1, 1, 20, 5
    // around a 200 x 100 area at (101, 120) give 202 x 125 at (100, 100).
    if (extents.size() == 4) // left, right, top, bottom
        rect = rect.marginsAdded(QMargins(int(extents[0]), int(extents[2]), int(extents[1]), int(extents[3])));
    return rect;
}

QList<quint32> stackingOrder()
{
    xcb_connection_t* c = X11Connection();
    if (!c || !windowManagerPresent())
        return {};
    return X11ListProperty(c, X11Root(c), X11Atom(c, "_NET_CLIENT_LIST_STACKING"), XCB_ATOM_WINDOW);
}

quint32 owner(quint32 window)
{
    xcb_connection_t* c = X11Connection();
    if (!c || !window)
        return 0;
    return X11ListProperty(c, window, XCB_ATOM_WM_TRANSIENT_FOR, XCB_ATOM_WINDOW).value(0);
}

bool isAbove(quint32 upper, quint32 lower)
{
    const QList<quint32> order = stackingOrder();
    const qsizetype up = order.indexOf(upper);
    const qsizetype low = order.indexOf(lower);
    // indexOf() gives -1 for a window that is not in the stack. Without the checks for >= 0, a
    // managed `upper` would seem to lie above an unmanaged `lower`.
    return up >= 0 && low >= 0 && up > low;
}

// True does not tell whether the window manager complied; activeWindow() and isAbove() show that.
bool activate(quint32 window)
{
    xcb_connection_t* c = X11Connection();
    if (!c || !window)
        return false;
    // From a pager: the user's own choice.
    X11AskWindowManager(c, window, "_NET_ACTIVE_WINDOW", {2, XCB_CURRENT_TIME, 0, 0, 0});
    return true;
}

quint32 activeWindow()
{
    xcb_connection_t* c = X11Connection();
    if (!c)
        return 0;
    return X11ListProperty(c, X11Root(c), X11Atom(c, "_NET_ACTIVE_WINDOW"), XCB_ATOM_WINDOW).value(0);
}

// The wait blocks the calling thread without running its event loop, so the text must be held by
// another program: an owner living in this thread could not answer until the bound is over.
QString clipboardText(int boundMs)
{
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    QString text;
    if (!xcb_connection_has_error(c)) {
        const xcb_window_t requestor = inputOnlyWindow(c);
        const xcb_atom_t utf8 = X11Atom(c, "UTF8_STRING");
        const xcb_atom_t property = X11Atom(c, "TAVIMOR_TEST_CLIPBOARD");
        // Asked at the current time, so that the owner answers whenever it took the selection.
        xcb_convert_selection(c, requestor, X11Atom(c, "CLIPBOARD"), utf8, property, XCB_CURRENT_TIME);
        xcb_flush(c);
        const QDeadlineTimer deadline(boundMs);
        bool answered = false;
        while (!answered && !deadline.hasExpired()) {
            std::unique_ptr<xcb_generic_event_t, decltype(&std::free)> e(xcb_poll_for_event(c), &std::free);
            if (!e) {
                QThread::msleep(5);
                continue;
            }
            // The owner answers through SendEvent, which sets the top bit of the type: 31 arrives
            // as 159, and the mask turns it back into 31. Other events are dropped.
            if ((e->response_type & 0x7f) != XCB_SELECTION_NOTIFY)
                continue;
            answered = true;
            // No property means that nobody owns the clipboard or that the owner cannot give
            // UTF-8; the text stays empty.
            if (reinterpret_cast<const xcb_selection_notify_event_t*>(e.get())->property == XCB_ATOM_NONE)
                break;
            // Reads up to 1 << 20 units of four bytes (4 MiB) and deletes the property once it is
            // read to its end.
            xcb_get_property_reply_t* reply = xcb_get_property_reply(
                c, xcb_get_property(c, 1, requestor, property, XCB_GET_PROPERTY_TYPE_ANY, 0, 1 << 20), nullptr);
            if (reply) {
                text = QString::fromUtf8(static_cast<const char*>(xcb_get_property_value(reply)),
                                         xcb_get_property_value_length(reply));
                std::free(reply);
            }
        }
        xcb_destroy_window(c, requestor);
    }
    // xcb_connect() returns an object even when it fails, and that has to be released too.
    xcb_disconnect(c);
    return text;
}

QList<quint32> selectionOwners()
{
    xcb_connection_t* c = X11Connection();
    if (!c)
        return {};
    return {selectionOwner(c, X11Atom(c, "CLIPBOARD")), selectionOwner(c, XCB_ATOM_PRIMARY)};
}

bool takeSelectionsAndEnd()
{
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    bool owned = !xcb_connection_has_error(c);
    if (owned) {
        const xcb_window_t window = inputOnlyWindow(c);
        for (const xcb_atom_t selection : {X11Atom(c, "CLIPBOARD"), xcb_atom_t(XCB_ATOM_PRIMARY)}) {
            xcb_set_selection_owner(c, window, selection, XCB_CURRENT_TIME);
            // Asking back proves that the server accepted the change, and it gets the buffered
            // request out before the connection is closed.
            owned = owned && selectionOwner(c, selection) == window;
        }
    }
    xcb_disconnect(c); // the owner's window goes with its connection
    return owned;
}

} // namespace X11Windows

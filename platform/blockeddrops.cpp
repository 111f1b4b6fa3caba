// Drops on windows that a modal dialog blocks, answered on X11.
#include "platform/blockeddrops.h"

#include "platform/x11link.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QTimer>
#include <QUrl>
#include <QWidget>
#include <QWindow>

#include <xcb/xcb.h>

namespace {

// The values index both AtomNames and m_atoms, so the order here and in the name table must match,
// with AtomCount last.
enum Atom { XdndEnter, XdndPosition, XdndStatus, XdndLeave, XdndDrop, XdndFinished, XdndSelection, XdndActionCopy,
            UriList, DropProperty, AtomCount };
const char* const AtomNames[AtomCount] = {"XdndEnter",     "XdndPosition",   "XdndStatus",   "XdndLeave",
                                          "XdndDrop",      "XdndFinished",   "XdndSelection", "XdndActionCopy",
                                          "text/uri-list", "TAVIMOR_DROPPED"};
// The longest file list taken, in 32-bit units of the property read.
constexpr quint32 MaxListUnits = 4 * 1024 * 1024 / 4;

xcb_connection_t* connection()
{
    return X11Connection();
}

// Takes at most five values, the size of data32; those not given stay zero from the
// initialisation. The flush is needed because xcb only queues the request, and the drag source
// would otherwise wait for its answer.
void sendClientMessage(xcb_window_t to, xcb_atom_t type, std::initializer_list<quint32> data)
{
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = to;
    event.type = type;
    int i = 0;
    for (quint32 value : data)
        event.data.data32[i++] = value;
    xcb_send_event(connection(), 0, to, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&event));
    xcb_flush(connection());
}

} // namespace

BlockedWindowDrops::BlockedWindowDrops(QObject* parent) : QObject(parent)
{
    // Without an X11 connection no filter is installed, and the object does nothing.
    xcb_connection_t* c = connection();
    if (!c)
        return;
    // All requests go out before the first reply is awaited, so the ten names cost about one round
    // trip instead of ten.
    QList<xcb_intern_atom_cookie_t> cookies;
    for (const char* name : AtomNames)
        cookies << xcb_intern_atom(c, 0, static_cast<quint16>(qstrlen(name)), name);
    for (const xcb_intern_atom_cookie_t& cookie : cookies) {
        xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(c, cookie, nullptr);
        // A failed reply still takes its place in the list, which keeps the indices in step with
        // the enum.
        m_atoms << (reply ? reply->atom : quint32(XCB_ATOM_NONE));
        free(reply);
    }
    // One missing atom switches the whole handling off, as the protocol needs all of them.
    m_x11 = !m_atoms.contains(quint32(XCB_ATOM_NONE));
    if (m_x11)
        QCoreApplication::instance()->installNativeEventFilter(this);
}

BlockedWindowDrops::~BlockedWindowDrops()
{
    // The application object may already be gone when this one is destroyed.
    if (m_x11 && QCoreApplication::instance())
        QCoreApplication::instance()->removeNativeEventFilter(this);
}

void BlockedWindowDrops::watch(QWidget* window, std::function<void(const QStringList&)> receiver)
{
    m_watched.append({window, std::move(receiver)});
}

// Trimming removes the carriage return that ends each line of a URI list. Lines starting with "#"
// are comments, and URIs that are not local files are dropped; a file name written a%20b.srt comes
// back as "a b.srt".
QStringList BlockedWindowDrops::localPaths(const QByteArray& uriList)
{
    QStringList paths;
    for (const QByteArray& line : uriList.split('\n')) {
        const QByteArray uri = line.trimmed();
        if (uri.isEmpty() || uri.startsWith('#'))
            continue;
        const QUrl url = QUrl::fromEncoded(uri);
        if (url.isLocalFile())
            paths << url.toLocalFile();
    }
    return paths;
}

const BlockedWindowDrops::Watched* BlockedWindowDrops::blockedTarget(quint32 xid) const
{
    // Blocked: a modal window is up that is not this window.
    QWindow* modal = QGuiApplication::modalWindow();
    for (const Watched& w : m_watched) {
        if (!w.window)
            continue;
        const QWidget* top = w.window->window();
        // internalWinId reads the id without creating a native window, as winId would. The modal
        // window itself, or any window while no modal one is up, gives null, and its drops stay
        // with Qt.
        if (top->internalWinId() == xid)
            return modal && modal != top->windowHandle() ? &w : nullptr;
    }
    return nullptr;
}

// Returning true keeps the event from Qt, false lets Qt handle it. A drag runs through here as
// enter or position, then drop, then the selection answer.
bool BlockedWindowDrops::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*)
{
    if (eventType != "xcb_generic_event_t")
        return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    // The top bit marks events sent by another client, as drag messages are. A client message (33)
    // then arrives as 161, and the mask makes it 33 again.
    const quint8 kind = event->response_type & 0x7f;
    if (kind == XCB_SELECTION_NOTIFY) {
        const auto* notify = reinterpret_cast<const xcb_selection_notify_event_t*>(event);
        // Only the answer to the request made at the drop is taken; other selection traffic, such
        // as Qt's own, passes on.
        if (!m_fetching || notify->requestor != m_target || notify->selection != m_atoms[XdndSelection])
            return false;
        QByteArray list;
        // No property means the source could not deliver the list; it stays empty and the source
        // is told the drop failed.
        if (notify->property != XCB_ATOM_NONE) {
            // Reads up to 1048576 units of 4 bytes, 4 MiB. A longer list leaves bytes_after above
            // zero and is refused whole, never cut short.
            xcb_get_property_reply_t* reply = xcb_get_property_reply(
                connection(),
                xcb_get_property(connection(), 1, m_target, notify->property, XCB_GET_PROPERTY_TYPE_ANY, 0,
                                 MaxListUnits),
                nullptr);
            if (reply && reply->format == 8 && reply->bytes_after == 0)
                list = QByteArray(static_cast<const char*>(xcb_get_property_value(reply)),
                                  xcb_get_property_value_length(reply));
            free(reply);
        }
        const QStringList paths = localPaths(list);
        // Sent on failure too, since the source waits for it to end the drag.
        sendClientMessage(m_source, m_atoms[XdndFinished],
                          {m_target, paths.isEmpty() ? 0u : 1u, paths.isEmpty() ? 0u : m_atoms[XdndActionCopy]});
        // Looked up again by id, because the window may have gone between the drop and this
        // answer; the paths are then discarded.
        const Watched* watched = nullptr;
        for (const Watched& w : std::as_const(m_watched))
            if (w.window && w.window->window()->internalWinId() == m_target)
                watched = &w;
        if (watched && !paths.isEmpty()) {
            // After the protocol's events: opening the files may take a while.
            QTimer::singleShot(0, watched->window, [receiver = watched->receiver, paths] { receiver(paths); });
        }
        m_source = m_target = 0;
        m_fetching = false;
        return true;
    }
    if (kind != XCB_CLIENT_MESSAGE)
        return false;
    const auto* client = reinterpret_cast<const xcb_client_message_event_t*>(event);
    const quint32 type = client->type;
    const quint32 source = client->data.data32[0];
    if (type != m_atoms[XdndEnter] && type != m_atoms[XdndPosition] && type != m_atoms[XdndLeave] &&
        type != m_atoms[XdndDrop])
        return false;
    // A drag that began over a blocked window is ours to its end; any other is Qt's.
    const bool ours = m_source != 0 && source == m_source && client->window == m_target;
    if (type == m_atoms[XdndEnter] && ours)
        m_fetching = false; // the same source starts its next drag
    if (!ours) {
        // A position message can start the takeover as well, since a dialog may open while a drag
        // is already over the window. A leave or drop of a drag not taken over belongs to Qt.
        if (type != m_atoms[XdndEnter] && type != m_atoms[XdndPosition])
            return false;
        if (!blockedTarget(client->window))
            return false;
        m_source = source;
        m_target = client->window;
        m_fetching = false;
    }
    if (type == m_atoms[XdndPosition]) {
        // Accepted anywhere in the window, as a copy; every move is reported again.
        sendClientMessage(m_source, m_atoms[XdndStatus], {m_target, 1u, 0u, 0u, m_atoms[XdndActionCopy]});
    } else if (type == m_atoms[XdndLeave]) {
        m_source = m_target = 0;
    } else if (type == m_atoms[XdndDrop] && !m_fetching) {
        // Set until the answer arrives, so a second drop message does not request the list again.
        m_fetching = true;
        // Asks the source to put the list into a property of the target window. The time stamp of
        // the drop goes along so that the request refers to this drag's selection; the answer
        // comes later as the selection event handled above.
        xcb_convert_selection(connection(), m_target, m_atoms[XdndSelection], m_atoms[UriList], m_atoms[DropProperty],
                              client->data.data32[2]);
        xcb_flush(connection());
    }
    return true;
}

// The global hot key on X11.
#include "platform/globalhotkey.h"

#include "platform/x11link.h"

#include <QCoreApplication>
#include <QGuiApplication>

#include <X11/Xlib.h>
#include <xcb/xcb.h>

namespace {

// Xlib's display is needed to turn a keysym into a keycode, the xcb connection to grab keys;
// registerKey gives up unless both are there.
struct X11Link {
    Display* display = nullptr;
    xcb_connection_t* connection = nullptr;
    xcb_window_t root = 0;
};

X11Link x11()
{
    X11Link link;
    link.display = X11Display();
    link.connection = X11Connection(); // none unless the program runs on X11
    if (link.display)
        link.root = static_cast<xcb_window_t>(DefaultRootWindow(link.display));
    return link;
}

// Alt is taken as Mod1 and Meta as Mod4. Ctrl+Alt, for example, gives 0x04 | 0x08 = 0x0c.
quint16 x11Modifiers(Qt::KeyboardModifiers m)
{
    quint16 mask = 0;
    if (m & Qt::ShiftModifier)
        mask |= XCB_MOD_MASK_SHIFT;
    if (m & Qt::ControlModifier)
        mask |= XCB_MOD_MASK_CONTROL;
    if (m & Qt::AltModifier)
        mask |= XCB_MOD_MASK_1;
    if (m & Qt::MetaModifier)
        mask |= XCB_MOD_MASK_4;
    return mask;
}

// Caps Lock and Num Lock must not stop the key: it is grabbed with each of their states.
constexpr quint16 LockVariants[] = {0, XCB_MOD_MASK_LOCK, XCB_MOD_MASK_2, XCB_MOD_MASK_LOCK | XCB_MOD_MASK_2};
// Leaves out the lock bits, so Ctrl+Alt pressed with Num Lock on, state 0x1c, is cut down to 0x0c
// and still equals the stored mask.
constexpr quint16 RelevantModifiers = XCB_MOD_MASK_SHIFT | XCB_MOD_MASK_CONTROL | XCB_MOD_MASK_1 | XCB_MOD_MASK_4;

} // namespace

XcbGlobalHotKey::XcbGlobalHotKey()
{
    // The application object must exist before this one is made.
    QCoreApplication::instance()->installNativeEventFilter(this);
}

XcbGlobalHotKey::~XcbGlobalHotKey()
{
    for (const Grab& g : std::as_const(m_grabs))
        ungrab(g);
    // The application may already be gone when this object is destroyed.
    if (QCoreApplication::instance())
        QCoreApplication::instance()->removeNativeEventFilter(this);
}

bool XcbGlobalHotKey::registerKey(int id, Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    const X11Link link = x11();
    if (!link.display || !link.connection)
        return false;
    // Latin-1 keys have the same number as their X keysym.
    if (key < 0x20 || key > 0xff)
        return false;
    // Gives 0 when no key of the current keyboard layout produces the keysym.
    const KeyCode keycode = XKeysymToKeycode(link.display, static_cast<KeySym>(key));
    if (keycode == 0)
        return false;
    // A key turned down above leaves the id's earlier grab in place; from here on that grab is
    // gone, even if the new one fails.
    unregisterKey(id);
    const Grab grab{keycode, x11Modifiers(modifiers)};
    bool ok = true;
    for (quint16 lock : LockVariants) {
        // The checked request lets xcb_request_check wait for the server's answer, so a
        // combination held by another client shows up here as an error instead of arriving later
        // as an event.
        xcb_void_cookie_t cookie = xcb_grab_key_checked(link.connection, 1, link.root, grab.modifiers | lock,
                                                        keycode, XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC);
        if (xcb_generic_error_t* error = xcb_request_check(link.connection, cookie)) {
            free(error);
            ok = false;
        }
    }
    if (!ok) {
        // One refused variant fails the whole key. The variants that did succeed are released;
        // ungrabbing one that this client does not hold has no effect.
        ungrab(grab);
        return false;
    }
    m_grabs.insert(id, grab);
    return true;
}

void XcbGlobalHotKey::unregisterKey(int id)
{
    const auto it = m_grabs.constFind(id);
    if (it == m_grabs.constEnd())
        return;
    ungrab(*it);
    m_grabs.erase(it);
}

void XcbGlobalHotKey::ungrab(const Grab& grab)
{
    const X11Link link = x11();
    if (!link.connection)
        return;
    for (quint16 lock : LockVariants)
        xcb_ungrab_key(link.connection, grab.keycode, link.root, grab.modifiers | lock);
    // Requests wait in xcb's output buffer; without the flush the keys could stay grabbed until
    // something else is sent.
    xcb_flush(link.connection);
}

bool XcbGlobalHotKey::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*)
{
    if (eventType != "xcb_generic_event_t" || m_grabs.isEmpty())
        return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    // The top bit only marks events sent by another client, so 0x82 counts as a key press, 2, as
    // well.
    if ((event->response_type & 0x7f) != XCB_KEY_PRESS)
        return false;
    const auto* press = reinterpret_cast<const xcb_key_press_event_t*>(event);
    for (auto it = m_grabs.cbegin(); it != m_grabs.cend(); ++it) {
        if (press->detail == it->keycode && (press->state & RelevantModifiers) == it->modifiers) {
            emit activated(it.key());
            // Returning straight after the signal matters: a slot may register or unregister keys,
            // which would invalidate the iterator. It also keeps Qt from handling the press.
            return true;
        }
    }
    return false;
}

bool FakeGlobalHotKey::registerKey(int id, Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    if (refuse)
        return false;
    // Keeps one entry per id, as the real class does.
    unregisterKey(id);
    registered.append({id, key, modifiers});
    return true;
}

void FakeGlobalHotKey::unregisterKey(int id)
{
    registered.removeIf([id](const Registration& r) { return r.id == id; });
}

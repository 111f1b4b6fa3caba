// The notification-area icon and the taskbar entry on X11.
#include "platform/trayicon.h"

#include "platform/x11link.h"

#include <QCursor>
#include <QGuiApplication>
#include <QSystemTrayIcon>
#include <QWidget>

#include <X11/Xlib.h>
#include <xcb/xcb.h>

namespace {

TrayIcon::Click clickOf(QSystemTrayIcon::ActivationReason reason)
{
    switch (reason) {
    case QSystemTrayIcon::Trigger: return TrayIcon::Click::Left;
    case QSystemTrayIcon::DoubleClick: return TrayIcon::Click::Double;
    case QSystemTrayIcon::Context: return TrayIcon::Click::Right;
    default: return TrayIcon::Click::Other;
    }
}

xcb_atom_t atom(xcb_connection_t* connection, const char* name)
{
    xcb_intern_atom_reply_t* reply =
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, quint16(qstrlen(name)), name), nullptr);
    xcb_atom_t result = XCB_ATOM_NONE;
    if (reply)
        result = reply->atom;
    free(reply);
    return result;
}

// Asks the window manager to add or drop one state of a mapped top-level window.
void changeWindowState(QWidget* window, const char* state, bool on)
{
    xcb_connection_t* connection = X11Connection();
    if (!connection || !window || !window->windowHandle())
        return;
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = xcb_window_t(window->winId());
    message.type = atom(connection, "_NET_WM_STATE");
    message.data.data32[0] = on ? 1 : 0; // add or remove
    message.data.data32[1] = atom(connection, state);
    message.data.data32[3] = 1; // from a normal application
    const xcb_window_t root = xcb_window_t(DefaultRootWindow(X11Display()));
    xcb_send_event(connection, 0, root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(connection);
}

} // namespace

QtTrayIcon::QtTrayIcon() = default;

QtTrayIcon::~QtTrayIcon()
{
    delete m_icon;
}

void QtTrayIcon::add(const QIcon& icon, const QString& tip)
{
    m_shown = true;
    if (!QSystemTrayIcon::isSystemTrayAvailable())
        return;
    if (!m_icon) {
        m_icon = new QSystemTrayIcon;
        connect(m_icon, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
            emit clicked(clickOf(reason), QCursor::pos());
        });
    }
    m_icon->setIcon(icon);
    m_icon->setToolTip(tip.left(MaxTipLength));
    m_icon->show();
}

void QtTrayIcon::remove()
{
    m_shown = false;
    if (m_icon)
        m_icon->hide();
}

void QtTrayIcon::setTaskbarEntryHidden(QWidget* window, bool hidden)
{
    // Without a notification area the taskbar entry is the only way back to the window.
    if (hidden && !QSystemTrayIcon::isSystemTrayAvailable())
        hidden = false;
    changeWindowState(window, "_NET_WM_STATE_SKIP_TASKBAR", hidden);
}

void FakeTrayIcon::add(const QIcon&, const QString& text)
{
    shown = true;
    tip = text.left(MaxTipLength);
    calls << QStringLiteral("add ") + tip;
}

void FakeTrayIcon::remove()
{
    shown = false;
    calls << QStringLiteral("remove");
}

void FakeTrayIcon::setTaskbarEntryHidden(QWidget* window, bool hidden)
{
    taskbarHidden = hidden;
    calls << QStringLiteral("taskbar %1 %2").arg(window ? window->objectName() : QString(),
                                                 hidden ? QStringLiteral("hidden") : QStringLiteral("shown"));
}

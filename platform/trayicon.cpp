// The notification-area icon and the taskbar entry on X11.
#include "platform/trayicon.h"

#include "platform/x11requests.h"

#include <QCursor>
#include <QGuiApplication>
#include <QSystemTrayIcon>
#include <QWidget>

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

// Asks the window manager to add or drop one state of a mapped top-level window.
void changeWindowState(QWidget* window, const char* state, bool on)
{
    xcb_connection_t* connection = X11Connection();
    if (!connection || !window || !window->windowHandle())
        return;
    // Add or remove the state, asked by a normal application.
    X11AskWindowManager(connection, xcb_window_t(window->winId()), "_NET_WM_STATE",
                        {on ? 1u : 0u, X11Atom(connection, state), 0, 1, 0});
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

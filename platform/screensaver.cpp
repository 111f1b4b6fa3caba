// The screen-saver inhibition over D-Bus.
#include "platform/screensaver.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusReply>

namespace {
// Holds at most one screen-saver inhibition, using D-Bus calls that block the caller for up to two
// seconds each. inhibit() stores the cookie the service returns, and release() hands it back. The
// cookie counts only while m_held is true.
constexpr int CallTimeoutMs = 2000;

QDBusConnection busNamed(const QString& name)
{
    // QDBusConnection(name) only looks up a connection opened earlier; without one it reads as
    // disconnected.
    return name.isEmpty() ? QDBusConnection::sessionBus() : QDBusConnection(name);
}

QDBusMessage saverCall(const QString& method)
{
    return QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.ScreenSaver"),
                                          QStringLiteral("/org/freedesktop/ScreenSaver"),
                                          QStringLiteral("org.freedesktop.ScreenSaver"), method);
}
} // namespace

DBusScreenSaverInhibitor::DBusScreenSaverInhibitor(const QString& connectionName)
    : m_connectionName(connectionName)
{
}

DBusScreenSaverInhibitor::~DBusScreenSaverInhibitor()
{
    release();
}

void DBusScreenSaverInhibitor::inhibit()
{
    if (m_held)
        return;
    if (!busNamed(m_connectionName).isConnected())
        return; // no desktop session: there is no screen saver to switch off
    QDBusMessage call = saverCall(QStringLiteral("Inhibit"));
    call << QStringLiteral("Tavimor-Player") << QStringLiteral("Playing movies");
    const QDBusReply<quint32> reply = busNamed(m_connectionName).call(call, QDBus::Block, CallTimeoutMs);
    // An error or timeout leaves nothing held, so a later inhibit() asks again.
    if (!reply.isValid())
        return;
    m_cookie = reply.value();
    m_held = true;
}

void DBusScreenSaverInhibitor::release()
{
    if (!m_held)
        return;
    // Cleared first, so the hold counts as gone even if the bus is down or the call fails.
    m_held = false;
    if (!busNamed(m_connectionName).isConnected())
        return;
    QDBusMessage call = saverCall(QStringLiteral("UnInhibit"));
    call << m_cookie;
    busNamed(m_connectionName).call(call, QDBus::Block, CallTimeoutMs);
}

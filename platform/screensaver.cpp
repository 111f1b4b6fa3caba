// The screen-saver inhibition over D-Bus.
#include "platform/screensaver.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusReply>

namespace {
constexpr int CallTimeoutMs = 2000;

QDBusMessage saverCall(const QString& method)
{
    return QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.ScreenSaver"),
                                          QStringLiteral("/org/freedesktop/ScreenSaver"),
                                          QStringLiteral("org.freedesktop.ScreenSaver"), method);
}
} // namespace

DBusScreenSaverInhibitor::DBusScreenSaverInhibitor(const QDBusConnection& bus)
    : m_bus(bus)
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
    if (!m_bus.isConnected())
        return; // no desktop session: there is no screen saver to switch off
    QDBusMessage call = saverCall(QStringLiteral("Inhibit"));
    call << QStringLiteral("Tavimor-Player") << QStringLiteral("Playing movies");
    const QDBusReply<quint32> reply = m_bus.call(call, QDBus::Block, CallTimeoutMs);
    if (!reply.isValid())
        return;
    m_cookie = reply.value();
    m_held = true;
}

void DBusScreenSaverInhibitor::release()
{
    if (!m_held)
        return;
    m_held = false;
    if (!m_bus.isConnected())
        return;
    QDBusMessage call = saverCall(QStringLiteral("UnInhibit"));
    call << m_cookie;
    m_bus.call(call, QDBus::Block, CallTimeoutMs);
}

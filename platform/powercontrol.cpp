// Power actions through systemd-logind and the monitor through DPMS.
#include "platform/powercontrol.h"

#include "platform/x11link.h"

#include <QDBusMessage>
#include <QDBusReply>
#include <QGuiApplication>

#include <X11/Xlib.h>
#include <X11/extensions/dpms.h>

namespace {

constexpr int CallTimeoutMs = 5000;
const QString Logind = QStringLiteral("org.freedesktop.login1");

void monitorOff()
{
    Display* display = X11Display();
    int event = 0;
    int error = 0;
    if (!display || !DPMSQueryExtension(display, &event, &error) || !DPMSCapable(display))
        return;
    DPMSEnable(display); // forcing a level needs DPMS on
    DPMSForceLevel(display, DPMSModeOff);
    XFlush(display);
}

} // namespace

QString PowerActionName(PowerAction action)
{
    switch (action) {
    case PowerAction::LogOff: return QStringLiteral("LogOff");
    case PowerAction::PowerOff: return QStringLiteral("PowerOff");
    case PowerAction::Reboot: return QStringLiteral("Reboot");
    case PowerAction::Suspend: return QStringLiteral("Suspend");
    case PowerAction::Hibernate: return QStringLiteral("Hibernate");
    case PowerAction::MonitorOff: return QStringLiteral("MonitorOff");
    }
    return QString();
}

LogindPowerControl::LogindPowerControl(const QDBusConnection& bus)
    : m_bus(bus)
{
}

bool LogindPowerControl::perform(PowerAction action, bool)
{
    // logind never waits for programs to agree (their delay locks only postpone the
    // action a little), so force asks for nothing more.
    if (action == PowerAction::MonitorOff) {
        monitorOff();
        return true; // nothing to refuse: at worst the monitor stays on
    }
    if (!m_bus.isConnected())
        return false;
    QDBusMessage call;
    if (action == PowerAction::LogOff) {
        // The session this program runs in.
        call = QDBusMessage::createMethodCall(Logind, QStringLiteral("/org/freedesktop/login1/session/auto"),
                                              QStringLiteral("org.freedesktop.login1.Session"),
                                              QStringLiteral("Terminate"));
    } else {
        call = QDBusMessage::createMethodCall(Logind, QStringLiteral("/org/freedesktop/login1"),
                                              QStringLiteral("org.freedesktop.login1.Manager"),
                                              PowerActionName(action));
        call << false; // not interactive: no authorisation dialog when nobody is there
    }
    const QDBusMessage reply = m_bus.call(call, QDBus::Block, CallTimeoutMs);
    return reply.type() == QDBusMessage::ReplyMessage;
}

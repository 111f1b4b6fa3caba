#pragma once
// Switching the computer off, restarting, suspending, hibernating, logging off and
// turning the monitor off. On Linux the first five go to systemd-logind over the system
// bus, always without interactive authorisation, so nothing waits for a password when
// nobody is there; the monitor is turned off with the X server's DPMS extension.

#include <QDBusConnection>
#include <QString>
#include <QStringList>

enum class PowerAction { LogOff, PowerOff, Reboot, Suspend, Hibernate, MonitorOff };

class PowerControl {
public:
    virtual ~PowerControl() = default;
    // Performs the action; false when the system refused it. With force the action does
    // not wait for other programs to agree, as far as the system allows.
    virtual bool perform(PowerAction action, bool force) = 0;
};

class LogindPowerControl final : public PowerControl {
public:
    explicit LogindPowerControl(const QDBusConnection& bus = QDBusConnection::systemBus());
    bool perform(PowerAction action, bool force) override;

private:
    QDBusConnection m_bus;
};

// The name of an action as the fake records it ("PowerOff", "MonitorOff", ...).
QString PowerActionName(PowerAction action);

// Records "<action>" or "<action> force" and answers with `result`.
class FakePowerControl final : public PowerControl {
public:
    bool perform(PowerAction action, bool force) override
    {
        calls << PowerActionName(action) + (force ? QStringLiteral(" force") : QString());
        return result;
    }

    bool result = true;
    QStringList calls;
};

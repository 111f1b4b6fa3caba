#pragma once
// Keeping the screen saver off while the program runs: the desktop's screen-saver
// service (org.freedesktop.ScreenSaver on the session bus) is asked for an inhibition,
// which holds until it is released. The service ties the inhibition to our bus
// connection, so it also ends when the program dies.

#include <QString>
#include <QStringList>

class ScreenSaverInhibitor {
public:
    virtual ~ScreenSaverInhibitor() = default;
    // Switches the screen saver off; a second call keeps the first hold.
    virtual void inhibit() = 0;
    // Switches it on again; nothing when it was not held.
    virtual void release() = 0;
    virtual bool isInhibited() const = 0;
};

class DBusScreenSaverInhibitor final : public ScreenSaverInhibitor {
public:
    // connectionName: a D-Bus connection opened under that name; empty for the session
    // bus.
    explicit DBusScreenSaverInhibitor(const QString& connectionName = QString());
    ~DBusScreenSaverInhibitor() override;
    void inhibit() override;
    void release() override;
    bool isInhibited() const override { return m_held; }

private:
    QString m_connectionName;
    quint32 m_cookie = 0;
    bool m_held = false;
};

// Records the calls ("inhibit", "release") instead of talking to the desktop.
class FakeScreenSaverInhibitor final : public ScreenSaverInhibitor {
public:
    void inhibit() override { calls << QStringLiteral("inhibit"); m_held = true; }
    void release() override { calls << QStringLiteral("release"); m_held = false; }
    bool isInhibited() const override { return m_held; }

    QStringList calls;

private:
    bool m_held = false;
};

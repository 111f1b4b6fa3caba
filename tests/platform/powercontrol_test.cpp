// The power actions against a stand-in for systemd-logind on a private bus: nothing here
// reaches the system bus, so nothing is really switched off.
#include "platform/powercontrol.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <QMutex>
#include <QProcess>
#include <QThread>
#include <gtest/gtest.h>

namespace {

// Answers the manager's power methods and a session's Terminate, records every call as
// "<path> <member>(<arguments>)" and refuses the members listed in `refused` with an
// access error, as logind does without authorisation.
class LogindStandIn final : public QDBusVirtualObject {
public:
    QString introspect(const QString&) const override { return QString(); }
    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override
    {
        QStringList args;
        for (const QVariant& a : message.arguments())
            args << QString::fromLatin1(a.metaType().name()) + u'=' + a.toString();
        bool refuse = false;
        {
            QMutexLocker lock(&mutex);
            calls << message.path() + u' ' + message.member() + u'(' + args.join(u',') + u')';
            refuse = refused.contains(message.member());
        }
        connection.send(refuse ? message.createErrorReply(QStringLiteral("org.freedesktop.DBus.Error.AccessDenied"),
                                                          QStringLiteral("Not allowed"))
                               : message.createReply());
        return true;
    }
    QStringList recorded()
    {
        QMutexLocker lock(&mutex);
        return calls;
    }
    void refuse(const QStringList& members)
    {
        QMutexLocker lock(&mutex);
        refused = members;
    }

private:
    QMutex mutex;
    QStringList calls;
    QStringList refused;
};

TEST(LogindPowerControl, AsksLogindWithoutInteractiveAuthorisationAndReportsRefusals)
{
    QProcess daemon;
    daemon.start(QStringLiteral("dbus-daemon"), {"--session", "--nofork", "--print-address"});
    ASSERT_TRUE(daemon.waitForStarted());
    ASSERT_TRUE(daemon.waitForReadyRead(10000));
    const QString address = QString::fromUtf8(daemon.readLine()).trimmed();

    QThread serviceThread;
    serviceThread.start();
    LogindStandIn logind;
    logind.moveToThread(&serviceThread);
    QList<bool> results;
    QList<bool> refusedResults;
    {
        QDBusConnection serviceBus = QDBusConnection::connectToBus(address, QStringLiteral("logind"));
        ASSERT_TRUE(serviceBus.isConnected());
        ASSERT_TRUE(serviceBus.registerService(QStringLiteral("org.freedesktop.login1")));
        ASSERT_TRUE(serviceBus.registerVirtualObject(QStringLiteral("/org/freedesktop/login1"), &logind,
                                                     QDBusConnection::SubPath));

        LogindPowerControl power(QDBusConnection::connectToBus(address, QStringLiteral("program")));
        for (PowerAction action : {PowerAction::PowerOff, PowerAction::Reboot, PowerAction::Suspend,
                                   PowerAction::Hibernate, PowerAction::LogOff})
            results << power.perform(action, true);
        logind.refuse({QStringLiteral("PowerOff"), QStringLiteral("Terminate")});
        refusedResults << power.perform(PowerAction::PowerOff, true) << power.perform(PowerAction::LogOff, true);
        serviceBus.unregisterObject(QStringLiteral("/org/freedesktop/login1"), QDBusConnection::UnregisterTree);
    }
    serviceThread.quit();
    serviceThread.wait();
    QDBusConnection::disconnectFromBus(QStringLiteral("logind"));
    QDBusConnection::disconnectFromBus(QStringLiteral("program"));
    daemon.kill();
    daemon.waitForFinished();

    EXPECT_EQ(results, (QList<bool>{true, true, true, true, true}));
    EXPECT_EQ(refusedResults, (QList<bool>{false, false}));
    EXPECT_EQ(logind.recorded(), (QStringList{
                                     "/org/freedesktop/login1 PowerOff(bool=false)",
                                     "/org/freedesktop/login1 Reboot(bool=false)",
                                     "/org/freedesktop/login1 Suspend(bool=false)",
                                     "/org/freedesktop/login1 Hibernate(bool=false)",
                                     "/org/freedesktop/login1/session/auto Terminate()",
                                     "/org/freedesktop/login1 PowerOff(bool=false)",
                                     "/org/freedesktop/login1/session/auto Terminate()",
                                 }));
}

TEST(LogindPowerControl, WithoutABusOnlyTheMonitorCountsAsDone)
{
    // Headless there is no X display either: monitor off does nothing and still counts.
    LogindPowerControl power(QDBusConnection(QStringLiteral("no bus")));
    const struct {
        PowerAction action;
        bool done;
    } cases[] = {{PowerAction::PowerOff, false}, {PowerAction::Reboot, false},    {PowerAction::Suspend, false},
                 {PowerAction::Hibernate, false}, {PowerAction::LogOff, false}, {PowerAction::MonitorOff, true}};
    for (const auto& c : cases)
        EXPECT_EQ(power.perform(c.action, true), c.done) << PowerActionName(c.action).toStdString();
}

} // namespace

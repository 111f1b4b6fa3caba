// The power actions against a stand-in for systemd-logind on a private bus: nothing here
// reaches the system bus, so nothing is really switched off.
#include "platform/powercontrol.h"
#include "support/privatebus.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QThread>
#include <gtest/gtest.h>

namespace {

// Answers the manager's power methods and a session's Terminate, records every call as
// "<path> <member>(<arguments>)" and refuses the members listed in `refused` with an
// access error, as logind does without authorisation.
class LogindStandIn final : public RecordingBusObject {
public:
    // Qt delivers these calls through the event loop of the thread the object was moved to, not on
    // the test's own thread.
    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override
    {
        // Recorded before the decision, so refused calls show up in the list too.
        record(message, message.path() + u' ');
        bool refuse = false;
        {
            // The test thread may be replacing the list in refuse(); the lock is released before
            // the reply is sent.
            QMutexLocker lock(&m_mutex);
            refuse = m_refused.contains(message.member());
        }
        connection.send(refuse ? message.createErrorReply(QStringLiteral("org.freedesktop.DBus.Error.AccessDenied"),
                                                          QStringLiteral("Not allowed"))
                               : message.createReply());
        // True tells Qt the message was handled; with false Qt would answer with an error of its
        // own.
        return true;
    }
    // Replaces the earlier list, so an empty one lets every member through again.
    void refuse(const QStringList& members)
    {
        QMutexLocker lock(&m_mutex);
        m_refused = members;
    }

private:
    // Guarded by m_mutex, as two threads use it.
    QStringList m_refused;
};

TEST(LogindPowerControl, AsksLogindWithoutInteractiveAuthorisationAndReportsRefusals)
{
    PrivateBus bus;
    const QString address = bus.address();
    ASSERT_FALSE(address.isEmpty());

    QThread serviceThread;
    serviceThread.start();
    LogindStandIn logind;
    logind.moveToThread(&serviceThread);
    QList<bool> results;
    QList<bool> refusedResults;
    {
        // The scope ends the connection objects before disconnectFromBus below, which closes a
        // connection only once nothing refers to it.
        QDBusConnection serviceBus = QDBusConnection::connectToBus(address, QStringLiteral("logind"));
        ASSERT_TRUE(serviceBus.isConnected());
        ASSERT_TRUE(serviceBus.registerService(QStringLiteral("org.freedesktop.login1")));
        // SubPath brings calls on paths below this one, such as session/auto, to the same object.
        ASSERT_TRUE(serviceBus.registerVirtualObject(QStringLiteral("/org/freedesktop/login1"), &logind,
                                                     QDBusConnection::SubPath));

        LogindPowerControl power(QDBusConnection::connectToBus(address, QStringLiteral("program")));
        for (PowerAction action : {PowerAction::PowerOff, PowerAction::Reboot, PowerAction::Suspend,
                                   PowerAction::Hibernate, PowerAction::LogOff})
            results << power.perform(action, true);
        logind.refuse({QStringLiteral("PowerOff"), QStringLiteral("Terminate")});
        refusedResults << power.perform(PowerAction::PowerOff, true) << power.perform(PowerAction::LogOff, true);
        // Taken off the bus while its thread still runs, so no call is left to arrive for it
        // afterwards.
        serviceBus.unregisterObject(QStringLiteral("/org/freedesktop/login1"), QDBusConnection::UnregisterTree);
    }
    serviceThread.quit();
    // The thread must have ended before logind and serviceThread are destroyed at the end of the
    // test.
    serviceThread.wait();
    QDBusConnection::disconnectFromBus(QStringLiteral("logind"));
    QDBusConnection::disconnectFromBus(QStringLiteral("program"));

    EXPECT_EQ(results, (QList<bool>{true, true, true, true, true}));
    EXPECT_EQ(refusedResults, (QList<bool>{false, false}));
    // Five accepted calls, then the two refused ones. The bool sent is false although perform()
    // was given true, and logging off goes to the session's path without arguments.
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

// A QDBusConnection made from a name that was never opened is not connected, so the five actions
// that need logind have nobody to ask.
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

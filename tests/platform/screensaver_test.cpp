// The screen-saver inhibition against a screen-saver service on a private session bus.
#include "platform/screensaver.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <QMutex>
#include <QProcess>
#include <QThread>
#include <gtest/gtest.h>

namespace {

// The desktop's screen-saver service: answers Inhibit with cookie 42 and records calls.
class ScreenSaverService final : public QDBusVirtualObject {
public:
    QString introspect(const QString&) const override { return QString(); }
    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override
    {
        if (message.interface() != QLatin1String("org.freedesktop.ScreenSaver"))
            return false;
        QStringList args;
        for (const QVariant& a : message.arguments())
            args << QString::fromLatin1(a.metaType().name()) + u'=' + a.toString();
        {
            QMutexLocker lock(&mutex);
            calls << message.member() + u'(' + args.join(u',') + u')';
        }
        connection.send(message.member() == QLatin1String("Inhibit") ? message.createReply(QVariant::fromValue(quint32(42)))
                                                                     : message.createReply());
        return true;
    }
    QStringList recorded()
    {
        QMutexLocker lock(&mutex);
        return calls;
    }

private:
    QMutex mutex;
    QStringList calls;
};

TEST(DBusScreenSaver, InhibitsAndReleasesWithTheCookie)
{
    QProcess daemon;
    daemon.start(QStringLiteral("dbus-daemon"), {"--session", "--nofork", "--print-address"});
    ASSERT_TRUE(daemon.waitForStarted());
    ASSERT_TRUE(daemon.waitForReadyRead(10000));
    const QString address = QString::fromUtf8(daemon.readLine()).trimmed();

    // The service answers on a thread of its own while the program's call waits.
    QThread serviceThread;
    serviceThread.start();
    ScreenSaverService service;
    service.moveToThread(&serviceThread);
    {
        QDBusConnection serviceBus = QDBusConnection::connectToBus(address, QStringLiteral("saver"));
        ASSERT_TRUE(serviceBus.isConnected());
        ASSERT_TRUE(serviceBus.registerService(QStringLiteral("org.freedesktop.ScreenSaver")));
        ASSERT_TRUE(serviceBus.registerVirtualObject(QStringLiteral("/org/freedesktop/ScreenSaver"), &service));

        QDBusConnection::connectToBus(address, QStringLiteral("program"));
        DBusScreenSaverInhibitor inhibitor(QStringLiteral("program"));
        inhibitor.inhibit();
        EXPECT_TRUE(inhibitor.isInhibited());
        inhibitor.inhibit(); // held already: no second hold
        inhibitor.release();
        EXPECT_FALSE(inhibitor.isInhibited());
        inhibitor.release();
        serviceBus.unregisterObject(QStringLiteral("/org/freedesktop/ScreenSaver"));
    }
    serviceThread.quit();
    serviceThread.wait();
    QDBusConnection::disconnectFromBus(QStringLiteral("saver"));
    QDBusConnection::disconnectFromBus(QStringLiteral("program"));
    daemon.kill();
    daemon.waitForFinished();

    EXPECT_EQ(service.recorded(),
              (QStringList{"Inhibit(QString=Tavimor-Player,QString=Playing movies)", "UnInhibit(uint=42)"}));
}

TEST(DBusScreenSaver, WithoutAServiceNothingIsHeld)
{
    DBusScreenSaverInhibitor inhibitor(QStringLiteral("no bus"));
    inhibitor.inhibit();
    EXPECT_FALSE(inhibitor.isInhibited());
}

} // namespace

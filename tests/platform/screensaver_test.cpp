// The screen-saver inhibition against a screen-saver service on a private session bus.
#include "platform/screensaver.h"
#include "support/privatebus.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QThread>
#include <gtest/gtest.h>

namespace {

// The desktop's screen-saver service: answers Inhibit with cookie 42 and records calls.
class ScreenSaverService final : public RecordingBusObject {
public:
    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override
    {
        // False leaves the message to Qt as unhandled. It is not recorded either, so calls on
        // other interfaces cannot disturb the list the test compares.
        if (message.interface() != QLatin1String("org.freedesktop.ScreenSaver"))
            return false;
        record(message);
        // The cookie is sent as quint32 so that it travels as a D-Bus uint; a plain 42 would go
        // out as a signed int. Any other member, UnInhibit included, gets an empty reply.
        connection.send(message.member() == QLatin1String("Inhibit") ? message.createReply(QVariant::fromValue(quint32(42)))
                                                                     : message.createReply());
        return true;
    }
};

TEST(DBusScreenSaver, InhibitsAndReleasesWithTheCookie)
{
    PrivateBus bus;
    const QString address = bus.address();
    ASSERT_FALSE(address.isEmpty());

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

        // The returned object is dropped: Qt keeps the connection under its name, which is all the
        // inhibitor is given.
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
    // Once the thread has ended, no handler can still be adding to the record read below.
    serviceThread.quit();
    serviceThread.wait();
    // The inner scope has already destroyed serviceBus, since a connection closes only when no
    // QDBusConnection object refers to it any more.
    QDBusConnection::disconnectFromBus(QStringLiteral("saver"));
    QDBusConnection::disconnectFromBus(QStringLiteral("program"));

    // Comparing the whole list also proves that the second inhibit and the second release sent
    // nothing: 42 came back once and was returned once.
    EXPECT_EQ(service.recorded(),
              (QStringList{"Inhibit(QString=Tavimor-Player,QString=Playing movies)", "UnInhibit(uint=42)"}));
}

TEST(DBusScreenSaver, WithoutAServiceNothingIsHeld)
{
    // No connection was opened under this name, so there is no bus to ask.
    DBusScreenSaverInhibitor inhibitor(QStringLiteral("no bus"));
    inhibitor.inhibit();
    EXPECT_FALSE(inhibitor.isInhibited());
}

} // namespace

#pragma once
// A private session bus for one test (a dbus-daemon of its own, killed at the end) and
// a recording base for the stand-in services answering on it, so that no test reaches
// the desktop's or the system's bus.

#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <QMutex>
#include <QProcess>
#include <QStringList>

class PrivateBus {
public:
    PrivateBus()
    {
        m_daemon.start(QStringLiteral("dbus-daemon"), {"--session", "--nofork", "--print-address"});
        if (m_daemon.waitForStarted() && m_daemon.waitForReadyRead(10000))
            m_address = QString::fromUtf8(m_daemon.readLine()).trimmed();
    }
    ~PrivateBus()
    {
        m_daemon.kill();
        m_daemon.waitForFinished();
    }
    PrivateBus(const PrivateBus&) = delete;
    PrivateBus& operator=(const PrivateBus&) = delete;

    // The bus's address; empty when the daemon did not start.
    const QString& address() const { return m_address; }

private:
    QProcess m_daemon;
    QString m_address;
};

// A stand-in service's object: it keeps a line per call, read from the test's thread
// while the service answers on its own.
class RecordingBusObject : public QDBusVirtualObject {
public:
    QString introspect(const QString&) const override { return QString(); }
    QStringList recorded()
    {
        QMutexLocker lock(&m_mutex);
        return m_calls;
    }

protected:
    // "<prefix><member>(<type>=<value>,...)".
    void record(const QDBusMessage& message, const QString& prefix = QString())
    {
        QStringList args;
        for (const QVariant& a : message.arguments())
            args << QString::fromLatin1(a.metaType().name()) + u'=' + a.toString();
        QMutexLocker lock(&m_mutex);
        m_calls << prefix + message.member() + u'(' + args.join(u',') + u')';
    }
    QMutex m_mutex;

private:
    QStringList m_calls;
};

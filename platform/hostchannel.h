#pragma once
// The link with a host program that embeds the player. The host names one of its
// windows on the command line and listens on "host-<window id>" in the program's runtime
// folder; the program connects there and both sides exchange the frames of the copies'
// channel (message number, wParam, lParam, payload). Only a host of the same user is
// served. Sends never block: frames wait in a bounded queue and are dropped when it is
// full or no host listens. On X11 the host window also owns the video window.

#include "platform/instancechannel.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QStringList>

class QLocalSocket;
class QWidget;
class QWindow;

// The socket path a host of `window` listens on; empty without a runtime folder.
QString HostSocketPath(qint64 window);

class HostChannel : public QObject {
    Q_OBJECT
public:
    // Whether `window` names a window of this display.
    virtual bool isWindow(qint64 window) const = 0;
    // Links to the host of `window`, ending the link to an earlier host. The link is made
    // in the background; frames sent meanwhile wait for it.
    virtual void connectTo(qint64 window) = 0;
    // Queues a frame for the host; never waits.
    virtual void send(const InstanceFrame& frame) = 0;
    // Makes the host window the owner of the top-level `window`, also of every native
    // window the widget gets later (Qt makes a new one when the picture's surface comes).
    virtual void setOwner(QWidget* window, qint64 host) = 0;

signals:
    // A frame from the host.
    void frameArrived(const InstanceFrame& frame);
};

class LocalHostChannel final : public HostChannel {
    Q_OBJECT
public:
    // Frames and bytes that may wait for the host; what comes beyond them is dropped.
    static constexpr int MaxWaitingFrames = 256;
    static constexpr qint64 MaxWaitingBytes = 1024 * 1024;

    ~LocalHostChannel() override;
    bool isWindow(qint64 window) const override;
    void connectTo(qint64 window) override;
    void send(const InstanceFrame& frame) override;
    void setOwner(QWidget* window, qint64 host) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void linked();
    void readFrames();
    void applyOwner();

    QLocalSocket* m_socket = nullptr;
    bool m_linked = false;
    QList<QByteArray> m_waiting; // frames sent before the link was made
    QByteArray m_buffer;
    QPointer<QWindow> m_owner;
    qint64 m_ownerId = 0;
    QPointer<QWidget> m_owned; // the window the host owns
};

// Records what the program sends and owns; deliver() plays a frame from the host.
class FakeHostChannel final : public HostChannel {
    Q_OBJECT
public:
    bool isWindow(qint64 window) const override { return windows.contains(window); }
    void connectTo(qint64 window) override { connectedTo << window; }
    void send(const InstanceFrame& frame) override { sent << frame; }
    void setOwner(QWidget* window, qint64 host) override { owners << std::make_pair(QPointer<QWidget>(window), host); }
    void deliver(const InstanceFrame& frame) { emit frameArrived(frame); }

    QSet<qint64> windows; // the ids that name windows
    QList<qint64> connectedTo;
    QList<InstanceFrame> sent;
    QList<std::pair<QPointer<QWidget>, qint64>> owners;
};

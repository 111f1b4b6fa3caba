// The link with an embedding host: its socket, the bounded queue of frames and the
// window ownership on X11.
#include "platform/hostchannel.h"

#include "platform/x11link.h"

#include <QGuiApplication>
#include <QLocalSocket>
#include <QEvent>
#include <QWidget>
#include <QWindow>

#include <xcb/xcb.h>

#include <cstdlib>
#include <unistd.h>

namespace {

// Window ids of X11 are 32-bit and never 0.
bool plausibleWindowId(qint64 window)
{
    return window > 0 && window <= qint64(UINT32_MAX);
}

} // namespace

QString HostSocketPath(qint64 window)
{
    const QString folder = ProgramRuntimeFolder();
    return folder.isEmpty() ? QString() : folder + QStringLiteral("/host-") + QString::number(window);
}

LocalHostChannel::~LocalHostChannel()
{
    delete m_owner;
}

bool LocalHostChannel::isWindow(qint64 window) const
{
    xcb_connection_t* connection = X11Connection();
    if (!connection || !plausibleWindowId(window))
        return false;
    const xcb_get_window_attributes_cookie_t cookie = xcb_get_window_attributes(connection, xcb_window_t(window));
    xcb_generic_error_t* error = nullptr;
    xcb_get_window_attributes_reply_t* reply = xcb_get_window_attributes_reply(connection, cookie, &error);
    const bool exists = reply != nullptr;
    std::free(reply);
    std::free(error);
    return exists;
}

void LocalHostChannel::connectTo(qint64 window)
{
    if (m_socket) {
        m_socket->disconnect(this);
        m_socket->abort();
        m_socket->deleteLater();
    }
    m_linked = false;
    m_buffer.clear();
    m_socket = new QLocalSocket(this);
    connect(m_socket, &QLocalSocket::connected, this, &LocalHostChannel::linked);
    connect(m_socket, &QLocalSocket::readyRead, this, &LocalHostChannel::readFrames);
    connect(m_socket, &QLocalSocket::errorOccurred, this, [this] { m_waiting.clear(); });
    const QString path = HostSocketPath(window);
    if (!path.isEmpty())
        m_socket->connectToServer(path);
}

void LocalHostChannel::linked()
{
    // The host must be a program of this user.
    if (!PeerHasUser(int(m_socket->socketDescriptor()), geteuid())) {
        m_socket->abort();
        m_waiting.clear();
        return;
    }
    m_linked = true;
    for (const QByteArray& bytes : std::as_const(m_waiting))
        m_socket->write(bytes);
    m_waiting.clear();
}

void LocalHostChannel::send(const InstanceFrame& frame)
{
    if (!m_socket)
        return;
    const QByteArray bytes = EncodeFrame(frame);
    if (m_linked) {
        // The socket writes in the background; a host that does not read loses what
        // comes beyond the bound.
        if (m_socket->state() == QLocalSocket::ConnectedState &&
            m_socket->bytesToWrite() + bytes.size() <= MaxWaitingBytes)
            m_socket->write(bytes);
    } else if (m_socket->state() == QLocalSocket::ConnectingState && m_waiting.size() < MaxWaitingFrames) {
        m_waiting << bytes;
    }
}

void LocalHostChannel::readFrames()
{
    if (!m_linked)
        return;
    m_buffer += m_socket->readAll();
    InstanceFrame frame;
    for (;;) {
        const FrameRead read = TakeFrame(m_buffer, frame);
        if (read == FrameRead::Bad) {
            m_buffer.clear();
            m_socket->abort();
            return;
        }
        if (read == FrameRead::Incomplete)
            return;
        // Handling a frame may run an event loop, in which the socket may be replaced: it
        // is handled after this signal of the socket is over.
        QMetaObject::invokeMethod(this, [this, frame] { emit frameArrived(frame); }, Qt::QueuedConnection);
    }
}

void LocalHostChannel::setOwner(QWidget* window, qint64 host)
{
    if (!window || !window->isWindow() || !isWindow(host))
        return;
    if (host != m_ownerId) {
        delete m_owner;
        m_owner = QWindow::fromWinId(WId(host));
        m_ownerId = host;
    }
    if (m_owned != window) {
        if (m_owned)
            m_owned->removeEventFilter(this);
        m_owned = window;
        window->installEventFilter(this);
    }
    window->winId(); // makes the native window
    applyOwner();
}

bool LocalHostChannel::eventFilter(QObject* watched, QEvent* event)
{
    // A new native window of the owned widget has no owner yet.
    if (watched == m_owned && (event->type() == QEvent::WinIdChange || event->type() == QEvent::Show))
        applyOwner();
    return HostChannel::eventFilter(watched, event);
}

void LocalHostChannel::applyOwner()
{
    if (!m_owned || !m_owned->isWindow() || !m_owned->internalWinId() || m_ownerId == 0)
        return;
    const xcb_window_t id = xcb_window_t(m_owned->internalWinId());
    if (QWindow* handle = m_owned->windowHandle(); handle && m_owner && handle->transientParent() != m_owner)
        handle->setTransientParent(m_owner);
    // Qt writes the owner when it shows the window; a shown window gets it now.
    const xcb_window_t owner = xcb_window_t(m_ownerId);
    xcb_connection_t* connection = X11Connection();
    if (!connection)
        return;
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, XCB_ATOM_WM_TRANSIENT_FOR, XCB_ATOM_WINDOW, 32, 1,
                        &owner);
    xcb_flush(connection);
}

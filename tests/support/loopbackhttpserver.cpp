/*
 * Answers HTTP requests on the loopback interface from tables keyed by target, driven wholly by
 * socket signals, so the owning thread's event loop must run. Each connection gathers its request
 * until the blank line, is recorded, then gets a redirect, an endless body or a plain reply, the
 * last possibly parked until release. Progress is kept in properties on the socket itself, so
 * connections don't mix.
 */
#include "support/loopbackhttpserver.h"

#include <QHostAddress>

LoopbackHttpServer::LoopbackHttpServer()
{
    server_.listen(QHostAddress::LocalHost, 0);
    connect(&server_, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket* socket = server_.nextPendingConnection()) {
            socket->setParent(this);
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] { readRequest(socket); });
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        }
    });
}

QString LoopbackHttpServer::base() const
{
    return QStringLiteral("http://127.0.0.1:%1").arg(server_.serverPort());
}

void LoopbackHttpServer::readRequest(QTcpSocket* socket)
{
    // A request may arrive in pieces; earlier bytes are joined to the new ones and looked at again
    // on every arrival.
    const QByteArray head = socket->property("head").toByteArray() + socket->readAll();
    if (socket->property("answered").toBool())
        return; // one request per connection
    socket->setProperty("head", head);
    if (!head.contains("\r\n\r\n"))
        return;
    socket->setProperty("answered", true);
    // Checked before recording: the 64th request is still answered, the 65th is cut off and leaves
    // no entry.
    if (requests.size() >= MaxRequests) {
        socket->abort();
        return;
    }
    const QList<QByteArray> requestLine = head.left(head.indexOf("\r\n")).split(' ');
    // For "GET /a?b=1 HTTP/1.1" this is "/a?b=1"; a line without a second word gives an empty
    // target, which is still recorded.
    const QString target = requestLine.size() >= 2 ? QString::fromLatin1(requestLine.at(1)) : QString();
    requests.append(target);
    // A target entered in several tables is answered as a redirect first, then as endless, then
    // from the plain replies.
    if (redirects_.contains(target)) {
        socket->write("HTTP/1.0 302 X\r\nLocation: " + redirects_.value(target) +
                      "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
        socket->disconnectFromHost();
        return;
    }
    if (endless_.contains(target)) {
        socket->write("HTTP/1.0 200 X\r\nConnection: close\r\n\r\n");
        // Each write that drains triggers the next chunk; the direct call below sends the first
        // one.
        connect(socket, &QTcpSocket::bytesWritten, socket, [socket] { stream(socket); });
        stream(socket);
        return;
    }
    const Reply reply = replies_.value(target, Reply{404, "not here", false});
    if (reply.hold)
        held_.append({socket, reply});
    else
        send(socket, reply);
}

void LoopbackHttpServer::send(QTcpSocket* socket, const Reply& reply)
{
    QByteArray out = "HTTP/1.0 " + QByteArray::number(reply.status) + " X\r\nContent-Length: "
                     + QByteArray::number(reply.body.size()) + "\r\nConnection: close\r\n\r\n" + reply.body;
    socket->write(out);
    // Closes only after the pending bytes are written, so the reply isn't cut short.
    socket->disconnectFromHost();
}

void LoopbackHttpServer::stream(QTcpSocket* socket)
{
    constexpr qint64 Chunk = 64 << 10;
    const qint64 sent = socket->property("streamed").toLongLong();
    // With at most 64 KiB waiting before a further chunk is added, a slow client never makes the
    // buffer exceed 128 KiB.
    if (socket->state() != QAbstractSocket::ConnectedState || socket->bytesToWrite() > Chunk)
        return;
    if (sent >= EndlessCap) {
        socket->disconnectFromHost();
        return;
    }
    socket->write(QByteArray(Chunk, 'x'));
    socket->setProperty("streamed", sent + Chunk);
}

void LoopbackHttpServer::release()
{
    // The list is emptied before sending, so a second call doesn't send the same replies again; a
    // socket deleted meanwhile reads as null and is skipped.
    const auto held = std::exchange(held_, {});
    for (const auto& [socket, reply] : held)
        if (socket)
            send(socket, reply);
}

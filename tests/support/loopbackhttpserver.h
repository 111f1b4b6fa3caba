#pragma once
// A small HTTP/1.0 server of the tests' own on 127.0.0.1 (a free port): it answers GET
// requests by their exact target (path and query as sent) with bodies the test gives,
// 404 for an unknown target, and can hold a reply until the test releases it (for
// aborts, time-outs and late replies). It records the targets it was asked for and
// closes every connection past a bounded number of requests.

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QStringList>
#include <QTcpServer>
#include <QTcpSocket>

class LoopbackHttpServer : public QObject {
    Q_OBJECT
public:
    static constexpr int MaxRequests = 64;

    struct Reply {
        int status = 200;
        QByteArray body;
        bool hold = false; // sent only when the test calls release()
    };
    // What an endless reply sends at most, so a client that never stops still ends.
    static constexpr qint64 EndlessCap = 256 << 20;

    LoopbackHttpServer();
    bool isListening() const { return server_.isListening(); }
    // "http://127.0.0.1:<port>"
    QString base() const;
    void serve(const QString& target, const Reply& reply) { replies_.insert(target, reply); }
    void serve(const QString& target, const QByteArray& body) { serve(target, Reply{200, body, false}); }
    // A body without a length that does not end (until EndlessCap or the client leaves).
    void serveEndless(const QString& target) { endless_.insert(target); }
    // A redirect (302) to `location`.
    void serveRedirect(const QString& target, const QByteArray& location) { redirects_.insert(target, location); }
    // Sends the held replies.
    void release();
    // Targets asked for, in order.
    QStringList requests;

private:
    void readRequest(QTcpSocket* socket);
    static void send(QTcpSocket* socket, const Reply& reply);
    static void stream(QTcpSocket* socket);

    QTcpServer server_;
    QHash<QString, Reply> replies_;
    QSet<QString> endless_;
    QHash<QString, QByteArray> redirects_;
    QList<QPair<QPointer<QTcpSocket>, Reply>> held_;
};

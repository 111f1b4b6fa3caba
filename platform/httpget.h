#pragma once
// One HTTP GET at a time, into memory or into a file, with a transfer time-out, a bound on
// the size, progress, abort and a direct connection (no proxy). Redirects are followed only
// to the scheme, host and port first asked. It ends with exactly one of
// succeeded() or failed(); an abort, a time-out, a network error, a reply over the bound,
// a redirect elsewhere and an HTTP status outside 2xx are failures. A file target is
// written whole on success only: a failed or aborted download leaves no file behind.

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QUrl>

class QNetworkAccessManager;
class QNetworkReply;
namespace TextFile {
class AtomicFile;
}

class HttpGet : public QObject {
    Q_OBJECT
public:
    static constexpr int DefaultTimeoutMs = 40000;
    static constexpr qint64 DefaultMaxBytes = 4 << 20;

    explicit HttpGet(QObject* parent = nullptr);
    ~HttpGet() override;

    // Milliseconds without any data after which a running request fails.
    void setTimeout(int ms) { timeoutMs_ = ms; }
    // The most bytes a reply may have; a longer one is cut off as a failure and what
    // came of it is given back.
    void setMaxBytes(qint64 bytes) { maxBytes_ = bytes; }
    // Whether the last request failed for its size.
    bool tooLarge() const { return tooLarge_; }
    // Starts a GET of an http or https address, into memory or, with a file path, into
    // that file. A running request is aborted first. False when it cannot start (another
    // scheme, a file that cannot be created); nothing is signalled then.
    bool start(const QUrl& url, const QString& filePath = QString());
    // Ends the running request as a failure; nothing without one.
    void abort();
    bool isRunning() const { return reply_ != nullptr; }
    // The body of the last request received into memory.
    const QByteArray& body() const { return body_; }

signals:
    void progress(qint64 received, qint64 total); // total is -1 while not known
    void succeeded();
    void failed();

private:
    void finish(QNetworkReply* reply);
    void take(QNetworkReply* reply);

    QNetworkAccessManager* manager_;
    QNetworkReply* reply_ = nullptr;
    TextFile::AtomicFile* file_ = nullptr;
    QByteArray body_;
    int timeoutMs_ = DefaultTimeoutMs;
    qint64 maxBytes_ = DefaultMaxBytes;
    qint64 received_ = 0;
    bool tooLarge_ = false;
};

// True for an absolute http or https address with a host.
bool IsWebAddress(const QUrl& url);
// Whether a redirect from `from` to `to` (relative or absolute) stays on the address's
// origin: the same scheme, host and port (a port not written is the scheme's own).
bool SameServiceRedirect(const QUrl& from, const QUrl& to);

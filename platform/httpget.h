#pragma once
// One HTTP GET at a time, into memory or into a file, with a transfer time-out, progress,
// abort and a direct connection (no proxy). It ends with exactly one of succeeded() or
// failed(); an abort, a time-out, a network error and an HTTP status outside 2xx are
// failures. A file target is written whole on success only: a failed or aborted download
// leaves no file behind.

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QUrl>

class QNetworkAccessManager;
class QNetworkReply;
class QSaveFile;

class HttpGet : public QObject {
    Q_OBJECT
public:
    static constexpr int DefaultTimeoutMs = 40000;

    explicit HttpGet(QObject* parent = nullptr);
    ~HttpGet() override;

    // Milliseconds without any data after which a running request fails.
    void setTimeout(int ms) { timeoutMs_ = ms; }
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

    QNetworkAccessManager* manager_;
    QNetworkReply* reply_ = nullptr;
    QSaveFile* file_ = nullptr;
    QByteArray body_;
    int timeoutMs_ = DefaultTimeoutMs;
};

// True for an absolute http or https address with a host.
bool IsWebAddress(const QUrl& url);

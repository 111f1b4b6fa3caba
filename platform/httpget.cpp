/*
 * Fetches one http or https address at a time, into memory or into an atomically written file.
 * start() opens the target and sends the request; from then on the reply's signals drive the work.
 * take() counts the arriving bytes and stores them, and finish() settles the result, commits or
 * cancels the file and only then signals the outcome. reply_ marks the current request, and
 * handlers compare their reply with it to ignore an outdated one.
 */
#include "platform/httpget.h"

#include "platform/core/textfile.h"

#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>

HttpGet::HttpGet(QObject* parent)
    : QObject(parent)
    , manager_(new QNetworkAccessManager(this))
{
    manager_->setProxy(QNetworkProxy::NoProxy);
}

HttpGet::~HttpGet()
{
    if (reply_) {
        // Disconnected first, so that the abort does not run finish() and signal from an object
        // being destroyed.
        reply_->disconnect(this);
        reply_->abort();
    }
    delete file_;
}

bool IsWebAddress(const QUrl& url)
{
    const QString scheme = url.scheme().toLower();
    return url.isValid() && (scheme == QStringLiteral("http") || scheme == QStringLiteral("https"))
           && !url.host().isEmpty();
}

bool HttpGet::start(const QUrl& url, const QString& filePath)
{
    // An earlier request ends here with its own failed() signal, and finish() clears reply_ and
    // file_ before they are set again below.
    abort();
    body_.clear();
    if (!IsWebAddress(url))
        return false;
    if (!filePath.isEmpty()) {
        file_ = new TextFile::AtomicFile(filePath);
        if (file_->failed()) {
            delete file_;
            file_ = nullptr;
            return false;
        }
    }
    received_ = 0;
    tooLarge_ = false;
    QNetworkRequest request(url);
    request.setTransferTimeout(timeoutMs_);
    // Each redirect is checked: only to the scheme, host and port first asked.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::UserVerifiedRedirectPolicy);
    request.setMaximumRedirectsAllowed(5);
    QNetworkReply* reply = manager_->get(request);
    reply_ = reply;
    // Qt waits for redirectAllowed() before following. Each hop is compared with the address first
    // asked, not with the hop before it.
    connect(reply, &QNetworkReply::redirected, this, [reply, url](const QUrl& target) {
        if (SameServiceRedirect(url, target))
            emit reply->redirectAllowed();
        else
            reply->abort();
    });
    connect(reply, &QNetworkReply::readyRead, this, [this, reply] {
        if (reply == reply_)
            take(reply);
    });
    connect(reply, &QNetworkReply::downloadProgress, this, [this, reply](qint64 received, qint64 total) {
        if (reply != reply_)
            return;
        // An unknown total is -1 and passes this test; take() still counts what really arrives.
        if (total > maxBytes_) { // announced too large: not even begun
            tooLarge_ = true;
            reply->abort();
            return;
        }
        emit progress(received, total > 0 ? total : -1);
    });
    connect(reply, &QNetworkReply::finished, this, [this, reply] { finish(reply); });
    return true;
}

bool SameServiceRedirect(const QUrl& from, const QUrl& to)
{
    // The origin of an address: its scheme, its host (letter case aside) and its port,
    // the scheme's own when none is written.
    const auto port = [](const QUrl& url) {
        return url.port(url.scheme().compare(QStringLiteral("https"), Qt::CaseInsensitive) == 0 ? 443 : 80);
    };
    const QUrl target = from.resolved(to);
    return IsWebAddress(from) && IsWebAddress(target) &&
           target.scheme().compare(from.scheme(), Qt::CaseInsensitive) == 0 &&
           target.host().compare(from.host(), Qt::CaseInsensitive) == 0 && port(target) == port(from);
}

void HttpGet::take(QNetworkReply* reply)
{
    if (tooLarge_)
        return;
    const QByteArray chunk = reply->readAll();
    received_ += chunk.size();
    // Counted before storing, so the chunk that crosses the bound is never kept. A reply of
    // exactly maxBytes_ passes.
    if (received_ > maxBytes_) {
        tooLarge_ = true;
        body_ = QByteArray(); // what came is given back at once
        reply->abort();
        return;
    }
    if (file_) {
        file_->write(chunk);
        if (file_->failed())
            reply->abort();
    } else {
        body_ += chunk;
    }
}

void HttpGet::abort()
{
    if (reply_)
        reply_->abort(); // finishes at once, as a failure
}

void HttpGet::finish(QNetworkReply* reply)
{
    // The reply is still emitting its signal here, so it must not be deleted directly.
    reply->deleteLater();
    if (reply != reply_)
        return;
    // Cleared before the closing signals, so a slot sees isRunning() as false and may call start()
    // again.
    reply_ = nullptr;
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    bool ok = reply->error() == QNetworkReply::NoError && status >= 200 && status < 300;
    // Picks up bytes not yet read. They may cross the bound, which is why tooLarge_ is tested
    // after this.
    if (ok)
        take(reply);
    ok = ok && !tooLarge_;
    if (tooLarge_)
        body_ = QByteArray();
    if (file_) {
        // A commit that fails turns a complete download into a failure.
        if (ok)
            ok = file_->commit();
        else
            file_->cancel();
        delete file_;
        file_ = nullptr;
    }
    if (ok)
        emit succeeded();
    else
        emit failed();
}

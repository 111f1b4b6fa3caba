#include "platform/httpget.h"

#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSaveFile>

HttpGet::HttpGet(QObject* parent)
    : QObject(parent)
    , manager_(new QNetworkAccessManager(this))
{
    manager_->setProxy(QNetworkProxy::NoProxy);
}

HttpGet::~HttpGet()
{
    if (reply_) {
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
    abort();
    body_.clear();
    if (!IsWebAddress(url))
        return false;
    if (!filePath.isEmpty()) {
        file_ = new QSaveFile(filePath);
        if (!file_->open(QIODevice::WriteOnly)) {
            delete file_;
            file_ = nullptr;
            return false;
        }
    }
    QNetworkRequest request(url);
    request.setTransferTimeout(timeoutMs_);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setMaximumRedirectsAllowed(5);
    QNetworkReply* reply = manager_->get(request);
    reply_ = reply;
    connect(reply, &QNetworkReply::readyRead, this, [this, reply] {
        if (reply != reply_)
            return;
        const QByteArray chunk = reply->readAll();
        if (file_) {
            if (file_->write(chunk) != chunk.size())
                reply->abort();
        } else {
            body_ += chunk;
        }
    });
    connect(reply, &QNetworkReply::downloadProgress, this, [this, reply](qint64 received, qint64 total) {
        if (reply == reply_)
            emit progress(received, total > 0 ? total : -1);
    });
    connect(reply, &QNetworkReply::finished, this, [this, reply] { finish(reply); });
    return true;
}

void HttpGet::abort()
{
    if (reply_)
        reply_->abort(); // finishes at once, as a failure
}

void HttpGet::finish(QNetworkReply* reply)
{
    reply->deleteLater();
    if (reply != reply_)
        return;
    reply_ = nullptr;
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    bool ok = reply->error() == QNetworkReply::NoError && status >= 200 && status < 300;
    if (ok) {
        const QByteArray rest = reply->readAll();
        if (file_)
            ok = file_->write(rest) == rest.size();
        else
            body_ += rest;
    }
    if (file_) {
        if (ok)
            ok = file_->commit();
        else
            file_->cancelWriting();
        delete file_;
        file_ = nullptr;
    }
    if (ok)
        emit succeeded();
    else
        emit failed();
}

// Addresses opened by the desktop's default programs.
#include "platform/urlopener.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>
#include <memory>
#include <utility>

void DesktopUrlOpener::open(const QUrl& url, Failure failed)
{
    const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (opener.isEmpty()) {
        // Qt looks for a browser of its own then; it answers whether it started one.
        if (!QDesktopServices::openUrl(url) && failed)
            failed();
        return;
    }

    // The process goes with the application at the latest: a browser xdg-open started
    // and still waits for stays open.
    auto* process = new QProcess(QCoreApplication::instance());
    process->setProgram(opener);
    process->setArguments({url.toString(QUrl::FullyEncoded)});
    process->setProcessChannelMode(QProcess::ForwardedChannels);
    process->setStandardInputFile(QProcess::nullDevice());

    // What is left to tell: the failure, until the opener has ended or the watch is over.
    auto pending = std::make_shared<Failure>(failed ? std::move(failed) : Failure([] {}));
    ++m_watched;
    const auto endWatch = [this, pending](bool tell) {
        if (!*pending)
            return;
        const Failure report = std::exchange(*pending, nullptr);
        --m_watched;
        if (tell)
            report();
    };
    QTimer::singleShot(OpenerWatchMs, process, [endWatch] { endWatch(false); });
    QObject::connect(process, &QProcess::finished, process,
                     [process, endWatch](int code, QProcess::ExitStatus status) {
                         endWatch(status != QProcess::NormalExit || code != 0);
                         process->deleteLater();
                     });
    QObject::connect(process, &QProcess::errorOccurred, process, [process, endWatch](QProcess::ProcessError error) {
        if (error != QProcess::FailedToStart)
            return; // a crash or an exit status comes with finished()
        endWatch(true);
        process->deleteLater();
    });
    process->start();
}

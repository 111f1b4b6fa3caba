// openbox started on the test's X display and stopped again.
#include "support/windowmanager.h"

#include "support/waituntil.h"
#include "support/x11windows.h"

#include <QGuiApplication>
#include <QStandardPaths>
#include <QWindow>

namespace {

// openbox names itself the display's window manager before it takes map requests, and one
// that comes in between is lost: it is ready once a window of ours is shown in a frame.
bool managesWindows()
{
    QWindow probe;
    probe.setTitle(QStringLiteral("window manager probe"));
    probe.setGeometry(0, 0, 40, 40);
    for (int attempt = 0; attempt < 20; ++attempt) {
        probe.show();
        if (WaitUntil([&] { return probe.isExposed() && probe.frameMargins().top() > 0; }, 500))
            return true;
        probe.hide();
        QCoreApplication::processEvents();
    }
    return false;
}

} // namespace

bool RunningWindowManager::present()
{
    return X11Windows::windowManagerPresent();
}

RunningWindowManager::RunningWindowManager()
{
    if (present() || QGuiApplication::platformName() != QLatin1String("xcb"))
        return;
    const QString program = QStandardPaths::findExecutable(QStringLiteral("openbox"));
    if (program.isEmpty())
        return;
    openbox_ = std::make_unique<QProcess>();
    openbox_->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    openbox_->setStandardOutputFile(QProcess::nullDevice());
    openbox_->start(program, {QStringLiteral("--sm-disable")});
    if (!openbox_->waitForStarted() || !WaitUntil(present, 10000) || !managesWindows())
        openbox_.reset();
}

RunningWindowManager::~RunningWindowManager()
{
    if (!openbox_)
        return;
    openbox_->terminate();
    if (!openbox_->waitForFinished(5000)) {
        openbox_->kill();
        openbox_->waitForFinished(5000);
    }
    // Its frames go and the windows return to the root; let the program see that before
    // the next test.
    WaitUntil([] { return !present(); }, 5000);
    QCoreApplication::processEvents();
}

bool RunningWindowManager::running() const
{
    return present();
}

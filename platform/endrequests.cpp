// The end signals brought to the event loop through a pipe (see endrequests.h).
#include "platform/endrequests.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QSocketNotifier>
#include <QGuiApplication>
#include <QThread>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>
#include <utility>

namespace {

// The pipe: the handler writes to [1], the notifier reads [0].
int g_pipe[2] = {-1, -1};

constexpr int EndSignalNumbers[] = {SIGTERM, SIGHUP, SIGINT};

// Async-signal-safe: a write to a pipe that never blocks (a full pipe holds requests
// enough), and errno as the interrupted code left it.
extern "C" void onEndSignal(int signal)
{
    const int saved = errno;
    const unsigned char number = static_cast<unsigned char>(signal);
    [[maybe_unused]] const ssize_t written = ::write(g_pipe[1], &number, 1);
    errno = saved;
}

} // namespace

namespace EndSignals {

void install()
{
    if (g_pipe[0] >= 0)
        return;
    if (::pipe2(g_pipe, O_CLOEXEC | O_NONBLOCK) != 0) {
        g_pipe[0] = g_pipe[1] = -1;
        return;
    }
    for (const int signal : EndSignalNumbers) {
        struct sigaction old {};
        if (::sigaction(signal, nullptr, &old) == 0 && old.sa_handler == SIG_IGN)
            continue;
        struct sigaction action {};
        action.sa_handler = onEndSignal;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESTART;
        ::sigaction(signal, &action, nullptr);
    }
}

} // namespace EndSignals

EndSignalNotifier::EndSignalNotifier(QObject* parent) : QObject(parent)
{
    if (g_pipe[0] < 0)
        return;
    m_notifier = new QSocketNotifier(g_pipe[0], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &EndSignalNotifier::readPipe);
}

EndSignalNotifier::~EndSignalNotifier() = default;

void EndSignalNotifier::readPipe()
{
    // Everything that came is read before anything is told: a receiver that runs the
    // event loop meets no half-read pipe.
    QByteArray came;
    char numbers[64];
    for (ssize_t count; (count = ::read(g_pipe[0], numbers, sizeof numbers)) > 0;)
        came.append(numbers, count);
    for (const char number : std::as_const(came))
        emit received(static_cast<unsigned char>(number));
}

namespace {

std::function<void()> g_displayLost;
QtMessageHandler g_nextHandler = nullptr;

// Qt's X11 platform tells the broken connection with this warning and calls exit() right
// after it (from its event processing, or from its handler of Xlib's fatal errors).
void watchMessages(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtWarningMsg && message.startsWith(QLatin1String("The X11 connection broke")) && g_displayLost &&
        QCoreApplication::instance() && QThread::currentThread() == QCoreApplication::instance()->thread())
        std::exchange(g_displayLost, nullptr)();
    if (g_nextHandler)
        g_nextHandler(type, context, message);
}

} // namespace

void WatchDisplayLoss(std::function<void()> lost)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return;
    const bool first = !g_displayLost && !g_nextHandler;
    g_displayLost = std::move(lost);
    if (first)
        g_nextHandler = qInstallMessageHandler(watchMessages);
}

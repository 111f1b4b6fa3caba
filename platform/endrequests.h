#pragma once
// The requests to end the program that do not come from its own quit. The signals:
// SIGTERM (a shutdown, the end of a session, a user's kill), SIGHUP (the terminal or the
// session gone) and SIGINT (Ctrl+C); their handler only writes the signal's number to a
// pipe, which is all a handler may do safely, and the pipe's reader brings them to the
// event loop as a Qt signal, where the program ends as its quit does. And the X server's
// connection breaking, after which the toolkit ends the process at once.

#include <QObject>

#include <functional>

class QSocketNotifier;

namespace EndSignals {

// Installs the handler of the three signals. main() calls it first, before any thread
// starts and before any library can put a handler of its own there (a library that keeps
// a handler only where none is set, as SDL does, leaves it alone). A signal ignored when
// the program started (nohup, a background job) stays ignored. Signals that come before
// a Notifier exists wait in the pipe for it.
void install();

} // namespace EndSignals

// Reads the pipe on the thread it is made on: each signal that came is told as received.
class EndSignalNotifier : public QObject {
    Q_OBJECT
public:
    explicit EndSignalNotifier(QObject* parent = nullptr);
    ~EndSignalNotifier() override;

signals:
    void received(int signal);

private:
    void readPipe();

    QSocketNotifier* m_notifier = nullptr;
};

// Calls `lost` once, on the application's thread, when the X server's connection breaks:
// Qt's X11 platform then says so and ends the process with exit() from within the event
// loop, so `lost` is the program's last chance to write what it keeps. It must not use the
// display. Nothing happens on other platforms.
void WatchDisplayLoss(std::function<void()> lost);

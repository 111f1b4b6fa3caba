#pragma once
// Lets the event loop run until a condition holds (timers fire, queued calls arrive).
// The bound only keeps a broken test from hanging; nothing is measured.

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QProcess>
#include <QThread>
#include <functional>

inline bool WaitUntil(const std::function<bool()>& condition, int boundMs = 5000)
{
    QDeadlineTimer deadline(boundMs);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(5);
    }
    return true;
}

// The process has ended, or ends within the bound. An event loop run since its start may
// already have seen it end, and then QProcess::waitForFinished() answers false at once.
inline bool Ended(QProcess& process, int boundMs)
{
    return process.state() == QProcess::NotRunning || process.waitForFinished(boundMs);
}

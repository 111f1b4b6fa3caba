#include "mainwindow/backgroundwork.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>

#include <memory>

namespace {
// How long the calling thread waits for the work between two rounds of its events.
constexpr int EventRoundMs = 10;
} // namespace

void RunWhileWindowsPaint(const std::function<void()>& work)
{
    const std::unique_ptr<QThread> worker(QThread::create(work));
    worker->start();
    while (!worker->wait(QDeadlineTimer(EventRoundMs)))
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

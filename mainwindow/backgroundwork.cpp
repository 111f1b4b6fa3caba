#include "mainwindow/backgroundwork.h"

#include "mainwindow/dialogs/formworkprogress.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>

#include <memory>

namespace {
// How long the calling thread waits for the work between two rounds of its events.
constexpr int EventRoundMs = 10;
// Work done within this time shows no window.
constexpr int ProgressWindowDelayMs = 400;
} // namespace

void RunWhileWindowsPaint(const std::function<void()>& work)
{
    const std::unique_ptr<QThread> worker(QThread::create(work));
    worker->start();
    while (!worker->wait(QDeadlineTimer(EventRoundMs)))
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void RunStoppable(const std::function<void()>& work, const std::function<QString()>& progress,
                  const std::function<void()>& stop, const std::function<QString()>& caption,
                  const std::function<QString()>& stopCaption, QWidget* parent)
{
    const std::unique_ptr<QThread> worker(QThread::create(work));
    worker->start();
    const QDeadlineTimer quiet(ProgressWindowDelayMs);
    std::unique_ptr<TFormWorkProgress> window;
    while (!worker->wait(QDeadlineTimer(EventRoundMs))) {
        if (!window && quiet.hasExpired()) {
            window = std::make_unique<TFormWorkProgress>(caption(), stopCaption(), stop, parent);
            window->SetProgress(progress());
            window->show();
        }
        if (window)
            window->SetProgress(progress());
        // Once the window shows, it takes the user's input: the other windows are blocked
        // by it, and its button must answer.
        QCoreApplication::processEvents(window ? QEventLoop::AllEvents : QEventLoop::ExcludeUserInputEvents);
    }
    if (window)
        window->WorkEnded();
}

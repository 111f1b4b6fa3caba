// Slow work on a thread of its own while the window's thread goes on handling events.
#include "mainwindow/backgroundwork.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>
#include <QTimer>
#include <atomic>
#include <gtest/gtest.h>

namespace {

TEST(BackgroundWork, TheCallingThreadHandlesEventsUntilTheWorkIsDone)
{
    // The work waits for a timer of the calling thread: it ends at once only when that
    // thread handles its events meanwhile.
    std::atomic<bool> ticked = false;
    std::atomic<bool> workThread = false;
    QTimer::singleShot(0, [&ticked] { ticked = true; });
    const QDeadlineTimer bound(10000);
    RunWhileWindowsPaint([&] {
        workThread = QThread::currentThread() != QCoreApplication::instance()->thread();
        while (!ticked && !bound.hasExpired())
            QThread::msleep(5);
    });
    EXPECT_TRUE(ticked);
    EXPECT_TRUE(workThread);
    EXPECT_FALSE(bound.hasExpired());
}

} // namespace

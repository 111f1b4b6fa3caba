// Slow work on a thread of its own while the window's thread goes on handling events.
#include "mainwindow/backgroundwork.h"
#include "mainwindow/dialogs/formworkprogress.h"

#include <QApplication>
#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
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

// Work the user may not want to wait for: once it lasts, its window shows how far it got,
// takes the user's input, and its Stop button (Esc and closing it too) asks the work to
// stop; the window goes when the work has ended.
TEST(BackgroundWork, LongWorkShowsHowFarItGotAndStopsWhenAsked)
{
    enum Way { Button, Escape, Close };
    for (const Way way : {Button, Escape, Close}) {
        SCOPED_TRACE(way);
        std::atomic<bool> stopAsked = false;
        std::atomic<int> rounds = 0;
        const QDeadlineTimer bound(20000);
        QString caption;
        QString shown;
        bool modal = false;
        // The test answers the window as a user does once it shows.
        QTimer user;
        QObject::connect(&user, &QTimer::timeout, [&] {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                auto* window = qobject_cast<TFormWorkProgress*>(w);
                if (!window || !window->isVisible() || window->StopAsked() || rounds < 3)
                    continue;
                caption = window->windowTitle() + u'|' + window->ButtonStop->text();
                shown = window->LabelProgress->text();
                modal = window->windowModality() == Qt::ApplicationModal;
                if (way == Button)
                    window->ButtonStop->click();
                else if (way == Escape)
                    QTest::keyClick(window, Qt::Key_Escape);
                else
                    window->close();
            }
        });
        user.start(10);
        RunStoppable(
            [&] {
                while (!stopAsked && !bound.hasExpired()) {
                    ++rounds;
                    QThread::msleep(2);
                }
            },
            [] { return QStringLiteral("looking"); }, [&] { stopAsked = true; }, [] { return QStringLiteral("Adding"); },
            [] { return QStringLiteral("Stop"); }, nullptr);
        user.stop();
        EXPECT_TRUE(stopAsked);
        EXPECT_FALSE(bound.hasExpired());
        EXPECT_EQ(caption, "Adding|Stop");
        EXPECT_EQ(shown, "looking");
        EXPECT_TRUE(modal);
        for (QWidget* w : QApplication::topLevelWidgets())
            EXPECT_FALSE(qobject_cast<TFormWorkProgress*>(w) && w->isVisible());
    }
}

} // namespace

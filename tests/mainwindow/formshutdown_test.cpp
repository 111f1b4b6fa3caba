// The power-off countdown dialog.
#include "mainwindow/dialogs/formshutdown.h"
#include "settings/tappinfo.h"
#include "support/modalanswer.h"

#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Shows the dialog modally, lets `answer` act on it and returns its result.
int runCountdown(const std::function<void(TFormShutDown*)>& answer, TAppInfo& app)
{
    TFormShutDown dialog(&app);
    // The answer is set up first because exec() blocks until the dialog closes.
    AnswerNextModal<TFormShutDown>(answer);
    return dialog.exec();
}

// Thirty ticks lead from 30 to 0 with the dialog still open; the 31st closes it with Yes.
TEST(FormShutDown, CountsDownFromThirtyAndAnswersYesOneTickAfterZero)
{
    TAppInfo app;
    QStringList shown;
    int modalWhileShown = 0;
    const int result = runCountdown(
        [&](TFormShutDown* d) {
            // Read while the dialog is up, since the count is back at 0 once exec() has returned.
            modalWhileShown = app.ModalCount;
            // A tick from the running timer would otherwise slip in between and shift the expected
            // numbers.
            d->Timer1->stop(); // the test gives the ticks
            shown << d->Label2->text();
            // The list ends up with 31 texts: the starting 30, then 29 down to 0.
            for (int tick = 0; tick < 30; ++tick) {
                d->Timer1Timer();
                shown << d->Label2->text();
            }
            ASSERT_TRUE(d->isVisible());
            d->Timer1Timer();
        },
        app);
    EXPECT_EQ(result, TFormShutDown::Yes);
    EXPECT_EQ(shown.first(), "30");
    EXPECT_EQ(shown.at(1), "29");
    EXPECT_EQ(shown.last(), "0");
    EXPECT_EQ(modalWhileShown, 1);
    EXPECT_EQ(app.ModalCount, 0);
}

// Cancel, Escape and closing the window must all end in No, so the power-off needs either Button1
// or the countdown running out.
TEST(FormShutDown, OnlyOkIsConsent)
{
    const struct {
        const char* how;
        std::function<void(TFormShutDown*)> answer;
        int result;
    } cases[] = {
        {"OK", [](TFormShutDown* d) { d->Button1->click(); }, TFormShutDown::Yes},
        {"Anuluj", [](TFormShutDown* d) { d->Button2->click(); }, TFormShutDown::No},
        {"Escape", [](TFormShutDown* d) { d->reject(); }, TFormShutDown::No},
        {"window closed", [](TFormShutDown* d) { d->close(); }, TFormShutDown::No},
    };
    for (const auto& c : cases) {
        TAppInfo app;
        EXPECT_EQ(runCountdown(c.answer, app), c.result) << c.how;
    }
}

TEST(FormShutDown, ATextThatIsNoNumberCountsFromThirty)
{
    TAppInfo app;
    TFormShutDown dialog(&app);
    // An unreadable text is taken as 30, so the next tick shows 29 instead of ending the countdown
    // with a Yes.
    dialog.Label2->setText(QStringLiteral("x"));
    dialog.Timer1Timer();
    EXPECT_EQ(dialog.Label2->text(), "29");
}

} // namespace

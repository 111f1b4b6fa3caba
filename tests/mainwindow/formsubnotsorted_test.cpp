// The self-closing notice about subtitles out of time order.
#include "mainwindow/dialogs/formsubnotsorted.h"
#include "settings/tappinfo.h"

#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// The notice is shown without exec(), yet it raises ModalCount while visible and lowers it on
// closing. The test calls the tick handler itself instead of waiting.
TEST(NotSortedNotice, CountsDownFiveSecondsAndClosesWithOk)
{
    TAppInfo app;
    TFormSubNotSorted notice(app);
    notice.LabelMessage->setText(QStringLiteral("A long translated message about unsorted subtitles"));
    notice.show();
    EXPECT_EQ(app.ModalCount, 1);
    // right() is the label's last pixel, so adding 1 gives its width end, and 18 more pixels are
    // the margin. The window thus grows with the translated text.
    EXPECT_EQ(notice.width(), notice.LabelMessage->geometry().right() + 1 + 18);
    EXPECT_EQ(notice.Button1->x(), notice.width() / 2 - notice.Button1->width() / 2);
    EXPECT_TRUE(notice.Timer1->isActive());

    const QStringList counts{"4", "3", "2", "1"};
    for (const QString& count : counts) {
        notice.Timer1Timer();
        EXPECT_EQ(notice.LabelCount->text(), count);
        EXPECT_TRUE(notice.isVisible());
    }
    // The fifth tick closes the notice instead of showing 0.
    notice.Timer1Timer();
    EXPECT_FALSE(notice.isVisible());
    EXPECT_EQ(notice.result(), QDialog::Accepted);
    EXPECT_EQ(app.ModalCount, 0);
}

TEST(NotSortedNotice, OkOrEscapeClosesAtOnceWithOk)
{
    TAppInfo app;
    // Both rounds share one TAppInfo, so a count left over from the first would show in the
    // second. Even reject() gives Accepted, as the notice has no other answer.
    for (bool escape : {false, true}) {
        TFormSubNotSorted notice(app);
        notice.show();
        if (escape)
            notice.reject();
        else
            notice.Button1->click();
        EXPECT_FALSE(notice.isVisible());
        EXPECT_FALSE(notice.Timer1->isActive());
        EXPECT_EQ(notice.result(), QDialog::Accepted);
        EXPECT_EQ(app.ModalCount, 0);
    }
}

} // namespace

// What Ctrl+C copies of the program's message box: its caption, text and buttons between
// lines of dashes; a part of the text selected with the mouse goes as it is.
#include "platform/messagebox.h"

#include <QApplication>
#include <QClipboard>
#include <QAbstractButton>
#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>

namespace {

TEST(MessageBoxCopy, CaptionTextAndButtonsBetweenLinesOfDashes)
{
    EXPECT_EQ(MessageBoxClipboardText(QStringLiteral("Pytanie"), QStringLiteral("Zapisać zmiany?\nPlik: a&b.txt"),
                                      {QStringLiteral("&Tak"), QStringLiteral("&Nie"), QStringLiteral("R&&D")}),
              QStringLiteral("---------------------------\n"
                             "Pytanie\n"
                             "---------------------------\n"
                             "Zapisać zmiany?\nPlik: a&b.txt\n"
                             "---------------------------\n"
                             "Tak   Nie   R&D   \n"
                             "---------------------------\n"));
}

// The buttons go in the order the box shows them, left to right ("Yes No Cancel"), not in
// the order Qt keeps them by their roles (Cancel first).
TEST(MessageBoxCopy, CtrlCPutsTheBoxOnTheClipboardWithItsButtonsInTheOrderShown)
{
    for (const QMessageBox::StandardButtons buttons :
         {QMessageBox::StandardButtons(QMessageBox::Ok), QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel}) {
        CopyableMessageBox box(QMessageBox::Warning, QStringLiteral("Warning"), QStringLiteral("Out of range."),
                               buttons);
        box.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
        QList<QAbstractButton*> shown = box.buttons();
        std::sort(shown.begin(), shown.end(), [&box](const QAbstractButton* a, const QAbstractButton* b) {
            return a->mapTo(&box, QPoint()).x() < b->mapTo(&box, QPoint()).x();
        });
        QStringList texts;
        for (const QAbstractButton* button : shown)
            texts << button->text();
        QApplication::clipboard()->clear();
        QTest::keyClick(&box, Qt::Key_C, Qt::ControlModifier);
        EXPECT_EQ(QApplication::clipboard()->text(),
                  MessageBoxClipboardText(QStringLiteral("Warning"), QStringLiteral("Out of range."), texts));
        if (buttons & QMessageBox::Cancel) { // as the desktop shows them, Cancel last
            EXPECT_EQ(texts.constLast(), box.button(QMessageBox::Cancel)->text());
        }
        // Other keys are the box's as ever: Esc closes it.
        QTest::keyClick(&box, Qt::Key_Escape);
        EXPECT_FALSE(box.isVisible());
    }
    QApplication::clipboard()->clear();
}

} // namespace

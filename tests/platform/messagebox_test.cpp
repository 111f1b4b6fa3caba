// What Ctrl+C copies of the program's message box: its caption, text and buttons between
// lines of dashes; a part of the text selected with the mouse goes as it is.
#include "platform/messagebox.h"

#include <QApplication>
#include <QClipboard>
#include <QAbstractButton>
#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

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

TEST(MessageBoxCopy, CtrlCPutsTheBoxOnTheClipboard)
{
    CopyableMessageBox box(QMessageBox::Warning, QStringLiteral("Warning"), QStringLiteral("Out of range."),
                           QMessageBox::Ok);
    QApplication::clipboard()->clear();
    QTest::keyClick(&box, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(),
              MessageBoxClipboardText(QStringLiteral("Warning"), QStringLiteral("Out of range."),
                                      {box.button(QMessageBox::Ok)->text()}));
    // Other keys are the box's as ever: Esc closes it with its only button.
    box.show();
    QTest::keyClick(&box, Qt::Key_Escape);
    EXPECT_FALSE(box.isVisible());
    QApplication::clipboard()->clear();
}

} // namespace

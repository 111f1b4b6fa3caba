// What Ctrl+C copies of the program's message box: its caption, text and buttons between
// lines of dashes; a part of the text selected with the mouse goes as it is. The box fits
// the screen.
#include "platform/messagebox.h"

#include <QApplication>
#include <QClipboard>
#include <QAbstractButton>
#include <QLabel>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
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

// A box naming files with long paths, one a line, taller than the screen: it fits the
// screen's available area with its buttons, its text scrolls to the last line, and Ctrl+C
// copies the whole text. A box that fits the screen is left as Qt makes it.
TEST(MessageBoxFit, ABoxTallerThanTheScreenFitsItAndItsTextScrolls)
{
    QStringList paths;
    for (int i = 0; i < 40; ++i)
        paths << QStringLiteral("/home/user/films/") + QString(180, QLatin1Char('x')) + QString::number(i)
                     + QStringLiteral(".avi - The file does not exist.");
    const struct {
        const char* name;
        QString text;
        bool scrolls;
    } cases[] = {
        {"files with long paths", QStringLiteral("These files could not be opened:\n") + paths.join(u'\n'), true},
        {"a short text", QStringLiteral("Out of range."), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CopyableMessageBox box(QMessageBox::Critical, QStringLiteral("Error"), QString(), QMessageBox::Ok);
        box.setTextFormat(Qt::PlainText);
        box.setText(c.text);
        box.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
        const QRect screen = box.screen()->availableGeometry();
        EXPECT_TRUE(screen.contains(box.frameGeometry())) << box.frameGeometry().height();
        const QAbstractButton* ok = box.button(QMessageBox::Ok);
        EXPECT_TRUE(screen.contains(QRect(ok->mapToGlobal(QPoint()), ok->size())));
        EXPECT_TRUE(ok->hasFocus() || box.focusWidget() == ok);

        auto* scroll = box.findChild<QScrollArea*>();
        ASSERT_EQ(scroll != nullptr, c.scrolls);
        if (scroll) {
            // The last line comes into sight at the end of the scroll, and no line is cut at
            // the side.
            scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->maximum());
            const QWidget* text = scroll->widget();
            EXPECT_EQ(text->height(), scroll->verticalScrollBar()->maximum() + scroll->viewport()->height());
            EXPECT_LE(text->width(), scroll->viewport()->width());
            EXPECT_GT(scroll->viewport()->height(), box.height() / 2);
        }
        QApplication::clipboard()->clear();
        QTest::keyClick(&box, Qt::Key_C, Qt::ControlModifier);
        EXPECT_TRUE(QApplication::clipboard()->text().contains(c.text));
    }
    QApplication::clipboard()->clear();
}

} // namespace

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

// A box naming files with long paths, one a line, as the program names files it could not
// open (up to twenty, each path kept to 200 characters): however many, it fits the
// screen's available area with its OK button, its text scrolls where it is taller, to its
// last line, and Ctrl+C copies the whole text. A box that fits the screen is left as Qt
// makes it.
TEST(MessageBoxFit, ABoxTallerThanTheScreenFitsItAndItsTextScrolls)
{
    const auto filesNotOpened = [](int files, const QString& folder, const QString& name) {
        QString text = QStringLiteral("These files could not be opened:");
        for (int i = 0; i < files; ++i)
            text += u'\n' + (folder + name.arg(i)).left(200) + QStringLiteral(" - The file does not exist.");
        return text;
    };
    struct Case {
        QString name;
        QString text;
    };
    QList<Case> cases{{QStringLiteral("a short text"), QStringLiteral("Out of range.")},
                      {QStringLiteral("paths of words"),
                       filesNotOpened(20, QStringLiteral("/home/user/Serial/"),
                                      QString(20, u' ').replace(u' ', QStringLiteral("odcinek %1 bardzo długi ")))}};
    for (int files = 1; files <= 20; ++files)
        cases.append({QStringLiteral("%1 paths without a blank").arg(files),
                      filesNotOpened(files, QStringLiteral("/nowhere/"), QStringLiteral("%1") + QString(200, u'a'))});

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        CopyableMessageBox box(QMessageBox::Critical, QStringLiteral("Error"), QString(), QMessageBox::Ok);
        box.setTextFormat(Qt::PlainText);
        box.setText(c.text);
        box.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
        QCoreApplication::processEvents(); // the layout requests of the shown box
        const QRect screen = box.screen()->availableGeometry();
        EXPECT_TRUE(screen.contains(box.frameGeometry())) << box.frameGeometry().height();
        const QAbstractButton* ok = box.button(QMessageBox::Ok);
        EXPECT_TRUE(screen.contains(QRect(ok->mapToGlobal(QPoint()), ok->size())));
        EXPECT_EQ(box.focusWidget(), ok);

        const auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        ASSERT_NE(label, nullptr);
        if (auto* scroll = box.findChild<QScrollArea*>()) {
            // The last line comes into sight at the end of the scroll, and no line is cut at
            // the side.
            EXPECT_EQ(scroll->widget(), label);
            EXPECT_EQ(label->height(), scroll->verticalScrollBar()->maximum() + scroll->viewport()->height());
            EXPECT_LE(label->width(), scroll->viewport()->width());
            EXPECT_GT(scroll->viewport()->height(), box.height() / 2);
        } else {
            EXPECT_LE(label->height(), box.height()); // whole
        }
        QApplication::clipboard()->clear();
        QTest::keyClick(&box, Qt::Key_C, Qt::ControlModifier);
        EXPECT_TRUE(QApplication::clipboard()->text().contains(c.text));
    }
    QApplication::clipboard()->clear();
}

// Qt lays a shown box out again when its text changes its size (its font polished once
// it shows, say): a box that fitted and grows taller than the screen fits it all the same.
TEST(MessageBoxFit, ABoxThatGrowsOnceShownStillFitsTheScreen)
{
    QString text = QStringLiteral("These files could not be opened:");
    for (int i = 0; i < 30; ++i)
        text += QStringLiteral("\n/films/film %1.avi - The file does not exist.").arg(i);
    CopyableMessageBox box(QMessageBox::Critical, QStringLiteral("Error"), text, QMessageBox::Ok);
    box.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
    const QRect screen = box.screen()->availableGeometry();
    ASSERT_TRUE(screen.contains(box.frameGeometry()));
    ASSERT_EQ(box.findChild<QScrollArea*>(), nullptr);

    auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    ASSERT_NE(label, nullptr);
    QFont larger = label->font();
    larger.setPointSizeF(larger.pointSizeF() * 3);
    label->setFont(larger);
    QCoreApplication::processEvents();
    EXPECT_TRUE(screen.contains(box.frameGeometry())) << box.frameGeometry().height();
    const QAbstractButton* ok = box.button(QMessageBox::Ok);
    EXPECT_TRUE(screen.contains(QRect(ok->mapToGlobal(QPoint()), ok->size())));
    EXPECT_NE(box.findChild<QScrollArea*>(), nullptr);
}

} // namespace

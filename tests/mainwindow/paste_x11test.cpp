// Pasting into the subtitle editor on an X server: a clipboard whose owner has gone (the
// program that copied has ended, or nothing was ever copied) pastes nothing by any way a
// user pastes, and the text typed so far stays; a drop holding no text brings nothing; a
// paste of text brings its plain text. The find and replace fields, line edits as every
// edit field of the dialogs is, take nothing from such a clipboard either.
#include "mainwindow/dialogs/findreplacedialog.h"
#include "mainwindow/subtitleeditor.h"
#include "support/movietestwindow.h"
#include "support/x11windows.h"
#include "support/waituntil.h"

#include <QClipboard>
#include <QDropEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QTest>
#include <gtest/gtest.h>

namespace {

QMimeData* TextData(const QString& text)
{
    auto* data = new QMimeData;
    data->setText(text);
    return data;
}

class PasteX11 : public MovieWindowTest {
protected:
    void SetUp() override
    {
        MovieWindowTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(startActive());
        if (!FormTavimor->Action("TBXPokazujedytor1")->isChecked())
            FormTavimor->Pokazujedytor1Click();
        editor().setLines({QStringLiteral("{25}{100}Hello")});
        editor().setCaret({.column = 15, .line = 1});
        editor().setFocus();
        // The user types: the text is changed and not saved.
        QTest::keyClicks(&editor(), QStringLiteral("!"));
        ASSERT_TRUE(editor().modified());
    }
    void TearDown() override
    {
        // Nothing is left for the next test to take for its own.
        leaveTheClipboardEmpty();
        MovieWindowTest::TearDown();
    }
    static SubtitleEditor& editor() { return *FormTavimor->SynEdit; }

    // This process takes the clipboard and the selection with what `make` gives. Qt takes
    // them at the time of the last X event it has heard, which the X server refuses while
    // it is older than another program's taking (Qt hears of that a little later), and Qt
    // would then count as its own what nobody owns: the taking is made again until the X
    // server names one window of this process the owner of both.
    static void offer(const std::function<QMimeData*()>& make)
    {
        QClipboard* clipboard = QGuiApplication::clipboard();
        ASSERT_TRUE(WaitUntil([&] {
            clipboard->setMimeData(make());
            clipboard->setMimeData(make(), QClipboard::Selection);
            const QList<quint32> owners = X11Windows::selectionOwners();
            return owners.size() == 2 && owners[0] != 0 && owners[0] == owners[1];
        }));
    }
    // This process owned both and let them go: nobody owns them, and Qt knows it.
    static void leaveTheClipboardEmpty()
    {
        ASSERT_NO_FATAL_FAILURE(offer([] { return TextData(QStringLiteral("-")); }));
        QGuiApplication::clipboard()->clear();
        QGuiApplication::clipboard()->clear(QClipboard::Selection);
        ASSERT_EQ(X11Windows::selectionOwners(), (QList<quint32>{0, 0}));
    }
    // Another program takes the clipboard and the selection from this process and ends.
    static void leaveTheClipboardOwnerless()
    {
        ASSERT_NO_FATAL_FAILURE(offer([] { return TextData(QStringLiteral("-")); }));
        ASSERT_TRUE(X11Windows::takeSelectionsAndEnd());
        ASSERT_TRUE(WaitUntil([] { return X11Windows::selectionOwners() == QList<quint32>{0, 0}; }));
        QCoreApplication::processEvents(); // Qt hears that it owns nothing
    }
};

TEST_F(PasteX11, AClipboardWhoseOwnerHasGonePastesNothingByAnyWay)
{
    const struct {
        const char* way;
        std::function<void()> paste;
    } ways[] = {
        {"Edit > Paste", [] { FormTavimor->Action("TBXWklej1")->trigger(); }},
        {"the editor's popup", [] { FormTavimor->Action("TBXWklej2")->trigger(); }},
        {"Ctrl+V", [] { QTest::keyClick(&editor(), Qt::Key_V, Qt::ControlModifier); }},
        {"Shift+Insert", [] { QTest::keyClick(&editor(), Qt::Key_Insert, Qt::ShiftModifier); }},
        {"a middle click at the caret",
         [] { QTest::mouseClick(editor().viewport(), Qt::MiddleButton, {}, editor().cursorRect().center()); }},
    };
    QString line = QStringLiteral("{25}{100}Hello!");
    for (const auto& way : ways) {
        SCOPED_TRACE(way.way);
        ASSERT_NO_FATAL_FAILURE(leaveTheClipboardOwnerless());
        editor().setCaret({.column = int(line.size()) + 1, .line = 1});
        way.paste();
        QCoreApplication::processEvents();
        EXPECT_EQ(editor().lines(), QStringList{line});
        EXPECT_TRUE(editor().modified());

        // The same way pastes what a living owner holds.
        ASSERT_NO_FATAL_FAILURE(offer([] { return TextData(QStringLiteral("+")); }));
        editor().setCaret({.column = int(line.size()) + 1, .line = 1});
        way.paste();
        line += u'+';
        EXPECT_EQ(editor().lines(), QStringList{line});
    }
}

TEST_F(PasteX11, ADropHoldingNoTextBringsNothingAndTextIsPastedPlain)
{
    // Something dragged that is not text (a picture) and dropped on the editor.
    QMimeData picture;
    picture.setData(QStringLiteral("image/png"), QByteArray("\x89PNG\r\n\x1a\n", 8));
    const QPoint at(40, 5);
    QDragEnterEvent enter(at, Qt::CopyAction, &picture, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(editor().viewport(), &enter);
    QDropEvent drop(at, Qt::CopyAction, &picture, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(editor().viewport(), &drop);
    EXPECT_EQ(editor().lines(), QStringList{QStringLiteral("{25}{100}Hello!")});

    // A copy that holds formatted text as well pastes its plain text.
    ASSERT_NO_FATAL_FAILURE(offer([] {
        QMimeData* copied = TextData(QStringLiteral(" plain"));
        copied->setHtml(QStringLiteral("<b>bold</b>"));
        return copied;
    }));
    editor().setCaret({.column = 16, .line = 1});
    QTest::keyClick(&editor(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(editor().lines(), QStringList{QStringLiteral("{25}{100}Hello! plain")});
}

TEST_F(PasteX11, TheFindAndReplaceFieldsPasteNothingFromAClipboardWhoseOwnerHasGone)
{
    TFindReplaceDialog dialog(TFindReplaceDialog::Kind::Replace, FormTavimor);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    for (QLineEdit* field : {dialog.EditFind, dialog.EditReplace}) {
        SCOPED_TRACE(field->objectName().toStdString());
        field->setText(QStringLiteral("typed"));
        field->setFocus();
        const struct {
            const char* way;
            std::function<void()> paste;
        } ways[] = {
            {"Ctrl+V", [&] { QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier); }},
            {"Shift+Insert", [&] { QTest::keyClick(field, Qt::Key_Insert, Qt::ShiftModifier); }},
            {"a middle click", [&] { QTest::mouseClick(field, Qt::MiddleButton, {}, field->rect().center()); }},
        };
        for (const auto& way : ways) {
            SCOPED_TRACE(way.way);
            ASSERT_NO_FATAL_FAILURE(leaveTheClipboardOwnerless());
            field->setCursorPosition(int(field->text().size()));
            way.paste();
            QCoreApplication::processEvents();
            EXPECT_EQ(field->text(), QStringLiteral("typed"));

            // The same way pastes what a living owner holds.
            ASSERT_NO_FATAL_FAILURE(offer([] { return TextData(QStringLiteral("+")); }));
            way.paste();
            EXPECT_EQ(field->text(), QStringLiteral("typed+"));
            field->setText(QStringLiteral("typed"));
        }
        // Something dropped that is not text brings nothing either.
        QMimeData picture;
        picture.setData(QStringLiteral("image/png"), QByteArray("\x89PNG\r\n\x1a\n", 8));
        const QPoint at = field->rect().center();
        QDragEnterEvent enter(at, Qt::CopyAction, &picture, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(field, &enter);
        QDropEvent drop(at, Qt::CopyAction, &picture, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(field, &drop);
        EXPECT_EQ(field->text(), QStringLiteral("typed"));
    }
    // The editor's change is still there.
    EXPECT_EQ(editor().lines(), QStringList{QStringLiteral("{25}{100}Hello!")});
}

} // namespace

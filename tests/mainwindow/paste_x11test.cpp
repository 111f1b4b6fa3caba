// Pasting into the subtitle editor on an X server: a clipboard whose owner has gone (the
// program that copied has ended, or nothing was ever copied) pastes nothing by any way a
// user pastes, and the text typed so far stays; a drop holding no text brings nothing; a
// paste of text brings its plain text. The find and replace fields, line edits as every
// edit field of the dialogs is, take nothing from such a clipboard either.
#include "mainwindow/dialogs/findreplacedialog.h"
#include "mainwindow/subtitleeditor.h"
#include "support/movietestwindow.h"
#include "support/waituntil.h"

#include <QClipboard>
#include <QDropEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QTest>
#include <gtest/gtest.h>

#include <cstdlib>
#include <xcb/xcb.h>

namespace {

// Another program takes the clipboard and the primary selection and ends, leaving both
// without an owner. False without an X display.
bool ClipboardOwnerThatEnds()
{
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c)) {
        xcb_disconnect(c);
        return false;
    }
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    const xcb_window_t window = xcb_generate_id(c);
    xcb_create_window(c, XCB_COPY_FROM_PARENT, window, screen->root, 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
                      screen->root_visual, 0, nullptr);
    xcb_intern_atom_reply_t* clipboard = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, 9, "CLIPBOARD"), nullptr);
    bool owned = clipboard != nullptr;
    for (const xcb_atom_t selection : {clipboard ? clipboard->atom : xcb_atom_t(XCB_ATOM_NONE), xcb_atom_t(XCB_ATOM_PRIMARY)}) {
        if (selection == XCB_ATOM_NONE)
            continue;
        xcb_set_selection_owner(c, window, selection, XCB_CURRENT_TIME);
        xcb_get_selection_owner_reply_t* owner =
            xcb_get_selection_owner_reply(c, xcb_get_selection_owner(c, selection), nullptr);
        owned = owned && owner && owner->owner == window;
        free(owner);
    }
    free(clipboard);
    xcb_disconnect(c); // the owner's window goes with its connection
    return owned;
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
        QGuiApplication::clipboard()->clear();
        QGuiApplication::clipboard()->clear(QClipboard::Selection);
        MovieWindowTest::TearDown();
    }
    static SubtitleEditor& editor() { return *FormTavimor->SynEdit; }
    // What this process put on the clipboard and the selection is let go, another program
    // takes both and ends.
    static void leaveTheClipboardOwnerless()
    {
        QClipboard* clipboard = QGuiApplication::clipboard();
        clipboard->clear();
        clipboard->clear(QClipboard::Selection);
        ASSERT_TRUE(ClipboardOwnerThatEnds());
        ASSERT_TRUE(WaitUntil([&] { return !clipboard->ownsClipboard() && !clipboard->ownsSelection(); }));
    }
};

TEST_F(PasteX11, AClipboardWhoseOwnerHasGonePastesNothingByAnyWay)
{
    QClipboard* clipboard = QGuiApplication::clipboard();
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
        clipboard->setText(QStringLiteral("+"));
        clipboard->setText(QStringLiteral("+"), QClipboard::Selection);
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
    auto* copied = new QMimeData;
    copied->setHtml(QStringLiteral("<b>bold</b>"));
    copied->setText(QStringLiteral(" plain"));
    QGuiApplication::clipboard()->setMimeData(copied);
    editor().setCaret({.column = 16, .line = 1});
    QTest::keyClick(&editor(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(editor().lines(), QStringList{QStringLiteral("{25}{100}Hello! plain")});
}

TEST_F(PasteX11, TheFindAndReplaceFieldsPasteNothingFromAClipboardWhoseOwnerHasGone)
{
    QClipboard* clipboard = QGuiApplication::clipboard();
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
            clipboard->setText(QStringLiteral("+"));
            clipboard->setText(QStringLiteral("+"), QClipboard::Selection);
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

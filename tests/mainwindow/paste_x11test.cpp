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

// The clipboard and the primary selection, as atoms of the connection.
QList<xcb_atom_t> Selections(xcb_connection_t* c)
{
    QList<xcb_atom_t> selections;
    if (xcb_intern_atom_reply_t* clipboard =
            xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, 9, "CLIPBOARD"), nullptr)) {
        selections << clipboard->atom;
        free(clipboard);
    }
    return selections << XCB_ATOM_PRIMARY;
}

// The windows that own the clipboard and the primary selection on the X server, as any
// other program sees them (XCB_NONE where nobody does); empty without an X display.
QList<xcb_window_t> SelectionOwners()
{
    QList<xcb_window_t> owners;
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    if (!xcb_connection_has_error(c)) {
        for (const xcb_atom_t selection : Selections(c)) {
            xcb_get_selection_owner_reply_t* owner =
                xcb_get_selection_owner_reply(c, xcb_get_selection_owner(c, selection), nullptr);
            owners << (owner ? owner->owner : xcb_window_t(XCB_NONE));
            free(owner);
        }
    }
    xcb_disconnect(c);
    return owners;
}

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
    const QList<xcb_atom_t> selections = Selections(c);
    bool owned = selections.size() == 2;
    for (const xcb_atom_t selection : selections) {
        xcb_set_selection_owner(c, window, selection, XCB_CURRENT_TIME);
        xcb_get_selection_owner_reply_t* owner =
            xcb_get_selection_owner_reply(c, xcb_get_selection_owner(c, selection), nullptr);
        owned = owned && owner && owner->owner == window;
        free(owner);
    }
    xcb_disconnect(c); // the owner's window goes with its connection
    return owned;
}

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
            const QList<xcb_window_t> owners = SelectionOwners();
            return owners.size() == 2 && owners[0] != XCB_NONE && owners[0] == owners[1];
        }));
    }
    // This process owned both and let them go: nobody owns them, and Qt knows it.
    static void leaveTheClipboardEmpty()
    {
        ASSERT_NO_FATAL_FAILURE(offer([] { return TextData(QStringLiteral("-")); }));
        QGuiApplication::clipboard()->clear();
        QGuiApplication::clipboard()->clear(QClipboard::Selection);
        ASSERT_EQ(SelectionOwners(), (QList<xcb_window_t>{XCB_NONE, XCB_NONE}));
    }
    // Another program takes the clipboard and the selection from this process and ends.
    static void leaveTheClipboardOwnerless()
    {
        ASSERT_NO_FATAL_FAILURE(offer([] { return TextData(QStringLiteral("-")); }));
        ASSERT_TRUE(ClipboardOwnerThatEnds());
        ASSERT_TRUE(WaitUntil([] { return SelectionOwners() == QList<xcb_window_t>{XCB_NONE, XCB_NONE}; }));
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

// The question about an unrecognised line, asked by the engine's line check through the
// program's own dialog: its four answers on a document, what it offers and preselects,
// and how Cancel and the close box differ.
#include "engine/linecheck.h"
#include "engine/memoryeditor.h"
#include "mainwindow/dialogs/formpytanie12bladlinii.h"
#include "settings/tappinfo.h"
#include "support/enginefakes.h"
#include "support/modalanswer.h"

#include <QPushButton>
#include <QRadioButton>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Both flags are set by the test before the check runs and handed to the dialog as they stand, so
// a case decides what the program's window would report. The dialog takes the host by reference,
// so the host is declared first and outlives it.
class FakeLineErrorHost : public LineErrorDialog::Host {
public:
    bool caretHidden = false;
    bool editorHidden = false;
    int reveals = 0;
    bool CaretHidden() const override { return caretHidden; }
    // The call is only counted and the flag stays as it was: a second call would return the same
    // value, and just the count would show it.
    bool RevealEditor() override
    {
        ++reveals;
        return editorHidden;
    }
    QString LanguageFile() const override { return QString(); }
};

// Subtitles with unrecognised lines at 1 and 3.
QStringList document()
{
    // The indexes above count from 0. Deleting both notes leaves 3 of 5 lines, although a case
    // prepares a single answer, so one answer has to cover every later unrecognised line.
    return {"{1}{2}a", "note", "{3}{4}b", "another note", "{5}{6}c"};
}

TEST(LineQuestion, FourAnswersThroughTheLineCheck)
{
    using A = LineErrorAnswer;
    const struct {
        const char* name;
        bool caretHidden;
        bool allowTreatAsText;
        // What the user does: choose an answer and press OK, or press Cancel, or close.
        std::function<void(TFormPytanie12BladLinii*)> act;
        // What the line check returns: false when the user breaks off or cancels, true when the
        // check went through to the end.
        bool result;
        // Expected both in the editor and in the caller's last-line count.
        int lines;
        bool treatAsText;
        A openedOn;
    } cases[] = {
        {"break", false, true, [](auto* d) { d->Button1->click(); }, false, 5, false, A::Break},
        {"treat as text", false, true,
         [](auto* d) {
             d->RadioButtonChangeToo->setChecked(true);
             d->Button1->click();
         },
         true, 5, true, A::Break},
        {"ignore", false, false,
         [](auto* d) {
             d->RadioButtonIgnore->setChecked(true);
             d->Button1->click();
         },
         true, 5, false, A::Break},
        {"delete", false, false,
         [](auto* d) {
             d->RadioButtonDelete->setChecked(true);
             d->Button1->click();
         },
         true, 3, false, A::Break},
        {"delete, then Cancel", false, false,
         [](auto* d) {
             // Delete is chosen first so that Cancel has something to discard: all 5 lines stay.
             // The same choice followed by the close box is carried out and leaves 3.
             d->RadioButtonDelete->setChecked(true);
             d->Button2->click();
         },
         false, 5, false, A::Break},
        {"delete, then close box", false, false,
         [](auto* d) {
             d->RadioButtonDelete->setChecked(true);
             d->close();
         },
         true, 3, false, A::Break},
        {"full screen, Cancel", true, false, [](auto* d) { d->Button2->click(); }, false, 5, false, A::Ignore},
        {"full screen, close box", true, false, [](auto* d) { d->close(); }, true, 5, false, A::Ignore},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EngineContext engine;
        FakeLineErrorHost host;
        host.caretHidden = c.caretHidden;
        LineErrorDialog question(host);
        // The engine keeps a pointer to this local object, so it is taken back after the check,
        // before the object goes out of scope.
        SetLineErrorQuestion(&question);
        bool asked = false;
        bool offeredBreak = false;
        bool offeredTreatAsText = false;
        // No case expects Delete here, so a dialog that never opened cannot pass for one that
        // opened correctly.
        A openedOn = A::Delete;
        bool focusOnOpened = false;
        // Prepared before the check, which does not return until the dialog is answered. The state
        // is read before the case acts, since acting changes the choice and closes the dialog.
        AnswerNextModal<TFormPytanie12BladLinii>([&](TFormPytanie12BladLinii* d) {
            asked = true;
            offeredBreak = d->RadioButtonBreak->isEnabled();
            offeredTreatAsText = d->RadioButtonChangeToo->isEnabled();
            openedOn = d->Answer();
            QRadioButton* opened = openedOn == A::Ignore ? d->RadioButtonIgnore : d->RadioButtonBreak;
            focusOnOpened = d->focusWidget() == opened;
            c.act(d);
        });
        MemoryEditor editor(document());
        // Goes in as 5 and is updated by the check: 3 after Delete, otherwise still 5.
        int last = 5;
        EXPECT_EQ(CheckSubtitleLines(engine, editor, 0, last, nullptr, c.allowTreatAsText), c.result);
        SetLineErrorQuestion(nullptr);
        EXPECT_TRUE(asked);
        EXPECT_EQ(offeredBreak, !c.caretHidden);
        EXPECT_EQ(offeredTreatAsText, c.allowTreatAsText);
        EXPECT_EQ(openedOn, c.openedOn);
        EXPECT_TRUE(focusOnOpened);
        EXPECT_EQ(last, c.lines);
        EXPECT_EQ(editor.lineCount(), c.lines);
        EXPECT_EQ(engine.TreatUnknownAsText, c.treatAsText);
        ResetTreatAsTextFlag(engine);
    }
}

TEST(LineQuestion, BreakingOffShowsTheHiddenEditor)
{
    EngineContext engine;
    FakeLineErrorHost host;
    host.editorHidden = true;
    LineErrorDialog question(host);
    SetLineErrorQuestion(&question);
    // OK with nothing chosen takes the preselected Break.
    AnswerNextModal<TFormPytanie12BladLinii>([](TFormPytanie12BladLinii* d) { d->Button1->click(); });
    MemoryEditor editor(document());
    int last = 5;
    EXPECT_FALSE(CheckSubtitleLines(engine, editor, 0, last, nullptr, false));
    SetLineErrorQuestion(nullptr);
    EXPECT_EQ(host.reveals, 1);
    EXPECT_EQ(editor.caret().line, 2); // the caret (counted from 1) on the unrecognised line
}

TEST(LineQuestion, DialogCountsItselfAndReselectsBreakOnCancel)
{
    TAppInfo info;
    info.PluginMode = true;
    TFormPytanie12BladLinii dialog(nullptr, &info);
    EXPECT_TRUE(dialog.RadioButtonBreak->isChecked());
    EXPECT_FALSE(dialog.RadioButtonChangeToo->isEnabled());
    // Unlike a modal run, show() returns at once, so the count can be read while the dialog is
    // open.
    dialog.show();
    EXPECT_EQ(info.ModalCount, 1);
    // Moves the choice off Break, so that finding Break afterwards proves Cancel put it back.
    dialog.RadioButtonIgnore->setChecked(true);
    dialog.Button2Click();
    EXPECT_EQ(dialog.Answer(), LineErrorAnswer::Break);
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_EQ(info.ModalCount, 0);
}

} // namespace

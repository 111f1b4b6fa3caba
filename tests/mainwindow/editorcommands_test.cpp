// The Edit menu's commands run through the real editor widget of the started program:
// the italic toggle, undo and redo, the clipboard, the four finders with Find next, the
// finder dialogs, and the items that follow the editor's state.
#include "engine/rows.h"
#include "engine/ssaline.h"
#include "language/langstr.h"
#include "mainwindow/dialogs/formpytanie07znajdzprzerwe.h"
#include "mainwindow/dialogs/formpytanie10znajdzszybkinapis.h"
#include "mainwindow/dialogs/formpytanie15znajdzdlugasublinie.h"
#include "mainwindow/globals.h"
#include "settings/tappinfo.h"
#include "support/subtitlecommands.h"
#include "dialogoutcome.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>

namespace {

// Adds the caret to the SubtitleCommands fixture, which supplies the window w, the recorded
// messages and load(). A test that loads nothing itself works on the MicroDvd lines, whose first
// is "{25}{50}A".
class EditingCommands : public SubtitleCommands {
protected:
    EditorPos caret() const { return w->SynEdit->caret(); }
};

TEST_F(EditingCommands, TheEditMenuHoldsItsItemsWithTheirKeys)
{
    // The table is in menu order and complete, since the names are compared as a whole list at the
    // end. A new item in the menu needs its row here at the same place.
    const struct {
        const char* name;
        const char* keys;
    } items[] = {
        {"TBXCofnij1", "Ctrl+Z"},           {"TBXPrzywroc1", "Ctrl+Shift+Z"},    {"TBXWytnij1", "Ctrl+X"},
        {"TBXKopiuj1", "Ctrl+C"},           {"TBXWklej1", "Ctrl+V"},             {"TBXKursywa1", "Ctrl+I"},
        {"TBXZnajdzTekst1", "Ctrl+F"},      {"TBXZnajdzZamien1", "Ctrl+Shift+R"}, {"TBXZnajdznastepny1", "F3"},
        {"TBXZnajdszybkinapis1", "Ctrl+Shift+D"}, {"TBXZnajdzDlugiWiersz1", "Ctrl+Alt+D"},
        {"TBXZnajdd1", "Ctrl+Shift+F"},     {"TBXZnajdNieposort1", "Ctrl+Alt+F"},
    };
    // The Edit menu with its search submenu in place (the bookmark submenus left out).
    QStringList inMenu;
    // The search submenu is flattened where it stands, so its items land between those around it.
    // Separators and other submenus are passed over.
    for (const QAction* a : w->Menu("TBXEdycja1")->actions()) {
        if (a->menu() && a->menu()->objectName() == QLatin1String("TBXSzukaj1")) {
            for (const QAction* found : a->menu()->actions())
                if (!found->isSeparator())
                    inMenu << found->objectName();
        } else if (!a->isSeparator() && !a->menu()) {
            inMenu << a->objectName();
        }
    }
    QStringList expected;
    for (const auto& item : items) {
        expected << QLatin1String(item.name);
        EXPECT_EQ(w->Action(QLatin1String(item.name))->shortcut(), QKeySequence(QLatin1String(item.keys))) << item.name;
    }
    EXPECT_EQ(inMenu, expected);
}

TEST_F(EditingCommands, ItalicToggleMarksOrUnmarksTheCaretRow)
{
    // The caret stays with its character: a mark put in before it moves it one column right, a
    // mark taken out one column left. In the first case "{10}{50}Tak.|" fills 13 columns, so
    // column 14 is the "N" of the second row, and after the new mark that "N" stands in column 15.
    // A row counts as italic by its leading mark, so "Abc/" is marked and its closing mark is not
    // doubled.
    const struct {
        const char* line;
        int column;
        const char* after;
        int columnAfter;
    } cases[] = {
        {"{10}{50}Tak.|Nie.", 14, "{10}{50}Tak.|/Nie./", 15},   // second row: marked
        {"{10}{50}Tak.|/Nie./", 15, "{10}{50}Tak.|Nie.", 14},   // and back
        {"{10}{50}Abc", 9, "{10}{50}/Abc/", 10},                // at the text's start
        {"{10}{50}/Abc/", 9, "{10}{50}Abc", 9},                 // offset 0: the caret stays
        {"{10}{50}Abc/", 12, "{10}{50}/Abc/", 13},              // a trailing mark is kept
        {"{10}{50}Tak.|", 14, "{10}{50}Tak.|//", 15},           // an empty row
        {"[1][5]Abc", 8, "[1][5]/Abc/", 9},                     // MPL2
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        // The second line is there to show that the toggle leaves the other lines alone. Loading
        // also starts a new undo history, on which the check at the end of the loop relies.
        load({QString::fromUtf8(c.line), "{60}{70}X"});
        w->SynEdit->setCaret({c.column, 1});
        w->Action("TBXKursywa1")->trigger();
        EXPECT_EQ(w->SynEdit->line(0), QString::fromUtf8(c.after));
        EXPECT_EQ(caret(), (EditorPos{c.columnAfter, 1}));
        EXPECT_TRUE(w->Action("TBXCofnij1")->isEnabled());
        w->Action("TBXCofnij1")->trigger(); // one undo step gives the line back
        EXPECT_EQ(w->SynEdit->lines(), QStringList({QString::fromUtf8(c.line), "{60}{70}X"}));
        // Nothing is left to undo after one step, so both marks went in as a single change.
        EXPECT_FALSE(w->SynEdit->document()->isUndoAvailable());
    }
    EXPECT_EQ(messages->beeps, 0);
}

TEST_F(EditingCommands, ItalicToggleOnASubStationAlphaLineMarksItsText)
{
    // The fields of the events' "Format:" line, as a scan of the header finds them.
    w->Engine.Ssa.StartField = 1;
    w->Engine.Ssa.EndField = 2;
    w->Engine.Ssa.StyleField = 3;
    w->Engine.Ssa.TextField = 9;
    w->Engine.Ssa.LastStyle = 0; // the header's italic style
    w->Engine.Ssa.StyleName[0] = "ITALIC";
    w->Engine.Ssa.StyleItalic[0] = true;
    const QString line = "Dialogue: Marked=0,0:00:01.00,0:00:02.00,Default,00,0000,0000,0000,,Abc";
    load({line});
    // The text's three characters end the line, so size - 2, as a column counted from 1, is the
    // "A".
    w->SynEdit->setCaret({int(line.size()) - 2, 1});
    w->Action("TBXKursywa1")->trigger();
    int code;
    double start, end;
    QString text;
    // The line is read back through the parser, because in this format the italic shows in the
    // style field: the line now names ITALIC and the parsed text comes out between slashes. An
    // assertion is used since the values below mean nothing if the line is not recognized.
    ASSERT_EQ(ParseSubtitleLine(w->Engine, w->SynEdit->line(0), 25, code, start, end, text), 1)
        << w->SynEdit->line(0).toStdString();
    EXPECT_EQ(code, FormatSsa);
    EXPECT_EQ(text, "/Abc/");
    EXPECT_TRUE(w->SynEdit->line(0).contains(",ITALIC,"));
    // The change of style must leave the timing as it was.
    EXPECT_DOUBLE_EQ(start, 1.0);
    w->Action("TBXKursywa1")->trigger();
    ParseSubtitleLine(w->Engine, w->SynEdit->line(0), 25, code, start, end, text);
    EXPECT_EQ(text, "Abc");
}

TEST_F(EditingCommands, ItalicToggleBeepsAndChangesNothingOffTheText)
{
    // In the second case column 9 lies just behind the eight characters of "{10}{50}", where the
    // text would begin if there were one.
    const struct {
        const char* line;
        int column;
    } cases[] = {
        {"{10}{50}Abc", 3},  // in the timing part
        {"{10}{50}", 9},     // no text
        {"hello there", 3},  // no subtitle line
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        load({QString::fromUtf8(c.line)});
        w->SynEdit->setCaret({c.column, 1});
        // The beep counter runs on over the cases, so each is measured against the count before
        // it.
        const int beeps = messages->beeps;
        w->Action("TBXKursywa1")->trigger();
        EXPECT_EQ(messages->beeps, beeps + 1);
        EXPECT_EQ(w->SynEdit->line(0), QString::fromUtf8(c.line));
        EXPECT_FALSE(w->SynEdit->modified());
    }
}

TEST_F(EditingCommands, UndoAndRedoFollowTheHistoryAndRedoKeepsTheView)
{
    // Loading the text must not itself count as a step that can be undone.
    EXPECT_FALSE(w->Action("TBXCofnij1")->isEnabled());
    EXPECT_FALSE(w->Action("TBXPrzywroc1")->isEnabled());
    w->SynEdit->setCaret({9, 1});
    w->Action("TBXKursywa1")->trigger();
    // The caret is moved away from the changed line, so the undo starts from somewhere else in the
    // text.
    w->SynEdit->setCaret({2, 3});
    w->Action("TBXCofnij1")->trigger();
    EXPECT_EQ(w->SynEdit->lines(), MicroDvd);
    EXPECT_FALSE(w->Action("TBXCofnij1")->isEnabled());
    EXPECT_TRUE(w->Action("TBXPrzywroc1")->isEnabled());
    // The undo must not leave the bulk frame running, or the change handler and the line colours
    // would stay switched off.
    EXPECT_FALSE(w->BulkFrame().Running());
    w->SynEdit->setCaret({3, 2});
    w->Action("TBXPrzywroc1")->trigger();
    EXPECT_EQ(w->SynEdit->line(0), "{25}{50}/A/");
    EXPECT_EQ(caret(), (EditorPos{3, 2}));
    EXPECT_TRUE(w->Action("TBXCofnij1")->isEnabled());
    EXPECT_FALSE(w->Action("TBXPrzywroc1")->isEnabled());
}

TEST_F(EditingCommands, TheWindowsItemsTakeTheirKeysFromTheEditor)
{
    w->SynEdit->setCaret({9, 1});
    w->Action("TBXKursywa1")->trigger(); // something to undo
    // Qt sends a ShortcutOverride to the focused widget before it looks for a shortcut. If the
    // widget accepts it, the key arrives as ordinary input and the shortcut does not fire. The
    // editor therefore has to leave the keys of enabled items alone, but it takes Ctrl+Shift+Z
    // here because the redo item is disabled.
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        bool editorTakesIt;
    } cases[] = {
        {Qt::Key_Z, Qt::ControlModifier, false},                    // undo
        {Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier, true}, // redo: nothing to redo
        {Qt::Key_Y, Qt::ControlModifier, false},                    // split long rows
        {Qt::Key_C, Qt::ControlModifier, false},                    // copy
        {Qt::Key_A, Qt::NoModifier, true},                          // typing
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QKeySequence(c.key | c.modifiers).toString().toStdString());
        // Qt creates an event of this type as ignored, so an accepted one was accepted by the
        // editor.
        QKeyEvent override(QEvent::ShortcutOverride, c.key, c.modifiers, QKeySequence(c.key).toString().toLower());
        QApplication::sendEvent(w->SynEdit, &override);
        EXPECT_EQ(override.isAccepted(), c.editorTakesIt);
    }
}

TEST_F(EditingCommands, ClipboardCommandsWorkOnTheSelectionUnlessAModalWindowIsOpen)
{
    // A known text is put on the clipboard first, so that a copy or cut that gets through would
    // show.
    QApplication::clipboard()->setText("kept");
    w->SynEdit->setSelection({9, 1}, {10, 1});
    // Raising the count by hand stands for an open modal window. It is lowered again before the
    // checks, because the same commands have to work further down.
    ++AppInfo->ModalCount;
    w->Action("TBXKopiuj1")->trigger();
    w->Action("TBXWytnij1")->trigger();
    --AppInfo->ModalCount;
    EXPECT_EQ(QApplication::clipboard()->text(), "kept");
    EXPECT_EQ(w->SynEdit->lines(), MicroDvd);

    w->Action("TBXWytnij1")->trigger();
    EXPECT_EQ(QApplication::clipboard()->text(), "A");
    EXPECT_EQ(w->SynEdit->line(0), "{25}{50}");
    // "{75}{100}" takes nine columns, so the paste goes in right before the "B".
    w->SynEdit->setCaret({10, 2});
    w->Action("TBXWklej1")->trigger();
    EXPECT_EQ(w->SynEdit->line(1), "{75}{100}AB");
    w->SynEdit->setSelection({11, 3}, {12, 3});
    w->Action("TBXKopiuj1")->trigger();
    EXPECT_EQ(QApplication::clipboard()->text(), "C");
}

TEST_F(EditingCommands, FindersAskTheirThresholdMoveTheCaretAndAreRepeatedByFindNext)
{
    const QStringList text{"{0}{100}Abc",       "{100}{200}Def",   "{200}{210}Ghi",  "{250}{260}Jkl",
                           "{1000}{1100}Mno", "{1200}{1210}abcdefghijklmnop", "{1150}{1160}Pqr"};
    const struct {
        const char* item;
        // Arms the answer to the finder's dialog and must be called before the item is triggered,
        // since the dialog blocks inside it. The finder for unsorted lines has no dialog, so its
        // answer is empty.
        std::function<void()> answer;
        int line;      // the caret's line afterwards
        int column;
        // The kinds as the checks use them: 0 nothing searched, 1 text, 2 brief subtitle, 3 gap, 4
        // unsorted line, 5 long row.
        int kind;      // the search Find next repeats
        int nextLine;  // after Find next
    } cases[] = {
        {"TBXZnajdszybkinapis1",
         [] {
             AnswerNextModal<TFormPytanie10ZnajdzSzybkiNapis>([](TFormPytanie10ZnajdzSzybkiNapis* d) {
                 EXPECT_EQ(d->EditBreakSec->text(), "1.0");
                 EXPECT_TRUE(d->CheckBoxNa30->isChecked());
                 d->EditBreakSec->setText("0,5");
                 d->CheckBoxNa30->setChecked(false);
                 d->Button1Click();
             });
         },
         3, 1, 2, 4},
        {"TBXZnajdd1",
         [] {
             AnswerNextModal<TFormPytanie07ZnajdzPrzerwe>([](TFormPytanie07ZnajdzPrzerwe* d) {
                 EXPECT_EQ(d->EditBreakSec->text(), "10.0");
                 EXPECT_EQ(d->EditBreakFrm->text(), "250");
                 d->EditBreakSec->setText("20");
                 d->Button1Click();
             });
         },
         5, 1, 3, 5},
        {"TBXZnajdzDlugiWiersz1",
         [] {
             AnswerNextModal<TFormPytanie15ZnajdzDlugaSublinie>([](TFormPytanie15ZnajdzDlugaSublinie* d) {
                 EXPECT_EQ(d->EditSublineLength->text(), "40");
                 // The finder puts the caret at the start of the long text and not of the line:
                 // "{1200}{1210}" takes 12 columns, hence column 13.
                 d->EditSublineLength->setText("10");
                 d->Button1Click();
             });
         },
         6, 13, 5, 6},
        {"TBXZnajdNieposort1", [] {}, 7, 1, 4, 7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        load(text);
        c.answer();
        w->Action(QLatin1String(c.item))->trigger();
        EXPECT_EQ(caret(), (EditorPos{c.column, c.line}));
        EXPECT_EQ(int(w->Finds->LastKind()), c.kind);
        const int boxes = messages->boxes.size();
        // No answer is armed for this step: Find next goes on with the threshold already given and
        // does not open the dialog again.
        w->Action("TBXZnajdznastepny1")->trigger();
        EXPECT_EQ(caret().line, c.nextLine);
        if (c.nextLine == c.line) { // nothing more
            ASSERT_EQ(messages->boxes.size(), boxes + 1);
            EXPECT_EQ(messages->boxes.last().text, "#99");
        }
        EXPECT_FALSE(w->SynEdit->modified());
    }
    // The thresholds are kept as typed.
    EXPECT_EQ(AppInfo->QuickSubtitleTime, "0,5");
    EXPECT_FALSE(AppInfo->QuickSubtitleFor30);
    EXPECT_EQ(AppInfo->BreakFindValue, "20");
    EXPECT_EQ(AppInfo->FindLongSublineLengtg, "10");
}

TEST_F(EditingCommands, UnsortedFinderOnSortedTextReportsTheEndAndLeavesTheCaret)
{
    w->SynEdit->setCaret({4, 1});
    w->Action("TBXZnajdNieposort1")->trigger();
    ASSERT_EQ(messages->boxes.size(), 1);
    EXPECT_EQ(messages->boxes[0].text, "#99");
    EXPECT_EQ(caret().line, 1);
}

// Every finder looks first at the line right below the caret: the subtitle there that
// starts no later than the caret's (Ctrl+Alt+F; the editor marks it red), the brief one
// there, the gap that ends there; Find next goes on below the line found.
TEST_F(EditingCommands, EveryFinderLooksFirstAtTheLineBelowTheCaret)
{
    // Returns the step that confirms the finder's dialog with the threshold it proposes, or an
    // empty one for the finder without a dialog.
    const auto keepThreshold = [](const char* item) -> std::function<void()> {
        if (QLatin1String(item) == QLatin1String("TBXZnajdszybkinapis1"))
            return [] {
                AnswerNextModal<TFormPytanie10ZnajdzSzybkiNapis>(
                    [](TFormPytanie10ZnajdzSzybkiNapis* d) { d->Button1Click(); });
            };
        if (QLatin1String(item) == QLatin1String("TBXZnajdd1"))
            return [] {
                AnswerNextModal<TFormPytanie07ZnajdzPrzerwe>([](TFormPytanie07ZnajdzPrzerwe* d) { d->Button1Click(); });
            };
        return [] {};
    };
    const struct {
        const char* item;
        QStringList text;
        int line;     // the caret's line afterwards, from line 1
        int nextLine; // after Find next; the same line: nothing more was found
    } cases[] = {
        {"TBXZnajdNieposort1", {"{300}{350}Third", "{100}{150}First", "{200}{250}Second"}, 2, 2},
        {"TBXZnajdNieposort1", {"{100}{150}A", "{300}{350}C", "{200}{250}B", "{50}{60}Z"}, 3, 4},
        {"TBXZnajdNieposort1", {"{100}{150}A", "{100}{120}B", "{200}{250}C"}, 2, 2}, // B starts with A
        {"TBXZnajdszybkinapis1", {"{0}{100}Long", "{100}{105}Brief one", "{200}{300}Long"}, 2, 2},
        {"TBXZnajdd1", {"{0}{10}A", "{500}{510}B", "{600}{610}C"}, 2, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.item) + " on " + c.text.join(u' ').toStdString());
        load(c.text);
        const int boxes = messages->boxes.size();
        keepThreshold(c.item)();
        w->Action(QLatin1String(c.item))->trigger();
        EXPECT_EQ(caret(), (EditorPos{1, c.line}));
        // A finder that finds something must do so without a message.
        EXPECT_EQ(messages->boxes.size(), boxes);
        w->Action("TBXZnajdznastepny1")->trigger();
        EXPECT_EQ(caret().line, c.nextLine);
        if (c.nextLine == c.line) {
            ASSERT_EQ(messages->boxes.size(), boxes + 1);
            EXPECT_EQ(messages->boxes.last().text, "#99");
        }
    }
}

TEST_F(EditingCommands, CancelledFinderSearchesNothingAndKeepsItsThreshold)
{
    AnswerNextModal<TFormPytanie07ZnajdzPrzerwe>([](TFormPytanie07ZnajdzPrzerwe* d) {
        d->EditBreakSec->setText("1");
        d->Button2Click();
    });
    w->Action("TBXZnajdd1")->trigger();
    // What was typed reaches AppInfo on OK only. The search kind stays 0 as well, so Find next has
    // no search to repeat.
    EXPECT_EQ(AppInfo->BreakFindValue, "10.0");
    EXPECT_EQ(int(w->Finds->LastKind()), 0);
    EXPECT_EQ(caret().line, 1);
}

TEST_F(EditingCommands, EditorItemsFollowTheEditor)
{
    const char* const editorItems[] = {"TBXNowy1", "TBXTBNew", "TBXKursywa1", "TBXKopiuj1", "TBXWklej1",
                                       "TBXWytnij1", "TBXZnajdszybkinapis1", "TBXZnajdzDlugiWiersz1", "TBXZnajdd1",
                                       "TBXZnajdNieposort1", "TBXZnajdramk1", "TBXTBFind",
                                       "TBXZnajdkrtkowywietlanynapis1", "TBXZnajdprzerwwwywnapisw1"};
    // Hidden comes first, so the second pass also proves that the items come back.
    for (const bool shown : {false, true}) {
        SCOPED_TRACE(shown);
        w->Views->ShowEditorLayout(shown, false);
        for (const char* name : editorItems)
            EXPECT_EQ(w->Action(QLatin1String(name))->isEnabled(), shown) << name;
        // Saving under a new name does not depend on the editor being shown.
        EXPECT_TRUE(w->Action("TBXZapiszJako1")->isEnabled());
    }
}

TEST(FinderDialogs, OkNeedsAThresholdAboveZero)
{
    // The gap and the brief subtitle dialogs both have a field EditBreakSec and follow the same
    // rule, so one table serves the two.
    const struct {
        const char* text;
        Outcome outcome;
    } timeCases[] = {
        {"10.0", {true}},
        {"0.01", {true}}, // 0 frames, still accepted: the seconds count
        {"0,5", {true}},
        {"0", {false, LangId::IncorrectVal, "EditBreakSec"}},
        {"abc", {false, LangId::IncorrectVal, "EditBreakSec"}},
        {"", {false, LangId::IncorrectVal, "EditBreakSec"}},
    };
    for (const auto& c : timeCases) {
        SCOPED_TRACE(c.text);
        // New for each case, so an accepted threshold does not reach the next one. It is declared
        // before the dialogs because they hold a pointer to it and are destroyed first.
        TAppInfo info = quietAppInfo();
        TFormPytanie07ZnajdzPrzerwe gap(nullptr, &info);
        gap.EditBreakSec->setText(QString::fromUtf8(c.text));
        gap.show();
        expectOutcome(gap, c.outcome);
        TFormPytanie10ZnajdzSzybkiNapis fast(nullptr, &info);
        fast.EditBreakSec->setText(QString::fromUtf8(c.text));
        fast.show();
        expectOutcome(fast, c.outcome);
    }
    // 0.9 is refused although it is above zero, while 12.9 passes, with a point or a comma: the
    // length has to reach one whole character.
    const struct {
        const char* text;
        Outcome outcome;
    } lengthCases[] = {
        {"40", {true}},
        {"12.9", {true}},
        {"12,9", {true}},
        {"0.9", {false, LangId::IncorrectVal, "EditSublineLength"}},
        {"x", {false, LangId::IncorrectVal, "EditSublineLength"}},
    };
    for (const auto& c : lengthCases) {
        SCOPED_TRACE(c.text);
        TAppInfo info = quietAppInfo();
        TFormPytanie15ZnajdzDlugaSublinie dialog(nullptr, &info);
        dialog.EditSublineLength->setText(QString::fromUtf8(c.text));
        dialog.show();
        expectOutcome(dialog, c.outcome);
    }
}

TEST(FinderDialogs, SecondsAndFramesMirrorAtTheRateHandedOver)
{
    TAppInfo info = quietAppInfo();
    TFormPytanie07ZnajdzPrzerwe dialog(nullptr, &info);
    dialog.EditBreakSec->setText("10.0");
    EXPECT_EQ(dialog.EditBreakFrm->text(), "0"); // no rate yet
    // Handing over the rate works out the frames anew from the seconds already there: 10.0 s at 25
    // make 250. After that either field updates the other: 50 frames give 2 s, and 0.5 s gives
    // 12.5 frames, rounded up to 13.
    AnswerNextModal<TFormPytanie07ZnajdzPrzerwe>([](TFormPytanie07ZnajdzPrzerwe* d) {
        EXPECT_EQ(d->EditBreakFrm->text(), "250");
        d->EditBreakFrm->setText("50");
        EXPECT_EQ(d->EditBreakSec->text(), "2");
        d->EditBreakSec->setText("0,5");
        EXPECT_EQ(d->EditBreakFrm->text(), "13");
        d->Button2Click();
    });
    EXPECT_EQ(dialog.ShowModalWithFps(25), ModalResult::Cancel);
}

TEST(ToggleRowItalic, TogglesTheRowAtTheOffset)
{
    // Offsets count from 0, and a "|" belongs to the row it ends: in "Tak.|Nie." offset 4 is the
    // bar and marks "Tak.", offset 5 is the "N" and marks "Nie.". In "a||b" offset 2 is the second
    // bar, so the empty row in the middle gets the marks. A leading mark alone makes a row italic,
    // so "/Tak" loses it and a lone "/" leaves nothing.
    const struct {
        const char* text;
        int offset;
        const char* after;
        bool added;
    } cases[] = {
        {"Tak.|Nie.", 5, "Tak.|/Nie./", true},   {"Tak.|Nie.", 4, "/Tak./|Nie.", true},
        {"/Tak./|Nie.", 0, "Tak.|Nie.", false},  {"/Tak|Nie.", 2, "Tak|Nie.", false},
        {"", 0, "//", true},                     {"a||b", 2, "a|//|b", true},
        {"/", 0, "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        QString result;
        // The return value tells whether marks were added (true) or taken out (false); the new
        // text comes back through result.
        EXPECT_EQ(ToggleRowItalic(QString::fromUtf8(c.text), c.offset, result), c.added);
        EXPECT_EQ(result, QString::fromUtf8(c.after));
    }
}

} // namespace

// The editor area of the main window: bookmarks, the status labels and line colours the
// window gives the editor, find and replace through the two dialogs, Find next, and the
// normal, compact and minimal views.
#include "language/langstr.h"
#include "mainwindow/dialogs/findreplacedialog.h"
#include "mainwindow/formtavimor.h"
#include "mainwindow/globals.h"
#include "mainwindow/subtitleeditor.h"
#include "settings/tappinfo.h"
#include "support/fakecrashresumeentry.h"
#include "support/fakeplatform.h"
#include "support/mainwindowstart.h"
#include "support/modalanswer.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSplitter>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Each test gets a fresh TFormTavimor with no program start around it. The fakes are members
// declared before form, so they are in place when the constructor body builds it and are still
// there when it is destroyed.
class EditorArea : public ::testing::Test {
protected:
    EditorArea()
    {
        form = std::make_unique<TFormTavimor>();
        // Once the map is cleared, these three texts are the ones it holds, so a message box can
        // be compared with a short literal such as "done\nreplaced: 1000".
        LangStr.clear();
        LangStr[LangId::SearchingComplete] = "done";
        LangStr[LangId::ReplacedCounter] = "replaced:";
        LangStr[LangId::CaptionInformation] = "info";
    }
    // This body runs before the members are destroyed, so the form still exists here and goes away
    // with its text marked as unmodified.
    ~EditorArea() override { form->SynEdit->setModified(false); }

    // Runs a command that ends with a message box; returns the box's text, empty when
    // none came.
    QString withMessage(const std::function<void()>& command)
    {
        // The string is shared with the handler rather than captured by reference: when no box
        // comes, the handler may outlive this call.
        auto text = std::make_shared<QString>();
        // The answer has to be armed before the command runs, because a modal box blocks inside
        // command() until its button is clicked.
        AnswerNextModal<QMessageBox>([text](QMessageBox* box) {
            *text = box->text();
            box->button(QMessageBox::Ok)->click();
        });
        command();
        return *text;
    }
    // Goes through the QAction and not the handler, so a disabled action does not run its command.
    void trigger(const char* name) { form->Action(QLatin1String(name))->trigger(); }
    EditorPos caret() const { return form->SynEdit->caret(); }

    ScopedFakePlatform platform;
    ScopedFakeCrashResumeEntry crashEntry;
    std::unique_ptr<TFormTavimor> form;
};

TEST_F(EditorArea, BookmarksAreSetJumpedToAndFollowEditsAboveThem)
{
    SubtitleEditor& editor = *form->SynEdit;
    editor.setLines({"a", "b", "c", "d"});
    // EditorPos holds the column first and then the line, both counted from 1; this is line "c".
    editor.setCaret({2, 3});
    trigger("TBXZakl3");
    ASSERT_TRUE(editor.bookmark(3));
    EXPECT_EQ(*editor.bookmark(3), (EditorPos{2, 3}));

    // Two lines more above it: the bookmark moves down with its line.
    editor.setCaret({1, 1});
    editor.insertText("x\ny\n");
    EXPECT_EQ(editor.bookmark(3)->line, 5);
    trigger("TBXZaklPrzejdz3");
    EXPECT_EQ(caret(), (EditorPos{2, 5}));

    // Used on another line the command moves the bookmark; on its own line it removes it.
    editor.setCaret({1, 2});
    trigger("TBXZakl3");
    EXPECT_EQ(editor.bookmark(3)->line, 2);
    trigger("TBXZakl3");
    EXPECT_FALSE(editor.bookmark(3));

    // Going to a bookmark that is not set does nothing.
    editor.setCaret({1, 4});
    trigger("TBXZaklPrzejdz3");
    EXPECT_EQ(caret(), (EditorPos{1, 4}));

    // Full screen and a hidden editor refuse the commands.
    form->Screen.FullScreen = true;
    trigger("TBXZakl7");
    EXPECT_FALSE(editor.bookmark(7));
    // Full screen is switched off again first, so that the next refusal can come from the hidden
    // editor alone.
    form->Screen.FullScreen = false;
    form->PanelTxtVideoOver->hide();
    // The panel was hidden directly and not through a view command, so the action states are
    // refreshed by hand.
    form->UpdateActionStates();
    trigger("TBXZakl7");
    EXPECT_FALSE(editor.bookmark(7));
}

TEST_F(EditorArea, StatusLabelsFollowTheCaretAndTheChangeHandlerTheText)
{
    // At 25 frames a second the first subtitle, frames 0 to 25, lasts the 1.0 s that the time
    // labels are expected to show.
    form->Movie.Fps = 25;
    form->SynEdit->setLines({"{0}{25}" + QString(50, u'a'), "{100}{125}b"});
    // "{0}{25}" takes seven columns, so column 8 is the first character of the text.
    form->SynEdit->setCaret({8, 1});
    EXPECT_EQ(form->EditorArea->LabelTextInfoYC->text(), ":2");
    EXPECT_EQ(form->EditorArea->LabelTextInfoY->text(), "y 1");
    EXPECT_EQ(form->EditorArea->LabelTextInfoX->text(), "x 8");
    EXPECT_EQ(form->EditorArea->LabelTextInfoST->text(), "t 1.0s");
    EXPECT_EQ(form->EditorArea->LabelTextInfoST50->text(), "t' 1.0s");
    form->SynEdit->setCaret({2, 2});
    EXPECT_EQ(form->EditorArea->LabelTextInfoLX->text(), "N/A");

    // An edit that adds a line makes the subtitle display search again; one that does not,
    // does not.
    form->Display->ClearResyncRequest();
    form->SynEdit->insertText("z");
    EXPECT_FALSE(form->Display->ResyncRequested());
    EXPECT_TRUE(form->Action("TBXZapisz1")->isEnabled());
    form->SynEdit->insertText("\n");
    EXPECT_TRUE(form->Display->ResyncRequested());
    EXPECT_EQ(form->EditorArea->LabelTextInfoYC->text(), ":3");

    // Nothing while a bulk operation runs.
    form->BulkFrame().SetRunning(true);
    // The text gains a fourth line here, yet the label keeps ":3" because the change handler stays
    // out while the frame is running. The line colours come back as an empty optional for the same
    // reason.
    form->SynEdit->insertText("\n");
    EXPECT_EQ(form->EditorArea->LabelTextInfoYC->text(), ":3");
    EXPECT_FALSE(form->SynEditSpecialLineColors(1));
    form->BulkFrame().SetRunning(false);
}

TEST_F(EditorArea, LineColoursFollowTheHighlightingSettings)
{
    form->Movie.Fps = 25;
    // One line for each setting: 50 characters in one second are too many to read, "junk" is no
    // subtitle, and the third starts at frame 0 just like the first.
    form->SynEdit->setLines({"{0}{25}" + QString(50, u'a'), "junk", "{0}{500}a"});
    form->Ini.GreenBrieflySubtitles = false;
    // With the green setting off, the line that is too brief gets a grey with 200 in each of the
    // three colour channels.
    EXPECT_EQ(form->SynEditSpecialLineColors(1)->text, quint32(200 | 200 << 8 | 200 << 16));
    form->Ini.GreenBrieflySubtitles = true;
    EXPECT_EQ(form->SynEditSpecialLineColors(1)->text, ColourReadingGreen);
    EXPECT_EQ(form->SynEditSpecialLineColors(2)->text, ColourRed);
    EXPECT_TRUE(form->SynEditSpecialLineColors(3)->hasBackground); // starts with the first one
    form->Ini.Unrecognized = form->Ini.Unsorted = false;
    form->Ini.LightUpBrieflySubtitles = form->Ini.GreenBrieflySubtitles = false;
    // A value still comes back here, with use set to false. That differs from a running bulk
    // operation, which gives an empty optional, so the result can be dereferenced.
    EXPECT_FALSE(form->SynEditSpecialLineColors(2)->use);
}

TEST_F(EditorArea, FindSelectsForwardAndReportsTheEnd)
{
    form->SynEdit->setLines({"Ala ma kota", "kot", "ala"});
    form->ZnajdzTekst1Click();
    ASSERT_TRUE(form->Finds->FindDialog() && form->Finds->FindDialog()->isVisible());
    EXPECT_EQ(AppInfo->ModalCount, 1);
    form->Finds->FindDialog()->EditFind->setText("ala");
    form->FindFind();
    EXPECT_EQ(form->SynEdit->selectionAnchor(), (EditorPos{1, 1}));
    EXPECT_EQ(int(form->Finds->LastKind()), 1);
    form->Znajdznastepny1Click(); // repeats the text search
    EXPECT_EQ(form->SynEdit->selectionAnchor(), (EditorPos{1, 3}));
    // The end: a message, and the caret stays.
    EXPECT_EQ(withMessage([&] { form->FindFind(); }), "done");
    EXPECT_EQ(caret(), (EditorPos{4, 3}));
    EXPECT_EQ(form->Finds->ReplaceDialog()->findText(), "ala"); // the two dialogs share the text

    // The other dialog does not open while one is shown.
    form->ZnajdzZamien1Click();
    EXPECT_FALSE(form->Finds->ReplaceDialog()->isVisible());
    // Closing the dialog has to give back the modal count it took when it opened; the clipboard
    // commands, for one, do nothing while the count is raised.
    form->Finds->FindDialog()->ButtonCancel->click();
    EXPECT_EQ(AppInfo->ModalCount, 0);
}

TEST_F(EditorArea, FindNextOpensTheFindDialogWhenNothingWasSearched)
{
    form->Znajdznastepny1Click();
    ASSERT_TRUE(form->Finds->FindDialog());
    EXPECT_TRUE(form->Finds->FindDialog()->isVisible());
    form->Finds->FindDialog()->close();
}

TEST_F(EditorArea, ReplaceReplacesOnlyASelectionThatIsTheTextToFind)
{
    const struct {
        const char* name;
        EditorPos anchor;
        EditorPos caret;
        bool matchCase;
        QStringList after;
        EditorPos nextFrom; // the next occurrence, selected
    } cases[] = {
        {"the found text", {1, 1}, {2, 1}, false, {"BxaA", "a"}, {3, 1}},
        {"the found text in another case", {4, 1}, {5, 1}, false, {"axaB", "a"}, {1, 2}},
        {"case counts with match case", {4, 1}, {5, 1}, true, {"axaA", "a"}, {1, 2}},
        {"another selection stays", {2, 1}, {3, 1}, false, {"axaA", "a"}, {3, 1}},
        {"no selection", {1, 1}, {1, 1}, false, {"axaA", "a"}, {1, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        form->SynEdit->setLines({"axaA", "a"});
        form->ZnajdzZamien1Click();
        form->Finds->ReplaceDialog()->EditFind->setText("a");
        form->Finds->ReplaceDialog()->EditReplace->setText("B");
        // Set for each case in both directions, so the one case with match case does not carry
        // over to those after it.
        form->Finds->ReplaceDialog()->CheckBoxMatchCase->setChecked(c.matchCase);
        form->SynEdit->setSelection(c.anchor, c.caret);
        form->ReplaceReplace();
        EXPECT_EQ(form->SynEdit->lines(), c.after);
        EXPECT_EQ(form->SynEdit->selectionAnchor(), c.nextFrom);
        form->Finds->ReplaceDialog()->close();
    }
}

TEST_F(EditorArea, ReplaceAllReportsTheReplacementsMadeAndIsOneUndoStep)
{
    // Two matches in each of 500 lines make the 1000 replacements the message has to report.
    QStringList lines;
    for (int i = 0; i < 500; ++i)
        lines << "x ala y ala";
    form->SynEdit->setLines(lines);
    form->ZnajdzZamien1Click();
    form->Finds->ReplaceDialog()->EditFind->setText("ala");
    // The search must go on behind the inserted text. If it looked at the replacement again, it
    // would find "ala" there without end.
    form->Finds->ReplaceDialog()->EditReplace->setText("ala ala"); // holds the text it replaces
    form->Finds->ReplaceDialog()->CheckBoxWholeWord->setChecked(true);
    EXPECT_EQ(withMessage([&] { form->Finds->ReplaceDialog()->ButtonReplaceAll->click(); }), "done\nreplaced: 1000");
    EXPECT_EQ(form->SynEdit->line(499), "x ala ala y ala ala");
    // A single undo has to bring back the 500 lines together.
    form->SynEdit->undo();
    EXPECT_EQ(form->SynEdit->lines(), lines);

    // Nothing left to replace: the end message alone.
    form->SynEdit->setCaret({1, 1});
    form->Finds->ReplaceDialog()->EditFind->setText("none");
    EXPECT_EQ(withMessage([&] { form->ReplaceAll(); }), "done");
    form->Finds->ReplaceDialog()->close();
}

// The view test reads the globals FormTavimor and FormMP, so it runs on the started program and
// not on a form of its own.
class EditorViews : public MainWindowStart {};

TEST_F(EditorViews, EachViewShowsTheRightWidgets)
{
    start();
    TFormTavimor& w = *FormTavimor;
    w.Views->ShowEditorLayout(true, false);
    // The steps build on each other: each starts in the view the one before it left, so their
    // order matters. Leaving the compact or minimal view brings the editor back only if it was
    // shown before, which is why the fourth step shows it and the seventh does not.
    const struct {
        const char* step;
        void (TFormTavimor::*command)();
        // Ini.CompactMode: 0 is the normal view, 1 compact, 2 minimal.
        int mode;
        bool editor;
        bool controlStrip;
    } steps[] = {
        {"compact", &TFormTavimor::Kompaktowy1Click, 1, false, true},
        {"minimal", &TFormTavimor::TBXMinimalViewClick, 2, false, false},
        {"Ctrl+E does nothing there", &TFormTavimor::Pokazujedytor1Click, 2, false, false},
        {"back to normal, editor again", &TFormTavimor::TBXMinimalViewClick, 0, true, true},
        {"editor hidden", &TFormTavimor::Pokazujedytor1Click, 0, false, true},
        {"compact again", &TFormTavimor::Kompaktowy1Click, 1, false, true},
        {"normal, editor stays hidden", &TFormTavimor::Kompaktowy1Click, 0, false, true},
        {"editor shown", &TFormTavimor::Pokazujedytor1Click, 0, true, true},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.step);
        (w.*s.command)();
        EXPECT_EQ(w.Ini.CompactMode, s.mode);
        EXPECT_EQ(w.Ini.EditorEnabled, s.editor);
        EXPECT_EQ(w.PanelTxtVideoOver->isVisible(), s.editor);
        // Handle 1 lies between the splitter's first two widgets; Qt keeps handle 0 hidden at all
        // times, so it would prove nothing.
        EXPECT_EQ(w.SplitterVideo->handle(1)->isVisible(), s.editor);
        EXPECT_EQ(w.SynEdit->isEnabled(), s.editor);
        EXPECT_EQ(FormMP->PanelControl->isVisible(), s.controlStrip);
        EXPECT_EQ(w.Action("TBXPokazujedytor1")->isChecked(), s.editor);
        EXPECT_EQ(w.Action("TBXKompaktowy1")->isChecked(), s.mode == 1);
        EXPECT_EQ(w.Action("TBXMinimalView")->isChecked(), s.mode == 2);
        EXPECT_EQ(w.Action("TBXZnajdzTekst1")->isEnabled(), s.editor);
        // With the editor shown the playback keys are Ctrl-based.
        EXPECT_TRUE(FormMP->TBXItemPlay->toolTip().endsWith(s.editor ? " (Ctrl+L)" : " (Space)"));
    }
}

} // namespace

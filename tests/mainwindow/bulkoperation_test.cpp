// The bulk-operation frame: the range of each zone, what the frame hides and puts back,
// the selection after an operation, the line check inside its own frame, and that every
// path out of a frame leaves the flags and the undo history as they were.
#include "engine/memoryeditor.h"
#include "engine/subtitleline.h"
#include "engine/timing.h"
#include "mainwindow/bulkoperation.h"
#include "mainwindow/globals.h"
#include "mainwindow/dialogs/dialogwidgets.h"
#include "mainwindow/dialogs/formpytanie09okreslfps.h"
#include "mainwindow/subtitleeditor.h"
#include "playback/formmessage.h"
#include "settings/tappinfo.h"
#include "support/enginefakes.h"
#include "support/fakebulkhost.h"
#include "support/mainwindowstart.h"
#include "support/modalanswer.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QTextDocument>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

// Checks how a zone becomes a range of lines, and then the frame that brackets a bulk change of
// the text. Ranges count lines from 0 and stop before their end, while editor positions are
// {column, line} counted from 1, so many expected values differ by one. The frame is mostly driven
// through a fake host that counts what it is told, first over an in-memory editor and then over
// the real widget. Begin quiets the surroundings, and End or Cancel puts them back, which one
// shared helper verifies. The last tests repeat the main points on the started program's window
// and its frame-rate question.
TEST(OperationRange, TakesTheZoneFromTheEditorOrTheSubtitleDisplay)
{
    struct Case {
        const char* name;
        int zone;
        RangeSource source;
        LineRange expected;
    };
    // Sets nothing but the line count and the two ends of the selection; equal ends mean a bare
    // caret. The remaining fields keep their defaults, which these cases rely on to mean a visible
    // editor.
    const auto shown = [](int lines, EditorPos anchor, EditorPos caret) {
        RangeSource s;
        s.lineCount = lines;
        s.anchor = anchor;
        s.caret = caret;
        return s;
    };
    const auto hidden = [](int lines, int subtitleLine, bool subtitleShown, bool displayOn = true) {
        RangeSource s;
        s.lineCount = lines;
        s.caret = {1, 10};
        s.anchor = {1, 2}; // a selection the hidden editor does not count
        s.editorShown = false;
        s.displayOn = displayOn;
        s.subtitleLine = subtitleLine;
        s.subtitleShown = subtitleShown;
        return s;
    };
    const Case cases[] = {
        {"selection ending in column 1", 0, shown(20, {5, 3}, {1, 7}), {2, 6}},
        {"selection ending in column 2", 0, shown(20, {5, 3}, {2, 7}), {2, 7}},
        {"selection made backwards", 0, shown(20, {2, 7}, {5, 3}), {2, 7}},
        {"selection inside one line", 0, shown(20, {2, 4}, {6, 4}), {3, 4}},
        {"no selection takes all lines", 0, shown(20, {4, 10}, {4, 10}), {0, 20}},
        {"from the caret line", 1, shown(20, {1, 10}, {1, 10}), {9, 20}},
        {"to the caret line", 2, shown(20, {1, 10}, {1, 10}), {0, 10}},
        {"caret zones ignore the selection", 1, shown(20, {1, 2}, {3, 5}), {4, 20}},
        {"no zone chosen counts as the selection", -1, shown(20, {5, 3}, {2, 7}), {2, 7}},
        {"a zone above 2 counts as to the caret", 7, shown(20, {1, 10}, {1, 10}), {0, 10}},
        {"hidden editor: all lines despite a selection", 0, hidden(20, 7, true), {0, 20}},
        {"hidden editor: from the shown subtitle", 1, hidden(20, 7, true), {6, 20}},
        {"hidden editor: to the shown subtitle", 2, hidden(20, 7, true), {0, 7}},
        {"hidden editor: to the line before while nothing is shown", 2, hidden(20, 7, false), {0, 6}},
        {"hidden editor, display off: the caret line", 1, hidden(20, 8, true, false), {9, 20}},
        {"hidden editor, display off: no selection counted", 0, hidden(20, 8, true, false), {0, 20}},
        {"no subtitle before the first line", 2, hidden(20, 0, false), {0, 1}},
        {"subtitle line past the last line", 1, hidden(20, 50, true), {19, 20}},
        {"caret past the end (after a final line break)", 1, shown(3, {1, 4}, {1, 4}), {2, 3}},
        {"to a caret past the end", 2, shown(3, {1, 4}, {1, 4}), {0, 3}},
        {"selection reaching past the end", 0, shown(3, {1, 1}, {3, 5}), {0, 3}},
        {"selection starting past the end", 0, shown(3, {2, 6}, {1, 9}), {3, 3}},
        {"one empty line", 1, shown(1, {1, 1}, {1, 1}), {0, 1}},
        {"no lines", 2, shown(0, {1, 1}, {1, 1}), {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const LineRange range = OperationRange(c.zone, c.source);
        EXPECT_EQ(range.first, c.expected.first);
        EXPECT_EQ(range.end, c.expected.end);
    }
}

// Everything a frame changes is back as it was before it opened.
void expectSurroundingsBack(const BulkOperationFrame& frame, const FakeBulkHost& host, const StatusPanelLook& panel)
{
    EXPECT_FALSE(frame.Running());
    // Closing a frame has to ask for a resync. The request stays set on the host, so a test that
    // opens several frames clears it before each one; otherwise an earlier frame would satisfy
    // this check.
    EXPECT_TRUE(host.resync);
    // The count goes from 1 to 0 while a frame is open. Closing that restored twice would leave 2,
    // so this also catches a doubled End or Cancel.
    EXPECT_EQ(host.enableCount, 1);
    EXPECT_EQ(host.busyDepth, 0);
    EXPECT_TRUE(host.displayOn);
    EXPECT_EQ(host.panel.caption, panel.caption);
    EXPECT_EQ(host.panel.bold, panel.bold);
    EXPECT_EQ(host.panel.colour, panel.colour);
    EXPECT_EQ(host.panel.alignment, panel.alignment);
    EXPECT_FALSE(host.frozen());
}

QStringList numberedLines(int count)
{
    QStringList lines;
    for (int i = 0; i < count; ++i)
        lines << QStringLiteral("{%1}{%2}Line %3").arg(i * 100).arg(i * 100 + 50).arg(i + 1);
    return lines;
}

class BulkFrame : public ::testing::Test {
protected:
    // The order of the members matters: the host is built on the editor and the frame on the host,
    // so each must be declared after the one it uses and is destroyed before it.
    RecordingMessages messages;
    MemoryEditor editor{numberedLines(12)};
    FakeBulkHost host{editor};
    BulkOperationFrame frame{host};
    TAppInfo appInfo;
};

TEST_F(BulkFrame, OpeningQuietsTheWindowAndClosingPutsItBack)
{
    const StatusPanelLook before = host.panel;
    frame.Begin();
    EXPECT_TRUE(frame.Running());
    // Asked a second time to show that reading the state does not change it.
    EXPECT_TRUE(frame.Running());
    EXPECT_EQ(host.enableCount, 0);
    EXPECT_FALSE(host.displayOn);
    EXPECT_EQ(host.busyDepth, 1);
    EXPECT_TRUE(editor.redrawFrozen());
    EXPECT_TRUE(host.panel.bold);
    EXPECT_EQ(host.panel.alignment, Qt::AlignRight | Qt::AlignVCenter);
    EXPECT_EQ(host.progressTexts.texts, QStringList{"100 %"});

    frame.End(0, 12);
    EXPECT_FALSE(frame.Running());
    expectSurroundingsBack(frame, host, before);
    // One toggle turns the display off and one turns it on again. Where it was off from the start,
    // as in the next test, the frame must not toggle at all.
    EXPECT_EQ(host.toggles, 2);
    EXPECT_EQ(host.changes, 1);
    EXPECT_EQ(host.focuses, 1);
}

TEST_F(BulkFrame, DisplayThatWasOffStaysOff)
{
    host.displayOn = false;
    frame.Begin();
    frame.End(0, 12);
    EXPECT_FALSE(host.displayOn);
    EXPECT_EQ(host.toggles, 0);
}

TEST_F(BulkFrame, ASelectionCoversTheChangedLinesToTheirEnds)
{
    editor.setLines(QStringList{"a", "b", "c", QString(600, u'x'), "e"});
    editor.setSelection({2, 2}, {1, 4});
    frame.Begin();
    frame.End(1, 4);
    EXPECT_EQ(editor.selectionAnchor(), (EditorPos{1, 2}));
    EXPECT_EQ(editor.caret(), (EditorPos{601, 4})); // past column 500 of a long line
}

TEST_F(BulkFrame, WithoutASelectionCaretAndViewStayWhereTheyWere)
{
    editor.setVisibleLines(4);
    editor.setTopLine(5);
    editor.setCaret({3, 7});
    frame.Begin();
    // Moves caret and view as an operation on the text might, so that the checks below can pass
    // only if End restores what Begin remembered.
    editor.setCaret({1, 1});
    editor.setTopLine(1);
    frame.End(0, 12);
    EXPECT_EQ(editor.caret(), (EditorPos{3, 7}));
    EXPECT_FALSE(editor.hasSelection());
    EXPECT_EQ(editor.topLine(), 5);
}

TEST_F(BulkFrame, AnEmptiedRangeLeavesNoSelection)
{
    editor.setSelection({1, 3}, {1, 6});
    frame.Begin();
    // First and end are equal, as when an operation removed all the lines of its range. There is
    // nothing to select then, so the caret returns to where it stood before the frame.
    frame.End(4, 4);
    EXPECT_FALSE(editor.hasSelection());
    EXPECT_EQ(editor.caret(), (EditorPos{1, 6}));
}

TEST_F(BulkFrame, TrackingHighlightIsNoSelection)
{
    host.tracking = true;
    editor.setSelection({1, 5}, {9, 5}); // the highlight of the subtitle shown
    frame.Begin();
    // The highlight is already dropped by Begin, not just left out at the end. Only its caret end,
    // {9, 5}, survives the frame.
    EXPECT_FALSE(editor.hasSelection());
    frame.End(0, 12);
    EXPECT_FALSE(editor.hasSelection());
    EXPECT_EQ(editor.caret(), (EditorPos{9, 5}));
}

TEST_F(BulkFrame, CancelPutsTheCaretAtTheLineStartAndLeavesTheView)
{
    editor.setVisibleLines(4);
    editor.setTopLine(5);
    editor.setCaret({6, 7});
    const StatusPanelLook before = host.panel;
    frame.Begin();
    editor.setCaret({4, 2});
    frame.Cancel();
    EXPECT_EQ(editor.caret(), (EditorPos{1, 2}));
    expectSurroundingsBack(frame, host, before);
    EXPECT_EQ(host.changes, 1);
}

TEST_F(BulkFrame, EveryWayOutOfAScopeLeavesFlagsAndUndoHistoryAsBefore)
{
    // Taken once before all the cases: since no case may leave a trace, the same values must hold
    // after each of them.
    const StatusPanelLook before = host.panel;
    const QStringList text = editor.lines();
    const int steps = editor.undoSteps();
    const struct {
        const char* name;
        std::function<void()> command;
    } cases[] = {
        {"refused engine step",
         [&] {
             // Nothing closes the frame explicitly on the early return below; the scope's
             // destructor has to do it, and likewise when an exception leaves the block.
             BulkOperationScope scope(frame);
             // Anchors of equal subtitle times are refused.
             if (!RetimeLinear(host.engineContext, editor, 25, 0, 12, 10, 20, 5, 5, nullptr))
                 return;
             scope.End(0, 12);
         }},
        {"throwing engine step",
         [&] {
             BulkOperationScope scope(frame);
             throw std::runtime_error("engine step failed");
         }},
        {"throwing while a dialog is up",
         [&] {
             BulkOperationScope scope(frame);
             // Declared after the scope, so unwinding destroys the dialog first and closes the
             // frame afterwards. The modal count, 1 while the dialog is up, must be back at 0 in
             // the end.
             TFormPytanie09OkreslFPS dialog(nullptr, &appInfo);
             dialog.show();
             EXPECT_EQ(appInfo.ModalCount, 1);
             throw std::runtime_error("engine step failed");
         }},
        {"cancelled explicitly",
         [&] {
             BulkOperationScope scope(frame);
             scope.Cancel();
         }},
        {"closed twice",
         [&] {
             BulkOperationScope scope(frame);
             scope.Cancel();
             // The scope is closed already, so this End must do nothing; restoring once more would
             // raise the enable count to 2.
             scope.End(0, 12);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        host.resync = false;
        try {
            // The exception has left the command's lambda by the time it is caught here, so the
            // scope is already destroyed when the checks below run.
            c.command();
        } catch (const std::runtime_error&) {
        }
        EXPECT_FALSE(frame.Running());
        expectSurroundingsBack(frame, host, before);
        EXPECT_EQ(editor.lines(), text);
        EXPECT_EQ(editor.undoSteps(), steps);
        EXPECT_EQ(appInfo.ModalCount, 0);
    }
}

TEST_F(BulkFrame, AFrameInsideAFrameOnlyNestsItsUndoBlock)
{
    editor.setCaret({1, 3});
    frame.Begin();
    {
        // The outer frame is still open, so closing this one must restore nothing: the enable
        // count stays 0 until the outer End. The shifts inside and outside it together make a
        // single undo step.
        BulkOperationScope inner(frame);
        ShiftSubtitles(host.engineContext, editor, 25, 1, true, true, 0, 2, nullptr, true);
        inner.End(0, 2);
    }
    EXPECT_TRUE(frame.Running());
    EXPECT_TRUE(frame.Running());
    EXPECT_EQ(host.enableCount, 0);
    ShiftSubtitles(host.engineContext, editor, 25, 1, true, true, 2, 4, nullptr, true);
    frame.End(0, 4);
    EXPECT_FALSE(frame.Running());
    EXPECT_EQ(host.enableCount, 1);
    EXPECT_EQ(editor.undoSteps(), 1);
    frame.End(0, 4); // unpaired: nothing
    EXPECT_EQ(host.enableCount, 1);
}

TEST_F(BulkFrame, TheRangeOfAZoneIsKeptForTheNextDialog)
{
    editor.setCaret({1, 4});
    EXPECT_EQ(frame.LastZone(), 0);
    EXPECT_EQ(frame.GetOperationRange(1), (LineRange{3, 12}));
    EXPECT_EQ(frame.LastZone(), 1);
    EXPECT_EQ(frame.GetOperationRange(-1), (LineRange{0, 12}));
    EXPECT_EQ(frame.LastZone(), 0);
    host.shownEditor = false;
    host.currentSubtitleLine = 5;
    host.shownSubtitle = false;
    EXPECT_EQ(frame.GetOperationRange(2), (LineRange{0, 4}));
    EXPECT_EQ(frame.LastZone(), 2);

    // The next dialog opens on it; a dialog without a range group is left alone.
    frame.ShowLastZone(nullptr);
    ZoneGroup group(nullptr);
    EXPECT_EQ(group.ItemIndex(), 0);
    frame.ShowLastZone(&group);
    EXPECT_EQ(group.ItemIndex(), 2);
}

TEST_F(BulkFrame, TheLineCheckRunsInAFrameOfItsOwn)
{
    const struct {
        const char* name;
        LineErrorAnswer reply;
        bool passes;
        int end;
        QStringList text;
    } cases[] = {
        {"break off", LineErrorAnswer::Break, false, 5, {"{1}{2}a", "bad", "{3}{4}b", "worse", "{5}{6}c"}},
        {"ignore", LineErrorAnswer::Ignore, true, 5, {"{1}{2}a", "bad", "{3}{4}b", "worse", "{5}{6}c"}},
        {"delete", LineErrorAnswer::Delete, true, 3, {"{1}{2}a", "{3}{4}b", "{5}{6}c"}},
    };
    const QStringList lines{"{1}{2}a", "bad", "{3}{4}b", "worse", "{5}{6}c"};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedLineErrorQuestion question;
        question.reply = c.reply;
        editor.setLines(lines);
        host.resync = false;
        const StatusPanelLook before = host.panel;
        // Passed by reference: the check lowers it by the number of deleted lines, and a caller
        // must go on with the new value or its range would reach past the lines it meant.
        int end = 5;
        EXPECT_EQ(frame.ValidateOperationRange(0, end, false), c.passes);
        EXPECT_EQ(end, c.end);
        EXPECT_EQ(editor.lines(), c.text);
        // Both deletions share one undo step, and a check that deletes nothing must not leave an
        // empty step behind.
        EXPECT_EQ(editor.undoSteps(), c.reply == LineErrorAnswer::Delete ? 1 : 0);
        EXPECT_FALSE(frame.Running());
        expectSurroundingsBack(frame, host, before);
        if (!c.passes) {
            // The bad line is selected for the user.
            EXPECT_EQ(editor.caret(), (EditorPos{1, 2}));
            EXPECT_TRUE(editor.hasSelection());
        }
    }
}

TEST_F(BulkFrame, ACheckThatDeletesTheWholeSelectedRangeSelectsNothing)
{
    ScriptedLineErrorQuestion question;
    question.reply = LineErrorAnswer::Delete;
    editor.setLines({"{1}{2}a", "bad", "worse", "{5}{6}c"});
    editor.setSelection({1, 2}, {1, 4});
    int end = 3;
    EXPECT_TRUE(frame.ValidateOperationRange(1, end, false));
    EXPECT_EQ(end, 1);
    EXPECT_FALSE(editor.hasSelection());
    EXPECT_EQ(editor.lines(), (QStringList{"{1}{2}a", "{5}{6}c"}));
}

TEST(BulkFrameOnTheEditorWidget, AValidatedOperationIsOneUndoStepAndKeepsTheView)
{
    RecordingMessages messages;
    SubtitleEditor widget;
    // The widget is kept low and is shown so that 200 lines do not fit and the view can really
    // scroll.
    widget.resize(400, 120);
    widget.show();
    const QStringList text = numberedLines(200);
    widget.setLines(text);
    FakeBulkHost host(widget);
    host.engineContext.SubtitleFormat = FormatMicroDvd;
    BulkOperationFrame frame(host);
    widget.setCaret({3, 60});
    widget.setTopLine(50);
    // Read back instead of assuming 50, because the widget decides where it really scrolls to. The
    // assertion after it makes sure the view has left the top, since otherwise the later
    // comparison would prove nothing.
    const int top = widget.topLine();
    ASSERT_GT(top, 1);

    LineRange range = frame.GetOperationRange(OperationZone::FromCaret);
    ASSERT_TRUE(frame.ValidateOperationRange(range.first, range.end, false));
    {
        BulkOperationScope scope(frame);
        ShiftSubtitles(host.engineContext, widget, 25, 2, true, true, range.first, range.end, &host.progressTexts,
                       true);
        scope.End(range.first, range.end);
    }
    // A shift by 2 at 25 frames per second adds 50 frames: {5900}{5950} becomes {5950}{6000}. The
    // line before the range must stay as it was.
    EXPECT_EQ(widget.line(59), "{5950}{6000}Line 60");
    EXPECT_EQ(widget.line(58), text[58]);
    EXPECT_EQ(widget.caret(), (EditorPos{3, 60}));
    EXPECT_EQ(widget.topLine(), top);
    EXPECT_FALSE(widget.redrawFrozen());
    EXPECT_EQ(host.enableCount, 1);

    // One undo has to bring back the whole text and leave nothing more to undo, which shows that
    // the check before the operation added no step of its own.
    widget.undo();
    EXPECT_EQ(widget.lines(), text);
    EXPECT_FALSE(widget.document()->isUndoAvailable());
}

TEST(BulkFrameOnTheEditorWidget, TheSelectionAfterwardsCoversTheRange)
{
    RecordingMessages messages;
    SubtitleEditor widget;
    const QStringList text = numberedLines(10);
    widget.setLines(text);
    FakeBulkHost host(widget);
    host.engineContext.SubtitleFormat = FormatMicroDvd;
    BulkOperationFrame frame(host);
    widget.setSelection({4, 3}, {1, 6}); // lines 3 to 5
    const LineRange range = frame.GetOperationRange(OperationZone::Selection);
    EXPECT_EQ(range, (LineRange{2, 5}));
    {
        BulkOperationScope scope(frame);
        ShiftSubtitles(host.engineContext, widget, 25, 1, true, true, range.first, range.end, nullptr, true);
        scope.End(range.first, range.end);
    }
    EXPECT_EQ(widget.selectionAnchor(), (EditorPos{1, 3}));
    EXPECT_EQ(widget.caret(), (EditorPos{int(widget.line(4).size()) + 1, 5}));
}

} // namespace

// The frame and the frame-rate guard of the started program's main window.
namespace {

class MainWindowFrame : public MainWindowStart {
protected:
    void SetUp() override
    {
        // The base class has to prepare its surroundings before the program starts, and the global
        // window pointer is read only after the start.
        MainWindowStart::SetUp();
        start();
        window = FormTavimor;
    }
    TFormTavimor* window = nullptr;
};

TEST_F(MainWindowFrame, AnOperationSilencesMessagesAndHidesSubtitlesMeanwhile)
{
    window->SynEdit->setLines(numberedLines(10));
    // The click toggles the display, so it is made only when the display is off; the test needs it
    // on to see the frame turn it off and on again.
    if (!window->Display->DisplayOn())
        window->Wywietlajnapisy1Click();
    QLabel* panel = window->StatusPanel(0);
    panel->setText(QStringLiteral("Ready"));
    // The program has its own count at this point, so the checks compare with it and not with a
    // fixed number.
    const int enableCount = FormMessage->EnableCount;
    // Cleared so that the request found after End can only come from the frame.
    window->Display->ClearResyncRequest();

    window->BulkFrame().Begin();
    EXPECT_TRUE(window->BulkFrame().Running());
    EXPECT_FALSE(window->Display->DisplayOn());
    EXPECT_EQ(FormMessage->EnableCount, enableCount - 1);
    EXPECT_EQ(panel->text(), "100 %");
    EXPECT_TRUE(panel->font().bold());
    EXPECT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_TRUE(window->SynEdit->redrawFrozen());

    window->BulkFrame().End(0, 10);
    EXPECT_FALSE(window->BulkFrame().Running());
    EXPECT_TRUE(window->Display->DisplayOn());
    EXPECT_TRUE(window->Display->ResyncRequested());
    EXPECT_EQ(FormMessage->EnableCount, enableCount);
    EXPECT_EQ(panel->text(), "Ready");
    EXPECT_FALSE(panel->font().bold());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_FALSE(window->SynEdit->redrawFrozen());
}

TEST_F(MainWindowFrame, FrameRateIsAskedForOnlyWhileNoneIsKnown)
{
    // A rate of 0 means that none is known; it is cleared for the movie and for the program so
    // that the question has to come up.
    window->Movie.Fps = 0;
    AppInfo->Fps = 0;
    AppInfo->FpsText = QStringLiteral("N/A");
    window->Display->ClearResyncRequest();

    bool asked = false;
    // The answer is set up before the call because the call does not return until the dialog is
    // closed. Declining makes it return false, with the rate still 0.
    AnswerNextModal<TFormPytanie09OkreslFPS>([&](TFormPytanie09OkreslFPS* dialog) {
        asked = true;
        EXPECT_TRUE(dialog->LabelDesc->isVisible());
        EXPECT_EQ(dialog->LabelFPS->text(), "N/A");
        dialog->Button2Click();
    });
    EXPECT_FALSE(window->Rates->EnsureFrameRate());
    EXPECT_TRUE(asked);
    EXPECT_EQ(window->Movie.Fps, 0);

    AnswerNextModal<TFormPytanie09OkreslFPS>([](TFormPytanie09OkreslFPS* dialog) {
        // A decimal comma and a trailing unit are accepted: "23,976fps" becomes 23.976, stored for
        // the movie and the program, and the program's text form uses a point.
        dialog->ComboBoxFps->setEditText(QStringLiteral("23,976fps"));
        dialog->Button1Click();
    });
    EXPECT_TRUE(window->Rates->EnsureFrameRate());
    EXPECT_DOUBLE_EQ(window->Movie.Fps, 23.976);
    EXPECT_DOUBLE_EQ(AppInfo->Fps, 23.976);
    EXPECT_EQ(AppInfo->FpsText, "23.976");
    EXPECT_FALSE(window->Display->ResyncRequested()); // the command that follows asks for it
    EXPECT_EQ(AppInfo->ModalCount, 0);

    asked = false;
    AnswerNextModal<TFormPytanie09OkreslFPS>([&](TFormPytanie09OkreslFPS* dialog) {
        asked = true;
        dialog->Button2Click();
    });
    EXPECT_TRUE(window->Rates->EnsureFrameRate());
    // Gives the prepared answer a chance to run, so that a dialog still waiting for it would be
    // noticed before the flag is checked.
    QApplication::processEvents();
    EXPECT_FALSE(asked);
}

} // namespace

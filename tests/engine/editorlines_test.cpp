// Editor line routines on the in-memory editor: which lines they change, what they refuse,
// undo steps, the modified flag and change handler, and the progress percentage.
#include "engine/editorlines.h"
#include "engine/memoryeditor.h"
#include "support/enginefakes.h"

#include <gtest/gtest.h>
#include <functional>
#include <limits>

namespace {

TEST(EditorLines, ChangeTheAddressedLineOrRefuse)
{
    // The routines take zero-based line numbers. Deleting, clearing and replacing refuse the line
    // count itself, while inserting accepts it and treats anything beyond as an append, so 9 puts
    // the line after "c". Negative numbers are refused throughout.
    const QStringList abc{"a", "b", "c"};
    const struct {
        const char* name;
        std::function<bool(MemoryEditor&)> run;
        bool result;
        QStringList expected;
    } cases[] = {
        {"delete first", [](MemoryEditor& e) { return DeleteEditorLine(e, 0); }, true, {"b", "c"}},
        {"delete last", [](MemoryEditor& e) { return DeleteEditorLine(e, 2); }, true, {"a", "b"}},
        {"delete at count", [](MemoryEditor& e) { return DeleteEditorLine(e, 3); }, false, abc},
        {"delete negative", [](MemoryEditor& e) { return DeleteEditorLine(e, -1); }, false, abc},
        {"insert at top", [](MemoryEditor& e) { return InsertEditorLine(e, 0, "x"); }, true, {"x", "a", "b", "c"}},
        {"insert inside", [](MemoryEditor& e) { return InsertEditorLine(e, 2, "x"); }, true, {"a", "b", "x", "c"}},
        {"insert at count", [](MemoryEditor& e) { return InsertEditorLine(e, 3, "x"); }, true, {"a", "b", "c", "x"}},
        {"insert past end", [](MemoryEditor& e) { return InsertEditorLine(e, 9, ""); }, true, {"a", "b", "c", ""}},
        {"insert negative", [](MemoryEditor& e) { return InsertEditorLine(e, -1, "x"); }, false, abc},
        {"clear", [](MemoryEditor& e) { return ClearEditorLine(e, 1); }, true, {"a", "", "c"}},
        {"clear at count", [](MemoryEditor& e) { return ClearEditorLine(e, 3); }, false, abc},
        {"replace", [](MemoryEditor& e) { return ReplaceEditorLine(e, "yy", 1); }, true, {"a", "yy", "c"}},
        {"replace negative", [](MemoryEditor& e) { return ReplaceEditorLine(e, "y", -1); }, false, abc},
        {"replace at count", [](MemoryEditor& e) { return ReplaceEditorLine(e, "y", 3); }, false, abc},
    };
    for (const auto& c : cases) {
        MemoryEditor editor(abc);
        editor.setCaret({2, 3});
        EXPECT_EQ(c.run(editor), c.result) << c.name;
        EXPECT_EQ(editor.lines(), c.expected) << c.name;
        // This works because each accepted edit in the table changes the text. A replacement by
        // the same text would mark the editor modified with equal lines and fail here, so it is
        // tested separately.
        EXPECT_EQ(editor.modified(), c.expected != abc) << c.name;
    }
}

TEST(EditorLines, ReplaceIsOneUndoStepThatMarksModifiedAndRunsTheHandler)
{
    MemoryEditor editor({"a", "same"});
    int changes = 0;
    editor.setChangeHandler([&] { ++changes; });
    ASSERT_TRUE(ReplaceEditorLine(editor, "same", 1));
    EXPECT_TRUE(editor.modified()); // even when the text did not change
    // At least one call is asked for, not exactly one, so a single replacement may notify more
    // than once.
    EXPECT_GE(changes, 1);

    ASSERT_TRUE(ReplaceEditorLine(editor, "new", 0));
    ASSERT_TRUE(InsertEditorLine(editor, 1, "ins"));
    EXPECT_EQ(editor.lines(), (QStringList{"new", "ins", "same"}));
    // Each undo takes back one routine call, the latest first: the insertion, then the replacement
    // of "a".
    editor.undo();
    EXPECT_EQ(editor.lines(), (QStringList{"new", "same"}));
    editor.undo();
    EXPECT_EQ(editor.lines(), (QStringList{"a", "same"}));
}

TEST(EditorLines, UndoBlocksNestIntoOneStep)
{
    MemoryEditor editor({"1", "2", "3"});
    editor.beginUndoBlock();
    ReplaceEditorLine(editor, "x", 0);
    editor.beginUndoBlock();
    DeleteEditorLine(editor, 1);
    // Closing the inner block must not finish the step: the insertion that follows still belongs
    // to the outer block. The text goes from x, 2, 3 to x, 3 and then to x, 3, y.
    editor.endUndoBlock();
    InsertEditorLine(editor, 2, "y");
    editor.endUndoBlock();
    EXPECT_EQ(editor.lines(), (QStringList{"x", "3", "y"}));
    EXPECT_EQ(editor.undoSteps(), 1);
    editor.undo();
    EXPECT_EQ(editor.lines(), (QStringList{"1", "2", "3"}));
}

TEST(EditorLines, CaretIsPlacedOneBasedAndScrolledIntoView)
{
    QStringList lines;
    for (int i = 0; i < 100; ++i)
        lines << QString(10, u'x');
    MemoryEditor editor(lines);
    editor.setVisibleLines(10);
    SetEditorCaret(editor, 49, 3);
    EXPECT_EQ(editor.caret(), (EditorPos{4, 50}));
    EXPECT_EQ(editor.topLine(), 41);
    SetEditorCaret(editor, 200, 99); // clamped to the document
    // Column 11 is the place behind the tenth character, the furthest a caret can go on these
    // lines.
    EXPECT_EQ(editor.caret(), (EditorPos{11, 100}));
}

TEST(EditorLines, MemoryEditorCommands)
{
    MemoryEditor editor({"only"});
    editor.setCaret({3, 1});
    // The caret stands between "n" and "l", so the line splits there: "A" joins the first half,
    // "B" the second, and the caret ends up behind the "B".
    editor.insertText("A\nB");
    EXPECT_EQ(editor.lines(), (QStringList{"onA", "Bly"}));
    EXPECT_EQ(editor.caret(), (EditorPos{2, 2}));
    editor.moveToLineEnd();
    editor.selectToLineStart();
    // The anchor stays where the selection began, at the line end, and only the caret moves to the
    // start.
    EXPECT_EQ(editor.selectionAnchor(), (EditorPos{4, 2}));
    EXPECT_EQ(editor.caret(), (EditorPos{1, 2}));
    EXPECT_TRUE(editor.hasSelection());

    MemoryEditor single({"x"});
    EXPECT_TRUE(DeleteEditorLine(single, 0)); // the last line empties; a document keeps one line
    EXPECT_EQ(single.lines(), QStringList{""});
    EXPECT_EQ(MemoryEditor().lineCount(), 1);
    // Reading past the last line gives an empty string.
    EXPECT_EQ(single.line(5), "");
}

TEST(EditorLines, ReplaceLinesIsOneEditUndoneExactly)
{
    const QStringList abcd{"a", "b", "c", "d"};
    const struct {
        const char* name;
        int first, count;
        QStringList lines;
        QStringList expected;
        // Counted from one, the caret goes to the first replaced line, or to the last remaining
        // line when the deletion reached the end: deleting from index 2 of four lines leaves two,
        // so it lands on 2. In the clamped case -3 becomes 0 while the count stays 2, so "a" and
        // "b" are replaced.
        int caretLine;
    } cases[] = {
        {"middle, as many", 1, 2, {"x", "y"}, {"a", "x", "y", "d"}, 2},
        {"start, fewer", 0, 3, {"x"}, {"x", "d"}, 1},
        {"end, more", 3, 1, {"x", "y", "z"}, {"a", "b", "c", "x", "y", "z"}, 4},
        {"insert before a line", 2, 0, {"x", "y"}, {"a", "b", "x", "y", "c", "d"}, 3},
        {"insert after the last", 4, 0, {"x"}, {"a", "b", "c", "d", "x"}, 5},
        {"delete in the middle", 1, 2, {}, {"a", "d"}, 2},
        {"delete at the end", 2, 5, {}, {"a", "b"}, 2},
        {"delete everything", 0, 4, {}, {""}, 1},
        {"range clamped", -3, 2, {"x"}, {"x", "c", "d"}, 1},
        {"empty lines", 1, 1, {"", ""}, {"a", "", "", "c", "d"}, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MemoryEditor editor(abcd);
        int changes = 0;
        editor.setChangeHandler([&] { ++changes; });
        editor.replaceLines(c.first, c.count, c.lines);
        EXPECT_EQ(editor.lines(), c.expected);
        EXPECT_EQ(editor.caret(), (EditorPos{1, c.caretLine}));
        EXPECT_TRUE(editor.modified());
        // Exactly one notification per replacement, however many lines go in or out.
        EXPECT_EQ(changes, 1);
        EXPECT_EQ(editor.undoSteps(), 1);
        editor.undo();
        EXPECT_EQ(editor.lines(), abcd);
    }

    // The same lines, or nothing for nothing, change nothing.
    MemoryEditor editor(abcd);
    // Unlike ReplaceEditorLine, which marks the editor modified even for equal text, replaceLines
    // with equal lines leaves the flag and the history alone.
    editor.replaceLines(1, 2, {"b", "c"});
    editor.replaceLines(2, 0, {});
    EXPECT_FALSE(editor.modified());
    EXPECT_EQ(editor.undoSteps(), 0);

    // Inside an undo block with other edits: still one step.
    editor.beginUndoBlock();
    // Later indices refer to the text as already changed: after x, y, b, c, d, index 3 is "c", and
    // index 4 is the "d" that gets deleted.
    editor.replaceLines(0, 1, {"x", "y"});
    ReplaceEditorLine(editor, "z", 3);
    editor.replaceLines(4, 1, {});
    editor.endUndoBlock();
    EXPECT_EQ(editor.lines(), (QStringList{"x", "y", "b", "z"}));
    EXPECT_EQ(editor.undoSteps(), 1);
    editor.undo();
    EXPECT_EQ(editor.lines(), abcd);
}

TEST(EditorLines, WriteChangedLinesEditsOnlyWhatDiffers)
{
    const QStringList old{"a", "b", "c", "d", "e"};
    const struct {
        const char* name;
        QStringList lines;
        int undoEdits; // replacements made, each a step of its own outside a block
    } cases[] = {
        {"nothing differs", old, 0},
        {"two runs", {"a", "B", "c", "D", "E"}, 2},
        {"one line fewer", {"a", "c", "d", "e"}, 1},
        {"lines more", {"a", "b", "x", "y", "c", "d", "e"}, 1},
        {"all differ", {"1", "2", "3", "4", "5"}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MemoryEditor editor(old);
        // The old lines are passed along with the new ones so that only differing runs are
        // written. In "two runs" these are "B" and then "D" with "E".
        WriteChangedLines(editor, 0, old, c.lines);
        EXPECT_EQ(editor.lines(), c.lines);
        // Two separate replacements still have to count as one undo step.
        EXPECT_EQ(editor.undoSteps(), c.undoEdits > 0 ? 1 : 0);
        EXPECT_EQ(editor.modified(), c.undoEdits > 0);
        // When nothing was written there is no step to take back, and undo must leave the text
        // alone.
        editor.undo();
        EXPECT_EQ(editor.lines(), old);
    }

    // From a line on, with the range reaching past the text: only lines present are written.
    MemoryEditor editor({"top", "a", "b"});
    // The third old line lies past the end of the text, so its replacement "x" is dropped instead
    // of being appended.
    WriteChangedLines(editor, 1, {"a", "b", ""}, {"A", "b", "x"});
    EXPECT_EQ(editor.lines(), (QStringList{"top", "A", "b"}));
}

TEST(EditorLines, EditingInMemoryWritesTheResultAsOneStep)
{
    const QStringList lines{"1", "2", "3", "4"};
    MemoryEditor editor(lines);
    int changes = 0;
    editor.setChangeHandler([&] { ++changes; });
    // The edits run on a copy, each seeing the result of the one before: 2, 3, 4, then 2, 4, then
    // two, 4, and last "five" behind them. The editor itself receives only the outcome, which is
    // why a single undo restores all four lines.
    EditLinesInMemory(editor, [](EditorInterface& copy) {
        DeleteEditorLine(copy, 0);
        DeleteEditorLine(copy, 1);
        ReplaceEditorLine(copy, "two", 0);
        InsertEditorLine(copy, 2, "five");
    });
    EXPECT_EQ(editor.lines(), (QStringList{"two", "4", "five"}));
    EXPECT_TRUE(editor.modified());
    EXPECT_GE(changes, 1);
    EXPECT_EQ(editor.undoSteps(), 1);
    editor.undo();
    EXPECT_EQ(editor.lines(), lines);

    // A line replaced by the same text marks the editor modified, as on the editor itself.
    MemoryEditor same(lines);
    // Here the copy ends with the same lines, so there is no text to write back, yet the modified
    // flag still has to carry over.
    EditLinesInMemory(same, [](EditorInterface& copy) { ReplaceEditorLine(copy, "2", 1); });
    EXPECT_TRUE(same.modified());
    EXPECT_EQ(same.lines(), lines);
}

TEST(EditorLines, AnEditorWithoutHistoryStillEditsAndReportsChanges)
{
    MemoryEditor editor({"a", "b", "c"});
    // Switching the history off must cost nothing but undo: the text, the modified flag and the
    // change handler keep working.
    editor.setKeepsHistory(false);
    int changes = 0;
    editor.setChangeHandler([&] { ++changes; });
    DeleteEditorLine(editor, 0);
    editor.replaceLines(1, 1, {"x", "y"});
    ReplaceEditorLine(editor, "B", 0);
    EXPECT_EQ(editor.lines(), (QStringList{"B", "x", "y"}));
    EXPECT_TRUE(editor.modified());
    EXPECT_GE(changes, 3);
    EXPECT_EQ(editor.undoSteps(), 0);
}

TEST(EditorLines, ProgressPercent)
{
    RecordingProgress progress;
    // The percentage is cut off and not rounded: 7 of 9 is 77.7 and shows as 77.
    ShowProgressPercent(&progress, 7, 9, ProgressColourRed);
    ShowProgressPercent(&progress, 0, 250, ProgressColourBlue);
    // Multiplying this value by 100 would overflow an int, so the result of 100 % requires wider
    // arithmetic.
    ShowProgressPercent(&progress, std::numeric_limits<int>::max(), std::numeric_limits<int>::max(), 0);
    // The result is not capped at 100: 3 of 1 shows as 300 %.
    ShowProgressPercent(&progress, 3, 0, 0); // a total below 1 counts as 1
    ShowProgressPercent(nullptr, 1, 2, 0);
    // Five calls leave four texts, because the call without a progress display does nothing.
    EXPECT_EQ(progress.texts, (QStringList{"77 %", "0 %", "100 %", "300 %"}));
    // Colours keep red in the lowest byte, so red is 0x0000FF and blue 0xFF0000.
    EXPECT_EQ(progress.colours.first(), 0x0000FFu);
    EXPECT_EQ(progress.colours[1], 0xFF0000u);
}

} // namespace

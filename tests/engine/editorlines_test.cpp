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
    EXPECT_GE(changes, 1);

    ASSERT_TRUE(ReplaceEditorLine(editor, "new", 0));
    ASSERT_TRUE(InsertEditorLine(editor, 1, "ins"));
    EXPECT_EQ(editor.lines(), (QStringList{"new", "ins", "same"}));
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
    EXPECT_EQ(editor.caret(), (EditorPos{11, 100}));
}

TEST(EditorLines, MemoryEditorCommands)
{
    MemoryEditor editor({"only"});
    editor.setCaret({3, 1});
    editor.insertText("A\nB");
    EXPECT_EQ(editor.lines(), (QStringList{"onA", "Bly"}));
    EXPECT_EQ(editor.caret(), (EditorPos{2, 2}));
    editor.moveToLineEnd();
    editor.selectToLineStart();
    EXPECT_EQ(editor.selectionAnchor(), (EditorPos{4, 2}));
    EXPECT_EQ(editor.caret(), (EditorPos{1, 2}));
    EXPECT_TRUE(editor.hasSelection());

    MemoryEditor single({"x"});
    EXPECT_TRUE(DeleteEditorLine(single, 0)); // the last line empties; a document keeps one line
    EXPECT_EQ(single.lines(), QStringList{""});
    EXPECT_EQ(MemoryEditor().lineCount(), 1);
    EXPECT_EQ(single.line(5), "");
}

TEST(EditorLines, ProgressPercent)
{
    RecordingProgress progress;
    ShowProgressPercent(&progress, 7, 9, ProgressColourRed);
    ShowProgressPercent(&progress, 0, 250, ProgressColourBlue);
    ShowProgressPercent(&progress, std::numeric_limits<int>::max(), std::numeric_limits<int>::max(), 0);
    ShowProgressPercent(&progress, 3, 0, 0); // a total below 1 counts as 1
    ShowProgressPercent(nullptr, 1, 2, 0);
    EXPECT_EQ(progress.texts, (QStringList{"77 %", "0 %", "100 %", "300 %"}));
    EXPECT_EQ(progress.colours.first(), 0x0000FFu);
    EXPECT_EQ(progress.colours[1], 0xFF0000u);
}

} // namespace

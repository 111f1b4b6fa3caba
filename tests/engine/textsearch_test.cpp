// Text search forward from the caret with the find dialogs' options, the check of the
// selection before a replacement, and the replacement itself.
#include "engine/memoryeditor.h"
#include "engine/textsearch.h"

#include <gtest/gtest.h>

namespace {

// Drives the three steps of find and replace on a MemoryEditor: search, check of the selection,
// replacement. They share no state but the editor's selection: a hit is left selected,
// SelectionMatches looks at that selection, and ReplaceSelection exchanges it for the new text.
// Positions are column then line, both counted from 1, and a selection's end lies just past its
// last character.
TEST(TextSearch, FindsForwardFromTheCaretWithoutWrapping)
{
    const QStringList text{"Ala ma kota", "kot Ali", "alarm"};
    const struct {
        const char* name;
        const char* what;
        // The first flag makes case count, the second accepts whole words only.
        TextSearchOptions options;
        EditorPos caret;
        EditorPos anchor; // where the selection starts; equal to caret: none
        bool found;
        EditorPos from;
        EditorPos to;
    } cases[] = {
        {"ignoring case", "ala", {}, {1, 1}, {1, 1}, true, {1, 1}, {4, 1}},
        {"matching case", "ala", {true, false}, {1, 1}, {1, 1}, true, {1, 3}, {4, 3}},
        {"whole words", "kot", {false, true}, {1, 1}, {1, 1}, true, {1, 2}, {4, 2}},
        {"part of a word", "kot", {}, {1, 1}, {1, 1}, true, {8, 1}, {11, 1}},
        {"from the caret on", "ala", {}, {2, 1}, {2, 1}, true, {1, 3}, {4, 3}},
        {"a selection counts from its end", "ala", {}, {4, 1}, {1, 1}, true, {1, 3}, {4, 3}},
        {"a selection made backwards too", "ala", {}, {1, 1}, {4, 1}, true, {1, 3}, {4, 3}},
        {"no wrap to the top", "kota", {}, {1, 2}, {1, 2}, false, {}, {}},
        {"whole word at the line end", "Ali", {true, true}, {1, 1}, {1, 1}, true, {5, 2}, {8, 2}},
        {"no whole word inside one", "alar", {false, true}, {1, 1}, {1, 1}, false, {}, {}},
        {"nothing to find", "", {}, {1, 1}, {1, 1}, false, {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MemoryEditor editor(text);
        // The anchor comes first, then the caret. The search must start from whichever of the two
        // lies later in the text.
        editor.setSelection(c.anchor, c.caret);
        EXPECT_EQ(FindTextForward(editor, QString::fromUtf8(c.what), c.options), c.found);
        if (c.found) {
            // With the caret at the end of the hit, a repeated search goes on behind it instead of
            // finding it again.
            EXPECT_EQ(editor.selectionAnchor(), c.from);
            EXPECT_EQ(editor.caret(), c.to);
        } else {
            EXPECT_EQ(editor.selectionAnchor(), c.anchor); // nothing moves
            EXPECT_EQ(editor.caret(), c.caret);
        }
        EXPECT_EQ(editor.lines(), text);
    }
}

TEST(TextSearch, SelectionMatchesOnlyTheTextToFind)
{
    const struct {
        EditorPos anchor;
        EditorPos caret;
        TextSearchOptions options;
        bool matches;
    } cases[] = {
        {{1, 1}, {4, 1}, {}, true},             // "Ala" for "ala"
        {{4, 1}, {1, 1}, {}, true},             // selected backwards
        {{1, 1}, {4, 1}, {true, false}, false}, // case counts
        {{1, 1}, {5, 1}, {}, false},            // "Ala " is more
        {{1, 1}, {1, 1}, {}, false},            // no selection
        {{1, 1}, {1, 2}, {}, false},            // over two lines
    };
    // One editor serves all cases, because each round sets its own selection.
    MemoryEditor editor({"Ala ma kota", "ala"});
    for (const auto& c : cases) {
        editor.setSelection(c.anchor, c.caret);
        EXPECT_EQ(SelectionMatches(editor, "ala", c.options), c.matches);
    }
}

TEST(TextSearch, ReplaceSelectionIsOneUndoStep)
{
    MemoryEditor editor({"abc", "def", "ghi"});
    // The selection runs from behind "a" to before "hi", so three lines join into "aXhi".
    editor.setSelection({2, 1}, {2, 3});
    ReplaceSelection(editor, "X");
    EXPECT_EQ(editor.lines(), QStringList({"aXhi"}));
    EXPECT_EQ(editor.caret(), (EditorPos{3, 1}));
    // Removing the old text and inserting the new must count as one step, or the single undo below
    // would restore only part of it.
    EXPECT_EQ(editor.undoSteps(), 1);
    editor.undo();
    EXPECT_EQ(editor.lines(), QStringList({"abc", "def", "ghi"}));

    // Placing the caret drops any selection, which sets up the case without one.
    editor.setCaret({2, 1});
    ReplaceSelection(editor, "X"); // without a selection nothing happens
    EXPECT_EQ(editor.lines(), QStringList({"abc", "def", "ghi"}));
}

} // namespace

#pragma once
// Runs a range operation on an in-memory editor and checks that it is one undo step.

#include "engine/memoryeditor.h"

#include <QStringList>
#include <gtest/gtest.h>

// Runs `operation` (called with the editor) on an editor holding `lines` and returns the
// lines afterwards; checks that undoing once brings `lines` back.
template <typename Operation>
QStringList RunAsOneUndoStep(const QStringList& lines, Operation operation)
{
    MemoryEditor editor(lines);
    operation(editor);
    const QStringList result = editor.lines();
    EXPECT_LE(editor.undoSteps(), 1);
    editor.undo();
    EXPECT_EQ(editor.lines(), lines) << "undoing once restores the text";
    return result;
}

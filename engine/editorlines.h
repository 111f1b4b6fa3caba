#pragma once
// The routines through which the engine moves the caret and deletes, inserts, clears and
// replaces editor lines, and the percentage with which operations over a range of lines
// report their progress. Line numbers are 0-based editor line indexes.

#include "engine/editorinterface.h"

#include <QString>
#include <QStringList>
#include <functional>

// Colours of the progress text (blue-green-red, red in the low byte).
enum : quint32 {
    ProgressColourBlue = 0xFF0000, // operations that convert, read or write lines
    ProgressColourRed = 0x0000FF,  // the line check
};

// Where the progress of an operation shows: the first panel of the status bar.
class ProgressSink {
public:
    virtual ~ProgressSink() = default;
    // Shows the text in the colour and repaints at once, while the operation still runs.
    virtual void ShowProgress(const QString& text, quint32 colour) = 0;
};

// One undo step for the edits made while it lives (undo blocks nest).
class EditorUndoBlock {
public:
    explicit EditorUndoBlock(EditorInterface& editor) : m_editor(editor) { m_editor.beginUndoBlock(); }
    ~EditorUndoBlock() { m_editor.endUndoBlock(); }
    EditorUndoBlock(const EditorUndoBlock&) = delete;
    EditorUndoBlock& operator=(const EditorUndoBlock&) = delete;

private:
    EditorInterface& m_editor;
};

// Caret to column + 1 of line + 1, scrolled into view.
void SetEditorCaret(EditorInterface& editor, int line, int column);

// Deletes line n; false (and nothing changed) when there is no line n.
bool DeleteEditorLine(EditorInterface& editor, int n);

// Inserts a line holding the text before line n, so that it becomes line n; an n at or
// past the last line appends it. False (and nothing changed) for a negative n.
bool InsertEditorLine(EditorInterface& editor, int n, const QString& text);

// Empties line n; false (and nothing changed) when there is no line n.
bool ClearEditorLine(EditorInterface& editor, int n);

// Replaces line n with the text as one undoable edit, marks the document modified (even
// when the text is the same) and runs the change handler. False (and nothing changed)
// when there is no line n.
bool ReplaceEditorLine(EditorInterface& editor, const QString& text, int n);

// Writes `lines` over the editor lines from line `first` on, which hold `old`, editing
// only what differs: the lines both lists share at their ends stay; with as many lines as
// before each run of differing lines is one replacement, otherwise the differing middle
// is. Lines past the end of the text are not written.
void WriteChangedLines(EditorInterface& editor, int first, const QStringList& old, const QStringList& lines);

// Runs `operation` on a copy of the editor's lines in memory and writes the result back
// with WriteChangedLines as one undo step, so an operation that deletes or inserts lines
// one at a time costs the editor one edit. A change the operation made (even to the same
// text) marks the editor modified and runs its change handler.
void EditLinesInMemory(EditorInterface& editor, const std::function<void(EditorInterface& lines)>& operation);

// Shows done × 100 / total (truncated) followed by " %" in the colour; a total below 1
// counts as 1. Nothing without a sink.
void ShowProgressPercent(ProgressSink* statusBar, int done, int total, quint32 colour);

#pragma once
// The subtitle editor's editing commands: undo and redo with the editor's redraw frozen,
// the clipboard, and the italic toggle of one display row.

#include "mainwindow/commandcontext.h"

class BulkOperationFrame;
class BulkOperationHost;

class EditorCommands {
public:
    // frame: the bulk-operation frame, whose running flag the undo bracket sets and whose
    // window side takes the repaint, the subtitles' new search and the change handler.
    EditorCommands(CommandContext context, BulkOperationFrame& frame);

    // Undo and redo inside the bracket; redo keeps the view where it was.
    void Undo();
    void Redo();
    // Copy, paste and cut: refused while a modal window is open.
    void Copy();
    void Paste();
    void Cut();
    // Italic marks on or off for the caret's display row (a beep where there is no
    // subtitle text under the caret).
    void ToggleItalic();

private:
    // The bracket of an undo or redo: no repainting, the operation flag and the wait
    // cursor; thawing repaints and runs the change handler once.
    void freezeRedraw();
    void thawRedraw();
    bool clipboardAllowed() const;

    CommandContext m_context;
    BulkOperationFrame& m_frame;
    BulkOperationHost& m_window;
};

#pragma once
// The subtitle editor's editing commands: undo and redo with the editor's redraw frozen,
// the clipboard, and the italic toggle of one display row.

#include "mainwindow/commandcontext.h"

class BulkOperationHost;

class EditorCommands {
public:
    // window: the operation flag, the repaint, the subtitles' new search and the change
    // handler that the undo bracket reports to.
    EditorCommands(CommandContext context, BulkOperationHost& window);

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
    BulkOperationHost& m_window;
};

#pragma once
// The subtitle editor's editing commands: undo and redo with the editor's redraw frozen,
// the clipboard, and the italic toggle of one display row; the format of new lines
// follows a text's format that an undo, a redo or the clipboard changed.

#include "mainwindow/commandcontext.h"

class BulkOperationFrame;
class BulkOperationHost;
class FrameRateCommands;

class EditorCommands {
public:
    // frame: the bulk-operation frame, whose running flag the undo bracket sets and whose
    // window side takes the repaint, the subtitles' new search and the change handler;
    // rates: where the default format is set and named.
    EditorCommands(CommandContext context, BulkOperationFrame& frame, FrameRateCommands& rates);

    // Undo, redo, paste and cut may change the text's format (take its SubStation Alpha
    // header away, or bring one back): the format is read from the text before and after
    // them, and when they changed it, new lines follow the text's format, as after opening
    // a text, and the Subtitles menu names it.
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
    // The text's format as it stands (SubtitleDocument::ReadFormat).
    int readTextFormat();
    // After an edit of the text, which held the format `before`: the default format
    // follows a format the edit changed.
    void followTextFormat(int before);

    CommandContext m_context;
    BulkOperationFrame& m_frame;
    BulkOperationHost& m_window;
    FrameRateCommands& m_rates;
};

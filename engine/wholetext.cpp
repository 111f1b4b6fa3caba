#include "engine/wholetext.h"

void ReplaceEditorText(EditorInterface& editor, const QStringList& lines)
{
    editor.beginUndoBlock();
    // Deleting from the bottom keeps each deletion cheap; one line always stays.
    for (int n = editor.lineCount(); n > 1; --n) {
        editor.setCaret({1, n});
        editor.deleteLine();
    }
    editor.setCaret({1, 1});
    editor.deleteToLineEnd();
    editor.insertText(lines.join(u'\n'));
    editor.endUndoBlock();
    editor.setCaret({1, 1});
    editor.setModified(true);
    editor.runChangeHandler();
}

void PutSsaHeaderAfterImport(EditorInterface& editor)
{
    // Waits for the SubStation Alpha header writer and style scan.
    Q_UNUSED(editor);
}

void FillEndsAfterImport(EditorInterface& editor, double fps, ProgressSink* statusBar)
{
    // Waits for the display-time operation over a range of lines.
    Q_UNUSED(editor);
    Q_UNUSED(fps);
    Q_UNUSED(statusBar);
}

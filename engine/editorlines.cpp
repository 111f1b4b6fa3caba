#include "engine/editorlines.h"

namespace {

bool hasLine(const EditorInterface& editor, int n)
{
    return n >= 0 && n < editor.lineCount();
}

void caretToLineStart(EditorInterface& editor, int n)
{
    editor.setCaret({1, n + 1});
}

} // namespace

void SetEditorCaret(EditorInterface& editor, int line, int column)
{
    editor.setCaret({column + 1, line + 1});
    editor.ensureCaretVisible();
}

bool DeleteEditorLine(EditorInterface& editor, int n)
{
    if (!hasLine(editor, n))
        return false;
    caretToLineStart(editor, n);
    editor.deleteLine();
    return true;
}

bool InsertEditorLine(EditorInterface& editor, int n, const QString& text)
{
    if (n < 0)
        return false;
    if (n >= editor.lineCount()) {
        // Behind the last line: break after its end and write the text there.
        const int last = editor.lineCount() - 1;
        editor.setCaret({int(editor.line(last).size()) + 1, last + 1});
        editor.insertText(u'\n' + text);
        return true;
    }
    editor.beginUndoBlock();
    caretToLineStart(editor, n);
    editor.insertLineBreak();
    editor.insertText(text);
    editor.endUndoBlock();
    return true;
}

bool ClearEditorLine(EditorInterface& editor, int n)
{
    if (!hasLine(editor, n))
        return false;
    caretToLineStart(editor, n);
    editor.deleteToLineEnd();
    return true;
}

bool ReplaceEditorLine(EditorInterface& editor, const QString& text, int n)
{
    if (!hasLine(editor, n))
        return false;
    editor.beginUndoBlock();
    ClearEditorLine(editor, n);
    editor.insertText(text);
    editor.endUndoBlock();
    editor.setModified(true);
    editor.runChangeHandler();
    return true;
}

void ShowProgressPercent(ProgressSink* statusBar, int done, int total, quint32 colour)
{
    if (!statusBar)
        return;
    const qint64 percent = qint64(done) * 100 / qMax(total, 1);
    statusBar->ShowProgress(QString::number(percent) + QStringLiteral(" %"), colour);
}

/*
 * Edits single lines by placing the caret and issuing caret commands, and writes whole lists of
 * lines back as a few replacements. Line indexes come in 0-based and become the editor's 1-based
 * caret positions. EditLinesInMemory lets an operation work on a MemoryEditor copy, then hands the
 * old and new lists to WriteChangedLines, which trims what they share and replaces the rest.
 */
#include "engine/editorlines.h"

#include "engine/memoryeditor.h"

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
    // The text goes in at the caret, so this relies on insertLineBreak leaving it on the new empty
    // line n, not on the old line pushed down.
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

void WriteChangedLines(EditorInterface& editor, int first, const QStringList& old, const QStringList& lines)
{
    first = qMax(first, 0);
    const int present = qMax(editor.lineCount() - first, 0);
    int oldEnd = qMin(int(old.size()), present);
    // When old reaches past the end of the text, both lists are cut to the lines present: with 5
    // editor lines, first 3 and 4 lines in each list, only 2 are compared and written.
    int newEnd = int(old.size()) <= present ? int(lines.size()) : qMin(int(lines.size()), present);
    int head = 0;
    while (head < oldEnd && head < newEnd && old[head] == lines[head])
        ++head;
    // Stopping at head keeps the two ends from overlapping: a, b, c against a, c leaves head 1,
    // oldEnd 2, newEnd 1, so only b is removed.
    while (oldEnd > head && newEnd > head && old[oldEnd - 1] == lines[newEnd - 1]) {
        --oldEnd;
        --newEnd;
    }
    if (head == oldEnd && head == newEnd)
        return;
    EditorUndoBlock undo(editor);
    if (oldEnd - head != newEnd - head) {
        editor.replaceLines(first + head, oldEnd - head, lines.mid(head, newEnd - head));
        return;
    }
    // Line for line: the runs from the last up, so that each is addressed as it stands.
    for (int end = oldEnd; end > head;) {
        if (old[end - 1] == lines[end - 1]) {
            --end;
            continue;
        }
        int start = end - 1;
        while (start > head && old[start - 1] != lines[start - 1])
            --start;
        editor.replaceLines(first + start, end - start, lines.mid(start, end - start));
        end = start;
    }
}

void EditLinesInMemory(EditorInterface& editor, const std::function<void(EditorInterface& lines)>& operation)
{
    QStringList lines;
    const int count = editor.lineCount();
    lines.reserve(count);
    for (int i = 0; i < count; ++i)
        lines << editor.line(i);
    MemoryEditor copy(lines);
    copy.setKeepsHistory(false);
    copy.setSelection(editor.selectionAnchor(), editor.caret());
    operation(copy);
    // The list read before the operation still matches the editor, as WriteChangedLines requires
    // of old.
    WriteChangedLines(editor, 0, lines, copy.lines());
    if (copy.modified()) {
        editor.setModified(true);
        editor.runChangeHandler();
    }
}

void ShowProgressPercent(ProgressSink* statusBar, int done, int total, quint32 colour)
{
    if (!statusBar)
        return;
    // The product is taken in 64 bits, since done × 100 overflows an int above 21474836.
    const qint64 percent = qint64(done) * 100 / qMax(total, 1);
    statusBar->ShowProgress(QString::number(percent) + QStringLiteral(" %"), colour);
}

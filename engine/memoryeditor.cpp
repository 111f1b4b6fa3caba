/*
 * Holds a text as a list of lines with caret, selection anchor and undo history. Editing commands
 * call startCommand, change lines through helpers that record the old state first, and end with
 * changed, which runs the handler if anything was recorded. Undo plays the edits of the last step
 * backwards, straight on the line buffer. Positions count lines and columns from 1, buffer indexes
 * from 0, and the text keeps at least one line because the caret needs one to stand on.
 */
#include "engine/memoryeditor.h"

MemoryEditor::MemoryEditor(const QStringList& lines)
{
    setLines(lines);
}

void MemoryEditor::setLines(const QStringList& lines)
{
    m_lines.assign(lines.isEmpty() ? QStringList{QString()} : lines);
    m_caret = m_anchor = EditorPos{};
    m_topLine = 1;
    m_modified = false;
    // Recorded edits refer to indexes of the old text and would corrupt the new one.
    m_undo.clear();
}

QString MemoryEditor::line(int index) const
{
    return index >= 0 && index < lineCount() ? m_lines[index] : QString();
}

EditorPos MemoryEditor::clamped(EditorPos pos) const
{
    // The line is settled first, as it sets the column limit: in "abc" columns 1 to 4 are valid, 4
    // being behind the last character.
    const int line = qBound(1, pos.line, lineCount());
    const int column = qBound(1, pos.column, int(m_lines[line - 1].size()) + 1);
    return {column, line};
}

void MemoryEditor::setCaret(EditorPos pos)
{
    m_caret = m_anchor = clamped(pos);
}

void MemoryEditor::ensureCaretVisible()
{
    if (m_caret.line < m_topLine)
        m_topLine = m_caret.line;
    else if (m_caret.line >= m_topLine + m_visibleLines)
        m_topLine = m_caret.line - m_visibleLines + 1;
}

void MemoryEditor::setSelection(EditorPos anchor, EditorPos caret)
{
    m_anchor = clamped(anchor);
    m_caret = clamped(caret);
}

void MemoryEditor::deleteLine()
{
    startCommand();
    const int index = m_caret.line - 1;
    if (lineCount() == 1)
        setLineText(0, QString());
    else
        removeLineAt(index);
    setCaret({1, m_caret.line});
    changed();
}

void MemoryEditor::insertLineBreak()
{
    startCommand();
    const int index = m_caret.line - 1;
    const QString text = m_lines[index];
    const int at = m_caret.column - 1;
    setLineText(index, text.left(at));
    insertLineAt(index + 1, text.mid(at));
    m_anchor = m_caret;
    changed();
}

void MemoryEditor::insertText(const QString& text)
{
    if (text.isEmpty())
        return;
    startCommand();
    const int index = m_caret.line - 1;
    const QString current = m_lines[index];
    const int at = m_caret.column - 1;
    const QStringList parts = text.split(u'\n');
    const QString tail = current.mid(at);
    // Inserting X, a line break and Y at column 3 of "abcd" gives "abX" and "Ycd", with the caret
    // at column 2 of the second line.
    setLineText(index, current.left(at) + parts.first() + (parts.size() == 1 ? tail : QString()));
    for (int i = 1; i < parts.size(); ++i)
        insertLineAt(index + i, parts[i] + (i == parts.size() - 1 ? tail : QString()));
    const int lastLine = index + int(parts.size()) - 1;
    const int column = int(parts.last().size()) + (parts.size() == 1 ? at : 0) + 1;
    m_caret = m_anchor = EditorPos{column, lastLine + 1};
    changed();
}

void MemoryEditor::deleteToLineEnd()
{
    startCommand();
    const int index = m_caret.line - 1;
    setLineText(index, m_lines[index].left(m_caret.column - 1));
    m_anchor = m_caret;
    changed();
}

void MemoryEditor::moveToLineEnd()
{
    setCaret({int(m_lines[m_caret.line - 1].size()) + 1, m_caret.line});
}

void MemoryEditor::selectToLineStart()
{
    m_caret.column = 1;
}

void MemoryEditor::replaceSelection(const QString& text)
{
    const bool caretFirst = m_caret.line < m_anchor.line || (m_caret.line == m_anchor.line && m_caret.column < m_anchor.column);
    const EditorPos first = caretFirst ? m_caret : m_anchor;
    const EditorPos last = caretFirst ? m_anchor : m_caret;
    // Deleting and inserting are one command.
    const bool outerBlock = m_undoDepth == 0;
    if (outerBlock)
        beginUndoBlock();
    if (!(first == last)) {
        startCommand();
        const QString head = m_lines[first.line - 1].left(first.column - 1);
        const QString tail = m_lines[last.line - 1].mid(last.column - 1);
        // Going from the bottom up keeps the remaining indexes valid.
        for (int index = last.line - 1; index > first.line - 1; --index)
            removeLineAt(index);
        setLineText(first.line - 1, head + tail);
    }
    m_caret = m_anchor = first;
    insertText(text);
    // Reports the deletion when the text is empty, since insertText then returns early.
    changed();
    if (outerBlock)
        endUndoBlock();
}

void MemoryEditor::replaceLines(int first, int count, const QStringList& lines)
{
    first = qBound(0, first, lineCount());
    count = qBound(0, count, lineCount() - first);
    const bool keepOneLine = count == lineCount() && lines.isEmpty();
    const QStringList& added = keepOneLine ? QStringList{QString()} : lines;
    // An identical replacement leaves history, modified flag and handler alone and just moves the
    // caret.
    bool same = count == added.size();
    for (int i = 0; same && i < count; ++i)
        same = m_lines[first + i] == added[i];
    if (same) {
        setCaret({1, first + 1});
        return;
    }
    startCommand();
    // The old lines and the number of new ones are what undo needs to swap them back; the copy is
    // spared when no history is kept.
    record({Edit::Replace, first, QString(), m_keepsHistory ? m_lines.mid(first, count) : QStringList(),
            int(added.size())});
    spliceLines(first, count, added);
    setCaret({1, first + 1});
    changed();
}

void MemoryEditor::spliceLines(int index, int count, const QStringList& lines)
{
    // Overwriting the common part saves moving the gap: 3 lines replaced by 5 are 3 assignments
    // and 2 insertions. Nothing is recorded here, so undo can use it too.
    const int common = qMin(count, int(lines.size()));
    for (int i = 0; i < common; ++i)
        m_lines[index + i] = lines[i];
    if (count > common)
        m_lines.remove(index + common, count - common);
    for (qsizetype i = common; i < lines.size(); ++i)
        m_lines.insert(index + i, lines[i]);
}

void MemoryEditor::LineBuffer::assign(const QStringList& lines)
{
    m_items = lines;
    m_gap = m_items.size();
    m_gapSize = 0;
}

void MemoryEditor::LineBuffer::moveGap(qsizetype i)
{
    if (i < m_gap) {
        // Source and target can overlap, so the move runs backwards: with a gap of 2 at 5 and i at
        // 3, item 4 goes to 6, then 3 to 5.
        for (qsizetype k = m_gap - 1; k >= i; --k)
            m_items[k + m_gapSize] = std::move(m_items[k]);
    } else {
        for (qsizetype k = m_gap; k < i; ++k)
            m_items[k] = std::move(m_items[k + m_gapSize]);
    }
    m_gap = i;
}

void MemoryEditor::LineBuffer::insert(qsizetype i, const QString& line)
{
    moveGap(i);
    if (m_gapSize == 0) {
        // Growing by a quarter, at least 16 slots, keeps a run of insertions from shifting the
        // list each time: 200 lines get 50 slots.
        m_gapSize = qMax<qsizetype>(16, size() / 4);
        m_items.insert(m_gap, m_gapSize, QString());
    }
    m_items[m_gap++] = line;
    --m_gapSize;
}

void MemoryEditor::LineBuffer::remove(qsizetype i, qsizetype count)
{
    moveGap(i);
    // The gap swallows the removed lines; emptying them releases their text.
    for (qsizetype k = 0; k < count; ++k)
        m_items[m_gap + m_gapSize + k] = QString();
    m_gapSize += count;
}

QStringList MemoryEditor::LineBuffer::mid(qsizetype i, qsizetype count) const
{
    QStringList result;
    result.reserve(count);
    for (qsizetype k = i; k < i + count; ++k)
        result << (*this)[k];
    return result;
}

void MemoryEditor::beginUndoBlock()
{
    // A nested block joins the step of the outer one.
    if (m_undoDepth++ == 0)
        m_blockStepOpen = false;
}

void MemoryEditor::endUndoBlock()
{
    if (m_undoDepth > 0)
        --m_undoDepth;
}

void MemoryEditor::undo()
{
    if (m_undo.isEmpty())
        return;
    const QList<Edit> step = m_undo.takeLast();
    // Each index fits the text as it stood right after that edit, so later edits must be undone
    // first.
    for (auto it = step.rbegin(); it != step.rend(); ++it) {
        switch (it->kind) {
        case Edit::Set:
            m_lines[it->index] = it->old;
            break;
        case Edit::Insert:
            m_lines.remove(it->index);
            break;
        case Edit::Remove:
            m_lines.insert(it->index, it->old);
            break;
        case Edit::Replace:
            spliceLines(it->index, it->added, it->oldLines);
            break;
        }
    }
    setCaret(m_caret);
    m_modified = true;
    runChangeHandler();
}

void MemoryEditor::startCommand()
{
    // Outside an undo block every command is a step of its own; inside one the block's
    // first edit opens its step.
    if (m_undoDepth == 0)
        m_blockStepOpen = false;
}

void MemoryEditor::record(const Edit& edit)
{
    // Set even without history, because changed relies on it.
    m_textChanged = true;
    if (!m_keepsHistory)
        return;
    // Opening the step at its first edit means a command that changes nothing leaves no empty
    // step.
    if (!m_blockStepOpen) {
        m_undo.append(QList<Edit>());
        m_blockStepOpen = true;
    }
    m_undo.last().append(edit);
}

void MemoryEditor::setLineText(int index, const QString& text)
{
    if (m_lines[index] == text)
        return;
    record({Edit::Set, index, m_lines[index]});
    m_lines[index] = text;
}

void MemoryEditor::insertLineAt(int index, const QString& text)
{
    record({Edit::Insert, index, QString()});
    m_lines.insert(index, text);
}

void MemoryEditor::removeLineAt(int index)
{
    record({Edit::Remove, index, m_lines[index]});
    m_lines.remove(index);
}

void MemoryEditor::changed()
{
    if (!m_textChanged)
        return;
    // Cleared before the handler runs, so that edits made by the handler are reported on their
    // own.
    m_textChanged = false;
    m_modified = true;
    runChangeHandler();
}

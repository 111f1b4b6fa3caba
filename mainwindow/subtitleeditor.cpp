// The subtitle editor widget.
#include "mainwindow/subtitleeditor.h"

#include <QFontDatabase>
#include <QScrollBar>
#include <QTextBlock>

SubtitleEditor::SubtitleEditor(QWidget* parent)
    : QPlainTextEdit(parent)
{
    setObjectName(QStringLiteral("SynEdit"));
    // One subtitle is one line: lines are never wrapped on screen.
    setLineWrapMode(QPlainTextEdit::NoWrap);
    setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    connect(this, &QPlainTextEdit::textChanged, this, [this] {
        if (!m_settingText)
            runChangeHandler();
    });
}

QStringList SubtitleEditor::lines() const
{
    QStringList result;
    for (QTextBlock b = document()->begin(); b.isValid(); b = b.next())
        result << b.text();
    return result;
}

void SubtitleEditor::setLines(const QStringList& lines)
{
    setText(lines.join(u'\n'));
}

void SubtitleEditor::setText(const QString& text)
{
    const bool wasFrozen = m_frozen;
    setRedrawFrozen(true);
    m_settingText = true;
    setPlainText(text);
    m_settingText = false;
    document()->clearUndoRedoStacks();
    document()->setModified(false);
    m_cursor = QTextCursor(document());
    setRedrawFrozen(wasFrozen);
    runChangeHandler();
}

int SubtitleEditor::lineCount() const
{
    return document()->blockCount();
}

QString SubtitleEditor::line(int index) const
{
    const QTextBlock b = document()->findBlockByNumber(index);
    return index >= 0 && b.isValid() ? b.text() : QString();
}

int SubtitleEditor::positionOf(EditorPos pos) const
{
    const int lineIndex = qBound(1, pos.line, lineCount()) - 1;
    const QTextBlock b = document()->findBlockByNumber(lineIndex);
    return b.position() + qBound(1, pos.column, b.length()) - 1; // length counts the line end
}

EditorPos SubtitleEditor::editorPosOf(int position) const
{
    const QTextBlock b = document()->findBlock(position);
    return {position - b.position() + 1, b.blockNumber() + 1};
}

EditorPos SubtitleEditor::caret() const
{
    return editorPosOf(workCursor().position());
}

void SubtitleEditor::setCaret(EditorPos pos)
{
    QTextCursor c = workCursor();
    c.setPosition(positionOf(pos));
    setWorkCursor(c);
}

void SubtitleEditor::ensureCaretVisible()
{
    ensureCursorVisible();
}

EditorPos SubtitleEditor::selectionAnchor() const
{
    return editorPosOf(workCursor().anchor());
}

void SubtitleEditor::setSelection(EditorPos anchor, EditorPos caret)
{
    QTextCursor c = workCursor();
    c.setPosition(positionOf(anchor));
    c.setPosition(positionOf(caret), QTextCursor::KeepAnchor);
    setWorkCursor(c);
}

int SubtitleEditor::topLine() const
{
    return firstVisibleBlock().blockNumber() + 1;
}

void SubtitleEditor::setTopLine(int line)
{
    // Without wrapping the vertical scroll bar counts lines.
    verticalScrollBar()->setValue(qBound(1, line, lineCount()) - 1);
}

void SubtitleEditor::deleteLine()
{
    const int lineNumber = caret().line;
    QTextCursor c = workCursor();
    const QTextBlock b = c.block();
    if (lineCount() == 1) {
        c.setPosition(b.position());
        c.setPosition(b.position() + b.length() - 1, QTextCursor::KeepAnchor);
    } else if (b.next().isValid()) {
        c.setPosition(b.position());
        c.setPosition(b.next().position(), QTextCursor::KeepAnchor);
    } else {
        // The last line goes with the line break before it.
        c.setPosition(b.previous().position() + b.previous().length() - 1);
        c.setPosition(b.position() + b.length() - 1, QTextCursor::KeepAnchor);
    }
    c.removeSelectedText();
    setWorkCursor(c);
    setCaret({1, lineNumber});
}

void SubtitleEditor::insertLineBreak()
{
    QTextCursor c = workCursor();
    c.clearSelection();
    const int at = c.position();
    c.insertBlock();
    c.setPosition(at);
    setWorkCursor(c);
}

void SubtitleEditor::insertText(const QString& text)
{
    QTextCursor c = workCursor();
    c.clearSelection();
    c.insertText(text);
    setWorkCursor(c);
}

void SubtitleEditor::deleteToLineEnd()
{
    QTextCursor c = workCursor();
    c.clearSelection();
    c.setPosition(c.block().position() + c.block().length() - 1, QTextCursor::KeepAnchor);
    c.removeSelectedText();
    setWorkCursor(c);
}

void SubtitleEditor::moveToLineEnd()
{
    QTextCursor c = workCursor();
    c.setPosition(c.block().position() + c.block().length() - 1);
    setWorkCursor(c);
}

void SubtitleEditor::selectToLineStart()
{
    QTextCursor c = workCursor();
    c.setPosition(c.block().position(), QTextCursor::KeepAnchor);
    setWorkCursor(c);
}

void SubtitleEditor::beginUndoBlock()
{
    // Edit blocks belong to the document, whichever cursor opens or closes them.
    if (m_undoDepth++ == 0)
        workCursor().beginEditBlock();
}

void SubtitleEditor::endUndoBlock()
{
    if (m_undoDepth > 0 && --m_undoDepth == 0)
        workCursor().endEditBlock();
}

QTextCursor SubtitleEditor::workCursor() const
{
    return m_frozen ? m_cursor : textCursor();
}

void SubtitleEditor::setWorkCursor(const QTextCursor& c)
{
    if (m_frozen)
        m_cursor = c;
    else
        setTextCursor(c);
}

void SubtitleEditor::setRedrawFrozen(bool frozen)
{
    if (frozen == m_frozen)
        return;
    if (frozen)
        m_cursor = textCursor();
    m_frozen = frozen;
    viewport()->setUpdatesEnabled(!frozen);
    if (!frozen) {
        setTextCursor(m_cursor);
        m_cursor = QTextCursor();
        viewport()->update();
    }
}

bool SubtitleEditor::modified() const
{
    return document()->isModified();
}

void SubtitleEditor::setModified(bool modified)
{
    document()->setModified(modified);
}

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
    connect(this, &QPlainTextEdit::textChanged, this, [this] { runChangeHandler(); });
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
    setPlainText(lines.join(u'\n'));
    document()->clearUndoRedoStacks();
    document()->setModified(false);
    setCaret({1, 1});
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
    return editorPosOf(textCursor().position());
}

void SubtitleEditor::setCaret(EditorPos pos)
{
    QTextCursor c = textCursor();
    c.setPosition(positionOf(pos));
    setTextCursor(c);
}

void SubtitleEditor::ensureCaretVisible()
{
    ensureCursorVisible();
}

EditorPos SubtitleEditor::selectionAnchor() const
{
    return editorPosOf(textCursor().anchor());
}

void SubtitleEditor::setSelection(EditorPos anchor, EditorPos caret)
{
    QTextCursor c = textCursor();
    c.setPosition(positionOf(anchor));
    c.setPosition(positionOf(caret), QTextCursor::KeepAnchor);
    setTextCursor(c);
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
    QTextCursor c = textCursor();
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
    setTextCursor(c);
    setCaret({1, lineNumber});
}

void SubtitleEditor::insertLineBreak()
{
    QTextCursor c = textCursor();
    c.clearSelection();
    const int at = c.position();
    c.insertBlock();
    c.setPosition(at);
    setTextCursor(c);
}

void SubtitleEditor::insertText(const QString& text)
{
    QTextCursor c = textCursor();
    c.clearSelection();
    c.insertText(text);
    setTextCursor(c);
}

void SubtitleEditor::deleteToLineEnd()
{
    QTextCursor c = textCursor();
    c.clearSelection();
    c.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    c.removeSelectedText();
    setTextCursor(c);
}

void SubtitleEditor::moveToLineEnd()
{
    QTextCursor c = textCursor();
    c.clearSelection();
    c.movePosition(QTextCursor::EndOfBlock);
    setTextCursor(c);
}

void SubtitleEditor::selectToLineStart()
{
    QTextCursor c = textCursor();
    c.movePosition(QTextCursor::StartOfBlock, QTextCursor::KeepAnchor);
    setTextCursor(c);
}

void SubtitleEditor::beginUndoBlock()
{
    // Edit blocks belong to the document, whichever cursor opens or closes them.
    if (m_undoDepth++ == 0)
        textCursor().beginEditBlock();
}

void SubtitleEditor::endUndoBlock()
{
    if (m_undoDepth > 0 && --m_undoDepth == 0)
        textCursor().endEditBlock();
}

void SubtitleEditor::setRedrawFrozen(bool frozen)
{
    if (frozen == m_frozen)
        return;
    m_frozen = frozen;
    viewport()->setUpdatesEnabled(!frozen);
    if (!frozen)
        viewport()->update();
}

bool SubtitleEditor::modified() const
{
    return document()->isModified();
}

void SubtitleEditor::setModified(bool modified)
{
    document()->setModified(modified);
}

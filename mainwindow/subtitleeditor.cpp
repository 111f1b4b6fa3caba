// The subtitle editor widget.
#include "mainwindow/subtitleeditor.h"

#include <QAbstractTextDocumentLayout>
#include <QDropEvent>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QMimeData>
#include <QPainter>
#include <QResizeEvent>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>
#include <QUrl>
#include <memory>

namespace {

QColor colourOf(quint32 number)
{
    // Colour numbers hold red in the low byte.
    return QColor(int(number & 0xFF), int((number >> 8) & 0xFF), int((number >> 16) & 0xFF));
}

// The strip left of the text that shows the bookmarks.
class BookmarkGutter : public QWidget {
public:
    explicit BookmarkGutter(SubtitleEditor* editor)
        : QWidget(editor)
        , editor_(editor)
    {
        setObjectName(QStringLiteral("SynEditGutter"));
    }
    QSize sizeHint() const override { return {editor_->gutterWidth(), 0}; }

protected:
    void paintEvent(QPaintEvent* event) override { editor_->paintGutter(event); }

private:
    SubtitleEditor* editor_;
};

// The editor's layout, which never lays out a line longer than DisplayedLineLength: Qt
// works out the attributes and room for the glyphs of a whole line before it places even
// its first character (some 45 bytes a character, 450 MiB for a line of 10 MB, written
// through), so such a line keeps a layout without lines, one line high, and the editor
// paints its first characters itself (paintCutLines). Its text stays whole.
class CutLongLinesLayout : public QPlainTextDocumentLayout {
public:
    explicit CutLongLinesLayout(QTextDocument* document)
        : QPlainTextDocumentLayout(document)
    {
    }

    static bool isLong(const QTextBlock& block)
    {
        return block.isValid() && block.length() - 1 > SubtitleEditor::DisplayedLineLength;
    }

    QRectF blockBoundingRect(const QTextBlock& block) const override
    {
        if (!isLong(block))
            return QPlainTextDocumentLayout::blockBoundingRect(block);
        if (!block.isVisible())
            return QRectF();
        // Lines the base laid out before the line grew long are dropped.
        if (block.layout()->lineCount() > 0)
            block.layout()->clearLayout();
        const qreal margin = document()->documentMargin();
        QRectF rect(0, 0, qMax(m_cutWidth, 2 * margin), lineHeight());
        if (!block.next().isValid())
            rect.adjust(0, 0, 0, margin);
        return rect;
    }

    QSizeF documentSize() const override
    {
        QSizeF size = QPlainTextDocumentLayout::documentSize();
        size.setWidth(qMax(size.width(), m_cutWidth));
        return size;
    }

    // The height of one line of the document's font, as the base lays an ordinary line out.
    qreal lineHeight() const
    {
        QTextLayout one(QStringLiteral("x"), document()->defaultFont());
        one.setTextOption(document()->defaultTextOption());
        one.beginLayout();
        QTextLine line = one.createLine();
        line.setLeadingIncluded(true);
        line.setLineWidth(1000);
        one.endLayout();
        return line.height();
    }

    // The first characters of a long line laid out as the editor shows them, at the place
    // of the line within its block's rectangle. The last one is kept for the next paint (a
    // caret blink on the line).
    const QTextLayout& cutLayout(const QTextBlock& block)
    {
        QTextDocument* doc = document();
        const int shown = qMin(block.length() - 1, SubtitleEditor::DisplayedLineLength);
        QString text(shown, Qt::Uninitialized);
        for (int i = 0; i < shown; ++i)
            text[i] = doc->characterAt(block.position() + i);
        if (m_cut && m_cut->text() == text && m_cut->font() == doc->defaultFont())
            return *m_cut;
        m_cut = std::make_unique<QTextLayout>(text, doc->defaultFont());
        QTextOption option = doc->defaultTextOption();
        option.setWrapMode(QTextOption::WrapAnywhere);
        m_cut->setTextOption(option);
        m_cut->setCacheEnabled(true);
        m_cut->beginLayout();
        QTextLine line = m_cut->createLine();
        line.setLeadingIncluded(true);
        line.setNumColumns(shown);
        line.setPosition(QPointF(doc->documentMargin(), 0));
        m_cut->endLayout();
        const qreal width = line.naturalTextWidth() + 2 * doc->documentMargin();
        if (width > m_cutWidth) {
            m_cutWidth = width;
            emit documentSizeChanged(documentSize());
        }
        return *m_cut;
    }

protected:
    void documentChanged(int from, int charsRemoved, int charsAdded) override
    {
        // An edit inside one long line that leaves the number of lines alone: the base
        // would lay the whole line out again before asking its size.
        QTextDocument* doc = document();
        const QTextBlock first = doc->findBlock(from);
        const QTextBlock last = doc->findBlock(qMax(0, from + charsRemoved + charsAdded - 1));
        if (first == last && isLong(first) && doc->blockCount() == m_blockCount) {
            if (first.layout()->lineCount() > 0)
                first.layout()->clearLayout();
            emit updateBlock(first);
            return;
        }
        QPlainTextDocumentLayout::documentChanged(from, charsRemoved, charsAdded);
        m_blockCount = doc->blockCount();
    }

private:
    qreal m_cutWidth = 0;
    int m_blockCount = -1;
    std::unique_ptr<QTextLayout> m_cut;
};

} // namespace

SubtitleEditor::SubtitleEditor(QWidget* parent)
    : QPlainTextEdit(parent)
{
    setObjectName(QStringLiteral("SynEdit"));
    auto* doc = new QTextDocument(this);
    doc->setDocumentLayout(new CutLongLinesLayout(doc));
    setDocument(doc);
    // One subtitle is one line: lines are never wrapped on screen.
    setLineWrapMode(QPlainTextEdit::NoWrap);
    setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    connect(this, &QPlainTextEdit::textChanged, this, [this] {
        if (!m_settingText)
            runChangeHandler();
    });
    m_gutter = new BookmarkGutter(this);
    setViewportMargins(gutterWidth(), 0, 0, 0);
    connect(this, &QPlainTextEdit::updateRequest, this, [this](const QRect& rect, int dy) {
        if (dy)
            m_gutter->scroll(0, dy);
        else
            m_gutter->update(0, rect.y(), m_gutter->width(), rect.height());
    });
}

void SubtitleEditor::setLineColourProvider(LineColourProvider provider)
{
    m_lineColours = std::move(provider);
    viewport()->update();
}

void SubtitleEditor::paintEvent(QPaintEvent* event)
{
    refreshLineColours();
    QPlainTextEdit::paintEvent(event);
    paintCutLines(event->rect());
}

void SubtitleEditor::paintCutLines(const QRect& area)
{
    auto* layout = static_cast<CutLongLinesLayout*>(document()->documentLayout());
    const QAbstractTextDocumentLayout::PaintContext context = getPaintContext();
    QPainter painter(viewport());
    QTextBlock block = firstVisibleBlock();
    QPointF offset = contentOffset();
    for (; block.isValid() && offset.y() <= area.bottom(); block = block.next()) {
        const QRectF rect = blockBoundingRect(block).translated(offset);
        offset.ry() += rect.height();
        if (!CutLongLinesLayout::isLong(block) || rect.bottom() < area.top() || !block.isVisible())
            continue;
        const QTextLayout& cut = layout->cutLayout(block);
        const int start = block.position();
        const int shown = int(cut.text().size());
        // The selections (the caret's among them) over the characters shown.
        QList<QTextLayout::FormatRange> ranges;
        for (const QAbstractTextDocumentLayout::Selection& selection : context.selections) {
            const int from = qMax(selection.cursor.selectionStart() - start, 0);
            const int to = qMin(selection.cursor.selectionEnd() - start, shown);
            if (from < to)
                ranges.append({from, to - from, selection.format});
        }
        painter.setPen(context.palette.text().color());
        cut.draw(&painter, rect.topLeft(), ranges, area);
        // The caret past the characters shown stands at their end.
        if (context.cursorPosition >= start && context.cursorPosition < start + block.length())
            cut.drawCursor(&painter, rect.topLeft(), qMin(context.cursorPosition - start, shown), cursorWidth());
    }
}

bool SubtitleEditor::canInsertFromMimeData(const QMimeData* source) const
{
    return source && source->hasText();
}

void SubtitleEditor::insertFromMimeData(const QMimeData* source)
{
    // Qt's own insert takes the first of the data's formats without asking whether it has
    // any, and on X11 a clipboard whose owner has gone is data without formats: the text is
    // read here once and handed on as data that holds just that.
    if (isReadOnly() || !canInsertFromMimeData(source))
        return;
    const QString text = source->text();
    if (text.isEmpty())
        return;
    QMimeData plain;
    plain.setText(text);
    QPlainTextEdit::insertFromMimeData(&plain);
}

namespace {

// The local files a drag holds (a file manager's addresses); none for a drag of text.
QStringList draggedFiles(const QMimeData* data)
{
    QStringList paths;
    if (data && data->hasUrls())
        for (const QUrl& url : data->urls())
            if (url.isLocalFile())
                paths << url.toLocalFile();
    return paths;
}

} // namespace

void SubtitleEditor::setDroppedFilesReceiver(std::function<void(const QStringList& paths)> open)
{
    m_openDroppedFiles = std::move(open);
}

bool SubtitleEditor::takeFileDrag(QDropEvent* event) const
{
    if (draggedFiles(event->mimeData()).isEmpty())
        return false;
    if (m_openDroppedFiles)
        event->acceptProposedAction();
    else
        event->ignore();
    return true;
}

void SubtitleEditor::dragEnterEvent(QDragEnterEvent* event)
{
    if (!takeFileDrag(event))
        QPlainTextEdit::dragEnterEvent(event);
}

void SubtitleEditor::dragMoveEvent(QDragMoveEvent* event)
{
    if (!takeFileDrag(event))
        QPlainTextEdit::dragMoveEvent(event);
}

void SubtitleEditor::dropEvent(QDropEvent* event)
{
    if (!takeFileDrag(event))
        QPlainTextEdit::dropEvent(event);
    else if (event->isAccepted())
        m_openDroppedFiles(draggedFiles(event->mimeData()));
}

void SubtitleEditor::keyPressEvent(QKeyEvent* event)
{
    if (!moveInLongLine(event))
        QPlainTextEdit::keyPressEvent(event);
}

bool SubtitleEditor::moveInLongLine(QKeyEvent* event)
{
    // Qt finds the character boundaries of a line from its whole layout; in a long line
    // the caret moves and deletes by characters here instead.
    QTextCursor c = textCursor();
    if (!CutLongLinesLayout::isLong(c.block()) || (event->modifiers() & (Qt::AltModifier | Qt::MetaModifier)))
        return false;
    const int key = event->key();
    const bool deleting = key == Qt::Key_Backspace || key == Qt::Key_Delete;
    if ((key != Qt::Key_Left && key != Qt::Key_Right && !deleting) || (deleting && isReadOnly()))
        return false;
    const bool forward = key == Qt::Key_Right || key == Qt::Key_Delete;
    const QTextDocument* doc = document();
    const int position = c.position();
    int target = position;
    if (forward && position < doc->characterCount() - 1)
        target += QChar::isHighSurrogate(doc->characterAt(position).unicode()) &&
                          QChar::isLowSurrogate(doc->characterAt(position + 1).unicode()) ? 2 : 1;
    else if (!forward && position > 0)
        target -= QChar::isLowSurrogate(doc->characterAt(position - 1).unicode()) && position > 1 &&
                          QChar::isHighSurrogate(doc->characterAt(position - 2).unicode()) ? 2 : 1;
    if (deleting) {
        if (!c.hasSelection())
            c.setPosition(target, QTextCursor::KeepAnchor);
        c.removeSelectedText();
    } else if (event->modifiers() & Qt::ShiftModifier) {
        c.setPosition(target, QTextCursor::KeepAnchor);
    } else if (c.hasSelection()) {
        c.setPosition(forward ? c.selectionEnd() : c.selectionStart());
    } else {
        c.setPosition(target);
    }
    setTextCursor(c);
    event->accept();
    return true;
}

void SubtitleEditor::refreshLineColours()
{
    std::vector<ColouredLine> lines;
    if (m_lineColours) {
        const int bottom = viewport()->rect().bottom();
        QTextBlock block = firstVisibleBlock();
        qreal top = blockBoundingGeometry(block).translated(contentOffset()).top();
        for (; block.isValid() && top <= bottom; block = block.next()) {
            top += blockBoundingRect(block).height();
            // A line longer than is shown is no subtitle anyone reads: its colours would
            // cost a copy of the whole line at every paint (each caret blink).
            if (block.length() - 1 > DisplayedLineLength)
                continue;
            const std::optional<LineColours> colours = m_lineColours(block.blockNumber());
            if (!colours)
                return; // the handler is busy: the colours on screen stay
            if (colours->use)
                lines.push_back({block.position(), block.length() - 1, *colours});
        }
    }
    if (lines == m_colouredLines)
        return;
    m_colouredLines = lines;
    QList<QTextEdit::ExtraSelection> selections;
    for (const ColouredLine& line : m_colouredLines) {
        QTextEdit::ExtraSelection selection;
        selection.cursor = QTextCursor(document());
        selection.cursor.setPosition(line.position);
        selection.cursor.setPosition(line.position + line.length, QTextCursor::KeepAnchor);
        if (line.colours.hasText)
            selection.format.setForeground(colourOf(line.colours.text));
        if (line.colours.hasBackground) {
            selection.format.setBackground(colourOf(line.colours.background));
            selection.format.setProperty(QTextFormat::FullWidthSelection, true);
        }
        selections << selection;
    }
    setExtraSelections(selections);
}

std::optional<EditorPos> SubtitleEditor::bookmark(int number) const
{
    if (number < 0 || number >= BookmarkCount || m_bookmarks[number].isNull())
        return std::nullopt;
    return editorPosOf(m_bookmarks[number].position());
}

void SubtitleEditor::setBookmark(int number, EditorPos pos)
{
    if (number < 0 || number >= BookmarkCount)
        return;
    m_bookmarks[number] = QTextCursor(document());
    m_bookmarks[number].setPosition(positionOf(pos));
    m_gutter->update();
}

void SubtitleEditor::clearBookmark(int number)
{
    if (number < 0 || number >= BookmarkCount)
        return;
    m_bookmarks[number] = QTextCursor();
    m_gutter->update();
}

int SubtitleEditor::gutterWidth() const
{
    return fontMetrics().horizontalAdvance(u'9') + 8;
}

void SubtitleEditor::resizeEvent(QResizeEvent* event)
{
    // The base lays the whole text out again at every change of width, giving each line
    // a layout of its own (about half a kilobyte a line). Lines are never wrapped, so
    // their layout does not depend on the width: the base sees a change of height only.
    if (lineWrapMode() == NoWrap && event->oldSize().width() != event->size().width()) {
        QResizeEvent heightOnly(event->size(), QSize(event->size().width(), event->oldSize().height()));
        QPlainTextEdit::resizeEvent(&heightOnly);
    } else {
        QPlainTextEdit::resizeEvent(event);
    }
    const QRect cr = contentsRect();
    m_gutter->setGeometry(QRect(cr.left(), cr.top(), gutterWidth(), cr.height()));
}

void SubtitleEditor::paintGutter(QPaintEvent* event)
{
    QPainter painter(m_gutter);
    painter.fillRect(event->rect(), palette().color(QPalette::Window));
    QTextBlock block = firstVisibleBlock();
    qreal top = blockBoundingGeometry(block).translated(contentOffset()).top();
    const int bottom = event->rect().bottom();
    for (; block.isValid() && top <= bottom; block = block.next()) {
        const qreal height = blockBoundingRect(block).height();
        for (int n = 0; n < BookmarkCount; ++n) {
            if (m_bookmarks[n].isNull() || m_bookmarks[n].block() != block)
                continue;
            const QRectF box(1, top + 1, m_gutter->width() - 2, height - 2);
            painter.fillRect(box, QColor(0, 96, 160));
            painter.setPen(Qt::white);
            painter.drawText(box, Qt::AlignCenter, QString::number(n));
            break;
        }
        top += height;
    }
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
    setText(QStringList{text});
}

void SubtitleEditor::setText(QStringList pieces)
{
    const bool wasFrozen = m_frozen;
    setRedrawFrozen(true);
    m_settingText = true;
    // The widget is reset with no text, then the document takes the pieces in one edit
    // without undo, which the layout hears of once: filling it through the widget would
    // also select the whole text to set its format, laying a long line out a second time.
    setPlainText(QString());
    QTextDocument* doc = document();
    const bool undo = doc->isUndoRedoEnabled();
    doc->setUndoRedoEnabled(false);
    QTextCursor c(doc);
    c.beginEditBlock();
    for (QString& piece : pieces) {
        c.insertText(piece);
        piece = QString();
    }
    c.endEditBlock();
    doc->setUndoRedoEnabled(undo);
    m_bookmarks.fill(QTextCursor());
    m_colouredLines.clear();
    document()->clearUndoRedoStacks();
    document()->setModified(false);
    m_cursor = QTextCursor(document());
    setRedrawFrozen(wasFrozen);
    m_settingText = false;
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

void SubtitleEditor::replaceSelection(const QString& text)
{
    QTextCursor c = workCursor();
    c.insertText(text); // replaces the selection as one step
    setWorkCursor(c);
}

void SubtitleEditor::replaceLines(int first, int count, const QStringList& lines)
{
    replaceLinesText(first, count, lines.join(u'\n'), int(lines.size()));
}

void SubtitleEditor::replaceLinesText(int first, int count, const QString& newText, int newLines)
{
    const int total = lineCount();
    first = qBound(0, first, total);
    count = qBound(0, count, total - first);
    const QTextDocument* doc = document();
    const QTextBlock head = doc->findBlockByNumber(first);
    if (count == newLines) {
        QTextBlock b = head;
        int same = 0;
        qsizetype from = 0;
        while (same < count) {
            qsizetype end = newText.indexOf(u'\n', from);
            if (end < 0)
                end = newText.size();
            if (b.text() != QStringView(newText).sliced(from, end - from))
                break;
            from = end + 1;
            b = b.next();
            ++same;
        }
        if (same == count) {
            setCaret({1, first + 1});
            return;
        }
    }
    if (count == 0 && newLines == 0)
        return;

    // The characters replaced: whole lines, and for an insertion or a deletion one line
    // break with them.
    QString text = newText;
    int from, to;
    if (count == 0) {
        from = to = first < total ? head.position() : doc->characterCount() - 1;
        if (first < total)
            text += u'\n';
        else
            text.prepend(u'\n');
    } else {
        const QTextBlock tail = doc->findBlockByNumber(first + count - 1);
        from = head.position();
        to = tail.position() + tail.length() - 1;
        if (newLines == 0) {
            if (tail.next().isValid())
                to = tail.next().position();
            else if (first > 0)
                --from;
        }
    }

    // A bookmark inside the replaced lines stays on its line and column as far as the new
    // lines reach.
    struct Kept {
        int number;
        int line;
        int column;
    };
    std::vector<Kept> kept;
    for (int n = 0; n < BookmarkCount && count > 0; ++n) {
        if (m_bookmarks[n].isNull())
            continue;
        const int line = m_bookmarks[n].blockNumber();
        if (line < first || line >= first + count)
            continue;
        kept.push_back({n, qMin(line, first + qMax(newLines, 1) - 1), m_bookmarks[n].positionInBlock() + 1});
    }

    QTextCursor c = workCursor();
    c.setPosition(from);
    c.setPosition(to, QTextCursor::KeepAnchor);
    if (text.isEmpty())
        c.removeSelectedText();
    else
        c.insertText(text); // the removal and the insertion are one step
    setWorkCursor(c);
    for (const Kept& k : kept)
        m_bookmarks[k.number].setPosition(positionOf({k.column, k.line + 1}));
    setCaret({1, first + 1});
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

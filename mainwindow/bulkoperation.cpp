// The bulk-operation frame: ranges of zones, the line check and the frame's opening and
// closing.
#include "mainwindow/bulkoperation.h"

#include "engine/editorlines.h"
#include "engine/linecheck.h"
#include "mainwindow/dialogs/dialogwidgets.h"

#include <QGuiApplication>
#include <QPalette>

namespace {

bool before(EditorPos a, EditorPos b)
{
    return a.line < b.line || (a.line == b.line && a.column < b.column);
}

// The button face of the style as a colour number (red in the low byte).
quint32 buttonFaceColour()
{
    // Red 0x10, green 0x20 and blue 0x30 give 0x302010.
    const QColor c = QGuiApplication::palette().color(QPalette::Button);
    return quint32(c.red()) | quint32(c.green()) << 8 | quint32(c.blue()) << 16;
}

// Raises the on-screen messages again when it goes, whatever happens before.
class MessagesBack {
public:
    explicit MessagesBack(BulkOperationHost& host) : m_host(host) {}
    ~MessagesBack() { m_host.silenceMessages(false); }
    MessagesBack(const MessagesBack&) = delete;
    MessagesBack& operator=(const MessagesBack&) = delete;

private:
    BulkOperationHost& m_host;
};

} // namespace

// Turns 1-based editor lines into a 0-based range whose end is exclusive. An unknown zone is
// clamped, and the selection zone without a selection in a shown editor means all lines.
LineRange OperationRange(int zone, const RangeSource& source)
{
    const int count = qMax(source.lineCount, 0);
    zone = qBound(0, zone, 2);
    int current = source.caret.line;
    if (!source.editorShown && source.displayOn) {
        current = source.subtitleLine;
        if (zone == OperationZone::ToCaret && !source.subtitleShown)
            --current;
    }
    // The inner qMax keeps the upper bound from falling below 1 when there are no lines; the
    // clamping at the end then makes the range empty.
    current = qBound(1, current, qMax(count, 1));

    LineRange range;
    if (zone == OperationZone::FromCaret) {
        range = {current - 1, count};
    } else if (zone == OperationZone::ToCaret) {
        range = {0, current};
    } else if (source.editorShown && !(source.anchor == source.caret)) {
        const EditorPos start = before(source.anchor, source.caret) ? source.anchor : source.caret;
        const EditorPos stop = before(source.anchor, source.caret) ? source.caret : source.anchor;
        // A selection that ends at the very start of a line leaves that line out.
        range = {start.line - 1, stop.column > 1 ? stop.line : stop.line - 1};
    } else {
        range = {0, count};
    }
    // The end is clamped first because it is then the upper bound for the start, which keeps first
    // <= end.
    range.end = qBound(0, range.end, count);
    range.first = qBound(0, range.first, range.end);
    return range;
}

std::optional<int> LineInEffect(const RangeSource& source)
{
    if (source.editorShown)
        return source.caret.line;
    if (source.displayOn && source.subtitleShown)
        return source.subtitleLine;
    return std::nullopt;
}

BulkOperationFrame::BulkOperationFrame(BulkOperationHost& host)
    : m_host(host)
{
}

// Frames nest: only the outermost saves and changes the window's state, while an inner one just
// opens an undo block, which closesOuterFrame ends again.
void BulkOperationFrame::Begin()
{
    EditorInterface& editor = m_host.editor();
    if (m_depth++ > 0) {
        editor.beginUndoBlock();
        return;
    }
    m_host.silenceMessages(true);
    editor.beginUndoBlock();
    // The highlight of subtitle tracking is no selection of the user's.
    if (m_host.trackingOn() && editor.hasSelection()) {
        // Has to happen before the selection and caret are saved below, or End would treat the
        // tracking highlight as a selection to restore.
        const EditorPos anchor = editor.selectionAnchor();
        const EditorPos caret = editor.caret();
        editor.setCaret(before(anchor, caret) ? caret : anchor);
    }
    m_state.SelectionExisted = editor.hasSelection();
    m_state.TopLine = editor.topLine();
    m_running = true;

    m_state.Panel = m_host.statusPanel();
    StatusPanelLook busy = m_state.Panel;
    busy.bold = true;
    busy.alignment = Qt::AlignRight | Qt::AlignVCenter;
    m_host.setStatusPanel(busy);
    ShowProgressPercent(m_host.progress(), 100, 100, buttonFaceColour());

    m_state.SubtitlesWereShown = m_host.subtitleDisplayOn();
    if (m_state.SubtitlesWereShown)
        m_host.toggleSubtitleDisplay();

    m_state.Caret = editor.caret();
    m_host.setBusyCursor(true);
    editor.setRedrawFrozen(true);
}

// True only for the outermost frame, whose caller then restores the state. An inner close ends its
// own undo block, and a close without an open frame does nothing.
bool BulkOperationFrame::closesOuterFrame()
{
    if (m_depth == 0)
        return false;
    if (m_depth > 1) {
        --m_depth;
        m_host.editor().endUndoBlock();
        return false;
    }
    m_depth = 0;
    return true;
}

void BulkOperationFrame::End(int first, int end)
{
    if (!closesOuterFrame())
        return;
    EditorInterface& editor = m_host.editor();
    editor.setRedrawFrozen(false);
    end = qMin(end, editor.lineCount());
    first = qMax(first, 0);
    // The selection covers the changed lines to the end of the last; when the check
    // deleted every line of the range there is nothing to select.
    if (m_state.SelectionExisted && end > first)
        editor.setSelection({1, first + 1}, {int(editor.line(end - 1).size()) + 1, end});
    else
        editor.setCaret(m_state.Caret);
    // Set after the selection or caret, so that the saved scroll position has the last word.
    editor.setTopLine(m_state.TopLine);
    closeFrame();
}

void BulkOperationFrame::Cancel()
{
    if (!closesOuterFrame())
        return;
    EditorInterface& editor = m_host.editor();
    editor.setRedrawFrozen(false);
    // Unlike End, this puts back neither the saved caret nor the top line: the caret stays on the
    // line where the work left it, and a selection made meanwhile is kept.
    if (!editor.hasSelection())
        editor.setCaret({1, editor.caret().line});
    closeFrame();
}

void BulkOperationFrame::closeFrame()
{
    // Declared first so that it is destroyed last: messages stay silent through all the steps
    // below and return even if one of them throws.
    const MessagesBack messagesBack(m_host);
    m_host.editor().endUndoBlock();
    m_running = false;
    m_host.requestResync();
    m_host.setStatusPanel(m_state.Panel);
    m_host.setBusyCursor(false);
    m_host.refresh();
    // The call is a toggle, so the display is checked again; if it is already back on, toggling
    // would turn it off.
    if (m_state.SubtitlesWereShown && !m_host.subtitleDisplayOn())
        m_host.toggleSubtitleDisplay();
    m_host.focusEditor();
    m_host.editorChanged();
}

RangeSource BulkOperationFrame::rangeSource() const
{
    const EditorInterface& editor = m_host.editor();
    RangeSource source;
    source.lineCount = editor.lineCount();
    source.caret = editor.caret();
    source.anchor = editor.selectionAnchor();
    source.editorShown = m_host.editorShown();
    source.displayOn = m_host.subtitleDisplayOn();
    // The subtitle fields are filled only in the case where the range functions read them.
    if (!source.editorShown && source.displayOn) {
        source.subtitleLine = m_host.subtitleLine();
        source.subtitleShown = m_host.subtitleShown();
    }
    return source;
}

// Ask for the range before Begin: the frame switches the subtitle display off, and with the editor
// hidden the subtitle's line would then no longer count.
LineRange BulkOperationFrame::GetOperationRange(int zone)
{
    m_lastZone = qBound(0, zone, 2);
    return OperationRange(zone, rangeSource());
}

void BulkOperationFrame::ShowLastZone(ZoneGroup* group) const
{
    if (group)
        group->SetItemIndex(m_lastZone);
}

std::optional<int> BulkOperationFrame::LineInEffect() const
{
    return ::LineInEffect(rangeSource());
}

// The caller's end is clamped in place. Called inside an open frame, the scope here is an inner
// one, so success or failure closes just its undo block.
bool BulkOperationFrame::ValidateOperationRange(int first, int& end, bool allowAsText)
{
    EditorInterface& editor = m_host.editor();
    end = qBound(0, end, editor.lineCount());
    first = qBound(0, first, end);
    BulkOperationScope scope(*this);
    if (!CheckSubtitleLines(m_host.engine(), editor, first, end, m_host.progress(), allowAsText)) {
        scope.Cancel();
        return false;
    }
    scope.End(first, end);
    return true;
}

BulkOperationScope::BulkOperationScope(BulkOperationFrame& frame)
    : m_frame(frame)
{
    m_frame.Begin();
}

// A scope left without End or Cancel, by an early return or an exception, is cancelled here.
// Nothing may escape a destructor, as that would end the program.
BulkOperationScope::~BulkOperationScope()
{
    if (!m_open)
        return;
    try {
        m_frame.Cancel();
    } catch (...) {
        // Leaving by an exception already: the frame's own state is back either way.
    }
}

void BulkOperationScope::End(int first, int end)
{
    if (!m_open)
        return;
    // Cleared before the call: if closing throws, the destructor must not close again, which for
    // an inner scope would take down the enclosing frame.
    m_open = false;
    m_frame.End(first, end);
}

void BulkOperationScope::Cancel()
{
    if (!m_open)
        return;
    m_open = false;
    m_frame.Cancel();
}

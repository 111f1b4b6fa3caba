#pragma once
// The frame of every command that changes subtitles over a range of editor lines.
//
// A range command:
//   1. makes sure a frame rate is known when it needs one (FrameRateCommands::EnsureFrameRate),
//   2. shows its dialog on the zone the last range command used (ShowLastZone) and
//      stops on Cancel,
//   3. takes the range of the dialog's zone (GetOperationRange),
//   4. checks the range for lines that are no subtitles (ValidateOperationRange) and
//      stops when the user broke off,
//   5. runs the engine over [first, end) inside the frame:
//
//        BulkOperationScope scope(frame);
//        ShiftSubtitles(editor, ..., first, end, ...);
//        scope.End(first, end);
//
// While the frame is open the whole change is one undo step, the editor does not
// repaint, the first status panel shows the progress, on-screen messages are silent and
// the subtitle display is off. Closing it puts caret, selection and view back, and the
// subtitle display searches the lines again from the top. The scope closes the frame on
// every path: a command that returns early or an engine step that throws cancels it.

#include "engine/editorinterface.h"
#include "engine/enginehost.h"

#include <QString>
#include <Qt>
#include <optional>

class ProgressSink;
class ZoneGroup;

// A range of editor lines: 0-based indexes, the end exclusive.
struct LineRange {
    int first = 0;
    int end = 0;
    bool operator==(const LineRange&) const = default;
};

// The zones of the range group.
namespace OperationZone {
enum : int {
    Selection = 0, // the selected lines; all lines without a selection or with the editor hidden
    FromCaret = 1, // from the current line to the last line
    ToCaret = 2,   // from the first line to the current line, inclusive
};
}

// What the range of a zone is taken from.
struct RangeSource {
    int lineCount = 1;
    EditorPos caret;
    EditorPos anchor;       // the selection runs from here to the caret
    bool editorShown = true;
    bool displayOn = false; // the subtitle display is switched on
    // The 1-based line of the subtitle in effect (on screen, or next to be shown) and
    // whether it is on screen: with the editor hidden they stand for the current line.
    int subtitleLine = 0;
    bool subtitleShown = false;
};

// The range of a zone (a negative zone counts as the selection, one above 2 as
// ToCaret). The current line is the caret's; with the editor hidden and the display on
// it is the line of the subtitle in effect, so that blank or other lines between
// subtitles do not count (for ToCaret the line before it while nothing is on screen). The current line is clamped into the text, and so is the range: 0 <= first
// <= end <= line count. A selection that ends in column 1 leaves out its last line.
LineRange OperationRange(int zone, const RangeSource& source);

// The 1-based line a command on the current subtitle acts on: the caret's line while the
// editor is shown; with the editor hidden and the display on, the line of the subtitle on
// screen. Nothing otherwise (the editor hidden and no subtitle on screen).
std::optional<int> LineInEffect(const RangeSource& source);

// How the first status panel looks.
struct StatusPanelLook {
    QString caption;
    bool bold = false;
    QString colour; // the panel's colour rule (empty: the default colour)
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
};

// What the frame reads and changes outside the editor; the main window implements it.
class BulkOperationHost {
public:
    virtual ~BulkOperationHost() = default;

    virtual EditorInterface& editor() = 0;
    // The engine's options and context the lines are checked with.
    virtual EngineContext& engine() = 0;
    // Where the progress shows (the first status panel).
    virtual ProgressSink* progress() = 0;
    virtual StatusPanelLook statusPanel() const = 0;
    virtual void setStatusPanel(const StatusPanelLook& look) = 0;

    // The editor pane is shown; subtitle tracking is on.
    virtual bool editorShown() const = 0;
    virtual bool trackingOn() const = 0;
    // The subtitle display toggle and its handler, which shows or hides the subtitles.
    virtual bool subtitleDisplayOn() const = 0;
    virtual void toggleSubtitleDisplay() = 0;
    // The 1-based line of the subtitle display's current subtitle and whether it is shown.
    virtual int subtitleLine() const = 0;
    virtual bool subtitleShown() const = 0;

    // The subtitle display searches the lines again from the top.
    virtual void requestResync() = 0;
    // While silenced (pairs nest) the on-screen message shows nothing.
    virtual void silenceMessages(bool silence) = 0;
    // The hourglass while busy; calls pair.
    virtual void setBusyCursor(bool busy) = 0;
    // Repaints the editor and the window.
    virtual void refresh() = 0;
    virtual void focusEditor() = 0;
    // The editor's change handler.
    virtual void editorChanged() = 0;
};

// The frame itself: one operation at a time. A frame opened while one is open only
// nests the undo block; the outer frame restores.
class BulkOperationFrame {
public:
    explicit BulkOperationFrame(BulkOperationHost& host);

    // Opens the frame: one undo block, messages silent, the subtitle display off, the
    // operation's panel, the busy cursor and the editor's redraw frozen.
    void Begin();
    // Closes it after [first, end) changed: a selection that existed covers the range
    // (none when the range is empty), else the caret is where it was; the view is back,
    // and the display searches again.
    void End(int first, int end);
    // Closes it when the range did not change (or the check stopped at a line and left
    // the caret on it): the caret, selection and view stay as they are now.
    void Cancel();
    // An operation over the editor's lines is under way: a frame is open, or a command
    // that changes many lines without one (undo, redo, replace all) said so with
    // SetRunning. The editor's change handlers, the main timer and auto-save leave the
    // lines alone meanwhile.
    bool Running() const { return m_running; }
    void SetRunning(bool running) { m_running = running; }
    // The window's side, which the commands running in the frame also report to (the
    // progress, a new search of the subtitles).
    BulkOperationHost& Host() const { return m_host; }

    // The range of a zone for the editor as it is now; the zone is kept for the next
    // dialog.
    LineRange GetOperationRange(int zone);
    // The zone the last range was taken for (0 to 2; the selection before any).
    int LastZone() const { return m_lastZone; }
    // Puts a dialog's range group on that zone; nothing for a dialog without one.
    void ShowLastZone(ZoneGroup* group) const;
    // The line a command on the current subtitle acts on (see LineInEffect).
    std::optional<int> LineInEffect() const;
    // Checks [first, end) for lines that are no subtitles inside a frame of its own, the
    // user choosing at the first such line; lines the check deleted shrink end and are one
    // undo step. allowAsText offers treating them as subtitle text. False when the user
    // broke off.
    bool ValidateOperationRange(int first, int& end, bool allowAsText);

private:
    RangeSource rangeSource() const;

    // What Begin found and End and Cancel put back.
    struct BulkOperationState {
        bool SelectionExisted = false;
        int TopLine = 1;
        EditorPos Caret;
        StatusPanelLook Panel;
        bool SubtitlesWereShown = false;
    };

    // Whether an End or Cancel closes the outer frame (a nested one only closes its
    // undo block, an unpaired one does nothing).
    bool closesOuterFrame();
    // What End and Cancel share: the undo block, the flags, the panel, the cursor, the
    // subtitle display and the messages come back.
    void closeFrame();

    BulkOperationHost& m_host;
    BulkOperationState m_state;
    int m_depth = 0;
    bool m_running = false;
    int m_lastZone = 0;
};

// Opens the frame for its lifetime: End closes it after a change; leaving the scope any
// other way (an early return, an exception) cancels it.
class BulkOperationScope {
public:
    explicit BulkOperationScope(BulkOperationFrame& frame);
    ~BulkOperationScope();
    BulkOperationScope(const BulkOperationScope&) = delete;
    BulkOperationScope& operator=(const BulkOperationScope&) = delete;

    void End(int first, int end);
    void Cancel();

private:
    BulkOperationFrame& m_frame;
    bool m_open = true;
};

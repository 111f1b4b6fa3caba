#pragma once
// The check of a range of lines before an operation changes them: at the first line that is
// no subtitle in any format the user chooses to break off, to treat such lines as subtitle
// text, to ignore them or to delete them; the answer holds for the rest of the range.

#include "engine/editorinterface.h"
#include "engine/editorlines.h"
#include "engine/enginehost.h"

// Clears the context's TreatUnknownAsText; the operations that honour it call this when
// they are done.
void ResetTreatAsTextFlag(EngineContext& engine);

// The answers of the question about an unrecognised line.
enum class LineErrorAnswer {
    Break,     // break off with the caret on the line
    ChangeToo, // go on, treating unrecognised lines as subtitle text
    Ignore,    // go on, ignoring unrecognised lines
    Delete,    // go on, deleting unrecognised lines
};

// The question window and what the main window does around it.
class LineErrorQuestion {
public:
    virtual ~LineErrorQuestion() = default;
    // Whether breaking off may be offered: neither in full screen nor in the compact or
    // minimal view.
    virtual bool BreakAllowed() = 0;
    // Asks modally about the unrecognised line (0-based). `answer` holds the answer selected
    // when the window opens and receives the one selected when it closed (its Cancel button
    // and Esc select Break before closing). True when it closed with OK.
    virtual bool Ask(int line, bool treatAsTextAllowed, bool breakAllowed, LineErrorAnswer& answer) = 0;
    // After breaking off with OK: shows the editor pane when it is hidden in the normal
    // windowed view; true when it did.
    virtual bool RevealEditor() = 0;
};

// Installs the question window of the program; without one a check breaks off at the first
// unrecognised line.
void SetLineErrorQuestion(LineErrorQuestion* question);

// Checks lines first to last - 1, with progress in red. False when the user broke off;
// true otherwise. Each deleted line lowers last by one. In a SubStation Alpha text the lines
// before the first Dialogue line (the header) are not checked. allowTreatAsText offers the
// answer ChangeToo.
bool CheckSubtitleLines(EngineContext& engine, EditorInterface& editor, int first, int& last, ProgressSink* statusBar,
                        bool allowTreatAsText);

#pragma once
// The movie menu's work on the subtitle editor: the movie time written into the caret
// line as its start or end (timing subtitles by hand while watching), and the line of the
// subtitle in effect at a movie time. The main window's commands (moviemenu.cpp) call
// these with the player's position; they touch only the editor.

#include "engine/editorinterface.h"
#include "engine/enginehost.h"

#include <QString>

// The settings an insert of the movie time honours ([Settings] of the settings store).
struct MovieTimeOptions {
    double reactionSpeed = 0.0;     // ReactionSpeed: seconds taken off an inserted start
    bool reactionForEndToo = false; // ReactionForEndFrameToo: and off an inserted end
    bool keepDisplayTime = true;    // LeaveFramesDifference: a new start moves the end along
    bool caretDown = false;         // AfterInsertCursorDown: the caret goes to the next line
    int defaultFormat = 3;          // Document.DefaultFormat: the format of a plain-text line
};

enum class MovieTimeField { Start, End };

// Writes the movie time (less the reaction time where the options say) into the caret line
// as its start or end, in the line's own format; a line of 4 characters or fewer, or one in
// no line format, becomes a subtitle of the default format with the old line as its text.
// A time is never written below 0. The line is replaced as one undo step and the caret
// placed as the options say. False (nothing changed) when the line cannot be written.
bool InsertMovieTime(const EngineContext& engine, EditorInterface& editor, double fps, double position,
                     MovieTimeField field, const MovieTimeOptions& options);

// The 0-based line of the subtitle in effect at `position`, or of the first to come after
// it; the last subtitle line when none is left. A subtitle without an end lasts the display
// time of its text (among50Chars seconds per 50 characters), cut before the next start.
// A fps of 0 counts as 25.
int SubtitleLineAtTime(const EngineContext& engine, const EditorInterface& editor, double fps, double position,
                       double among50Chars);

// Puts the editor on a 1-based line: the line is the fourth row shown (or as near the top
// as the text allows), the caret is on the line's text.
void ShowEditorLineFourthFromTop(const EngineContext& engine, EditorInterface& editor, int line);

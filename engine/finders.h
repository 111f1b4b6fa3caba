#pragma once
// Searches that move the editor caret to a subtitle needing attention or belonging to a
// time: the next gap between subtitles, the subtitle in effect at a time, the next
// subtitle shown too briefly, the next subtitle out of time order and the next row that is
// too long. They never change the
// text. Line indexes are 0-based; the callers pass the caret's line as the from line and
// the line count as the end line. A search that finds nothing says so in a message box.

#include "engine/editorinterface.h"
#include "engine/enginehost.h"

#include <QString>

// Puts the caret on the line after the first subtitle of [from, end) whose next subtitle
// starts at least minimumGap seconds after it (start to start). Always 0.
int FindSubtitleGap(const EngineContext& engine, EditorInterface& editor, double fps, double minimumGap, int from,
                    int end);

// Puts the caret on the line above the first subtitle of [from, end) that starts after the
// time (line 0 when that is the first line): the subtitle in effect at that time. When every
// subtitle starts at or before it, the caret goes to the last line of the range with a beep
// and the result is false.
bool GoToSubtitleAtTime(const EngineContext& engine, EditorInterface& editor, double fps, double time, int from,
                        int end);

// Puts the caret on the first subtitle after the from line, up to the end line, whose display
// time (its end completed and cut to the next start) is at most `limit` seconds; with
// per30Characters the display time is first scaled to a text of 30 characters.
bool FindFastSubtitle(const EngineContext& engine, EditorInterface& editor, double fps, double limit, int from, int end,
                      bool per30Characters);

// Puts the caret on the first subtitle after the from line, up to the end line, whose next
// subtitle starts at or before it (as far ahead as FindFastSubtitle reads).
bool FindUnsortedSubtitle(const EngineContext& engine, EditorInterface& editor, double fps, int from, int end);

// Start position of the first row of `text` longer than maximum characters, -1 when none.
// A start above 0 skips the rest of the row that holds it (unless it is that row's first
// position), so a search can go on after a found row.
int FindLongRowInText(const QString& text, int start, int maximum);

// Puts the caret on the first character of the next row longer than maximum characters,
// searching from the caret column (0-based) of the from line onward, up to the end line.
bool FindLongRow(const EngineContext& engine, EditorInterface& editor, int maximum, int caretColumn, int from, int end);

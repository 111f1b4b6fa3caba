#pragma once
// What the commands that combine subtitle files do to editor lines: appending a list of
// lines, finding where a text splits at a movie's end, and removing a run of lines.

#include "engine/editorinterface.h"
#include "engine/enginehost.h"

#include <QStringList>

// Appends the lines after the editor's last line, followed by one empty line. Always true.
bool AppendLines(EditorInterface& editor, const QStringList& lines);

// The editor line at which the subtitles of a movie of `duration` seconds end: the line of
// the first subtitle that starts at or after the duration or whose end (completed from
// its text length and kept before the next subtitle) comes later than one frame before
// it. The line count when every subtitle fits.
int SplitLineAtDuration(const EngineContext& engine, const EditorInterface& editor, double fps, double duration);

// Deletes the lines first to end - 1 as one edit; nothing for an empty run.
void DeleteLineRun(EditorInterface& editor, int first, int end);

// The text that, inserted at the end of the first part's last line, puts the second part
// after it with an empty line between, unless the first part already ends with a blank
// line (blank after trimming); *emptyLine receives that line's 0-based index.
QString JoinedText(const QStringList& firstPart, const QStringList& secondPart, int* emptyLine);

#pragma once
// What the SubRip and SAMI imports and exports share: replacing the whole editor text by
// the imported lines, and walking the subtitles of the editor for an export.

#include "engine/editorinterface.h"
#include "engine/editorlines.h"
#include "engine/enginehost.h"

#include <QString>
#include <QStringList>
#include <functional>

// Replaces the editor text by the lines an import wrote in the target format (one empty
// line when there are none) as one undoable edit, marks the document modified and runs the
// change handler; SubStation Alpha lines get the header in front, and its styles are read
// (quietly).
void PutImportedLines(EngineContext& engine, EditorInterface& editor, const QStringList& lines, int target);

// Gives every subtitle line without an end an end from the length of its text, kept
// before the next subtitle, over the whole text (progress in blue).
void FillEndsAfterImport(const EngineContext& engine, EditorInterface& editor, double fps, ProgressSink* statusBar);

// How many lines after a subtitle line an export reads, at most, to complete its end.
inline constexpr int ExportLinesAhead = 12;

// Calls `write` with the start, the end (completed from the text length and kept before
// the next subtitle) and the text of every subtitle line of the editor, in order, with
// progress in blue. With a range, only the subtitle lines first to last - 1 are written
// (the lines after them are still read to complete the ends).
void ForEachSubtitleToExport(const EngineContext& engine, const EditorInterface& editor, double fps, ProgressSink* statusBar,
                             const std::function<void(double start, double end, const QString& text)>& write,
                             int first = 0, int last = -1);

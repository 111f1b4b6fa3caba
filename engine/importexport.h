#pragma once
// What the SubRip and SAMI imports and exports share: replacing the whole editor text by
// the imported lines, and walking the subtitles of the editor for an export.

#include "engine/editorinterface.h"
#include "engine/editorlines.h"

#include <QString>
#include <QStringList>
#include <functional>

// Replaces every line of the editor by the given lines (one empty line when there are
// none) as one undoable edit, marks the document modified and runs the change handler.
void ReplaceEditorText(EditorInterface& editor, const QStringList& lines);

// Puts the SubStation Alpha header in front of the Dialogue lines an import has just
// written and reads its styles (quietly).
void PutSsaHeaderAfterImport(EditorInterface& editor);

// Gives every subtitle line without an end an end from the length of its text, kept
// before the next subtitle, over the whole text (progress in blue).
void FillEndsAfterImport(EditorInterface& editor, double fps, ProgressSink* statusBar);

// Calls `write` with the start, the end (completed from the text length and kept before
// the next subtitle) and the text of every subtitle line of the editor, in order, with
// progress in blue.
void ForEachSubtitleToExport(const EditorInterface& editor, double fps, ProgressSink* statusBar,
                             const std::function<void(double start, double end, const QString& text)>& write);

#pragma once
// Replacing the whole editor text at once, as the imports do when they turn a loaded
// SubRip or SAMI file into subtitle lines.

#include "engine/editorinterface.h"
#include "engine/editorlines.h"

#include <QStringList>

// Replaces every line of the editor by the given lines (one empty line when there are
// none) as one undoable edit, marks the document modified and runs the change handler.
void ReplaceEditorText(EditorInterface& editor, const QStringList& lines);

// Puts the SubStation Alpha header in front of the Dialogue lines an import has just
// written and reads its styles (quietly).
void PutSsaHeaderAfterImport(EditorInterface& editor);

// Gives every subtitle line without an end an end from the length of its text, kept
// before the next subtitle, over the whole text (progress in blue).
void FillEndsAfterImport(EditorInterface& editor, double fps, ProgressSink* statusBar);

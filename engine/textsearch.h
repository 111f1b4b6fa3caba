#pragma once
// Text search in the editor: forward from the caret to the end of the text, never
// wrapping, with the two options of the find dialogs (match case, whole words). A found
// text is selected, the anchor at its start and the caret behind it.

#include "engine/editorinterface.h"

#include <QString>

struct TextSearchOptions {
    bool matchCase = false;
    bool wholeWord = false;
};

// Searches `what` from the caret (a selection counts from its end, so a search run again
// finds the next occurrence); selects it and returns true when found. Nothing changes
// when it is not found or `what` is empty.
bool FindTextForward(EditorInterface& editor, const QString& what, const TextSearchOptions& options);

// Whether the selection is exactly `what` (ignoring case unless matchCase), within one line.
bool SelectionMatches(const EditorInterface& editor, const QString& what, const TextSearchOptions& options);

// Replaces the selection with `text` as one step of the undo history; the caret goes
// behind the new text. Nothing without a selection.
void ReplaceSelection(EditorInterface& editor, const QString& text);

// Text search and replacement in the editor.
#include "engine/textsearch.h"

namespace {

bool isWordCharacter(QChar c)
{
    return c.isLetterOrNumber() || c == u'_';
}

// Position of the first occurrence in line at or after `from` (0-based), -1 when none.
qsizetype findInLine(const QString& line, const QString& what, qsizetype from, const TextSearchOptions& options)
{
    const Qt::CaseSensitivity cs = options.matchCase ? Qt::CaseSensitive : Qt::CaseInsensitive;
    // A rejected candidate moves the search on by one character, so a later whole word on the same
    // line is still reached: "cat" in "concat cat" fails at 3, where "n" stands before it, and is
    // accepted at 7.
    for (qsizetype at = line.indexOf(what, from, cs); at >= 0; at = line.indexOf(what, at + 1, cs)) {
        if (!options.wholeWord)
            return at;
        const qsizetype end = at + what.size();
        const bool startsWord = at == 0 || !isWordCharacter(line.at(at - 1));
        const bool endsWord = end >= line.size() || !isWordCharacter(line.at(end));
        if (startsWord && endsWord)
            return at;
    }
    return -1;
}

EditorPos laterOf(EditorPos a, EditorPos b)
{
    return (a.line > b.line || (a.line == b.line && a.column > b.column)) ? a : b;
}

EditorPos earlierOf(EditorPos a, EditorPos b)
{
    return laterOf(a, b) == a ? b : a;
}

} // namespace

bool FindTextForward(EditorInterface& editor, const QString& what, const TextSearchOptions& options)
{
    if (what.isEmpty())
        return false;
    // The caret may be at either end of a selection; starting from the later end keeps the search
    // from finding the selected text again.
    const EditorPos from = laterOf(editor.caret(), editor.selectionAnchor());
    const int count = editor.lineCount();
    for (int index = qMax(0, from.line - 1); index < count; ++index) {
        const QString line = editor.line(index);
        // Editor positions count lines and columns from 1, indexes from 0. Only the first line
        // visited starts at the caret; the later ones are searched from their beginning.
        const qsizetype start = index == from.line - 1 ? from.column - 1 : 0;
        // A caret column can lie behind the end of its line; nothing is left to search there, so
        // the next line follows.
        if (start > line.size())
            continue;
        const qsizetype at = findInLine(line, what, start, options);
        if (at >= 0) {
            // Both columns are 1-based and the second is one behind the match: "cat" found at 7 is
            // selected from column 8 to 11.
            editor.setSelection({int(at) + 1, index + 1}, {int(at + what.size()) + 1, index + 1});
            editor.ensureCaretVisible();
            return true;
        }
    }
    return false;
}

bool SelectionMatches(const EditorInterface& editor, const QString& what, const TextSearchOptions& options)
{
    const EditorPos a = editor.selectionAnchor();
    const EditorPos c = editor.caret();
    // The length below is a plain difference of columns, which only holds while both ends are on
    // one line.
    if (what.isEmpty() || a.line != c.line || a == c)
        return false;
    const EditorPos first = earlierOf(a, c);
    const int length = qAbs(c.column - a.column);
    const QString selected = editor.line(first.line - 1).mid(first.column - 1, length);
    return selected.compare(what, options.matchCase ? Qt::CaseSensitive : Qt::CaseInsensitive) == 0;
}

void ReplaceSelection(EditorInterface& editor, const QString& text)
{
    if (!editor.hasSelection())
        return;
    editor.beginUndoBlock();
    editor.replaceSelection(text);
    editor.endUndoBlock();
}

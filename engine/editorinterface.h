#pragma once
// The subtitle editor as the engine sees it: the document is its list of lines, one
// subtitle per line. The engine reads lines directly and changes them only through the
// editor commands at the caret (see editorlines.h), so every change lands in the
// editor's undo history and runs the change handler.
//
// Lines are addressed by 0-based index; caret and selection positions are 1-based
// (column, line), as the editor shows them. The widget editor and the in-memory editor
// of the tests implement it.

#include <QString>
#include <QStringList>
#include <functional>

// A 1-based position in the editor text.
struct EditorPos {
    int column = 1;
    int line = 1;
    bool operator==(const EditorPos&) const = default;
};

class EditorInterface {
public:
    virtual ~EditorInterface() = default;

    // Number of lines; a document always has at least one (possibly empty) line.
    virtual int lineCount() const = 0;
    // Line `index` (0-based); an index outside the document reads as an empty line.
    virtual QString line(int index) const = 0;

    // The caret. Setting it clamps the line to the document and the column to one past
    // the line's end, and clears the selection.
    virtual EditorPos caret() const = 0;
    virtual void setCaret(EditorPos pos) = 0;
    // Scrolls so that the caret is visible.
    virtual void ensureCaretVisible() = 0;

    // The selection runs from the anchor to the caret; empty when they are equal.
    virtual EditorPos selectionAnchor() const = 0;
    virtual void setSelection(EditorPos anchor, EditorPos caret) = 0;
    bool hasSelection() const { return !(selectionAnchor() == caret()); }

    // The first visible line (1-based) and scrolling to it.
    virtual int topLine() const = 0;
    virtual void setTopLine(int line) = 0;

    // Editor commands at the caret.
    // Deletes the caret's line; the caret stays on the same line number at column 1.
    virtual void deleteLine() = 0;
    // Breaks the line at the caret; the caret stays where it was.
    virtual void insertLineBreak() = 0;
    // Inserts text at the caret (a "\n" breaks the line); the caret moves behind it.
    virtual void insertText(const QString& text) = 0;
    // Deletes from the caret to the end of its line.
    virtual void deleteToLineEnd() = 0;
    // Moves the caret to the end of its line (the selection goes).
    virtual void moveToLineEnd() = 0;
    // Moves the caret to column 1 and selects what it passed.
    virtual void selectToLineStart() = 0;
    // Replaces the selection (which may span lines) with text; the caret moves behind it.
    // Without a selection the text is inserted at the caret.
    virtual void replaceSelection(const QString& text) = 0;
    // Replaces `count` lines from line `first` (0-based) with `lines` as one edit, the
    // caret going to the start of line `first`. A count of 0 inserts the lines before line
    // `first`, or after the last line when `first` is the line count; no lines delete the
    // range (the document keeps one empty line when nothing else is left). The range is
    // clamped to the document; lines replaced by the same lines are no change.
    virtual void replaceLines(int first, int count, const QStringList& lines) = 0;
    // replaceLines with the new lines given as one text, separated by "\n": lineCount lines
    // (0 for none, the text then empty). A long range is written without a string per line.
    virtual void replaceLinesText(int first, int count, const QString& text, int lineCount)
    {
        replaceLines(first, count, lineCount == 0 ? QStringList() : text.split(u'\n'));
    }

    // Edits between these two calls are one step of the undo history; pairs nest.
    virtual void beginUndoBlock() = 0;
    virtual void endUndoBlock() = 0;

    // While frozen the editor does not repaint.
    virtual bool redrawFrozen() const = 0;
    virtual void setRedrawFrozen(bool frozen) = 0;

    // Whether the text differs from its file.
    virtual bool modified() const = 0;
    virtual void setModified(bool modified) = 0;

    // The main window's handler of text changes; runs after every change of the text
    // and when the engine asks for it.
    void setChangeHandler(std::function<void()> handler) { m_changeHandler = std::move(handler); }
    void runChangeHandler()
    {
        if (m_changeHandler)
            m_changeHandler();
    }

private:
    std::function<void()> m_changeHandler;
};

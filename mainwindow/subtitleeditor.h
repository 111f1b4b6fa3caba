#pragma once
// The subtitle editor under the picture: a plain-text editor whose lines are the subtitle
// document, one subtitle per line. It is the editor the engine's line routines work on:
// lines by 0-based index, caret and selection counted from 1, editor commands at the
// caret, undo blocks that are one step each, a redraw freeze and the modified flag.
// It paints the colours of the lines it shows (asked of the main window as it paints,
// so a long text costs no more than the lines on screen) and keeps ten bookmarks,
// shown in a gutter on its left.

#include "engine/editorinterface.h"
#include "engine/editorstatus.h"
#include "platform/core/captiontext.h" // ShownLineLength

#include <QPlainTextEdit>
#include <QTextCursor>
#include <array>
#include <functional>
#include <optional>
#include <vector>

class SubtitleEditor : public QPlainTextEdit, public EditorInterface {
    Q_OBJECT
public:
    explicit SubtitleEditor(QWidget* parent = nullptr);

    // A longer line is shown cut after this many characters; its text stays whole. The
    // caret moves and deletes by characters in it.
    static constexpr int DisplayedLineLength = ShownLineLength;

    // The whole text as lines; setting it starts a fresh, unmodified document with the
    // caret at its top and no undo history.
    QStringList lines() const;
    void setLines(const QStringList& lines);
    // The same for a whole text whose lines are separated by "\n", set in one step: the
    // widget neither repaints nor runs the change handler on the way, and the handler runs
    // once when the text is in.
    void setText(const QString& text);
    // The same for a text in pieces (joined, they are the text), each let go as soon as it
    // is in, so that the text is never held twice over.
    void setText(QStringList pieces);
    // True while setText takes a new text in: the caret moves on the way, and the change
    // handler runs once the text is in.
    bool settingText() const { return m_settingText; }

    int lineCount() const override;
    QString line(int index) const override;

    EditorPos caret() const override;
    void setCaret(EditorPos pos) override;
    void ensureCaretVisible() override;
    EditorPos selectionAnchor() const override;
    void setSelection(EditorPos anchor, EditorPos caret) override;

    int topLine() const override;
    void setTopLine(int line) override;

    void deleteLine() override;
    void insertLineBreak() override;
    void insertText(const QString& text) override;
    void deleteToLineEnd() override;
    void moveToLineEnd() override;
    void selectToLineStart() override;
    void replaceSelection(const QString& text) override;
    void replaceLines(int first, int count, const QStringList& lines) override;
    void replaceLinesText(int first, int count, const QString& text, int lineCount) override;

    void beginUndoBlock() override;
    void endUndoBlock() override;

    bool redrawFrozen() const override { return m_frozen; }
    void setRedrawFrozen(bool frozen) override;

    bool modified() const override;
    void setModified(bool modified) override;

    // The colours of line `index` (0-based), asked for every line on screen as it is
    // painted; nothing keeps the colours the line has. A line longer than
    // DisplayedLineLength is not asked for and has none.
    using LineColourProvider = std::function<std::optional<LineColours>(int index)>;
    void setLineColourProvider(LineColourProvider provider);

    // Bookmarks 0 to 9: a place in the text that moves with the edits around it. A new
    // text drops them.
    static constexpr int BookmarkCount = 10;
    std::optional<EditorPos> bookmark(int number) const;
    void setBookmark(int number, EditorPos pos);
    void clearBookmark(int number);
    // Width of the bookmark gutter in pixels.
    int gutterWidth() const;
    void paintGutter(QPaintEvent* event);

    // Files dragged onto the editor (from a file manager: their addresses) are not text
    // to insert: they go to `open`, as files dropped anywhere on the window do. Without a
    // receiver they are refused.
    void setDroppedFilesReceiver(std::function<void(const QStringList& paths)> open);

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    // A paste or a drop (the menu item, the keys, the popup, a middle click, a drag) brings
    // the text of what it holds, as plain text; what holds no text brings nothing.
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;
    // A drag of files is taken whole, without a caret for text; any other goes on as text.
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    // A drag of files: accepted when a receiver takes them, refused otherwise; false for
    // a drag of anything else.
    bool takeFileDrag(QDropEvent* event) const;
    // Paints the first characters of the long lines in the area, with the selections over
    // them and the caret, which the base leaves out.
    void paintCutLines(const QRect& area);
    // Left, Right, Backspace and Delete with the caret in a long line; false for any other key.
    bool moveInLongLine(QKeyEvent* event);

    struct ColouredLine {
        int position;
        int length;
        LineColours colours;
        bool operator==(const ColouredLine&) const = default;
    };
    // The colours of the lines on screen as extra selections of the widget.
    void refreshLineColours();
    LineColourProvider m_lineColours;
    std::vector<ColouredLine> m_colouredLines;
    std::array<QTextCursor, BookmarkCount> m_bookmarks;
    QWidget* m_gutter = nullptr;

    // Document position of a 1-based editor position, clamped to the text.
    int positionOf(EditorPos pos) const;
    EditorPos editorPosOf(int position) const;

    // While the redraw is frozen the caret lives here, so edits neither lay out nor
    // scroll the widget; it goes back to the widget when the redraw is thawed.
    QTextCursor workCursor() const;
    void setWorkCursor(const QTextCursor& c);
    QTextCursor m_cursor;
    bool m_frozen = false;
    bool m_settingText = false;
    std::function<void(const QStringList&)> m_openDroppedFiles;
    int m_undoDepth = 0;
};

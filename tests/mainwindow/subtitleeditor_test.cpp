// The subtitle editor widget behaves as the engine's in-memory editor under the engine's
// line routines, and adds one-step undo blocks, the redraw freeze and scrolling.
#include "engine/editorlines.h"
#include "engine/editorstatus.h"
#include "engine/memoryeditor.h"
#include "engine/polishletters.h"
#include "engine/timing.h"
#include "mainwindow/subtitleeditor.h"

#include <QScrollBar>
#include <QAbstractTextDocumentLayout>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>
#include <functional>
#include <optional>
#include <tuple>
#include <gtest/gtest.h>

namespace {

// Runs the same edits on the editor widget and on the in-memory editor and compares text, caret,
// selection and change reports, so the in-memory editor serves as the reference. The later tests
// cover what the widget adds, reading it through the undo history, the viewport, the extra
// selections and grabbed pixels; those that depend on painting or scrolling show the widget first.
// Positions are {column, line} counted from 1, while line(), replaceLines and the engine's line
// routines take indexes counted from 0.
struct Script {
    const char* name;
    QStringList start;
    std::function<void(EditorInterface&)> run;
};

// Edits that change nothing and indexes past the end are here on purpose: the two editors must
// also agree on what they ignore or clamp. A script gets a fresh pair of editors, so none depends
// on the one before it.
const Script scripts[] = {
    {"replace a line", {"a", "b", "c"}, [](EditorInterface& e) { ReplaceEditorLine(e, "new", 1); }},
    {"replace with the same text", {"a", "b"}, [](EditorInterface& e) { ReplaceEditorLine(e, "b", 1); }},
    {"replace a missing line", {"a"}, [](EditorInterface& e) { ReplaceEditorLine(e, "x", 1); }},
    {"delete the first line", {"a", "b", "c"}, [](EditorInterface& e) { DeleteEditorLine(e, 0); }},
    {"delete the last line", {"a", "b", "c"}, [](EditorInterface& e) { DeleteEditorLine(e, 2); }},
    {"delete the only line", {"only"}, [](EditorInterface& e) { DeleteEditorLine(e, 0); }},
    {"delete past the end", {"a", "b"}, [](EditorInterface& e) { DeleteEditorLine(e, 2); }},
    {"insert at the top", {"a", "b"}, [](EditorInterface& e) { InsertEditorLine(e, 0, "x"); }},
    {"insert in the middle", {"a", "b"}, [](EditorInterface& e) { InsertEditorLine(e, 1, "x"); }},
    {"insert past the end", {"a", "b"}, [](EditorInterface& e) { InsertEditorLine(e, 7, "x"); }},
    {"clear a line", {"abc", "def"}, [](EditorInterface& e) { ClearEditorLine(e, 1); }},
    {"text with a line break", {"abc", "def"},
     [](EditorInterface& e) {
         // Column 2 is between "a" and "b", so the text becomes "a1", "2bc" and "def": the break
         // inside the inserted text makes a new line.
         e.setCaret({2, 1});
         e.insertText("1\n2");
     }},
    {"caret clamped", {"abc", "de"}, [](EditorInterface& e) { e.setCaret({99, 99}); }},
    {"caret below 1", {"abc", "de"}, [](EditorInterface& e) { e.setCaret({0, -3}); }},
    {"selection, then line end", {"abc", "defg"},
     [](EditorInterface& e) {
         // Anchor and caret stand in different lines, which shows from which end the move starts
         // and what becomes of the anchor.
         e.setSelection({2, 1}, {3, 2});
         e.moveToLineEnd();
     }},
    {"select to line start", {"abc", "defg"},
     [](EditorInterface& e) {
         // The caret is after "de", so the selection runs backwards, with its anchor behind the
         // caret.
         e.setCaret({3, 2});
         e.selectToLineStart();
     }},
    {"break a line", {"abcdef"},
     [](EditorInterface& e) {
         // Column 4 splits the line into "abc" and "def".
         e.setCaret({4, 1});
         e.insertLineBreak();
     }},
    {"replace lines in the middle", {"a", "b", "c", "d"}, [](EditorInterface& e) { e.replaceLines(1, 2, {"x", "y"}); }},
    {"replace lines at the start with fewer", {"a", "b", "c"}, [](EditorInterface& e) { e.replaceLines(0, 2, {"x"}); }},
    {"replace the last line with more", {"a", "b"}, [](EditorInterface& e) { e.replaceLines(1, 1, {"x", "y", "z"}); }},
    {"insert lines before a line", {"a", "b"}, [](EditorInterface& e) { e.replaceLines(1, 0, {"x", ""}); }},
    {"insert lines after the last", {"a", "b"}, [](EditorInterface& e) { e.replaceLines(2, 0, {"x"}); }},
    {"delete lines in the middle", {"a", "b", "c", "d"}, [](EditorInterface& e) { e.replaceLines(1, 2, {}); }},
    {"delete the last lines", {"a", "b", "c"}, [](EditorInterface& e) { e.replaceLines(1, 9, {}); }},
    {"delete all lines", {"a", "b"}, [](EditorInterface& e) { e.replaceLines(0, 2, {}); }},
    {"replace lines by the same", {"a", "b"}, [](EditorInterface& e) { e.replaceLines(0, 2, {"a", "b"}); }},
    {"replace lines by one text", {"a", "b", "c", "d"}, [](EditorInterface& e) { e.replaceLinesText(1, 2, "x\n\ny", 3); }},
    {"replace lines by the same text", {"a", "b", ""}, [](EditorInterface& e) { e.replaceLinesText(1, 2, "b\n", 2); }},
    {"replace a line by an empty text", {"a", "b"}, [](EditorInterface& e) { e.replaceLinesText(0, 1, "", 1); }},
    {"insert a text", {"a", "b"}, [](EditorInterface& e) { e.replaceLinesText(2, 0, "x\ny", 2); }},
    {"delete by no text", {"a", "b", "c"}, [](EditorInterface& e) { e.replaceLinesText(0, 2, "", 0); }},
    {"delete to line end", {"abcdef", "x"},
     [](EditorInterface& e) {
         // Takes "cdef" and leaves "ab"; the break before "x" must survive.
         e.setCaret({3, 1});
         e.deleteToLineEnd();
     }},
};

TEST(SubtitleEditor, BehavesAsTheInMemoryEditor)
{
    for (const Script& s : scripts) {
        SCOPED_TRACE(s.name);
        MemoryEditor memory(s.start);
        SubtitleEditor widget;
        widget.setLines(s.start);
        int memoryChanges = 0, widgetChanges = 0;
        // The handlers are set after the start text is in, so filling the editors does not count
        // as a change.
        memory.setChangeHandler([&] { ++memoryChanges; });
        widget.setChangeHandler([&] { ++widgetChanges; });
        s.run(memory);
        s.run(widget);
        EXPECT_EQ(widget.lines(), memory.lines());
        EXPECT_EQ(widget.lineCount(), memory.lineCount());
        EXPECT_EQ(widget.caret(), memory.caret());
        EXPECT_EQ(widget.selectionAnchor(), memory.selectionAnchor());
        EXPECT_EQ(widget.modified(), memory.modified());
        // Only whether a change was reported is compared; the two editors may report one edit a
        // different number of times.
        EXPECT_EQ(widgetChanges > 0, memoryChanges > 0);
        // Starts at -1 and ends at lineCount(), so a read just outside the text on either side
        // must agree too.
        for (int i = -1; i <= memory.lineCount(); ++i)
            EXPECT_EQ(widget.line(i), memory.line(i)) << i;
    }
}

TEST(SubtitleEditor, UndoBlockIsOneStep)
{
    SubtitleEditor editor;
    const QStringList start{"1", "2", "3"};
    editor.setLines(start);
    // Filling the editor leaves no undo step, so the undo at the end can go back no further than
    // this text.
    EXPECT_FALSE(editor.modified());
    EXPECT_FALSE(editor.document()->isUndoAvailable());

    editor.beginUndoBlock();
    ReplaceEditorLine(editor, "one", 0);
    editor.beginUndoBlock(); // blocks nest
    // The lines go from "one", "2", "3" to "one", "3", then to "one", "3", "four"; the last
    // replacement, at index 1, turns "3" into "three".
    DeleteEditorLine(editor, 1);
    InsertEditorLine(editor, 2, "four");
    editor.endUndoBlock();
    // This edit follows the inner end but still belongs to the same step: only the outermost end
    // closes it.
    ReplaceEditorLine(editor, "three", 1);
    editor.endUndoBlock();
    EXPECT_EQ(editor.lines(), (QStringList{"one", "three", "four"}));
    EXPECT_TRUE(editor.modified());

    editor.undo();
    EXPECT_EQ(editor.lines(), start);
    EXPECT_FALSE(editor.document()->isUndoAvailable());
}

TEST(SubtitleEditor, ReplacingLinesIsOneStepUndoneExactly)
{
    const QStringList start{"a", "bb", "ccc", "dddd"};
    // The cases cover an equal number of lines, fewer, more, insertion before a line and after the
    // last, and deletion in the middle, at the end and of the whole text. Deleting at the end
    // matters because there is no following line break to remove.
    const struct {
        int first, count;
        QStringList lines;
    } cases[] = {{1, 2, {"x", "y"}}, {0, 3, {"x"}}, {3, 1, {"x", "y", "z"}}, {2, 0, {"x"}},
                 {4, 0, {"x"}},      {1, 2, {}},    {2, 2, {}},             {0, 4, {}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.first << " " << c.count << " " << c.lines.join(u',').toStdString());
        // The freeze may affect painting only, so both runs must give the same text and the same
        // single undo step.
        for (const bool frozen : {false, true}) {
            SubtitleEditor editor;
            editor.setLines(start);
            editor.setRedrawFrozen(frozen);
            editor.replaceLines(c.first, c.count, c.lines);
            editor.setRedrawFrozen(false);
            MemoryEditor memory(start);
            memory.replaceLines(c.first, c.count, c.lines);
            EXPECT_EQ(editor.lines(), memory.lines());
            editor.undo();
            EXPECT_EQ(editor.lines(), start);
            // A second step left over here would mean the replacement was recorded in parts.
            EXPECT_FALSE(editor.document()->isUndoAvailable());
        }
    }
}

TEST(SubtitleEditor, BookmarksInReplacedLinesKeepTheirLine)
{
    SubtitleEditor editor;
    editor.setLines({"a", "bbb", "ccc", "d"});
    editor.setBookmark(1, {3, 2});
    editor.setBookmark(2, {2, 3});
    editor.setBookmark(3, {1, 4});
    // Two lines replace two, so a bookmark keeps both its line and its column, inside the range
    // and below it.
    editor.replaceLines(1, 2, {"xxxx", "yyyy"});
    EXPECT_EQ(editor.bookmark(1), (EditorPos{3, 2}));
    EXPECT_EQ(editor.bookmark(2), (EditorPos{2, 3}));
    EXPECT_EQ(editor.bookmark(3), (EditorPos{1, 4}));
    // Fewer lines: a bookmark below them goes to the last of them.
    editor.replaceLines(1, 2, {"z"});
    EXPECT_EQ(editor.bookmark(2), (EditorPos{2, 2}));
    EXPECT_EQ(editor.bookmark(3), (EditorPos{1, 3}));
}

TEST(SubtitleEditor, RedrawFreezeStopsPainting)
{
    SubtitleEditor editor;
    editor.setRedrawFrozen(true);
    EXPECT_TRUE(editor.redrawFrozen());
    // The freeze works by switching off the viewport's updates, so a freeze that is not lifted
    // leaves the editor unpainted.
    EXPECT_FALSE(editor.viewport()->updatesEnabled());
    editor.setRedrawFrozen(false);
    EXPECT_FALSE(editor.redrawFrozen());
    EXPECT_TRUE(editor.viewport()->updatesEnabled());
}

namespace {

// Lines "1" to "200", more than the shown editor of 300 by 200 pixels holds.
QStringList NumberedLinesShown(SubtitleEditor& editor)
{
    QStringList lines;
    for (int i = 1; i <= 200; ++i)
        lines << QString::number(i);
    editor.setLines(lines);
    // Without a fixed height that is smaller than the text there would be nothing to scroll, and
    // the top line could not move.
    editor.resize(300, 200);
    editor.show();
    return lines;
}

} // namespace

TEST(SubtitleEditor, TopLineScrollsByLines)
{
    SubtitleEditor editor;
    NumberedLinesShown(editor);
    EXPECT_EQ(editor.topLine(), 1);
    editor.setTopLine(120);
    EXPECT_EQ(editor.topLine(), 120);
    SetEditorCaret(editor, 5, 0); // line 6, above the visible lines: scrolled into view
    // The caret line only has to be visible; how far above it the view starts is left open.
    EXPECT_LE(editor.topLine(), 6);
    editor.setModified(false);
    EXPECT_FALSE(editor.modified());
}

// A new text is shown from its first line, with the caret there, wherever the old one was.
TEST(SubtitleEditor, ANewTextIsShownFromTheTop)
{
    SubtitleEditor editor;
    const QStringList lines = NumberedLinesShown(editor);
    // View and caret are first moved away from the start, so the checks below fail if setText
    // leaves either where it was.
    editor.setTopLine(120);
    SetEditorCaret(editor, 150, 1);
    editor.setText(lines.join(u'\n') + QStringLiteral("\nmore"));
    EXPECT_EQ(editor.topLine(), 1);
    EXPECT_EQ(editor.caret(), (EditorPos{1, 1}));
    // The 200 numbered lines plus "more".
    EXPECT_EQ(editor.lineCount(), 201);
}

TEST(SubtitleEditor, SettingTheWholeTextIsOneQuietStep)
{
    for (const int run : {0, 1, 2, 3}) {
        // The two low bits of run give the four combinations; run 2, for example, is not frozen
        // and in pieces.
        const bool frozen = run & 1;
        const bool inPieces = run & 2;
        SCOPED_TRACE(frozen ? "frozen" : "not frozen");
        SCOPED_TRACE(inPieces ? "in pieces" : "whole");
        SubtitleEditor editor;
        editor.setLines({"old", "text"});
        SetEditorCaret(editor, 1, 2);
        // Typing first makes the text modified and gives it an undo step, both of which setText
        // has to clear.
        editor.insertText("x");
        editor.setRedrawFrozen(frozen);
        int handlerRuns = 0;
        bool paintingDuringSet = true;
        // Set after the typing above, so handlerRuns counts what setText reports and nothing else.
        editor.setChangeHandler([&] {
            ++handlerRuns;
            paintingDuringSet = editor.viewport()->updatesEnabled();
        });
        // The caret moves on the way only while the editor says it is setting the text.
        bool caretMovedOutside = false;
        // Listeners to the caret signal can tell a move made by setText from a user's move only
        // through settingText(), so it must be true during each move on the way.
        const QMetaObject::Connection caretMoves =
            QObject::connect(&editor, &QPlainTextEdit::cursorPositionChanged,
                             [&] { caretMovedOutside = caretMovedOutside || !editor.settingText(); });
        // The pieces joined are the same text as the whole one below, line breaks included; an
        // empty line may come as a piece of its own.
        if (inPieces)
            editor.setText(QStringList{"{1}{2}a\n", "\n", QString::fromUtf8("{3}{4}ż")});
        else
            editor.setText(QString::fromUtf8("{1}{2}a\n\n{3}{4}ż"));
        // The insertion further down moves the caret as an ordinary edit and is not to be watched.
        QObject::disconnect(caretMoves);
        EXPECT_FALSE(caretMovedOutside);
        EXPECT_FALSE(editor.settingText());
        EXPECT_EQ(editor.lines(), QStringList({"{1}{2}a", "", QString::fromUtf8("{3}{4}ż")}));
        EXPECT_EQ(handlerRuns, 1);
        // Without an outer freeze, painting must be on again when the handler runs; with one,
        // setText must not lift it.
        EXPECT_EQ(paintingDuringSet, !frozen); // the handler runs once the text is in
        EXPECT_EQ(editor.redrawFrozen(), frozen);
        EXPECT_EQ(editor.caret(), (EditorPos{1, 1}));
        EXPECT_FALSE(editor.modified());
        EXPECT_FALSE(editor.document()->isUndoAvailable());
        // Edits after it are undone as ever.
        editor.insertText("y");
        editor.document()->undo();
        EXPECT_EQ(editor.line(0), "{1}{2}a");
    }
}

} // namespace

namespace {

// Range operations over the editor widget are undone in one step.
TEST(SubtitleEditor, RangeOperationsAreOneUndoStep)
{
    EngineContext engine;
    const struct {
        const char* name;
        std::function<void(EditorInterface&)> run;
    } operations[] = {
        {"Polish letter recoding",
         [&](EditorInterface& e) {
             // From 0 to lineCount() covers the whole text, so both lines are changed and have to
             // return together.
             int first = 0, end = e.lineCount();
             ConvertPolishLetters(engine, e, 25, 1, 0, first, end, nullptr);
         }},
        {"shift",
         [&](EditorInterface& e) { ShiftSubtitles(engine, e, 25, 1.0, true, true, 0, e.lineCount(), nullptr, true); }},
    };
    const QStringList start{QString::fromUtf8("{25}{50}Źle"), QString::fromUtf8("{75}{100}Żółw")};
    for (const auto& op : operations) {
        SubtitleEditor editor;
        editor.setLines(start);
        op.run(editor);
        // An operation that did nothing would pass the undo check for free, so a change is
        // demanded first.
        EXPECT_NE(editor.lines(), start) << op.name;
        editor.undo();
        EXPECT_EQ(editor.lines(), start) << op.name;
        EXPECT_FALSE(editor.document()->isUndoAvailable()) << op.name;
    }
}

// The colours of each line on screen as the widget paints them: (line, text colour,
// background) as colour numbers, -1 for none.
QList<std::tuple<int, int, int>> paintedColours(SubtitleEditor& editor)
{
    // The line colours are worked out while painting, so a paint has to run at once before the
    // selections are read.
    editor.viewport()->repaint();
    QList<std::tuple<int, int, int>> result;
    for (const QTextEdit::ExtraSelection& s : editor.extraSelections()) {
        auto number = [](const QBrush& brush) {
            const QColor c = brush.color();
            // Red is the low byte, then green, then blue, so a green of 200 is 200 << 8, or 51200.
            // Black is 0, which is why a missing brush needs -1 to be told apart from it.
            return brush.style() == Qt::NoBrush ? -1 : c.red() | c.green() << 8 | c.blue() << 16;
        };
        result << std::tuple{s.cursor.block().blockNumber(), number(s.format.foreground()), number(s.format.background())};
    }
    return result;
}

TEST(SubtitleEditor, PaintsTheLineColoursOfTheLinesOnScreenAfterAnEdit)
{
    EngineContext engine;
    SubtitleEditor editor;
    editor.resize(400, 300);
    editor.show();
    // A window not yet exposed has no lines on screen to colour.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&editor));
    editor.setLines({"{0}{1250}a", "{1250}{2500}b", "junk", "{3000}{4500}e"});
    // The provider works from the editor's current lines whenever it is asked, so the edits below
    // need no further call to refresh the colours.
    editor.setLineColourProvider(
        [&](int index) { return std::optional(SpecialLineColours(engine, editor, index, 25, HighlightOptions{})); });
    const int black = 0, red = 255, green = 200 << 8;
    // Only "junk", which has no times, gets red text; the others are black without a background.
    EXPECT_EQ(paintedColours(editor), (QList<std::tuple<int, int, int>>{
                                          {0, black, -1}, {1, black, -1}, {2, red, -1}, {3, black, -1}}));

    // The second subtitle now starts with the first: it goes on red, and the first keeps its
    // show time; the junk line becomes a subtitle. Cut back by a later start to one frame,
    // the first turns green.
    ReplaceEditorLine(editor, "{0}{2500}b", 1);
    ReplaceEditorLine(editor, "{2600}{4000}g", 2);
    EXPECT_EQ(paintedColours(editor), (QList<std::tuple<int, int, int>>{
                                          {0, black, -1}, {1, black, red}, {2, black, -1}, {3, black, -1}}));
    ReplaceEditorLine(editor, "{0}{1250}abc", 0);
    ReplaceEditorLine(editor, "{1}{2500}b", 1);
    EXPECT_EQ(paintedColours(editor), (QList<std::tuple<int, int, int>>{
                                          {0, green, -1}, {1, black, -1}, {2, black, -1}, {3, black, -1}}));

    // A provider with nothing to say keeps the colours on screen.
    editor.setLineColourProvider([](int) { return std::optional<LineColours>(); });
    // Four entries remain although the provider returned no value: that means no news, not a
    // request to remove the colours.
    EXPECT_EQ(paintedColours(editor).size(), 4);
}

// A line longer than is shown is never coloured: its colours would copy the whole line
// at every paint.
TEST(SubtitleEditor, ALineLongerThanShownIsNotAskedForColours)
{
    SubtitleEditor editor;
    editor.resize(400, 300);
    editor.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&editor));
    // "{1}{2}" is 6 characters, so the filler brings the line to exactly the limit; one more "x"
    // below puts it over.
    const QString atLimit = "{1}{2}" + QString(SubtitleEditor::DisplayedLineLength - 6, u'x');
    editor.setLines({"{0}{25}a", atLimit + "x", atLimit, "junk"});
    QList<int> asked;
    editor.setLineColourProvider([&](int index) {
        asked << index;
        LineColours colours;
        // The colours are marked as in use, so a line that is asked about also shows up among the
        // painted ones.
        colours.use = colours.hasText = true;
        return std::optional(colours);
    });
    const auto painted = paintedColours(editor);
    // Index 1 is missing because that line is one character over the limit; index 2, exactly at
    // it, is still asked about.
    EXPECT_EQ(asked, (QList<int>{0, 2, 3}));
    ASSERT_EQ(painted.size(), 3);
    EXPECT_EQ(std::get<0>(painted[1]), 2);
}

// --- Long lines: shown cut, kept whole ---

// How many characters of line `index` the editor's layout lays out for the screen.
int shownLength(const SubtitleEditor& editor, int index)
{
    const QTextBlock block = editor.document()->findBlockByNumber(index);
    // Asking for the rectangle makes the layout lay this block out now; otherwise a line not yet
    // laid out would also count 0.
    editor.document()->documentLayout()->blockBoundingRect(block);
    const QTextLayout* layout = block.layout();
    int shown = 0;
    // A wrapped line consists of several layout lines, so their lengths are added up.
    for (int i = 0; i < layout->lineCount(); ++i)
        shown += layout->lineAt(i).textLength();
    return shown;
}

// A long line is never laid out by the document's layout (shownLength 0), yet its row on
// screen (the text scrolled to its top) shows text.
bool shownCut(SubtitleEditor& editor, int index)
{
    const QAbstractTextDocumentLayout* layout = editor.document()->documentLayout();
    qreal top = 0;
    QTextBlock block = editor.document()->firstBlock();
    // Adds the heights of the blocks above, which gives the row's place in the picture only while
    // the view is scrolled to the top.
    for (int i = 0; i < index; ++i, block = block.next())
        top += layout->blockBoundingRect(block).height();
    const qreal height = layout->blockBoundingRect(block).height();
    const QImage shot = editor.viewport()->grab().toImage();
    const QRgb background = editor.palette().color(QPalette::Base).rgb();
    int inked = 0;
    // One pixel row is skipped at both edges so that ink of the neighbouring lines does not count,
    // and a row reaching below the picture is read only as far as the picture goes.
    for (int y = int(top) + 1; y < int(top + height) - 1 && y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x)
            inked += shot.pixel(x, y) != background;
    return shownLength(editor, index) == 0 && height > 0 && inked > 0;
}

TEST(SubtitleEditor, ShowsAVeryLongLineCutAndKeepsItsWholeText)
{
    const int limit = SubtitleEditor::DisplayedLineLength;
    QString longLine;
    // At least three times the limit, so that column 2 * limit is well past the cut and still
    // inside the line.
    while (longLine.size() < 3 * limit)
        longLine += QStringLiteral("{1}{2}Ala ma kota ");
    const QString atLimit = longLine.left(limit);
    SubtitleEditor editor;
    editor.resize(400, 300);
    editor.show();
    const QStringList start{"{0}{10}short", longLine, atLimit, "{30}{40}last"};
    editor.setLines(start);
    EXPECT_EQ(editor.lines(), start);
    // "{0}" is 3 characters, "{10}" is 4 and "short" is 5, together 12.
    EXPECT_EQ(shownLength(editor, 0), 12);
    EXPECT_TRUE(shownCut(editor, 1));
    EXPECT_EQ(shownLength(editor, 2), limit); // a line of the limit itself is shown whole
    editor.viewport()->repaint();

    // Typing past the cut, inside the long line, changes the text there only.
    editor.setCaret({2 * limit, 2});
    editor.insertText(QStringLiteral("xyz"));
    editor.viewport()->repaint();
    // Columns count from 1 and string indexes from 0, so column 2 * limit is index 2 * limit - 1.
    EXPECT_EQ(editor.line(1), QString(longLine).insert(2 * limit - 1, QStringLiteral("xyz")));
    EXPECT_TRUE(shownCut(editor, 1));
    EXPECT_EQ(editor.caret(), EditorPos({2 * limit + 3, 2}));

    // Cut short, the line is shown whole again; grown long, the short one is cut.
    editor.setSelection({11, 2}, {1, 3});
    editor.replaceSelection(QString());
    EXPECT_EQ(editor.line(1), longLine.left(10) + atLimit);
    EXPECT_TRUE(shownCut(editor, 1));
    ClearEditorLine(editor, 1);
    ReplaceEditorLine(editor, QStringLiteral("{5}{6}back"), 1);
    // "{5}{6}back" is 10 characters: the same block is laid out normally again once its text is
    // short.
    EXPECT_EQ(shownLength(editor, 1), 10);
    ReplaceEditorLine(editor, longLine, 0);
    EXPECT_EQ(editor.line(0), longLine);
    EXPECT_TRUE(shownCut(editor, 0));
    // One fewer than at the start, because of the join above.
    EXPECT_EQ(editor.lineCount(), 3);

    // A document of that one line alone.
    editor.setLines({longLine});
    EXPECT_EQ(editor.lines(), QStringList{longLine});
    EXPECT_TRUE(shownCut(editor, 0));
    // The caret is past the cut, in text that is not on screen, and typing there must still work.
    editor.setCaret({limit + 5, 1});
    editor.insertText(QStringLiteral("!"));
    EXPECT_EQ(editor.line(0).size(), longLine.size() + 1);
    EXPECT_TRUE(shownCut(editor, 0));
    editor.viewport()->repaint();
}

// In a long line the caret moves and deletes by characters (a surrogate pair is one), the
// line never laid out whole on the way.
TEST(SubtitleEditor, KeysMoveAndDeleteByCharactersInALongLine)
{
    const int limit = SubtitleEditor::DisplayedLineLength;
    // One character made of two UTF-16 units, and columns count units: a step over it moves the
    // caret by 2. With "bc" the line is limit + 4 long, so it is over the limit.
    const QString pair = QString::fromUtf8("\xF0\x9F\x98\x80");
    const QString a(limit, u'a');
    SubtitleEditor editor;
    editor.resize(400, 300);
    editor.show();
    editor.setLines({"short", a + pair + "bc", "end"});
    const auto press = [&](Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(&editor, key, modifiers);
    };
    editor.setCaret({limit + 1, 2}); // before the pair
    press(Qt::Key_Right);
    EXPECT_EQ(editor.caret(), (EditorPos{limit + 3, 2}));
    press(Qt::Key_Left);
    EXPECT_EQ(editor.caret(), (EditorPos{limit + 1, 2}));
    press(Qt::Key_Right, Qt::ShiftModifier);
    press(Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_EQ(editor.selectionAnchor(), (EditorPos{limit + 1, 2}));
    // The first step takes the pair, 2 columns, and the second takes "b", 1 column.
    EXPECT_EQ(editor.caret(), (EditorPos{limit + 4, 2}));
    press(Qt::Key_Left); // a selection collapses to its start
    EXPECT_EQ(editor.caret(), (EditorPos{limit + 1, 2}));
    EXPECT_EQ(editor.selectionAnchor(), editor.caret());
    press(Qt::Key_Delete);
    // Both halves of the pair go with one key press; half a pair left behind would be a broken
    // character.
    EXPECT_EQ(editor.line(1), a + "bc");
    press(Qt::Key_Backspace);
    EXPECT_EQ(editor.line(1), a.left(limit - 1) + "bc");
    // The line is now limit - 1 + 2 characters, one over the limit, so the keys still meet a line
    // the document's layout leaves out.
    EXPECT_EQ(shownLength(editor, 1), 0);

    // At the line's start Left goes to the end of the line before and Backspace joins them.
    editor.setCaret({1, 2});
    press(Qt::Key_Left);
    // "short" has 5 characters, so its end is column 6.
    EXPECT_EQ(editor.caret(), (EditorPos{6, 1}));
    press(Qt::Key_Down);
    // Only the line is checked after Down; the column is left open.
    EXPECT_EQ(editor.caret().line, 2);
    press(Qt::Key_Down);
    EXPECT_EQ(editor.caret().line, 3);
    editor.setCaret({1, 2});
    press(Qt::Key_Backspace);
    EXPECT_EQ(editor.lines(), QStringList({"short" + a.left(limit - 1) + "bc", "end"}));
    EXPECT_TRUE(shownCut(editor, 0));
    // Undone, every character is back.
    while (editor.document()->isUndoAvailable())
        editor.document()->undo();
    EXPECT_EQ(editor.lines(), QStringList({"short", a + pair + "bc", "end"}));
}

} // namespace

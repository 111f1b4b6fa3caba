// The scan of SubStation Alpha sections and the header written by a conversion: styles and
// their limit, field positions from the Format line, quiet-mode reach, warnings, ranges.
#include "engine/memoryeditor.h"
#include "engine/ssaheader.h"
#include "engine/ssaline.h"
#include "support/enginefakes.h"

#include <gtest/gtest.h>

namespace {

TEST(SsaHeader, WritesTheTenHeaderLinesAndMovesTheRange)
{
    EngineContext engine;
    // Called before the write because the style lines are compared in full. The next test writes a
    // header without it, as it checks only names, italics and field positions.
    SetSsaHeaderValues(engine);
    // The ten new lines go above the text, and the range moves down with its subtitles: 2 and 3
    // become 12 and 13. A range starting at 0 keeps its start and so takes in the header, and a
    // last value beyond the text, 50, is first cut to the three lines there are, giving 13.
    const struct {
        int first;
        int last;
        int firstAfter;
        int lastAfter;
    } cases[] = {{0, 3, 0, 13}, {2, 3, 12, 13}, {1, 2, 11, 12}, {0, 50, 0, 13}};
    for (const auto& c : cases) {
        MemoryEditor editor({"{1}{2}a", "{3}{4}b", "{5}{6}c"});
        // Fresh copies for each case, because the call changes both values in place.
        int first = c.first, last = c.last;
        EXPECT_TRUE(WriteSsaHeader(engine, editor, first, last));
        EXPECT_EQ(first, c.firstAfter);
        EXPECT_EQ(last, c.lastAfter);
        EXPECT_EQ(editor.lines(), (QStringList{
            "[Script Info]",
            "PlayResY: 304",
            "",
            "[V4 Styles]",
            "Format: Name, Fontname, Fontsize, PrimaryColour, SecondaryColour, TertiaryColour, "
            "BackColour, Bold, Italic, BorderStyle, Outline, Shadow, Alignment, MarginL, MarginR, "
            "MarginV, AlphaLevel, Encoding",
            "Style: NORMAL,Courier New,28,16777215,65535,65535,0,1,0,1,3,0,2,30,30,10,0,238",
            "Style: ITALIC,Courier New,28,16777215,65535,65535,0,1,1,1,3,0,2,30,30,10,0,238",
            "",
            "[Events]",
            "Format: Marked, Start, End, Style, Name, MarginL, MarginR, MarginV, Effect, Text",
            "{1}{2}a", "{3}{4}b", "{5}{6}c"}));
    }
}

TEST(SsaHeader, ScanFindsStylesFieldsAndFirstDialogue)
{
    EngineContext engine;
    MemoryEditor editor;
    int first = 0, last = 0;
    WriteSsaHeader(engine, editor, first, last);
    InsertEditorLine(editor, 10, "Comment: x");
    InsertEditorLine(editor, 11, "Dialogue: Marked=0,0:00:01.00,0:00:02.00,NORMAL,00,0000,0000,0000,,Hi");
    // Left from an earlier text; the scan has to clear the entries beyond the styles it finds, not
    // just overwrite the first two.
    engine.Ssa.StyleName[5] = "left over";
    EXPECT_TRUE(ScanSsaStyles(engine, editor, false));
    // An index and not a count: 1 means two styles, and -1 means none.
    EXPECT_EQ(engine.Ssa.LastStyle, 1);
    EXPECT_EQ(engine.Ssa.StyleName[0], "NORMAL");
    EXPECT_FALSE(engine.Ssa.StyleItalic[0]);
    EXPECT_EQ(engine.Ssa.StyleName[1], "ITALIC");
    EXPECT_TRUE(engine.Ssa.StyleItalic[1]);
    EXPECT_EQ(engine.Ssa.StyleName[5], "");
    EXPECT_EQ((std::array{engine.Ssa.StartField, engine.Ssa.EndField, engine.Ssa.StyleField, engine.Ssa.TextField}),
              (std::array{1, 2, 3, 9}));
    EXPECT_EQ(engine.Ssa.FirstDialogueLine, 11);
}

TEST(SsaHeader, KeepsAtMostTenStyles)
{
    EngineContext engine;
    QStringList lines{"[V4 Styles]", "Format: Name, Italic"};
    // Twelve styles, two more than fit, with the odd ones italic. S9 is the last one kept, so its
    // name and its italic flag show that the limit cuts behind it and not before it.
    for (int i = 0; i < 12; ++i)
        lines << QStringLiteral("Style: S%1,%2").arg(i).arg(i % 2);
    ScanSsaStyles(engine, MemoryEditor(lines), false);
    EXPECT_EQ(engine.Ssa.LastStyle, 9);
    EXPECT_EQ(engine.Ssa.StyleName[9], "S9");
    EXPECT_TRUE(engine.Ssa.StyleItalic[9]);
}

TEST(SsaHeader, ReadsReorderedFields)
{
    EngineContext engine;
    // End stands before Start and there is no Style field, so the positions are End 1, Start 2 and
    // Text 3.
    MemoryEditor editor({"[Events]", "Format: Marked, End, Start, Text"});
    ScanSsaStyles(engine, editor, true);
    EXPECT_EQ(engine.Ssa.StyleField, -1);
    double start, end;
    QString style = "x", text;
    // Uses the positions that the scan above left in the engine, so the scan has to come first.
    // Text is the last field and takes the rest of the line, which keeps the comma in "Hi, there".
    // The style starts as "x" to show that it is emptied when the format has no such field.
    ASSERT_TRUE(ReadSsaDialogue(engine, "Dialogue: 0,0:00:02.00,0:00:01.00,Hi, there", start, end, style, text));
    EXPECT_DOUBLE_EQ(start, 1.0);
    EXPECT_DOUBLE_EQ(end, 2.0);
    EXPECT_EQ(style, "");
    EXPECT_EQ(text, "Hi, there");
}

TEST(SsaHeader, QuietScanLooksOnlyAtTheFirstLines)
{
    EngineContext engine;
    const struct {
        int stylesAt;
        int eventsAt;
        bool quiet;
        bool stylesSeen;
        bool eventsSeen;
    } cases[] = {
        {48, 99, true, true, true},    // "Style:" at line 50, events "Format:" at line 100
        {49, 100, true, false, false}, // one line later each: not seen
        {49, 100, false, true, true},
    };
    for (const auto& c : cases) {
        // Two hundred empty lines with the sections set in at chosen places, so a case moves a
        // section without changing the length of the text.
        QStringList lines(200);
        lines[c.stylesAt] = "[V4 Styles]";
        lines[c.stylesAt + 1] = "Format: Name, Italic";
        lines[c.stylesAt + 2] = "Style: A,1";
        lines[c.eventsAt] = "[Events]";
        lines[c.eventsAt + 1] = "Format: Marked, Start, End, Style, Text";
        lines[150] = "Dialogue: 0,0:00:01.00,0:00:02.00,A,x";
        RecordingMessages messages;
        // The engine is shared by the cases: the second one expects -1 after the first has left a
        // style and a text position, so each scan must reset what it does not find.
        ScanSsaStyles(engine, MemoryEditor(lines), c.quiet);
        EXPECT_EQ(engine.Ssa.LastStyle, c.stylesSeen ? 0 : -1) << c.stylesAt;
        EXPECT_EQ(engine.Ssa.TextField, c.eventsSeen ? 4 : -1) << c.eventsAt;
        EXPECT_EQ(engine.Ssa.FirstDialogueLine, c.quiet ? -1 : 150);
        EXPECT_TRUE(messages.boxes.isEmpty());
    }
}

// The header a text holds now: the lines above its first Dialogue line, when its events
// section names the fields and no subtitle line of another format stands above it; found
// however long it is. Nothing is taken for a header that is not there.
TEST(SsaHeader, ReadsOnlyAHeaderTheTextHolds)
{
    const QStringList header{"[Script Info]", "", "[Events]", "Format: Marked, Start, End, Style, Text"};
    const QString dialogue = "Dialogue: 0,0:00:01.00,0:00:02.00,A,x";
    QStringList longHeader = header;
    // Notes go in behind the first line, so the format line moves from 3 to 153 and the dialogue
    // from 4 to 154, beyond the 100 or so lines a quiet scan reads.
    for (int i = 0; i < 150; ++i)
        longHeader.insert(1, "; note");
    // A header can be held without any dialogue, so held and firstDialogue are checked apart: -1
    // goes with both answers. Where no header is held the old value 10 must be gone too, or later
    // code would use a line of another text.
    const struct {
        const char* name;
        QStringList lines;
        bool held;
        int firstDialogue;
    } cases[] = {
        {"a header", header + QStringList{dialogue, dialogue}, true, 4},
        {"a header past the quiet scan's reach", longHeader + QStringList{dialogue}, true, 154},
        {"a header without Dialogue lines", header, true, -1},
        {"MicroDVD lines", {"{1}{2}a", "{3}{4}b"}, false, -1},
        {"a MicroDVD line above the header", QStringList{"{1}{2}a"} + header + QStringList{dialogue}, false, -1},
        {"MicroDVD lines below the header", header + QStringList{"{1}{2}a", dialogue}, false, -1},
        {"no events Format line", {"[Script Info]", dialogue}, false, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EngineContext engine;
        engine.Ssa.FirstDialogueLine = 10; // what an earlier text held
        RecordingMessages messages;
        EXPECT_EQ(ReadSsaHeader(engine, MemoryEditor(c.lines)), c.held);
        EXPECT_EQ(engine.Ssa.FirstDialogueLine, c.firstDialogue);
        EXPECT_TRUE(messages.boxes.isEmpty());
    }
}

TEST(SsaHeader, WarnsAboutMissingFormatLinesUnlessQuiet)
{
    EngineContext engine;
    // The style that comes before its format line ends the search for styles, so B is not read
    // either, though a format line precedes it. The events section is searched separately and
    // still gives Text at 4.
    const QStringList styleBeforeFormat{"[V4 Styles]", "Style: A,1", "Format: Name, Italic", "Style: B,1",
                                        "[Events]", "Format: Marked, Start, End, Style, Text"};
    // Without a Text field there is nowhere to read a subtitle from, so even a well-formed
    // dialogue line is not recognised afterwards.
    const QStringList noTextField{"[Events]", "Format: Marked, Start, End, Style"};
    for (bool quiet : {false, true}) {
        RecordingMessages messages;
        ScanSsaStyles(engine, MemoryEditor(styleBeforeFormat), quiet);
        EXPECT_EQ(engine.Ssa.LastStyle, -1); // the styles pass ended at the first "Style:"
        EXPECT_EQ(engine.Ssa.TextField, 4);
        ScanSsaStyles(engine, MemoryEditor(noTextField), quiet);
        EXPECT_EQ(engine.Ssa.TextField, -1);
        EXPECT_FALSE(IsSsaDialogueLine(engine, "Dialogue: 0,0:00:01.00,0:00:02.00,A"));
        if (quiet) {
            EXPECT_TRUE(messages.boxes.isEmpty());
            continue;
        }
        // One box from each of the two scans, in the order of the calls: 132 for the styles and
        // 133 for the events. The count is asserted before the boxes are indexed, and the quiet
        // round has already left the loop body because its list is empty.
        ASSERT_EQ(messages.boxes.size(), 2);
        EXPECT_EQ(messages.boxes[0].text, "#132");
        EXPECT_EQ(messages.boxes[0].caption, "#80");
        EXPECT_EQ(messages.boxes[0].flags, 48);
        EXPECT_EQ(messages.boxes[1].text, "#133");
        EXPECT_EQ(messages.boxes[1].caption, "#133");
        EXPECT_EQ(messages.boxes[1].flags, 16);
    }
}

} // namespace

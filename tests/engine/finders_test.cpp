// The finders: where each one leaves the caret, the search starts, the thresholds with
// rounding noise, and the message or beep when nothing is found.
#include "engine/finders.h"
#include "engine/memoryeditor.h"
#include "support/enginefakes.h"

#include <gtest/gtest.h>

namespace {

// Subtitles starting at 10 s, 12 s and 20 s at 25 fps.
const QStringList TenTwelveTwenty{"{250}{}a", "{300}{}b", "{500}{}c"};

// The value means something else in each test: the least gap, the time to go to or the longest
// display time, in seconds. The from line is 0-based as the finders take it, while caretLine is
// 1-based like the editor's caret.
struct FinderCase {
    const char* name;
    QStringList lines;
    double value;
    int from;
    int caretLine; // 1-based; 0 when nothing is found
};

// A hit must put the caret in column 1 of the expected line without a message; a miss must show
// exactly one box.
void expectCaretOrMessage(const FinderCase& c, const MemoryEditor& editor, const RecordingMessages& messages)
{
    SCOPED_TRACE(c.name);
    if (c.caretLine > 0) {
        EXPECT_EQ(editor.caret(), (EditorPos{1, c.caretLine}));
        EXPECT_TRUE(messages.boxes.isEmpty());
    } else {
        // Stops here when the list is empty, since the next lines read its first entry. The
        // assertion leaves only this helper, so the calling test goes on with its next case.
        ASSERT_EQ(messages.boxes.size(), 1);
        EXPECT_EQ(messages.boxes[0].text, "#99");
        EXPECT_EQ(messages.boxes[0].caption, "#81");
        EXPECT_EQ(messages.boxes[0].flags, 64);
    }
}

TEST(Finders, GapIsMeasuredFromStartToStart)
{
    const FinderCase cases[] = {
        {"gap of 8 s found", TenTwelveTwenty, 5, 0, 3},
        {"exactly the gap", TenTwelveTwenty, 8, 0, 3},
        {"no gap long enough", TenTwelveTwenty, 10, 0, 0},
        {"starts at the from line", TenTwelveTwenty, 1, 1, 3},
        {"time lines carry no end", {"0:00:10:a", "", "0:00:30:b"}, 20, 0, 2},
        {"equal but for noise", {"{1}{}a", "{21}{}b"}, 0.8, 0, 2},
        {"unrecognised lines skipped", {"junk", "{250}{}a", "junk", "{500}{}b"}, 9, 0, 3},
    };
    for (const auto& c : cases) {
        EngineContext engine;
        RecordingMessages messages;
        MemoryEditor editor(c.lines);
        // Column 2 is a place no hit leaves the caret in, so a miss can be seen to have left it
        // alone.
        editor.setCaret({2, 1});
        // The result is 0 for a hit and a miss alike; only the caret and the message box tell them
        // apart.
        EXPECT_EQ(FindSubtitleGap(engine, editor, 25, c.value, c.from, editor.lineCount()), 0);
        if (c.caretLine == 0) {
            EXPECT_EQ(editor.caret(), (EditorPos{2, 1})) << c.name;
        }
        expectCaretOrMessage(c, editor, messages);
    }
}

// The subtitle in effect is the last one started by the given time, so 15 s gives the one from 12
// s, and a time before the first start gives the first. Past the last start the search fails: the
// caret goes to the last line with one beep and no box, which is why the shared helper isn't used
// here.
TEST(Finders, GoToTimeLandsOnTheSubtitleInEffect)
{
    EngineContext engine;
    const FinderCase cases[] = {
        {"between two starts", TenTwelveTwenty, 11, 0, 1},
        {"exactly a start", TenTwelveTwenty, 10, 0, 1},
        {"before the first", TenTwelveTwenty, 5, 0, 1},
        {"inside the last gap", TenTwelveTwenty, 15, 0, 2},
        {"after the last start", TenTwelveTwenty, 25, 0, 0},
        {"exactly a start but for noise", {"{1}{}a", "{20}{}b", "{40}{}c"}, 21 / 25.0 - 1 / 25.0, 0, 2},
    };
    for (const auto& c : cases) {
        RecordingMessages messages;
        MemoryEditor editor(c.lines);
        EXPECT_EQ(GoToSubtitleAtTime(engine, editor, 25, c.value, c.from, editor.lineCount()), c.caretLine > 0)
            << c.name;
        EXPECT_EQ(editor.caret(), (EditorPos{1, c.caretLine > 0 ? c.caretLine : editor.lineCount()})) << c.name;
        EXPECT_EQ(messages.beeps, c.caretLine > 0 ? 0 : 1) << c.name;
        EXPECT_TRUE(messages.boxes.isEmpty()) << c.name;
    }
}

// Per 30 characters the display time is divided by the text length and multiplied by 30: 0.4 s for
// 15 characters counts as 0.8 s, found with a limit of 1.0 but not 0.7. A time equal to the limit
// is found. A missing end is derived first, so ten characters get 10 * 0.06 + 2 = 2.6 s.
TEST(Finders, FastSubtitleByDisplayTimeOrPerThirtyCharacters)
{
    // 10 s for a long text, then 15 characters shown for 0.4 s, then one character for 10 s.
    const QStringList lines{"[0][100]A long enough subtitle", "[200][204]123456789012345", "[300][400]x"};
    const struct {
        FinderCase c;
        bool per30;
    } cases[] = {
        {{"per 30 characters", lines, 1.0, 0, 2}, true},
        {{"plain display time", lines, 1.0, 0, 2}, false},
        {{"scaled above the limit", lines, 0.7, 0, 0}, true},
        {{"plain below the limit", lines, 0.4, 0, 2}, false},
        {{"the from line is skipped", lines, 1.0, 1, 0}, false},
        {{"missing end from the length", {"[0][]a", "[10][]abcdefghij"}, 2.6, 0, 2}, false},
        {{"unsorted: a next one that starts first cuts nothing", {"[0][]a", "[50][60]b", "[40][45]c"}, 0, 0, 0},
         false},
        {{"empty text counts one character", {"[0][]a", "[0][1]", "[5][]b"}, 3.0, 0, 2}, true},
    };
    for (const auto& [c, per30] : cases) {
        EngineContext engine;
        RecordingMessages messages;
        MemoryEditor editor(c.lines);
        EXPECT_EQ(FindFastSubtitle(engine, editor, 25, c.value, c.from, editor.lineCount(), per30), c.caretLine > 0)
            << c.name;
        expectCaretOrMessage(c, editor, messages);
    }
}

// The result is the 0-based position where a row longer than the maximum begins, or -1. A start
// inside a row passes over that row: the long one at 4 is found from 4 but not from 5. A row of
// exactly the maximum is not long.
TEST(Finders, LongRowInText)
{
    const struct {
        const char* text;
        int start;
        int maximum;
        int found;
    } cases[] = {
        {"abc|defghij", 0, 5, 4},  {"abc|defghij", 1, 5, 4}, {"abc|defghij", 4, 5, 4},
        {"abc|defghij", 5, 5, -1}, {"abcde|x", 0, 5, -1},    {"abcdef|x", 0, 5, 0},
        {"abcdef|x", 1, 5, -1},    {"", 0, 0, -1},           {"ab|", 9, 0, -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FindLongRowInText(c.text, c.start, c.maximum), c.found) << c.text << " " << c.start;
}

// The timing takes six columns and short| six more, so the first hit is at column 13. The second
// line is long enough but is no subtitle, so it is passed over.
TEST(Finders, RepeatedLongRowSearchMovesOn)
{
    EngineContext engine;
    RecordingMessages messages;
    MemoryEditor editor({"{1}{2}short|abcdefgh", "junk abcdefgh", "{1}{2}abcdefgh|x"});
    const EditorPos expected[] = {{13, 1}, {7, 3}};
    for (const EditorPos& pos : expected) {
        const EditorPos caret = editor.caret();
        // The caret is 1-based and the search takes 0-based positions, hence the two subtractions.
        // Starting on the row just found must lead to the next one, or repeating the command would
        // stay in place.
        ASSERT_TRUE(FindLongRow(engine, editor, 5, caret.column - 1, caret.line - 1, editor.lineCount()));
        EXPECT_EQ(editor.caret(), pos);
    }
    EXPECT_FALSE(FindLongRow(engine, editor, 5, 6, 2, editor.lineCount()));
    EXPECT_EQ(messages.boxes.size(), 1);
}

} // namespace

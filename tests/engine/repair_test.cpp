// The repair: each option alone on small texts, the merge of repeated subtitles with its
// gap limit, and how unrecognised lines are treated.
#include "engine/linecheck.h"
#include "engine/memoryeditor.h"
#include "engine/repair.h"
#include "support/enginefakes.h"

#include <gtest/gtest.h>

namespace {

using Option = bool RepairOptions::*;

// Switches each option off by hand, so that the tests don't depend on the defaults of
// RepairOptions. An option added to that struct has to be listed here too; otherwise it keeps its
// default in each test that means to run one option alone.
RepairOptions allOff()
{
    RepairOptions o;
    for (Option option : {&RepairOptions::deleteEmptyLines, &RepairOptions::collapseBlanks,
                          &RepairOptions::trimRowEnds, &RepairOptions::deleteBlanksInNumbers,
                          &RepairOptions::deleteBraceCodes, &RepairOptions::lockDisplayTime,
                          &RepairOptions::correctPunctuation, &RepairOptions::correctDialogueDashes,
                          &RepairOptions::blankAfterDash, &RepairOptions::deleteLoneDash,
                          &RepairOptions::deleteLeadingDots, &RepairOptions::mergeRepeated})
        o.*option = false;
    return o;
}

// Starts from allOff, so an option that isn't named is off, whatever its default.
RepairOptions only(std::initializer_list<Option> options)
{
    RepairOptions o = allOff();
    for (Option option : options)
        o.*option = true;
    return o;
}

// Repairs all the lines at 25 frames per second. The engine comes from the caller, which can set
// TreatUnknownAsText before the call.
QStringList repaired(EngineContext& engine, const QStringList& lines, const RepairOptions& options)
{
    MemoryEditor editor(lines);
    RepairSubtitles(engine, editor, 25, 0, editor.lineCount(), nullptr, options);
    return editor.lines();
}

// Texts repaired inside a subtitle line that keeps its times.
TEST(Repair, EachTextOptionAlone)
{
    // A blank before a mark goes and one is added after it, but not before a digit ("1 ,2" gives
    // "1,2"), a closing quote, another mark or the end of a row. Leading dots get none, and
    // neither do initials: in "J.R.R.Tolkien" only the last dot gains a blank. Blanks already
    // there, as in "1, 2, 3", stay.
    const RepairOptions punctuation = only({&RepairOptions::correctPunctuation});
    // Only a single dash that opens a row and has text behind it counts, also after a brace code;
    // "Well -no", "--Yes" and a bare "-" stay. Without blankAfterDash the blanks after the dash
    // are removed altogether, giving "-Yes".
    const RepairOptions dashes = only({&RepairOptions::correctDialogueDashes, &RepairOptions::blankAfterDash});
    // The narrower options have limits of their own. A lone dash goes only if no other row starts
    // with one, and leading dots go only from a text of one row. Only a single blank between
    // digits is removed, so "2  3" stays, and a "{" that is never closed is not a code.
    const struct {
        RepairOptions options;
        const char* text;
        const char* expected;
    } cases[] = {
        {allOff(), "  Hello ,  world ", "  Hello ,  world "},
        {punctuation, "Hello , world !How are you ?", "Hello, world! How are you?"},
        {punctuation, "Pi is 3.14 at 10:30", "Pi is 3.14 at 10:30"},
        {punctuation, "He said \"Stop.\" Then", "He said \"Stop.\" Then"},
        {punctuation, "He said 'Stop.' Then", "He said 'Stop.' Then"},
        {punctuation, "...and then", "...and then"},
        {punctuation, "\u2026and then\u2026so", "\u2026and then\u2026 so"},
        {punctuation, "Wait...what", "Wait... what"},
        {punctuation, "OK. I see", "OK. I see"},
        {punctuation, "1, 2, 3", "1, 2, 3"},
        {punctuation, "1 ,2", "1,2"},
        {punctuation, "Dr.Smith", "Dr. Smith"},
        {punctuation, "A.B. Smith", "A.B. Smith"},
        {punctuation, "J.R.R.Tolkien", "J.R.R. Tolkien"},
        {punctuation, "Yes.|No./", "Yes.|No./"},
        {punctuation, "{y:i}Hi ,you", "{y:i}Hi, you"},
        {punctuation, "Hi?!", "Hi?!"},
        {dashes, "-Yes|-  No", "- Yes|- No"},
        {only({&RepairOptions::correctDialogueDashes}), "- Yes| -  No", "-Yes|-No"},
        {dashes, "{y:i} -Yes", "{y:i}- Yes"},
        {dashes, "Well -no", "Well -no"},
        {dashes, "--Yes|-", "--Yes|-"},
        {only({&RepairOptions::deleteLoneDash}), "- Hello", "Hello"},
        {only({&RepairOptions::deleteLoneDash}), "- Yes|- No", "- Yes|- No"},
        {only({&RepairOptions::deleteLoneDash}), "-Hello|world", "Hello|world"},
        {only({&RepairOptions::deleteLeadingDots}), ". ..and then", "and then"},
        {only({&RepairOptions::deleteLeadingDots}), "...and|then", "...and|then"},
        {only({&RepairOptions::collapseBlanks}), "  a  b   c ", "a b c "},
        {only({&RepairOptions::trimRowEnds}), "a |  b  ", "a|b"},
        {only({&RepairOptions::deleteBlanksInNumbers}), "1 000 000 and 2  3", "1000000 and 2  3"},
        {only({&RepairOptions::deleteBraceCodes}), "{y:i}Hi{c:$FF} there{", "Hi there{"},
    };
    for (const auto& c : cases) {
        EngineContext engine;
        // The same times stand before input and expectation. With a single line there is no next
        // subtitle to cut the end, so only the text can differ.
        EXPECT_EQ(repaired(engine, {QStringLiteral("{100}{200}") + c.text}, c.options),
                  QStringList{QStringLiteral("{100}{200}") + c.expected})
            << c.text;
    }
}

TEST(Repair, LinesTimesAndMerges)
{
    // The merge needs equal texts and a gap below 0.4 s, which is 10 frames at 25 fps: 110 to 117
    // is 0.28 s and merges, 110 to 122 is 0.48 s and doesn't, and exactly 10 frames keeps both.
    const RepairOptions merge = only({&RepairOptions::mergeRepeated});
    // Ends are corrected even with all options off: a missing one is worked out, and one past the
    // next start is cut to it, 200 to 150. The lock also leaves 4 frames free, giving 146. In
    // "three in a row" the third start, 20, is measured from the first end, 10, not from the
    // merged end 20, so the gap is 10 frames and it stays; in "three close together" it is 2
    // frames.
    const struct {
        const char* name;
        RepairOptions options;
        QStringList lines;
        QStringList expected;
    } cases[] = {
        {"all off: the missing end from the length", allOff(), {"{100}{}Hello"}, {"{100}{158}Hello"}},
        {"all off: the end cut to the next start", allOff(), {"{100}{200}a", "{150}{250}b"},
         {"{100}{150}a", "{150}{250}b"}},
        {"locked before the next subtitle", only({&RepairOptions::lockDisplayTime}),
         {"{100}{200}a", "{150}{250}b"}, {"{100}{146}a", "{150}{250}b"}},
        {"empty lines and subtitles go", only({&RepairOptions::deleteEmptyLines}),
         {"", "{1}{2}", "{3}{4}   ", "{5}{6}  x", ""}, {"{5}{6}x"}},
        {"empty lines kept", allOff(), {"", "{1}{2}", ""}, {"", "{1}{2}", ""}},
        {"repeat within 0.3 s merged", merge, {"{100}{110}Same", "{117}{130}Same", "{140}{150}Other"},
         {"{100}{130}Same", "{140}{150}Other"}},
        {"repeat after 0.5 s kept", merge, {"{100}{110}Same", "{122}{130}Same"},
         {"{100}{110}Same", "{122}{130}Same"}},
        {"a gap of exactly 0.4 s keeps both", merge, {"{0}{5}Same", "{15}{30}Same"},
         {"{0}{5}Same", "{15}{30}Same"}},
        // The merge measures from the end of the subtitle first read, not of the merged one.
        {"three in a row", merge, {"{0}{10}S", "{10}{20}S", "{20}{30}S"}, {"{0}{20}S", "{20}{30}S"}},
        {"three close together", merge, {"{0}{10}S", "{10}{12}S", "{12}{30}S"}, {"{0}{30}S"}},
        {"merged across an empty line", merge, {"{0}{10}S", "", "{12}{20}S"}, {"{0}{20}S", ""}},
        {"the merged line is repaired too",
         only({&RepairOptions::mergeRepeated, &RepairOptions::correctPunctuation, &RepairOptions::lockDisplayTime}),
         {"{0}{10}Hi ,you", "{12}{40}Hi ,you", "{41}{50}x"}, {"{0}{37}Hi, you", "{41}{50}x"}},
        {"merge off", allOff(), {"{100}{110}Same", "{117}{130}Same"}, {"{100}{110}Same", "{117}{130}Same"}},
    };
    for (const auto& c : cases) {
        EngineContext engine;
        RecordingMessages messages;
        EXPECT_EQ(repaired(engine, c.lines, c.options), c.expected) << c.name;
        // A repair must run through without asking the user anything.
        EXPECT_TRUE(messages.boxes.isEmpty()) << c.name;
    }
}

TEST(Repair, UnrecognisedLinesAreTextOnlyWhenTheCheckSaidSo)
{
    // The two equal lines would show a merge of text lines, and the blank line shows that an
    // unrecognised line is left alone even if it holds nothing but blanks. Once lines count as
    // text, the blank one is deleted as empty.
    const QStringList lines{"Hello ,world", "Hello ,world", "   ", "{1}{2}a ,b"};
    const struct {
        bool asText;
        QStringList expected;
    } cases[] = {
        {false, {"Hello ,world", "Hello ,world", "   ", "{1}{2}a, b"}},
        {true, {"Hello, world", "Hello, world", "{1}{2}a, b"}}, // text lines are never merged
    };
    for (const auto& c : cases) {
        EngineContext engine;
        RecordingMessages messages;
        engine.TreatUnknownAsText = c.asText;
        EXPECT_EQ(repaired(engine, lines, RepairOptions{}), c.expected);
        EXPECT_TRUE(messages.boxes.isEmpty());
    }
}

TEST(Repair, StaysInsideItsRangeAsLinesGo)
{
    EngineContext engine;
    MemoryEditor editor({"", "{100}{200}a ,b", "", "", "{300}{400}c ,d"});
    RepairSubtitles(engine, editor, 25, 1, 4, nullptr, RepairOptions{});
    EXPECT_EQ(editor.lines(), (QStringList{"", "{100}{200}a, b", "{300}{400}c ,d"}));
}

} // namespace

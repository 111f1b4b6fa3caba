// Shift, two-point re-timing, display times and frame-rate change over ranges of mixed
// lines: each line keeps its format and rounding, empty and unrecognised lines stay, the
// warnings, the refusals that would divide by zero, and one undo step per operation.
#include "engine/endtimes.h"
#include "engine/ssaline.h"
#include "engine/timing.h"
#include "language/langstr.h"
#include "support/enginefakes.h"
#include "support/undostep.h"

#include <gtest/gtest.h>

namespace {

// Applies each timing operation to a small text and compares all the lines and warnings that
// result. A case travels as a RangeCase through runCases, which prepares the engine, runs the
// operation in an editor and collects the boxes shown. Frames, tenths, whole seconds and
// hundredths appear side by side, because each format rounds the same shift differently. Most
// calls pass 25 as the frame rate, so a second is 25 frames.
const QString Ssa = "Dialogue: Marked=0,%1,%2,NORMAL,00,0000,0000,0000,,Ssa";

QString ssa(const char* start, const char* end)
{
    // Passing both texts in one call fills the two places in a single pass.
    return Ssa.arg(start, end);
}

// Dialogue lines of the program's own header are read as after a scan of it.
void knowOwnSsaFields(EngineContext& engine)
{
    // Fields are counted from 0 by the commas: "Marked=0" lies in field 0, the times in 1 and 2,
    // NORMAL in 3. The text is field 9 because the empty field before it counts too.
    engine.Ssa.StartField = 1;
    engine.Ssa.EndField = 2;
    engine.Ssa.StyleField = 3;
    engine.Ssa.TextField = 9;
}

// A range of every kind of line: lines 1 and 2 are empty and unrecognised.
QStringList mixedLines()
{
    // The third line starts like a time line but has no valid minutes, and the last one has no
    // end, so an operation meets both a rejected line and an open one.
    return {"{250}{300}Text", "", "12:xx: not a subtitle", "[10][20]Mpl", "0:00:05 Time",
            ssa("0:00:01.00", "0:00:02.00"), "{10}{}Open"};
}

struct RangeCase {
    const char* name;
    QStringList lines;
    int first;
    int last;
    QStringList expected;
    QList<int> warnings; // message-table entries of the boxes shown
};

template <typename Operation>
void runCases(EngineContext& engine, const std::vector<RangeCase>& cases, Operation operation)
{
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh engine keeps one case from influencing the next, but it also loses the field
        // numbers, so they must be set again.
        engine = EngineContext{};
        knowOwnSsaFields(engine);
        // It must exist before the operation runs, or the boxes would not be collected.
        RecordingMessages messages;
        const QStringList result = RunAsOneUndoStep(c.lines, [&](EditorInterface& editor) {
            operation(editor, c.first, c.last);
        });
        EXPECT_EQ(result, c.expected);
        QStringList shown, wanted;
        for (const auto& box : messages.boxes) {
            shown << box.text;
            EXPECT_EQ(box.caption, "#80");
            EXPECT_EQ(box.flags, 48);
        }
        for (int entry : c.warnings)
            wanted << QStringLiteral("#%1").arg(entry);
        // Comparing whole lists checks the number and order of the boxes as well, so a case with
        // no warnings fails if a box appears.
        EXPECT_EQ(shown, wanted);
    }
}

TEST(Timing, ShiftMovesStartsAndGivenEndsInEachFormat)
{
    EngineContext engine;
    const QStringList mixed = mixedLines();
    // Builds the expected text from the mixed lines. A null string, written {}, keeps the line,
    // and so does a list that ends early; an empty but non-null string would replace it.
    const auto shifted = [&](QStringList changes) {
        QStringList lines = mixed;
        for (int i = 0; i < changes.size(); ++i)
            if (!changes[i].isNull())
                lines[i] = changes[i];
        return lines;
    };
    struct Shift {
        double offset;
        bool starts;
        bool ends;
        bool quiet;
    };
    // Half a second is 12.5 frames and rounds to 13, so 250 becomes 263 and 10 becomes 23. In
    // tenths it is exactly 5, and the time line goes from 5.5 to 6 s. A time line in the range is
    // rewritten with a colon before its text, even when only ends move. In the last case frame 10
    // is 0.4 s, so a shift of -0.4 reaches 0 without a warning.
    const std::vector<std::pair<Shift, RangeCase>> cases = {
        {{0.5, true, true, false},
         {"both by +0.5", mixed, 0, 7,
          shifted({"{263}{313}Text", {}, {}, "[15][25]Mpl", "0:00:06:Time", ssa("0:00:01.50", "0:00:02.50"),
                   "{23}{}Open"}),
          {}}},
        {{0.5, false, true, false},
         {"only ends; a missing end stays missing", mixed, 0, 7,
          shifted({"{250}{313}Text", {}, {}, "[10][25]Mpl", "0:00:05:Time", ssa("0:00:01.00", "0:00:02.50"),
                   "{10}{}Open"}),
          {}}},
        {{0.5, true, false, false},
         {"only the range", mixed, 3, 5, shifted({{}, {}, {}, "[15][20]Mpl", "0:00:06:Time"}), {}}},
        {{-1.0, true, true, false},
         {"negative times are written and warned about once", mixed, 0, 7,
          shifted({"{225}{275}Text", {}, {}, "[0][10]Mpl", "0:00:04:Time", ssa("0:00:00.00", "0:00:01.00"),
                   "{-15}{}Open"}),
          {LangId::NegativeShowTime}}},
        {{-1.0, true, true, true},
         {"quiet shows nothing", {"{10}{}Open"}, 0, 1, {"{-15}{}Open"}, {}}},
        {{-0.4, true, true, false},
         {"exactly 0 is not negative", {"{10}{}Open"}, 0, 1, {"{0}{}Open"}, {}}},
    };
    // Bindings reach the lambdas through init-captures: clang 14 cannot capture them by name.
    for (const auto& [shift, c] : cases) {
        // Each case runs alone because its offset and flags are bound into the operation.
        runCases(engine, {c}, [&shift = shift, &engine](EditorInterface& editor, int first, int last) {
            ShiftSubtitles(engine, editor, 25, shift.offset, shift.starts, shift.ends, first, last, nullptr,
                           shift.quiet);
        });
    }
}

// An offset of a fraction of a step moves every line of a range by the same rounded
// number of frames (or tenths), so no duration changes whatever float noise does.
TEST(Timing, ShiftByAFractionOfAStepKeepsEveryDuration)
{
    // The offset is rounded once, in the steps of the format: 2.5 s is 62.5 frames and gives 63,
    // 0.0133 s is 0.3325 frames and gives 0, and 0.25 s is 2.5 tenths and gives 3.
    const struct {
        const char* name;
        const char* pattern; // %1 start, %2 end
        int duration;        // in steps
        double offset;
        int steps; // the offset in whole steps
    } cases[] = {
        {"frames, half a frame up", "{%1}{%2}x", 75, 2.5, 63},
        {"frames, half a frame down", "{%1}{%2}x", 75, -2.5, -63},
        {"frames, a third of a frame", "{%1}{%2}x", 40, 0.0133, 0},
        {"frames, half a frame held a hair below", "{%1}{%2}x", 75, 8.7, 218},
        {"tenths, half a tenth up", "[%1][%2]x", 7, 0.25, 3},
        {"tenths, half a tenth down", "[%1][%2]x", 7, -0.25, -3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EngineContext engine;
        QStringList lines, expected;
        // Many starts are tried because the error of a double differs from one frame to the next.
        // From 100 upwards even the shift by -63 stays positive.
        for (int start = 100; start < 400; ++start) {
            lines << QString::fromLatin1(c.pattern).arg(start).arg(start + c.duration);
            expected << QString::fromLatin1(c.pattern).arg(start + c.steps).arg(start + c.duration + c.steps);
        }
        const QStringList result = RunAsOneUndoStep(lines, [&](EditorInterface& editor) {
            ShiftSubtitles(engine, editor, 25, c.offset, true, true, 0, editor.lineCount(), nullptr, true);
        });
        EXPECT_EQ(result, expected);
    }
}

TEST(Timing, LinearDelayMapsTheAnchors)
{
    // The subtitle times 12 and 103 must land on 10 and 100, so the delay grows from 2 to 3 s
    // between them. Halfway, at 57.5, it is 2.5 and gives 55. Outside the anchors the same line is
    // extended, so time 0 becomes negative.
    const struct {
        double t;
        double retimed;
    } cases[] = {{12, 10}, {103, 100}, {57.5, 55}, {0, 10 - 12 * 90.0 / 91}};
    // The function returns a delay, which is subtracted from the old time to get the new one.
    for (const auto& c : cases)
        EXPECT_NEAR(c.t - LinearDelayAt(10, 100, 12, 103, c.t), c.retimed, 1e-9) << c.t;
    EXPECT_DOUBLE_EQ(LinearDelayAt(10, 100, 12, 12, 50), 2.0); // no slope: the first anchor's delay
}

TEST(Timing, RetimeLinearByTwoAnchors)
{
    EngineContext engine;
    // The frame line {300}{600} is 12 s to 24 s. The start maps to 10 s, frame 250; the end maps
    // to 10 + 12 * 90 / 91, about 21.868 s, which is frame 547. One second maps to about -0.88 s,
    // so it is written as -0:00:01 and warned about.
    runCases(engine,
             {{"starts and ends in each format",
               {"0:00:12:a", "", "junk", "0:01:43:b", "[575][]c", "{300}{600}d"},
               0,
               6,
               {"0:00:10:a", "", "junk", "0:01:40:b", "[550][]c", "{250}{547}d"},
               {}},
              {"a negative result is warned about", {"0:00:01:e"}, 0, 1, {"-0:00:01:e"}, {LangId::NegativeShowTime}}},
             [&](EditorInterface& editor, int first, int last) {
                 EXPECT_TRUE(RetimeLinear(engine, editor, 25, first, last, 10, 100, 12, 103, nullptr));
             });
    runCases(engine,
             {{"equal subtitle anchors are refused",
               {"0:00:12:a", "{300}{600}d"},
               0,
               2,
               {"0:00:12:a", "{300}{600}d"},
               {LangId::IncorrectVal}}},
             [&](EditorInterface& editor, int first, int last) {
                 // Anchors only 1e-12 s apart count as equal. The call returns false and leaves
                 // the lines as they were.
                 EXPECT_FALSE(RetimeLinear(engine, editor, 25, first, last, 10, 100, 12, 12 + 1e-12, nullptr));
             });
}

TEST(Timing, SetDisplayTimes)
{
    EngineContext engine;
    struct Options {
        double duration;
        // When off, only missing ends are filled in; when on, given ends are replaced too.
        bool allEnds;
        bool byLength;
        // Cuts an end that comes too close to the next subtitle's start, even an end that was
        // already given.
        bool lock;
        // Removes the ends; an SSA line has no empty form for this and gets 0:00:00.00.
        bool clear;
    };
    // Frame 100 is 4 s, so 2 s more ends on 150. By length, "abcd" gets 56 frames where a fixed 3
    // s would give 75. Locking before {200} cuts to 196, but before {102} that gap would put the
    // end ahead of the start at 100, so the end becomes 102. The next subtitle limits a line even
    // when it lies outside the range, as with the range 0 to 1, and is itself left unchanged. An
    // end of 0, as in {0}{0}, counts as missing.
    const std::vector<std::pair<Options, RangeCase>> cases = {
        {{2, false, false, false, false},
         {"only missing ends", {"{100}{150}x", "", "junk", "{100}{}x", "[10][]m", "0:00:05:t", "{-10}{}neg"}, 0, 7,
          // A negative frame read and written back stays as it was.
          {"{100}{150}x", "", "junk", "{100}{150}x", "[10][30]m", "0:00:05:t", "{-10}{}neg"}, {}}},
        {{2, true, false, false, false},
         {"all ends, also of negative starts", {"{100}{150}x", "{-10}{}neg"}, 0, 2, {"{100}{150}x", "{-10}{40}neg"}, {}}},
        {{3, false, true, false, false},
         {"by text length", {"{100}{}abcd"}, 0, 1, {"{100}{156}abcd"}, {}}},
        {{0, false, false, false, true},
         {"clear", {"{100}{150}x", "[10][20]m", ssa("0:00:01.00", "0:00:02.00")}, 0, 3,
          {"{100}{}x", "[10][]m", ssa("0:00:01.00", "0:00:00.00")}, {}}},
        {{2, false, false, true, false},
         {"locked before the next subtitle, past empty and unrecognised lines",
          {"{100}{300}x", "", "junk", "{200}{}y"}, 0, 4, {"{100}{196}x", "", "junk", "{200}{250}y"}, {}}},
        {{2, false, false, true, false},
         {"locked before the next subtitle past a line that carries none",
          {"{100}{300}x", "{0}{0}", "{200}{}y"}, 0, 3, {"{100}{196}x", "{0}{50}", "{200}{250}y"}, {}}},
        {{5, false, false, true, false},
         {"locked in tenths", {"[10][]a", "[30][]b"}, 0, 2, {"[10][28]a", "[30][80]b"}, {}}},
        {{2, false, false, true, false},
         {"locking leaves a subtitle time on screen", {"{100}{200}x", "{102}{160}y"}, 0, 1,
          {"{100}{102}x", "{102}{160}y"}, {}}},
        {{2, false, false, true, false},
         {"an earlier next start cuts nothing", {"{100}{200}x", "{50}{60}y"}, 0, 1, {"{100}{200}x", "{50}{60}y"}, {}}},
        {{2, false, false, true, false},
         {"an end already before the start is not moved back", {"{100}{50}x", "{60}{70}y"}, 0, 1,
          {"{100}{50}x", "{60}{70}y"}, {}}},
        {{2, false, false, true, false},
         {"a missing end stays missing", {"{-10}{}x", "{0}{}y", "0:00:05:t", "0:00:06:u"}, 0, 4,
          {"{-10}{}x", "{0}{50}y", "0:00:05:t", "0:00:06:u"}, {}}},
        {{2, true, false, true, false},
         {"an end exactly at the gap stays", {"{100}{150}x", "{154}{}y"}, 0, 1, {"{100}{150}x", "{154}{}y"}, {}}},
    };
    for (const auto& [o, c] : cases) {
        runCases(engine, {c}, [&o = o, &engine](EditorInterface& editor, int first, int last) {
            SetDisplayTimes(engine, editor, 25, o.duration, o.allEnds, o.byLength, o.lock, o.clear, first, last,
                            nullptr, ProgressColourBlue);
        });
    }
}

TEST(Timing, ChangeSubtitlesFpsRewritesOnlyFrames)
{
    EngineContext engine;
    // Frame 23976 at 23.976 is 1000 s, which is frame 25000 at 25. Frame 24 gives 25.025 and frame
    // 48 gives 50.05, written as 25 and 50.
    runCases(engine, {{"frames by the rates, other formats keep their times",
               {"{23976}{}a", "", "junk", "[10][20]b", "0:00:05:c", "{24}{48}d"}, 0, 6,
               {"{25000}{}a", "", "junk", "[10][20]b", "0:00:05:c", "{25}{50}d"}, {}}},
             [&](EditorInterface& editor, int first, int last) {
                 EXPECT_TRUE(ChangeSubtitlesFps(engine, editor, 23.976, 25, first, last, nullptr));
             });
    // Either rate being 0 must be refused, with one warning and the lines untouched.
    for (const auto& [source, target] : {std::pair{0.0, 25.0}, std::pair{25.0, 0.0}}) {
        runCases(engine, {{"a rate of 0 is refused", {"{25}{50}a"}, 0, 1, {"{25}{50}a"}, {LangId::IncorrectVal}}},
                 [source = source, target = target, &engine](EditorInterface& editor, int first, int last) {
                     EXPECT_FALSE(ChangeSubtitlesFps(engine, editor, source, target, first, last, nullptr));
                 });
    }
}

TEST(Timing, ProgressEveryTenthLineOfTheText)
{
    EngineContext engine;
    MemoryEditor editor(QStringList(25, "{1}{2}x"));
    RecordingProgress progress;
    ShiftSubtitles(engine, editor, 25, 1, true, true, 5, 25, &progress, true);
    EXPECT_EQ(progress.texts, (QStringList{"25 %", "75 %"}));
    EXPECT_EQ(progress.colours, (QList<quint32>{ProgressColourBlue, ProgressColourBlue}));
}

} // namespace

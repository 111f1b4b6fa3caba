// The range operations on the subtitle editor widget: the same result as on the in-memory
// editor, and each operation is one step of the widget's undo history.
#include "engine/conversion.h"
#include "engine/memoryeditor.h"
#include "engine/repair.h"
#include "engine/rows.h"
#include "engine/sortjoin.h"
#include "engine/ssaheader.h"
#include "engine/ssaline.h"
#include "engine/subtitleline.h"
#include "engine/timing.h"
#include "mainwindow/subtitleeditor.h"
#include "support/enginefakes.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

// One line per case the operations must cope with: a frame-timed line with two rows, an empty
// line, plain text, a line in square-bracket timing without an end, a clock-timed line, and a
// negative start with an empty end. The 6 in the calls below is this list's length, so adding a
// line here means changing those ranges too.
const QStringList mixed = {"{250}{300}Text|two", "", "not a subtitle", "[10][]Mpl a b", "0:00:05 Time",
                           "{-25}{}Neg|x|y"};

// run takes the editor as EditorInterface, so the same call drives both the in-memory editor and
// the widget.
struct Operation {
    const char* name;
    int subtitleFormat;
    std::function<void(EngineContext&, EditorInterface&)> run;
};

// Each entry must change at least one line of mixed, or the test's check that the text differs
// from mixed fails.
const Operation operations[] = {
    {"shift", FormatMicroDvd,
     [](EngineContext& engine, EditorInterface& e) {
         ShiftSubtitles(engine, e, 25, -0.5, true, true, 0, 6, nullptr, true);
     }},
    {"re-time", FormatMicroDvd,
     [](EngineContext& engine, EditorInterface& e) { RetimeLinear(engine, e, 25, 0, 6, 10, 100, 12, 103, nullptr); }},
    {"display times", FormatMicroDvd,
     [](EngineContext& engine, EditorInterface& e) {
         SetDisplayTimes(engine, e, 25, 2, false, true, true, false, 0, 6, nullptr, ProgressColourBlue);
     }},
    {"frame rate", FormatMicroDvd,
     [](EngineContext& engine, EditorInterface& e) { ChangeSubtitlesFps(engine, e, 25, 23.976, 0, 6, nullptr); }},
    {"limit rows", FormatMicroDvd,
     [](EngineContext& engine, EditorInterface& e) { LimitRows(engine, e, 25, 1, 0, 6, nullptr); }},
    {"split rows", FormatMicroDvd,
     [](EngineContext& engine, EditorInterface& e) {
         SplitLongRows(engine, e, 25, true, true, false, 3, 0, 0, 6, nullptr);
     }},
    {"sort", FormatMicroDvd,
     [](EngineContext& engine, EditorInterface& e) { SortSubtitles(engine, e, 25, 0, 6, nullptr); }},
    {"join", FormatMicroDvd,
     [](EngineContext& engine, EditorInterface& e) {
         int end = 6;
         JoinFastSubtitles(engine, e, 25, 2.0, 4.0, 2.0, 0, false, 3, 0, end, nullptr);
     }},
    {"repair", FormatMicroDvd,
     [](EngineContext& engine, EditorInterface& e) { RepairSubtitles(engine, e, 25, 0, 6, nullptr, RepairOptions{}); }},
    {"convert to SSA", FormatMicroDvd,
     [](EngineContext& engine, EditorInterface& e) {
         int first = 0, last = 6;
         ConvertSubtitles(engine, e, 25, FormatSsa, first, last, nullptr, false);
     }},
};

TEST(OperationsOnTheEditorWidget, OneUndoStepEach)
{
    // Engine, in-memory editor and widget are made anew in each round, so no operation sees what
    // an earlier one left.
    for (const Operation& op : operations) {
        SCOPED_TRACE(op.name);
        EngineContext engine;
        RecordingMessages messages;
        engine.SubtitleFormat = op.subtitleFormat;
        MemoryEditor memory(mixed);
        op.run(engine, memory);

        SubtitleEditor widget;
        widget.setLines(mixed);
        op.run(engine, widget);
        EXPECT_EQ(widget.lines(), memory.lines());
        // Without this, an operation that did nothing would pass the comparison above and the undo
        // check below.
        EXPECT_NE(widget.lines(), mixed);
        EXPECT_TRUE(widget.modified());
        widget.undo();
        EXPECT_EQ(widget.lines(), mixed);
        // One undo has brought back the whole text and nothing more can be undone, so the
        // operation made a single step and setLines left none of its own.
        EXPECT_FALSE(widget.document()->isUndoAvailable());
    }

    // From SSA: the header goes and the lines follow, still one step.
    EngineContext engine;
    MemoryEditor converted(mixed);
    int first = 0, last = 6;
    ConvertSubtitles(engine, converted, 25, FormatSsa, first, last, nullptr, false);
    const QStringList ssaText = converted.lines();
    SubtitleEditor widget;
    widget.setLines(ssaText);
    engine.SubtitleFormat = FormatSsa;
    ScanSsaStyles(engine, widget, true);
    // The SSA text has a header besides the subtitles, so the range comes from the widget and not
    // from the 6 used for mixed.
    first = 0, last = widget.lineCount();
    ConvertSubtitles(engine, widget, 25, FormatMpl2, first, last, nullptr, false);
    // Back to six lines: none of the header remains in the count.
    EXPECT_EQ(widget.lineCount(), mixed.size());
    widget.undo();
    // The single undo must bring back the header together with the converted lines.
    EXPECT_EQ(widget.lines(), ssaText);
    EXPECT_FALSE(widget.document()->isUndoAvailable());
}

} // namespace

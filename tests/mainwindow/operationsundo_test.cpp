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

const QStringList mixed = {"{250}{300}Text|two", "", "not a subtitle", "[10][]Mpl a b", "0:00:05 Time",
                           "{-25}{}Neg|x|y"};

struct Operation {
    const char* name;
    int subtitleFormat;
    std::function<void(EditorInterface&)> run;
};

const Operation operations[] = {
    {"shift", FormatMicroDvd, [](EditorInterface& e) { ShiftSubtitles(e, 25, -0.5, true, true, 0, 6, nullptr, true); }},
    {"re-time", FormatMicroDvd, [](EditorInterface& e) { RetimeLinear(e, 25, 0, 6, 10, 100, 12, 103, nullptr); }},
    {"display times", FormatMicroDvd,
     [](EditorInterface& e) { SetDisplayTimes(e, 25, 2, false, true, true, false, 0, 6, nullptr, ProgressColourBlue); }},
    {"frame rate", FormatMicroDvd, [](EditorInterface& e) { ChangeSubtitlesFps(e, 25, 23.976, 0, 6, nullptr); }},
    {"limit rows", FormatMicroDvd, [](EditorInterface& e) { LimitRows(e, 25, 1, 0, 6, nullptr); }},
    {"split rows", FormatMicroDvd, [](EditorInterface& e) { SplitLongRows(e, 25, true, true, false, 3, 0, 0, 6, nullptr); }},
    {"sort", FormatMicroDvd, [](EditorInterface& e) { SortSubtitles(e, 25, 0, 6, nullptr); }},
    {"join", FormatMicroDvd,
     [](EditorInterface& e) {
         int end = 6;
         JoinFastSubtitles(e, 25, 2.0, 4.0, 2.0, 0, false, 3, 0, end, nullptr);
     }},
    {"repair", FormatMicroDvd, [](EditorInterface& e) { RepairSubtitles(e, 25, 0, 6, nullptr, RepairOptions{}); }},
    {"convert to SSA", FormatMicroDvd,
     [](EditorInterface& e) {
         int first = 0, last = 6;
         ConvertSubtitles(e, 25, FormatSsa, first, last, nullptr, false);
     }},
};

TEST(OperationsOnTheEditorWidget, OneUndoStepEach)
{
    for (const Operation& op : operations) {
        SCOPED_TRACE(op.name);
        EngineDefaults defaults;
        RecordingMessages messages;
        engineContext.SubtitleFormat = op.subtitleFormat;
        MemoryEditor memory(mixed);
        op.run(memory);

        SubtitleEditor widget;
        widget.setLines(mixed);
        op.run(widget);
        EXPECT_EQ(widget.lines(), memory.lines());
        EXPECT_NE(widget.lines(), mixed);
        EXPECT_TRUE(widget.modified());
        widget.undo();
        EXPECT_EQ(widget.lines(), mixed);
        EXPECT_FALSE(widget.document()->isUndoAvailable());
    }

    // From SSA: the header goes and the lines follow, still one step.
    EngineDefaults defaults;
    MemoryEditor converted(mixed);
    int first = 0, last = 6;
    ConvertSubtitles(converted, 25, FormatSsa, first, last, nullptr, false);
    const QStringList ssaText = converted.lines();
    SubtitleEditor widget;
    widget.setLines(ssaText);
    engineContext.SubtitleFormat = FormatSsa;
    ScanSsaStyles(widget, true);
    first = 0, last = widget.lineCount();
    ConvertSubtitles(widget, 25, FormatMpl2, first, last, nullptr, false);
    EXPECT_EQ(widget.lineCount(), mixed.size());
    widget.undo();
    EXPECT_EQ(widget.lines(), ssaText);
    EXPECT_FALSE(widget.document()->isUndoAvailable());
}

} // namespace

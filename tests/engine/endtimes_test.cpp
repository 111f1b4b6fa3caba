// Derived ends and the neighbour search: look-ahead limits, sentinels, skipped lines,
// clipping before the next start, and comparisons that ignore rounding noise.
#include "engine/conversion.h"
#include "engine/endtimes.h"
#include "engine/memoryeditor.h"
#include "engine/repair.h"
#include "engine/ssaheader.h"
#include "engine/subtitleline.h"
#include "engine/timing.h"
#include "support/enginefakes.h"

#include <gtest/gtest.h>

namespace {

QStringList linesWithSubtitleAt(int count, int at)
{
    QStringList lines;
    for (int i = 0; i < count; ++i)
        lines << (i == at ? "{100}{200}Found" : i % 2 ? "" : "not a subtitle");
    return lines;
}

TEST(EndTimes, ReadSubtitleAtDerivesAndClipsTheEnd)
{
    EngineContext engine;
    const struct {
        QStringList lines;
        double fps;
        double end;
        int index;
    } cases[] = {
        {{"{25}{}Hello", "", "{100}{}Next"}, 25, 1.0 + 5 * 0.02 * 3.0 + 2.0, 3},
        {{"{25}{}Hello", "", "{40}{}Next"}, 25, 1.6, 3},
        {{"{25}{}Hello", "", "{40}{}Next"}, 0, 1.6, 3},       // a fps of 0 counts as 25
        {{"{100}{}Hello", "{50}{}Unsorted"}, 25, 4.0 + 5 * 0.02 * 3.0 + 2.0, 2}, // only a later start cuts
        {{"{100}{}Hello", "{100}{}Same", "{120}{}Later"}, 25, 4.8, 3},           // past those starting together
        {{"{100}{}Hello", "{100}{}Same", "{50}{}Earlier", "{120}{}Later"}, 25, 4.0 + 5 * 0.02 * 3.0 + 2.0, 3},
        {{"{25}{30}Hi", "{100}{}Next"}, 25, 1.2, 2},          // a given end stays
        {{"{25}{}Hello"}, 25, 1.0 + 5 * 0.02 * 3.0 + 2.0, 1}, // no neighbour: no clipping
        {{"[10][]abcde", "{165}{}x"}, 50, 1.0 + 5 * 0.02 * 3.0 + 2.0, 2}, // equal but for noise
    };
    for (const auto& c : cases) {
        MemoryEditor editor(c.lines);
        int code, index = 0;
        double start, end;
        QString text;
        EXPECT_EQ(ReadSubtitleAt(engine, editor, c.fps, code, index, start, end, text, 10), 1);
        EXPECT_DOUBLE_EQ(end, c.end) << c.lines.join('/').toStdString();
        EXPECT_EQ(index, c.index) << c.lines.join('/').toStdString();
    }
}

// Past subtitles that start together, the start that cuts an end back is looked for as far
// as the neighbour search looks: the line at offset lookAhead + 1 and no further.
TEST(EndTimes, TheCuttingStartIsLookedForAsFarAsTheNextSubtitle)
{
    EngineContext engine;
    for (const int laterAt : {12, 13}) {
        QStringList lines{"{100}{}Hello", "{100}{}Same"};
        while (lines.size() < laterAt)
            lines << "";
        lines << "{120}{}Later";
        MemoryEditor editor(lines);
        int index = 1;
        const double cut = NextCuttingStart(engine, editor, 25, index, 4.0, 10);
        EXPECT_DOUBLE_EQ(cut, laterAt == 12 ? 4.8 : NoNextSubtitleTime) << laterAt;
        EXPECT_EQ(index, laterAt == 12 ? 13 : 12) << laterAt;
    }
}

TEST(EndTimes, NeighbourSearchLooksAFixedNumberOfLinesAhead)
{
    EngineContext engine;
    const struct {
        bool forward;
        int count;
        int subtitleAt;
        int from;
        int result;
        int index;
    } cases[] = {
        {true, 30, 16, 5, 1, 17},   // offset 11 is the last line looked at
        {true, 30, 17, 5, 0, 16},   // offset 12 is not reached
        {true, 10, 9, 9, 1, 10},    // from the last line
        {true, 10, -1, 3, 0, 10},   // lines run out
        {true, 10, 4, 4, 1, 5},
        {false, 30, 8, 19, 1, 7},   // offset 11
        {false, 30, 7, 19, 0, 8},   // offset 12 is not reached
        {false, 10, 0, 3, 1, -1},
        {false, 10, -1, 0, 0, -1},  // line 0 is no subtitle
        {false, 10, 2, 11, 1, 1},   // lines past the end read as empty
    };
    for (const auto& c : cases) {
        MemoryEditor editor(linesWithSubtitleAt(c.count, c.subtitleAt));
        int index = c.from;
        double start, end;
        QString text;
        const int result = c.forward ? FindNextSubtitle(engine, editor, 25, index, start, end, text, 10)
                                     : FindPreviousSubtitle(engine, editor, 25, index, start, end, text, 10);
        const double sentinel = c.forward ? 99999999 : -99999999;
        SCOPED_TRACE(testing::Message() << c.forward << " " << c.subtitleAt);
        EXPECT_EQ(result, c.result);
        EXPECT_EQ(index, c.index);
        EXPECT_EQ(text, c.result ? "Found" : c.forward ? "END OF SUBTITLES!!!" : "BEGIN OF SUBTITLES!!!");
        EXPECT_DOUBLE_EQ(start, c.result ? 4.0 : sentinel);
        EXPECT_DOUBLE_EQ(end, c.result ? 8.0 : sentinel);
    }
}

TEST(EndTimes, EmptySubtitlesAreNoNeighbours)
{
    EngineContext engine;
    MemoryEditor editor({"{0}{0}", "{0}{0}x"});
    int index = 0;
    double start, end;
    QString text;
    EXPECT_EQ(FindNextSubtitle(engine, editor, 25, index, start, end, text, 10), 1);
    EXPECT_EQ(index, 2);
    EXPECT_EQ(text, "x");
    index = 0;
    EXPECT_EQ(FindPreviousSubtitle(engine, editor, 25, index, start, end, text, 10), 0);
}

TEST(EndTimes, LimitEndBeforeNextKeepsTheGap)
{
    EngineContext engine;
    EXPECT_NEAR(LimitEndBeforeNext(engine, FormatMicroDvd, 25, 10.0, 10.1), 9.94, 1e-12);
    EXPECT_NEAR(LimitEndBeforeNext(engine, FormatMpl2, 25, 10.0, 10.1), 9.94, 1e-12);
    EXPECT_EQ(LimitEndBeforeNext(engine, FormatMicroDvd, 25, 5.0, 10.1), 5.0);
    EXPECT_EQ(LimitEndBeforeNext(engine, FormatMicroDvd, 25, 3.14, 3.3), 3.14); // equal but for noise
    EXPECT_DOUBLE_EQ(LimitEndBeforeNext(engine, FormatMicroDvd, 0, 10.0, 10.0), 6.0); // fps 0 counts as 1
    engine.Options.HideTimeDifferent = 0;
    EXPECT_EQ(LimitEndBeforeNext(engine, FormatMicroDvd, 25, 10.0, 10.1), 10.0);
}

// A subtitle that has a length keeps one wherever an end is kept before the next start:
// where the frames kept free (HideTimeDifferent, 4) would leave it none, it ends at the next
// start itself, as the exports show it; otherwise the gap stays. Through the conversion to
// SubStation Alpha, the repair that locks the display time and the display-time command.
TEST(EndTimes, ASubtitleWithALengthKeepsOneBeforeTheNextStart)
{
    const struct {
        const char* name;
        const char* next; // the second line, after «{100}{150}A» at 25 fps
        const char* microDvd;
        const char* ssaEnd;
    } cases[] = {
        {"the next start 1 frame after", "{101}{200}B", "{100}{101}A", "0:00:04.04"},
        {"4 frames after: the gap would leave nothing", "{104}{200}B", "{100}{104}A", "0:00:04.16"},
        {"5 frames after: the gap leaves a frame", "{105}{200}B", "{100}{101}A", "0:00:04.04"},
        {"two on one frame: each keeps its end", "{100}{200}B", "{100}{150}A", "0:00:06.00"},
        {"out of order: an earlier start cuts nothing", "{90}{200}B", "{100}{150}A", "0:00:06.00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QStringList text{"{100}{150}A", QString::fromLatin1(c.next), "{300}{400}C"};
        EngineContext engine;
        SetSsaHeaderValues(engine);

        MemoryEditor converted(text);
        engine.SubtitleFormat = FormatMicroDvd;
        int first = 0, last = converted.lineCount();
        ASSERT_EQ(ConvertSubtitles(engine, converted, 25, FormatSsa, first, last, nullptr, false),
                  ConversionResult::Converted);
        const QString dialogue = converted.line(engine.Ssa.FirstDialogueLine);
        EXPECT_TRUE(dialogue.contains(QStringLiteral(",0:00:04.00,%1,").arg(QLatin1String(c.ssaEnd))))
            << dialogue.toStdString();

        MemoryEditor repaired(text);
        RepairSubtitles(engine, repaired, 25, 0, repaired.lineCount(), nullptr, RepairOptions{}); // locks the display time
        EXPECT_EQ(repaired.line(0), QLatin1String(c.microDvd));

        MemoryEditor timed(text);
        SetDisplayTimes(engine, timed, 25, 2, false, false, true, false, 0, timed.lineCount(), nullptr,
                        ProgressColourBlue);
        EXPECT_EQ(timed.line(0), QLatin1String(c.microDvd));
    }
}

TEST(EndTimes, DurationFromTextLengthUsesTheOptions)
{
    EngineContext engine;
    EXPECT_DOUBLE_EQ(DurationFromTextLength(engine, QString(50, u'x'), 3.0), 5.0);
    engine.Options.AdditionalPlus = 0.5f;
    EXPECT_DOUBLE_EQ(DurationFromTextLength(engine, "", 3.0), 0.5);
}

} // namespace

#include "engine/timing.h"

#include "engine/endtimes.h"
#include "engine/enginehost.h"
#include "engine/linewalk.h"
#include "engine/subtitleline.h"
#include "engine/texthelpers.h"
#include "language/langstr.h"

#include <cmath>

namespace {

// A time counts as negative when it lies below 0 by more than rounding noise.
bool isNegative(double seconds)
{
    return seconds < -TimeTolerance;
}

void warn(int entry)
{
    EngineMessageBox(EngineMessage(entry), EngineMessage(LangId::CaptionWarning), MessageBoxIconWarning);
}

// Walks the range with the same rate on both sides.
void rewrite(const EngineContext& engine, EditorInterface& editor, double fps, int first, int last,
             ProgressSink* statusBar, const std::function<void(int index, SubtitleValues& subtitle)>& change)
{
    RewriteSubtitleLines(engine, editor, fps, fps, first, last, statusBar, ProgressColourBlue, UnknownLines::Skip,
                         change);
}

} // namespace

void ShiftSubtitles(const EngineContext& engine, EditorInterface& editor, double fps, double offset, bool shiftStarts,
                    bool shiftEnds, int first, int last, ProgressSink* statusBar, bool quiet)
{
    // Lines counted in steps (MicroDVD frames, MPL2 tenths) move by one whole number of
    // steps, the offset rounded once for the whole range: rounding each shifted time on its
    // own lets float noise move one time of an offset of x.5 steps up and another down,
    // which changes durations.
    const double frameRate = fps == 0 ? 1.0 : fps;
    const auto shifted = [&](int code, double seconds) {
        const double steps = code == FormatMicroDvd ? frameRate : code == FormatMpl2 ? 10.0 : 0.0;
        if (steps == 0)
            return seconds + offset;
        return (RoundTimeUnits(seconds * steps) + RoundTimeUnits(offset * steps)) / steps;
    };
    bool negative = false;
    rewrite(engine, editor, fps, first, last, statusBar, [&](int, SubtitleValues& s) {
        if (shiftStarts)
            s.start = shifted(s.code, s.start);
        if (shiftEnds && s.end != 0)
            s.end = shifted(s.code, s.end);
        negative = negative || isNegative(s.start) || isNegative(s.end);
    });
    if (negative && !quiet)
        warn(LangId::NegativeShowTime);
}

double LinearDelayAt(double M1, double M2, double T1, double T2, double t)
{
    const double d1 = T1 - M1;
    const double d2 = T2 - M2;
    if (std::abs(T2 - T1) <= TimeTolerance)
        return d1;
    return d1 + (d2 - d1) / (T2 - T1) * (t - T1);
}

bool RetimeLinear(const EngineContext& engine, EditorInterface& editor, double fps, int first, int last, double M1,
                  double M2, double T1, double T2, ProgressSink* statusBar)
{
    if (std::abs(T2 - T1) <= TimeTolerance) {
        warn(LangId::IncorrectVal);
        return false;
    }
    bool negative = false;
    rewrite(engine, editor, fps, first, last, statusBar, [&](int, SubtitleValues& s) {
        s.start -= LinearDelayAt(M1, M2, T1, T2, s.start);
        if (s.end != 0)
            s.end -= LinearDelayAt(M1, M2, T1, T2, s.end);
        negative = negative || isNegative(s.start) || isNegative(s.end);
    });
    if (negative)
        warn(LangId::NegativeShowTime);
    return true;
}

void SetDisplayTimes(const EngineContext& engine, EditorInterface& editor, double fps, double duration, bool allEnds,
                     bool byLength, bool lockBeforeNext, bool clear, int first, int last, ProgressSink* statusBar,
                     quint32 colour)
{
    // The walk writes the lines back only at its end, so the next subtitle found for one
    // line is that of every line from there up to it: each is read once, not twice.
    int searchedFrom = -1;
    int nextIndex = -1;
    double nextStart = 0;
    // The line after each one is read for the search and handed on to the walk.
    LineReadAhead ahead;
    const int count = editor.lineCount();
    RewriteSubtitleLines(engine, editor, fps, fps, first, last, statusBar, colour, UnknownLines::Skip,
                         [&](int index, SubtitleValues& s) {
        if (clear) {
            s.end = 0;
            return;
        }
        if (allEnds || (s.end == 0 && !isNegative(s.start)))
            s.end = s.start + (byLength ? DurationFromTextLength(engine, s.text, duration) : duration);
        if (!lockBeforeNext || s.end == 0)
            return;
        const int from = index + 1;
        if (searchedFrom < 0 || from < searchedFrom || from > nextIndex) {
            if (from < count && from < last)
                ahead.readLine(engine, editor, from, fps);
            if (ahead.index == from && IsNeighbourSubtitle(ahead.parsed, ahead.values.start, ahead.values.text)) {
                nextStart = ahead.values.start;
                nextIndex = from;
            } else {
                int next = from;
                double nextEnd;
                QString nextText;
                if (FindNextSubtitle(engine, editor, fps, next, nextStart, nextEnd, nextText, WholeTextLookAhead) != 1) {
                    searchedFrom = -1;
                    return;
                }
                nextIndex = next - 1; // the search leaves the index behind the subtitle found
            }
            searchedFrom = from;
        }
        // Past subtitles that start together with this one, the search goes on.
        int after = nextIndex + 1;
        const double cut = StartsTogether(nextStart, s.start)
            ? NextCuttingStart(engine, editor, fps, after, s.start, WholeTextLookAhead)
            : CuttingStart(s.start, nextStart);
        s.end = LockEndBeforeNext(engine, s.code, fps, s.start, s.end, cut);
    }, &ahead);
}

bool ChangeSubtitlesFps(const EngineContext& engine, EditorInterface& editor, double sourceFps, double targetFps,
                        int first, int last, ProgressSink* statusBar)
{
    if (sourceFps == 0 || targetFps == 0) {
        warn(LangId::IncorrectVal);
        return false;
    }
    RewriteSubtitleLines(engine, editor, sourceFps, targetFps, first, last, statusBar, ProgressColourBlue,
                         UnknownLines::Skip, [](int, SubtitleValues&) {});
    return true;
}

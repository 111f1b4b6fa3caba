/*
 * Finds the subtitles around a line and settles when a subtitle ends. Both searches share
 * walkToNeighbour, which steps over lines that carry no subtitle and moves the caller's index as
 * it goes. ReadSubtitleAt parses a line, then CompleteSubtitleEnd searches on from the next one
 * for the start that may cut the end back, and CompletedEnd applies it. LockEndBeforeNext is a
 * separate step that also keeps some frames free before the next start.
 */
#include "engine/endtimes.h"

#include "engine/enginehost.h"
#include "engine/subtitleline.h"
#include "engine/texthelpers.h"

#include <cmath>

namespace {

bool isNeighbour(const EngineContext& engine, const QString& line, double fps, double& start, double& end,
                 QString& text)
{
    int code;
    double lineStart = 0, lineEnd = 0;
    QString lineText;
    // Parsed into locals, so a rejected line leaves the caller's values as they were.
    if (!ParseFilledSubtitleLine(engine, line, fps, code, lineStart, lineEnd, lineText)
        || !IsNeighbourSubtitle(1, lineStart, lineText))
        return false;
    start = lineStart;
    end = lineEnd;
    text = lineText;
    return true;
}

// Walks from `index` by `step` until a neighbour is found, the look-ahead is used up or the
// lines end; true when found, with `index` at the neighbour.
bool walkToNeighbour(const EngineContext& engine, const EditorInterface& editor, double fps, int& index, int step,
                     double& start, double& end, QString& text, int lookAhead)
{
    const int first = index;
    const int count = editor.lineCount();
    while (step > 0 ? index < count : index >= 0) {
        if (isNeighbour(engine, editor.line(index), fps, start, end, text))
            return true;
        if ((qint64(index) - first) * step > lookAhead)
            return false;
        index += step;
    }
    return false;
}

} // namespace

bool IsNeighbourSubtitle(int parsed, double start, const QString& text)
{
    return parsed == 1 && !(start == 0 && text.isEmpty());
}

double DurationFromTextLength(const EngineContext& engine, const QString& text, double factor)
{
    // With factor 3 and 2 additional seconds, 50 characters give 50 × 0.02 × 3 + 2 = 5 seconds.
    return text.size() * 0.02 * factor + engine.Options.AdditionalPlus;
}

int FindNextSubtitle(const EngineContext& engine, const EditorInterface& editor, double fps, int& index, double& start,
                     double& end, QString& text, int lookAhead)
{
    if (walkToNeighbour(engine, editor, fps, index, 1, start, end, text, lookAhead)) {
        // Leaves the index past the neighbour, so a repeated call goes on to the next one instead
        // of finding the same line again.
        ++index;
        return 1;
    }
    start = end = NoNextSubtitleTime;
    text = QString::fromLatin1(NoNextSubtitleText);
    return 0;
}

int FindPreviousSubtitle(const EngineContext& engine, const EditorInterface& editor, double fps, int& index,
                         double& start, double& end, QString& text, int lookAhead)
{
    if (walkToNeighbour(engine, editor, fps, index, -1, start, end, text, lookAhead)) {
        --index;
        return 1;
    }
    start = end = NoPreviousSubtitleTime;
    text = QString::fromLatin1(NoPreviousSubtitleText);
    return 0;
}

int ReadSubtitleAt(const EngineContext& engine, const EditorInterface& editor, double fps, int& code, int& index,
                   double& start, double& end, QString& text, int lookAhead)
{
    if (fps == 0)
        fps = 25.0;
    // The result of the parse is not tested, so these values stand wherever it sets nothing.
    code = FormatNone;
    start = end = 0;
    text.clear();
    ParseSubtitleLine(engine, editor.line(index), fps, code, start, end, text);
    CompleteSubtitleEnd(engine, editor, fps, index, start, end, text, lookAhead);
    return 1;
}

void CompleteSubtitleEnd(const EngineContext& engine, const EditorInterface& editor, double fps, int& index,
                         double start, double& end, const QString& text, int lookAhead)
{
    // The search must begin behind the subtitle's own line, or it would find the subtitle itself
    // first.
    ++index;
    end = CompletedEnd(engine, start, end, text, NextCuttingStart(engine, editor, fps, index, start, lookAhead));
}

bool StartsTogether(double a, double b)
{
    return std::abs(a - b) <= TimeTolerance;
}

double CuttingStart(double start, double nextStart)
{
    return nextStart > start ? nextStart : NoNextSubtitleTime;
}

double NextCuttingStart(const EngineContext& engine, const EditorInterface& editor, double fps, int& index,
                        double start, int lookAhead)
{
    // The last line a search from the first index looks at; each further search looks
    // only that far.
    const qint64 reach = qint64(index) + lookAhead + 1;
    double nextStart, nextEnd;
    QString nextText;
    return CuttingStartAmong(start, [&]() -> std::optional<double> {
        // The remaining look-ahead shrinks as the index advances, so subtitles that start together
        // don't extend the search. From index 11 with look-ahead 4, reach is 16; after a neighbour
        // at 12 the next search starts at 13 with 16 - 13 - 1 = 2 and again ends at 16.
        if (index > reach
            || FindNextSubtitle(engine, editor, fps, index, nextStart, nextEnd, nextText, int(reach - index - 1)) != 1)
            return std::nullopt;
        return nextStart;
    });
}

double CompletedEnd(const EngineContext& engine, double start, double end, const QString& text, double nextStart)
{
    // The derived end comes first so that the limits below apply to it as well: start 10 with 25
    // characters, factor 3 and 2 additional seconds gives 13.5, which a next start of 12 cuts to
    // 12.
    if (end == 0)
        end = start + DurationFromTextLength(engine, text, engine.Options.Among50Chars);
    if (end > nextStart + TimeTolerance)
        end = nextStart;
    if (end < start - TimeTolerance)
        end = start;
    return end;
}

double TimeUnitsPerSecond(int code, double fps)
{
    switch (code) {
    case FormatTimeHH:
    case FormatTimeH: return 1;
    case FormatMicroDvd: return fps > 0 ? fps : 1.0;
    case FormatMpl2: return 10;
    case FormatSsa: return 100;
    default: return 1000;
    }
}

double LimitEndBeforeNext(const EngineContext& engine, int code, double fps, double end, double nextStart)
{
    if (fps == 0)
        fps = 1.0;
    const int frames = engine.Options.HideTimeDifferent;
    // Both branches give frames / fps in seconds, the MPL2 one by way of tenths. 4 frames at 25
    // fps are 0.16, so before a next start of 12 an end of 13 becomes 11.84 and an end of 11.5
    // stays.
    const double gap = code == FormatMpl2 ? (frames * 10.0 / fps) * 0.1 : frames / fps;
    const double limit = nextStart - gap;
    return limit < end - TimeTolerance ? limit : end;
}

double LockEndBeforeNext(const EngineContext& engine, int code, double fps, double start, double end, double nextStart)
{
    if (nextStart == NoNextSubtitleTime || end <= start + TimeTolerance)
        return end;
    const double limited = LimitEndBeforeNext(engine, code, fps, end, nextStart);
    const double units = TimeUnitsPerSecond(code, fps);
    // Compared in the format's own units, because a time that is positive in seconds can vanish
    // once written. With start 10, end 11, next start 10.1 and 4 frames at 25 fps the limit is
    // 9.94, before the start, so the end becomes 10.1. Below, qMax keeps a next start earlier than
    // the subtitle from pulling the end before its start.
    if (TimeInUnits(limited, units) > TimeInUnits(start, units))
        return limited;
    // The frames kept free would leave the subtitle no time on screen: it stays until the
    // next one comes, as the exports show it.
    return qMin(end, qMax(nextStart, start));
}

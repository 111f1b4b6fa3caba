// Delay measurements and their order.
#include "mainwindow/delaymeasurement.h"

#include "engine/subtitleline.h"

// Keeps two anchors, each pairing a subtitle line's time with a movie position, for a two-point
// re-timing. Take parses the line through MeasuredSubtitleTime and stores the pair; InOrder and
// Times read both back. Take compares only movie times, so two taken measurements can still have
// reversed subtitle times, which InOrder catches.
void MeasuredDelays::Clear()
{
    Start = {};
    End = {};
}

std::optional<double> MeasuredSubtitleTime(const EngineContext& engine, const QString& line, double fps,
                                           double reactionSpeed, bool reactionToo)
{
    if (line.isEmpty() || !IsSubtitleLine(engine, line))
        return std::nullopt;
    int code = 0;
    double start = 0;
    double end = 0;
    QString text;
    if (!ParseFilledSubtitleLine(engine, line, fps, code, start, end, text))
        return std::nullopt;
    return reactionToo ? start - reactionSpeed : start;
}

MeasurementResult MeasuredDelays::Take(const EngineContext& engine, bool isEnd, int lineNumber, const QString& line,
                                       double fps, double reactionSpeed, bool reactionToo, double position)
{
    DelayMeasurement& measurement = isEnd ? End : Start;
    const DelayMeasurement& other = isEnd ? Start : End;
    const std::optional<double> subtitleTime = MeasuredSubtitleTime(engine, line, fps, reactionSpeed, reactionToo);
    if (!subtitleTime) {
        // A measurement taken earlier stays valid here with its old text and times; only its line
        // number moves.
        measurement.lineNumber = lineNumber;
        return MeasurementResult::NoSubtitle;
    }
    // Only the opposite measurement limits the position, so either one can be taken again. With a
    // start at movie time 100, an end at 100 is refused and one at 100.5 is taken.
    if (other.taken && (isEnd ? position <= other.movieTime : position >= other.movieTime))
        return MeasurementResult::Refused;
    measurement.taken = true;
    measurement.lineNumber = lineNumber;
    measurement.lineText = line;
    measurement.subtitleTime = *subtitleTime;
    measurement.movieTime = position;
    return MeasurementResult::Taken;
}

bool MeasuredDelays::InOrder() const
{
    const DelayMeasurement& s = Start;
    const DelayMeasurement& e = End;
    return s.taken && e.taken && e.subtitleTime > s.subtitleTime && e.movieTime > s.movieTime;
}

DelayMeasurementTimes MeasuredDelays::Times() const
{
    if (!Start.taken || !End.taken)
        return {};
    return {Start.subtitleTime, Start.movieTime, End.subtitleTime, End.movieTime};
}

#pragma once
// Delay measurements: a subtitle line compared with the sound of the movie. The start and
// the end measurement (one near the start of the film, one near its end) give the two
// anchors of the two-point re-timing, which stretches drifting subtitles onto the movie.
// The open movie's session holds them (MovieSession::Delays); they are taken by the
// measuring commands (seekcommands.cpp), forgotten when the movie is closed, and read by
// the re-timing and the command states.

#include "engine/enginehost.h"
#include "playback/moviedisplays.h"

#include <QString>
#include <optional>

struct DelayMeasurement {
    bool taken = false;
    int lineNumber = 0;  // 1-based editor line it was taken on
    QString lineText;
    double subtitleTime = 0; // the line's start, less the reaction time when asked
    double movieTime = 0;    // the player's position when it was taken
};

// The subtitle time a line is measured by: its start, less the reaction time when
// `reactionToo`. Nothing for an empty line or one in no line format.
std::optional<double> MeasuredSubtitleTime(const EngineContext& engine, const QString& line, double fps,
                                           double reactionSpeed, bool reactionToo);

enum class MeasurementResult {
    NoSubtitle, // only the line number was stored
    Taken,
    Refused, // the movie time is not after the start measurement's (or before the end one's)
};

// The start and the end measurement of one movie.
class MeasuredDelays {
public:
    DelayMeasurement Start;
    DelayMeasurement End;

    // Forgets both measurements.
    void Clear();

    // Takes the start (isEnd false) or end measurement on a 1-based line at the movie time
    // `position`. A line that is no subtitle keeps only its number. A measurement whose
    // movie time would not lie strictly after the start measurement's (before the end
    // measurement's) is refused and changes nothing: the anchors would collapse or reverse.
    MeasurementResult Take(const EngineContext& engine, bool isEnd, int lineNumber, const QString& line, double fps,
                           double reactionSpeed, bool reactionToo, double position);

    // Both measurements are taken and the end one lies strictly later in subtitle time and
    // in movie time: the two-point re-timing may run.
    bool InOrder() const;

    // The times the command states read: those of both measurements when both are taken,
    // else all 0 (nothing in order).
    DelayMeasurementTimes Times() const;
};

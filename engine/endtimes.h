#pragma once
// Ends derived from the length of the text, kept before the start of the next subtitle,
// and the search for the neighbouring subtitles of a line. A neighbour is a line that is
// not empty, is a subtitle line and has a start other than 0 or some text ("{0}{0}"
// carries no subtitle). Line indexes are 0-based; the look-ahead is a number of lines.

#include "engine/editorinterface.h"
#include "engine/enginehost.h"

#include <QString>
#include <optional>

// Times closer than this count as equal, so values that are exact in frames or tenths
// compare as they would in exact arithmetic.
inline constexpr double TimeTolerance = 1e-9;

// The look-ahead of a search through the whole rest of the text.
inline constexpr int WholeTextLookAhead = 9999999;

// What the searches report when there is no neighbour.
inline constexpr double NoNextSubtitleTime = 99999999;
inline constexpr double NoPreviousSubtitleTime = -99999999;
inline constexpr const char* NoNextSubtitleText = "END OF SUBTITLES!!!";
inline constexpr const char* NoPreviousSubtitleText = "BEGIN OF SUBTITLES!!!";

// Whether a line ParseSubtitleLine returned `parsed` for, with this start and text, is a
// neighbour.
bool IsNeighbourSubtitle(int parsed, double start, const QString& text);

// Display time of a text: its characters × 0.02 × factor + the additional seconds
// (AdditionalPlus). Callers pass Among50Chars as the factor.
double DurationFromTextLength(const EngineContext& engine, const QString& text, double factor);

// Whether two starts are the same time, rounding noise aside.
bool StartsTogether(double a, double b);

// Of a neighbour that does not start together with a subtitle starting at `start`: its
// start when it cuts the subtitle's end back, that is when it is later; else
// NoNextSubtitleTime.
double CuttingStart(double start, double nextStart);

// The start that cuts back the end of a subtitle starting at `start`, of the neighbours
// that follow it in the text, each start given by `nextNeighbour` in turn (none when there
// are no more): the first that starts at another time, when it starts later. Only a later
// start cuts an end back: subtitles that start together (two speakers, the movie
// information over the first subtitle) each keep their own end, and so does a subtitle
// whose next one in the text starts earlier (a text out of time order).
// NoNextSubtitleTime when nothing cuts.
template <typename NextNeighbour>
double CuttingStartAmong(double start, NextNeighbour nextNeighbour)
{
    for (;;) {
        const std::optional<double> next = nextNeighbour();
        if (!next)
            return NoNextSubtitleTime;
        if (!StartsTogether(*next, start))
            return CuttingStart(start, *next);
    }
}

// CuttingStartAmong over the neighbours of the text from line `index` on, searched as
// FindNextSubtitle searches with the look-ahead (no line past index + lookAhead + 1 is
// looked at); the index is left past the neighbour that decided, or where the search gave
// up.
double NextCuttingStart(const EngineContext& engine, const EditorInterface& editor, double fps, int& index,
                        double start, int lookAhead);

// The end of a subtitle completed as ReadSubtitleAt completes it, the start that cuts it
// back being nextStart (NoNextSubtitleTime when none does).
double CompletedEnd(const EngineContext& engine, double start, double end, const QString& text, double nextStart);

// Completes the end of a subtitle read from line `index` as ReadSubtitleAt does, the
// index moved as it moves it; fps must not be 0.
void CompleteSubtitleEnd(const EngineContext& engine, const EditorInterface& editor, double fps, int& index,
                         double start, double& end, const QString& text, int lookAhead);

// Reads the subtitle at line `index` (a fps of 0 counts as 25) and completes its end: a
// missing end comes from the text length, an end after the start that cuts it back
// (NextCuttingStart from the next line) becomes that start, and an end before the start
// becomes the start. The index is left where that search left it. Always 1.
int ReadSubtitleAt(const EngineContext& engine, const EditorInterface& editor, double fps, int& code, int& index,
                   double& start, double& end, QString& text, int lookAhead);

// Searches from line `index` onward for a neighbour, giving up once more than lookAhead
// lines past the first have been looked at. 1 with the neighbour's values and the index
// one past it; 0 with the "END OF SUBTITLES!!!" values, the index at the line where the
// search gave up or at the line count.
int FindNextSubtitle(const EngineContext& engine, const EditorInterface& editor, double fps, int& index, double& start,
                     double& end, QString& text, int lookAhead);

// The same downward from line `index`: 1 with the index one below the neighbour; 0 with
// the "BEGIN OF SUBTITLES!!!" values.
int FindPreviousSubtitle(const EngineContext& engine, const EditorInterface& editor, double fps, int& index,
                         double& start, double& end, QString& text, int lookAhead);

// The end, or when that is later, the next start less the frames to keep free
// (HideTimeDifferent / fps seconds; a fps of 0 counts as 1.0).
double LimitEndBeforeNext(const EngineContext& engine, int code, double fps, double end, double nextStart);

// The whole units a line of the format writes its times in: seconds (time lines), frames
// at fps (MicroDVD; a fps of 0 counts as 1.0), tenths (MPL2), hundredths (SubStation
// Alpha); milliseconds for any other code.
double TimeUnitsPerSecond(int code, double fps);

// LimitEndBeforeNext for a subtitle starting at `start` that keeps its time on screen: where
// the frames kept free would leave it none as its format writes it, its end is cut at the
// next start itself (at most its own end). An end at or before its start is not moved, and
// a nextStart of NoNextSubtitleTime (nothing cuts the end back) leaves the end as it is.
double LockEndBeforeNext(const EngineContext& engine, int code, double fps, double start, double end, double nextStart);

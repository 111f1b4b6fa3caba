#pragma once
// The operations that change the times of the subtitles in a range of editor lines: a
// constant shift, the two-point re-timing, display times (ends) and the change of frame
// rate. The range is lines first to last - 1. Every subtitle line of the range is read
// and written back in its own format, so its times keep their format's units and rounding;
// empty and unrecognised lines stay as they are. Each call is one undo step, with the
// progress every tenth line.

#include "engine/editorinterface.h"
#include "engine/editorlines.h"
#include "engine/enginehost.h"

// Adds the offset (seconds, signed) to the starts and to the ends that are given (a
// missing end stays missing). MicroDVD and MPL2 lines move by the offset rounded once to
// whole frames or tenths, so every duration stays. Lines that end up with a negative time
// are written all the same; afterwards, unless quiet, one warning box says so.
void ShiftSubtitles(const EngineContext& engine, EditorInterface& editor, double fps, double offset, bool shiftStarts,
                    bool shiftEnds, int first, int last, ProgressSink* statusBar, bool quiet);

// The delay at time t of the line through the two anchors: subtitle time T1 is due at
// movie time M1 and T2 at M2. t minus the delay maps T1 to M1 and T2 to M2. Anchors with
// the same subtitle time give no slope: the delay is then T1 - M1 everywhere.
double LinearDelayAt(double M1, double M2, double T1, double T2, double t);

// Re-times starts and given ends by the two anchors (each end by the delay at the old
// end); warns once when a time became negative. Anchors whose subtitle times are equal
// (T1 = T2) are refused with a warning and change nothing. False when refused.
bool RetimeLinear(const EngineContext& engine, EditorInterface& editor, double fps, int first, int last, double M1,
                  double M2, double T1, double T2, ProgressSink* statusBar);

// New ends. clear removes every end. Otherwise every end (allEnds) or only the missing
// ends of subtitles that start at 0 or later become the start plus the duration, or, by
// length, plus the display time of the text with the duration as the factor. With
// lockBeforeNext every end (also one not set here) is then kept before the start that
// cuts it back (NextCuttingStart: only a later start does) by HideTimeDifferent frames,
// but never moved before its own start; a missing end stays missing.
void SetDisplayTimes(const EngineContext& engine, EditorInterface& editor, double fps, double duration, bool allEnds,
                     bool byLength, bool lockBeforeNext, bool clear, int first, int last, ProgressSink* statusBar,
                     quint32 colour);

// Reads the lines with the source frame rate and writes them with the target rate:
// MicroDVD frames become frame × target / source, the other formats keep their times. A
// rate of 0 on either side is refused with a warning and changes nothing. False when
// refused.
bool ChangeSubtitlesFps(const EngineContext& engine, EditorInterface& editor, double sourceFps, double targetFps,
                        int first, int last, ProgressSink* statusBar);

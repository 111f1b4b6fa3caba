#pragma once
// Operations that reorganise the subtitles of a range of editor lines: sorting them by
// start time and joining subtitles shown too briefly with a neighbour. The range is
// (first, end) of 0-based line indexes with the end exclusive; times are seconds.

#include "engine/editorinterface.h"
#include "engine/editorlines.h"
#include "engine/enginehost.h"

// Each operation is one undo step.

// Sorts the lines of the range by start time, empty and unrecognised lines first. The order
// is that of a selection sort that swaps the earliest line with the current position (the
// first of equal starts is chosen, so lines with equal starts may change places); each line
// is read once. The document is marked modified whenever a line was chosen, even when no
// line moved. Always 0.
int SortSubtitles(const EngineContext& engine, EditorInterface& editor, double fps, int first, int end,
                  ProgressSink* statusBar);

// Joins subtitles shown too briefly (display time per 50 characters below fastLimit) with
// the previous or the next subtitle into one subtitle of several rows, when the two show
// within showToHide seconds from the first start to the last end, or within showToShow
// seconds from start to start. characterLimit (0: none) caps the joined length. Unless
// addAsRows, a joined subtitle keeps at most rowLimit rows: the joining break stays and the
// other breaks kept are shared between the two parts. First the ends of the range are
// completed and kept before the next subtitles. `end` drops by one for every line deleted.
// A message box reports the number of joins. Always 0.
int JoinFastSubtitles(const EngineContext& engine, EditorInterface& editor, double fps, double fastLimit,
                      double showToHide, double showToShow, int characterLimit, bool addAsRows, int rowLimit, int first,
                      int& end, ProgressSink* statusBar);

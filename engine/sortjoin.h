#pragma once
// Operations that reorganise the subtitles of a range of editor lines: sorting them by
// start time and joining subtitles shown too briefly with a neighbour. The range is
// (first, end) of 0-based line indexes with the end exclusive; times are seconds.

#include "engine/editorinterface.h"
#include "engine/editorlines.h"

// Sorts the lines of the range by start time, empty and unrecognised lines first. The order
// is that of a selection sort that swaps the earliest line with the current position (the
// first of equal starts is chosen, so lines with equal starts may change places); each line
// is read once. The document is marked modified whenever a line was chosen, even when no
// line moved. Always 0.
int SortSubtitles(EditorInterface& editor, double fps, int first, int end, ProgressSink* statusBar);

// The chapter table of the open movie.
#include "playback/chapters.h"

TChapters Chapters;

void ClearChapters(TChapters& chapters) { chapters.Count = 0; }

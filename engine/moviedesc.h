#pragma once
// The open movie described as five texts; written into SAMI exports, the per-movie INI
// file and the movie-information line of saved subtitle files.

#include <QString>

struct TSDesc {
    QString FileName;   // full path of the movie
    QString AviTag;     // codec tag in upper case, followed by one blank when not empty
    QString Resolution; // width "x" height
    QString FrameRate;  // frame rate in use with "." and one to three decimals, then "fps"
    QString FileSize;   // byte-size text with a blank before the unit
};


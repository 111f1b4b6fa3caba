#pragma once
// The subtitle document of the main window: the file the editor's lines came from, how
// that file is stored, the line formats of the text and of the file, and what the
// re-timing commands did to the text since it was opened. The editor holds the lines;
// the window owns one document and shows it.

#include "platform/core/textfile.h"

#include <QString>

// A frame-rate change of the subtitles: the source and the target rate.
struct FpsChange {
    double source = 0;
    double target = 0;
};

class SubtitleDocument {
public:
    // The file the text came from; empty for an untitled text (the file label then shows
    // the untitled name).
    QString FileName;
    // How that file is stored; a new text is written as TextFormat::newText() says.
    TextFormat FileTextFormat;
    int Format = 0;        // format code of the editor text
    int LoadedFormat = 0;  // format code of the file as loaded
    int DefaultFormat = 0; // setting [Settings] DefaultSubtitlesFormat: the format of new lines
    // The text was re-timed (frame-rate change or two-point re-timing) since it was opened;
    // cleared when subtitles are opened or dropped.
    bool Retimed = false;
    // The last frame-rate change of the text, which the merge of a next part applies
    // again; and whether the last re-timing was the two-point one.
    FpsChange LastFpsChange;
    bool RetimedByTwoPoints = false;
    // The movie-information line a save puts into the text when the settings ask for it;
    // built from the movie (or its absence) when it is first needed.
    QString MovieInfoLine;
};

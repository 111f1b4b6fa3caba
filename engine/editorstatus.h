#pragma once
// What the editor shows about its text besides the text itself: the caret's place in the
// subtitle under it with the show time and reading speed of that subtitle (the status
// labels under the editor), and the colours of a line that mark unrecognised lines,
// subtitles out of time order and subtitles shown too briefly for their length.

#include "engine/editorinterface.h"
#include "engine/enginehost.h"

#include <QString>
#include <QStringView>

// 1 + the number of "|" among the first count characters of text.
int CountTextRows(int count, QStringView text);

// The shade of a subtitle's text by its reading speed: 7 × characters per second (whole
// part), within 0..200; 200 for a show time of 0.
int ReadingSpeedShade(double seconds, int characters);

// The texts of the status labels for the caret of the editor, at the frame rate in use.
struct EditorStatusTexts {
    QString lineCount;      // LabelTextInfoYC  ":12"
    QString caretLine;      // LabelTextInfoY   "y 3"
    QString caretColumn;    // LabelTextInfoX   "x 7"
    QString textLength;     // LabelTextInfoLXC ":24"
    QString rowCount;       // LabelTextInfoSLC "(2)"
    QString textPosition;   // LabelTextInfoLX  "5" or "N/A"
    QString rowPosition;    // LabelTextInfoSLX
    QString rowLength;      // LabelTextInfoSLXC ":10" or ":N/A"
    QString rowNumber;      // LabelTextInfoSLN "(1)" or "N/A"
    QString showTime;       // LabelTextInfoST  "t 1.5s" or "t N/A"
    QString showTimePer50;  // LabelTextInfoST50 "t' 3.0s", "t' inf." or "t' N/A"
};
EditorStatusTexts ReadEditorStatus(const EngineContext& engine, const EditorInterface& editor, double fps);

// The highlighting options (section [Highlighting] of the settings).
struct HighlightOptions {
    bool unrecognized = true;       // unrecognised lines in red text
    bool unsorted = true;           // a subtitle not after the previous one on red
    bool lightUpBriefly = true;     // text grey by reading speed
    bool greenBriefly = true;       // text green at the top reading speed
    bool any() const { return unrecognized || unsorted || lightUpBriefly || greenBriefly; }
};

// Colours are the program's colour numbers: blue-green-red with red in the low byte.
inline constexpr quint32 ColourRed = 255;
inline constexpr quint32 ColourReadingGreen = 200 << 8;

struct LineColours {
    bool use = false;            // the line has colours of its own
    bool hasText = false;        // the text colour is set
    quint32 text = 0;
    bool hasBackground = false;  // the background colour is set
    quint32 background = 0;
    bool operator==(const LineColours&) const = default;
};

// The colours of line `index` (0-based) at the frame rate in use (0 counts as 25).
LineColours SpecialLineColours(const EngineContext& engine, const EditorInterface& editor, int index, double fps,
                               const HighlightOptions& options);

#pragma once
// The walk that the operations over a range of editor lines share: each subtitle line of
// the range is read, changed by the operation and written back in its own format (so it
// also comes to its format's standard writing), with the progress every tenth line.

#include "engine/editorinterface.h"
#include "engine/editorlines.h"
#include "engine/enginehost.h"

#include <QString>
#include <functional>

// A subtitle as the operations see it: format code, start and end in seconds (an end of 0
// means no end) and the text with its rows joined by "|". A line taken as plain text has
// the code FormatNone and the whole line as its text.
struct SubtitleValues {
    int code = 0;
    double start = 0;
    double end = 0;
    QString text;
};

// What the walk does with lines that are no subtitle line.
enum class UnknownLines {
    Skip,   // leave them as they are
    AsText, // change them as plain text
};

// A line the walk's `change` read ahead, with what ParseSubtitleLine returned and gave
// for it: the walk takes it from here instead of reading and parsing it again.
struct LineReadAhead {
    int index = -1;
    QString read;
    int parsed = 0;
    SubtitleValues values;

    // Reads and parses line `index` of the editor with fps, as the walk reads it.
    void readLine(const EngineContext& engine, const EditorInterface& editor, int index, double fps);
};

// Walks lines first to last - 1 as one undo step, with the progress (i - first) of
// (last - first) in `colour` at every line index divisible by 10. Empty lines are left
// alone, and so are unrecognised lines unless taken as text. Each other line is read with
// readFps and handed to `change` with its index; then it is written back with putline in
// the code the values hold and writeFps (a line taken as text as its text stands). The
// editor lines are replaced after the walk (so `change` reads the text as it was), only
// those that came out different, and a line written back marks the text modified even
// when it is the same. Lines of the range past the end of the text are ignored.
void RewriteSubtitleLines(const EngineContext& engine, EditorInterface& editor, double readFps, double writeFps, int first, int last,
                          ProgressSink* statusBar, quint32 colour, UnknownLines unknown,
                          const std::function<void(int index, SubtitleValues& subtitle)>& change,
                          LineReadAhead* ahead = nullptr);

#pragma once
// One editor line is one subtitle: a start, an optional end and the text, written in one
// of the line formats. The universal reader and writer dispatch to the formats of the
// registry (subtitleformats.h); every
// operation reads the lines it touches with ParseSubtitleLine and writes them back with
// putline. Times are seconds; an end of 0 means the line gives no end.

#include "engine/editorinterface.h"
#include "engine/enginehost.h"

#include <QString>

// Line formats by number.
enum FormatCode : int {
    FormatNone = 0,     // not a subtitle line
    FormatTimeHH = 1,   // «00:00:00:text»
    FormatTimeH = 2,    // «0:00:00:text»
    FormatMicroDvd = 3, // «{000}{000}text», frames
    FormatMpl2 = 4,     // «[000][000]text», tenths of a second
    FormatSsa = 5,      // SubStation Alpha "Dialogue:" line
    FormatSami = 98,    // a SAMI file loaded for import, not yet converted
    FormatSubRip = 99,  // a SubRip file loaded for import, not yet converted
};

// True for an empty line and for a line in any of the line formats (SubStation Alpha
// lines only while the fields of the last scan are known).
bool IsSubtitleLine(const EngineContext& engine, const QString& line);

// Reads a line in the first format that takes it (MicroDVD, MPL2, time line, SubStation
// Alpha); frames are divided by fps (1.0 when fps is 0). An empty line reads as MicroDVD
// with start 0, end 0 and no text, which is why callers skip empty lines first.
// 1 when recognised; -1 when not, with code 0 and start, end and text left as they were.
int ParseSubtitleLine(const EngineContext& engine, const QString& line, double fps, int& code, double& start,
                      double& end, QString& text);

// ParseSubtitleLine for a line that holds a subtitle: false for an empty line and for a
// line in no line format.
bool ParseFilledSubtitleLine(const EngineContext& engine, const QString& line, double fps, int& code, double& start,
                             double& end, QString& text);

// Writes a line in format 1 to 5: whole seconds, frames and tenths are the value rounded to
// the nearest, halves away from zero, so a negative time rounds as its positive mirror and
// a line read and written back unchanged stays the same line (time lines write only the
// start, a negative one with "-" before the hours). A fps of 0 counts as 1.0.
// 1, or -1 for another code (an error box, and `line` stays as it was).
// `line` is rewritten in place: for format 5, when it holds a Dialogue line on entry, that
// line's own fields are kept and only Start, End and Text replaced. So pass the line the
// values were read from (or a line of another format), never a line left over from
// writing another subtitle.
int putline(const EngineContext& engine, int code, double fps, double start, double end, const QString& text,
            QString& line);

// Puts the caret on the first character of the text part of its line (column 1 when
// the line is no subtitle line); the caret line does not change.
void MoveCaretToSubtitleText(const EngineContext& engine, EditorInterface& editor);

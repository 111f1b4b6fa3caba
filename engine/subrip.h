#pragma once
// SubRip files: imported into one of the line formats and exported from them. A block is
// a number line, a time line «hh:mm:ss,mmm --> hh:mm:ss,mmm», one line per text row and
// an empty line; the tags <i>, <b> and <u> stand for the style codes {y:i}, {y:b}, {y:u}.

#include "engine/editorinterface.h"
#include "engine/editorlines.h"
#include "engine/enginehost.h"

#include <QString>
#include <QStringList>
#include <QStringView>
#include <functional>

// Reads a SubRip time: two-digit hours, ":", minutes, ":", seconds, one of ",", ":" or "."
// and a fraction of decimal digits read by their count (",5" is half a second). A "-"
// before the hours makes the whole time negative.
bool ParseSrtTime(const QString& text, double& seconds);

// Writes a SubRip time «hh:mm:ss,mmm» rounded to the nearest millisecond; hours have at
// least two digits. A negative time is written as 0.
QString FormatSrtTime(double seconds);

// Reads the block whose time line is the first at or after line `index`: its start, end
// and text rows joined by "|". The rows end two lines before the next line that begins
// with a time (taken to be the empty line and the next block's number); the index is left
// on the line before that time, always past the time line read. Without a time line from
// the index on, false with the index at the line count. *skipped, when given, receives the
// number of lines passed over before the time line that are neither blank nor a number,
// and of rows lost where the blank line before the next block is missing.
bool ReadSrtBlock(const EditorInterface& editor, int& index, double& start, double& end, QString& text,
                  int* skipped = nullptr);

// <i>, <u>, <b> in any case become {y:i}, {y:u}, {y:b}; their closing tags go.
QString SrtTagsToCodes(const QString& text);

// Replaces the editor text, a loaded SubRip file, by one line per block in the target
// format; warns when starts are unsorted or repeat and when lines had to be skipped. A
// text without a block is left as it was (modified flag and undo steps too), with a
// warning. False (and the editor unchanged) for a target outside 1 to 5; *written, when
// given, tells whether the text was replaced.
bool ImportSrt(EngineContext& engine, EditorInterface& editor, double fps, int target, ProgressSink* statusBar,
               bool* written = nullptr);

// The trimmed row, and when it begins or ends with the marker, without it and inside <i></i>.
QString WrapRowInItalic(const QString& row, QChar marker);

// The SubRip text of every subtitle of the editor, built in one buffer: its lines separated
// by "\n", the last one not ended (as TextFile::joinLines joins them).
QString ExportSrtText(const EngineContext& engine, const EditorInterface& editor, double fps, ProgressSink* statusBar);

// The same text handed to put one subtitle block at a time (a block's piece begins with
// the empty line that ends the block before), to be written as it is made. Returns how many
// subtitles were left out for ending by 0 s.
int ExportSrtPieces(const EngineContext& engine, const EditorInterface& editor, double fps, ProgressSink* statusBar,
                    const std::function<void(QStringView piece)>& put);

// The SubRip text of lines that come a block at a time (a file read piece by piece), handed
// to put just as ExportSrtPieces hands over that of all the lines at once: each block is
// added in order, then the export is finished. Only the lines not yet exported and the few
// read to complete their ends are kept, so the subtitles come in time order within each
// block of lines exported: a text in time order gives the text of all its lines at once.
class SrtExportStream {
public:
    // The context is kept by reference: it outlives the stream.
    SrtExportStream(const EngineContext& engine, double fps, std::function<void(QStringView piece)> put);

    // Exports the subtitles of the lines so far whose ends can be completed.
    void add(const QStringList& lines);
    // Exports the rest.
    void finish();
    // How many subtitles were left out for ending by 0 s.
    int leftOut() const { return m_leftOut; }

private:
    void exportLines(int count);

    const EngineContext& m_engine;
    double m_fps;
    std::function<void(QStringView piece)> m_put;
    QStringList m_lines;
    int m_number = 0;
    int m_leftOut = 0;
};

// Appends the lines of that text to the list.
void ExportSrt(const EngineContext& engine, const EditorInterface& editor, QStringList& list, double fps,
               ProgressSink* statusBar);

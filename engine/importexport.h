#pragma once
// What the SubRip and SAMI imports and exports share: replacing the whole editor text by
// the imported lines, and walking the subtitles of the editor for an export.

#include "engine/editorinterface.h"
#include "engine/editorlines.h"
#include "engine/enginehost.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <span>

// Replaces the editor text by the lines an import wrote in the target format (one empty
// line when there are none) as one undoable edit, marks the document modified and runs the
// change handler; SubStation Alpha lines get the header in front, and its styles are read
// (quietly).
void PutImportedLines(EngineContext& engine, EditorInterface& editor, const QStringList& lines, int target);

// Gives every subtitle line without an end an end from the length of its text, kept
// before the next subtitle, over the whole text (progress in blue).
void FillEndsAfterImport(const EngineContext& engine, EditorInterface& editor, double fps, ProgressSink* statusBar);

// The italic markers of subtitle rows that the settings switch on, in this order: "/",
// "*" and "#" (LetItalic, LetItalicAster, LetItalicHash).
QString ItalicMarkers(const EngineContext& engine);

// The style codes of an exported subtitle's rows as the tags <i>, <b> and <u>: in each
// row every "{y:i}" becomes <i> and the row gets </i> at its end; every "{Y:i}" (the whole
// subtitle) in the first row becomes <i> and </i> goes behind the last row that is not
// empty; the same for "{y:b}", "{Y:b}" and "{y:u}", "{Y:u}". Other brace codes stay.
void StyleCodesToTags(std::span<QString> rows);

// How many lines after a subtitle line an export reads, at most, to complete its end.
inline constexpr int ExportLinesAhead = 12;

// Calls `write` with the start, the end and the text of every subtitle line of the editor
// as an exported file shows them, with progress in blue:
// - in time order, subtitles that start together in the order of the text;
// - the end completed from the text length when the line gives none, and kept before the
//   start that cuts it back (CuttingStartAmong): subtitles that start together each keep
//   their own end, and a subtitle the text holds out of time order, such as the movie
//   information put first before a text that begins earlier, keeps its length;
// - a subtitle that starts before 0 s starts at 0, and one that ends by 0 s is left out.
// With a range, only the subtitle lines first to last - 1 are written, in time order
// among themselves (the lines after them are still read to complete the ends). Returns
// how many subtitles were left out.
int ForEachSubtitleToExport(const EngineContext& engine, const EditorInterface& editor, double fps, ProgressSink* statusBar,
                            const std::function<void(double start, double end, const QString& text)>& write,
                            int first = 0, int last = -1);

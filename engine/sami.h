#pragma once
// SAMI files: an HTML-like text whose style sheet declares one class per language and
// whose body holds SYNC elements with a time in milliseconds and one paragraph per class.
// The reader is a line-oriented tag scanner, not an HTML parser.

#include "engine/editorinterface.h"
#include "engine/editorlines.h"
#include "engine/enginehost.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

// <i> and </i> become "/", <br> with the blanks around it becomes "|", and no blank stays
// next to a "|".
QString SamiTagsToMarks(const QString& text);

// Removes non-breaking spaces (&nbsp; with or without "&" and ";") and every tag from a
// "<" to the first ">".
QString StripSamiCodes(const QString& text);

// Reads the head of a loaded SAMI file: the title and, in file order, the name of each
// class of the style sheet with its Name value (or its whole declaration without one).
bool ScanSamiClasses(const EditorInterface& editor, QStringList& classNames, QStringList& classTitles,
                     QString& title);

// Replaces the editor text, a loaded SAMI file, by the subtitles of the class at
// classIndex in the target format. dropEmpty leaves out empty subtitles, removeCodes
// strips SAMI codes, and hideTimeAsEmptyLine ends a subtitle at the next SYNC whose
// paragraph is empty (otherwise each subtitle is written at its SYNC and gets its end
// from its length). When there is no class at classIndex, the import stops at the first
// SYNC with a message and keeps what it has written. An import that writes no subtitle
// leaves the loaded text as it was (with a warning, unless the missing class was already
// reported). False when it stopped so, when nothing was written and (with the editor
// unchanged) for a target outside 1 to 5; *written, when given, tells whether the text
// was replaced.
bool ImportSami(EngineContext& engine, EditorInterface& editor, double fps, int target, ProgressSink* statusBar,
                int classIndex, bool dropEmpty, bool removeCodes, bool hideTimeAsEmptyLine, bool* written = nullptr);

// What the comment in the head of an exported file says about where it came from: the
// main window's caption, the time of the export and the open movie as the main window
// describes it (file name, file size, codec tag, picture size, frame rate).
struct SamiExportNotes {
    QString caption;
    QDateTime created;
    QString movieFileName;
    QString movieFileSize;
    QString movieAviTag;
    QString movieResolution;
    QString movieFrameRate; // empty: the frame rate in use is written
};

// Appends a SAMI text of every subtitle of the editor, in one class, to the list, the
// subtitles as ForEachSubtitleToExport gives them, each on screen from its start to its
// end: a SYNC at every change of what is on screen holds all the texts then shown, joined
// by <br> (a player shows one paragraph of a class at a time), or, with
// hideTimeAsEmptyLine, &nbsp; when none is (without it, a text stays until the next
// change). Italic markers, style codes and SSA italics become tags. Returns how many
// subtitles were left out for ending by 0 s.
int ExportSami(const EngineContext& engine, const EditorInterface& editor, QStringList& list, double fps,
               ProgressSink* statusBar, const QString& title, const QString& className, const QString& languageName,
               const QString& languageCode, bool hideTimeAsEmptyLine, const SamiExportNotes& notes);

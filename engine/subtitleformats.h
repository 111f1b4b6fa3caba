#pragma once
// Every subtitle format the program knows, each in one entry: the line formats an editor
// line may be written in (read, recognised and written through their entry), and the
// file formats a subtitle file may have (extensions, dialog type names, the code its text
// gets, its import and export). The readers, writers and imports live in the files of
// their formats; a new format is their functions and one entry here.

#include "engine/editorinterface.h"
#include "engine/editorlines.h"
#include "engine/enginehost.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <span>

// A line format. Its reader sets the code itself: one reader may serve two codes.
struct LineFormat {
    int code;      // FormatCode
    int nameEntry; // message-table entry of its name
    // True for a line in this format and for an empty line; null for a format whose lines
    // the reader of another entry recognises.
    bool (*recognises)(const EngineContext& engine, const QString& line);
    // Reads a line in this format (fps above 0); false when the line is in another. Null as
    // for `recognises`.
    bool (*read)(const EngineContext& engine, const QString& line, double fps, int& code, double& start, double& end,
                 QString& text);
    // Writes a subtitle into `line`, rewriting it in place (see putline).
    void (*write)(const EngineContext& engine, int code, double fps, double start, double end, const QString& text,
                  QString& line);
};

// The line formats in the order a line is tried: the first whose reader takes it decides.
std::span<const LineFormat> LineFormats();

// The entry of a line format code; nullptr for any other code.
const LineFormat* LineFormatOf(int code);

// A type's name in the file dialogs: the format's own name, the same in every language,
// or the words of the language in use (a message-table entry), which read as the
// built-in text while the table has none.
struct DialogTypeName {
    const char* text = nullptr; // the name, or the built-in words; nullptr no type
    int entry = -1;             // the message-table entry of the words; -1 a name
};

// The type name as the dialogs show it now.
QString DialogTypeText(const DialogTypeName& name);

// What a conversion, or the import of a loaded file, came to. Only Converted changes the
// editor text.
enum class ConversionResult {
    Converted,   // the text is in the target format
    Cancelled,   // the user cancelled a choice
    NothingFound // the file held nothing to import (the user was told)
};

// A file format.
struct FileFormat {
    int code;                    // the format code of a text opened from such a file; 0 none
    QStringList extensions;      // without the dot; the first is its own, the others read as it
    DialogTypeName typeName;     // its type in the open dialog
    DialogTypeName saveTypeName; // its type in the save dialog; no text when Save does not offer it
    int savePlace;               // its place in the save dialog's list of types; -1 none
    bool lookedForBesideMovie;   // offered as a movie's subtitles when its name fits the movie's
    unsigned holdsLineFormats;   // the line format codes (bit n for code n) the file keeps as they are
    // The import of such a file, loaded as it is, into lines of the target format (over
    // the whole text); nullptr for a file whose lines are already subtitle lines. It may
    // ask which part to import (unless autoSingleClass and there is at most one). When it
    // is cancelled or finds nothing, the loaded text stays as it was.
    ConversionResult (*import)(EngineContext& engine, EditorInterface& editor, double fps, int target,
                               ProgressSink* statusBar, bool autoSingleClass);
    // The component names of its import and export items and their built-in caption; null
    // for a file without them.
    const char* importItem;
    const char* exportItem;
    const char* itemCaption;
};

// The file formats in the order of the open dialog's types.
std::span<const FileFormat> FileFormats();

// The entry whose extensions hold the given one (compared ignoring case, without the dot);
// nullptr when none does.
const FileFormat* FileFormatOfExtension(QStringView extension);

// The entry of a file format code (not 0); nullptr when none has it.
const FileFormat* FileFormatOf(int code);

// The extension a subtitle file gets when nothing else decides: the first format's own.
QString DefaultSubtitleExtension();

// The own extension of every file format, in the order of the entries.
QStringList SubtitleFileExtensions();

// True when the extension (without the dot) is one of any file format's, ignoring case.
bool IsSubtitleFileExtension(QStringView extension);

// The types of the open dialog: all own extensions together, each format, then all files;
// in the language in use.
QStringList OpenDialogTypes();

// The types of the save dialog in their places, in the language in use.
QStringList SaveDialogTypes();

// The file format Save proposes for text of the given line format code: the saveable file
// format of that code, nullptr when none.
const FileFormat* SaveFormatOf(int code);

// The import entry (with an import) of the given code; nullptr when the code has none.
const FileFormat* ImportFormatOf(int code);

// True when text of format `current` no longer fits the file it was loaded from (format
// `loaded`): an imported file once converted, or a line format the file does not keep.
bool SubtitleFormatChanged(int current, int loaded);

// A subtitle format the program does not read, known by the marks its files bear, so that
// such a file is named for what it is rather than opened as lines of no format.
struct ForeignFormat {
    const char* name; // its own name, the same in every language
    // True when a file's first lines (its first non-blank line first) bear its marks.
    bool (*marks)(const QList<QStringView>& lines);
    // The extension (without the dot) its files have and no format read has; nullptr
    // where its files share one with a format read.
    const char* extension;
};

// How many of a file's first non-blank lines the marks are looked for in.
inline constexpr int ForeignMarkLines = 50;

// The formats the program knows by their marks and does not read: WebVTT (a first line
// "WEBVTT"; ".vtt"), SubViewer 2 (its "[INFORMATION]" ... "[SUBTITLE]" header, or, without
// it, its time pair "00:00:06.63,00:00:08.82" first after the tags of its subtitle section)
// and LRC (its "[mm:ss.xx]" time tags; ".lrc"). A time of their marks may be negative.
std::span<const ForeignFormat> ForeignFormats();

// The format of a text (lines separated by "\n"; its start is enough) whose first lines
// bear the marks of a format the program does not read; nullptr for any other text.
const ForeignFormat* ForeignFormatOf(QStringView text);

// The format not read whose own extension this is (without the dot, ignoring case);
// nullptr for any other.
const ForeignFormat* ForeignFormatOfExtension(QStringView extension);

#pragma once
// Helpers of the subtitle file commands that need no window: the format code a file's
// extension gives and the backup copies made before a subtitle file is overwritten.

#include <QString>

#include <vector>

struct ForeignFormat;

// True when the file name's extension (compared ignoring case) is the given one, given
// without its dot.
bool HasExtension(const QString& fileName, const QString& extension);

// The format code a subtitle file's extension stands for (the file formats' registry,
// engine/subtitleformats.h): ".txt" time lines (1), ".ssa" and ".ass" SubStation Alpha
// (5), ".srt" SubRip (99), ".smi" SAMI (98), any other 0.
int FormatCodeOfExtension(const QString& path);

// How much of a file's start is looked at for the marks of a subtitle format not read.
inline constexpr qsizetype ForeignMarkBytes = 16 * 1024;

// The subtitle format the program does not read (engine/subtitleformats.h) that a file
// is in: known by its extension, else, with lookAtStart, by the marks its start bears
// when that start is text (a movie or a picture holds NUL characters there). No more
// than ForeignMarkBytes of the file are read. nullptr for any other file, and for one
// that cannot be read.
const ForeignFormat* ForeignFormatOfFile(const QString& path, bool lookAtStart);

// The name an untitled text shows and is saved under: the language's, else "Napisy.txt".
QString UntitledSubtitleName();

// The number of a backup copy, at least three digits ("001", "010", "1000").
QString BackupNumberText(int n);

// Copies a subtitle file before it is overwritten. With count below 2 the copy is the
// path without extension + ".bak"; else numbered copies ".001.bak" (newest) up to
// count are rotated and the oldest is dropped. Missing or read-only files get no copy;
// failures are silent. The work grows with the copies present, not with count.
void BackupSubtitleFile(const QString& path, int count);

// The numbers of the backup copies "<base>.NNN.bak" present beside base, from 1 up to
// below (exclusive), in rising order.
std::vector<int> BackupNumbersPresent(const QString& base, int below);

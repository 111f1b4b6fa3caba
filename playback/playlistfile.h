#pragma once
// The text of a ".lzp" playlist file: one path per line, relative paths taken from the
// playlist's folder, "file://" addresses as their local paths.

#include <QString>
#include <QStringList>
#include <QStringView>

// The longest path the system opens, in characters (its bound is in bytes, and a character
// takes one byte at least): a longer text names no file.
inline constexpr qsizetype MostPathLength = 4095;

// The most bytes a line of a playlist file is read for: far more than any line that names
// a file takes (a path, or an address that writes each of its bytes as "%xx", with blanks
// around it); a longer line is passed over as it is read, never held whole.
inline constexpr qsizetype MostPlaylistLineBytes = 64 * 1024;

// Why a text names no file, whatever the disk holds.
enum class PathProblem {
    None,
    TooLong,          // longer than MostPathLength
    ControlCharacter, // a NUL byte, a line break or another control character: the system
                      // reads a name only up to a NUL, and the playlist file and the settings
                      // could not hold the others
};

// The problem of a path as the system would be given it.
PathProblem NamedPathProblem(QStringView path);

// A path whose file name ends in ".lzp" (in any case): read as a playlist file.
bool IsPlaylistFile(const QString& path);

// The local path a text names, absolute and cleaned; empty when it names another
// protocol's address or no file at all (NamedPathProblem).
QString LocalAbsolutePath(const QString& text, const QString& baseFolder);

// The path one line of a playlist names, as LocalAbsolutePath gives it from the
// playlist's folder (which must be absolute); blanks and control characters around the
// line are not part of it. Empty for a blank line, another protocol's address and a line
// that names no file, whose problem is then given in `problem` (None for the others).
QString PlaylistLinePath(QStringView line, const QString& absoluteBaseFolder, PathProblem* problem = nullptr);

// The paths of a playlist's text, in order; blank lines, other protocols' addresses and
// lines that name no file are skipped.
QStringList PlaylistPaths(const QString& text, const QString& baseFolder);

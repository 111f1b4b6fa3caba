#pragma once
// The per-movie INI file: what the user set for one movie (its description, frame rate,
// subtitle font size and transparency, placement of picture and subtitles, audio stream,
// playing speed, last position) and its chapters. It lies beside the movie under the
// movie's full path with ".ini" appended, or in the subtitles folder under the movie's
// file name with ".ini" appended when the movie's folder cannot be written or the
// settings ask for it. Values read from it are checked: a number that is not finite is
// ignored, one outside its setting's range is clamped to it.

#include "engine/moviedesc.h"
#include "playback/chapters.h"
#include "playback/ports.h"
#include "settings/tini.h"

#include <QString>

class IniFile;

// What the per-movie file reads and changes in the rest of the program: the ports of its
// roles (the settings record, whose values the file overrides; the subtitle font size)
// and the loaded movie. The main window implements it.
class MovieIniHost : public virtual MainWindowPort, public virtual SubtitleDisplayPort {
public:
    // The loaded movie: the player's file name, duration in seconds and stream count.
    virtual QString movieFileName() const = 0;
    virtual double movieDuration() const = 0;
    virtual int streamCount() const = 0;
    // Makes a rate the frame rate in use (the main window's Movie.Fps and TAppInfo::Fps), nothing more.
    virtual void setFrameRate(double fps) = 0;
    // The transparent-subtitles command: flips TIni::TransparentFonts and makes every
    // mirror, the colours and the colour key follow it.
    virtual void toggleTransparentSubtitles() = 0;
    // The open movie described as texts (written into the file's movie section).
    virtual TSDesc movieDescription() const = 0;
};

// Path of the open movie's per-movie file; empty when none applies.
extern QString MovieIniPath;
// The audio stream of the open movie (kept per movie only).
extern int AudioStreamNumber;

// The per-movie file beside a movie, and the one in the subtitles folder (empty when no
// folder is set: a folder text shorter than two characters counts as none).
QString MovieIniPathBeside(const QString& movieFile);
QString MovieIniPathInFolder(const QString& subtitlesFolder, const QString& movieFile);

// Chooses the path of the open movie's file into path, reads its settings and tests that
// it can be written there; when it cannot, the subtitles folder's file is used instead.
// True when the file read last holds a start position; `read`, when given, tells whether
// the settings came from a file (it existed and could be read).
bool LoadMovieSettings(QString& path, MovieIniHost& host, bool* read = nullptr);
// Chooses the path the same way into path and reads the chapters from it.
void LoadMovieChapters(QString& path, MovieIniHost& host);

// Reads the settings sections: the frame rate, transparency and font size are applied at
// once, the other values go into the settings record and AudioStreamNumber. True when the
// file holds a usable position, which becomes the last position; otherwise, and without a
// file, the last position stays as it was.
bool ReadMovieIni(const QString& path, MovieIniHost& host);
// The same for a file already read (no check of the per-movie setting or of the path).
bool ReadMovieIni(const IniFile& file, MovieIniHost& host);
// Writes the chapters (when there are any) and, when per-movie files are on and the movie
// is long enough, the settings sections, keeping every other section of the file.
// False with a message when the file cannot be written.
bool WriteMovieIni(const QString& path, MovieIniHost& host, QString* error = nullptr);
// Makes those changes in a file held in memory, leaving the saving to the caller.
void WriteMovieIni(IniFile& file, MovieIniHost& host);

// Reads the "Chapters" section into the table, up to the first name that is empty once
// its control characters are blanks and its blanks trimmed (names are kept so, as they
// are written back) or the first position that is missing or negative.
void ReadChapters(const QString& path, TChapters& chapters = Chapters);
void ReadChapters(const IniFile& file, TChapters& chapters);
// Writes the table into the "Chapters" section (no file is made for an empty table).
// False with a message when the file cannot be written.
bool WriteChapters(const QString& path, const TChapters& chapters = Chapters, QString* error = nullptr);
// Writes the table into a file held in memory.
void WriteChapters(IniFile& file, const TChapters& chapters);

// The state save of the per-movie file: WriteMovieIni, then WriteChapters. When that
// fails beside the movie, path moves to the subtitles folder and both are written there,
// so what was set for the movie is not lost. False when the file could not be written.
bool SaveMovieIni(QString& path, MovieIniHost& host);

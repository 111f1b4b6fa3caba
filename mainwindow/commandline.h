#pragma once
// What a list of arguments asks for: the options, the subtitle files to open and the
// paths of the playlist, in the order given.

#include <QString>
#include <QStringList>

struct ArgumentPlan {
    bool autoplay = false;
    bool fullScreen = false;
    bool startGiven = false;
    double start = 0;
    QString badStart;        // a "--STARTAT" argument whose value is no number
    QStringList subtitles;   // subtitle files, opened alone or with the first movie
    QStringList playlist;    // movies, folders and playlist files (".lzp")
    QStringList laterSubtitles; // subtitle files named after the second of those: a later
                                // movie's, not opened with the first
    bool operator==(const ArgumentPlan&) const = default;
};

// Reads the options "--AUTOPLAY", "--FULLSCREEN" and "--STARTAT<sep><seconds>" (any
// case); paths with a subtitle extension (IsSubtitleArgument) go to the subtitles (to
// laterSubtitles once two playlist paths came before them), every other path to the
// playlist. A bad start value is reported in badStart and the other arguments still count.
ArgumentPlan ReadArguments(const QStringList& args);

// Whether the argument is one of the three options (any case).
bool IsOptionArgument(const QString& arg);
// The arguments with every path made absolute against `folder`, as a starting copy hands
// them to the running one; the options and an embedding host's list ("--plugin" first)
// stay as they are.
QStringList AbsoluteArguments(const QStringList& args, const QString& folder);

// Whether the path names a subtitle file by its extension: one of those the file formats'
// registry reads (engine/subtitleformats.h).
bool IsSubtitleArgument(const QString& path);

// The program's command line as it was started, the program first. Qt takes some
// arguments out of what it is given (it reads "--plugin" as its own option), so main()
// keeps them here first; until then the application's arguments stand in.
QStringList CommandLine();
void SetCommandLine(const QStringList& args);
// The arguments Qt is given: the command line without the embedded mode's "--plugin"
// and host window, which Qt would take for a plugin of its own.
QStringList ArgumentsForQt(const QStringList& args);

#pragma once
// Opening and closing movies: the state the open movie leaves behind and the rules the
// open applies (start position, per-movie settings, frame rate, the failure box).

#include "mainwindow/commandcontext.h"

#include <QPointer>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

class FullScreenController;
class HostLink;
class MovieWindows;
class QFileDialog;
class QObject;
class QTimer;
class TMediaPlayerNew;
struct MovieFacts;
struct TIni;

// The on-screen colour of opening and closing (cyan).
inline constexpr int MovieMessageColour = 0xFFFF00;
// Autoplay starts this long after the last open.
inline constexpr int AutoPlayDelayMs = 500;
// Rates below this are no frame rate; the open then takes the default rate.
inline constexpr double LowestFrameRate = 1.5;
inline constexpr double DefaultFrameRate = 25.0;

// The whole second a stored position restores: none when restoring is off, the position
// is negative or not finite, or it lies less than 10 seconds before the end.
std::optional<int> RestoredPosition(double stored, bool restore, double duration);

// Whether the per-movie settings apply: asked for, switched on, and the movie at least
// "MinLengthToIndividualMovieIniFile" minutes long.
bool PerMovieSettingsApply(bool usePerMovieSettings, const TIni& ini, double duration);

// The frame rate the open takes from what the player reports: the container's rate when
// the file gives one, else frames / seconds, 25 for a movie of no length.
double MovieFrameRate(double containerFps, int frameCount, double duration);

// The text of the box shown when the player refuses a movie: the path, the player's
// error, the codec tag when there is one, and with analysisHint two line breaks and it.
QString MovieOpenErrorText(const QString& path, const QString& error, const QString& codecTag,
                           const QString& analysisHint = QString());

// The movie commands: opening a movie (the open-movie dialog, the open with its frame
// rate, subtitles, restored position and autoplay), closing it, the frame rate in use and
// the controls that follow the open movie. What they change outside the movie session
// goes through MovieWindows, which tests replace by a recorder.
class MovieCommands {
public:
    // What the commands ask of the main window.
    struct WindowServices {
        std::function<bool()> showSubtitlesOnLoad; // loaded subtitles switch the display on
        std::function<void()> resyncSubtitles;     // the subtitle scheduler searches again
        std::function<void()> autoPlayTimer;       // the autoplay wait is over (its handler)
    };
    // player: the window's player control, set at its first showing; windows: the other
    // windows as the commands see them.
    MovieCommands(const CommandContext& context, QPointer<TMediaPlayerNew>& player, const HostLink& host,
                  const FullScreenController& screen, std::unique_ptr<MovieWindows> windows, WindowServices services);
    ~MovieCommands();
    MovieCommands(const MovieCommands&) = delete;
    MovieCommands& operator=(const MovieCommands&) = delete;

    // What opening, closing and the main timer change in the other windows; tests put a
    // recorder in its place (nullptr restores the windows' own).
    MovieWindows& Windows();
    void SetWindowsForTesting(MovieWindows* windows);

    // Hands the file to the player and applies the movie; false, with the current movie
    // closed, when the file is missing or the player refuses it.
    bool OpenVideoFile(const QString& path, bool searchOtherSubtitles, bool openSubtitles, bool useMovieSettings,
                       bool useGivenPosition, double position);
    // Saves the state of the run while the movie is still named, then puts every control
    // back to the state without a movie.
    void CloseVideoFile(bool refreshMovieInfo);
    // Without a movie: the status bar names the file the next Play opens (the playlist's
    // focused entry) with its size, and Play is offered only while that file is there.
    void ShowFileToPlayWithoutMovie();
    // The open-movie command; from the playlist's add-file item it only adds to the list.
    void ChooseMovie(QObject* sender);

    // (Re)starts the wait before autoplay, creating its timer when there is none; the
    // wait over, the timer goes and the movie plays.
    void StartAutoPlayTimer();
    void AutoPlay();

    // Makes a rate the frame rate in use and refreshes what shows it (ApplyFrameRate
    // without a re-search of the subtitles).
    void SetFrameRate(double fps);
    void ApplyFrameRate(double fps);
    // Without a movie, subtitles opened or dropped leave no rate in use: the status bar
    // shows none.
    void DropFrameRateWithoutMovie();
    // The position on the time displays.
    void ShowPlaybackPosition(double seconds);
    // The player learned another length of the open movie while it plays (the sound's,
    // where the file gave its picture's): the length, the frame count and the seek
    // slider follow it.
    void ShowLearnedLength();
    void EnableMovieCommands(bool enable);
    void EnablePlaybackControls(bool enable);
    // What the status bar and the captions show of the open movie (empty without one).
    MovieFacts Facts() const;

    QFileDialog* OpenVideo = nullptr; // the open-movie dialog
    QTimer* AutoPlayTimer = nullptr;  // the wait before autoplay, while it runs
    // The video panel's share of the height of the video and editor area.
    double VideoEditorRatio = 0.5;

private:
    bool movieLoaded() const;
    void reportRefusedMovie(const QString& path);
    void updateTrayIcon();
    void setOpenButtonsChecked(bool checked);
    void countOpenedMovie();

    CommandContext ctx_;
    QPointer<TMediaPlayerNew>& player_;
    const HostLink& host_;
    const FullScreenController& screen_;
    std::unique_ptr<MovieWindows> windows_;
    MovieWindows* windowsForTesting_ = nullptr;
    WindowServices services_;
};

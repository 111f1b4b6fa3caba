#pragma once
// What the player window and the end-of-movie handling ask of the main window: its
// state, its playback and file commands, and the handlers the player control's events go
// to. The main window implements it; tests use a recording fake.

#include "playback/subtitlefont.h"

#include <QString>
#include <QStringList>
#include <Qt>

class QObject;
class QWidget;
struct TIni;

class PlayerHost {
public:
    virtual ~PlayerHost() = default;

    // --- State ------------------------------------------------------------------------
    virtual TIni& ini() = 0;
    // The main window (moved by a plain drag on the picture, given the focus).
    virtual QWidget* mainWindow() = 0;
    virtual bool fullScreen() const = 0;
    virtual bool pluginMode() const = 0;
    // A full-screen switch is under way: the picture transform keeps still.
    virtual bool transformQuiet() const = 0;
    // The open movie came from the command line or a hand-over from a second start.
    virtual bool openedFromCommandLine() const = 0;
    // The check items the end of a movie reads: continue with the folder (the player
    // window's), repeat (the control panel's), power off after the movie (the main
    // window's).
    virtual bool continueFolderChecked() const = 0;
    virtual bool repeatChecked() const = 0;
    virtual bool powerOffChecked() const = 0;
    // The subtitle display: switched on, and its item enabled.
    virtual bool subtitleDisplayOn() const = 0;
    virtual bool subtitleDisplayEnabled() const = 0;
    // The open subtitle file and the number of editor lines.
    virtual QString subtitleFilePath() const = 0;
    virtual int editorLineCount() const = 0;
    // The movie path shown in the status bar.
    virtual QString statusBarMoviePath() const = 0;

    // --- The player control's events ------------------------------------------------
    virtual void playerEndOfStream() = 0;
    virtual void playerPlayStateChange(int newState) = 0;
    virtual void playerPositionChange(double oldPosition, double newPosition) = 0;
    virtual void playerKeyDown(QObject* sender, int key, Qt::KeyboardModifiers shift) = 0;
    // Also the presses on the player window itself and its control strip.
    virtual void playerMouseDown(QObject* sender, Qt::MouseButton button, Qt::KeyboardModifiers shift, int x,
                                 int y) = 0;
    virtual void playerEnter() = 0;

    // --- Commands ---------------------------------------------------------------------
    // Play with no movie loaded: the last movie again.
    virtual void reopenLastMovie() = 0;
    // Five seconds back and forward.
    virtual void stepBack() = 0;
    virtual void stepForward() = 0;
    // The previous and next file (of the playlist, else of the folder).
    virtual void previousFile() = 0;
    virtual void nextFile() = 0;
    // Speech of subtitles on or off, and silence.
    virtual void toggleSpeech() = 0;
    virtual void speechStop() = 0;
    // The wheel turned (positive away from the user) and files dropped.
    virtual void mouseWheel(int delta) = 0;
    virtual void dropFiles(const QStringList& paths) = 0;
    // Hands the focus back to the main window (and shows the playlist again when due).
    virtual void focusMainWindow() = 0;
    virtual void setFullScreen(bool on) = 0;
    // Places the player window and, when asked, applies the picture transform again.
    virtual void layoutVideoWindow(bool reapplyTransform) = 0;
    virtual void applyVideoTransform(int zoom, bool showGuides, bool pauseAllowed, double heightRatio) = 0;
    // Shrinks the picture by some pixels in height and applies the transform again.
    virtual void shrinkPictureAndReapply(int pixels) = 0;

    // --- What comes after a movie -----------------------------------------------------
    // The playlist holds more than one entry; the next one, true when it opened.
    virtual bool playlistHasSeveralItems() = 0;
    virtual bool playlistPlayNext() = 0;
    // Opens a movie; true when it opened.
    virtual bool openVideoFile(const QString& path, bool searchOtherSubtitles, bool openSubtitles,
                               bool useMovieSettings, bool useGivenPosition, double position) = 0;
    // Loads a subtitle file quietly, as the end of a movie does.
    virtual void openSubtitleFile(const QString& path) = 0;
    // False when the user cancels dropping modified subtitles.
    virtual bool querySaveSubtitles() = 0;
    // Saves the subtitles before a time for the previous part and shifts the rest back.
    virtual void splitSubtitlesAtTime(double length, const QString& moviePath) = 0;
    // The subtitle display toggle.
    virtual void toggleSubtitleDisplay() = 0;
    // Shows or hides the editor area by the stored choice.
    virtual void showEditorLayout(bool show) = 0;
    // The power-off countdown and power action.
    virtual void shutDownAfterMovie() = 0;
    // Ends the program (this run is terminating).
    virtual void exitProgram() = 0;
    // An on-screen message; and the messages switched off and on again (pairs nest).
    virtual void showInfo(const QString& text, TColor color) = 0;
    virtual void enableMessages(bool enable) = 0;
};

#pragma once
// What the player window and the end-of-movie handling ask of the main window: the ports
// of their roles, and of their own the player control's events and the playback and
// file commands. The main window implements it; tests use a recording fake.

#include "playback/ports.h"

#include <QString>
#include <Qt>

class QObject;

class PlayerHost : public virtual MessagePort,
                   public virtual SubtitleDocumentPort,
                   public virtual SubtitleDisplayPort,
                   public virtual VideoLayoutPort,
                   public virtual PlaylistPort,
                   public virtual MainWindowPort,
                   public virtual AppStatePort,
                   public virtual SpeechPort {
public:
    // --- State ------------------------------------------------------------------------
    // The open movie came from the command line or a hand-over from a second start.
    virtual bool openedFromCommandLine() const = 0;
    // The check items the end of a movie reads besides repeat: continue with the folder
    // (the player window's), power off after the movie (the main window's).
    virtual bool continueFolderChecked() const = 0;
    virtual bool powerOffChecked() const = 0;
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

    // --- What comes after a movie -----------------------------------------------------
    // Opens a movie; true when it opened.
    virtual bool openVideoFile(const QString& path, bool searchOtherSubtitles, bool openSubtitles,
                               bool useMovieSettings, bool useGivenPosition, double position) = 0;
    // Shows or hides the editor area by the stored choice.
    virtual void showEditorLayout(bool show) = 0;
    // The power-off countdown and power action.
    virtual void shutDownAfterMovie() = 0;
    // Ends the program (this run is terminating).
    virtual void exitProgram() = 0;
};

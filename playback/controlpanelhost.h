#pragma once
// What the full-screen control panel asks of the main window: its state, the commands
// its buttons and menu items forward to, and the picture, subtitle and cursor operations
// the slider settings end in. The main window implements it; tests use a recording fake.

#include <QString>

class TMediaPlayerNew;
struct TIni;

// The main window's commands the panel's buttons and menu items run.
enum class PanelCommand {
    ReopenLastMovie,    // play with no movie loaded
    StepBack,           // five seconds back
    StepForward,        // five seconds forward
    PreviousFile,       // of the playlist, else of the folder
    NextFile,
    OpenVideo,
    OpenSubtitles,
    OpenMatchingSubtitles, // the subtitles that fit the open movie
    PowerOffAfterMovie, // switch power-off after the movie
    ShutdownTimer,      // the shutdown timer dialog
    Playlist,           // show or hide the playlist
    Chapters,           // the chapters window
    NextTimeDisplay,    // the next layout of the time display (the 'T' key)
    TransparentSubtitles,
    SubtitleDisplay,    // the subtitle display on or off
    Speech,             // speech of subtitles on or off
    LeaveFullScreen,
    CloseProgram,       // asks to save modified subtitles, then ends the program
    GoToPosition,
    AddChapter,         // a chapter at the current position
    PlayerProperties,
    About,
    PanScan,            // zoom that fills the window, pan-scan 100 %
};

class ControlPanelHost {
public:
    virtual ~ControlPanelHost() = default;

    virtual TIni& ini() = 0;
    virtual bool fullScreen() const = 0;
    // The player control; nullptr before the main window's first showing.
    virtual TMediaPlayerNew* player() const = 0;
    virtual void runCommand(PanelCommand command) = 0;

    // Lays the picture out with a zoom and a height ratio and stores both.
    virtual void applyVideoTransform(int zoom, bool interactive, bool pauseAllowed, double heightRatio) = 0;
    // The playing speed, limited and announced.
    virtual void setPlaybackRate(double rate) = 0;
    // The subtitle font size, applied to the subtitle windows.
    virtual int subtitleFontSize() const = 0;
    virtual void setSubtitleFontSize(int size) = 0;
    // A text in the subtitle windows, and a new search for the subtitle of the position.
    virtual void showSubtitleText(const QString& text) = 0;
    virtual void resyncSubtitles() = 0;
    virtual void showMouseCursor() = 0;
    virtual void hideMouseCursor() = 0;
    // The wheel turned over the panel (positive away from the user).
    virtual void mouseWheel(int delta) = 0;
    // Stops speaking the current subtitle (a seek follows).
    virtual void speechStop() = 0;
};

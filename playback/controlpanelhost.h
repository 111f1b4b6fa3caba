#pragma once
// What the full-screen control panel asks of the main window: the ports of its roles
// (the picture, subtitle and speech operations the slider settings end in, the shared
// panel count) and, of its own, the player, the commands its buttons and menu items
// forward to and the cursor. The main window implements it; tests use a recording fake.

#include "playback/ports.h"

class TMediaPlayerNew;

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

class ControlPanelHost : public virtual MainWindowPort,
                         public virtual VideoLayoutPort,
                         public virtual SubtitleDisplayPort,
                         public virtual SpeechPort,
                         public virtual AppStatePort {
public:
    // The player control; nullptr before the main window's first showing.
    virtual TMediaPlayerNew* player() const = 0;
    virtual void runCommand(PanelCommand command) = 0;

    // The playing speed, limited and announced.
    virtual void setPlaybackRate(double rate) = 0;
    virtual void showMouseCursor() = 0;
    virtual void hideMouseCursor() = 0;
};

#pragma once
// What the playlist window asks of the rest of the program: the ports of its roles
// (messages and boxes, the repeat item, full screen, the control panel, the monitor, the
// main window's keys) and, of its own, the options it reads, opening a movie, the quit
// command and the docking of its window. The main window implements it; tests use a
// recording fake.

#include "playback/ports.h"

#include <QPoint>
#include <QString>
#include <QStringList>
#include <functional>

class QObject;
class QWidget;

// Work that may take long, and what the window shown while it lasts says.
struct StoppableWork {
    std::function<void()> work;        // on a thread of its own; it touches no window
    std::function<QString()> progress; // how far it got, asked again and again meanwhile
    std::function<void()> stop;        // the user asked it to stop: it ends soon after
    // The title of the window shown meanwhile and its button, asked when it shows.
    std::function<QString()> caption;
    std::function<QString()> stopCaption;
};

class PlaylistHost : public virtual MessagePort,
                     public virtual PlaylistPort,
                     public virtual VideoLayoutPort,
                     public virtual ControlPanelPort,
                     public virtual AppStatePort,
                     public virtual MainWindowPort {
public:
    // The language file in use (a name in the language folder).
    virtual QString languageFile() const = 0;

    // --- Options and playback -----------------------------------------------------------
    // The user's extra movie extensions (without the dot).
    virtual QStringList extraMovieExtensions() const = 0;
    // Opening starts playback by itself (the autoplay setting).
    virtual bool autoPlayMovie() const = 0;
    // Opens a movie with its per-movie settings; startAtBeginning ignores the remembered
    // position. True when it opened.
    virtual bool openMovie(const QString& path, bool checkOtherSubtitles, bool openSubtitles,
                           bool startAtBeginning) = 0;
    virtual void play() = 0;
    // The playback controls again, as the number of entries allows.
    virtual void refreshPlaybackControls() = 0;
    // The main window's open-movie dialog in adding mode: the chosen file comes back
    // through AddFile.
    virtual void addFileWithOpenDialog(QObject* sender) = 0;
    // Runs work that may take long (looking up a large list's files, walking folders) and
    // returns when it is done; meanwhile the windows keep painting. When it lasts more
    // than a moment, a small window shows how far it got, with a button that asks it to
    // stop; until the work ends the user's input goes to that window only.
    virtual void runStoppable(const StoppableWork& work) = 0;

    // --- The window's state ---------------------------------------------------------------
    // The main window's playlist item is checked.
    virtual bool playlistItemChecked() const = 0;
    // The shown state: the setting and the check marks of every playlist item.
    virtual void setPlaylistShown(bool shown) = 0;

    // --- Keys -----------------------------------------------------------------------------
    // The main window's quit keys: false when the user kept the program running.
    virtual bool quitProgram() = 0;
    // Tab: the main window takes the focus when it is visible, windowed and enabled (the
    // playlist stays where it is).
    virtual void tabToMainWindow() = 0;

    // --- Moving and resizing --------------------------------------------------------------
    // A drag of the window begins at a point (the window's coordinates at the press).
    virtual void beginMove(QWidget* window, QPoint down) = 0;
    // The pointer moved to a point of the window (its coordinates now); while resizing the
    // window passes the press point, keeps its place and only snaps.
    virtual void moveWindow(QWidget* window, QPoint pointer, bool resizing) = 0;
    // The drag ended: the window's place is stored for the mode.
    virtual void endMove(QWidget* window) = 0;
};

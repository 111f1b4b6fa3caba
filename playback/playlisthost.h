#pragma once
// What the playlist window asks of the rest of the program: announcements and boxes, the
// options it reads, opening a movie, the main window's keys and quit command, the
// full-screen state and the docking of its window. The main window implements it; tests
// use a recording fake.

#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>

class QKeyEvent;
class QObject;
class QWidget;

class PlaylistHost {
public:
    virtual ~PlaylistHost() = default;

    // --- Messages -----------------------------------------------------------------------
    // An on-screen message in the colour of changed states.
    virtual void showInfo(const QString& text) = 0;
    // The program's message box (flags and result as TAppInfo::MessageBox).
    virtual int messageBox(const QString& text, const QString& caption, int flags) = 0;
    // The language file in use (a name in the language folder).
    virtual QString languageFile() const = 0;
    // The hourglass while busy; calls nest.
    virtual void setBusyCursor(bool busy) = 0;

    // --- Options and playback -----------------------------------------------------------
    // The control panel's repeat item is checked.
    virtual bool repeatChecked() const = 0;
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

    // --- The window's place and state ---------------------------------------------------
    virtual bool fullScreen() const = 0;
    virtual bool controlPanelVisible() const = 0;
    // The control panel's automatic closing is blocked.
    virtual bool controlPanelBlocked() const = 0;
    // The full-screen monitor's rectangle.
    virtual QRect fullScreenMonitor() const = 0;
    // The main window's playlist item is checked.
    virtual bool playlistItemChecked() const = 0;
    // The shown state: the setting and the check marks of every playlist item.
    virtual void setPlaylistShown(bool shown) = 0;

    // --- Keys -----------------------------------------------------------------------------
    // The main window's keyboard commands.
    virtual void handleHotKey(QKeyEvent* event) = 0;
    // The main window's quit keys: false when the user kept the program running.
    virtual bool quitProgram() = 0;
    // Tab: the main window takes the focus when it is visible, windowed and enabled.
    virtual void focusMainWindow() = 0;

    // --- Moving and resizing --------------------------------------------------------------
    // A drag of the window begins at a point (the pressed control's coordinates).
    virtual void beginMove(QWidget* window, QPoint down) = 0;
    // The pointer moved to a point of the pressed control; while resizing the window keeps
    // its place and only snaps.
    virtual void moveWindow(QWidget* window, QPoint pointer, bool resizing) = 0;
    // The drag ended: the window's place is stored for the mode.
    virtual void endMove(QWidget* window) = 0;
};

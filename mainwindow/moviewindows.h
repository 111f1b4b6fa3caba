#pragma once
// What opening and closing a movie and the main timer change outside the main window's
// own state: the other windows' controls, the on-screen message, the subtitle file
// commands, the view and the timers. The main window implements it over its windows
// (MainWindowMovieWindows); tests put a recorder in its place to see what is called and
// in which order.

#include "mainwindow/subtitlecandidates.h"
#include "playback/moviedisplays.h"

#include <QPoint>
#include <QRect>
#include <QString>
#include <optional>

class MovieIniHost;
class TFormTavimor;

class MovieWindows : public MovieDisplays {
public:
    // --- Messages, cursor, boxes ------------------------------------------------------
    // The hourglass while busy; calls nest.
    virtual void setBusyCursor(bool busy) = 0;
    // An on-screen message in a colour (blue-green-red, red in the low byte).
    virtual void showInfo(const QString& text, int colour) = 0;
    // While silenced (pairs nest) the on-screen message shows nothing.
    virtual void silenceMessages(bool silence) = 0;
    virtual int messageBox(const QString& text, const QString& caption, int flags) = 0;
    // Message 55210 with a code and a value to the host program (embedded mode).
    virtual void sendToHost(int code, qint64 value) = 0;
    // Starts the media analysis tool on a movie.
    virtual void runMediaAnalysisTool(const QString& tool, const QString& movie) = 0;

    // --- Controls ---------------------------------------------------------------------
    // The check mark of a check item, by component name.
    virtual void setControlChecked(MovieWindow window, const QString& name, bool checked) = 0;
    // The seek sliders of the player window and of the control panel, in tenths of a second.
    virtual void setSeekSliderMaximum(int tenths) = 0;
    virtual void setSeekSliderPosition(int tenths) = 0;
    virtual void addTrayIcon() = 0;
    virtual void removeTrayIcon() = 0;
    // The player's mute state from the setting, without an announcement (control panel).
    virtual void setMute(bool mute) = 0;
    // The control panel's caption of the movie: name, extension with its dot, details.
    virtual void setFileNameCaption(const QString& name, const QString& extension, const QString& details) = 0;
    // The slider panel's sliders from the settings, applying nothing.
    virtual void syncSliderPanel() = 0;
    // The slider panel's zoom slider to a value; its change handler applies it.
    virtual void applyZoomSlider(int zoom) = 0;
    // The slider panel's fit of the picture to 4:3.
    virtual void fitPictureTo43() = 0;

    // --- Subtitle document and editor -------------------------------------------------
    virtual void addRecentMovie(const QString& path) = 0;
    // The show-editor item is checked.
    virtual bool editorShown() const = 0;
    virtual void showEditorLayout(bool show, bool relayout) = 0;
    virtual void enableEditorCommands(bool enable) = 0;
    // The main window's items read again whether their conditions hold (a movie loaded,
    // ...), after the player's state changed.
    virtual void updateCommandStates() = 0;
    // Repaints the editor and runs its status handler.
    virtual void refreshEditorStatus() = 0;
    // The subtitle files that fit a movie's name (without a window), and whether the text
    // is that of one of them.
    virtual MovieSubtitles findMovieSubtitles(const QString& moviePath) = 0;
    // The text, the file of the movie's name it is of, stays as the movie's subtitles.
    virtual void keepTextAsMovieSubtitles() = 0;
    // The movie the editor's text belongs to (empty: none), and the question before the
    // text goes, whose Yes saves it for that movie.
    virtual QString subtitlesMovie() const = 0;
    virtual bool querySaveSubtitles(const QString& moviePath) = 0;
    // Opens the subtitles found for a movie's name: quietly, converting without asking.
    virtual void openSubtitleFile(const QString& path, bool checkOtherVersions) = 0;
    // The movie-information line and the movie's description, built anew.
    virtual void buildMovieInfo() = 0;
    // The subtitle display: the shown subtitle, the display toggle and the windows.
    virtual void hideSubtitle() = 0;
    virtual bool subtitleDisplayOn() const = 0;
    virtual void toggleSubtitleDisplay() = 0;
    virtual void hideSubtitleWindows() = 0;
    // Forgets the two delay measurements.
    virtual void clearDelayMeasurements() = 0;

    // --- Picture and layout -----------------------------------------------------------
    // The player window's video panel made 1 pixel higher, then the video window laid out
    // again with the picture transform.
    virtual void layoutVideoWindow() = 0;
    // The video panel takes half of the video and editor area.
    virtual void splitVideoAndEditor() = 0;
    // The player panel shrunk to 160 pixels while no movie is loaded.
    virtual void shrinkPlayerPanel() = 0;
    // The main window laid out again and the player window's logo repainted.
    virtual void relayoutWithoutMovie() = 0;
    // The window at 100 % of the picture.
    virtual void showPictureAt100() = 0;
    virtual void updateZoomCommands() = 0;
    virtual void applyVideoTransform(int zoom, double heightRatio) = 0;
    // The playing speed, without an announcement.
    virtual void setPlaybackRate(double rate) = 0;
    virtual void startZoomRefreshTimer() = 0;
    // (Re)starts the 500 ms wait before autoplay.
    virtual void startAutoPlayTimer() = 0;

    // --- Audio streams ----------------------------------------------------------------
    virtual void fillAudioStreamMenu(const QString& moviePath) = 0;
    virtual void selectAudioStream(int index) = 0;
    virtual void setAudioStreamMenuEnabled(bool enabled) = 0;
    virtual void updateVolumeButton(bool on) = 0;

    // --- Settings ---------------------------------------------------------------------
    // The state of the run, then the per-movie INI file and chapters of MovieIniPath.
    virtual void saveSessionSettings() = 0;
    // The per-movie INI file's view of the main window.
    virtual MovieIniHost& movieIniHost() = 0;
    // The playlist: several entries, and the focused entry's path.
    virtual bool playlistHasSeveralItems() const = 0;
    virtual QString playlistCurrentFile() const = 0;

    // --- Full screen (main timer) -----------------------------------------------------
    virtual void showMouseCursor() = 0;
    virtual void hideMouseCursor() = 0;
    // The cursor on the screen.
    virtual QPoint cursorPosition() const = 0;
    // Geometry on the screen of a panel when it is visible; nothing otherwise.
    virtual std::optional<QRect> controlPanelRect() const = 0;
    virtual std::optional<QRect> sliderPanelRect() const = 0;
    virtual std::optional<QRect> playlistRect() const = 0;
    // What can keep the control panel from showing.
    virtual bool controlPanelBlocked() const = 0;
    virtual bool playerMinimized() const = 0;
    virtual bool videoDragActive() const = 0;
    virtual bool keyboardWalkRunning() const = 0;
    virtual bool applicationActive() const = 0;
    // Shows the control panel and lets the playlist show itself.
    virtual void showControlPanel() = 0;
    // Closes the control panel, hides the playlist, brings the subtitles back to the front.
    virtual void closeControlPanel() = 0;
    // The time display over the picture is shown.
    virtual bool timeDisplayVisible() const = 0;

    // --- Stay on top ------------------------------------------------------------------
    virtual void setStayOnTop(bool on) = 0;
};

// The main window's own windows and commands behind MovieWindows.
MovieWindows* CreateMainWindowMovieWindows(TFormTavimor& main);

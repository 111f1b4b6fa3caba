#pragma once
// The movie's times and facts in the status bar, on the full-screen control panel and in
// the time display over the video, and the controls that work only with a movie loaded.
// The windows are reached through `MovieDisplays`, which the main window implements; the
// player's state comes in as plain values.

#include <QString>
#include <QStringList>

// The windows whose controls follow the movie.
enum class MovieWindow {
    Main,         // FormTavimor
    Player,       // FormMP
    ControlPanel, // FormControlPanel
    SliderPanel,  // FormControlPanelControls
};

// What these routines change in the windows. Controls are named by their objectName.
class MovieDisplays {
public:
    virtual ~MovieDisplays() = default;

    // Status bar of the main window, panels counted from 0; red or the default colour.
    virtual void setStatusPanelText(int panel, const QString& text) = 0;
    virtual void setStatusPanelRed(int panel, bool red) = 0;
    // The time display over the video: current and duration labels, progress bar
    // (position of length; the display repaints).
    virtual void setTimeDisplayCurrent(const QString& text) = 0;
    virtual void setTimeDisplayDuration(const QString& text) = 0;
    virtual void setTimeDisplayProgress(double position, double length) = 0;
    // A label's caption, a control's enabled state and visibility.
    virtual void setLabelText(MovieWindow window, const QString& name, const QString& text) = 0;
    virtual void setControlEnabled(MovieWindow window, const QString& name, bool enabled) = 0;
    virtual void setControlVisible(MovieWindow window, const QString& name, bool visible) = 0;
};

// Status bar panels written here.
namespace StatusPanel {
enum : int { Position = 2, Duration = 3, Path = 4, Size = 5, Codec = 6, Picture = 7, FrameRate = 8 };
}

// 1-based index of a file's extension in the media extension table, else its 1-based
// position in the user's extra extensions, else 0. Indices from 18 are sound types.
int MovieExtensionIndex(const QString& fileName, const QStringList& extraExtensions);

// The movie types a search for movie files looks for, as the user reads them: the
// built-in extensions, then the user's extra ones not among them ("asf, avi, ..., mkv").
QString MovieTypesShown(const QStringList& extraExtensions);
// What a search that found no movie file adds to its message, in the language file in use
// (a name in the language folder): the types it looked for and where the user adds one
// (the options' associations page, its extra types), on two lines separated by the two
// characters \n.
QString MovieTypesAdvice(const QStringList& extraExtensions, const QString& languageFile);

// The duration on the time display, the control panel and status panel 3, there in
// milliseconds as PositionShown gives them at the frame rate in use, so that the
// position, which never passes the duration, never reads beyond it either.
void ShowDuration(double seconds, double fps, MovieDisplays& displays);

// What the position display reads besides the position itself.
struct PositionDisplayState {
    bool movieOpen = false;
    int progressTimeMode = 1;     // 1 elapsed time on the time display, else remaining time
    double duration = 0;          // the open movie's duration
    double playerPosition = 0;    // read anew from the player for the progress bar
    double playerDuration = 0;
    bool fullScreen = false;
    double fps = 0;               // the frame rate in use, whose frames status panel 0 names
};
// The position on the time display, the control panel and (windowed) status panel 2,
// there in milliseconds as PositionShown gives them.
// The remaining time never reads below zero.
void ShowPlaybackPosition(double seconds, const PositionDisplayState& state, MovieDisplays& displays);

// The picture and file of the loaded movie.
struct MovieFacts {
    QString fileName;      // full path, as the player has it
    int sourceWidth = 0;
    int sourceHeight = 0;
    double fps = 0;        // the frame rate in use
    double movieFps = 0;   // the frame rate detected from the movie
    QString fileSize;        // the file size as a byte-size text with a blank before the unit
    QString fileSizeNoBlank; // the same without the blank
};

// "     (TAG 512x384  23.976 fps)     698.4 MB": the details after the movie's name.
QString MovieDetailsText(const QString& codecTag, const MovieFacts& movie);
// Status panels 4 to 8: path, size, codec tag, picture size and frame rate.
void ShowMovieStatusPanels(const QString& codecTag, const MovieFacts& movie, MovieDisplays& displays);
// Status panel 8: the frame rate in use with "fps", red while it differs from the
// movie's own at three decimals.
void UpdateFpsStatusPanel(double fps, double movieFps, MovieDisplays& displays);

// The subtitle and movie times of the two delay measurements.
struct DelayMeasurementTimes {
    double startSubtitle = 0;
    double startMovie = 0;
    double endSubtitle = 0;
    double endMovie = 0;
};

// The commands that need a movie, enabled or disabled together. The two subtitle-adjust
// items also need shown subtitles, the geometric shift two measurements in order.
void EnableMovieCommands(bool enable, bool subtitlesShown, const DelayMeasurementTimes& delays,
                         MovieDisplays& displays);

// The volume and balance sliders, the volume pictures and buttons of the player window and
// the slider panel: usable only while sound can be heard.
void EnableVolumeControls(bool soundOutput, MovieDisplays& displays);

// The playback controls and sliders, the logo and pictures of the player window.
void EnablePlaybackControls(bool enable, const MovieFacts& movie, bool playlistHasSeveralItems,
                            const QStringList& extraExtensions, MovieDisplays& displays);

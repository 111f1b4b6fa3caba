#pragma once
// The ports through which the playback windows reach the rest of the program, cut by
// role. A window's host interface (`PlayerHost`, `OverlayHost`, ...) derives from the
// ports the window needs and adds only what that one window asks; no method is declared
// in two places. The ports are virtual bases, so one object implements each port once:
// `MainWindowPorts` in the main window, `FakePorts` in the tests.

#include <QRect>
#include <QString>
#include <QStringList>

class QKeyEvent;
class QWidget;
struct TIni;

// A colour as the settings keep it: blue-green-red, red in the low byte (as in
// playback/subtitlefont.h, which the ports leave out to stay free of QtGui).
using TColor = int;

// The colour of announced states and values on the on-screen message.
inline constexpr TColor StateInfoColor = 0xFFFF00;

// The on-screen message, the message box and the busy cursor.
class MessagePort {
public:
    virtual ~MessagePort() = default;
    // An on-screen message in a colour (red in the low byte).
    virtual void showInfo(const QString& text, TColor color) = 0;
    // The messages switched off (false) and on again (true); pairs nest.
    virtual void enableMessages(bool enable) = 0;
    // The program's message box (flags and result as TAppInfo::MessageBox).
    virtual int messageBox(const QString& text, const QString& caption, int flags) = 0;
    // The hourglass while busy; calls nest.
    virtual void setBusyCursor(bool busy) = 0;
};

// The open subtitle document of the editor.
class SubtitleDocumentPort {
public:
    virtual ~SubtitleDocumentPort() = default;
    // The open subtitle file (empty for untitled subtitles) and the number of editor lines.
    virtual QString subtitleFilePath() const = 0;
    virtual int editorLineCount() const = 0;
    // The format code of the editor text.
    virtual int subtitleFormat() const = 0;
    // A subtitle file that comes with a movie (the last movie's, a next part's) in place of
    // the text, loaded quietly: a text that is that file's already stays as it stands and
    // nothing is asked; another file replaces a changed text only after the save question
    // (moviePath as there). False when the user kept the text.
    virtual bool openSubtitlesInPlaceOfText(const QString& path, const QString& moviePath) = 0;
    // False when the user cancels dropping modified subtitles. moviePath: the movie the
    // text belongs to, which a save's information line describes (a part that ended while
    // the next one is open); empty for the movie open.
    virtual bool querySaveSubtitles(const QString& moviePath) = 0;
    // Splits the subtitles at the previous part's length for the next part: the text
    // before it goes (a modified text is first offered to be saved whole, and kept whole
    // without a yes or no), the rest is shifted back. False when the text stays whole
    // (too short to split, or kept by the user).
    virtual bool splitSubtitlesAtTime(double length, const QString& moviePath) = 0;
    // The text stays that of a movie other than the one open (the part that ended, its
    // text neither split nor replaced for the next part): its saves describe that movie.
    virtual void keepSubtitlesWithMovie(const QString& moviePath) = 0;
};

// The subtitle display: the toggle, the font and the shown text.
class SubtitleDisplayPort {
public:
    virtual ~SubtitleDisplayPort() = default;
    // The subtitle display is switched on, and its item enabled.
    virtual bool subtitleDisplayOn() const = 0;
    virtual bool subtitleDisplayEnabled() const = 0;
    // The subtitle display toggle.
    virtual void toggleSubtitleDisplay() = 0;
    // The subtitle font size, applied to the subtitle windows.
    virtual int subtitleFontSize() const = 0;
    virtual void setSubtitleFontSize(int size) = 0;
    // A text in the subtitle windows, and a new search for the subtitle of the position.
    virtual void showSubtitleText(const QString& text) = 0;
    virtual void resyncSubtitles() = 0;
};

// The picture's place: full screen, the view, the video window and the picture transform.
class VideoLayoutPort {
public:
    virtual ~VideoLayoutPort() = default;
    virtual bool fullScreen() const = 0;
    // Switches full screen on or off (not forced).
    virtual void setFullScreen(bool on) = 0;
    // The view is compact (CompactMode not 0).
    virtual bool compactView() const = 0;
    // A full-screen switch is under way: the picture transform keeps still.
    virtual bool transformQuiet() const = 0;
    // Places the player window and, when asked, applies the picture transform again.
    virtual void layoutVideoWindow(bool reapplyTransform) = 0;
    // Lays the picture out with a zoom and a height ratio and stores both; interactive
    // shows the guides.
    virtual void applyVideoTransform(int zoom, bool interactive, bool pauseAllowed, double heightRatio) = 0;
    // Shrinks the picture by some pixels in height and applies the transform again.
    virtual void shrinkPictureAndReapply(int pixels) = 0;
};

// The playlist and the repeat item, as the windows that end a movie see them.
class PlaylistPort {
public:
    virtual ~PlaylistPort() = default;
    // The control panel's repeat item is checked.
    virtual bool repeatChecked() const = 0;
    // The playlist holds more than one entry; the next one, true when it opened.
    virtual bool playlistHasSeveralItems() = 0;
    virtual bool playlistPlayNext() = 0;
    // A movie opened on its own (the next part of one): the list marks its entry as the
    // one playing, or no entry when the list does not hold it.
    virtual void playlistMarkPlaying(const QString& path) = 0;
};

// The main window's presence: its widget, the settings record, the keys, wheel turns and
// dropped files it takes, and the focus handed back to it.
class MainWindowPort {
public:
    virtual ~MainWindowPort() = default;
    // The settings record (TFormTavimor::Ini).
    virtual TIni& ini() = 0;
    // The main window (moved by a plain drag on the picture, given the focus).
    virtual QWidget* mainWindow() = 0;
    // Embedded in a host program.
    virtual bool pluginMode() const = 0;
    // Hands the focus back to the main window (and shows the playlist again when due).
    virtual void focusMainWindow() = 0;
    // The main window's keyboard commands.
    virtual void hotKey(QKeyEvent* event) = 0;
    // The wheel turned (positive away from the user).
    virtual void mouseWheel(int delta) = 0;
    virtual void dropFiles(const QStringList& paths) = 0;
};

// The options of the mouse transformation of the picture.
struct TransformOptions {
    bool simpleTransform = true;       // a plain drag transforms the picture
    bool simpleFullScreenOnly = true;  // only in full screen
    // Whether a plain drag transforms the picture in this view.
    bool appliesTo(bool fullScreen, bool compactView) const
    {
        return simpleTransform && (fullScreen || (!compactView && !simpleFullScreenOnly));
    }
};

// The state of the whole program that the windows share (TAppInfo).
class AppStatePort {
public:
    virtual ~AppStatePort() = default;
    // The full-screen monitor's rectangle, and the monitor chosen for full screen (0 the
    // primary one).
    virtual QRect monitorRect() const = 0;
    virtual int defaultMonitor() const = 0;
    // Open modal windows and message boxes.
    virtual int modalCount() const = 0;
    // Shown full-screen panels: the count, and a panel shown (+1) or hidden (-1).
    virtual int visiblePanelCount() const = 0;
    virtual void countVisiblePanel(int change) = 0;
    virtual TransformOptions transformOptions() const = 0;
    // The height of the player window's control strip.
    virtual void setPlayerPanelHeight(int height) = 0;
};

// Speech of subtitles.
class SpeechPort {
public:
    virtual ~SpeechPort() = default;
    // Speech on or off, and silence.
    virtual void toggleSpeech() = 0;
    virtual void speechStop() = 0;
    // Hands a text to speech, which decides whether anything is said.
    virtual void speakText(const QString& text) = 0;
};

// The full-screen control panel as the other windows see it.
class ControlPanelPort {
public:
    virtual ~ControlPanelPort() = default;
    virtual bool controlPanelVisible() const = 0;
    // The panel's automatic closing is blocked.
    virtual bool controlPanelBlocked() const = 0;
    // While set, slider changes apply nothing: the program itself is moving sliders.
    virtual bool ignoreSliderEvents() const = 0;
    virtual void setIgnoreSliderEvents(bool ignore) = 0;
};

// Every port: what implements them all derives from this.
class AllPorts : public virtual MessagePort,
                 public virtual SubtitleDocumentPort,
                 public virtual SubtitleDisplayPort,
                 public virtual VideoLayoutPort,
                 public virtual PlaylistPort,
                 public virtual MainWindowPort,
                 public virtual AppStatePort,
                 public virtual SpeechPort,
                 public virtual ControlPanelPort {
};

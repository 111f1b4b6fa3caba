#pragma once
// The player control of the player window (`MediaPlayerNew1`, reached from the main
// window as `TFormTavimor::Player`): properties read and written by dispatch number or
// by name, Play, Pause and Stop, and the control's events as signals, all on the
// user-interface thread. A player engine (PlayerBackend) decodes and draws behind it.

#include <QPointer>
#include <QString>
#include <QVariant>
#include <QWidget>

class PlayerBackend;
struct PlayerStream;

// Dispatch numbers of the control's properties.
namespace PlayerDispId {
enum : int {
    Volume = 19,            // int, attenuation in hundredths of a decibel, -10000 (silent) .. 0
    Balance = 20,           // int, -10000 (left only) .. 10000 (right only)
    ShowControls = 23,      // bool; the control has no built-in controls to show
    DisplayMode = 32,       // int, 0 positions and duration in seconds, 1 in frames
    SourceWidth = 1001,     // int, pixels, 0 without a picture; read only
    SourceHeight = 1002,    // int, pixels, 0 without a picture; read only
    Duration = 1003,        // double, length of the open movie; read only
    AutoStart = 1017,       // bool, play as soon as a movie is opened (default off)
    EnableContextMenu = 1021, // bool
    FileName = 1026,        // text, path of the open movie; writing opens, "" unloads
    CurrentPosition = 1027, // double; writing seeks
    Rate = 1028,            // double, playing speed
    OpenState = 1061,       // int, not 0 exactly while a movie is loaded; read only
    ErrorDescription = 1066, // text, why the last open failed; read only
    PlayState = 1068,       // int, 0 stopped, 1 paused, 2 playing; read only
    Mute = 1089,            // bool
    StreamCount = 1100,     // int, streams of the open movie; read only
};
}

namespace PlayerPlayState {
enum : int { Stopped = 0, Paused = 1, Playing = 2 };
}

namespace PlayerOpenState {
enum : int { Closed = 0, Open = 6 };
}

class TMediaPlayerNew : public QWidget {
    Q_OBJECT
public:
    // How long an open waits for the engine at most.
    static constexpr int DefaultOpenTimeoutMs = 15000;

    // Plays with the system's engine (libmpv).
    explicit TMediaPlayerNew(QWidget* parent = nullptr);
    // Plays with the given engine and owns it.
    explicit TMediaPlayerNew(PlayerBackend* backend, QWidget* parent = nullptr);
    ~TMediaPlayerNew() override;

    // Properties by dispatch number: an unknown number reads as an invalid value; writing
    // one, a read-only one or a value of the wrong type returns false and changes nothing.
    QVariant GetProperty(int dispId) const;
    bool SetProperty(int dispId, const QVariant& value);

    int OpenState() const { return openState_; }
    int PlayState() const { return playState_; }
    // Seconds (frames in display mode 1); reads as the duration at the end of the movie.
    double CurrentPosition() const;
    // Seeks, clamped to the movie; PositionChange follows.
    void SetCurrentPosition(double position);
    // Seconds (frames in display mode 1). It may grow while the movie plays: the length
    // some files give when they open is their picture's, and the sound's is learned at
    // the end.
    double Duration() const;
    // Seconds at which the movie's last picture starts, the picture shown while the sound
    // plays on past it; negative while not known (no movie or no picture, or not learned
    // yet: the engine learns it a moment after the open).
    double LastPictureTime() const;
    int SourceWidth() const;
    int SourceHeight() const;
    QString FileName() const { return fileName_; }
    // Unloads the open movie, then opens the file: a local file by absolute path. Returns
    // when it is open or failed (ErrorDescription), still handling events meanwhile.
    void SetFileName(const QString& path);
    double Rate() const;
    void SetRate(double rate);
    int Volume() const;
    void SetVolume(int attenuation);
    int Balance() const;
    void SetBalance(int balance);
    bool Mute() const;
    void SetMute(bool mute);
    // The control reports a sound card: the movie's sound (or, without a movie, sound at
    // all) can be heard; AudioOutputChange follows it.
    bool HasAudioOutput() const;
    int StreamCount() const;
    bool EnableContextMenu() const { return enableContextMenu_; }
    void SetEnableContextMenu(bool enable) { enableContextMenu_ = enable; }
    int DisplayMode() const { return displayMode_; }
    void SetDisplayMode(int mode);
    QString ErrorDescription() const { return errorDescription_; }
    // Why no movie can be played at all (the engine's library is missing or broken);
    // empty while movies can be played, and until the engine was first needed.
    QString EngineUnavailableReason() const;
    // Gets the engine ready in the background, so the first movie opens without waiting.
    void PrepareEngine();
    bool AutoStart() const { return autoStart_; }
    void SetAutoStart(bool autoStart) { autoStart_ = autoStart; }
    bool ShowControls() const { return showControls_; }
    void SetShowControls(bool show) { showControls_ = show; }

    // Streams of the open movie, numbered from 0, every kind of stream included.
    QString StreamName(int index) const;
    // "vids", "auds" or "txts" as a four-character code in memory order; 0 out of range.
    quint32 StreamGroup(int index) const;
    bool StreamSelected(int index) const;
    void StreamSelect(int index);

    // Each is followed by PlayStateChange when the state changes; without a movie they do
    // nothing. Play at the end of the movie starts it again from the beginning; Stop
    // pauses at the beginning.
    void Play();
    void Pause();
    void Stop();

    void SetOpenTimeout(int milliseconds) { openTimeoutMs_ = milliseconds; }
    PlayerBackend* backend() const { return backend_; }
    // The widget that takes the input on the picture and holds it; it fills the control.
    // The engine's picture (an OpenGL surface with the real player) is made inside it when
    // the first movie opens, so a start without a movie makes none.
    QWidget* videoSurface() const { return surface_; }
    // Draws the picture anew, its surface with a new framebuffer: after the next file was
    // opened into a surface of unchanged size the window kept showing the old one (black)
    // until the surface was resized.
    void RefreshPicture();
    // The engine's picture inside the surface; null until the first movie opened.
    QWidget* picture() const { return picture_; }

    // The four-character code of a stream group as the control reports it.
    static constexpr quint32 streamGroupCode(const char (&code)[5])
    {
        return quint32(quint8(code[0])) | quint32(quint8(code[1])) << 8 | quint32(quint8(code[2])) << 16
               | quint32(quint8(code[3])) << 24;
    }

signals:
    void EndOfStream();
    void PlayStateChange(int newState);
    // In the units of CurrentPosition; after every seek, Stop included.
    void PositionChange(double oldPosition, double newPosition);
    void KeyDown(int key, Qt::KeyboardModifiers shift);
    void MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
    void MouseMove(Qt::MouseButtons buttons, Qt::KeyboardModifiers shift, int x, int y);
    void MouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
    void Click(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
    void DblClick(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
    // The control got the keyboard focus.
    void Enter();
    // What HasAudioOutput answers may have changed.
    void AudioOutputChange();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct PendingOpen;

    void onLoaded();
    void onFailed(const QString& error);
    void onEndReached();
    void seekSeconds(double seconds);
    void setPlayState(int state);
    void ensurePicture();
    double toDisplayUnits(double seconds) const;
    QList<PlayerStream> openStreams() const;

    PlayerBackend* backend_;
    QWidget* surface_ = nullptr;
    QWidget* picture_ = nullptr;
    PendingOpen* pending_ = nullptr; // the open waiting for the engine
    quint64 openSerial_ = 0;         // counts opens and closes, so a nested one wins

    int openState_ = PlayerOpenState::Closed;
    int playState_ = PlayerPlayState::Stopped;
    bool atEnd_ = false;
    // Where the last seek went: the position reads no earlier until playing passes it.
    // Past the last picture the engine's clock is the sound's, which after a seek can
    // still read short of the target by the sound queued for the device.
    double seekedTo_ = 0.0;
    QString fileName_;
    QString errorDescription_;
    int displayMode_ = 0;
    bool autoStart_ = false;
    bool showControls_ = false;
    bool enableContextMenu_ = false;
    int openTimeoutMs_ = DefaultOpenTimeoutMs;

    Qt::MouseButton pressedButton_ = Qt::NoButton; // a press that a release makes a click
};

// The play, pause and stop buttons of the player window and the control panel.
// Play pauses a playing movie and otherwise plays, from the start when at the end; it
// returns false, doing nothing, when no movie is loaded (the caller opens the last one).
bool PlayButton(TMediaPlayerNew& player);
// Pause plays a paused movie and pauses it otherwise.
void PauseButton(TMediaPlayerNew& player);
// Stop stops and goes back to the start.
void StopButton(TMediaPlayerNew& player);

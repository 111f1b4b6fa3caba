#pragma once
// The movie player engine behind the player control: loads one local file at a time,
// plays, pauses and seeks it, and reports what it does as signals on the user-interface
// thread. MpvPlayerBackend drives libmpv; FakePlayerBackend plays a scripted clock.

#include <QImage>
#include <QList>
#include <QObject>
#include <QSize>
#include <QString>
#include <utility>

class QWidget;

// One stream (track) of the open file.
struct PlayerStream {
    enum class Kind { Video, Audio, Text };

    Kind kind = Kind::Video;
    QString name;          // title, else language, else codec
    bool selected = false; // the stream plays (for text streams: would be shown)

    bool operator==(const PlayerStream&) const = default;
};

// One fact the engine reports about the open file.
struct PlayerFact {
    enum class Kind {
        Path,
        FileFormat,
        FileSize, // the program words it as its other windows do; the engine gives none
        Duration,
        VideoFormat,
        VideoCodec,
        Width,
        Height,
        FrameRate,
        Aspect,
        VideoBitrate,
        Decoder, // the hardware decoder in use, or SoftwareDecoding
        AudioStream, // one for each sound stream: codec, channels, then sample rate, language, title
        Chapters,
    };

    // The Decoder fact of a movie decoded in software.
    static constexpr const char* SoftwareDecoding = "no";

    PlayerFact() = default;
    PlayerFact(Kind kind, QString value, int channels = 0, QString details = {})
        : kind(kind), value(std::move(value)), channels(channels), details(std::move(details))
    {
    }

    Kind kind = Kind::Path;
    QString value;
    // A sound stream's channel count (0: not known), which the program words in the
    // language in use between the value (the codec) and the details (sample rate,
    // language, title).
    int channels = 0;
    QString details;

    bool operator==(const PlayerFact&) const = default;
};

class PlayerBackend : public QObject {
    Q_OBJECT
public:
    // Sound levels in the player control's units.
    static constexpr int SilentVolume = -10000; // attenuation in hundredths of a decibel
    static constexpr int FullBalance = 10000;   // -10000 left only .. 10000 right only

    using QObject::QObject;

    // Starts loading a local file given by its absolute path, paused at its start. Answers
    // with loaded() or failed(); a load replaces the file loaded before.
    virtual void load(const QString& path) = 0;
    // Unloads the file; no answer.
    virtual void unload() = 0;

    virtual void setPaused(bool paused) = 0;
    // Absolute, frame-exact seek. position() reads the target until the picture there is
    // decoded (frameReady()).
    virtual void seek(double seconds) = 0;
    virtual double position() const = 0;
    virtual double duration() const = 0;
    virtual double frameRate() const = 0; // 0 without a picture
    virtual QSize sourceSize() const = 0; // 0 x 0 without a picture (never invalid)
    // The time the movie's last picture starts at, the picture held while its sound plays
    // on past it (the length may be the sound's); negative while it is not known (no
    // picture, or not learned yet). Learned in the background after a load: the engine
    // may take a moment.
    virtual double lastPictureTime() const { return -1.0; }

    // Playing speed (1.0 normal); kept across files.
    virtual double speed() const = 0;
    virtual void setSpeed(double speed) = 0;
    // Attenuation from SilentVolume to 0; kept across files; reads back what was written.
    virtual int volume() const = 0;
    virtual void setVolume(int attenuation) = 0;
    // -FullBalance .. FullBalance; the other side is attenuated by the value in hundredths
    // of a decibel; kept across files; reads back what was written.
    virtual int balance() const = 0;
    virtual void setBalance(int balance) = 0;
    virtual bool muted() const = 0;
    virtual void setMuted(bool muted) = 0;
    // Sound can be heard: without a file, whether the engine has a sound output at all;
    // with one, whether the file's sound plays on a device (false for a file without
    // sound, or when no device could be opened for it). audioOutputChanged() follows.
    virtual bool hasAudioOutput() const = 0;

    // Every stream of the open file, in the file's order.
    virtual QList<PlayerStream> streams() const = 0;
    // Plays stream index instead of the other stream of its kind.
    virtual void selectStream(int index) = 0;

    // The picture at the current position at the movie's own size, without subtitles or
    // on-screen texts; a null image without a picture.
    virtual QImage screenshot() = 0;
    // What the engine reports about the open file and its playing, in the order of the
    // kinds; facts the file lacks are left out; empty without a file.
    virtual QList<PlayerFact> properties() const = 0;

    // The widget the picture is drawn into, made once by the player control that owns
    // this engine.
    virtual QWidget* createVideoSurface(QWidget* parent) = 0;
    // Whether the picture cannot be shown although the user sees the program's windows
    // (the display makes no OpenGL context): movies play without it. Known once the
    // surface was made.
    virtual bool pictureUnavailable() const { return false; }

    // Gets the engine ready in the background once the program's window is up, so the
    // first file opens without waiting for it.
    virtual void prepare() {}
    // Why the engine cannot play any file (its library is missing or broken); empty while
    // it can, and until it was first needed.
    virtual QString unavailableReason() const { return {}; }

signals:
    // The file given to load() is open: duration, size and streams can be read.
    void loaded();
    // The file given to load() could not be opened, or the open file stopped playing
    // because of an error; no file is loaded afterwards.
    void failed(const QString& error);
    // The picture at the start of the file or at a seek target is decoded.
    void frameReady();
    // Playback reached the end of the file; the engine stays paused there.
    void endReached();
    // What hasAudioOutput() answers may have changed.
    void audioOutputChanged();
};

// A black widget for engines that show no picture.
QWidget* createBlankVideoSurface(QWidget* parent);

// The engine the program plays with (libmpv, showing pictures and playing sound).
PlayerBackend* createSystemPlayerBackend(QObject* parent = nullptr);
// Readies the process for that engine (its memory, the signals its libraries leave to the
// program); main() calls it first, before any thread starts (see mpvplayerbackend.cpp).
void prepareProcessForSystemPlayer();

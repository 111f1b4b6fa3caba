#pragma once
// A player engine for tests: it opens the movies it was given, plays them on a clock
// that moves only when the test advances it, emits the same signals as the real engine
// and records every call made to it.

#include "platform/playerbackend.h"

#include <QHash>
#include <QStringList>
#include <optional>

// A movie the fake can open.
struct FakeMovie {
    double duration = 10.0;
    QSize size{320, 240};
    double frameRate = 25.0;
    // Seconds the sound runs on past the picture: the length reads as the picture's until
    // playing reaches the end, then as the sound's (libmpv reads an AVI's length from its
    // header and learns the sound's at its end).
    double soundPastPicture = 0.0;
    // The length reads as the sound's from the start (MP4 and Matroska files say it).
    bool lengthIsSound = false;
    // Seconds by which the clock reads short of a seek's target past the last picture's
    // start, until playing has carried it on: libmpv's clock there is the sound's, which
    // after a seek may still count sound queued for the device (up to a few tenths), so
    // that it reads before the target, even before the last picture.
    double soundClockShortAfterSeek = 0.0;
    QList<PlayerStream> streams{{PlayerStream::Kind::Video, QStringLiteral("mpeg4"), true},
                                {PlayerStream::Kind::Audio, QStringLiteral("mp3"), true}};
};

class FakePlayerBackend : public PlayerBackend {
    Q_OBJECT
public:
    using Movie = FakeMovie;

    explicit FakePlayerBackend(QObject* parent = nullptr);

    // A movie the fake opens at this path; any other path fails to load.
    void addMovie(const QString& path, const Movie& movie = Movie{});
    // false: loads are never answered, like an engine that hangs.
    void setAnswersLoads(bool answers);
    // The clock: a playing movie moves on by seconds × speed and stops at its end.
    void advance(double seconds);
    // The open movie breaks while playing.
    void failPlaying(const QString& error);

    // One line per call from the control: "load <path>", "unload", "pause 0|1",
    // "seek <seconds>", "speed <x>", "volume <n>", "balance <n>", "mute 0|1", "select <i>".
    QStringList calls() const { return calls_; }
    void clearCalls() { calls_.clear(); }
    bool isPaused() const { return paused_; }

    void load(const QString& path) override;
    void unload() override;
    void setPaused(bool paused) override;
    void seek(double seconds) override;
    double position() const override;
    double duration() const override;
    double frameRate() const override;
    QSize sourceSize() const override;
    // The start of the last frame of the picture's length; none without a picture.
    double lastPictureTime() const override;
    double speed() const override { return speed_; }
    void setSpeed(double speed) override;
    int volume() const override { return volume_; }
    void setVolume(int attenuation) override;
    int balance() const override { return balance_; }
    void setBalance(int balance) override;
    bool muted() const override { return muted_; }
    void setMuted(bool muted) override;
    // Sound plays while there is a sound output and the open movie has a sound stream.
    bool hasAudioOutput() const override;
    // Gives or takes the sound output away (as a machine without a sound device).
    void setAudioOutput(bool present);
    QList<PlayerStream> streams() const override;
    void selectStream(int index) override;
    // A picture of the movie's size filled with a colour that follows the position.
    QImage screenshot() override;
    QList<PlayerFact> properties() const override;
    QWidget* createVideoSurface(QWidget* parent) override;
    // As on a display that makes no OpenGL context.
    void setPictureUnavailable(bool unavailable) { pictureUnavailable_ = unavailable; }
    bool pictureUnavailable() const override { return pictureUnavailable_; }

private:
    QHash<QString, Movie> movies_;
    std::optional<Movie> open_;
    quint64 generation_ = 0; // answers of an earlier load are dropped
    bool answers_ = true;
    bool paused_ = true;
    bool atEnd_ = false;
    bool soundEndKnown_ = false; // the end was reached: the length reads as the sound's
    double position_ = 0.0;
    double speed_ = 1.0;
    int volume_ = 0;
    int balance_ = 0;
    bool muted_ = false;
    bool audioOutput_ = true;
    bool pictureUnavailable_ = false;
    QStringList calls_;
};

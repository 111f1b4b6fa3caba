#pragma once
// The player engine on libmpv. mpv reads no configuration, runs no script, shows no
// on-screen display or subtitle of its own and takes no keys; it keeps the file open at
// its end. Its events are handed from mpv's thread to the user-interface thread.

#include "platform/playerbackend.h"

#include <QByteArray>
#include <QList>
#include <QPointer>
#include <atomic>
#include <utility>

struct mpv_handle;
class MpvVideoSurface;

class MpvPlayerBackend : public PlayerBackend {
    Q_OBJECT
public:
    struct Config {
        bool videoOutput = true; // false: pictures are decoded but shown nowhere
        bool audioOutput = true; // false: sound is decoded but not played
        // Further mpv options, set after the program's own (name, value).
        QList<std::pair<QByteArray, QByteArray>> extraOptions;
    };

    explicit MpvPlayerBackend(QObject* parent = nullptr);
    explicit MpvPlayerBackend(const Config& config, QObject* parent = nullptr);
    ~MpvPlayerBackend() override;

    void load(const QString& path) override;
    void unload() override;
    void setPaused(bool paused) override;
    void seek(double seconds) override;
    double position() const override;
    double duration() const override;
    double frameRate() const override;
    QSize sourceSize() const override;
    double speed() const override;
    void setSpeed(double speed) override;
    int volume() const override;
    void setVolume(int attenuation) override;
    int balance() const override;
    void setBalance(int balance) override;
    bool muted() const override;
    void setMuted(bool muted) override;
    QList<PlayerStream> streams() const override;
    void selectStream(int index) override;
    QImage screenshot() override;
    QList<PlayerFact> properties() const override;
    bool hasAudioOutput() const override;
    QWidget* createVideoSurface(QWidget* parent) override;

    // mpv's volume (0..100, cubic) for an attenuation, and back; exact inverses on the
    // attenuation's whole numbers.
    static double mpvVolumeFor(int attenuation);
    static int attenuationFor(double mpvVolume);
    // The audio filter chain that applies a balance ("" for the centre).
    static QByteArray balanceFilter(int balance);

    // The mpv instance, for the video surface.
    mpv_handle* handle() const { return mpv_; }
    // The surface tells when its render context exists or goes away; mpv shows pictures
    // through it while it exists and decodes without showing otherwise.
    void renderContextChanged(bool present);

private:
    struct Track {
        PlayerStream stream;
        qint64 id = 0;
    };

    static void onWakeup(void* backend);
    void drainEvents();
    QList<Track> tracks() const;
    double doubleProperty(const char* name) const;
    bool command(std::initializer_list<QByteArray> args);

    mpv_handle* mpv_ = nullptr;
    Config config_;
    std::atomic<bool> wakePending_{false};
    QPointer<MpvVideoSurface> surface_;

    qint64 loadingEntry_ = -1; // playlist entry of the file being loaded
    qint64 startedEntry_ = -1; // entry mpv reported starting last
    qint64 loadedEntry_ = -1;  // entry of the file that is open
    bool seeking_ = false;
    double seekTarget_ = 0.0;
    bool eofReached_ = false;
    int balance_ = 0;
    QString lastError_; // first error mpv logged while loading
};

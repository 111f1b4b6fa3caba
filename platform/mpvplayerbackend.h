#pragma once
// The player engine on libmpv. mpv reads no configuration, runs no script, shows no
// on-screen display or subtitle of its own and takes no keys; it keeps the file open at
// its end. Its events are handed from mpv's thread to the user-interface thread.
// libmpv is opened at run time (MpvLibrary) and the mpv instance is made on first need:
// opening a file or making the picture, or when prepare() finds the library loaded.
// Until then the speed and the sound settings are kept here and given to mpv at its start.

#include "platform/playerbackend.h"

#include <QByteArray>
#include <QList>
#include <QPointer>
#include <atomic>
#include <memory>
#include <utility>

struct mpv_handle;
struct MpvFunctions;
struct MpvLastPictureSearch;
class MpvLibrary;
class MpvVideoSurface;

class MpvPlayerBackend : public PlayerBackend {
    Q_OBJECT
public:
    struct Config {
        bool videoOutput = true; // false: pictures are decoded but shown nowhere
        bool audioOutput = true; // false: sound is decoded but not played
        // Further mpv options, set after the program's own (name, value).
        QList<std::pair<QByteArray, QByteArray>> extraOptions;
        // The libmpv to play with; null for the system's (MpvLibrary::system()).
        MpvLibrary* library = nullptr;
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
    // Learned after each load by a second mpv instance of its own, on a pool thread: it
    // opens the file without sound at its end, where it holds the last picture.
    double lastPictureTime() const override;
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
    bool pictureUnavailable() const override { return pictureUnavailable_; }
    void prepare() override;
    QString unavailableReason() const override;

    // mpv's volume (0..100, cubic) for an attenuation, and back; exact inverses on the
    // attenuation's whole numbers.
    static double mpvVolumeFor(int attenuation);
    static int attenuationFor(double mpvVolume);
    // The audio filter chain that applies a balance ("" for the centre).
    static QByteArray balanceFilter(int balance);

    // The mpv instance and the library's functions, for the video surface; null until
    // the instance is made.
    mpv_handle* handle() const { return mpv_; }
    const MpvFunctions* api() const { return api_; }
    // The surface tells when its render context exists or goes away; mpv shows pictures
    // through it while it exists and decodes without showing otherwise.
    void renderContextChanged(bool present);

private:
    struct Track {
        PlayerStream stream;
        qint64 id = 0;
    };

    // Makes the mpv instance on the first call (waiting for a load of the library still
    // running on the preload thread); false when libmpv is missing or mpv did not start.
    bool ensureStarted();
    static void onWakeup(void* backend);
    void drainEvents();
    QList<Track> tracks() const;
    double doubleProperty(const char* name) const;
    bool command(std::initializer_list<QByteArray> args);
    // Starts learning where the loaded file's last picture starts, giving up what was
    // being learned for another file.
    void learnLastPicture(const QString& path);

    MpvLibrary& library_;
    const MpvFunctions* api_ = nullptr; // set with mpv_
    mpv_handle* mpv_ = nullptr;
    bool startTried_ = false;
    QString unavailable_; // why mpv could not be started
    Config config_;
    std::atomic<bool> wakePending_{false};
    QPointer<MpvVideoSurface> surface_;
    bool pictureUnavailable_ = false;

    qint64 loadingEntry_ = -1; // playlist entry of the file being loaded
    qint64 startedEntry_ = -1; // entry mpv reported starting last
    qint64 loadedEntry_ = -1;  // entry of the file that is open
    QString loadingPath_;      // the file given to the last load
    // What a pool thread learns of the open file's last picture.
    std::shared_ptr<MpvLastPictureSearch> lastPicture_;
    bool seeking_ = false;
    double seekTarget_ = 0.0;
    bool eofReached_ = false;
    // What was set before mpv started, given to it at its start.
    double speed_ = 1.0;
    int volume_ = 0;
    bool muted_ = false;
    int balance_ = 0;
    QString lastError_; // first error mpv logged while loading
};

// The player engine on libmpv.
#include "platform/mpvplayerbackend.h"

#include "platform/mpvlibrary.h"
#include "platform/mpvvideosurface.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QFutureWatcher>
#include <QMetaObject>
#include <QThreadPool>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <limits>
#include <malloc.h>
#include <optional>
#include <vector>

namespace {

// mpv's options for the program: no configuration, scripts, key bindings, on-screen
// display or subtitles of its own; nothing but the given local file is ever opened (no
// playlists, directories or references inside files); the file stays open at its end.
// The picture is asked for when a frame is due, not ahead of it: the window draws it
// at once and never waits for its time (see MpvVideoSurface::paintGL).
const std::pair<const char*, const char*> kOptions[] = {
    {"config", "no"},
    {"load-scripts", "no"},
    {"load-stats-overlay", "no"},
    {"load-osd-console", "no"},
    {"load-auto-profiles", "no"},
    {"ytdl", "no"},
    {"input-default-bindings", "no"},
    {"input-vo-keyboard", "no"},
    {"osc", "no"},
    {"osd-level", "0"},
    {"sid", "no"},
    {"sub-auto", "no"},
    {"keep-open", "yes"},
    {"access-references", "no"},
    {"audio-display", "no"},
    {"idle", "yes"},
    {"pause", "yes"},
    {"audio-client-name", "Tavimor"},
    {"video-timing-offset", "0"},
    // The program sizes the picture's panel to the shape the picture is to have (stretched,
    // fitted to 4:3, ...); the picture fills it.
    {"keepaspect", "no"},
};

// vo while no render context exists: "libmpv" is taken once the surface has one.
constexpr const char* kVideoOutputWithoutSurface = "libmpv,null";

// The instance that learns where a file's last picture starts, beside the program's own:
// no sound, no picture shown, no read-ahead; it opens the file at its end, exactly, and
// so stops on the last picture there is.
const std::pair<const char*, const char*> kLastPictureOptions[] = {
    {"vo", "null"}, {"ao", "null"}, {"aid", "no"}, {"cache", "no"}, {"start", "100%"}, {"hr-seek", "yes"},
};
// How long it may take before it gives up.
constexpr int kLastPictureSearchMs = 20000;

QString nodeString(const mpv_node& node)
{
    return node.format == MPV_FORMAT_STRING ? QString::fromUtf8(node.u.string) : QString();
}

const mpv_node* mapValue(const mpv_node& map, const char* key)
{
    if (map.format != MPV_FORMAT_NODE_MAP)
        return nullptr;
    for (int i = 0; i < map.u.list->num; ++i)
        if (qstrcmp(map.u.list->keys[i], key) == 0)
            return &map.u.list->values[i];
    return nullptr;
}

} // namespace

// What a pool thread learns of one file's last picture; the engine reads it, or drops it
// for another file.
struct MpvLastPictureSearch {
    std::atomic<bool> cancelled{false};
    std::atomic<double> time{-1.0}; // negative until learned
};

namespace {

// Opens the file in an mpv instance of its own, at its end and without sound: the time of
// the picture it stops on, or a negative value when it has none (no picture, a file that
// cannot be opened at its end) or the search was given up. Runs on a pool thread.
double findLastPicture(const MpvFunctions& api, const QByteArray& file, const std::atomic<bool>& cancelled)
{
    mpv_handle* mpv = api.create();
    if (!mpv)
        return -1.0;
    for (const auto& [name, value] : kOptions)
        api.set_option_string(mpv, name, value);
    for (const auto& [name, value] : kLastPictureOptions)
        api.set_option_string(mpv, name, value);
    double time = -1.0;
    const char* args[] = {"loadfile", file.constData(), nullptr};
    if (api.initialize(mpv) >= 0 && api.command(mpv, args) >= 0) {
        const QDeadlineTimer deadline(kLastPictureSearchMs);
        while (!cancelled && !deadline.hasExpired()) {
            const mpv_event* ev = api.wait_event(mpv, 0.05);
            if (ev->event_id == MPV_EVENT_END_FILE || ev->event_id == MPV_EVENT_SHUTDOWN)
                break;
            if (ev->event_id != MPV_EVENT_PLAYBACK_RESTART)
                continue;
            double pos = -1.0;
            // A file that could not be opened at its end starts at 0: nothing learned.
            if (api.get_property(mpv, "time-pos", MPV_FORMAT_DOUBLE, &pos) >= 0 && pos > 0.0
                && std::isfinite(pos))
                time = pos;
            break;
        }
    }
    api.terminate_destroy(mpv);
    // What the instance and its threads freed goes back to the system, not kept for the
    // next search.
#ifdef __GLIBC__
    malloc_trim(0);
#endif
    return time;
}

} // namespace

PlayerBackend* createSystemPlayerBackend(QObject* parent)
{
    return new MpvPlayerBackend(parent);
}

// glibc's malloc gives threads that allocate side by side arenas of their own, up to
// eight per core, and an arena keeps what is freed in it for its next allocations. mpv
// starts and ends threads with every file (decoders, demuxer, the instance that learns the
// last picture), so a copy that opened one movie after another spread its freed memory
// over dozens of arenas and grew with every movie. Two arenas keep it level, and decoding
// is as fast: libavcodec reuses its frame buffers.
// mpv's search for a sound output may start SDL's sound, which puts a handler of its own on
// SIGINT and SIGTERM where it finds none: one that only queues an event nobody reads, so
// the program would no longer end when told to. SDL is told to leave the signals alone.
// What the user set in the environment stays.
void prepareProcessForSystemPlayer()
{
#ifdef __GLIBC__
    if (!qEnvironmentVariableIsSet("MALLOC_ARENA_MAX"))
        mallopt(M_ARENA_MAX, 2);
#endif
    if (!qEnvironmentVariableIsSet("SDL_NO_SIGNAL_HANDLERS"))
        qputenv("SDL_NO_SIGNAL_HANDLERS", "1");
}

MpvPlayerBackend::MpvPlayerBackend(QObject* parent) : MpvPlayerBackend(Config{}, parent) {}

MpvPlayerBackend::MpvPlayerBackend(const Config& config, QObject* parent)
    : PlayerBackend(parent), library_(config.library ? *config.library : MpvLibrary::system()), config_(config)
{
}

MpvPlayerBackend::~MpvPlayerBackend()
{
    learnLastPicture(QString());
    if (surface_)
        surface_->releaseRenderContext();
    if (mpv_) {
        api_->set_wakeup_callback(mpv_, nullptr, nullptr);
        api_->terminate_destroy(mpv_);
    }
}

void MpvPlayerBackend::prepare()
{
    // The library loads on the preload thread; mpv itself is made on this one.
    if (startTried_)
        return;
    auto* watcher = new QFutureWatcher<void>(this);
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher] {
        watcher->deleteLater();
        ensureStarted();
    });
    watcher->setFuture(library_.preload());
}

QString MpvPlayerBackend::unavailableReason() const
{
    return unavailable_;
}

bool MpvPlayerBackend::ensureStarted()
{
    if (startTried_)
        return mpv_ != nullptr;
    startTried_ = true;
    const MpvFunctions* api = library_.functions();
    if (!api) {
        unavailable_ = library_.errorText();
        return false;
    }
    // mpv_create refuses to run unless LC_NUMERIC is "C" (main() sets it).
    mpv_handle* mpv = api->create();
    if (!mpv) {
        unavailable_ = library_.fileName() + QStringLiteral(": mpv could not be created");
        return false;
    }
    for (const auto& [name, value] : kOptions)
        api->set_option_string(mpv, name, value);
    api->set_option_string(mpv, "vo", config_.videoOutput ? kVideoOutputWithoutSurface : "null");
    if (!config_.audioOutput)
        api->set_option_string(mpv, "ao", "null");
    for (const auto& [name, value] : config_.extraOptions)
        api->set_option_string(mpv, name.constData(), value.constData());
    if (const int error = api->initialize(mpv); error < 0) {
        unavailable_ = library_.fileName() + QStringLiteral(": ") + QString::fromUtf8(api->error_string(error));
        api->terminate_destroy(mpv);
        return false;
    }
    api_ = api;
    mpv_ = mpv;
    api_->request_log_messages(mpv_, "error");
    api_->observe_property(mpv_, 0, "eof-reached", MPV_FORMAT_FLAG);
    api_->observe_property(mpv_, 0, "current-ao", MPV_FORMAT_NONE);
    api_->set_wakeup_callback(mpv_, &MpvPlayerBackend::onWakeup, this);
    // What was set while mpv was not there yet.
    setSpeed(speed_);
    setVolume(volume_);
    setMuted(muted_);
    if (balance_ != 0)
        setBalance(balance_);
    return true;
}

// Runs on one of mpv's threads: only schedules draining on the user-interface thread.
void MpvPlayerBackend::onWakeup(void* backend)
{
    auto* self = static_cast<MpvPlayerBackend*>(backend);
    if (!self->wakePending_.exchange(true))
        QMetaObject::invokeMethod(self, [self] { self->drainEvents(); }, Qt::QueuedConnection);
}

// Handles every queued mpv event. Signals may start nested event loops that drain again,
// or delete this engine, so nothing of an event is used after a signal was emitted.
void MpvPlayerBackend::drainEvents()
{
    wakePending_ = false;
    const QPointer<MpvPlayerBackend> alive(this);
    // A handler may wait in a nested event loop for this engine's next events (a movie
    // opened at the end of the last one). mpv need not wake us again while events are
    // still queued, so before each signal the rest of the queue is handed to the event
    // loop too.
    const auto drainLater = [this] {
        if (!wakePending_.exchange(true))
            QMetaObject::invokeMethod(this, [this] { drainEvents(); }, Qt::QueuedConnection);
    };
    std::optional<std::pair<int, int>> failure; // (error, reason) of the file being loaded
    while (alive && mpv_) {
        const mpv_event* ev = api_->wait_event(mpv_, 0);
        if (ev->event_id == MPV_EVENT_NONE)
            break;
        switch (ev->event_id) {
        case MPV_EVENT_START_FILE:
            startedEntry_ = static_cast<const mpv_event_start_file*>(ev->data)->playlist_entry_id;
            break;
        case MPV_EVENT_FILE_LOADED:
            if (loadingEntry_ >= 0 && startedEntry_ == loadingEntry_) {
                loadedEntry_ = loadingEntry_;
                loadingEntry_ = -1;
                learnLastPicture(loadingPath_);
                drainLater();
                emit loaded();
            }
            break;
        case MPV_EVENT_END_FILE: {
            const auto* end = static_cast<const mpv_event_end_file*>(ev->data);
            if (end->playlist_entry_id == loadingEntry_) {
                loadingEntry_ = -1;
                failure = std::make_pair(end->error, int(end->reason));
            } else if (end->playlist_entry_id == loadedEntry_) {
                loadedEntry_ = -1;
                seeking_ = false;
                const QString text = end->error < 0 ? QString::fromUtf8(api_->error_string(end->error))
                                                    : QStringLiteral("playback ended unexpectedly");
                drainLater();
                emit failed(text);
            }
            break;
        }
        case MPV_EVENT_SEEK:
            if (loadedEntry_ >= 0)
                seeking_ = true;
            break;
        case MPV_EVENT_PLAYBACK_RESTART:
            if (loadedEntry_ >= 0) {
                seeking_ = false;
                drainLater();
                emit frameReady();
            }
            break;
        case MPV_EVENT_PROPERTY_CHANGE: {
            const auto* prop = static_cast<const mpv_event_property*>(ev->data);
            if (qstrcmp(prop->name, "current-ao") == 0) {
                drainLater();
                emit audioOutputChanged();
                break;
            }
            if (qstrcmp(prop->name, "eof-reached") != 0)
                break;
            const bool eof = prop->format == MPV_FORMAT_FLAG && *static_cast<const int*>(prop->data);
            if (eof && !eofReached_ && loadedEntry_ >= 0) {
                eofReached_ = true;
                drainLater();
                emit endReached();
            } else if (!eof) {
                eofReached_ = false;
            }
            break;
        }
        case MPV_EVENT_LOG_MESSAGE:
            if ((loadingEntry_ >= 0 || failure) && lastError_.isEmpty())
                lastError_ = QString::fromUtf8(static_cast<const mpv_event_log_message*>(ev->data)->text).trimmed();
            break;
        default:
            break;
        }
    }
    // A failed load is reported once the batch is read, so the error mpv logged for it
    // right after the end of the file is part of the text.
    if (alive && failure) {
        QString text = lastError_;
        if (text.isEmpty())
            text = failure->first < 0 ? QString::fromUtf8(api_->error_string(failure->first))
                                      : QStringLiteral("not a movie file");
        emit failed(text);
    }
}

void MpvPlayerBackend::load(const QString& path)
{
    lastError_.clear();
    learnLastPicture(QString());
    loadingPath_ = path;
    loadedEntry_ = -1;
    loadingEntry_ = -1;
    seeking_ = false;
    eofReached_ = false;
    if (!ensureStarted()) {
        emit failed(unavailable_);
        return;
    }
    setPaused(true);
    const QByteArray file = QFile::encodeName(path);
    const char* args[] = {"loadfile", file.constData(), "replace", nullptr};
    mpv_node result{};
    if (api_->command_ret(mpv_, args, &result) < 0) {
        emit failed(QStringLiteral("the file was not accepted"));
        return;
    }
    if (const mpv_node* id = mapValue(result, "playlist_entry_id"); id && id->format == MPV_FORMAT_INT64)
        loadingEntry_ = id->u.int64;
    api_->free_node_contents(&result);
}

void MpvPlayerBackend::unload()
{
    learnLastPicture(QString());
    loadingEntry_ = -1;
    loadedEntry_ = -1;
    seeking_ = false;
    eofReached_ = false;
    command({"stop"});
}

void MpvPlayerBackend::setPaused(bool paused)
{
    if (!mpv_)
        return;
    int flag = paused ? 1 : 0;
    api_->set_property(mpv_, "pause", MPV_FORMAT_FLAG, &flag);
}

void MpvPlayerBackend::seek(double seconds)
{
    if (loadedEntry_ < 0)
        return;
    seekTarget_ = seconds;
    seeking_ = command({"seek", QByteArray::number(seconds, 'f', 6), "absolute+exact"});
}

double MpvPlayerBackend::position() const
{
    if (loadedEntry_ < 0)
        return 0.0;
    return seeking_ ? seekTarget_ : doubleProperty("time-pos");
}

double MpvPlayerBackend::duration() const
{
    return loadedEntry_ < 0 ? 0.0 : doubleProperty("duration");
}

double MpvPlayerBackend::lastPictureTime() const
{
    return loadedEntry_ >= 0 && lastPicture_ ? lastPicture_->time.load() : -1.0;
}

void MpvPlayerBackend::learnLastPicture(const QString& path)
{
    if (lastPicture_)
        lastPicture_->cancelled = true;
    lastPicture_.reset();
    if (path.isEmpty() || !api_)
        return;
    auto search = std::make_shared<MpvLastPictureSearch>();
    lastPicture_ = search;
    // The pool is waited for when the application ends; the library stays mapped.
    QThreadPool::globalInstance()->start([api = api_, file = QFile::encodeName(path), search] {
        const double time = findLastPicture(*api, file, search->cancelled);
        if (!search->cancelled)
            search->time = time;
    });
}

double MpvPlayerBackend::frameRate() const
{
    return loadedEntry_ < 0 ? 0.0 : doubleProperty("container-fps");
}

QSize MpvPlayerBackend::sourceSize() const
{
    qint64 width = 0;
    qint64 height = 0;
    if (loadedEntry_ < 0)
        return QSize(0, 0);
    // The size the picture is shown at: the stored size with the movie's own aspect applied
    // (a wide movie stored narrow), since the picture fills the panel sized from it. Before
    // the first picture is decoded only the stored size is known. Neither is available
    // without a picture stream playing (cover art of a sound file is none).
    const auto read = [this, &width, &height](const char* w, const char* h) {
        return api_->get_property(mpv_, w, MPV_FORMAT_INT64, &width) >= 0
               && api_->get_property(mpv_, h, MPV_FORMAT_INT64, &height) >= 0;
    };
    if (!read("dwidth", "dheight") && !read("width", "height"))
        return QSize(0, 0);
    return QSize(int(width), int(height));
}

double MpvPlayerBackend::speed() const
{
    return mpv_ ? doubleProperty("speed") : speed_;
}

void MpvPlayerBackend::setSpeed(double speed)
{
    speed_ = speed;
    if (mpv_)
        api_->set_property(mpv_, "speed", MPV_FORMAT_DOUBLE, &speed);
}

double MpvPlayerBackend::mpvVolumeFor(int attenuation)
{
    // mpv's gain is (volume / 100)³, so an attenuation of a dB is volume 100·10^(a / 60).
    if (attenuation <= SilentVolume)
        return 0.0;
    return 100.0 * std::pow(10.0, std::min(attenuation, 0) / 6000.0);
}

int MpvPlayerBackend::attenuationFor(double mpvVolume)
{
    if (mpvVolume <= 0.0)
        return SilentVolume;
    const auto attenuation = std::lround(6000.0 * std::log10(mpvVolume / 100.0));
    return int(std::clamp<long>(attenuation, SilentVolume, 0));
}

int MpvPlayerBackend::volume() const
{
    return mpv_ ? attenuationFor(doubleProperty("volume")) : volume_;
}

void MpvPlayerBackend::setVolume(int attenuation)
{
    volume_ = attenuationFor(mpvVolumeFor(attenuation));
    double volume = mpvVolumeFor(attenuation);
    if (mpv_)
        api_->set_property(mpv_, "volume", MPV_FORMAT_DOUBLE, &volume);
}

QByteArray MpvPlayerBackend::balanceFilter(int balance)
{
    if (balance == 0)
        return {};
    // The other side is attenuated by |balance| hundredths of a decibel; the ends silence it.
    const int level = std::min(std::abs(balance), FullBalance);
    const double gain = level == FullBalance ? 0.0 : std::pow(10.0, -level / 2000.0);
    const QByteArray left = QByteArray::number(balance > 0 ? gain : 1.0, 'g', 10);
    const QByteArray right = QByteArray::number(balance < 0 ? gain : 1.0, 'g', 10);
    return "lavfi=[aformat=channel_layouts=stereo,pan=stereo|c0=" + left + "*c0|c1=" + right + "*c1]";
}

int MpvPlayerBackend::balance() const
{
    return balance_;
}

void MpvPlayerBackend::setBalance(int balance)
{
    balance_ = std::clamp(balance, -FullBalance, FullBalance);
    if (mpv_)
        api_->set_property_string(mpv_, "af", balanceFilter(balance_).constData());
}

bool MpvPlayerBackend::muted() const
{
    int flag = muted_ ? 1 : 0;
    if (mpv_)
        api_->get_property(mpv_, "mute", MPV_FORMAT_FLAG, &flag);
    return flag != 0;
}

void MpvPlayerBackend::setMuted(bool muted)
{
    muted_ = muted;
    int flag = muted ? 1 : 0;
    if (mpv_)
        api_->set_property(mpv_, "mute", MPV_FORMAT_FLAG, &flag);
}

bool MpvPlayerBackend::hasAudioOutput() const
{
    if (!mpv_)
        return !startTried_; // until mpv is made, as it would answer without a file
    if (loadedEntry_ < 0)
        return true; // a device is opened for a file's sound
    // mpv names the output in use while the file's sound plays on one (the null output
    // of an engine made without sound counts as one).
    char* output = api_->get_property_string(mpv_, "current-ao");
    const bool playing = output != nullptr;
    api_->free(output);
    return playing;
}

QList<MpvPlayerBackend::Track> MpvPlayerBackend::tracks() const
{
    QList<Track> result;
    mpv_node list{};
    if (loadedEntry_ < 0 || api_->get_property(mpv_, "track-list", MPV_FORMAT_NODE, &list) < 0)
        return result;
    if (list.format == MPV_FORMAT_NODE_ARRAY) {
        for (int i = 0; i < list.u.list->num; ++i) {
            const mpv_node& entry = list.u.list->values[i];
            const mpv_node* type = mapValue(entry, "type");
            const mpv_node* id = mapValue(entry, "id");
            const mpv_node* selected = mapValue(entry, "selected");
            if (!type || !id || id->format != MPV_FORMAT_INT64)
                continue;
            Track track;
            track.id = id->u.int64;
            const QString kind = nodeString(*type);
            track.stream.kind = kind == QLatin1String("video")   ? PlayerStream::Kind::Video
                                : kind == QLatin1String("audio") ? PlayerStream::Kind::Audio
                                                                 : PlayerStream::Kind::Text;
            for (const char* key : {"title", "lang", "codec"}) {
                if (const mpv_node* value = mapValue(entry, key); value && track.stream.name.isEmpty())
                    track.stream.name = nodeString(*value);
            }
            track.stream.selected = selected && selected->format == MPV_FORMAT_FLAG && selected->u.flag;
            result.append(track);
        }
    }
    api_->free_node_contents(&list);
    return result;
}

QList<PlayerStream> MpvPlayerBackend::streams() const
{
    QList<PlayerStream> result;
    for (const Track& track : tracks())
        result.append(track.stream);
    return result;
}

void MpvPlayerBackend::selectStream(int index)
{
    const QList<Track> all = tracks();
    if (index < 0 || index >= all.size())
        return;
    // Text streams are never shown: the program draws every subtitle itself.
    const char* property = all[index].stream.kind == PlayerStream::Kind::Video   ? "vid"
                           : all[index].stream.kind == PlayerStream::Kind::Audio ? "aid"
                                                                                 : nullptr;
    qint64 id = all[index].id;
    if (property)
        api_->set_property(mpv_, property, MPV_FORMAT_INT64, &id);
}

QWidget* MpvPlayerBackend::createVideoSurface(QWidget* parent)
{
    if (!config_.videoOutput || !ensureStarted())
        return createBlankVideoSurface(parent);
    const MpvVideoSurface::Support support = MpvVideoSurface::support();
    if (support != MpvVideoSurface::Support::Drawn) {
        // Sound, positions and ends go on without a picture.
        pictureUnavailable_ = support == MpvVideoSurface::Support::NoOpenGL;
        renderContextChanged(false);
        return createBlankVideoSurface(parent);
    }
    surface_ = new MpvVideoSurface(this, parent);
    return surface_;
}

void MpvPlayerBackend::renderContextChanged(bool present)
{
    if (mpv_ && config_.videoOutput)
        api_->set_property_string(mpv_, "vo", present ? "libmpv" : "null");
}

double MpvPlayerBackend::doubleProperty(const char* name) const
{
    double value = 0.0;
    if (!mpv_ || api_->get_property(mpv_, name, MPV_FORMAT_DOUBLE, &value) < 0)
        return 0.0;
    return value;
}

bool MpvPlayerBackend::command(std::initializer_list<QByteArray> args)
{
    if (!mpv_)
        return false;
    std::vector<const char*> argv;
    for (const QByteArray& arg : args)
        argv.push_back(arg.constData());
    argv.push_back(nullptr);
    return api_->command(mpv_, argv.data()) >= 0;
}

QImage MpvPlayerBackend::screenshot()
{
    if (!mpv_ || loadedEntry_ < 0)
        return {};
    // The decoded picture only: subtitles and on-screen texts are drawn by the program.
    const char* args[] = {"screenshot-raw", "video", nullptr};
    mpv_node result{};
    if (api_->command_ret(mpv_, args, &result) < 0)
        return {};
    QImage image;
    const mpv_node* w = mapValue(result, "w");
    const mpv_node* h = mapValue(result, "h");
    const mpv_node* stride = mapValue(result, "stride");
    const mpv_node* format = mapValue(result, "format");
    const mpv_node* data = mapValue(result, "data");
    if (w && h && stride && format && data && w->format == MPV_FORMAT_INT64 && h->format == MPV_FORMAT_INT64
        && stride->format == MPV_FORMAT_INT64 && data->format == MPV_FORMAT_BYTE_ARRAY) {
        const QString name = nodeString(*format);
        QImage::Format qtFormat = QImage::Format_Invalid;
        if (name == QLatin1String("bgr0"))
            qtFormat = QImage::Format_RGB32; // B, G, R, 0 in memory on a little-endian machine
        else if (name == QLatin1String("bgra"))
            qtFormat = QImage::Format_ARGB32;
        else if (name == QLatin1String("rgba"))
            qtFormat = QImage::Format_RGBA8888;
        else if (name == QLatin1String("rgb0"))
            qtFormat = QImage::Format_RGBX8888;
        else if (name == QLatin1String("rgba64"))
            qtFormat = QImage::Format_RGBA64;
        const qint64 width = w->u.int64;
        const qint64 height = h->u.int64;
        const qint64 bytesPerLine = stride->u.int64;
        const int depth = qtFormat == QImage::Format_RGBA64 ? 8 : 4;
        if (qtFormat != QImage::Format_Invalid && width > 0 && height > 0 && bytesPerLine >= width * depth
            && qint64(data->u.ba->size) >= bytesPerLine * height) {
            // The view only borrows mpv's buffer, which is freed below, and a conversion to
            // the format it already has would share it; so the pixels are copied first.
            const QImage view(static_cast<const uchar*>(data->u.ba->data), int(width), int(height),
                              qsizetype(bytesPerLine), qtFormat);
            image = view.copy().convertToFormat(QImage::Format_RGB32);
            // The fourth byte of bgr0 and rgb0 is not defined; the picture is opaque.
            for (int y = 0; y < image.height(); ++y) {
                auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
                for (int x = 0; x < image.width(); ++x)
                    line[x] |= 0xff000000u;
            }
        }
    }
    api_->free_node_contents(&result);
    return image;
}

QList<PlayerFact> MpvPlayerBackend::properties() const
{
    QList<PlayerFact> facts;
    if (!mpv_ || loadedEntry_ < 0)
        return facts;
    using Kind = PlayerFact::Kind;
    // The file and its picture, as mpv's own display would show them. (The file's size is
    // the program's to word, as its other windows do.)
    static const std::pair<Kind, const char*> fileAndPicture[] = {
        {Kind::Path, "path"},
        {Kind::FileFormat, "file-format"},
        {Kind::Duration, "duration"},
        {Kind::VideoFormat, "video-format"},
        {Kind::VideoCodec, "video-codec"},
        {Kind::Width, "width"},
        {Kind::Height, "height"},
        {Kind::FrameRate, "container-fps"},
        {Kind::Aspect, "video-params/aspect"},
        {Kind::VideoBitrate, "video-bitrate"},
        {Kind::Decoder, "hwdec-current"},
    };
    const auto shown = [this](const char* name) {
        QString text;
        if (char* value = api_->get_property_osd_string(mpv_, name)) {
            text = QString::fromUtf8(value);
            api_->free(value);
        }
        return text;
    };
    for (const auto& [kind, name] : fileAndPicture)
        if (const QString text = shown(name); !text.isEmpty())
            facts.append({kind, text});

    // Every sound stream, as its container describes it.
    mpv_node list{};
    if (api_->get_property(mpv_, "track-list", MPV_FORMAT_NODE, &list) >= 0) {
        if (list.format == MPV_FORMAT_NODE_ARRAY) {
            for (int i = 0; i < list.u.list->num; ++i) {
                const mpv_node& entry = list.u.list->values[i];
                const mpv_node* type = mapValue(entry, "type");
                if (!type || nodeString(*type) != QLatin1String("audio"))
                    continue;
                const auto number = [&entry](const char* key, const char* unit) {
                    const mpv_node* value = mapValue(entry, key);
                    return value && value->format == MPV_FORMAT_INT64 && value->u.int64 > 0
                               ? QString::number(value->u.int64) + QLatin1String(unit)
                               : QString();
                };
                const auto text = [&entry](const char* key) {
                    const mpv_node* value = mapValue(entry, key);
                    return value ? nodeString(*value) : QString();
                };
                const mpv_node* channels = mapValue(entry, "demux-channel-count");
                QStringList details{number("demux-samplerate", " Hz"), text("lang"), text("title")};
                details.removeAll(QString());
                facts.append({Kind::AudioStream, text("codec"),
                              channels && channels->format == MPV_FORMAT_INT64 && channels->u.int64 > 0
                                  ? int(std::min<int64_t>(channels->u.int64, std::numeric_limits<int>::max()))
                                  : 0,
                              details.join(QStringLiteral(", "))});
            }
        }
        api_->free_node_contents(&list);
    }
    if (const QString chapters = shown("chapters"); !chapters.isEmpty() && chapters != QLatin1String("0"))
        facts.append({Kind::Chapters, chapters});
    return facts;
}

// The scripted player engine for tests.
#include "platform/fakeplayerbackend.h"

#include <QTimer>
#include <algorithm>
#include <cmath>

// Plays scripted movies for tests on a clock of its own: load copies a movie from movies_ into
// open_, the queries read that copy, and advance and seek move position_. The answers to load and
// seek are posted to the event loop with the generation they were asked in. Since load and unload
// raise generation_, an answer overtaken by either is dropped. Calls such as seek and setVolume
// are written to calls_ before any check or clamping, so a test sees what was asked even when it
// had no effect.
FakePlayerBackend::FakePlayerBackend(QObject* parent) : PlayerBackend(parent) {}

void FakePlayerBackend::addMovie(const QString& path, const Movie& movie)
{
    movies_.insert(path, movie);
}

void FakePlayerBackend::setAnswersLoads(bool answers)
{
    answers_ = answers;
}

void FakePlayerBackend::advance(double seconds)
{
    // After the end, unpausing alone does not move the clock: atEnd_ holds until a seek, load or
    // unload clears it.
    if (!open_ || paused_ || atEnd_)
        return;
    position_ += seconds * speed_;
    // With a 10 s picture, 0.5 s of extra sound and speed 2, advance(6) from 0 would reach 12, so
    // the clock stops at 10.5. The state is set before endReached, so a slot already sees a paused
    // movie at its full length.
    if (position_ >= open_->duration + open_->soundPastPicture) {
        position_ = open_->duration + open_->soundPastPicture;
        soundEndKnown_ = true;
        atEnd_ = true;
        paused_ = true;
        emit endReached();
    }
}

void FakePlayerBackend::failPlaying(const QString& error)
{
    if (!open_)
        return;
    // Closed before the signal, so a slot that asks for position or streams gets the answers of no
    // movie.
    open_.reset();
    emit failed(error);
}

// Answers like the real engine: later, from the event loop.
void FakePlayerBackend::load(const QString& path)
{
    calls_ << QStringLiteral("load ") + path;
    const quint64 generation = ++generation_;
    open_.reset();
    paused_ = true;
    atEnd_ = false;
    soundEndKnown_ = false;
    position_ = 0.0;
    // The old movie is closed even when no answer will come. The flag is read here, so changing it
    // later does not touch a load already waiting.
    if (!answers_)
        return;
    QTimer::singleShot(0, this, [this, generation, path] {
        if (generation != generation_)
            return;
        if (!movies_.contains(path)) {
            emit failed(QStringLiteral("Cannot open file '%1'").arg(path));
            return;
        }
        // A copy: what selectStream changes is gone when the path is loaded again.
        open_ = movies_.value(path);
        emit loaded();
        emit frameReady();
    });
}

void FakePlayerBackend::unload()
{
    calls_ << QStringLiteral("unload");
    ++generation_;
    open_.reset();
    atEnd_ = false;
    soundEndKnown_ = false;
    position_ = 0.0;
}

void FakePlayerBackend::setPaused(bool paused)
{
    calls_ << QStringLiteral("pause %1").arg(int(paused));
    paused_ = paused;
}

void FakePlayerBackend::seek(double seconds)
{
    calls_ << QStringLiteral("seek %1").arg(seconds);
    if (!open_)
        return;
    position_ = std::clamp(seconds, 0.0, duration());
    // A 10 s picture at 25 frames per second has its last frame at 9.96. With a clock 0.3 s short,
    // seek(9.98) reads 9.68, while seek(9.9) reads 9.9. Without a picture lastPictureTime gives -1
    // and the target stands.
    if (const double lastPicture = lastPictureTime(); lastPicture >= 0.0 && position_ > lastPicture)
        position_ = std::max(0.0, position_ - open_->soundClockShortAfterSeek);
    atEnd_ = false;
    // A seek takes the generation without raising it, so two seeks in a row bring two frameReady
    // signals.
    const quint64 generation = generation_;
    QTimer::singleShot(0, this, [this, generation] {
        if (generation == generation_)
            emit frameReady();
    });
}

double FakePlayerBackend::position() const
{
    return open_ ? position_ : 0.0;
}

double FakePlayerBackend::duration() const
{
    return open_ ? open_->duration + (soundEndKnown_ || open_->lengthIsSound ? open_->soundPastPicture : 0.0) : 0.0;
}

double FakePlayerBackend::lastPictureTime() const
{
    if (!open_ || open_->size.isEmpty() || !(open_->frameRate > 0.0) || !(open_->duration > 0.0))
        return -1.0;
    // A hair below a whole number of frames counts as that number.
    const double frames = std::ceil(open_->duration * open_->frameRate - 1e-6);
    // 10 s at 25 frames per second make 250 frames, the last starting at 249 / 25 = 9.96. The
    // small amount taken off above keeps a product rounded to just over 250 from counting as 251.
    return std::max(0.0, frames - 1.0) / open_->frameRate;
}

double FakePlayerBackend::frameRate() const
{
    return open_ ? open_->frameRate : 0.0;
}

QSize FakePlayerBackend::sourceSize() const
{
    return open_ ? open_->size : QSize(0, 0);
}

void FakePlayerBackend::setSpeed(double speed)
{
    calls_ << QStringLiteral("speed %1").arg(speed);
    speed_ = speed;
}

void FakePlayerBackend::setVolume(int attenuation)
{
    calls_ << QStringLiteral("volume %1").arg(attenuation);
    volume_ = std::clamp(attenuation, SilentVolume, 0);
}

void FakePlayerBackend::setBalance(int balance)
{
    calls_ << QStringLiteral("balance %1").arg(balance);
    balance_ = std::clamp(balance, -FullBalance, FullBalance);
}

bool FakePlayerBackend::hasAudioOutput() const
{
    // Without a movie only the device counts. With one, an audio stream is enough, selected or
    // not.
    if (!audioOutput_ || !open_)
        return audioOutput_;
    return std::any_of(open_->streams.cbegin(), open_->streams.cend(),
                       [](const PlayerStream& s) { return s.kind == PlayerStream::Kind::Audio; });
}

void FakePlayerBackend::setAudioOutput(bool present)
{
    audioOutput_ = present;
    emit audioOutputChanged();
}

void FakePlayerBackend::setMuted(bool muted)
{
    calls_ << QStringLiteral("mute %1").arg(int(muted));
    muted_ = muted;
}

QList<PlayerStream> FakePlayerBackend::streams() const
{
    return open_ ? open_->streams : QList<PlayerStream>();
}

void FakePlayerBackend::selectStream(int index)
{
    calls_ << QStringLiteral("select %1").arg(index);
    if (!open_ || index < 0 || index >= open_->streams.size())
        return;
    const PlayerStream::Kind kind = open_->streams[index].kind;
    if (kind == PlayerStream::Kind::Text)
        return;
    // One stream per kind is selected: choosing another sound leaves the picture's stream as it
    // was.
    for (PlayerStream& stream : open_->streams)
        if (stream.kind == kind)
            stream.selected = false;
    open_->streams[index].selected = true;
}

QWidget* FakePlayerBackend::createVideoSurface(QWidget* parent)
{
    return createBlankVideoSurface(parent);
}

QImage FakePlayerBackend::screenshot()
{
    calls_ << QStringLiteral("screenshot");
    if (!open_ || open_->size.isEmpty())
        return {};
    QImage image(open_->size, QImage::Format_RGB32);
    // The hue turns 36 degrees per second: 2.5 s gives 90, and 10 s is back at the colour of 0 s.
    image.fill(QColor::fromHsv(int(position_ * 36) % 360, 200, 200));
    return image;
}

QList<PlayerFact> FakePlayerBackend::properties() const
{
    if (!open_)
        return {};
    using Kind = PlayerFact::Kind;
    QList<PlayerFact> facts = {{Kind::Duration, QString::number(open_->duration)},
                               {Kind::Width, QString::number(open_->size.width())},
                               {Kind::Height, QString::number(open_->size.height())},
                               {Kind::FrameRate, QString::number(open_->frameRate)}};
    for (const PlayerStream& stream : open_->streams)
        if (stream.kind == PlayerStream::Kind::Audio)
            facts.append({Kind::AudioStream, stream.name});
    return facts;
}

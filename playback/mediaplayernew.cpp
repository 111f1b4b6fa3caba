// The player control on a player engine.
#include "playback/mediaplayernew.h"

#include "language/langstr.h"
#include "platform/playerbackend.h"

#include <QEventLoop>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <optional>

namespace {

// Declared without a general body, so only the types specialised below can be properties. An empty
// result means the value does not convert, and the setter is then not called.
template <typename T> std::optional<T> variantValue(const QVariant& value);

template <> std::optional<int> variantValue<int>(const QVariant& value)
{
    bool ok = false;
    const int result = value.toInt(&ok);
    return ok ? std::optional<int>(result) : std::nullopt;
}

template <> std::optional<double> variantValue<double>(const QVariant& value)
{
    bool ok = false;
    const double result = value.toDouble(&ok);
    // Text such as "nan" can convert to a double, so non-finite results are dropped before they
    // reach a setter.
    return ok && std::isfinite(result) ? std::optional<double>(result) : std::nullopt;
}

// Word bools: any number other than 0 is true.
template <> std::optional<bool> variantValue<bool>(const QVariant& value)
{
    if (value.typeId() == QMetaType::Bool)
        return value.toBool();
    // Text goes through the integer conversion: "1" is true and "0" false, while the word "true"
    // is refused.
    if (const auto number = variantValue<int>(value))
        return *number != 0;
    return std::nullopt;
}

template <> std::optional<QString> variantValue<QString>(const QVariant& value)
{
    // Strict on purpose of type: a number is not turned into a file name, though QVariant could
    // convert it.
    return value.typeId() == QMetaType::QString ? std::optional<QString>(value.toString()) : std::nullopt;
}

// A writer of one property: converts the value and calls the named setter.
template <typename T, void (TMediaPlayerNew::*Setter)(T)> bool write(TMediaPlayerNew& player, const QVariant& value)
{
    // The decay strips the const reference of setters such as SetFileName, so the converted value
    // is held here by value during the call.
    const auto converted = variantValue<std::decay_t<T>>(value);
    if (converted)
        (player.*Setter)(*converted);
    // Tells that the value converted, not that the setter took it: a display mode of 5 yields true
    // although SetDisplayMode ignores it.
    return converted.has_value();
}

// Plain function pointers suffice because the readers in the table capture nothing. A new property
// needs one row here and no change to GetProperty or SetProperty.
struct PropertyRow {
    int id;
    QVariant (*read)(const TMediaPlayerNew&);
    bool (*write)(TMediaPlayerNew&, const QVariant&); // null: read only
};

// Every property of the control, by dispatch number.
const PropertyRow kProperties[] = {
    {PlayerDispId::Volume, [](const TMediaPlayerNew& p) { return QVariant(p.Volume()); },
     &write<int, &TMediaPlayerNew::SetVolume>},
    {PlayerDispId::Balance, [](const TMediaPlayerNew& p) { return QVariant(p.Balance()); },
     &write<int, &TMediaPlayerNew::SetBalance>},
    {PlayerDispId::ShowControls, [](const TMediaPlayerNew& p) { return QVariant(p.ShowControls()); },
     &write<bool, &TMediaPlayerNew::SetShowControls>},
    {PlayerDispId::DisplayMode, [](const TMediaPlayerNew& p) { return QVariant(p.DisplayMode()); },
     &write<int, &TMediaPlayerNew::SetDisplayMode>},
    {PlayerDispId::SourceWidth, [](const TMediaPlayerNew& p) { return QVariant(p.SourceWidth()); }, nullptr},
    {PlayerDispId::SourceHeight, [](const TMediaPlayerNew& p) { return QVariant(p.SourceHeight()); }, nullptr},
    {PlayerDispId::Duration, [](const TMediaPlayerNew& p) { return QVariant(p.Duration()); }, nullptr},
    {PlayerDispId::AutoStart, [](const TMediaPlayerNew& p) { return QVariant(p.AutoStart()); },
     &write<bool, &TMediaPlayerNew::SetAutoStart>},
    {PlayerDispId::EnableContextMenu, [](const TMediaPlayerNew& p) { return QVariant(p.EnableContextMenu()); },
     &write<bool, &TMediaPlayerNew::SetEnableContextMenu>},
    {PlayerDispId::FileName, [](const TMediaPlayerNew& p) { return QVariant(p.FileName()); },
     &write<const QString&, &TMediaPlayerNew::SetFileName>},
    {PlayerDispId::CurrentPosition, [](const TMediaPlayerNew& p) { return QVariant(p.CurrentPosition()); },
     &write<double, &TMediaPlayerNew::SetCurrentPosition>},
    {PlayerDispId::Rate, [](const TMediaPlayerNew& p) { return QVariant(p.Rate()); },
     &write<double, &TMediaPlayerNew::SetRate>},
    {PlayerDispId::OpenState, [](const TMediaPlayerNew& p) { return QVariant(p.OpenState()); }, nullptr},
    {PlayerDispId::ErrorDescription, [](const TMediaPlayerNew& p) { return QVariant(p.ErrorDescription()); },
     nullptr},
    {PlayerDispId::PlayState, [](const TMediaPlayerNew& p) { return QVariant(p.PlayState()); }, nullptr},
    {PlayerDispId::Mute, [](const TMediaPlayerNew& p) { return QVariant(p.Mute()); },
     &write<bool, &TMediaPlayerNew::SetMute>},
    {PlayerDispId::StreamCount, [](const TMediaPlayerNew& p) { return QVariant(p.StreamCount()); }, nullptr},
};

const PropertyRow* findProperty(int dispId)
{
    const auto row = std::find_if(std::begin(kProperties), std::end(kProperties),
                                  [dispId](const PropertyRow& r) { return r.id == dispId; });
    return row == std::end(kProperties) ? nullptr : row;
}

// Only a local file named by its absolute path is opened; a protocol address or a
// relative name never reaches the engine.
bool isLocalAbsolutePath(const QString& path)
{
    // An embedded null character would end the path early in any C interface, so that another file
    // than the named one could be opened.
    return path.startsWith(QLatin1Char('/')) && !path.contains(QChar(0));
}

// Says in the picture's place that the display cannot draw the picture. The text is read
// at each painting, so it follows the language.
class NoPictureNotice final : public QWidget {
public:
    explicit NoPictureNotice(QWidget* parent)
        : QWidget(parent)
    {
        setObjectName(QStringLiteral("NoPictureNotice"));
        // Mouse events pass through to the widget beneath, so clicking the notice works like
        // clicking the picture.
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setPen(Qt::lightGray);
        const int margin = 8;
        painter.drawText(rect().adjusted(margin, margin, -margin, -margin), Qt::AlignCenter | Qt::TextWordWrap,
                         LangStr[LangId::PictureUnavailable]);
    }
};

} // namespace

// An open in progress: the engine's answer and the loop that waits for it.
struct TMediaPlayerNew::PendingOpen {
    // Lives on the stack of SetFileName, with pending_ pointing at it only during the wait. The
    // engine's signal handlers fill it in and quit the loop.
    bool answered = false;
    bool ok = false;
    QString error;
    QEventLoop loop;
};

TMediaPlayerNew::TMediaPlayerNew(QWidget* parent) : TMediaPlayerNew(createSystemPlayerBackend(), parent) {}

// Takes ownership of the engine and routes its signals to the handlers below. The blank surface
// made here is the one that takes input and focus; the engine's picture is put inside it later, by
// ensurePicture.
TMediaPlayerNew::TMediaPlayerNew(PlayerBackend* backend, QWidget* parent) : QWidget(parent), backend_(backend)
{
    backend_->setParent(this);
    connect(backend_, &PlayerBackend::loaded, this, &TMediaPlayerNew::onLoaded);
    connect(backend_, &PlayerBackend::failed, this, &TMediaPlayerNew::onFailed);
    connect(backend_, &PlayerBackend::endReached, this, &TMediaPlayerNew::onEndReached);
    connect(backend_, &PlayerBackend::audioOutputChanged, this, &TMediaPlayerNew::AudioOutputChange);

    surface_ = createBlankVideoSurface(this);
    surface_->setFocusPolicy(Qt::StrongFocus);
    surface_->setMouseTracking(true);
    surface_->installEventFilter(this);
    // Focus given to the control lands on the surface, where the event filter sees the keys.
    setFocusProxy(surface_);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(surface_);
}

QString TMediaPlayerNew::EngineUnavailableReason() const
{
    return backend_->unavailableReason();
}

void TMediaPlayerNew::PrepareEngine()
{
    backend_->prepare();
}

// Creates the engine's picture at the first open of an acceptable path and keeps it for all later
// ones, so a control that never opens a movie never asks for it.
void TMediaPlayerNew::ensurePicture()
{
    if (picture_)
        return;
    picture_ = backend_->createVideoSurface(surface_);
    // Input and focus stay with the surface around it.
    picture_->setAttribute(Qt::WA_TransparentForMouseEvents);
    picture_->setFocusPolicy(Qt::NoFocus);
    auto* layout = new QVBoxLayout(surface_);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(picture_);
    picture_->show();
    // The user sees the window but the display draws no picture: the picture's place says why.
    if (backend_->pictureUnavailable()) {
        // The notice is a child of the picture and fills it through this layout, so it follows
        // every resize.
        auto* notice = new QVBoxLayout(picture_);
        notice->setContentsMargins(0, 0, 0, 0);
        notice->addWidget(new NoPictureNotice(picture_));
    }
}

TMediaPlayerNew::~TMediaPlayerNew()
{
    // Destruction can happen inside the waiting loop of SetFileName. Quitting lets that call
    // return; the loop is on its stack, so it outlives this object.
    if (pending_)
        pending_->loop.quit();
    // The engine goes first: it frees what it drew into the surface.
    delete backend_;
}

QVariant TMediaPlayerNew::GetProperty(int dispId) const
{
    const PropertyRow* row = findProperty(dispId);
    // An unknown number gives an invalid QVariant, distinct from a property whose value is 0 or
    // empty.
    return row ? row->read(*this) : QVariant();
}

bool TMediaPlayerNew::SetProperty(int dispId, const QVariant& value)
{
    const PropertyRow* row = findProperty(dispId);
    // False for an unknown number, a read-only property or a value that does not convert; in these
    // cases nothing changes.
    return row && row->write && row->write(*this, value);
}

double TMediaPlayerNew::toDisplayUnits(double seconds) const
{
    // Mode 1 counts in frames, other modes in seconds: 10 seconds at 25 frames per second read as
    // 250.
    return displayMode_ == 1 ? seconds * backend_->frameRate() : seconds;
}

// The last seek target is a lower limit on the engine's position. After a seek to 60 the engine
// may still report 12 for a moment, and callers read 60; once playback passes 60, the engine's
// value counts. The upper limit is kept at 0 or more because std::clamp needs ordered bounds.
double TMediaPlayerNew::CurrentPosition() const
{
    if (openState_ == PlayerOpenState::Closed)
        return 0.0;
    const double duration = backend_->duration();
    // The engine stops on the last frame, which starts before the end.
    const double seconds =
        atEnd_ ? duration : std::clamp(std::max(backend_->position(), seekedTo_), 0.0, std::max(duration, 0.0));
    return toDisplayUnits(seconds);
}

void TMediaPlayerNew::SetCurrentPosition(double position)
{
    if (openState_ == PlayerOpenState::Closed || !std::isfinite(position))
        return;
    double seconds = position;
    if (displayMode_ == 1) {
        const double fps = backend_->frameRate();
        // The inverse of toDisplayUnits: frame 250 at 25 frames per second is second 10. Without a
        // known frame rate it goes to the start instead of dividing by zero.
        seconds = fps > 0.0 ? position / fps : 0.0;
    }
    seekSeconds(seconds);
}

// Every seek passes through here, in seconds whatever the display mode. The old position is read
// first, since the next lines change what CurrentPosition returns; both values of the signal are
// in display units.
void TMediaPlayerNew::seekSeconds(double seconds)
{
    const double old = CurrentPosition();
    // Left set, this flag would make CurrentPosition go on returning the duration after the seek.
    atEnd_ = false;
    seekedTo_ = std::clamp(seconds, 0.0, std::max(backend_->duration(), 0.0));
    backend_->seek(seekedTo_);
    emit PositionChange(old, CurrentPosition());
}

double TMediaPlayerNew::Duration() const
{
    return openState_ == PlayerOpenState::Closed ? 0.0 : toDisplayUnits(backend_->duration());
}

double TMediaPlayerNew::LastPictureTime() const
{
    // Closed gives -1, because 0 is a valid picture time.
    return openState_ == PlayerOpenState::Closed ? -1.0 : backend_->lastPictureTime();
}

int TMediaPlayerNew::SourceWidth() const
{
    return openState_ == PlayerOpenState::Closed ? 0 : std::max(backend_->sourceSize().width(), 0);
}

int TMediaPlayerNew::SourceHeight() const
{
    return openState_ == PlayerOpenState::Closed ? 0 : std::max(backend_->sourceSize().height(), 0);
}

// Closes what is open, then opens the path and returns only when the engine has answered or the
// time is up. Events keep running during the wait, so this method can be entered again or the
// control destroyed before it returns. An empty path just closes; failure leaves the control
// closed with ErrorDescription set.
void TMediaPlayerNew::SetFileName(const QString& path)
{
    // Marks this call as the latest one. A PlayStateChange handler may call SetFileName from
    // inside setPlayState below, and the older call must then stop.
    const quint64 serial = ++openSerial_;
    // Taken before the state is cleared below; an engine with nothing loaded or loading is not
    // told to unload.
    const bool busy = pending_ || openState_ != PlayerOpenState::Closed;
    if (pending_) {
        // Wakes the earlier call waiting further down the stack. Clearing pending_ is how that
        // call learns that it was replaced.
        pending_->loop.quit();
        pending_ = nullptr;
    }
    if (busy)
        backend_->unload();
    openState_ = PlayerOpenState::Closed;
    fileName_.clear();
    errorDescription_.clear();
    atEnd_ = false;
    seekedTo_ = 0.0;
    // Comes after the clearing, so that handlers of the signal see a closed control without a
    // file.
    setPlayState(PlayerPlayState::Stopped);
    // A changed serial means that a handler opened or closed something meanwhile; going on would
    // undo its work.
    if (serial != openSerial_ || path.isEmpty())
        return;
    if (!isLocalAbsolutePath(path)) {
        errorDescription_ = QStringLiteral("Only a local file given by its absolute path can be opened.");
        return;
    }

    ensurePicture();
    PendingOpen open;
    // Must be set before load, because the engine may answer from within that call.
    pending_ = &open;
    QPointer<TMediaPlayerNew> self(this);
    backend_->load(path);
    // An answer given during load has already called quit, which does nothing to a loop not yet
    // running; entering the loop now would wait for the full timeout.
    if (!open.answered) {
        // The loop is the timer's context object, so a timer still pending when the loop is
        // destroyed is dropped.
        QTimer::singleShot(openTimeoutMs_, &open.loop, &QEventLoop::quit);
        open.loop.exec();
    }
    // The guard is tested first, since pending_ belongs to this object and may not be read once it
    // is gone.
    if (!self || pending_ != &open)
        return; // the control was destroyed, or another open or a close took over meanwhile
    pending_ = nullptr;
    if (!open.answered) {
        // Gives up the load. Should its answer still arrive, onLoaded and onFailed ignore it, as
        // no call waits and the control is closed.
        backend_->unload();
        // Dividing by 1000.0 keeps fractions: 2500 ms is shown as 2.5.
        errorDescription_ = QStringLiteral("The file did not open within %1 seconds.").arg(openTimeoutMs_ / 1000.0);
        return;
    }
    if (!open.ok) {
        errorDescription_ = open.error;
        return;
    }
    // Set before Play, which does nothing on a closed control.
    openState_ = PlayerOpenState::Open;
    fileName_ = path;
    if (autoStart_)
        Play();
}

void TMediaPlayerNew::onLoaded()
{
    // An answer nobody waits for, as after a timeout, must not open anything.
    if (!pending_)
        return;
    pending_->answered = true;
    pending_->ok = true;
    pending_->loop.quit();
}

// Serves two cases: during an open it just hands the error to the waiting SetFileName; with a
// movie already open it closes the control and announces the end of the stream.
void TMediaPlayerNew::onFailed(const QString& error)
{
    if (pending_) {
        pending_->answered = true;
        pending_->error = error;
        pending_->loop.quit();
        return;
    }
    if (openState_ == PlayerOpenState::Closed)
        return;
    // The open movie broke while playing: it is gone, and its stream has ended.
    ++openSerial_;
    openState_ = PlayerOpenState::Closed;
    // All state is reset before the signals go out, so a handler finds the control closed, with
    // the error readable.
    fileName_.clear();
    errorDescription_ = error;
    atEnd_ = false;
    seekedTo_ = 0.0;
    const QPointer<TMediaPlayerNew> alive(this); // a handler may close the player window
    setPlayState(PlayerPlayState::Stopped);
    if (alive)
        emit EndOfStream();
}

// The movie stays open at its end, so Play can start it again. The flag is set before the signals
// so that handlers read the full duration as the position.
void TMediaPlayerNew::onEndReached()
{
    if (openState_ == PlayerOpenState::Closed)
        return;
    atEnd_ = true;
    const QPointer<TMediaPlayerNew> alive(this); // a handler may close the player window
    setPlayState(PlayerPlayState::Stopped);
    if (alive)
        emit EndOfStream();
}

double TMediaPlayerNew::Rate() const
{
    return backend_->speed();
}

void TMediaPlayerNew::SetRate(double rate)
{
    // Zero, negative and non-finite rates are ignored and the current speed stays.
    if (std::isfinite(rate) && rate > 0.0)
        backend_->setSpeed(rate);
}

int TMediaPlayerNew::Volume() const
{
    return backend_->volume();
}

void TMediaPlayerNew::SetVolume(int attenuation)
{
    // The scale is an attenuation: 0 is the loudest and lower numbers are quieter, so positive
    // values are cut to 0.
    backend_->setVolume(std::clamp(attenuation, PlayerBackend::SilentVolume, 0));
}

int TMediaPlayerNew::Balance() const
{
    return backend_->balance();
}

void TMediaPlayerNew::SetBalance(int balance)
{
    backend_->setBalance(std::clamp(balance, -PlayerBackend::FullBalance, PlayerBackend::FullBalance));
}

bool TMediaPlayerNew::Mute() const
{
    return backend_->muted();
}

void TMediaPlayerNew::RefreshPicture()
{
    update();
    // An empty surface shows nothing to refresh.
    if (!surface_ || surface_->size().isEmpty())
        return;
    const QSize shown = surface_->size();
    // Growing by one pixel and shrinking back makes real size changes, which the layout passes on
    // to the engine's picture; resizing to the same size would do nothing.
    surface_->resize(shown.width(), shown.height() + 1);
    surface_->resize(shown);
}

bool TMediaPlayerNew::HasAudioOutput() const
{
    return backend_->hasAudioOutput();
}

void TMediaPlayerNew::SetMute(bool mute)
{
    backend_->setMuted(mute);
}

QList<PlayerStream> TMediaPlayerNew::openStreams() const
{
    // The empty list for a closed control makes every index out of range, so the stream readers
    // below need no state check of their own.
    return openState_ == PlayerOpenState::Closed ? QList<PlayerStream>() : backend_->streams();
}

int TMediaPlayerNew::StreamCount() const
{
    return int(openStreams().size());
}

void TMediaPlayerNew::SetDisplayMode(int mode)
{
    // Other modes are ignored, which keeps displayMode_ at one of the two values the unit
    // conversions know.
    if (mode == 0 || mode == 1)
        displayMode_ = mode;
}

QString TMediaPlayerNew::StreamName(int index) const
{
    const QList<PlayerStream> streams = openStreams();
    return index >= 0 && index < streams.size() ? streams[index].name : QString();
}

quint32 TMediaPlayerNew::StreamGroup(int index) const
{
    const QList<PlayerStream> streams = openStreams();
    // An index that names no stream gives 0 in place of a group code.
    if (index < 0 || index >= streams.size())
        return 0;
    switch (streams[index].kind) {
    case PlayerStream::Kind::Video:
        return streamGroupCode("vids");
    case PlayerStream::Kind::Audio:
        return streamGroupCode("auds");
    case PlayerStream::Kind::Text:
        return streamGroupCode("txts");
    }
    return 0;
}

bool TMediaPlayerNew::StreamSelected(int index) const
{
    const QList<PlayerStream> streams = openStreams();
    return index >= 0 && index < streams.size() && streams[index].selected;
}

void TMediaPlayerNew::StreamSelect(int index)
{
    if (openState_ != PlayerOpenState::Closed)
        backend_->selectStream(index);
}

void TMediaPlayerNew::Play()
{
    if (openState_ == PlayerOpenState::Closed)
        return;
    // Rewinds before unpausing, so a finished movie plays from the start. The seek also clears the
    // end flag.
    if (atEnd_)
        seekSeconds(0.0);
    backend_->setPaused(false);
    setPlayState(PlayerPlayState::Playing);
}

void TMediaPlayerNew::Pause()
{
    if (openState_ == PlayerOpenState::Closed)
        return;
    backend_->setPaused(true);
    setPlayState(PlayerPlayState::Paused);
}

void TMediaPlayerNew::Stop()
{
    if (openState_ == PlayerOpenState::Closed)
        return;
    // Paused before the seek, so the movie does not run on from the start. PositionChange goes out
    // before the state changes, and its handlers still read the old play state.
    backend_->setPaused(true);
    seekSeconds(0.0);
    setPlayState(PlayerPlayState::Stopped);
}

void TMediaPlayerNew::setPlayState(int state)
{
    // Announces changes only: Play on a playing movie or a close of a stopped one sends nothing.
    if (state == playState_)
        return;
    // Stored before the signal, so that a handler asking PlayState gets the new value.
    playState_ = state;
    emit PlayStateChange(state);
}

// Input on the picture becomes the control's events; the picture itself takes none.
bool TMediaPlayerNew::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != surface_)
        return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::KeyPress: {
        const auto* key = static_cast<QKeyEvent*>(event);
        emit KeyDown(key->key(), key->modifiers());
        // Returning true consumes the key, so neither the surface nor its parents handle it a
        // second time.
        return true;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        // Handlers get coordinates of the control, not of the surface inside it.
        const QPoint at = surface_->mapTo(this, mouse->position().toPoint());
        const Qt::MouseButton button = mouse->button();
        const Qt::KeyboardModifiers shift = mouse->modifiers();
        if (event->type() == QEvent::MouseButtonPress) {
            // Remembered until the release: a click needs press and release of the same button.
            pressedButton_ = button;
            emit MouseDown(button, shift, at.x(), at.y());
        } else if (event->type() == QEvent::MouseButtonDblClick) {
            pressedButton_ = Qt::NoButton; // the release of a double click is no click
            emit DblClick(button, shift, at.x(), at.y());
        } else if (event->type() == QEvent::MouseButtonRelease) {
            // Decided before the remembered button is cleared. A release outside the control is no
            // click, so dragging away cancels it. Click follows MouseUp.
            const bool click = button == pressedButton_ && rect().contains(at);
            pressedButton_ = Qt::NoButton;
            emit MouseUp(button, shift, at.x(), at.y());
            if (click)
                emit Click(button, shift, at.x(), at.y());
        } else {
            // A move has no single button of its own, so the set of held ones is sent.
            emit MouseMove(mouse->buttons(), shift, at.x(), at.y());
        }
        return true;
    }
    case QEvent::FocusIn:
        emit Enter();
        // The event passes on, because the surface still has to process gaining the focus itself.
        return false;
    default:
        return false;
    }
}

// A toggle: pauses a playing movie and starts a paused or stopped one. False means only that no
// movie is open.
bool PlayButton(TMediaPlayerNew& player)
{
    if (player.OpenState() == PlayerOpenState::Closed)
        return false;
    if (player.PlayState() == PlayerPlayState::Playing) {
        player.Pause();
        return true;
    }
    // At the end the movie starts again from the beginning instead of ending once more.
    if (player.CurrentPosition() >= player.Duration())
        player.SetCurrentPosition(0);
    player.Play();
    return true;
}

// Only a paused movie is played; a stopped one becomes paused. On a closed control both calls do
// nothing.
void PauseButton(TMediaPlayerNew& player)
{
    if (player.PlayState() == PlayerPlayState::Paused)
        player.Play();
    else
        player.Pause();
}

void StopButton(TMediaPlayerNew& player)
{
    player.Stop();
    // The start is 0 in seconds and in frames alike, so the display mode does not matter here.
    player.SetCurrentPosition(0);
}

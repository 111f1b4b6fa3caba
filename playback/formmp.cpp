// The player window.
#include "playback/formmp.h"

#include "platform/playerbackend.h"
#include "playback/formcontrolpanel.h"
#include "playback/formcontrolpanelcontrols.h"
#include "playback/formmessage.h"
#include "playback/formnapis.h"
#include "playback/formplaylista.h"
#include "playback/kvtrackbar.h"
#include "playback/mediaplayernew.h"
#include "playback/playerhost.h"
#include "settings/tini.h"
#include "platform/virtualkeys.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCursor>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QWheelEvent>
#include <cmath>

TFormMP* FormMP = nullptr;

namespace {

// The factory lives in a function so that it exists before its first use, whatever the order in
// which static objects are built. It is returned by reference because SetPlayerBackendFactory
// writes it; while it is empty, buildLayout takes the system backend.
PlayerBackendFactory& backendFactory()
{
    static PlayerBackendFactory factory;
    return factory;
}

// Colours of the drawings over the video (red in the low byte, as the program's colours).
constexpr TColor HelperRed = 0x0000FF;
constexpr TColor HelperBlue = 0xFF0000;

// Places of the strip's parts.
constexpr int SeekSliderLeft = 4;
constexpr int SeekSliderTop = 4;
constexpr int SliderHeight = 15;
constexpr int VolumeSliderWidth = 80;

// A child widget does not fill its background by itself, so the black palette takes effect only
// together with setAutoFillBackground.
QWidget* blackPanel(const char* name, QWidget* parent)
{
    auto* panel = new QWidget(parent);
    panel->setObjectName(QLatin1String(name));
    panel->setAutoFillBackground(true);
    QPalette p = panel->palette();
    p.setColor(QPalette::Window, Qt::black);
    panel->setPalette(p);
    return panel;
}

// A picture label of its picture's size.
QLabel* pictureLabel(const char* name, const QPixmap& picture, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setPixmap(picture);
    label->resize(picture.size());
    return label;
}

QPixmap logoPicture()
{
    QPixmap picture(350, 75);
    picture.fill(Qt::black);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    QFont font = p.font();
    font.setPixelSize(46);
    font.setBold(true);
    p.setFont(font);
    p.setPen(QColor(200, 200, 210));
    p.drawText(QRect(0, 0, 350, 60), Qt::AlignCenter, QStringLiteral("Tavimor"));
    font.setPixelSize(13);
    font.setBold(false);
    p.setFont(font);
    p.setPen(QColor(120, 120, 130));
    p.drawText(QRect(0, 56, 350, 18), Qt::AlignCenter, QStringLiteral("Player"));
    return picture;
}

QPixmap noVideoPicture()
{
    QPixmap picture(131, 130);
    picture.fill(Qt::black);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(120, 120, 130), 4));
    p.drawRoundedRect(QRectF(12, 22, 107, 80), 8, 8);
    p.drawLine(QPointF(20, 115), QPointF(111, 10));
    return picture;
}

QPixmap musicPicture()
{
    QPixmap picture(80, 75);
    picture.fill(Qt::black);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    QFont font = p.font();
    font.setPixelSize(64);
    p.setFont(font);
    p.setPen(QColor(120, 120, 130));
    p.drawText(picture.rect(), Qt::AlignCenter, QString(QChar(0x266B)));
    return picture;
}

// The timer comes back stopped and unconnected, and its parent deletes it. It fires once per
// start, and a start while it runs begins the interval anew.
QTimer* oneShot(const char* name, int intervalMs, QObject* parent)
{
    auto* timer = new QTimer(parent);
    timer->setObjectName(QLatin1String(name));
    timer->setInterval(intervalMs);
    timer->setSingleShot(true);
    return timer;
}

// The helper lines and the subtitle-width frame over the video area. It takes no mouse
// action and paints nothing but the frames, so the picture shows through.
class HelperOverlay final : public QWidget {
public:
    // Mouse events fall through to the widgets below, and without a system background the pixels
    // that are not painted keep what lies under them.
    explicit HelperOverlay(TFormMP* window, QWidget* parent)
        : QWidget(parent)
        , window_(window)
    {
        setObjectName(QStringLiteral("HelperOverlay"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        const TFormMP::HelperRects r = window_->CurrentHelperRects();
        frame(p, r.aspectBand, HelperBlue);
        frame(p, r.verticalBand, HelperRed);
        frame(p, r.horizontalBand, HelperRed);
        frame(p, r.video, HelperRed);
        frame(p, window_->CurrentSubtitlesFrame(), HelperRed);
    }

private:
    // A 1-pixel frame inside the rectangle.
    static void frame(QPainter& p, const QRect& r, TColor color)
    {
        if (r.isEmpty())
            return;
        p.setPen(ColorFromTColor(color));
        p.setBrush(Qt::NoBrush);
        // drawRect with a one-pixel pen covers one pixel more than the given width and height. A
        // rectangle of 100 by 50 is therefore drawn as 99 by 49, and its upright lines lie in
        // columns 0 and 99, just inside.
        p.drawRect(r.adjusted(0, 0, -1, -1));
    }

    TFormMP* window_;
};

// A rectangle from its left, top, right and bottom, the right and bottom edges outside.
QRect edges(int left, int top, int right, int bottom)
{
    // The constructor with width and height keeps the right and bottom edges outside: edges(10,
    // 20, 110, 70) is 100 by 50. Equal or crossed edges give an empty rectangle, which the overlay
    // does not draw.
    return QRect(left, top, right - left, bottom - top);
}

} // namespace

void SetPlayerBackendFactory(PlayerBackendFactory factory)
{
    backendFactory() = std::move(factory);
}

TFormMP::TFormMP(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("FormMP"));
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::black);
    setPalette(p);
    setFocusPolicy(Qt::ClickFocus);
    setAcceptDrops(true);

    // The order is fixed: the toolbars go into TBXDockNavi, which buildLayout makes, and the menu
    // and the connections need MediaPlayerNew1. TBXToolbarNavigatorsResize follows because it
    // takes the strip's height from the finished toolbars and runs the first full layout; until
    // the volume toolbar exists, FormResize returns at once.
    buildLayout();
    buildToolbars();
    buildContextMenu();
    connectPlayer();
    ClearHelperRects();
    TBXToolbarNavigatorsResize();
    TimerRefreshOnResize->start(); // on at design
}

TFormMP::~TFormMP() = default;

void TFormMP::buildLayout()
{
    PanelTavimorLogo = blackPanel("PanelTavimorLogo", this);
    PanelTavimorLogo->resize(width(), 121);
    ImageTavimorLogo = pictureLabel("ImageTavimorLogo", logoPicture(), PanelTavimorLogo);
    ImageNoVideo = pictureLabel("ImageNoVideo", noVideoPicture(), PanelTavimorLogo);
    ImageNoVideo->hide();
    ImageMusic = pictureLabel("ImageMusic", musicPicture(), PanelTavimorLogo);
    ImageMusic->hide();

    PanelVideoMP = blackPanel("PanelVideoMP", this);
    PanelVideo = blackPanel("PanelVideo", PanelVideoMP);
    PanelVideo->resize(0, 0);
    PlayerBackend* backend = backendFactory() ? backendFactory()() : createSystemPlayerBackend();
    MediaPlayerNew1 = new TMediaPlayerNew(backend, PanelVideo);
    MediaPlayerNew1->setObjectName(QStringLiteral("MediaPlayerNew1"));
    // A child of the window and not of PanelVideoMP: made after that panel, it lies above the
    // video. FormResize keeps it on the panel's geometry, so both share the same coordinates.
    m_overlay = new HelperOverlay(this, this);

    PanelControl = new QWidget(this);
    PanelControl->setObjectName(QStringLiteral("PanelControl"));
    PanelControl->resize(width(), 62);
    ImageControl = new QLabel(PanelControl);
    ImageControl->setObjectName(QStringLiteral("ImageControl"));
    ImageControl->setScaledContents(false);
    Shape1 = new QWidget(PanelControl);
    Shape1->setObjectName(QStringLiteral("Shape1"));
    Shape1->setAutoFillBackground(true);
    QPalette silver = Shape1->palette();
    silver.setColor(QPalette::Window, QColor(0xC0, 0xC0, 0xC0));
    Shape1->setPalette(silver);
    KVTrackBarTrack = new TKVTrackBar(PanelControl);
    KVTrackBarTrack->setObjectName(QStringLiteral("KVTrackBarTrack"));
    KVTrackBarTrack->setTrackerWidth(22);
    TBXDockNavi = new QWidget(PanelControl);
    TBXDockNavi->setObjectName(QStringLiteral("TBXDockNavi"));
    KVTrackBarVolume = new TKVTrackBar(TBXDockNavi);
    KVTrackBarVolume->setObjectName(QStringLiteral("KVTrackBarVolume"));
    // The range is -101 to 0 and the slider starts at -12. Its signal is connected further down,
    // after these values are set, so preparing the slider does not reach SetVolume.
    KVTrackBarVolume->setMinValue(-101);
    KVTrackBarVolume->setTrackerWidth(10);
    KVTrackBarVolume->setMaxValue(0);
    KVTrackBarVolume->setPos(-12);
    KVTrackBarVolume->resize(VolumeSliderWidth, SliderHeight);

    TimerNapisyToFront = oneShot("TimerNapisyToFront", 50, this);
    connect(TimerNapisyToFront, &QTimer::timeout, this, &TFormMP::TimerNapisyToFrontTimer);
    TimerRefreshForm = oneShot("TimerRefreshForm", 500, this);
    connect(TimerRefreshForm, &QTimer::timeout, this, &TFormMP::TimerRefreshFormTimer);
    TimerClearSubsFrame = oneShot("TimerClearSubsFrame", 500, this);
    connect(TimerClearSubsFrame, &QTimer::timeout, this, &TFormMP::TimerClearSubsFrameTimer);
    TimerRefreshOnResize = oneShot("TimerRefreshOnResize", 1, this);
    connect(TimerRefreshOnResize, &QTimer::timeout, this, &TFormMP::TimerRefreshOnResizeTimer);

    connect(KVTrackBarTrack, &TKVTrackBar::OnPositionChange, this, &TFormMP::KVTrackBarTrackPositionChange);
    connect(KVTrackBarVolume, &TKVTrackBar::OnPositionChange, this, &TFormMP::KVTrackBarVolumePositionChange);

    // Mouse of the panels and pictures; the player control reports its own.
    for (QWidget* w : {static_cast<QWidget*>(this), PanelTavimorLogo, static_cast<QWidget*>(ImageTavimorLogo),
                       static_cast<QWidget*>(ImageNoVideo), static_cast<QWidget*>(ImageMusic), PanelVideoMP,
                       PanelVideo, PanelControl, static_cast<QWidget*>(ImageControl), Shape1, TBXDockNavi})
        w->installEventFilter(this);
}

void TFormMP::buildToolbars()
{
    // The handlers hang on triggered, which a click raises but setChecked does not. The check
    // marks can therefore be set from elsewhere to show a state without running the command again.
    const auto item = [this](QToolBar* bar, const char* name, const QString& text, QStyle::StandardPixmap icon,
                             void (TFormMP::*handler)()) {
        QAction* action = bar->addAction(style()->standardIcon(icon), text);
        action->setObjectName(QLatin1String(name));
        connect(action, &QAction::triggered, this, handler);
        return action;
    };
    const auto toolbar = [this](const char* name) {
        auto* bar = new QToolBar(TBXDockNavi);
        bar->setObjectName(QLatin1String(name));
        bar->setMovable(false);
        bar->setFloatable(false);
        bar->setIconSize(QSize(16, 16));
        bar->setStyleSheet(QStringLiteral("QToolBar { border: 0px; }"));
        bar->installEventFilter(this);
        return bar;
    };

    TBXToolbarNavigators = toolbar("TBXToolbarNavigators");
    TBXItemPlay = item(TBXToolbarNavigators, "TBXItemPlay", QStringLiteral("Odtwarzaj"), QStyle::SP_MediaPlay,
                       &TFormMP::SpeedButtonPlayClick);
    TBXItemPause = item(TBXToolbarNavigators, "TBXItemPause", QStringLiteral("Pauza"), QStyle::SP_MediaPause,
                        &TFormMP::SpeedButtonPauseClick);
    TBXItemStop = item(TBXToolbarNavigators, "TBXItemStop", QStringLiteral("Stop"), QStyle::SP_MediaStop,
                       &TFormMP::SpeedButtonStopClick);
    // The group is exclusive by default: checking one of play, pause and stop clears the other
    // two.
    m_playGroup = new QActionGroup(this);
    for (QAction* a : {TBXItemPlay, TBXItemPause, TBXItemStop}) {
        a->setCheckable(true);
        m_playGroup->addAction(a);
    }
    TBXItemBack = item(TBXToolbarNavigators, "TBXItemBack", QStringLiteral("Wstecz"), QStyle::SP_MediaSeekBackward,
                       &TFormMP::SpeedButtonTimeBackClick);
    TBXItemFFwd = item(TBXToolbarNavigators, "TBXItemFFwd", QStringLiteral("Do przodu"),
                       QStyle::SP_MediaSeekForward, &TFormMP::SpeedButtonFFwdClick);
    TBXItemRepeat = item(TBXToolbarNavigators, "TBXItemRepeat", QStringLiteral("Powtarzaj"),
                         QStyle::SP_BrowserReload, &TFormMP::SpeedButtonRepeatClick);
    TBXItemRepeat->setCheckable(true);
    TBXItemPrevFile = item(TBXToolbarNavigators, "TBXItemPrevFile", QStringLiteral("Poprzedni plik"),
                           QStyle::SP_MediaSkipBackward, &TFormMP::SpeedButtonPrevFileClick);
    TBXItemNextFile = item(TBXToolbarNavigators, "TBXItemNextFile", QStringLiteral("Następny plik"),
                           QStyle::SP_MediaSkipForward, &TFormMP::SpeedButtonNextFileClick);
    TBXItemContFile = item(TBXToolbarNavigators, "TBXItemContFile", QStringLiteral("Odtwarzaj pliki z katalogu"),
                           QStyle::SP_DirOpenIcon, &TFormMP::SpeedButtonContinueFileClick);
    TBXItemContFile->setCheckable(true);

    TBXToolbarVolume = toolbar("TBXToolbarVolume");
    TBXItemSpeak = item(TBXToolbarVolume, "TBXItemSpeak", QStringLiteral("Czytaj napisy"),
                        QStyle::SP_MessageBoxInformation, &TFormMP::TBXItemSpeakClick);
    TBXItemSpeak->setEnabled(false);
    TBXItemSpeak->setCheckable(true); // checked while speech is wanted; the main window sets it
    TBXItemVolume1 = item(TBXToolbarVolume, "TBXItemVolume1", QStringLiteral("Wycisz"), QStyle::SP_MediaVolume,
                          &TFormMP::TBXItemVolume2Click);
    TBXItemVolume2 = item(TBXToolbarVolume, "TBXItemVolume2", QStringLiteral("Wycisz"),
                          QStyle::SP_MediaVolumeMuted, &TFormMP::TBXItemVolume2Click);
    TBXItemVolume2->setVisible(false);
    TBXItemVolume1->setCheckable(true); // checked while muted
    TBXItemVolume2->setCheckable(true);

    // The buttons of both toolbars hand the focus back at a press and a release.
    for (QToolBar* bar : {TBXToolbarNavigators, TBXToolbarVolume})
        for (QAction* a : bar->actions())
            if (QWidget* button = bar->widgetForAction(a))
                button->installEventFilter(this);
}

void TFormMP::buildContextMenu()
{
    // The player control's own menu: the control's commands on the control itself, in
    // the language of the program.
    PlayerContextMenu = new QMenu(this);
    PlayerContextMenu->setObjectName(QStringLiteral("PlayerContextMenu"));
    QAction* play = PlayerContextMenu->addAction(QStringLiteral("&Play"), MediaPlayerNew1, &TMediaPlayerNew::Play);
    QAction* pause =
        PlayerContextMenu->addAction(QStringLiteral("P&ause"), MediaPlayerNew1, &TMediaPlayerNew::Pause);
    QAction* stop = PlayerContextMenu->addAction(QStringLiteral("&Stop"), MediaPlayerNew1, &TMediaPlayerNew::Stop);
    PlayerContextMenu->addSeparator();
    QAction* fullScreen = PlayerContextMenu->addAction(QStringLiteral("&Full Screen"), this, [this] {
        if (host_)
            host_->setFullScreen(!host_->fullScreen());
    });
    play->setObjectName(QStringLiteral("PlayerMenuPlay"));
    pause->setObjectName(QStringLiteral("PlayerMenuPause"));
    stop->setObjectName(QStringLiteral("PlayerMenuStop"));
    fullScreen->setObjectName(QStringLiteral("PlayerMenuFullScreen"));
    // The items are enabled at each opening, not as the state changes. A loaded movie that is not
    // playing offers play but not pause, a playing one the reverse, and without a movie all four
    // are off. Full screen also needs a host that is not in plugin mode.
    connect(PlayerContextMenu, &QMenu::aboutToShow, this, [=, this] {
        const bool loaded = movieLoaded();
        const int state = MediaPlayerNew1->PlayState();
        play->setEnabled(loaded && state != PlayerPlayState::Playing);
        pause->setEnabled(loaded && state == PlayerPlayState::Playing);
        stop->setEnabled(loaded);
        fullScreen->setEnabled(loaded && host_ && !host_->pluginMode());
    });
}

void TFormMP::connectPlayer()
{
    // The player control's events go to the main window's handlers.
    TMediaPlayerNew* player = MediaPlayerNew1;
    connect(player, &TMediaPlayerNew::EndOfStream, this, [this] {
        if (host_)
            host_->playerEndOfStream();
    });
    connect(player, &TMediaPlayerNew::PlayStateChange, this, [this](int state) {
        if (host_)
            host_->playerPlayStateChange(state);
    });
    connect(player, &TMediaPlayerNew::PositionChange, this, [this](double oldPosition, double newPosition) {
        if (host_)
            host_->playerPositionChange(oldPosition, newPosition);
    });
    connect(player, &TMediaPlayerNew::KeyDown, this, [this](int key, Qt::KeyboardModifiers shift) {
        if (host_)
            host_->playerKeyDown(MediaPlayerNew1, key, shift);
    });
    connect(player, &TMediaPlayerNew::Enter, this, [this] {
        if (host_)
            host_->playerEnter();
    });
    // The press goes to the host alone, while moves, releases and double clicks go straight to
    // this class. Without a host, a press on the control starts no drag here.
    connect(player, &TMediaPlayerNew::MouseDown, this,
            [this](Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y) {
                if (host_)
                    host_->playerMouseDown(MediaPlayerNew1, button, shift, x, y);
            });
    connect(player, &TMediaPlayerNew::MouseMove, this, &TFormMP::MediaPlayerNew1MouseMove);
    connect(player, &TMediaPlayerNew::MouseUp, this, &TFormMP::MediaPlayerNew1MouseUp);
    connect(player, &TMediaPlayerNew::DblClick, this, &TFormMP::MediaPlayerNew1DblClick);
    connect(player, &TMediaPlayerNew::Click, this, &TFormMP::MediaPlayerNew1Click);
}

void TFormMP::SetPopupMenu(QMenu* menu)
{
    // Just the pointer is kept. MediaPlayerNew1MouseUp opens the menu after a right click; with
    // null it opens none.
    m_popupMenu = menu;
}

bool TFormMP::movieLoaded() const
{
    return MediaPlayerNew1->OpenState() != PlayerOpenState::Closed;
}

void TFormMP::restartFocusTimer()
{
    // Each action puts the hand-over off by another 50 ms. A slider that changes faster than that
    // gives the focus back once, after its last change, rather than at each step.
    TimerNapisyToFront->stop();
    TimerNapisyToFront->start();
}

// --- Layout -------------------------------------------------------------------------------

void TFormMP::resizeEvent(QResizeEvent*)
{
    FormResize();
}

void TFormMP::showEvent(QShowEvent*)
{
    FormShow();
}

void TFormMP::FormShow()
{
    FormResize();
}

void TFormMP::FormResize()
{
    if (!TBXToolbarVolume)
        return; // still being built
    // isHidden tells whether the strip itself was hidden. isVisible would also be false while the
    // window is not yet shown, and the first layouts would leave no room for the strip.
    const bool stripShown = !PanelControl->isHidden();
    const int strip = stripShown ? PanelControl->height() : 0;
    if (host_)
        host_->setPlayerPanelHeight(PanelControl->height());

    // The logo panel lies at the top, the strip at the bottom, the video area in between.
    PanelControl->setGeometry(0, height() - PanelControl->height(), width(), PanelControl->height());
    // In a window 600 high with a strip of 62, the logo panel takes 538 and the video area,
    // starting at 538, has no height. With the logo hidden, the video area takes rows 0 to 537. A
    // window lower than its strip gives 0 instead of a negative height.
    PanelTavimorLogo->setGeometry(0, 0, width(), std::max(height() - strip, 0));
    const int videoTop = PanelTavimorLogo->isHidden() ? 0 : PanelTavimorLogo->height();
    PanelVideoMP->setGeometry(0, videoTop, width(), std::max(height() - strip - videoTop, 0));
    m_overlay->setGeometry(PanelVideoMP->geometry());

    const int stripWidth = PanelControl->width();
    ImageControl->setGeometry(PanelControl->rect());
    Shape1->setGeometry(0, 0, stripWidth, 1);
    KVTrackBarTrack->setGeometry(SeekSliderLeft, SeekSliderTop, std::max(stripWidth - 2 * SeekSliderLeft, 30),
                                 SliderHeight);
    TBXDockNavi->setGeometry(0, PanelControl->height() - TBXDockNavi->height(), stripWidth, TBXDockNavi->height());

    // The video window is laid out by the timer and not here: resizes in quick succession restart
    // it, so layoutVideoWindow runs after the last of them, on the final sizes.
    TimerRefreshOnResize->start();
    KVTrackBarVolume->move(stripWidth - KVTrackBarVolume->width(), KVTrackBarVolume->y());
    PlaceVolumeToolbar();
    // The logo and its alternatives stay in the middle of the panel whatever its size.
    centreLogo();
}

void TFormMP::PlaceVolumeToolbar()
{
    // The volume toolbar takes the width of the buttons it shows now and sits left of the
    // volume slider; the navigators end where it begins (buttons that do not fit go into
    // their toolbar's overflow), so neither covers the other in a narrow window.
    TBXToolbarVolume->adjustSize();
    // The slider keeps the right edge. In a strip 600 wide with a slider of 80 and a toolbar of
    // 60, the toolbar begins at 456 and the navigators may reach up to there. A negative room
    // counts as 0.
    const int left = PanelControl->width() - KVTrackBarVolume->width() - TBXToolbarVolume->width() - 4;
    TBXToolbarVolume->move(left, 0);
    const int room = std::max(left - TBXToolbarNavigators->x(), 0);
    const QSize navigators = TBXToolbarNavigators->sizeHint();
    TBXToolbarNavigators->resize(std::min(navigators.width(), room), navigators.height());
}

void TFormMP::centreLogo()
{
    const auto centre = [this](QWidget* picture) {
        picture->move(PanelTavimorLogo->width() / 2 - picture->width() / 2,
                      PanelTavimorLogo->height() / 2 - picture->height() / 2);
    };
    centre(ImageTavimorLogo);
    // The music picture is not centred itself but takes the logo's top-left corner. In a panel 800
    // wide the logo, 350 wide, begins at 225, and so does the music picture, which is 80 wide.
    ImageMusic->move(ImageTavimorLogo->pos());
    centre(ImageNoVideo);
}

void TFormMP::PanelVideoMPResize()
{
    // FormResize itself sets this panel's geometry and so comes back here through eventFilter. The
    // second run sets the same geometry, which raises no further resize event, and the chain ends.
    // A layout giving a different size at each run would not end.
    FormResize();
}

void TFormMP::TBXToolbarNavigatorsResize()
{
    // The widths are the strip's layout (PlaceVolumeToolbar); only the heights count here.
    const int dock = std::max(TBXToolbarNavigators->sizeHint().height(), TBXToolbarVolume->sizeHint().height());
    TBXDockNavi->resize(TBXDockNavi->width(), dock);
    // With toolbars 26 high the strip is 26 + 2 * 4 + 15 = 49: the seek slider with 4 pixels above
    // and below it, then the buttons. The volume slider, 15 high, is then centred in the dock at
    // 13 - 7 = 6.
    PanelControl->resize(PanelControl->width(), dock + 2 * KVTrackBarTrack->y() + KVTrackBarTrack->height());
    KVTrackBarVolume->move(KVTrackBarVolume->x(), dock / 2 - KVTrackBarVolume->height() / 2);
    FormResize();
}

void TFormMP::TimerRefreshOnResizeTimer()
{
    TimerRefreshOnResize->stop();
    // Also in full screen: the window manager sizes the window after the switch.
    if (host_)
        host_->layoutVideoWindow(true);
}

// --- Buttons and sliders ---------------------------------------------------------------

void TFormMP::SpeedButtonPlayClick()
{
    restartFocusTimer();
    if (!PlayButton(*MediaPlayerNew1) && host_)
        host_->reopenLastMovie();
}

void TFormMP::SpeedButtonPauseClick()
{
    restartFocusTimer();
    PauseButton(*MediaPlayerNew1);
}

void TFormMP::SpeedButtonStopClick()
{
    restartFocusTimer();
    StopButton(*MediaPlayerNew1);
}

void TFormMP::SpeedButtonTimeBackClick()
{
    restartFocusTimer();
    if (host_)
        host_->stepBack();
}

void TFormMP::SpeedButtonFFwdClick()
{
    restartFocusTimer();
    if (host_)
        host_->stepForward();
}

void TFormMP::SpeedButtonRepeatClick()
{
    restartFocusTimer();
    if (!FormControlPanel)
        return;
    // setChecked raises no triggered signal, so flipping the control panel's item alone would
    // change its mark and nothing else. Its handler is therefore called by hand afterwards.
    FormControlPanel->TBXItemRepeat->setChecked(!FormControlPanel->TBXItemRepeat->isChecked());
    FormControlPanel->SpeedButtonRepeatClick();
}

void TFormMP::SpeedButtonPrevFileClick()
{
    if (host_)
        host_->previousFile();
}

void TFormMP::SpeedButtonNextFileClick()
{
    if (host_)
        host_->nextFile();
}

void TFormMP::SpeedButtonContinueFileClick()
{
    restartFocusTimer();
    // Qt flips a checkable item before it raises triggered, so isChecked already gives the new
    // state.
    if (FormControlPanel)
        FormControlPanel->SetContinueFile(TBXItemContFile->isChecked());
}

void TFormMP::TBXItemSpeakClick()
{
    restartFocusTimer();
    if (host_)
        host_->toggleSpeech();
}

void TFormMP::TBXItemVolume2Click()
{
    restartFocusTimer();
    if (FormControlPanel)
        FormControlPanel->ApplyMute(true);
}

// One slider step is a tenth of the player's position unit: 1234 asks for 123.4. Speech is stopped
// before the jump, as it belongs to the place being left.
void TFormMP::KVTrackBarTrackPositionChange()
{
    restartFocusTimer();
    if (host_)
        host_->speechStop();
    KVTrackBarTrack->update();
    MediaPlayerNew1->SetCurrentPosition(KVTrackBarTrack->aKVTB_Position() * 0.1);
}

void TFormMP::KVTrackBarVolumePositionChange()
{
    restartFocusTimer();
    if (FormControlPanel)
        FormControlPanel->SetVolume(KVTrackBarVolume->aKVTB_Position(), 1);
}

void TFormMP::MyMouseDown()
{
    // Called directly, without the 50 ms wait: a press on a toolbar hands the focus over at once
    // and cancels a hand-over still pending.
    TimerNapisyToFrontTimer();
}

void TFormMP::MyMouseUp()
{
    TimerNapisyToFrontTimer();
}

// --- Focus and timers ----------------------------------------------------------------------

void TFormMP::TimerNapisyToFrontTimer()
{
    // The stop matters for the direct calls from MyMouseDown, MyMouseUp and
    // MediaPlayerNew1MouseUp: a timer still running would move the focus a second time.
    TimerNapisyToFront->stop();
    if (host_)
        host_->focusMainWindow();
}

void TFormMP::TimerRefreshFormTimer()
{
    TimerRefreshForm->stop();
    PanelVideoMP->update();
    MediaPlayerNew1->RefreshPicture();
}

void TFormMP::StartContextMenuTimer()
{
    // The timer exists from the first request until it fires. Another request within the 600 ms
    // starts the wait again instead of bringing a second menu.
    if (!m_contextMenuTimer) {
        m_contextMenuTimer = oneShot("TimerContextMenu", 600, this);
        connect(m_contextMenuTimer, &QTimer::timeout, this, &TFormMP::TimerContextMenuTimer);
    }
    m_contextMenuTimer->start();
}

void TFormMP::TimerContextMenuTimer()
{
    // The timer is the sender of the signal being handled, so it goes to deleteLater and is not
    // deleted on the spot. The pointer is cleared before the menu opens because exec runs its own
    // event loop: a StartContextMenuTimer call in there must make a new timer, not restart the one
    // about to go.
    if (m_contextMenuTimer) {
        m_contextMenuTimer->stop();
        m_contextMenuTimer->deleteLater();
        m_contextMenuTimer = nullptr;
    }
    if (host_ && host_->fullScreen() && host_->modalCount() == 0 && FormControlPanel)
        FormControlPanel->show();
    // The control's menu is switched on only while it is open; it returns when it closes.
    MediaPlayerNew1->SetEnableContextMenu(true);
    // exec returns when the menu has closed, so the switch-off comes after the choice. popup would
    // return at once and switch the menu off while it is still open.
    PlayerContextMenu->exec(QCursor::pos());
    MediaPlayerNew1->SetEnableContextMenu(false);
}

void TFormMP::StartZoomRefreshTimer()
{
    if (!m_zoomRefreshTimer) {
        m_zoomRefreshTimer = oneShot("TimerZoomRefresh", 1500, this);
        connect(m_zoomRefreshTimer, &QTimer::timeout, this, &TFormMP::RefreshZoomOnce);
    }
    m_zoomRefreshTimer->stop();
    m_zoomRefreshTimer->start();
}

void TFormMP::RefreshZoomOnce()
{
    if (m_zoomRefreshTimer) {
        m_zoomRefreshTimer->deleteLater();
        m_zoomRefreshTimer = nullptr;
    }
    // The conditions are tested when the timer fires, not when it is started: in the 1.5 seconds
    // between, the movie may have been closed or full screen left.
    if (!host_ || host_->defaultMonitor() == 0 || !movieLoaded() || !host_->fullScreen())
        return;
    const TIni& ini = host_->ini();
    if (ini.Zoom <= 0)
        return;
    // Both values are copied before the transformations, since ini is a reference to live
    // settings. The picture goes to zoom 0 and then to the stored zoom, so the second call is a
    // real change even if that zoom was already applied.
    const int zoom = ini.Zoom;
    const double ratio = ini.MovieHeightRatio;
    // Messages are off during both calls, so the detour through 0 is not announced. The two
    // enableMessages calls must stay paired: a return between them would leave messages off.
    host_->enableMessages(false);
    host_->applyVideoTransform(0, false, false, ratio);
    host_->applyVideoTransform(zoom, false, false, ratio);
    host_->enableMessages(true);
}

// --- Keys, wheel and drops ---------------------------------------------------------------

void TFormMP::keyPressEvent(QKeyEvent* event)
{
    FormKeyDown(event);
}

void TFormMP::FormKeyDown(QKeyEvent* event)
{
    if (!host_)
        return;
    // The focus moves before the key is handled, so the keys that follow go to the main window.
    // The handler receives this window as the sender, where the player control's keys arrive with
    // the control.
    if (QWidget* main = host_->mainWindow())
        main->setFocus();
    host_->playerKeyDown(this, event->key(), event->modifiers());
}

void TFormMP::wheelEvent(QWheelEvent* event)
{
    WMMouseWheel(event);
    event->accept();
}

void TFormMP::WMMouseWheel(QWheelEvent* event)
{
    if (host_)
        host_->mouseWheel(WheelTurnOf(*event));
}

void TFormMP::dragEnterEvent(QDragEnterEvent* event)
{
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

void TFormMP::dropEvent(QDropEvent* event)
{
    // dragEnterEvent lets in links of any kind, and the sorting happens here: two files and a web
    // link give two paths. Without a local file nothing is passed on, though the drop is still
    // accepted.
    QStringList paths;
    for (const QUrl& url : event->mimeData()->urls())
        if (url.isLocalFile())
            paths << url.toLocalFile();
    if (!paths.isEmpty())
        WMDropFiles(paths);
    event->acceptProposedAction();
}

void TFormMP::WMDropFiles(const QStringList& paths)
{
    if (host_)
        host_->dropFiles(paths);
}

// --- Mouse ----------------------------------------------------------------------------------

bool TFormMP::eventFilter(QObject* watched, QEvent* event)
{
    // Showing or hiding the logo panel or the strip divides the height anew although the window
    // keeps its size and gets no resizeEvent. False lets the widget handle the event as well.
    if (event->type() == QEvent::Show || event->type() == QEvent::Hide) {
        if (watched == PanelTavimorLogo || watched == PanelControl)
            FormResize();
        return false;
    }
    if (event->type() == QEvent::Resize) {
        if (watched == PanelVideoMP)
            PanelVideoMPResize();
        else if (watched == PanelVideo)
            MediaPlayerNew1->setGeometry(PanelVideo->rect());
        else if (watched == TBXToolbarNavigators)
            TBXToolbarNavigatorsResize();
        return false;
    }
    return routeMouse(watched, event);
}

bool TFormMP::routeMouse(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease && type != QEvent::MouseMove
        && type != QEvent::MouseButtonDblClick)
        return false;
    auto* mouse = static_cast<QMouseEvent*>(event);

    // The toolbars and their buttons only hand the focus back.
    auto* widget = qobject_cast<QWidget*>(watched);
    // False is returned for the toolbars and their buttons so that the click still reaches the
    // button and runs its action; the focus is handled on the side.
    const bool onToolbar = qobject_cast<QToolBar*>(watched) || qobject_cast<QToolButton*>(watched);
    if (onToolbar) {
        if (type == QEvent::MouseButtonPress)
            MyMouseDown();
        else if (type == QEvent::MouseButtonRelease)
            MyMouseUp();
        return false;
    }
    if (!widget)
        return false;

    // The handlers get window coordinates whichever panel was hit: a press at (5, 5) in a strip
    // that begins at row 538 arrives as (5, 543).
    const QPoint at = widget->mapTo(this, mouse->position().toPoint());
    const Qt::KeyboardModifiers shift = mouse->modifiers();
    switch (type) {
    case QEvent::MouseButtonPress:
        // The window itself and its strip go through the main window's handler, which
        // begins the drag in its turn.
        if (watched == this || watched == PanelControl || watched == ImageControl || watched == Shape1) {
            if (host_)
                host_->playerMouseDown(watched, mouse->button(), shift, at.x(), at.y());
        } else {
            MediaPlayerNew1MouseDown(mouse->button(), shift, at.x(), at.y());
        }
        break;
    case QEvent::MouseMove: MediaPlayerNew1MouseMove(mouse->buttons(), shift, at.x(), at.y()); break;
    case QEvent::MouseButtonRelease: MediaPlayerNew1MouseUp(mouse->button(), shift, at.x(), at.y()); break;
    case QEvent::MouseButtonDblClick: MediaPlayerNew1DblClick(mouse->button(), shift, at.x(), at.y()); break;
    default: break;
    }
    // True ends the event here. If it were passed on, an unhandled press would climb from a
    // picture to its panel and then to the window, which carry the same filter, and be handled
    // again at each level.
    return true;
}

void TFormMP::MediaPlayerNew1Click(Qt::MouseButton, Qt::KeyboardModifiers, int, int) {}

void TFormMP::MediaPlayerNew1MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y)
{
    BeginMouseTransform(button, shift, x, y);
}

void TFormMP::MediaPlayerNew1MouseMove(Qt::MouseButtons buttons, Qt::KeyboardModifiers shift, int x, int y)
{
    // The quick transformation: a plain drag acts as a Ctrl drag (in the compact view and
    // with the full-screen-only setting, only in full screen).
    if (host_ && movieLoaded() && host_->transformOptions().appliesTo(host_->fullScreen(), host_->compactView()))
        shift |= Qt::ControlModifier;
    MouseTransform(buttons, shift, x, y);
}

void TFormMP::MediaPlayerNew1MouseUp(Qt::MouseButton button, Qt::KeyboardModifiers, int, int)
{
    m_dragStart = QPoint(-1, -1);
    QWidget* main = host_ ? host_->mainWindow() : nullptr;
    if (main && main->isVisible())
        main->setFocus();
    // The menu opens only while m_noMovement holds: a right drag with Ctrl or Alt that ended away
    // from its start opens none, while a plain right drag still does. popup does not wait for the
    // choice, so the resets below run at once.
    if (host_ && !host_->pluginMode() && button == Qt::RightButton && m_noMovement && m_popupMenu)
        m_popupMenu->popup(QCursor::pos());
    m_lockHorizontal = false;
    m_lockVertical = false;
    m_picturePermitted = false;
    m_subtitlesPermitted = false;
    MouseDragActive = false;
    TimerNapisyToFrontTimer();
}

void TFormMP::MediaPlayerNew1DblClick(Qt::MouseButton, Qt::KeyboardModifiers, int, int)
{
    // Nothing without a movie: full screen would show an empty picture.
    if (!host_ || host_->pluginMode() || !movieLoaded())
        return;
    host_->focusMainWindow();
    MouseDragActive = false;
    host_->setFullScreen(!host_->fullScreen());
}

// The result is null when the panel with the sliders does not exist. The callers then take the
// position as 0 or leave the slider alone.
TKVTrackBar* TFormMP::TransformSlider(Slider slider)
{
    if (!FormControlPanelControls)
        return nullptr;
    TFormControlPanelControls* panel = FormControlPanelControls;
    switch (slider) {
    case HorizonPos: return panel->KVTrackBarMovieHorizonPos;
    case MovieElevation: return panel->KVTrackBarMovieElevation;
    case Zoom: return panel->KVTrackBarZoom;
    case MovieHeightRatio: return panel->KVTrackBarMovieHeightRatio;
    case Font: return panel->KVTrackBarFont;
    case FontElevation: return panel->KVTrackBarFontElevation;
    case SubtitlesWidth: return panel->KVTrackBarSubtitlesWidth;
    }
    return nullptr;
}

void TFormMP::SetTransformSlider(Slider slider, int value)
{
    TKVTrackBar* bar = TransformSlider(slider);
    if (!bar)
        return;
    const int position = bar->aKVTB_Position();
    // Both limits count as outside. With a range of 0 to 100 and the slider at 100, a value of 130
    // is dropped because neither is inside, so dragging on past the end does not set the slider
    // again at each move. A value of 90 is inside and brings it back.
    const auto inside = [bar](int v) { return bar->aKVTB_MinValue() < v && v < bar->aKVTB_MaxValue(); };
    if (value != position && (inside(position) || inside(value)))
        bar->setPos(value);
}

void TFormMP::BeginMouseTransform(Qt::MouseButton, Qt::KeyboardModifiers, int, int)
{
    if (host_ && host_->transformQuiet())
        return;
    if (m_firstPress && host_) {
        // The flag is cleared before the call, so a press arriving during it does not repeat this
        // one-time step.
        m_firstPress = false;
        host_->shrinkPictureAndReapply(1);
    }
    if (host_ && host_->fullScreen()) {
        if (FormPlayLista && FormPlayLista->isVisible())
            FormPlayLista->hide();
        if (FormControlPanel && FormControlPanel->isVisible())
            FormControlPanel->close();
    }
    // Screen coordinates are needed because the drag may move the window itself; positions
    // measured inside the window would shift with it.
    m_dragStart = QCursor::pos();
    m_lockHorizontal = false;
    m_lockVertical = false;
    m_picturePermitted = true;
    m_subtitlesPermitted = true;
    m_noMovement = true;
    // The values at the press are the base of the whole drag: each move sets start plus distance
    // instead of adding to the last value, so rounding does not pile up. The loop needs the Slider
    // values to run without gaps from HorizonPos to SubtitlesWidth and to fit m_sliderStart.
    for (int s = HorizonPos; s <= SubtitlesWidth; ++s) {
        const TKVTrackBar* bar = TransformSlider(Slider(s));
        m_sliderStart[size_t(s)] = bar ? bar->aKVTB_Position() : 0;
    }
    MouseDragActive = true;
    restartFocusTimer();
}

void TFormMP::MouseTransform(Qt::MouseButtons buttons, Qt::KeyboardModifiers shift, int x, int y)
{
    if (!MouseDragActive || !(buttons & (Qt::LeftButton | Qt::RightButton)))
        return;
    if (host_ && host_->transformQuiet())
        return;
    const QPoint cursor = QCursor::pos();
    const int dx = cursor.x() - m_dragStart.x();
    const int dy = cursor.y() - m_dragStart.y();
    const bool ctrl = shift & Qt::ControlModifier;
    const bool alt = shift & Qt::AltModifier;
    const bool withShift = shift & Qt::ShiftModifier;
    const bool left = buttons & Qt::LeftButton;
    // Only Ctrl and Alt drags count as movement, and returning to the exact start undoes it.
    // MediaPlayerNew1MouseUp reads this to decide about the menu.
    m_noMovement = (ctrl || alt) ? cursor == m_dragStart : true;

    const auto position = [](Slider s) {
        const TKVTrackBar* bar = TransformSlider(s);
        return bar ? bar->aKVTB_Position() : 0;
    };
    const auto start = [this](Slider s) { return m_sliderStart[size_t(s)]; };

    if (movieLoaded()) {
        // Ctrl alone claims the drag for the picture. Clearing m_subtitlesPermitted makes the
        // claim last: the second half of the condition then holds even after Ctrl is released,
        // until the mouse button goes up. Alt does the same for the subtitles below, so one drag
        // cannot change both.
        if ((ctrl && !alt && !withShift && m_picturePermitted) || (m_picturePermitted && !m_subtitlesPermitted)) {
            m_subtitlesPermitted = false;
            if (left) {
                // A dead zone picks the direction. While the slider is at its start the test
                // amounts to |dx| > 6: 6 pixels do nothing, 7 lock the zoom. The axis locked first
                // keeps the other out until the release, but a move that passes both limits at
                // once locks both.
                if (!m_lockHorizontal && !m_lockVertical) {
                    m_lockHorizontal = std::abs(position(Zoom) - start(Zoom) - dx) > 6;
                    m_lockVertical = std::abs(position(MovieHeightRatio) - start(MovieHeightRatio) + dy) > 6;
                }
                if (m_lockHorizontal)
                    SetTransformSlider(Zoom, start(Zoom) + dx);
                // The ratio follows at half the mouse's speed, and up raises it because screen
                // rows grow downwards: 20 pixels up is dy = -20 and adds 10.
                if (m_lockVertical)
                    SetTransformSlider(MovieHeightRatio, int(std::trunc(start(MovieHeightRatio) - dy * 0.5)));
            } else {
                // The right button has no dead zone, so both sliders follow from the first pixel
                // and the picture can move diagonally.
                SetTransformSlider(HorizonPos, start(HorizonPos) + dx);
                SetTransformSlider(MovieElevation, start(MovieElevation) - dy);
            }
        }
        if ((alt && !ctrl && !withShift && m_subtitlesPermitted) || (m_subtitlesPermitted && !m_picturePermitted)) {
            m_picturePermitted = false;
            if (!left) {
                if (!m_lockHorizontal && !m_lockVertical)
                    m_lockHorizontal = std::abs(position(SubtitlesWidth) - start(SubtitlesWidth) - dx) > 5;
                // A quarter of the distance is used and the fraction of the sum is cut: from 50, a
                // dx of 40 gives 60 and a dx of 7 gives 51, not 51.75.
                if (m_lockHorizontal)
                    SetTransformSlider(SubtitlesWidth, int(std::trunc(start(SubtitlesWidth) + dx * 0.25)));
            } else {
                if (!m_lockHorizontal && !m_lockVertical) {
                    m_lockHorizontal = std::abs(position(Font) - start(Font) - dx) > 5;
                    m_lockVertical = std::abs(position(FontElevation) - start(FontElevation) + dy) > 6;
                }
                // The font size takes a fifth of the distance: a dx of 30 adds 6.
                if (m_lockHorizontal)
                    SetTransformSlider(Font, int(std::trunc(start(Font) + dx * 0.2)));
                if (m_lockVertical)
                    SetTransformSlider(FontElevation, start(FontElevation) - dy);
            }
        }
    }

    // A plain left drag in a normal window moves the main window.
    QWidget* main = host_ ? host_->mainWindow() : nullptr;
    if (left && !ctrl && !alt && !withShift && main && !host_->fullScreen()
        && !(main->windowState() & (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen))) {
        if (m_dragStart == QPoint(-1, -1))
            MediaPlayerNew1MouseDown(Qt::LeftButton, shift, x, y);
        main->move(main->pos() + cursor - m_dragStart);
        // The start follows the cursor, so each event adds only the new distance: going from 100
        // to 110 moves the window by 10, then on to 115 by 5. With the start left at the press,
        // the whole distance would be added again at each event.
        m_dragStart = cursor;
    }
}

// --- Drawing over the video ----------------------------------------------------------------

void TFormMP::DrawHelperLines(double heightRatio)
{
    // The rectangle is taken in PanelVideoMP's coordinates, which are also those of the overlay
    // that paints it.
    const QRect v(MediaPlayerNew1->mapTo(PanelVideoMP, QPoint(0, 0)), MediaPlayerNew1->size());
    // A video of 900 by 600 gives d = 300 and h = 200. The middle bands then span columns 300 to
    // 600 and rows 200 to 400, and their edges are the lines that divide the picture into thirds.
    const int d = v.width() / 3;
    const int h = v.height() / 3;
    const int c = int(v.height() * 0.5);
    // Half the height of the aspect band, counted from the middle row. With a video 600 high and a
    // ratio of 1.5 it is 200, so the band runs from row 100 to row 500. A ratio of 0 or less gives
    // 0, hence an empty band that is not drawn, and avoids a division by zero.
    const int e = heightRatio > 0 ? int(v.height() / heightRatio * 0.5) : 0;
    const int right = v.x() + v.width();
    const int bottom = v.y() + v.height();
    m_helper.video = v;
    m_helper.verticalBand = edges(v.x() + d, v.y(), v.x() + 2 * d, bottom);
    m_helper.horizontalBand = edges(v.x(), v.y() + h, right, v.y() + 2 * h);
    m_helper.aspectBand = edges(v.x(), v.y() + c - e, right, v.y() + c + e);
    m_overlay->update();
}

void TFormMP::ClearHelperRects()
{
    m_helper = HelperRects{};
    if (m_overlay)
        m_overlay->update();
}

void TFormMP::DrawSubtitlesFrame(bool show)
{
    if (!show) {
        m_subtitlesFrame = QRect();
        m_overlay->update();
        return;
    }
    const bool full = host_ && host_->fullScreen();
    const int w = full ? host_->monitorRect().width() : width();
    const int half = w / 2;
    // Half the frame's width, from a percentage of the whole: with w = 1000 and a setting of 80 it
    // is 400, so the frame runs from 100 to 900. Without a host the full width is taken.
    const double b = w * (host_ ? host_->ini().SubtitlesWidth : 100) * 0.01 * 0.5;
    // The frame reaches from the top of FormNapis1 to the bottom of FormNapis4. A window that does
    // not exist counts as 0; with neither of them the frame is empty and nothing is drawn.
    const int top = FormNapis1 ? FormNapis1->y() : 0;
    const int bottom = FormNapis4 ? FormNapis4->y() + FormNapis4->height() : 0;
    // In the video area's coordinates.
    m_subtitlesFrame = edges(int(half - b), top, int(b + half), bottom).translated(-PanelVideoMP->pos());
    m_overlay->update();
    // Each call begins the 500 ms again, so the frame stays while calls keep coming and goes half
    // a second after the last one.
    TimerClearSubsFrame->stop();
    TimerClearSubsFrame->start();
}

void TFormMP::TimerClearSubsFrameTimer()
{
    TimerClearSubsFrame->stop();
    DrawSubtitlesFrame(false);
}

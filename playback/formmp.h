#pragma once
// The player window: it carries the player control and the picture, a logo panel shown
// when there is no picture, and a bottom control strip with the seek slider, the
// navigator toolbar and the volume slider. It lies over the video panel of the main
// window.
//
// The window does little on its own: its buttons call the main window's playback
// commands, its keys, wheel turns and dropped files go to the main window, and the focus
// goes back to the main window after every click so that the keyboard shortcuts keep
// working. What it adds is the mouse drag that transforms the picture (zoom, vertical
// stretch, position) or the subtitles (size, elevation, width), the helper lines and the
// subtitle-width frame drawn over the video, and the player control's own context menu.

#include <QPoint>
#include <QRect>
#include <QWidget>
#include <array>
#include <functional>

class PlayerBackend;
class PlayerHost;
class QAction;
class QActionGroup;
class QLabel;
class QMenu;
class QTimer;
class QToolBar;
class TKVTrackBar;
class TMediaPlayerNew;

class TFormMP : public QWidget {
    Q_OBJECT
public:
    explicit TFormMP(QWidget* parent = nullptr);
    ~TFormMP() override;

    // Where the window's commands and the player control's events go.
    void SetHost(PlayerHost* host) { host_ = host; }
    PlayerHost* Host() const { return host_; }

    // The popup menu of the picture (the main window's video menu); none in embedded mode.
    void SetPopupMenu(QMenu* menu);
    QMenu* PopupMenu() const { return m_popupMenu; }

    // --- Components -------------------------------------------------------------------
    // The player control; becomes the main window's player at its first showing.
    TMediaPlayerNew* MediaPlayerNew1 = nullptr;
    QWidget* PanelTavimorLogo = nullptr; // shown when no picture plays
    QLabel* ImageTavimorLogo = nullptr;
    QLabel* ImageNoVideo = nullptr;      // alternative pictures of the logo panel
    QLabel* ImageMusic = nullptr;
    QWidget* PanelVideoMP = nullptr;     // the video area
    QWidget* PanelVideo = nullptr;       // the picture's rectangle, placed by the picture transform
    QWidget* PanelControl = nullptr;     // the control strip
    QLabel* ImageControl = nullptr;      // the strip's background picture
    QWidget* Shape1 = nullptr;           // the separator line at the top of the strip
    TKVTrackBar* KVTrackBarTrack = nullptr;  // seek slider, in tenths of a second
    QWidget* TBXDockNavi = nullptr;          // holds the two toolbars and the volume slider
    TKVTrackBar* KVTrackBarVolume = nullptr; // volume, -101..0
    QToolBar* TBXToolbarNavigators = nullptr;
    QAction* TBXItemPlay = nullptr; // Play, Pause and Stop form one check group
    QAction* TBXItemPause = nullptr;
    QAction* TBXItemStop = nullptr;
    QAction* TBXItemBack = nullptr;
    QAction* TBXItemFFwd = nullptr;
    QAction* TBXItemRepeat = nullptr; // checkable
    QAction* TBXItemPrevFile = nullptr;
    QAction* TBXItemNextFile = nullptr;
    QAction* TBXItemContFile = nullptr; // checkable: continue with the next file of the folder
    QToolBar* TBXToolbarVolume = nullptr;
    QAction* TBXItemSpeak = nullptr;
    QAction* TBXItemVolume1 = nullptr; // mute
    QAction* TBXItemVolume2 = nullptr; // hidden
    QTimer* TimerNapisyToFront = nullptr;   // 50 ms one-shot: the focus back to the main window
    QTimer* TimerRefreshForm = nullptr;     // 500 ms one-shot: repaints the video area
    QTimer* TimerClearSubsFrame = nullptr;  // 500 ms one-shot: erases the subtitle-width frame
    QTimer* TimerRefreshOnResize = nullptr; // 1 ms one-shot: lays the video out after a resize
    // The player control's own context menu.
    QMenu* PlayerContextMenu = nullptr;

    // A mouse button is held down on the video: a drag is under way.
    bool MouseDragActive = false;

    // --- Layout -------------------------------------------------------------------------
    void FormShow();
    // Logo panel, strip, volume slider and toolbar places; restarts TimerRefreshOnResize.
    void FormResize();
    // Places the volume toolbar for the buttons it shows now (after one was shown or
    // hidden) and lets the navigators take the room left of it.
    void PlaceVolumeToolbar();
    void PanelVideoMPResize();
    // The strip's height from the toolbars' height; the volume slider centred in the dock.
    void TBXToolbarNavigatorsResize();

    // --- Buttons and sliders ----------------------------------------------------------
    void SpeedButtonPlayClick();
    void SpeedButtonPauseClick();
    void SpeedButtonStopClick();
    void SpeedButtonTimeBackClick();
    void SpeedButtonFFwdClick();
    void SpeedButtonRepeatClick();
    void SpeedButtonPrevFileClick();
    void SpeedButtonNextFileClick();
    void SpeedButtonContinueFileClick();
    void TBXItemSpeakClick();
    void TBXItemVolume2Click();
    void KVTrackBarTrackPositionChange();
    void KVTrackBarVolumePositionChange();
    // A press and a release on the toolbars: the focus goes back at once.
    void MyMouseDown();
    void MyMouseUp();

    // --- Keys and messages --------------------------------------------------------------
    void FormKeyDown(QKeyEvent* event);
    void WMMouseWheel(QWheelEvent* event);
    void WMDropFiles(const QStringList& paths);

    // --- Mouse over the picture ----------------------------------------------------------
    // Positions are in the window's coordinates; the drag works with the screen position
    // of the cursor. The on-screen message passes its mouse actions here.
    void MediaPlayerNew1MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
    void MediaPlayerNew1MouseMove(Qt::MouseButtons buttons, Qt::KeyboardModifiers shift, int x, int y);
    void MediaPlayerNew1MouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
    void MediaPlayerNew1DblClick(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
    // A click on the picture does nothing (the button handlers do the work).
    void MediaPlayerNew1Click(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
    // A drag that moves or sizes the picture (Ctrl) or the subtitles (Alt); the subtitle
    // windows start and continue it.
    void BeginMouseTransform(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
    void MouseTransform(Qt::MouseButtons buttons, Qt::KeyboardModifiers shift, int x, int y);

    // --- Drawing over the video ---------------------------------------------------------
    // The guides of the picture transform: the picture's rectangle and its middle thirds
    // in red, and in blue the band the picture would fill without vertical stretch.
    void DrawHelperLines(double heightRatio);
    // Forgets the helper lines (the picture has been repainted).
    void ClearHelperRects();
    // The frame of the subtitle width over the subtitle area; erased 500 ms after the
    // last change.
    void DrawSubtitlesFrame(bool show);
    void TimerClearSubsFrameTimer();
    // What is drawn now, in the coordinates of the video area (empty rectangles: nothing).
    struct HelperRects {
        QRect video, verticalBand, horizontalBand, aspectBand;
    };
    HelperRects CurrentHelperRects() const { return m_helper; }
    QRect CurrentSubtitlesFrame() const { return m_subtitlesFrame; }

    // --- Timers ----------------------------------------------------------------------------
    void TimerNapisyToFrontTimer();
    void TimerRefreshFormTimer();
    void TimerRefreshOnResizeTimer();
    // Opens the player control's own context menu 600 ms later.
    void StartContextMenuTimer();
    void TimerContextMenuTimer();
    // (Re)starts a 1500 ms one-shot that applies the zoom once more in full screen.
    void StartZoomRefreshTimer();
    void RefreshZoomOnce();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The seven transformation sliders of the slider panel and their values at the drag start.
    enum Slider { HorizonPos, MovieElevation, Zoom, MovieHeightRatio, Font, FontElevation, SubtitlesWidth };
    static TKVTrackBar* TransformSlider(Slider slider);
    // Sets a slider only when the value differs and the slider is not pinned at an end
    // with the value beyond it.
    static void SetTransformSlider(Slider slider, int value);

    void buildLayout();
    // Puts the logo and its two alternative pictures in the middle of the logo panel.
    void centreLogo();
    void buildToolbars();
    void buildContextMenu();
    void connectPlayer();
    void restartFocusTimer();
    bool movieLoaded() const;
    // Routes the mouse of the window's panels, pictures and strip.
    bool routeMouse(QObject* watched, QEvent* event);

    PlayerHost* host_ = nullptr;
    QMenu* m_popupMenu = nullptr;
    QActionGroup* m_playGroup = nullptr;
    QWidget* m_overlay = nullptr; // draws the helper lines and the frame over the video area
    QTimer* m_contextMenuTimer = nullptr;
    QTimer* m_zoomRefreshTimer = nullptr;

    HelperRects m_helper;
    QRect m_subtitlesFrame;

    // The drag (one for the player window and the subtitle windows).
    QPoint m_dragStart{-1, -1}; // screen position of the cursor at the start
    std::array<int, 7> m_sliderStart{};
    bool m_lockHorizontal = false;
    bool m_lockVertical = false;
    bool m_picturePermitted = false;
    bool m_subtitlesPermitted = false;
    bool m_noMovement = true;
    bool m_firstPress = true;
};

extern TFormMP* FormMP;

// Makes the engine of the player control when the player window is built; tests put
// the scripted fake in its place. An empty factory gives the system's engine (libmpv).
using PlayerBackendFactory = std::function<PlayerBackend*()>;
void SetPlayerBackendFactory(PlayerBackendFactory factory);

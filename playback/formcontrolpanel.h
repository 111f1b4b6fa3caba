#pragma once
// The full-screen control panel: a frameless window that floats over the movie in full
// screen.

#include "playback/controlpanelhost.h"

#include <QPoint>
#include <QWidget>
#include <functional>

class QAction;
class QFrame;
class QLabel;
class QMenu;
class QTimer;
class QToolBar;
class QToolButton;
class TKVTrackBar;
class TFormControlPanelControls;
struct TIni;

class TFormControlPanel : public QWidget {
    Q_OBJECT
public:
    explicit TFormControlPanel(QWidget* parent = nullptr);

    // The main window the panel's commands go to; nullptr leaves them undone.
    void SetHost(ControlPanelHost* host) { host_ = host; }
    ControlPanelHost* Host() const { return host_; }

    // --- State ------------------------------------------------------------------------
    // The panel translates itself and the slider panel at its next showing.
    bool LanguagePending = false;
    // While set, the slider handlers apply and announce nothing and the picture transform
    // draws no guides: the program itself is positioning sliders.
    bool IgnoreSliderEvents = true;
    // Minutes left on the shutdown timer, 0 when it is off.
    int ShutdownTimerMinutes = 0;
    // The panel does not close by itself and may leave the monitor.
    bool BlockAutoClose = false;

    // --- Components -------------------------------------------------------------------
    QWidget* Panel1 = nullptr;          // the background in the colour key; drags the panel
    QLabel* ImageBackground = nullptr;  // the skin's picture
    QToolButton* SpeedButtonClose = nullptr;
    QToolButton* SpeedButtonBlock = nullptr;
    QToolButton* SpeedButtonDown = nullptr; // hidden: the glyph of the blocked state
    QToolButton* SpeedButtonUp = nullptr;   // hidden: the glyph of the free state
    QLabel* LabelCurrent = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* LabelDuration = nullptr;
    QLabel* LabelVRes = nullptr;        // the full-screen display mode
    TKVTrackBar* KVTrackBar1 = nullptr; // the seek slider, in tenths of a second
    QWidget* Panel2 = nullptr;
    QWidget* TBXDockFS = nullptr;       // holds the two toolbars
    QToolBar* TBXToolbarFSNavigators = nullptr;
    QToolBar* TBXToolbarFS = nullptr;
    QFrame* Bevel1 = nullptr;
    QLabel* LabelFileName = nullptr;
    QLabel* ImageLogo = nullptr;
    QWidget* PanelWidth = nullptr;      // the width handle at the right edge
    QWidget* PanelWidthB = nullptr;
    QTimer* TimerWlaczNapisy = nullptr; // ends the preview of the subtitle sliders
    QMenu* TBXPopupMenu = nullptr;

    // Navigator toolbar.
    QAction* TBXItemPlay = nullptr;
    QAction* TBXItemPause = nullptr;
    QAction* TBXItemStop = nullptr;
    QAction* TBXItemBack = nullptr;
    QAction* TBXItemFFwd = nullptr;
    QAction* TBXItemRepeat = nullptr; // the one place that holds the repeat state
    QAction* TBXItemPrevFile = nullptr;
    QAction* TBXItemNextFile = nullptr;
    QAction* TBXItemContFile = nullptr;
    // Command toolbar.
    QAction* TBXTBOpenVideo = nullptr;
    QAction* TBXTBOpenSubs = nullptr;
    QAction* TBXTBShDown = nullptr;
    QAction* TBXTBShDownTime = nullptr;
    QAction* TBXItemPlayLista = nullptr;
    QAction* TBXTBChapters = nullptr;
    QAction* TBXItemSliders = nullptr; // the slider panel is shown with the panel
    QAction* TBXItemProgress = nullptr;
    QAction* TBXItemTransparentSubs = nullptr;
    QAction* TBXTBShowSubs = nullptr;
    QAction* TBXItemSpeak = nullptr;
    QAction* TBXTBFullScreen = nullptr;
    QAction* TBXTBClose = nullptr;
    // Popup menu.
    QAction* TBXSkoczdo1 = nullptr;
    QAction* TBXRozdzialy1 = nullptr;
    QAction* TBXDodajRozdzial1 = nullptr;
    QAction* TBXWaciwoci1 = nullptr;
    QAction* TBXPrzezroczystenapisy1 = nullptr;
    QAction* TBXZamknij1 = nullptr;
    QAction* TBXOprogramie1 = nullptr;

    // --- The window -------------------------------------------------------------------
    // The movie's name, extension and details in LabelFileName, the name shortened to
    // fit; nothing while no movie is loaded.
    void SetFileNameCaption(const QString& name, const QString& extension, const QString& details);
    // The panels of this window, the slider panel and the playlist in the colour key
    // (on) or black (off).
    void SetTransparent(bool on);
    bool GetTransparent() const;
    void SetBlockAutoClose(bool on);
    // Continue with the next file of the folder: the check here, on the player window
    // and in the main menu; no message.
    void SetContinueFile(bool on);
    // TBXItemRepeat was flipped: announces the new state and mirrors it on the player
    // window.
    void SpeedButtonRepeatClick();
    // Shows the slider panel when TBXItemSliders is checked, else hides it.
    void SpeedButtonControlsClick();
    void SpeedButtonContinueFileClick();
    void SpeedButtonShDownClick();
    void SpeedButtonTimeShDownClick();
    void SpeedButtonBlockClick();
    // Hides the playlist, then the panel.
    void SpeedButtonCloseClick();
    // The height follows the toolbar dock; followers below the panel stay against it.
    void UpdateHeight();
    // In full screen, unless blocked, at least 40 pixels stay on the full-screen monitor.
    void KeepOnMonitor();
    // The seek slider was clicked or dragged.
    void KVTrackBar1PositionChange();
    void TBXItemPlayClick();
    void TBXItemPauseClick();
    void TBXItemStopClick();

    // Drags in Panel1's coordinates: pressing, moving and releasing the panel, and the
    // width handle.
    void Panel1MouseDown(Qt::MouseButton button, int x, int y);
    void Panel1MouseMove(Qt::MouseButtons held, int x, int y);
    void Panel1MouseUp();
    void PanelWidthMouseMove(Qt::MouseButtons held, int x);

    void FormShow();
    void FormHide();
    void FormResize();

    // --- Slider settings (slidersettings.cpp) -----------------------------------------
    // Volume from a slider position (-100 silent .. 0 full); origin 1 the player window's
    // slider, 2 the slider panel's, 0 anything else: the other sliders follow.
    void SetVolume(int position, int origin);
    // The volume slider position the player's volume gives.
    int GetVolumePosition() const;
    // Balance from a slider position (-100 left .. 100 right); origin 2 the slider
    // panel's slider, otherwise that slider follows.
    void SetBalance(int position, int origin);
    int GetBalancePosition() const;
    void SetMute(bool mute, bool announce);
    // toggle: the opposite of the stored mute state, announced; else the stored state,
    // silently.
    void ApplyMute(bool toggle);
    // Each applies its slider panel slider's position.
    void ApplyVolumeSlider();
    void ApplyBalanceSlider();
    void ApplySpeed();
    void ApplyZoom();
    void ApplyHeightRatio();
    void ApplyMovieElevation();
    void ApplyMovieShift();
    void ApplySubtitleWidth();
    // The font-size or subtitle-elevation slider changed.
    void ApplyFontSlider(QObject* sender);
    // The vertical stretch of a 16:9 picture, and the stretch that shows the movie 4:3
    // filling the window.
    void Set16To9();
    void FitToPicture();
    // End of the subtitle sliders' preview: the subtitle of the position shows again.
    void TimerWlaczNapisyTimer();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    QAction* addItem(QToolBar* bar, const char* name, const QString& hint, void (TFormControlPanel::*handler)());
    QAction* addCommand(QToolBar* bar, const char* name, const QString& hint, PanelCommand command);
    void buildToolbars();
    void buildPopupMenu();
    void layoutComponents();
    void run(PanelCommand command);
    TKVTrackBar* sliderPanelSlider(TKVTrackBar* TFormControlPanelControls::*slider) const;
    void announce(const QString& text) const;
    void applyPicturePlace(TKVTrackBar* TFormControlPanelControls::*slider, int TIni::*value);
    void previewSubtitles(bool windowsShown);
    void restartPreviewTimer();

    ControlPanelHost* host_ = nullptr;
    QPoint dragStart_;
    bool dragging_ = false;
    int widthFollow_ = 0;
    QString captionName_;
    QString captionExtension_;
    QString captionDetails_;
};

// The file name as the panel shows it: name, extension and details, narrower than
// `width` (`textWidth` measures a text). What gives way, in this order, until it fits: the
// wide gaps between the details, the end of the name before a "... " mark (down to its
// first character; a name of five characters or fewer stays whole), the end of the
// details in parentheses before a "…" (the file size after them stays whole), and last
// the end of the whole text before a "…".
QString ShortenedFileName(const QString& name, const QString& extension, const QString& details, int width,
                          const std::function<int(const QString&)>& textWidth);

// The vertical stretch slider position (percent) of a stored height ratio; every
// position comes back unchanged from its stored ratio.
int HeightRatioPosition(double ratio);

extern TFormControlPanel* FormControlPanel;

#pragma once
// The slider panel: a frameless window of up to ten labelled sliders (volume, balance,
// speed, zoom, vertical stretch, movie elevation, horizontal shift, subtitle font size,
// subtitle elevation, subtitle width) that floats beside the full-screen control panel.
// It holds no logic of its own for the values: every change goes to the control panel's
// slider operations through `SliderPanelHost`. Its own work is the row layout of the
// visible sliders, showing, hiding and dragging, and the pre-show after a change of
// language.

#include "playback/ports.h"

#include <QRect>
#include <QWidget>
#include <array>

class QAction;
class QFrame;
class QLabel;
class QMenu;
class QToolButton;
class TKVTrackBar;

// What the slider panel hands its work to: the ports of its roles (the slider-event
// guard and block of the control panel, full screen, the monitor and the panel count, the
// main window's keys and wheel) and, of its own, the control panel's slider operations,
// the main window's transformation and save commands and the docking engine. The main
// window implements it; tests use a recording fake.
class SliderPanelHost : public virtual ControlPanelPort,
                        public virtual VideoLayoutPort,
                        public virtual AppStatePort,
                        public virtual MainWindowPort {
public:
    // The control panel's operations; each reads its slider's position.
    virtual void applyVolumeSlider() = 0;
    virtual void applyBalanceSlider() = 0;
    virtual void applySpeed() = 0;
    virtual void applyZoom() = 0;
    virtual void applyHeightRatio() = 0;
    virtual void applyMovieElevation() = 0;
    virtual void applyMovieShift() = 0;
    // The font-size and subtitle-elevation sliders share one operation.
    virtual void applyFontSlider(QObject* sender) = 0;
    virtual void applySubtitleWidth() = 0;
    // Balance to a position; the panel's balance slider follows.
    virtual void setBalance(int position) = 0;
    virtual void set16To9() = 0;
    virtual void fitToPicture() = 0;
    // The stored mute state again (toggle: inverted and announced).
    virtual void applyMute(bool toggle) = 0;
    virtual bool muted() const = 0;
    // A movie is loaded and the player reports audio streams.
    virtual bool movieHasStreams() const = 0;
    // The audio-stream menu of the main window.
    virtual QMenu* audioStreamMenu() = 0;

    // The main window's commands: remove all transformations; save the movie settings as
    // the defaults.
    virtual void removeTransformations() = 0;
    virtual void saveVideoSettingsAsDefault() = 0;

    // The control panel's item that lets this window accompany it is unchecked.
    virtual void uncheckSlidersItem() = 0;

    // Dragging through the docking engine; points are on the screen.
    virtual void beginMove(QPoint point) = 0;
    virtual void moveWindow(QWidget* window, QPoint point) = 0;
    virtual void endMove(QWidget* window) = 0;
};

// The place of a panel moved so that at least 40 pixels of it stay on the monitor in each
// direction.
QPoint KeepPanelOnMonitor(const QRect& panel, const QRect& monitor);

class TFormControlPanelControls : public QWidget {
    Q_OBJECT
public:
    explicit TFormControlPanelControls(QWidget* parent = nullptr);

    void SetHost(SliderPanelHost* host) { host_ = host; }

    // The rows, top to bottom.
    enum Row : int {
        RowVolume,
        RowBalance,
        RowSpeed,
        RowZoom,
        RowMovieHeightRatio,
        RowMovieElevation,
        RowMovieHorizonPos,
        RowFont,
        RowFontElevation,
        RowSubtitlesWidth,
        RowCount
    };

    // Puts the picture and subtitle sliders to stored values; applies nothing while the
    // host ignores slider events.
    void SetSliderPositions(int movieElevation, int fontSize, int movieHeightRatio, int fontElevation,
                            int movieHorizontalPosition, int subtitlesWidth);
    // Puts the zoom slider to a value and applies it through its change handler.
    void SetZoomPosition(int zoom);

    // Checks the menu items and lays out the rows shown, in row order.
    void SetVisibleTrackers(const std::array<bool, RowCount>& visible);
    std::array<bool, RowCount> VisibleTrackers() const;
    // Shows and hides the window off every screen, so that it is laid out after a change
    // of language; counts nothing.
    void PreShow();
    // At least 40 pixels of the window stay on the full-screen monitor, unless the
    // control panel is blocked, the window is hidden or the program is not in full screen.
    void KeepOnMonitor();
    // The volume icon the mute state chooses: the plain one, the one that opens the
    // audio-stream menu (a movie with streams), or the muted one.
    void UpdateVolumeIcons(bool muted, bool streams);

    bool PreShowing = false;

    QFrame* Panel1 = nullptr;
    QFrame* Panel2 = nullptr;
    QToolButton* SpeedButtonClose = nullptr;
    QToolButton* SpeedButtonPopupMenu = nullptr;
    QToolButton* SpeedButtonClr = nullptr;
    QToolButton* SpeedButtonSave = nullptr;
    QFrame* Bevel1 = nullptr; // after the sound rows
    QFrame* Bevel3 = nullptr; // after the speed row
    QFrame* Bevel2 = nullptr; // before the subtitle rows

    QLabel* ImageVolume = nullptr;
    QLabel* ImageVolumeMute = nullptr;
    QLabel* ImageVolumeMS = nullptr;
    QLabel* ImageBalance = nullptr;
    QLabel* ImageSpeed = nullptr;
    QLabel* ImageZoom = nullptr;
    QLabel* ImageMovieHeightRatio = nullptr;
    QLabel* ImageMovieElevation = nullptr;
    QLabel* ImageMovieHorizonPos = nullptr;
    QLabel* ImageFont = nullptr;
    QLabel* ImageFontElevation = nullptr;
    QLabel* ImageSubtitlesWidth = nullptr;

    TKVTrackBar* KVTrackBarVolume = nullptr;           // -101..0
    TKVTrackBar* KVTrackBarBalance = nullptr;          // -101..100
    TKVTrackBar* KVTrackBarSpeed = nullptr;            // per mille, 200..2000
    // The picture and subtitle sliders raise their change event on every set.
    TKVTrackBar* KVTrackBarZoom = nullptr;             // -150..150
    TKVTrackBar* KVTrackBarMovieHeightRatio = nullptr; // vertical stretch in percent, 10..190
    TKVTrackBar* KVTrackBarMovieElevation = nullptr;   // -251..250
    TKVTrackBar* KVTrackBarMovieHorizonPos = nullptr;  // -251..250
    TKVTrackBar* KVTrackBarFont = nullptr;             // font size, 10..72
    TKVTrackBar* KVTrackBarFontElevation = nullptr;    // -350..350
    TKVTrackBar* KVTrackBarSubtitlesWidth = nullptr;   // percent of the width, 50..100

    QToolButton* SpeedButtonBalanceCenter = nullptr;
    QToolButton* SpeedButtonSpeedCenter = nullptr;
    QToolButton* SpeedButtonZoom0 = nullptr;
    QToolButton* SpeedButtonFit = nullptr;
    QToolButton* SpeedButtonMovieHeightRatio1 = nullptr;
    QToolButton* SpeedButton16_9 = nullptr;
    QToolButton* SpeedButtonMovieElevationCenter = nullptr;
    QToolButton* SpeedButtonMovieHorizonPosCenter = nullptr;
    QToolButton* SpeedButtonFontElevation0 = nullptr;

    QMenu* TBXPopupMenuVisibleTrackers = nullptr;
    QAction* TBXVisible[RowCount] = {}; // TBXVolume2 ... TBXSubtitlesWidth2, in row order

    // Change handlers: each applies its slider unless slider events are ignored.
    void KVTrackBarVolumePositionChange();
    void KVTrackBarBalancePositionChange();
    void KVTrackBarSpeedPositionChange();
    void KVTrackBarZoomPositionChange();
    void KVTrackBarMovieHeightRatioPositionChange();
    void KVTrackBarMovieElevationPositionChange();
    void KVTrackBarMovieHorizonPosPositionChange();
    void KVTrackBarFontPositionChange();
    void KVTrackBarFontElevationPositionChange();
    void KVTrackBarSubtitlesWidthPositionChange();

    void SpeedButtonBalanceCenterClick();
    void SpeedButtonSpeedCenterClick();
    void SpeedButtonZoom0Click();
    void SpeedButtonFitClick();
    void SpeedButtonMovieHeightRatio1Click();
    void SpeedButton16_9Click();
    void SpeedButtonMovieElevationCenterClick();
    void SpeedButtonMovieHorizonPosCenterClick();
    void SpeedButtonFontElevation0Click();
    void SpeedButtonClrClick();
    void SpeedButtonSaveClick();
    void SpeedButtonCloseClick();
    void SpeedButtonPopupMenuClick();
    // A left-button release over a volume icon toggles mute.
    void ImageVolumeMouseUp(Qt::MouseButton button);
    // A menu item of the visible sliders: its check is inverted and the rows laid out.
    void FontElevation2Click(QAction* item);

    // Shows or hides the window; the sliders' first sizing applies nothing.
    void setVisible(bool visible) override;

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct RowControls {
        QLabel* icon = nullptr;
        TKVTrackBar* slider = nullptr;
        QToolButton* buttons[2] = {};
    };
    void PlaceRow(const RowControls& row, bool shown, int& y);
    // The captioned buttons as wide as their captions in the language in use, each
    // keeping its right edge.
    void FitCaptionedButtons();
    static void PlaceSeparator(QFrame* bevel, bool shown, int& y);

    SliderPanelHost* host_ = nullptr;
    RowControls rows_[RowCount];
    bool dragging_ = false;
};

extern TFormControlPanelControls* FormControlPanelControls;

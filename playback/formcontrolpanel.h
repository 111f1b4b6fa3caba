#pragma once
// The full-screen control panel and its slider window: frameless windows that float
// over the movie in full screen.

#include <QWidget>

class QAction;
class TKVTrackBar;

class TFormControlPanel : public QWidget {
    Q_OBJECT
public:
    explicit TFormControlPanel(QWidget* parent = nullptr);

    // While set, the slider handlers apply and announce nothing: the program itself is
    // positioning sliders.
    bool SlidersQuiet = false;
    bool& IgnoreSliderEvents = SlidersQuiet; // the same flag under its other name
    // The panel translates itself at its next showing.
    bool LanguagePending = false;

    // Applies the stored mute state (toggle: invert and announce it first).
    void ApplyMute(bool toggle);
    // Volume and balance from slider positions; mode says which sliders follow.
    void SetVolume(int value, int unused, int mode);
    void SetBalance(int value, int unused, int mode);

    // Repeat the movie at its end (checkable); its handler announces and mirrors it.
    QAction* TBXItemRepeat = nullptr;
    void SpeedButtonRepeatClick();
    // Continue with the next file of the folder: the three check marks follow and the
    // change is announced.
    void SetContinueFile(bool on);
};

class TFormControlPanelControls : public QWidget {
    Q_OBJECT
public:
    explicit TFormControlPanelControls(QWidget* parent = nullptr);

    // Puts the picture and subtitle sliders to stored values.
    void SetSliderPositions(int movieElevation, int fontSize, int movieHeightRatio, int fontElevation,
                            int movieHorizontalPosition, int subtitlesWidth);
    // Puts the zoom slider to a value and applies it.
    void SetZoomPosition(int zoom);

    // The picture and subtitle sliders that a drag on the picture moves; each raises its
    // change event on every set.
    TKVTrackBar* KVTrackBarZoom = nullptr;             // -150..150
    TKVTrackBar* KVTrackBarMovieHeightRatio = nullptr; // vertical stretch in percent, 10..190
    TKVTrackBar* KVTrackBarMovieElevation = nullptr;   // -251..250
    TKVTrackBar* KVTrackBarMovieHorizonPos = nullptr;  // -251..250
    TKVTrackBar* KVTrackBarFont = nullptr;             // font size, 10..72
    TKVTrackBar* KVTrackBarFontElevation = nullptr;    // -350..350
    TKVTrackBar* KVTrackBarSubtitlesWidth = nullptr;   // percent of the width, 50..100
};

extern TFormControlPanel* FormControlPanel;
extern TFormControlPanelControls* FormControlPanelControls;

#pragma once
// The full-screen control panel and its slider window: frameless windows that float
// over the movie in full screen.

#include <QWidget>

class TFormControlPanel : public QWidget {
    Q_OBJECT
public:
    explicit TFormControlPanel(QWidget* parent = nullptr);

    // While set, the slider handlers apply and announce nothing: the program itself is
    // positioning sliders.
    bool SlidersQuiet = false;
    // The panel translates itself at its next showing.
    bool LanguagePending = false;

    // Applies the stored mute state (toggle: invert and announce it first).
    void ApplyMute(bool toggle);
    // Volume and balance from slider positions; mode says which sliders follow.
    void SetVolume(int value, int unused, int mode);
    void SetBalance(int value, int unused, int mode);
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
};

extern TFormControlPanel* FormControlPanel;
extern TFormControlPanelControls* FormControlPanelControls;

#pragma once
// The full-screen control panel: a frameless window that floats over the movie in full
// screen.

#include <QWidget>

class QAction;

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

extern TFormControlPanel* FormControlPanel;

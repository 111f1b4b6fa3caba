#pragma once
// The full-screen control panel: a frameless window that floats over the movie in full
// screen.

#include <QWidget>

class QAction;
class TKVTrackBar;
struct TIni;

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

    // The settings the sound operations keep (VolumeMute, Volume, VolumeBalance); the main
    // window gives its own when it creates the panel. Without them the player still follows.
    TIni* Settings = nullptr;

    // Applies the stored mute state (toggle: invert and announce it first).
    void ApplyMute(bool toggle);
    // Mutes or unmutes the player and stores the state; the player window's mute items
    // follow.
    void SetMute(bool value, bool announce);
    // Volume and balance from slider positions (-100..0 and -100..100, squared into the
    // player's units); mode 1 comes from the player window's slider, which then is not
    // moved, mode 2 from the panel's own.
    void SetVolume(int value, int unused, int mode);
    void SetBalance(int value, int unused, int mode);
    // The slider positions of the player's volume and balance.
    int GetVolumePosition() const;
    int GetBalancePosition() const;

    // Repeat the movie at its end (checkable); its handler announces and mirrors it.
    QAction* TBXItemRepeat = nullptr;
    void SpeedButtonRepeatClick();
    // Continue with the next file of the folder: the three check marks follow and the
    // change is announced.
    void SetContinueFile(bool on);

    // The speech toggle, the power-off-after-the-movie toggle and the shutdown timer's
    // button (all checkable; the main window sets their check marks). A click reports
    // itself through the signals below, which the main window handles.
    QAction* TBXItemSpeak = nullptr;
    QAction* TBXTBShDown = nullptr;
    QAction* TBXTBShDownTime = nullptr;
    // Minutes left on the shutdown timer; 0: the timer is off.
    int ShutdownTimerMinutes = 0;
    void TBXItemSpeakClick() { emit speechToggled(); }
    void SpeedButtonShDownClick() { emit shutDownToggled(); }
    void SpeedButtonTimeShDownClick() { emit shutdownTimerPressed(); }

signals:
    void speechToggled();
    void shutDownToggled();
    void shutdownTimerPressed();
};

extern TFormControlPanel* FormControlPanel;

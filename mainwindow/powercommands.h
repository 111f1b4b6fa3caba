#pragma once
// Switching the computer off after the movie or after a delay: the toggle with its three
// items, the shutdown timer with its three items and its minutes, and the countdown that
// ends in the power action of the kind chosen in the options; and the keep-awake tap that
// keeps the screen saver and power saving away while the program runs.

#include "mainwindow/commandcontext.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <functional>

class QAction;
class QTimer;
class SystemCommands;
class TMediaPlayerNew;

class PowerCommands {
public:
    // The keep-awake tap's period without key releases in the window, and the shutdown
    // timer's tick.
    static constexpr int KeepAwakeIntervalMs = 30000;
    static constexpr int ShutdownMinuteMs = 60000;

    // What the power commands need of the window beyond the context.
    struct WindowServices {
        std::function<QAction*(const QString&)> item; // an item of the window by its component name
        std::function<void()> keepChangedText;         // a changed text kept in its recovery copy
        std::function<void()> saveSession;             // the state of the run written
    };
    // shutdownMinute: the shutdown timer's one-minute tick; keepAwake: the keep-awake
    // tap's timer; mainTimer: the main timer, stopped during the countdown's power action.
    PowerCommands(CommandContext context, WindowServices window, QTimer& shutdownMinute, QTimer& keepAwake,
                  QTimer& mainTimer, const QPointer<TMediaPlayerNew>& player, const SystemCommands& system);

    // The power-off toggle: from the menu it leaves the timer running; from the buttons,
    // off also stops the timer.
    void ToggleAutoTurnOff(bool stopsTimer);
    // Checks or clears the toggle's three items.
    void ShowAutoTurnOffState(bool on);
    // The timer command: starts the timer or steps its minutes down.
    void StepShutdownTimer();
    // Announces the timer's minutes (or that it is off) and sets its three check marks.
    void ShowShutdownTimerState();
    // The timer's minute is over: its last minute is announced, at 0 the countdown opens.
    void ShutdownMinutePassed();
    // The countdown (one at a time); yes saves the state of the run, keeps changed
    // subtitles in their recovery copy (offered at the next start) and runs the power
    // action.
    void ShutDownAfterMovie();
    bool CountdownOpen() const { return m_countdownOpen; }
    // A key was released in the window: the keep-awake period starts again.
    void RestartKeepAwakeTimer();

private:
    QList<QAction*> autoTurnOffItems() const;
    QList<QAction*> shutdownTimerItems() const;
    int& shutdownTimerMinutes();
    // Minutes 0, the minute stopped, the timer's check marks cleared.
    void stopShutdownTimer();
    QList<QAction*> threeItems(const char* menuItem, const char* button, QAction* panelButton) const;

    CommandContext m_context;
    WindowServices m_window;
    QTimer& m_shutdownMinute;
    QTimer& m_keepAwake;
    QTimer& m_mainTimer;
    const QPointer<TMediaPlayerNew>& m_player;
    const SystemCommands& m_system;
    bool m_countdownOpen = false;
    int m_minutesWithoutPanel = 0;
};

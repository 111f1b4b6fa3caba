#pragma once
// The main timer: the crash-resume checkpoint, the pause while a modal window is open,
// the position displays and the full-screen control panel that shows and hides by the
// mouse. The rules of each step that need no window; its state lives in the subjects it
// serves (the movie session, full screen).

#include "mainwindow/commandcontext.h"

#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QString>
#include <functional>
#include <optional>

class FullScreenController;
class HostLink;
class MovieCommands;
class TMediaPlayerNew;

// Checkpoints are written after this many milliseconds of ticks.
inline constexpr int CrashCheckpointInterval = 10000;
// Intervals of the main timer.
inline constexpr int MainTimerWindowedMs = 100;
inline constexpr int MainTimerFullScreenMs = 500;

// Adds one tick's interval; true, with the sum back at 0, when a checkpoint is due and
// may be written now. One that is due while writing must wait stays due, so it is
// written at the first tick that allows it.
bool CrashCheckpointDue(int& elapsedMs, int intervalMs, bool mayWrite = true);

// Status panel 0: "{" frame at the position "}{" frame count "}", the frame named beside
// the time status panel 2 shows (PositionShown), but never one past the movie's last
// picture: the frame that starts at lastPicture (negative: not known) or, as far as that
// says, the last frame of the length (LastFrameOf). At the end the position reads as the
// whole length, and the sound may run on past the picture, which then stays on its last
// frame.
QString FrameStatusText(double position, double fps, int frameCount, double duration, double lastPicture = -1.0);
// Status panel 1: "[" position "][" duration "]" in tenths of a second, rounded.
QString TenthsStatusText(double position, double duration);
// The position in per mille of the duration; 0 for a duration that is 0 or no number.
int PositionPerMille(double position, double duration);

// What one full-screen tick sees of the mouse and the panels.
struct FullScreenPanelInput {
    QPoint cursor;
    QPoint last{-1, -1};         // FullScreenController::LastCursorPos
    QRect monitor;               // the full-screen monitor
    std::optional<QRect> panel;  // the control panel, when shown
    std::optional<QRect> slider; // the slider panel, when shown
    std::optional<QRect> playlist; // the playlist window, when shown
    bool blocked = false;        // the user blocked the panel's closing
    bool playerMinimized = false;
    bool videoDragActive = false;
    bool keyboardWalkRunning = false;
    bool applicationActive = true;
    int modalCount = 0;
    int idleTicks = 0;           // FullScreenController::PanelIdleTicks
};

enum class PanelAction { None, Show, Close };

struct FullScreenPanelStep {
    PanelAction action = PanelAction::None;
    int idleTicks = 0;
};

// The control panel shows when the mouse moved more than 50 pixels between two ticks,
// closes when it leaves the monitor or rested three ticks outside the panels (not while a
// dialog is open), and never closes while blocked. A point on a rectangle's edge is inside
// it.
FullScreenPanelStep FullScreenPanelTick(const FullScreenPanelInput& in);

// The main timer's work: the crash-resume checkpoint, the pause while a modal window is
// open, the position displays (and the host's position report) and, in full screen, the
// cursor and the control panel.
class MainTimer {
public:
    // backgroundWritesAllowed: whether the checkpoint may write the settings now.
    MainTimer(const CommandContext& context, QPointer<TMediaPlayerNew>& player, FullScreenController& screen,
              const HostLink& host, MovieCommands& movies, std::function<bool()> backgroundWritesAllowed);
    // One tick of the timer, which runs every intervalMs; without a movie only the
    // full-screen cursor and panels are looked after.
    void Tick(int intervalMs);

private:
    void followFullScreenPanel();

    CommandContext ctx_;
    QPointer<TMediaPlayerNew>& player_;
    FullScreenController& screen_;
    const HostLink& host_;
    MovieCommands& movies_;
    std::function<bool()> backgroundWritesAllowed_;
};

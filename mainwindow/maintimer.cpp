// The main timer and the stay-on-top one-shot of the main window.
#include "mainwindow/maintimer.h"

#include "engine/texthelpers.h"
#include "mainwindow/formtavimor.h"
#include "mainwindow/fullscreencontroller.h"
#include "mainwindow/hostlink.h"
#include "mainwindow/moviecommands.h"
#include "mainwindow/movieloaded.h"
#include "mainwindow/moviesession.h"
#include "mainwindow/moviewindows.h"
#include "playback/mediaplayernew.h"
#include "settings/tappinfo.h"
#include "settings/tini.h"

#include <QTimer>
#include <algorithm>
#include <cmath>
#include <cstdlib>


namespace {

// Moves of the mouse between two ticks that show the panel, and that keep it awake.
constexpr int ShowPanelMove = 50;
// Moves are compared with >, so a drift of one pixel on either axis still counts as rest.
constexpr int RestingMove = 1;
constexpr int IdleTicksToClose = 3;

// Inside when left <= x <= left + width and top <= y <= top + height.
bool inside(QPoint p, const QRect& r)
{
    // QRect::right() is left + width - 1, so QRect::contains would give another answer on the far
    // edges: for a rectangle at 0 with width 100, x = 100 is inside here.
    return r.left() <= p.x() && p.x() <= r.left() + r.width() && r.top() <= p.y() && p.y() <= r.top() + r.height();
}

bool insideShown(QPoint p, const std::optional<QRect>& r)
{
    return r && inside(p, *r);
}

bool onPanels(QPoint p, const FullScreenPanelInput& in)
{
    return insideShown(p, in.panel) || insideShown(p, in.slider) || insideShown(p, in.playlist);
}

} // namespace

bool CrashCheckpointDue(int& elapsedMs, int intervalMs, bool mayWrite)
{
    // The cap keeps the sum from growing without end while writing is refused; it stays at the
    // limit, so the first tick with mayWrite true passes the test. At 100 ms a tick, the hundredth
    // tick is the first that can.
    elapsedMs = std::min(elapsedMs + intervalMs, CrashCheckpointInterval);
    if (elapsedMs < CrashCheckpointInterval || !mayWrite)
        return false;
    elapsedMs = 0;
    return true;
}

QString FrameStatusText(double position, double fps, int frameCount, double duration, double lastPicture)
{
    int frame = PositionShown(position, fps).frame;
    // A duration of 0 or a negative lastPicture leaves its limit out; when both are known, the
    // smaller frame wins.
    if (duration > 0)
        frame = std::min(frame, LastFrameOf(duration, fps));
    if (lastPicture >= 0)
        frame = std::min(frame, FrameAtTime(lastPicture, fps));
    return QStringLiteral("{%1}{%2}").arg(frame).arg(frameCount);
}

QString TenthsStatusText(double position, double duration)
{
    return QStringLiteral("[%1][%2]").arg(TimeInUnits(position, 10)).arg(TimeInUnits(duration, 10));
}

int PositionPerMille(double position, double duration)
{
    // Written as a negated comparison so that a NaN duration, for which every comparison is false,
    // also gives 0. Past this test the division is by a positive finite number: 30 s of 120 s
    // gives 250.
    if (!(duration > 0) || !std::isfinite(duration))
        return 0;
    return TruncToInt(position * 1000 / duration);
}

FullScreenPanelStep FullScreenPanelTick(const FullScreenPanelInput& in)
{
    FullScreenPanelStep step;
    step.idleTicks = in.idleTicks;
    bool panelShown = in.panel.has_value();

    // Off the monitor the panel closes at once, without the idle count. The panels are tested too
    // because a cursor resting on one of them beyond the monitor's edge has not left.
    if (!inside(in.cursor, in.monitor) && !onPanels(in.cursor, in)) {
        if (panelShown && !in.blocked) {
            step.action = PanelAction::Close;
            step.idleTicks = 0;
        }
        return step;
    }

    const int dx = std::abs(in.cursor.x() - in.last.x());
    const int dy = std::abs(in.cursor.y() - in.last.y());
    // An x of -1 marks that no earlier position is known. Without that test a first tick with the
    // cursor at 800 would read as a move of 801 pixels and bring the panel up.
    if (!in.playerMinimized && in.last.x() != -1 && !panelShown && (dx > ShowPanelMove || dy > ShowPanelMove) &&
        !in.videoDragActive && !in.keyboardWalkRunning && in.applicationActive && in.modalCount == 0) {
        step.action = PanelAction::Show;
        // Lets the block below run in this same tick, where the large move sets the idle count to
        // 0, so a panel just shown starts with its full waiting time.
        panelShown = true;
    }

    // A dialog over the picture keeps the panel up, the way back to the movie once the
    // dialog is closed (the properties bring the panel up for that).
    if (panelShown && !in.blocked && in.modalCount == 0) {
        if (dx > RestingMove || dy > RestingMove)
            step.idleTicks = 0;
        else if (!onPanels(in.last, in))
            step.idleTicks += 1;
        // Resting on a panel neither raises nor clears the count. Outside the panels it goes 1, 2,
        // 3 and the third resting tick closes; one larger move before that starts it over.
        if (step.idleTicks >= IdleTicksToClose) {
            step.action = PanelAction::Close;
            step.idleTicks = 0;
        }
    }
    return step;
}

// The context is copied, but the player pointer, screen, host and movies are held by reference and
// must outlive this object. Through the reference to the QPointer each tick sees the player of
// that moment, or null once it is deleted.
MainTimer::MainTimer(const CommandContext& context, QPointer<TMediaPlayerNew>& player, FullScreenController& screen,
                     const HostLink& host, MovieCommands& movies, std::function<bool()> backgroundWritesAllowed)
    : ctx_(context)
    , player_(player)
    , screen_(screen)
    , host_(host)
    , movies_(movies)
    , backgroundWritesAllowed_(std::move(backgroundWritesAllowed))
{
}

void MainTimer::Tick(int intervalMs)
{
    MovieWindows& w = movies_.Windows();
    const bool open = MovieLoaded(player_);

    // The elapsed time grows only while a movie is open and the resume setting is on, since the
    // earlier conditions keep the call from being made.
    if (open && ctx_.settings.ResumeWhenCrashed
        && CrashCheckpointDue(ctx_.movie.CrashCheckpointElapsed, intervalMs, backgroundWritesAllowed_())) {
        ctx_.settings.MoviePosition = float(player_->CurrentPosition());
        // Set while the program still runs well, because a crash leaves no later chance to do it.
        ctx_.settings.SystemCrashed = true;
        ctx_.settings.wasFullScreen = screen_.FullScreen;
        w.saveSessionSettings();
    }

    if (screen_.FullScreen) {
        // CursorShownForWindows remembers what was last done, so the cursor is switched once when
        // windows appear and once when the last is gone, not at each tick.
        const bool windowsOpen = ctx_.app.ModalCount != 0 || ctx_.app.VisiblePanelCount != 0;
        if (windowsOpen && !screen_.CursorShownForWindows) {
            screen_.CursorShownForWindows = true;
            w.showMouseCursor();
        } else if (!windowsOpen && screen_.CursorShownForWindows) {
            screen_.CursorShownForWindows = false;
            w.hideMouseCursor();
        }
    }

    if (ctx_.settings.isPauseOnModalWindow && open) {
        if (ctx_.app.ModalCount != 0 && player_->PlayState() == PlayerPlayState::Playing) {
            w.silenceMessages(true);
            player_->Pause();
            w.silenceMessages(false);
            // Marks the pause as the timer's own. A movie that was not playing when the dialog
            // opened never gets the mark, so closing the dialog does not start it.
            ctx_.movie.PausedByModal = true;
        }
        if (ctx_.app.ModalCount == 0 && ctx_.movie.PausedByModal && player_) {
            w.silenceMessages(true);
            player_->Play();
            w.silenceMessages(false);
            ctx_.movie.PausedByModal = false;
        }
    }

    // The player is tested again because open was taken at the start of the tick and the calls
    // since then may have changed the pointer. In full screen the block is skipped when neither a
    // time setting, the time display nor the control panel needs the position.
    if (open && player_ &&
        (!screen_.FullScreen || ctx_.settings.TimePosOnFullScreenMode != 0 ||
         ctx_.settings.TimePosOnWindowedMode != 0 || w.timeDisplayVisible() || w.controlPanelRect())) {
        // A length learned while playing (the sound's, past the picture's the file gave)
        // is shown before the position, which never reads beyond it.
        if (player_->Duration() != ctx_.movie.Duration)
            movies_.ShowLearnedLength();
        const double position = player_->CurrentPosition();
        if (!screen_.FullScreen) {
            const MovieSession& movie = ctx_.movie;
            w.setStatusPanelText(0, FrameStatusText(position, movie.Fps, movie.FrameCount, movie.Duration,
                                                    player_->LastPictureTime()));
            w.setStatusPanelText(1, TenthsStatusText(position, ctx_.movie.Duration));
        }
        movies_.ShowPlaybackPosition(position);
        // The slider counts in tenths of a second: 12.34 s becomes 123.
        w.setSeekSliderPosition(TruncToInt(position * 10));
        if (host_.PluginMode)
            w.sendToHost(HostReport::Position, PositionPerMille(player_->CurrentPosition(), player_->Duration()));
    }

    if (screen_.FullScreen)
        followFullScreenPanel();
}

void MainTimer::followFullScreenPanel()
{
    MovieWindows& w = movies_.Windows();
    FullScreenPanelInput in;
    in.cursor = w.cursorPosition();
    in.last = screen_.LastCursorPos;
    in.monitor = QRect(ctx_.app.MonitorLeft, ctx_.app.MonitorTop, ctx_.app.MonitorWidth, ctx_.app.MonitorHeight);
    in.panel = w.controlPanelRect();
    in.slider = w.sliderPanelRect();
    in.playlist = w.playlistRect();
    in.blocked = w.controlPanelBlocked();
    in.playerMinimized = w.playerMinimized();
    in.videoDragActive = w.videoDragActive();
    in.keyboardWalkRunning = w.keyboardWalkRunning();
    in.applicationActive = w.applicationActive();
    in.modalCount = ctx_.app.ModalCount;
    in.idleTicks = screen_.PanelIdleTicks;
    const FullScreenPanelStep step = FullScreenPanelTick(in);
    // FullScreenPanelTick keeps nothing between calls, so the count and the cursor position are
    // stored here for the next tick. Without them no rest could be counted and no move measured.
    screen_.PanelIdleTicks = step.idleTicks;
    if (step.action == PanelAction::Show)
        w.showControlPanel();
    else if (step.action == PanelAction::Close)
        w.closeControlPanel();
    screen_.LastCursorPos = in.cursor;
}

// The interval is read from the timer at each tick, so the checkpoint sum stays in milliseconds
// when the timer changes its pace. Ticks skipped here add nothing to it.
void TFormTavimor::TimerTimer()
{
    // Nothing during a bulk operation.
    if (!BulkFrame().Running())
        Ticks->Tick(Timer->interval());
}

// Once after the first showing: the stored stay-on-top state, silently.
void TFormTavimor::StayOnTopTimerTimer()
{
    MovieWindows& w = Movies->Windows();
    w.silenceMessages(true);
    if (StayOnTopTimer) {
        StayOnTopTimer->stop();
        // Deleted later, not at once, since this may be running inside the timer's own signal.
        // With the pointer cleared, another call only applies the setting again.
        StayOnTopTimer->deleteLater();
        StayOnTopTimer = nullptr;
    }
    w.setStayOnTop(Ini.isStayOnTop);
    w.silenceMessages(false);
}

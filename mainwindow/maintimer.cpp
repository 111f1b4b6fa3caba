// The main timer and the stay-on-top one-shot of the main window.
#include "mainwindow/maintimer.h"

#include "engine/texthelpers.h"
#include "mainwindow/formtavimor.h"
#include "mainwindow/moviewindows.h"
#include "playback/mediaplayernew.h"
#include "settings/tappinfo.h"

#include <QTimer>
#include <algorithm>
#include <cmath>
#include <cstdlib>


namespace {

// The host hears the position of the movie in per mille.
constexpr int HostCodePosition = 199913;

// Moves of the mouse between two ticks that show the panel, and that keep it awake.
constexpr int ShowPanelMove = 50;
constexpr int RestingMove = 1;
constexpr int IdleTicksToClose = 3;

// Inside when left <= x <= left + width and top <= y <= top + height.
bool inside(QPoint p, const QRect& r)
{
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
    elapsedMs = std::min(elapsedMs + intervalMs, CrashCheckpointInterval);
    if (elapsedMs < CrashCheckpointInterval || !mayWrite)
        return false;
    elapsedMs = 0;
    return true;
}

QString FrameStatusText(double position, double fps, int frameCount)
{
    return QStringLiteral("{%1}{%2}").arg(TruncToInt(position * fps)).arg(frameCount);
}

QString TenthsStatusText(double position, double duration)
{
    return QStringLiteral("[%1][%2]").arg(TruncToInt(position * 10 + 0.5)).arg(TruncToInt(duration * 10 + 0.5));
}

int PositionPerMille(double position, double duration)
{
    if (!(duration > 0) || !std::isfinite(duration))
        return 0;
    return TruncToInt(position * 1000 / duration);
}

FullScreenPanelStep FullScreenPanelTick(const FullScreenPanelInput& in)
{
    FullScreenPanelStep step;
    step.idleTicks = in.idleTicks;
    bool panelShown = in.panel.has_value();

    if (!inside(in.cursor, in.monitor) && !onPanels(in.cursor, in)) {
        if (panelShown && !in.blocked) {
            step.action = PanelAction::Close;
            step.idleTicks = 0;
        }
        return step;
    }

    const int dx = std::abs(in.cursor.x() - in.last.x());
    const int dy = std::abs(in.cursor.y() - in.last.y());
    if (!in.playerMinimized && in.last.x() != -1 && !panelShown && (dx > ShowPanelMove || dy > ShowPanelMove) &&
        !in.videoDragActive && !in.keyboardWalkRunning && in.applicationActive && in.modalCount == 0) {
        step.action = PanelAction::Show;
        panelShown = true;
    }

    if (panelShown && !in.blocked) {
        if (dx > RestingMove || dy > RestingMove)
            step.idleTicks = 0;
        else if (!onPanels(in.last, in))
            step.idleTicks += 1;
        if (step.idleTicks >= IdleTicksToClose) {
            step.action = PanelAction::Close;
            step.idleTicks = 0;
        }
    }
    return step;
}

// One tick: nothing during a bulk operation; without a movie only the full-screen cursor
// and panels are looked after.
void TFormTavimor::TimerTimer()
{
    if (BulkOperationRunning)
        return;
    MovieWindows& w = Movies();
    const bool open = isMovieLoaded();

    if (open && Ini.ResumeWhenCrashed
        && CrashCheckpointDue(Movie.CrashCheckpointElapsed, Timer->interval(), Files->BackgroundWritesAllowed())) {
        Ini.MoviePosition = float(Player->CurrentPosition());
        Ini.SystemCrashed = true;
        Ini.wasFullScreen = Screen.FullScreen;
        w.saveSessionSettings();
    }

    if (Screen.FullScreen) {
        const bool windowsOpen = AppInfo->ModalCount != 0 || AppInfo->VisiblePanelCount != 0;
        if (windowsOpen && !Screen.CursorShownForWindows) {
            Screen.CursorShownForWindows = true;
            w.showMouseCursor();
        } else if (!windowsOpen && Screen.CursorShownForWindows) {
            Screen.CursorShownForWindows = false;
            w.hideMouseCursor();
        }
    }

    if (Ini.isPauseOnModalWindow && open) {
        if (AppInfo->ModalCount != 0 && Player->PlayState() == PlayerPlayState::Playing) {
            w.silenceMessages(true);
            Player->Pause();
            w.silenceMessages(false);
            Movie.PausedByModal = true;
        }
        if (AppInfo->ModalCount == 0 && Movie.PausedByModal && Player) {
            w.silenceMessages(true);
            Player->Play();
            w.silenceMessages(false);
            Movie.PausedByModal = false;
        }
    }

    if (open && Player &&
        (!Screen.FullScreen || Ini.TimePosOnFullScreenMode != 0 || Ini.TimePosOnWindowedMode != 0 ||
         w.timeDisplayVisible() || w.controlPanelRect())) {
        const double position = Player->CurrentPosition();
        if (!Screen.FullScreen) {
            w.setStatusPanelText(0, FrameStatusText(position, Movie.Fps, Movie.FrameCount));
            w.setStatusPanelText(1, TenthsStatusText(position, Movie.Duration));
        }
        ShowPlaybackPosition(position);
        w.setSeekSliderPosition(TruncToInt(position * 10));
        if (Host.PluginMode)
            w.sendToHost(HostCodePosition, PositionPerMille(Player->CurrentPosition(), Player->Duration()));
    }

    if (Screen.FullScreen) {
        FullScreenPanelInput in;
        in.cursor = w.cursorPosition();
        in.last = Screen.LastCursorPos;
        in.monitor = QRect(AppInfo->MonitorLeft, AppInfo->MonitorTop, AppInfo->MonitorWidth, AppInfo->MonitorHeight);
        in.panel = w.controlPanelRect();
        in.slider = w.sliderPanelRect();
        in.playlist = w.playlistRect();
        in.blocked = w.controlPanelBlocked();
        in.playerMinimized = w.playerMinimized();
        in.videoDragActive = w.videoDragActive();
        in.keyboardWalkRunning = w.keyboardWalkRunning();
        in.applicationActive = w.applicationActive();
        in.modalCount = AppInfo->ModalCount;
        in.idleTicks = Screen.PanelIdleTicks;
        const FullScreenPanelStep step = FullScreenPanelTick(in);
        Screen.PanelIdleTicks = step.idleTicks;
        if (step.action == PanelAction::Show)
            w.showControlPanel();
        else if (step.action == PanelAction::Close)
            w.closeControlPanel();
        Screen.LastCursorPos = in.cursor;
    }
}

// Once after the first showing: the stored stay-on-top state, silently.
void TFormTavimor::StayOnTopTimerTimer()
{
    MovieWindows& w = Movies();
    w.silenceMessages(true);
    if (StayOnTopTimer) {
        StayOnTopTimer->stop();
        StayOnTopTimer->deleteLater();
        StayOnTopTimer = nullptr;
    }
    w.setStayOnTop(Ini.isStayOnTop);
    w.silenceMessages(false);
}

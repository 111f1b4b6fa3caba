// Full screen, the window's part (its state is FullScreenController): the picture over a
// whole monitor, the cursor, the display modes, the monitor choice and stay on top.
//
// In full screen the main window itself covers the chosen monitor with only the player
// window shown (menus, toolbars, status bar, editor and the control strip hidden), so it
// keeps the keyboard focus and the windows over the picture stay where they are; leaving
// puts every part and the window's place back.
#include "mainwindow/formtavimor.h"

#include "language/langstr.h"
#include "mainwindow/maintimer.h"
#include "mainwindow/moviecommands.h"
#include "mainwindow/moviewindows.h"
#include "platform/displaysettings.h"
#include "platform/services.h"
#include "platform/windowcontrol.h"
#include "playback/dockingengine.h"
#include "playback/formcontrolpanel.h"
#include "playback/formfsprogress.h"
#include "playback/formmessage.h"
#include "playback/formmp.h"
#include "playback/formnapis.h"
#include "playback/formplaylista.h"
#include "playback/mediaplayernew.h"
#include "settings/tappinfo.h"

#include <QAction>
#include <QActionGroup>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>

namespace {

constexpr int MonitorItems = 10;

QString MonitorItemName(int item)
{
    return QStringLiteral("TBXMonitor%1").arg(item);
}

bool ModeChangeWanted(const TIni& ini)
{
    return ini.KindOfResChange != 0 || ini.KindOfColChange != 0;
}

} // namespace

// --- Display modes ----------------------------------------------------------------------------

DisplayMode TFormTavimor::ShowCurrentDisplayMode()
{
    const DisplayMode mode = Platform().displays->currentMode();
    if (FormControlPanel && FormControlPanel->LabelVRes)
        FormControlPanel->LabelVRes->setText(
            DisplayModeText({AppInfo->MonitorWidth, AppInfo->MonitorHeight, mode.bitsPerPixel, mode.refreshRate}));
    return mode;
}

void TFormTavimor::ChangeFullScreenMode(const DisplayMode& saved)
{
    const QSize picture = isMovieLoaded() ? QSize(Player->SourceWidth(), Player->SourceHeight()) : QSize();
    const DisplayMode now = Screen.ChangeMode(Ini, picture, saved.refreshRate);
    // The label shows the mode in effect, whether the display took the new one or not.
    if (FormControlPanel && FormControlPanel->LabelVRes)
        FormControlPanel->LabelVRes->setText(DisplayModeText(now));
}

void TFormTavimor::RestoreSavedDisplayMode()
{
    // Whatever monitor full screen uses now: the mode changed on entering comes back.
    if (Screen.RestoreMode())
        ShowCurrentDisplayMode();
}

void TFormTavimor::FreeDisplayModeList()
{
    Screen.FreeModes();
}

// --- The mouse cursor -------------------------------------------------------------------------

void TFormTavimor::ShowMouseCursor()
{
    if (Screen.ShowCursor())
        unsetCursor();
}

void TFormTavimor::HideMouseCursor()
{
    // Over the main window and what lies on it (the picture and its overlays); the
    // panels, which are windows of their own, keep their cursor.
    if (Screen.HideCursor())
        setCursor(Qt::BlankCursor);
}

// --- Monitors ---------------------------------------------------------------------------------

void TFormTavimor::SelectFullScreenMonitor(int monitor)
{
    const MonitorChoice choice = ChooseFullScreenMonitor(monitor, Platform().displays->monitors());
    Screen.Monitor = monitor;
    for (int item = 1; item <= MonitorItems; ++item) {
        QAction* action = Action(MonitorItemName(item));
        if (!action)
            continue;
        action->setChecked(item - 1 == choice.checkedItem);
        action->setVisible(item <= choice.visibleItems);
        action->setEnabled(item <= choice.enabledItems);
    }
    AppInfo->MonitorLeft = choice.rect.left();
    AppInfo->MonitorTop = choice.rect.top();
    AppInfo->MonitorWidth = choice.rect.width();
    AppInfo->MonitorHeight = choice.rect.height();
}

void TFormTavimor::MonitorClick(int item)
{
    AppInfo->DefaultMonitor = item - 1;
    SelectFullScreenMonitor(item - 1);
    SetFullScreen(!Screen.FullScreen, false);
}

// --- Commands ---------------------------------------------------------------------------------

void TFormTavimor::SetStayOnTop(bool on)
{
    Ini.isStayOnTop = on;
    AppInfo->StayOnTop = on;
    for (const char* name : {"TBXStayOnTop", "TBXTBStayOnTop"})
        if (QAction* item = Action(QLatin1String(name)))
            item->setChecked(on);
    Platform().windows->setTopmost(this, on);
    Movies->Windows().showInfo(LangStr[on ? LangId::MsgStayOnTopOn : LangId::MsgStayOnTopOff], MovieMessageColour);
}

void TFormTavimor::TBXStayOnTopClick()
{
    SetStayOnTop(!Ini.isStayOnTop);
}

void TFormTavimor::Trybpe1Click()
{
    SetFullScreen(!Screen.FullScreen, false);
}

void TFormTavimor::TBXTBFullScreenClick()
{
    SetFullScreen(!Screen.FullScreen, false);
}

void TFormTavimor::Trybpe2Click()
{
    if (Screen.FullScreen)
        return;
    QMenu* monitors = Menu(QStringLiteral("TBXTBFullScreenMonitors"));
    if (!monitors)
        return;
    // The list opens with the first monitor's item active, for the arrow keys.
    for (QAction* item : monitors->actions())
        if (item->isVisible() && item->isEnabled()) {
            monitors->setActiveAction(item);
            break;
        }
    const QRect screen = this->screen() ? this->screen()->geometry() : QRect();
    monitors->popup(screen.center());
}

// --- Full screen ------------------------------------------------------------------------------

void TFormTavimor::SetFullScreen(bool on, bool force)
{
    if (!Screen.MaySwitch(on, Host.PluginMode, force, AppInfo->ModalCount))
        return;
    const bool wasFullScreen = Screen.FullScreen;
    PauseForZoom();
    Screen.FullScreen = on;
    for (const char* name : {"TBXTrybpe1", "TBXTBFullScreen"})
        if (QAction* item = Action(QLatin1String(name)))
            item->setChecked(on);
    if (FormControlPanel && FormControlPanel->TBXTBFullScreen)
        FormControlPanel->TBXTBFullScreen->setChecked(on);
    if (FormNapis1)
        for (int line = 1; line <= 4; ++line)
            FormNapis1->SetLineText(line, QStringLiteral("  "));
    if (FormControlPanel)
        FormControlPanel->IgnoreSliderEvents = true;
    TransformQuiet = true;
    Display->ApplySubtitleFont();

    if (on)
        enterFullScreen();
    else
        leaveFullScreen(wasFullScreen);

    if (FormMessage)
        FormMessage->UpdateLayout();
    if (FormFSProgress)
        FormFSProgress->ApplySettings();
    ApplyVideoTransform(Ini.Zoom, false, true, Ini.MovieHeightRatio);
    if (FormNapis1)
        FormNapis1->SetElevation(Ini.SubtitlesElevation, Ini.TransparentFonts);
    // A paused picture is drawn again in its new place.
    if (isMovieLoaded() && Player->PlayState() == PlayerPlayState::Paused && FormMP)
        FormMP->PanelVideo->update();
    if (DockingEngine)
        DockingEngine->SetFullScreenMode(on);
    RefreshSubtitlePosition(false, false);
    if (FormControlPanel)
        FormControlPanel->IgnoreSliderEvents = false;
    FocusMainWindow();
    Movies->Windows().showInfo(LangStr[on ? LangId::MsgFullScreenOn : LangId::MsgFullScreenOff], MovieMessageColour);
    if (Ini.TrayIcon != 3)
        System->RemoveTrayIcon();
    ResyncSubtitles = true;
    UpdateActionStates();
}

void TFormTavimor::enterFullScreen()
{
    // What leaving puts back.
    Screen.Windowed.geometry = isMaximized() || isFullScreen() ? normalGeometry() : geometry();
    Screen.Windowed.states = windowState();
    Screen.Windowed.menuBar = !menuBar()->isHidden();
    Screen.Windowed.statusBar = !statusBar()->isHidden();
    Screen.Windowed.editor = !PanelTxtVideoOver->isHidden();
    Screen.Windowed.toolBars.clear();
    for (QToolBar* bar : findChildren<QToolBar*>(Qt::FindDirectChildrenOnly))
        if (!bar->isHidden())
            Screen.Windowed.toolBars.append(bar);

    if (FormPlayLista)
        FormPlayLista->hide();
    if (DockingEngine)
        DockingEngine->MoveOrigin(AppInfo->MonitorLeft, AppInfo->MonitorTop);
    Screen.SavedEditorEnabled = Ini.EditorEnabled;
    if (FormMP)
        FormMP->PanelControl->hide();
    Views->ShowEditorLayout(false, false);
    Ini.EditorEnabled = false;

    SelectFullScreenMonitor(AppInfo->DefaultMonitor);
    Screen.RememberMode(ShowCurrentDisplayMode());
    if (AppInfo->MonitorLeft == 0 && AppInfo->MonitorTop == 0 && ModeChangeWanted(Ini)) {
        ChangeFullScreenMode(Screen.SavedMode());
        // The monitor's rectangle follows the new mode.
        SelectFullScreenMonitor(AppInfo->DefaultMonitor);
    }

    // Only the player window stays, over the whole monitor.
    PanelTxtVideoOver->hide();
    menuBar()->hide();
    statusBar()->hide();
    for (const QPointer<QToolBar>& bar : Screen.Windowed.toolBars)
        if (bar)
            bar->hide();
    const QRect monitor(AppInfo->MonitorLeft, AppInfo->MonitorTop, AppInfo->MonitorWidth, AppInfo->MonitorHeight);
    setGeometry(monitor);
    setWindowState((windowState() & ~Qt::WindowMaximized) | Qt::WindowFullScreen);
    setGeometry(monitor);

    TimerNowyTekstTimer();
    Screen.FullScreen = false;
    if (FormControlPanel)
        FormControlPanel->TimerWlaczNapisy->stop();
    Display->ShowSubtitleText(QString());
    Screen.FullScreen = true;

    Screen.LastCursorPos.setX(-1);
    Timer->setInterval(500);
    HideMouseCursor();
    // The window takes the input at once, so the first click on the picture is not spent
    // on activating it.
    Platform().windows->activate(this);
    if (FormMP) {
        FormMP->raise();
        FormMP->update();
    }
    if (FormFSProgress)
        FormFSProgress->SetLayout(Ini.TimePosOnFullScreenMode);
    if (FormMP)
        FormMP->StartZoomRefreshTimer();
}

void TFormTavimor::leaveFullScreen(bool wasFullScreen)
{
    if (FormMP && Ini.CompactMode != 2)
        FormMP->PanelControl->show();
    if (DockingEngine)
        DockingEngine->MoveOrigin(0, 0);
    if (FormControlPanel)
        FormControlPanel->close();
    Timer->setInterval(100);
    ShowMouseCursor();
    RestoreSavedDisplayMode();

    if (wasFullScreen) {
        setWindowState(Screen.Windowed.states & ~Qt::WindowFullScreen);
        if (!(Screen.Windowed.states & Qt::WindowMaximized))
            setGeometry(Screen.Windowed.geometry);
        menuBar()->setVisible(Screen.Windowed.menuBar);
        statusBar()->setVisible(Screen.Windowed.statusBar);
        for (const QPointer<QToolBar>& bar : Screen.Windowed.toolBars)
            if (bar)
                bar->show();
        if (Screen.SavedEditorEnabled && Ini.OnFSExitCursorOnCurrentSubtitle)
            Skokdoliniizaktualnklatkfilmu1Click();
    }
    LayoutVideoWindow(true);
    if (FormMP)
        FormMP->raise();
    if (wasFullScreen) {
        // The editor comes back as it was shown before, and only then.
        Views->ShowEditorLayout(Screen.SavedEditorEnabled && Screen.Windowed.editor, true);
        Ini.EditorEnabled = Screen.SavedEditorEnabled;
    }
    if (FormFSProgress)
        FormFSProgress->SetLayout(Ini.TimePosOnWindowedMode);
    if (FormMP)
        FormMP->TimerNapisyToFront->start();
}

QRect TFormTavimor::BoundsBeforeFullScreen() const
{
    // The bounds kept when full screen was entered; the window's own until it ever was.
    return Screen.BoundsBefore(QRect(pos(), size()));
}

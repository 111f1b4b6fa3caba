// Full screen, the window's part (see fullscreen.h), and the window's handlers of its
// items.
#include "mainwindow/fullscreen.h"

#include "mainwindow/formtavimor.h"

#include "language/langstr.h"
#include "mainwindow/fullscreencontroller.h"
#include "mainwindow/hostlink.h"
#include "mainwindow/moviecommands.h"
#include "mainwindow/movieloaded.h"
#include "mainwindow/moviewindows.h"
#include "mainwindow/subtitledisplay.h"
#include "mainwindow/systemcommands.h"
#include "mainwindow/videolayout.h"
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
#include "playback/windowplaces.h"
#include "settings/tappinfo.h"

#include <QAction>
#include <QActionGroup>
#include <QGuiApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>

namespace {

// Switches the main window between its normal layout and a picture over one whole monitor, and
// looks after the monitor choice, the display mode, the cursor and stay on top. SetFullScreen asks
// the controller whether the switch may go ahead, then does the steps common to both directions
// around enterFullScreen or leaveFullScreen. Entering records the layout in m_screen.Windowed and
// the display mode in the controller before changing them, and leaving reads them back. The chosen
// monitor's rectangle travels through the Monitor fields of TAppInfo, which
// SelectFullScreenMonitor fills.
constexpr int MonitorItems = 10;

QString MonitorItemName(int item)
{
    return QStringLiteral("TBXMonitor%1").arg(item);
}

bool ModeChangeWanted(const TIni& ini)
{
    // Either setting alone is enough: a colour change is wanted even when the resolution is to
    // stay.
    return ini.KindOfResChange != 0 || ini.KindOfColChange != 0;
}

} // namespace

FullScreenCommands::FullScreenCommands(CommandContext context, WindowServices services, QMainWindow& window,
                                       QWidget& editorArea, QTimer& mainTimer, FullScreenController& screen,
                                       const HostLink& host, const QPointer<TMediaPlayerNew>& player,
                                       PictureLayout& picture, SubtitleDisplay& display, MovieCommands& movies,
                                       SystemCommands& system)
    : m_context(context)
    , m_services(std::move(services))
    , m_window(window)
    , m_editorArea(editorArea)
    , m_mainTimer(mainTimer)
    , m_screen(screen)
    , m_host(host)
    , m_player(player)
    , m_picture(picture)
    , m_display(display)
    , m_movies(movies)
    , m_system(system)
{
}

// --- Display modes ----------------------------------------------------------------------------

DisplayMode FullScreenCommands::ShowCurrentDisplayMode()
{
    const DisplayMode mode = Platform().displays->currentMode();
    const TAppInfo& app = m_context.app;
    // The label mixes two sources: the size is the monitor rectangle kept in TAppInfo, while depth
    // and refresh rate come from the display. SelectFullScreenMonitor therefore has to run first
    // for the label to show the chosen monitor. The mode returned is the display's own, unmixed.
    if (FormControlPanel && FormControlPanel->LabelVRes)
        FormControlPanel->LabelVRes->setText(
            DisplayModeText({app.MonitorWidth, app.MonitorHeight, mode.bitsPerPixel, mode.refreshRate}));
    return mode;
}

void FullScreenCommands::ChangeFullScreenMode(const DisplayMode& saved)
{
    const bool loaded = MovieLoaded(m_player);
    // The player is read only when a movie is loaded. Otherwise the size is an invalid QSize (-1
    // by -1), which tells the choice of a mode that there is no picture.
    const QSize picture = loaded ? QSize(m_player->SourceWidth(), m_player->SourceHeight()) : QSize();
    const DisplayMode now = m_screen.ChangeMode(m_context.settings, picture, saved.refreshRate);
    // The label shows the mode in effect, whether the display took the new one or not.
    if (FormControlPanel && FormControlPanel->LabelVRes)
        FormControlPanel->LabelVRes->setText(DisplayModeText(now));
}

void FullScreenCommands::RestoreSavedDisplayMode()
{
    // Whatever monitor full screen uses now: the mode changed on entering comes back.
    if (m_screen.RestoreMode())
        ShowCurrentDisplayMode();
}

// --- The mouse cursor -------------------------------------------------------------------------

void FullScreenCommands::ShowMouseCursor()
{
    // The controller answers true only when the cursor really was hidden, so repeated calls leave
    // the widget's cursor alone.
    if (m_screen.ShowCursor())
        m_window.unsetCursor();
}

void FullScreenCommands::HideMouseCursor()
{
    // Over the main window and what lies on it (the picture and its overlays); the
    // panels, which are windows of their own, keep their cursor.
    if (m_screen.HideCursor())
        m_window.setCursor(Qt::BlankCursor);
}

// --- Monitors ---------------------------------------------------------------------------------

void FullScreenCommands::SelectFullScreenMonitor(int monitor)
{
    const MonitorChoice choice = ChooseFullScreenMonitor(monitor, Platform().displays->monitors());
    // Keeps the number asked for, even when the choice settled on another monitor; the rectangle
    // below comes from the choice.
    m_screen.Monitor = monitor;
    for (int item = 1; item <= MonitorItems; ++item) {
        QAction* action = m_services.item(MonitorItemName(item));
        if (!action)
            continue;
        // Items count from 1 and monitors from 0, so a checkedItem of 1 checks TBXMonitor2. The
        // other two values are counts: visibleItems 3 with enabledItems 2 shows items 1 to 3 and
        // leaves the third greyed.
        action->setChecked(item - 1 == choice.checkedItem);
        action->setVisible(item <= choice.visibleItems);
        action->setEnabled(item <= choice.enabledItems);
    }
    TAppInfo& app = m_context.app;
    app.MonitorLeft = choice.rect.left();
    app.MonitorTop = choice.rect.top();
    app.MonitorWidth = choice.rect.width();
    app.MonitorHeight = choice.rect.height();
}

void FullScreenCommands::ChooseMonitor(int item)
{
    // Item 2 stores monitor 1. This has to precede Toggle, because enterFullScreen selects
    // DefaultMonitor again. If full screen is already on, Toggle leaves it instead of moving the
    // picture over.
    m_context.app.DefaultMonitor = item - 1;
    SelectFullScreenMonitor(item - 1);
    Toggle();
}

void FullScreenCommands::OpenMonitorList()
{
    if (m_screen.FullScreen)
        return;
    QMenu* monitors = m_services.menu(QStringLiteral("TBXTBFullScreenMonitors"));
    if (!monitors)
        return;
    // The list opens with the first monitor's item active, for the arrow keys.
    for (QAction* item : monitors->actions())
        if (item->isVisible() && item->isEnabled()) {
            monitors->setActiveAction(item);
            break;
        }
    const QRect screen = m_window.screen() ? m_window.screen()->geometry() : QRect();
    monitors->popup(screen.center());
}

QRect FullScreenCommands::BoundsBeforeFullScreen() const
{
    // The bounds kept when full screen was entered; the window's own until it ever was.
    return m_screen.BoundsBefore(QRect(m_window.pos(), m_window.size()));
}

// --- Stay on top ------------------------------------------------------------------------------

void FullScreenCommands::SetStayOnTop(bool on)
{
    // TBXStayOnTopClick passes the opposite of this setting, so it must follow each change, or the
    // next click would ask for the same state again.
    m_context.settings.isStayOnTop = on;
    m_context.app.StayOnTop = on;
    for (const char* name : {"TBXStayOnTop", "TBXTBStayOnTop"})
        if (QAction* item = m_services.item(QLatin1String(name)))
            item->setChecked(on);
    Platform().windows->setTopmost(&m_window, on);
    m_movies.Windows().showInfo(LangStr[on ? LangId::MsgStayOnTopOn : LangId::MsgStayOnTopOff], MovieMessageColour);
}

// --- Full screen ------------------------------------------------------------------------------

void FullScreenCommands::Toggle()
{
    SetFullScreen(!m_screen.FullScreen, false);
}

void FullScreenCommands::SetFullScreen(bool on, bool force)
{
    if (!m_screen.MaySwitch(on, m_host.PluginMode, force, m_context.app.ModalCount))
        return;
    TIni& ini = m_context.settings;
    // Taken before the flag changes. MaySwitch lets leaving through even when full screen is off,
    // and leaveFullScreen must then skip the steps that put a recorded layout back.
    const bool wasFullScreen = m_screen.FullScreen;
    m_picture.PauseForZoom();
    m_screen.FullScreen = on;
    for (const char* name : {"TBXTrybpe1", "TBXTBFullScreen"})
        if (QAction* item = m_services.item(QLatin1String(name)))
            item->setChecked(on);
    if (FormControlPanel && FormControlPanel->TBXTBFullScreen)
        FormControlPanel->TBXTBFullScreen->setChecked(on);
    if (FormNapis1)
        for (int line = 1; line <= 4; ++line)
            FormNapis1->SetLineText(line, QStringLiteral("  "));
    // Stays set until the subtitle position has been refreshed near the end. A return added in
    // between would leave the panel ignoring its sliders.
    if (FormControlPanel)
        FormControlPanel->IgnoreSliderEvents = true;
    m_picture.QuietNextTransform();
    m_display.ApplySubtitleFont();

    if (on)
        enterFullScreen();
    else
        leaveFullScreen(wasFullScreen);

    // From here on the steps serve both directions and come after the branch, when the window
    // already has its new place and size.
    if (FormMessage)
        FormMessage->UpdateLayout();
    if (FormFSProgress)
        FormFSProgress->ApplySettings();
    m_picture.ApplyVideoTransform(ini.Zoom, false, true, ini.MovieHeightRatio);
    if (FormNapis1)
        FormNapis1->SetElevation(ini.SubtitlesElevation, ini.TransparentFonts);
    // A paused picture is drawn again in its new place.
    if (MovieLoaded(m_player) && m_player->PlayState() == PlayerPlayState::Paused && FormMP)
        FormMP->PanelVideo->update();
    if (DockingEngine)
        DockingEngine->SetFullScreenMode(on);
    m_picture.RefreshSubtitlePosition(false, false);
    if (FormControlPanel)
        FormControlPanel->IgnoreSliderEvents = false;
    FocusMainWindow();
    m_movies.Windows().showInfo(LangStr[on ? LangId::MsgFullScreenOn : LangId::MsgFullScreenOff], MovieMessageColour);
    if (ini.TrayIcon != 3)
        m_system.RemoveTrayIcon();
    // Left to the end, so that the search and the commands' conditions meet the final flag, layout
    // and editor setting.
    m_services.resyncSubtitles();
    m_services.updateActionStates();
}

void FullScreenCommands::enterFullScreen()
{
    TIni& ini = m_context.settings;
    TAppInfo& app = m_context.app;
    FullScreenController::WindowedState& windowed = m_screen.Windowed;
    // What leaving puts back.
    windowed.geometry = KeptPlace(m_window);
    windowed.states = m_window.windowState();
    // isHidden tells whether the bar itself was hidden, whereas isVisible would also be false just
    // because a parent is not shown.
    windowed.menuBar = !m_window.menuBar()->isHidden();
    windowed.statusBar = !m_window.statusBar()->isHidden();
    windowed.editor = !m_editorArea.isHidden();
    // Emptied first, or bars from an earlier entry would be shown again on leaving. Only bars now
    // shown are listed, so one the user had hidden stays hidden.
    windowed.toolBars.clear();
    for (QToolBar* bar : m_window.findChildren<QToolBar*>(Qt::FindDirectChildrenOnly))
        if (!bar->isHidden())
            windowed.toolBars.append(bar);

    if (FormPlayLista)
        FormPlayLista->hide();
    if (DockingEngine)
        DockingEngine->MoveOrigin(app.MonitorLeft, app.MonitorTop);
    // Must come before EditorEnabled is set to false below; otherwise false would be saved and the
    // editor would not come back on leaving.
    m_screen.SavedEditorEnabled = ini.EditorEnabled;
    if (FormMP)
        FormMP->PanelControl->hide();
    m_services.showEditor(false, false);
    ini.EditorEnabled = false;

    // Sets the rectangle that the mode label in the next step reads.
    SelectFullScreenMonitor(app.DefaultMonitor);
    // Remembered before any change, because this is the mode RestoreMode sets again on leaving.
    m_screen.RememberMode(ShowCurrentDisplayMode());
    // The mode changes only for the monitor whose corner lies at the desktop's origin; one at
    // (1920, 0) keeps its mode whatever the settings ask for.
    if (app.MonitorLeft == 0 && app.MonitorTop == 0 && ModeChangeWanted(ini)) {
        ChangeFullScreenMode(m_screen.SavedMode());
        // The monitor's rectangle follows the new mode.
        SelectFullScreenMonitor(app.DefaultMonitor);
    }

    // Only the player window stays, over the whole monitor.
    m_editorArea.hide();
    m_window.menuBar()->hide();
    m_window.statusBar()->hide();
    for (const QPointer<QToolBar>& bar : windowed.toolBars)
        if (bar)
            bar->hide();
    const QRect monitor(app.MonitorLeft, app.MonitorTop, app.MonitorWidth, app.MonitorHeight);
    // Placed on the chosen monitor before the state changes, since Qt goes full screen on the
    // monitor the window is on. The same rectangle is set again afterwards, because the change of
    // state can itself move or resize the window.
    m_window.setGeometry(monitor);
    m_window.setWindowState((m_window.windowState() & ~Qt::WindowMaximized) | Qt::WindowFullScreen);
    m_window.setGeometry(monitor);

    m_services.newTextHoldOver();
    // The flag is lowered only for the steps up to the emptied subtitle text, so whatever reads it
    // there sees windowed mode. It has to be raised again straight after, or Toggle would try to
    // enter a second time instead of leaving.
    m_screen.FullScreen = false;
    if (FormControlPanel)
        FormControlPanel->TimerWlaczNapisy->stop();
    m_display.ShowSubtitleText(QString());
    m_screen.FullScreen = true;

    // An x of -1 marks that no position is known yet, so the first tick does not compare the mouse
    // with one left from an earlier full screen.
    m_screen.LastCursorPos.setX(-1);
    // Milliseconds: two ticks a second in full screen, against the ten that leaveFullScreen sets
    // again.
    m_mainTimer.setInterval(500);
    HideMouseCursor();
    // The window takes the input at once, so the first click on the picture is not spent
    // on activating it.
    Platform().windows->activate(&m_window);
    if (FormMP) {
        FormMP->raise();
        FormMP->update();
    }
    if (FormFSProgress)
        FormFSProgress->SetLayout(ini.TimePosOnFullScreenMode);
    if (FormMP)
        FormMP->StartZoomRefreshTimer();
}

void FullScreenCommands::leaveFullScreen(bool wasFullScreen)
{
    TIni& ini = m_context.settings;
    const FullScreenController::WindowedState& windowed = m_screen.Windowed;
    // The steps down to the display mode run even when full screen was not on; they need nothing
    // from the recorded layout.
    if (FormMP && ini.CompactMode != 2)
        FormMP->PanelControl->show();
    if (DockingEngine)
        DockingEngine->MoveOrigin(0, 0);
    if (FormControlPanel)
        FormControlPanel->close();
    m_mainTimer.setInterval(100);
    ShowMouseCursor();
    // Comes before the geometry is put back, because the recorded rectangle belongs to the desktop
    // in its former mode.
    RestoreSavedDisplayMode();

    if (wasFullScreen) {
        m_window.setWindowState(windowed.states & ~Qt::WindowFullScreen);
        // A maximized window gets its size from the state just set; only one that was not
        // maximized needs its recorded rectangle.
        if (!(windowed.states & Qt::WindowMaximized))
            m_window.setGeometry(windowed.geometry);
        m_window.menuBar()->setVisible(windowed.menuBar);
        m_window.statusBar()->setVisible(windowed.statusBar);
        // A toolbar deleted since entering has turned its QPointer null and is passed over.
        for (const QPointer<QToolBar>& bar : windowed.toolBars)
            if (bar)
                bar->show();
        // Asks the saved value, because ini.EditorEnabled is still false at this point and comes
        // back only further down.
        if (m_screen.SavedEditorEnabled && ini.OnFSExitCursorOnCurrentSubtitle)
            m_services.caretToMovieTime();
    }
    // Laid out once the window and its bars are back, so the picture is fitted to the space they
    // leave.
    m_picture.LayoutVideoWindow(true);
    if (FormMP)
        FormMP->raise();
    if (wasFullScreen) {
        // The editor comes back as it was shown before, and only then.
        m_services.showEditor(m_screen.SavedEditorEnabled && windowed.editor, true);
        // The setting returns even if the editor area itself stays hidden: saved as true with
        // windowed.editor false, it is true again while nothing is shown.
        ini.EditorEnabled = m_screen.SavedEditorEnabled;
    }
    if (FormFSProgress)
        FormFSProgress->SetLayout(ini.TimePosOnWindowedMode);
    if (FormMP)
        FormMP->TimerNapisyToFront->start();
}

// --- The window's handlers -------------------------------------------------------------------

void TFormTavimor::MonitorClick(int item)
{
    FullScreen->ChooseMonitor(item);
}

void TFormTavimor::TBXStayOnTopClick()
{
    FullScreen->SetStayOnTop(!Ini.isStayOnTop);
}

void TFormTavimor::Trybpe1Click()
{
    FullScreen->Toggle();
}

void TFormTavimor::TBXTBFullScreenClick()
{
    FullScreen->Toggle();
}

void TFormTavimor::Trybpe2Click()
{
    FullScreen->OpenMonitorList();
}

// The tray icon, minimising and activation, the hot key, and saving the settings as the defaults.
#include "mainwindow/movieloaded.h"
#include "mainwindow/systemcommands.h"

#include "mainwindow/formtavimor.h"

#include "language/fileproblem.h"
#include "language/langstr.h"
#include "mainwindow/subtitlefiles.h"
#include "playback/formplaylista.h"
#include "settings/settingsio.h"
#include "settings/tappinfo.h"

#include "engine/timetexts.h"
#include "platform/services.h"
#include "platform/trayicon.h"
#include "platform/windowcontrol.h"
#include "playback/formcontrolpanel.h"
#include "playback/formcontrolpanelcontrols.h"
#include "playback/formfsprogress.h"
#include "playback/formmessage.h"
#include "playback/formmp.h"
#include "playback/formnapis.h"
#include "playback/mediaplayernew.h"
#include "playback/moviedisplays.h"
#include "playback/moviefiles.h"

#include <QCoreApplication>
#include <QMenu>
#include <QScopeGuard>
#include <QFileInfo>
#include <limits>
#include <utility>

// --- Tray icon, minimise, restore and activation -------------------------------------------

namespace {

// On-screen messages stay quiet while the program pauses or resumes by itself.
class QuietMessages {
public:
    // Lowers a counter instead of setting a flag, so scopes may nest: messages regain their former
    // state only when the last scope has ended. Declare the object before the call to Pause or
    // Play that it has to cover.
    QuietMessages()
    {
        if (FormMessage)
            FormMessage->EnableCount -= 1;
    }
    ~QuietMessages()
    {
        if (FormMessage)
            FormMessage->EnableCount += 1;
    }
    // A copy would raise the counter in its destructor without having lowered it, which would
    // leave the count one too high.
    QuietMessages(const QuietMessages&) = delete;
    QuietMessages& operator=(const QuietMessages&) = delete;
};

// The windows that stand beside the main window on the desktop and go away with it when
// it is minimised (the windows over the picture are part of the main window).
QList<QWidget*> satelliteWindows()
{
    QList<QWidget*> windows;
    // A window may not exist yet, hence the null test. isWindow drops widgets embedded in a
    // parent, since those disappear with that parent and must not be hidden or shown on their own.
    for (QWidget* w : std::initializer_list<QWidget*>{FormControlPanel, FormPlayLista, FormControlPanelControls,
                                                      FormNapis1, FormNapis2, FormNapis3, FormNapis4, FormMessage,
                                                      FormFSProgress, FormMP})
        if (w && w->isWindow())
            windows << w;
    return windows;
}

} // namespace

// m_player refers to the caller's QPointer and does not copy it, so a player set after
// construction is seen here. The pointer, the screen controller and the host link must therefore
// outlive this object.
SystemCommands::SystemCommands(CommandContext context, const QPointer<TMediaPlayerNew>& player,
                               std::function<MovieFacts()> movieFacts, QIcon appIcon,
                               const FullScreenController& screen, HostLink& host)
    : m_context(context)
    , m_player(player)
    , m_movieFacts(std::move(movieFacts))
    , m_appIcon(std::move(appIcon))
    , m_screen(screen)
    , m_host(host)
{
}

bool SystemCommands::movieLoaded() const
{
    return MovieLoaded(m_player);
}

// Builds the tip from the caption and, with a movie loaded, one line each for the file name, tag,
// picture size, frame rate and file size. A source of 640 by 480 gives the line "  - 640x480".
void SystemCommands::AddTrayIcon()
{
    TrayIcon* tray = Platform().trayIcon;
    tray->setTaskbarEntryHidden(&m_context.window, true);
    QString tip = m_context.window.windowTitle();
    if (movieLoaded()) {
        const MovieFacts facts = m_movieFacts();
        tip += QStringLiteral("\n  ") + QFileInfo(facts.fileName).fileName();
        tip += QStringLiteral("\n  - ") + GetAviTag(facts.fileName).toUpper();
        tip += QStringLiteral("\n  - %1x%2").arg(facts.sourceWidth).arg(facts.sourceHeight);
        tip += QStringLiteral("\n  - ") + FormatFloatDot(m_context.movie.Fps) + QStringLiteral("fps");
        tip += QStringLiteral("\n  - ") + facts.fileSize;
    }
    // Two cuts are made: up to 1023 characters are kept for TrayTip, and the tray gets the start
    // of that text, limited to MaxTipLength.
    m_trayTip = tip.left(1023);
    tray->add(m_appIcon, m_trayTip.left(TrayIcon::MaxTipLength));
}

void SystemCommands::RemoveTrayIcon()
{
    TrayIcon* tray = Platform().trayIcon;
    tray->setTaskbarEntryHidden(&m_context.window, false);
    tray->remove();
}

// showMinimized on a window that is already minimised brings no state change, so the work is
// called directly in that case. If it was done before, the m_minimized test in Minimized makes the
// call harmless.
void SystemCommands::MinimizeApplication()
{
    if (m_context.window.isMinimized())
        Minimized();
    else
        m_context.window.showMinimized(); // the window's state change runs Minimized
}

void SystemCommands::RestoreApplication()
{
    if (m_minimized)
        Restored();
}

// Reached from the window's state change or straight from MinimizeApplication. It runs in full
// once per minimise, and Restored must run before it can do so again.
void SystemCommands::Minimized()
{
    // The showMinimized call below can lead back here through the window's state change;
    // m_minimizing stops that inner call, m_minimized a repeated one.
    if (m_minimizing || m_minimized)
        return;
    m_minimizing = true;
    const auto done = qScopeGuard([this] { m_minimizing = false; });

    const TIni& ini = m_context.settings;
    // Values 2 and 3 add the icon at every minimise, while 1 adds it only when the hot key asked.
    // With any other value the window keeps its plain taskbar entry.
    if (ini.TrayIcon == 3 || ini.TrayIcon == 2 || (ini.TrayIcon == 1 && MinimizedByHotKey))
        AddTrayIcon();
    if (ini.PauseOnMinimize && movieLoaded()) {
        // The state is read before Pause changes it. A movie the user had already paused leaves
        // the mark false, so Restored will not start it.
        PausedByMinimize = m_player->PlayState() == PlayerPlayState::Playing;
        QuietMessages quiet;
        if (PausedByMinimize)
            m_player->Pause();
    }
    if (!m_context.window.isMinimized())
        m_context.window.showMinimized();
    m_minimized = true;

    // Both panels are in the list hidden just below, so their visibility has to be read first;
    // afterwards it would be false for both.
    SavedControlPanelVisible = FormControlPanel && FormControlPanel->isVisible();
    SavedSliderPanelVisible = FormControlPanelControls && FormControlPanelControls->isVisible();
    for (QWidget* w : satelliteWindows())
        w->hide();
}

// Undoes Minimized in a fixed order: tray and window first, then the windows beside it, the focus,
// and playing last. Without a completed Minimized it does nothing, so the saved visibility values
// are never applied before they were recorded.
void SystemCommands::Restored()
{
    if (m_restoring || !m_minimized)
        return;
    m_restoring = true;
    const auto done = qScopeGuard([this] { m_restoring = false; });
    m_minimized = false;

    QWidget& window = m_context.window;
    const TIni& ini = m_context.settings;
    // Cleared so that, with TrayIcon at 1, a later minimise by other means does not add the icon
    // on the strength of an old hot key press.
    MinimizedByHotKey = false;
    // With value 3 the icon stays while the window is open and the taskbar entry stays hidden;
    // otherwise the icon goes and the entry returns.
    if (ini.TrayIcon == 3)
        Platform().trayIcon->setTaskbarEntryHidden(&window, true);
    else
        RemoveTrayIcon();
    // Only the minimised bit is taken out, so a window that was maximised or full screen before
    // comes back that way.
    if (window.isMinimized())
        window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
    Platform().windows->activate(&window);

    if (FormControlPanel)
        FormControlPanel->setVisible(SavedControlPanelVisible);
    if (FormControlPanelControls)
        FormControlPanelControls->setVisible(SavedSliderPanelVisible);
    if (FormPlayLista) {
        // In full screen the playlist returns only if the control panel was visible before
        // minimising; outside it, the PlayListaShow setting alone decides.
        const bool playlist = ini.PlayListaShow && (!m_screen.FullScreen || SavedControlPanelVisible);
        FormPlayLista->setVisible(playlist);
    }
    // The three windows left out have just had their own visibility worked out, and showing them
    // here would override it.
    for (QWidget* w : satelliteWindows())
        if (w != FormControlPanel && w != FormControlPanelControls && w != FormPlayLista)
            w->show();

    if (!m_host.PluginMode) {
        window.setAcceptDrops(true);
        for (QWidget* w : std::initializer_list<QWidget*>{FormMP, FormPlayLista})
            if (w)
                w->setAcceptDrops(true);
    }
    FocusMainWindow();

    if (ini.PauseOnMinimize) {
        QuietMessages quiet;
        if (movieLoaded() && PausedByMinimize)
            m_player->Play();
    }
    // The mark is used once: a later restore never starts a movie the user paused.
    PausedByMinimize = false;
}

// Embedded, the host gets a message and the movie is left alone. Otherwise a movie paused by
// Deactivated plays again.
void SystemCommands::Activated()
{
    if (m_host.PluginMode) {
        m_host.Send(199912, 1);
        return;
    }
    const TIni& ini = m_context.settings;
    if (!ini.PauseOnDeactivate || ini.isStayOnTop)
        return;
    {
        QuietMessages quiet;
        if (movieLoaded() && PausedByDeactivate)
            m_player->Play();
    }
    PausedByDeactivate = false;
}

void SystemCommands::Deactivated()
{
    const TIni& ini = m_context.settings;
    if (m_host.PluginMode || !ini.PauseOnDeactivate || ini.isStayOnTop || !movieLoaded())
        return;
    // Recorded on each deactivation that gets this far, so a movie that is not playing now clears
    // an older mark and stays still at the next activation.
    PausedByDeactivate = m_player->PlayState() == PlayerPlayState::Playing;
    QuietMessages quiet;
    if (PausedByDeactivate)
        m_player->Pause();
}

// --- The window's handlers -------------------------------------------------------------------

void TFormTavimor::WMTrayIcon(int click, QPoint globalPos)
{
    switch (TrayIcon::Click(click)) {
    case TrayIcon::Click::Left:
    case TrayIcon::Click::Double:
        // With value 3 the icon is there while the window is open, so a click works as a switch.
        // With other values the click only restores, which does nothing unless the program is
        // minimised.
        if (Ini.TrayIcon == 3 && !isMinimized())
            System->MinimizeApplication();
        else
            System->RestoreApplication();
        break;
    case TrayIcon::Click::Right:
        // The window is brought back and activated before the menu opens. The separate activate
        // call matters when the program was not minimised, because RestoreApplication then returns
        // without activating anything.
        System->RestoreApplication();
        Platform().windows->activate(this);
        if (QMenu* file = Menu(QStringLiteral("TBXPlik1")))
            file->popup(globalPos);
        break;
    case TrayIcon::Click::Other: break;
    }
}

void TFormTavimor::WMHotKey(int id)
{
    if (id != HotKeyId)
        return;
    if (Platform().windows->isActive(this)) {
        // The mark must be set before the call: Minimized reads it to decide on the tray icon when
        // TrayIcon is 1.
        System->MinimizedByHotKey = true;
        System->MinimizeApplication();
        return;
    }
    // Restoring covers a minimised program; the activate call below also brings forward a window
    // that was merely behind others. It is left out while a modal dialog is open.
    System->RestoreApplication();
    if (AppInfo->ModalCount == 0)
        Platform().windows->activate(this);
}

void TFormTavimor::TBXItemMinimizeClick()
{
    if (isMinimized())
        System->RestoreApplication();
    else
        System->MinimizeApplication();
}

void TFormTavimor::AppMinimize()
{
    System->Minimized();
}

void TFormTavimor::AppRestore()
{
    System->Restored();
}

void TFormTavimor::AppActivate()
{
    System->Activated();
}

void TFormTavimor::AppDeactivate()
{
    System->Deactivated();
}

void TFormTavimor::Zapiszaktualneustawieniajakodomylne1Click()
{
    // Nothing is saved in full screen, and the AutoTurnOffComputer setting keeps its value too.
    if (Screen.FullScreen)
        return;
    // The power-off-after-the-movie toggle is kept for a start that resumes the movie.
    Ini.AutoTurnOffComputer = Action(QStringLiteral("TBXTBShDown"))->isChecked();
    Settings->SaveSettingsOrTell(true, false, false);
}

void TFormTavimor::Zapiszustawieniawideojakodomylne1Click()
{
    // Embedded, the program keeps only the per-movie file: the user's defaults stay.
    if (Host.PluginMode)
        return;
    Settings->SaveSettingsOrTell(false, true, false);
}

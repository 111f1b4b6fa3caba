// System commands of the main window: instances, embedding, tray, hot key, settings.
#include "mainwindow/formtavimor.h"

#include "language/fileproblem.h"
#include "language/langstr.h"
#include "mainwindow/subtitlefiles.h"
#include "playback/formplaylista.h"
#include "settings/settingsio.h"
#include "settings/tappinfo.h"

#include "engine/timetexts.h"
#include "mainwindow/globals.h"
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

// --- Tray icon, minimise, restore and activation -------------------------------------------

namespace {

// On-screen messages stay quiet while the program pauses or resumes by itself.
class QuietMessages {
public:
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
    QuietMessages(const QuietMessages&) = delete;
    QuietMessages& operator=(const QuietMessages&) = delete;
};

// The windows that stand beside the main window on the desktop and go away with it when
// it is minimised (the windows over the picture are part of the main window).
QList<QWidget*> satelliteWindows()
{
    QList<QWidget*> windows;
    for (QWidget* w : std::initializer_list<QWidget*>{FormControlPanel, FormPlayLista, FormControlPanelControls,
                                                      FormNapis1, FormNapis2, FormNapis3, FormNapis4, FormMessage,
                                                      FormFSProgress, FormMP})
        if (w && w->isWindow())
            windows << w;
    return windows;
}

} // namespace

void TFormTavimor::createTrayIcon()
{
    connect(Platform().trayIcon, &TrayIcon::clicked, this,
            [this](TrayIcon::Click click, QPoint globalPos) { WMTrayIcon(int(click), globalPos); });
}

void TFormTavimor::AddTrayIcon()
{
    TrayIcon* tray = Platform().trayIcon;
    tray->setTaskbarEntryHidden(this, true);
    QString tip = windowTitle();
    if (isMovieLoaded()) {
        const MovieFacts facts = Movies->Facts();
        tip += QStringLiteral("\n  ") + QFileInfo(facts.fileName).fileName();
        tip += QStringLiteral("\n  - ") + GetAviTag(facts.fileName).toUpper();
        tip += QStringLiteral("\n  - %1x%2").arg(facts.sourceWidth).arg(facts.sourceHeight);
        tip += QStringLiteral("\n  - ") + FormatFloatDot(Movie.Fps) + QStringLiteral("fps");
        tip += QStringLiteral("\n  - ") + facts.fileSize;
    }
    TrayTipBuffer = tip.left(1023);
    tray->add(AppIconCopy, TrayTipBuffer.left(TrayIcon::MaxTipLength));
}

void TFormTavimor::RemoveTrayIcon()
{
    TrayIcon* tray = Platform().trayIcon;
    tray->setTaskbarEntryHidden(this, false);
    tray->remove();
}

void TFormTavimor::WMTrayIcon(int click, QPoint globalPos)
{
    switch (TrayIcon::Click(click)) {
    case TrayIcon::Click::Left:
    case TrayIcon::Click::Double:
        if (Ini.TrayIcon == 3 && !isMinimized())
            MinimizeApplication();
        else
            RestoreApplication();
        break;
    case TrayIcon::Click::Right:
        RestoreApplication();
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
        MinimizedByHotKey = true;
        MinimizeApplication();
        return;
    }
    RestoreApplication();
    if (AppInfo->ModalCount == 0)
        Platform().windows->activate(this);
}

void TFormTavimor::TBXItemMinimizeClick()
{
    if (isMinimized())
        RestoreApplication();
    else
        MinimizeApplication();
}

void TFormTavimor::MinimizeApplication()
{
    if (isMinimized())
        AppMinimize();
    else
        showMinimized(); // the window's state change runs AppMinimize
}

void TFormTavimor::RestoreApplication()
{
    if (m_minimized)
        AppRestore();
}

void TFormTavimor::AppMinimize()
{
    if (m_minimizing || m_minimized)
        return;
    m_minimizing = true;
    const auto done = qScopeGuard([this] { m_minimizing = false; });

    if (Ini.TrayIcon == 3 || Ini.TrayIcon == 2 || (Ini.TrayIcon == 1 && MinimizedByHotKey))
        AddTrayIcon();
    if (Ini.PauseOnMinimize && isMovieLoaded()) {
        PausedByMinimize = Player->PlayState() == PlayerPlayState::Playing;
        QuietMessages quiet;
        if (PausedByMinimize)
            Player->Pause();
    }
    if (!isMinimized())
        showMinimized();
    m_minimized = true;

    SavedControlPanelVisible = FormControlPanel && FormControlPanel->isVisible();
    SavedSliderPanelVisible = FormControlPanelControls && FormControlPanelControls->isVisible();
    for (QWidget* w : satelliteWindows())
        w->hide();
}

void TFormTavimor::AppRestore()
{
    if (m_restoring || !m_minimized)
        return;
    m_restoring = true;
    const auto done = qScopeGuard([this] { m_restoring = false; });
    m_minimized = false;

    MinimizedByHotKey = false;
    if (Ini.TrayIcon == 3)
        Platform().trayIcon->setTaskbarEntryHidden(this, true);
    else
        RemoveTrayIcon();
    if (isMinimized())
        setWindowState(windowState() & ~Qt::WindowMinimized);
    Platform().windows->activate(this);

    if (FormControlPanel)
        FormControlPanel->setVisible(SavedControlPanelVisible);
    if (FormControlPanelControls)
        FormControlPanelControls->setVisible(SavedSliderPanelVisible);
    if (FormPlayLista) {
        const bool playlist = Ini.PlayListaShow && (!Screen.FullScreen || SavedControlPanelVisible);
        FormPlayLista->setVisible(playlist);
    }
    for (QWidget* w : satelliteWindows())
        if (w != FormControlPanel && w != FormControlPanelControls && w != FormPlayLista)
            w->show();

    if (!Host.PluginMode) {
        setAcceptDrops(true);
        for (QWidget* w : std::initializer_list<QWidget*>{FormMP, FormPlayLista})
            if (w)
                w->setAcceptDrops(true);
    }
    FocusMainWindow();

    if (Ini.PauseOnMinimize) {
        QuietMessages quiet;
        if (isMovieLoaded() && PausedByMinimize)
            Player->Play();
    }
    // The mark is used once: a later restore never starts a movie the user paused.
    PausedByMinimize = false;
}

void TFormTavimor::AppActivate()
{
    if (Host.PluginMode) {
        SendToHost(199912, 1);
        return;
    }
    if (!Ini.PauseOnDeactivate || Ini.isStayOnTop)
        return;
    {
        QuietMessages quiet;
        if (isMovieLoaded() && PausedByDeactivate)
            Player->Play();
    }
    PausedByDeactivate = false;
}

void TFormTavimor::AppDeactivate()
{
    if (Host.PluginMode || !Ini.PauseOnDeactivate || Ini.isStayOnTop || !isMovieLoaded())
        return;
    PausedByDeactivate = Player->PlayState() == PlayerPlayState::Playing;
    QuietMessages quiet;
    if (PausedByDeactivate)
        Player->Pause();
}

void TFormTavimor::Zapiszaktualneustawieniajakodomylne1Click()
{
    if (Screen.FullScreen)
        return;
    // The power-off-after-the-movie toggle is kept for a start that resumes the movie.
    Ini.AutoTurnOffComputer = Action(QStringLiteral("TBXTBShDown"))->isChecked();
    QString error;
    if (!SaveSettings(true, false, false, &error))
        AppInfo->MessageBox(LangStr[LangId::FileSubstituteError] + QStringLiteral("\n\n") + error,
                            LangStr[LangId::CaptionError], MsgBox::IconError);
}

void TFormTavimor::Zapiszustawieniawideojakodomylne1Click()
{
    // Embedded, the program keeps only the per-movie file: the user's defaults stay.
    if (Host.PluginMode)
        return;
    QString error;
    if (!SaveSettings(false, true, false, &error))
        AppInfo->MessageBox(error, LangStr[LangId::CaptionError], MsgBox::IconError);
}

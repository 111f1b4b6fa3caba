// System commands of the main window: instances, embedding, tray, hot key, settings.
#include "mainwindow/formtavimor.h"

#include "mainwindow/subtitlefiles.h"
#include "settings/settingsio.h"
#include "settings/tappinfo.h"

#include <QCoreApplication>
#include <QFileInfo>

bool TFormTavimor::HandOverToRunningInstance()
{
    return false; // this copy runs as the only one
}

void TFormTavimor::ProcessArguments()
{
    // For now only subtitle files are taken from the command line; movies, playlists and
    // the options come with command-line handling.
    const QStringList args = QCoreApplication::arguments();
    for (qsizetype i = 1; i < args.size(); ++i) {
        const QString& arg = args[i];
        for (const char* ext : {"txt", "ssa", "srt", "sub", "smi"}) {
            if (HasExtension(arg, QLatin1String(ext))) {
                OpenSubtitleFile(QFileInfo(arg).absoluteFilePath(), false, false, true, true);
                break;
            }
        }
    }
}

void TFormTavimor::WMDropFiles(const QStringList&)
{
    // Dropped files are not taken yet.
}

void TFormTavimor::InstallPluginAppMessage()
{
    // Remote control by the host is not built yet.
}

void TFormTavimor::GreetHost()
{
    // Remote control by the host is not built yet.
}

void TFormTavimor::AppActivate()
{
    // Activation handling is not built yet.
}

void TFormTavimor::AppDeactivate()
{
    // Activation handling is not built yet.
}

void TFormTavimor::AppRestore()
{
    // Minimise and restore handling is not built yet.
}

void TFormTavimor::AppMinimize()
{
    // Minimise and restore handling is not built yet.
}

void TFormTavimor::WMHotKey(int)
{
    // The global hot key's action is not built yet.
}

void TFormTavimor::AddTrayIcon()
{
    // The tray icon is not built yet.
}

void TFormTavimor::RemoveTrayIcon()
{
    // The tray icon is not built yet.
}

void TFormTavimor::HandleMouseWheel(int)
{
    // The wheel's volume change is not built yet.
}

void TFormTavimor::AssociateAllVideoFiles()
{
    // File associations are not built yet.
}

void TFormTavimor::ShowSupportWindow()
{
    // The support window is not built yet.
}

void TFormTavimor::Zapiszaktualneustawieniajakodomylne1Click()
{
    if (FullScreen)
        return;
    SaveSettings(Ini, *AppInfo, true, false, false);
}

void TFormTavimor::FreeDisplayModeList()
{
    // No display-mode list is built yet.
}

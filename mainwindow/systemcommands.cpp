// System commands of the main window: instances, embedding, tray, hot key, settings.
#include "mainwindow/formtavimor.h"

#include "language/langstr.h"
#include "mainwindow/subtitlefiles.h"
#include "playback/formplaylista.h"
#include "settings/settingsio.h"
#include "settings/tappinfo.h"

#include <QCoreApplication>
#include <QFileInfo>

bool TFormTavimor::HandOverToRunningInstance()
{
    return false; // this copy runs as the only one
}

void TFormTavimor::ProcessArguments(const QStringList& args)
{
    // Subtitle files open at once; the first other path is the movie, opened after them
    // with its own subtitles unless some were given. The options and the playlist come
    // with command-line handling.
    bool subtitleGiven = false;
    QString movie;
    for (qsizetype i = 1; i < args.size(); ++i) {
        const QString& arg = args[i];
        bool subtitles = false;
        for (const char* ext : {"txt", "ssa", "srt", "sub", "smi"})
            subtitles = subtitles || HasExtension(arg, QLatin1String(ext));
        if (subtitles) {
            subtitleGiven = true;
            OpenSubtitleFile(QFileInfo(arg).absoluteFilePath(), false, false, true, true);
        } else if (movie.isEmpty() && !arg.startsWith(QLatin1String("--"))) {
            movie = QFileInfo(arg).absoluteFilePath();
        }
    }
    if (!movie.isEmpty() &&
        OpenVideoFile(movie, !subtitleGiven && Ini.CheckForOtherSub, !subtitleGiven && Ini.AutoOpenSubtitle, true,
                      false, 0))
        FormPlayLista->NewList(movie);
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
    QString error;
    if (!SaveSettings(Ini, *AppInfo, true, false, false, &error))
        AppInfo->MessageBox(LangStr[LangId::FileSubstituteError] + QStringLiteral("\n\n") + error,
                            LangStr[LangId::CaptionError], MsgBox::IconError);
}

void TFormTavimor::Zapiszustawieniawideojakodomylne1Click()
{
    // Embedded, the program keeps only the per-movie file: the user's defaults stay.
    if (PluginMode)
        return;
    QString error;
    if (!SaveSettings(Ini, *AppInfo, false, true, false, &error))
        AppInfo->MessageBox(error, LangStr[LangId::CaptionError], MsgBox::IconError);
}

void TFormTavimor::FreeDisplayModeList()
{
    // No display-mode list is built yet.
}

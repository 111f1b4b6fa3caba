// System commands of the main window: instances, embedding, tray, hot key, settings.
#include "mainwindow/formtavimor.h"

#include "language/fileproblem.h"
#include "language/langstr.h"
#include "mainwindow/subtitlefiles.h"
#include "playback/formplaylista.h"
#include "settings/settingsio.h"
#include "settings/tappinfo.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <limits>

bool TFormTavimor::HandOverToRunningInstance()
{
    return false; // this copy runs as the only one
}

void TFormTavimor::ProcessArguments(const QStringList& args)
{
    // Subtitle files open at once; the first other path is the movie, opened after them
    // with its own subtitles unless some were given. The options and the playlist come
    // with command-line handling.
    // Files that cannot be opened (missing, a folder, a pipe or device, too large,
    // unreadable) are skipped and named together in one message.
    bool subtitleGiven = false;
    QString movie;
    QList<UnopenedFile> unopened;
    const auto readable = [&unopened](const QString& path, qint64 maxBytes) {
        const TextFile::ReadProblem problem = TextFile::check(path, maxBytes);
        if (problem != TextFile::ReadProblem::None)
            unopened.append({path, problem});
        return problem == TextFile::ReadProblem::None;
    };
    for (qsizetype i = 1; i < args.size(); ++i) {
        const QString& arg = args[i];
        bool subtitles = false;
        for (const char* ext : {"txt", "ssa", "srt", "sub", "smi"})
            subtitles = subtitles || HasExtension(arg, QLatin1String(ext));
        if (subtitles) {
            const QString path = QFileInfo(arg).absoluteFilePath();
            if (!readable(path, TextFile::MaxSubtitleFileBytes))
                continue;
            subtitleGiven = true;
            OpenSubtitleFile(path, false, false, true, true);
        } else if (movie.isEmpty() && !arg.startsWith(QLatin1String("--"))) {
            const QString path = QFileInfo(arg).absoluteFilePath();
            if (readable(path, std::numeric_limits<qint64>::max()))
                movie = path;
        }
    }
    if (!unopened.isEmpty())
        AppInfo->MessageBox(UnopenedFilesMessage(unopened, Ini.LanguageFile), LangStr[LangId::CaptionError],
                            MsgBox::IconError);
    if (!movie.isEmpty() &&
        OpenVideoFile(movie, !subtitleGiven && Ini.CheckForOtherSub, !subtitleGiven && Ini.AutoOpenSubtitle, true,
                      false, 0))
        FormPlayLista->NewList(movie);
}

void TFormTavimor::WMDropFiles(const QStringList&)
{
    // Seam: filled by the drop handler.
}

void TFormTavimor::AppActivate()
{
    // Seam: filled by activation handling.
}

void TFormTavimor::AppDeactivate()
{
    // Seam: filled by activation handling.
}

void TFormTavimor::AppRestore()
{
    // Seam: filled by minimise and restore handling.
}

void TFormTavimor::AppMinimize()
{
    // Seam: filled by minimise and restore handling.
}

void TFormTavimor::WMHotKey(int)
{
    // Seam: filled by the global hot key's action.
}

void TFormTavimor::AddTrayIcon()
{
    // Seam: filled by the tray icon.
}

void TFormTavimor::RemoveTrayIcon()
{
    // Seam: filled by the tray icon.
}

void TFormTavimor::HandleMouseWheel(int)
{
    // Seam: filled by the wheel's volume change.
}

void TFormTavimor::AssociateAllVideoFiles()
{
    // Seam: filled by file associations.
}

void TFormTavimor::ShowSupportWindow()
{
    // Seam: filled by the support window.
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

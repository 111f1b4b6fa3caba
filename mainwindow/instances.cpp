// The command line, the hand-over between copies of the program and dropped files.
#include "mainwindow/formtavimor.h"

#include "language/fileproblem.h"
#include "language/langstr.h"
#include "mainwindow/commandline.h"
#include "mainwindow/globals.h"
#include "mainwindow/subtitlefiles.h"
#include "playback/formplaylista.h"
#include "platform/core/textfile.h"
#include "platform/instancechannel.h"
#include "platform/services.h"
#include "platform/windowcontrol.h"
#include "playback/mediaplayernew.h"
#include "settings/tappinfo.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTimer>
#include <limits>

bool TFormTavimor::HandOverToRunningInstance()
{
    InstanceChannel* channel = Platform().instances;
    connect(channel, &InstanceChannel::copyData, this, &TFormTavimor::WMCopyData, Qt::UniqueConnection);
    // The running copy has a working folder of its own: relative paths are made whole
    // here. When a copy holds the lock but does not answer (it hangs or is not ours),
    // this copy starts on its own without listening.
    if (channel->start(AbsoluteArguments(CommandLine().mid(1), QDir::currentPath())) != InstanceStart::HandedOver)
        return false;
    HandOverDone = true;
    return true;
}

void TFormTavimor::ProcessArguments(const QStringList& args)
{
    const ArgumentPlan plan = ReadArguments(args);
    if (!plan.badStart.isEmpty())
        AppInfo->MessageBox(LangStr[LangId::IncorrectVal] + QStringLiteral("\n\n") + plan.badStart,
                            LangStr[LangId::CaptionWarning], MsgBox::IconWarning);

    // Files that cannot be opened (missing, a pipe or device, too large, unreadable) are
    // skipped and named together in one message; folders are playlist entries.
    QList<UnopenedFile> unopened;
    const auto readable = [&unopened](const QString& path, qint64 maxBytes) {
        const TextFile::ReadProblem problem = TextFile::check(path, maxBytes);
        if (problem != TextFile::ReadProblem::None)
            unopened.append({path, problem});
        return problem == TextFile::ReadProblem::None;
    };
    QStringList subtitles;
    for (const QString& path : plan.subtitles) {
        const QString full = QFileInfo(path).absoluteFilePath();
        if (readable(full, TextFile::MaxSubtitleFileBytes))
            subtitles << full;
    }
    QStringList playlist;
    for (const QString& path : plan.playlist) {
        const QString full = QFileInfo(path).absoluteFilePath();
        if (QFileInfo(full).isDir() || readable(full, std::numeric_limits<qint64>::max()))
            playlist << full;
    }
    if (!unopened.isEmpty() && Host.PluginMode)
        ReportOpenFailureToHost(); // an embedded copy shows no box: the host hears of it
    else if (!unopened.isEmpty())
        AppInfo->MessageBox(UnopenedFilesMessage(unopened, Ini.LanguageFile), LangStr[LangId::CaptionError],
                            MsgBox::IconError);

    // Subtitles replace the editor's text only once the user let the old text go.
    for (const QString& path : subtitles) {
        if (!QuerySaveSubtitles())
            break;
        OpenSubtitleFile(path, false, false, true, true);
    }
    if (playlist.isEmpty())
        return;

    const bool subtitleGiven = !subtitles.isEmpty();
    FormPlayLista->ClearList();
    for (const QString& full : playlist) {
        if (HasExtension(full, QStringLiteral("lzp")))
            FormPlayLista->LoadFromFile(full);
        else
            FormPlayLista->AddFile(full);
    }
    FormPlayLista->SelectItem(0);
    const QString movie = FormPlayLista->GetCurrentFileName();
    if (movie.isEmpty())
        return;
    if (!Movies->OpenVideoFile(movie, !subtitleGiven && Ini.CheckForOtherSub, !subtitleGiven && Ini.AutoOpenSubtitle, true,
                       plan.startGiven, plan.start)) {
        PlayerEndOfStream();
        return;
    }
    if (plan.autoplay && !Ini.AutoPlayMovie)
        Movies->StartAutoPlayTimer();
    if (plan.fullScreen && !Ini.AutoFullScreen && isMovieLoaded())
        StartAutoFullScreenTimer();
}

void TFormTavimor::WMDropFiles(const QStringList& paths)
{
    raise();
    if (AppInfo->ModalCount == 0)
        Platform().windows->activate(this);
    const QString before = Player ? Player->FileName() : QString();
    ProcessArguments(paths);
    update();
    Movie.OpenedFromCommandLine = false;
    if (Ini.AutoFullScreenMenu && isMovieLoaded() && Player->FileName() != before)
        SetFullScreen(true, false);
}

void TFormTavimor::WMCopyData(qint64, qint64 tag, const QByteArray& payload)
{
    if (tag != InstanceMessage::HostFilesTag && tag != InstanceMessage::HandOverTag)
        return;
    if (StartDone && RefusedForDialog())
        return;
    // Files that arrive during the start, or while earlier ones are being opened (a file
    // manager opening several files at once), wait for their turn.
    QueuedHandOvers.append({tag, payload});
    if (StartDone)
        RunQueuedHandOvers();
}

void TFormTavimor::RunQueuedHandOvers()
{
    // One list at a time: opening one runs event loops in which the next may arrive.
    if (CopyDataBusy)
        return;
    CopyDataBusy = true;
    const auto done = qScopeGuard([this] { CopyDataBusy = false; });
    while (!QueuedHandOvers.isEmpty()) {
        const auto [tag, payload] = QueuedHandOvers.takeFirst();
        TakeCopyData(tag, payload);
    }
}

bool TFormTavimor::RefusedForDialog()
{
    if (AppInfo->ModalCount == 0)
        return false;
    // A dialog is open: the files are not taken, the user hears why.
    PlayerEnter();
    QApplication::beep();
    return true;
}

void TFormTavimor::TakeCopyData(qint64 tag, const QByteArray& payload)
{
    if (RefusedForDialog())
        return;

    if (tag == InstanceMessage::HostFilesTag) {
        QByteArray text = payload.left(payload.indexOf('\0') < 0 ? payload.size() : payload.indexOf('\0'));
        if (!text.endsWith('*'))
            text += '*';
        if (isMinimized())
            AppRestore();
        ProcessArguments(SplitHandOverArguments(text));
        return;
    }
    const QStringList list = DecodeArgumentList(payload);
    AppRestore();
    if (!isMinimized())
        Platform().windows->activate(this);
    if (list.size() > 1 && list[0] == QLatin1String("--plugin")) {
        // A new host for an embedded copy; a copy of its own never takes these as paths.
        if (Host.PluginMode)
            RetargetHost(list[1].toLongLong());
        return;
    }
    if (Host.PluginMode)
        return;
    ProcessArguments(list);
    Movie.OpenedFromCommandLine = true;
    if (Ini.AutoFullScreen && isMovieLoaded())
        StartAutoFullScreenTimer();
}

void TFormTavimor::StartAutoFullScreenTimer()
{
    if (!AutoFullScreenTimer)
        AutoFullScreenTimer = makeTimer("AutoFullScreenTimer", 100, &TFormTavimor::TimerAutoFSTimer);
    AutoFullScreenTimer->start();
}

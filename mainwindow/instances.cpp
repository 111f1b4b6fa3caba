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
#include <QFileInfo>
#include <QScopeGuard>
#include <QTimer>
#include <limits>

bool TFormTavimor::HandOverToRunningInstance()
{
    InstanceChannel* channel = Platform().instances;
    connect(channel, &InstanceChannel::copyData, this, &TFormTavimor::WMCopyData, Qt::UniqueConnection);
    if (channel->claim())
        return false;
    // Another copy holds the lock. When it does not answer (it hangs or is not ours),
    // this copy starts on its own without listening.
    if (!channel->handOver(CommandLine().mid(1)))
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
    if (!unopened.isEmpty())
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
    if (!OpenVideoFile(movie, !subtitleGiven && Ini.CheckForOtherSub, !subtitleGiven && Ini.AutoOpenSubtitle, true,
                       plan.startGiven, plan.start)) {
        PlayerEndOfStream();
        return;
    }
    if (plan.autoplay && !Ini.AutoPlayMovie)
        StartAutoPlayTimer();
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
    // A second message that arrives while one is handled (through a dialog's own event
    // loop) is not taken.
    if (CopyDataBusy)
        return;
    CopyDataBusy = true;
    const auto done = qScopeGuard([this] { CopyDataBusy = false; });

    if (tag == InstanceMessage::HostFilesTag) {
        QByteArray text = payload.left(payload.indexOf('\0') < 0 ? payload.size() : payload.indexOf('\0'));
        if (!text.endsWith('*'))
            text += '*';
        if (isMinimized())
            AppRestore();
        ProcessArguments(SplitHandOverArguments(text));
        return;
    }
    if (tag != InstanceMessage::HandOverTag)
        return;
    const QStringList list = SplitHandOverArguments(payload);
    if (!StartDone) {
        QueuedHandOvers << list;
        return;
    }
    if (AppInfo->ModalCount > 0) {
        // A dialog is open: the arguments are not taken, the user hears why.
        PlayerEnter();
        QApplication::beep();
        return;
    }
    AppRestore();
    if (!isMinimized())
        Platform().windows->activate(this);
    if (list.size() > 1 && list[0] == QLatin1String("--plugin")) {
        // A new host for an embedded copy; a copy of its own never takes these as paths.
        if (PluginMode)
            RetargetHost(list[1].toLongLong());
        return;
    }
    if (PluginMode)
        return;
    ProcessArguments(list);
    Movie.OpenedFromCommandLine = true;
    if (Ini.AutoFullScreen && isMovieLoaded())
        StartAutoFullScreenTimer();
}

void TFormTavimor::RunQueuedHandOvers()
{
    while (!QueuedHandOvers.isEmpty()) {
        const QStringList list = QueuedHandOvers.takeFirst();
        WMCopyData(InstanceMessage::CopyDataSender, InstanceMessage::HandOverTag, JoinHandOverArguments(list));
    }
}

void TFormTavimor::StartAutoFullScreenTimer()
{
    if (!AutoFullScreenTimer)
        AutoFullScreenTimer = makeTimer("AutoFullScreenTimer", 100, &TFormTavimor::TimerAutoFSTimer);
    AutoFullScreenTimer->start();
}

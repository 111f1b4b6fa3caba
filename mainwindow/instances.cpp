// The command line, the hand-over between copies of the program and dropped files.
#include "mainwindow/instances.h"

#include "mainwindow/formtavimor.h"
#include "mainwindow/hostlink.h"
#include "mainwindow/moviesession.h"

#include "language/applylanguage.h"
#include "language/fileproblem.h"
#include "language/langstr.h"
#include "mainwindow/commandline.h"
#include "mainwindow/subtitlefiles.h"
#include "playback/formplaylista.h"
#include "playback/moviedisplays.h"
#include "playback/playlistfile.h"
#include "platform/core/textfile.h"
#include "platform/instancechannel.h"
#include "platform/services.h"
#include "platform/windowcontrol.h"
#include "playback/mediaplayernew.h"
#include "settings/settingsio.h"
#include "settings/settingsstore.h"
#include "settings/tappinfo.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <limits>

namespace {

// How often lists kept for a dialog look whether it is closed.
constexpr int DialogWaitMs = 100;

// The arguments a message names: the first ones, each kept to a length a box shows.
QString NamedArguments(const QStringList& args)
{
    QStringList named;
    for (const QString& arg : args.mid(0, UnopenedFilesShown))
        named << PathShownInBox(arg);
    if (args.size() > UnopenedFilesShown)
        named << QStringLiteral("\u2026");
    return named.join(QStringLiteral("\\n"));
}

} // namespace

Instances::Instances(CommandContext context, const HostLink& host, std::unique_ptr<InstancesWindow> window)
    : m_context(context)
    , m_host(host)
    , m_window(std::move(window))
    , m_keeping(std::make_shared<std::atomic<bool>>(true))
    , m_dialogWait(std::make_unique<QTimer>())
{
    m_dialogWait->setSingleShot(true);
    m_dialogWait->setInterval(DialogWaitMs);
    QObject::connect(m_dialogWait.get(), &QTimer::timeout, m_dialogWait.get(), [this] { RunQueuedHandOvers(); });
    // Asked on the channel's own thread for every starting copy and every list: it reads
    // only whether the program is closing (the channel itself counts what waits).
    Platform().instances->setKeepGate([keeping = m_keeping] { return keeping->load(); });
}

Instances::~Instances() = default;

bool Instances::HandOverToRunningInstance()
{
    InstanceChannel* channel = Platform().instances;
    // The running copy has a working folder of its own: relative paths are made whole
    // here. A host's start goes to the running embedded copy, the user's start to the
    // user's running copy; without one this copy becomes it. When a copy holds the lock
    // but does not answer (it hangs or is not ours), or the copy that answers is of the
    // other kind, this copy starts on its own without listening.
    const std::optional<HostArguments> host = ReadHostArguments(CommandLine());
    const QStringList args = AbsoluteArguments(CommandLine().mid(1), QDir::currentPath());
    const InstanceStart start = channel->start(args, host && host->pluginMode);
    switch (start) {
    case InstanceStart::HandedOver:
        HandOverDone = true;
        return true;
    case InstanceStart::NotKept:
    case InstanceStart::Crowded:
    case InstanceStart::TooLarge:
        // The running copy would not take the files and this copy does not run beside it:
        // nothing is opened, and the user hears why (a host from the exit status).
        HandOverNotKept = true;
        tellNotKept(args, host && host->pluginMode, start);
        return true;
    case InstanceStart::Claimed:
    case InstanceStart::Alone:
        break;
    }
    return false;
}

void Instances::tellNotKept(const QStringList& args, bool embedded, InstanceStart why) const
{
    // The settings are not read in a copy that ends: the language is the one they name.
    const SettingsStore store(m_context.settings.Keep_Settings_in_system_Registry);
    QString language =
        PlainFileName(store.StoreReadString(QStringLiteral("Settings"), QStringLiteral("LanguageFile"), QString()));
    if (LanguageFilePath(language).isEmpty())
        language = QStringLiteral("english.slg");
    QString text;
    if (why == InstanceStart::TooLarge) {
        // The cause, and a way that works: smaller parts, or a playlist file that names them.
        const QString load = StripMenuMarks(LanguageText("FormPlayLista", "TBXSubmenuItemList_Cpt", language))
                             + QStringLiteral(" > ")
                             + StripMenuMarks(LanguageText("FormPlayLista", "TBXItemLoad_Cpt", language));
        text = MainWindowText("HandOverTooLarge", language)
                   .arg(QString::number(args.size()),
                        TAppInfo::FormatSize(double(EncodeArgumentList(args).size()), false),
                        TAppInfo::FormatSize(double(MaxFramePayload), false), load, NamedArguments(args));
    } else {
        // Busy with other connections (other processes hold them), or keeping no files now.
        text = MainWindowText(why == InstanceStart::Crowded ? "HandOverCrowded" : "HandOverNotKept", language)
                   .arg(NamedArguments(args));
    }
    std::fprintf(stderr, "tavimor: %s\n", qPrintable(QString(text).replace(QLatin1String("\\n"), QLatin1String("\n"))));
    if (!embedded)
        m_context.app.MessageBox(text, LanguageText("TypeMessages", "Error", language), MsgBox::IconError | MsgBox::Ok);
}

bool Instances::ProcessArguments(const QStringList& args)
{
    const ArgumentPlan plan = ReadArguments(args);
    if (!plan.badStart.isEmpty())
        m_context.app.MessageBox(LangStr[LangId::IncorrectVal] + QStringLiteral("\n\n") + plan.badStart,
                            LangStr[LangId::CaptionWarning], MsgBox::IconWarning);

    // Files that cannot be opened (missing, a pipe or device, too large, unreadable) are
    // skipped and named together in one message; folders are playlist entries. A file in
    // a subtitle format the program does not read is named as such and takes no place in
    // the playlist: known by its extension, or by its marks where the start of a file
    // that is no movie of a known type and no larger than a subtitle file is text.
    QList<UnopenedFile> unopened;
    QList<std::pair<QString, const ForeignFormat*>> foreign;
    const auto readable = [&unopened](const QString& path, qint64 maxBytes) {
        const TextFile::ReadProblem problem = TextFile::check(path, maxBytes);
        if (problem != TextFile::ReadProblem::None)
            unopened.append({path, problem});
        return problem == TextFile::ReadProblem::None;
    };
    const auto ownFormat = [&foreign](const QString& path, bool lookAtStart) {
        const ForeignFormat* format = ForeignFormatOfFile(path, lookAtStart);
        if (format)
            foreign.append({path, format});
        return format == nullptr;
    };
    QStringList subtitles;
    for (const QString& path : plan.subtitles) {
        const QString full = QFileInfo(path).absoluteFilePath();
        if (readable(full, TextFile::MaxSubtitleFileBytes) && ownFormat(full, true))
            subtitles << full;
    }
    // Of the others, only what could be a subtitle file is looked into.
    const auto mayBeSubtitles = [this](const QString& path) {
        return MovieExtensionIndex(path, m_context.settings.Association) == 0
               && QFileInfo(path).size() <= TextFile::MaxSubtitleFileBytes;
    };
    QStringList playlist;
    for (const QString& path : plan.playlist) {
        const QString full = QFileInfo(path).absoluteFilePath();
        if (QFileInfo(full).isDir()
            || (readable(full, std::numeric_limits<qint64>::max())
                && (IsPlaylistFile(full) || ownFormat(full, mayBeSubtitles(full)))))
            playlist << full;
    }
    if ((!unopened.isEmpty() || !foreign.isEmpty()) && m_host.PluginMode) {
        m_window->ReportOpenFailureToHost(); // an embedded copy shows no box: the host hears of it
    } else {
        for (const auto& [path, format] : std::as_const(foreign))
            m_window->ReportForeignFile(path, *format);
        if (!unopened.isEmpty())
            m_context.app.MessageBox(UnopenedFilesMessage(unopened, m_context.settings.LanguageFile),
                                     LangStr[LangId::CaptionError], MsgBox::IconError);
    }

    // Subtitles named after the list's second movie are that movie's, or a later one's:
    // they are not opened with the first, nor converted at its rate.
    if (!plan.laterSubtitles.isEmpty())
        m_context.app.MessageBox(MainWindowText("SubtitlesOfLaterMovies", m_context.settings.LanguageFile)
                                     .arg(NamedArguments(plan.laterSubtitles)),
                                 LangStr[LangId::CaptionInformation], MsgBox::IconInformation);

    // Subtitles replace the editor's text only once the user let the old text go: asked
    // before a movie named with them opens, so that what is saved goes with the movie it
    // was written for. Cancel leaves everything as it was: the text, the movie and the list.
    // A file the text is of already (taken back from its recovery copy, or opened and
    // changed before) is the text the user works on: it is not read again, and nothing is
    // asked for it.
    const auto held = [this](const QString& path) { return m_context.document.IsTextOf(path); };
    const bool subtitleGiven = !subtitles.isEmpty();
    if (!std::all_of(subtitles.cbegin(), subtitles.cend(), held) && !m_window->QuerySaveSubtitles())
        return false;
    // askRate: an import is converted at a rate the user gives, not at the one in use.
    const auto openSubtitles = [&](bool askRate) {
        for (const QString& path : std::as_const(subtitles)) {
            if (held(path))
                m_window->KeepTextAsSubtitles();
            else
                m_window->OpenSubtitleFile(path, askRate);
        }
    };

    // The list is replaced only by what could be read: a playlist file that cannot be
    // read leaves it (and the movie playing) as it was. Subtitles named with no movie are
    // the open movie's, if any; subtitles named with a movie that does not open (missing,
    // unreadable, refused, or refused by the engine) are not: while another movie stays
    // open its rate is not taken without asking.
    const bool movieNamed = !plan.playlist.isEmpty();
    const auto openWithoutTheirMovie = [&] { openSubtitles(movieNamed && m_window->MovieLoaded()); };
    if (playlist.isEmpty() || !FormPlayLista->ReplaceList(playlist)) {
        openWithoutTheirMovie();
        return true;
    }
    FormPlayLista->SelectItem(0);
    const QString movie = FormPlayLista->GetCurrentFileName();
    if (movie.isEmpty()) {
        openWithoutTheirMovie();
        return true;
    }
    // Subtitles named with a movie open once it is open: they are its subtitles, and a
    // SubRip file among them is converted at its frame rate.
    const TIni& ini = m_context.settings;
    if (!m_window->OpenMovie(movie, !subtitleGiven && ini.CheckForOtherSub, !subtitleGiven && ini.AutoOpenSubtitle,
                             plan.startGiven, plan.start)) {
        openWithoutTheirMovie();
        m_window->MovieNotOpened();
        return true;
    }
    openSubtitles(false);
    if (plan.autoplay && !ini.AutoPlayMovie)
        m_window->StartAutoPlay();
    if (plan.fullScreen && !ini.AutoFullScreen && m_window->MovieLoaded())
        m_window->StartAutoFullScreen();
    return true;
}

void Instances::TakeOrQueue(qint64 tag, const QByteArray& payload)
{
    if (tag != InstanceMessage::HostFilesTag && tag != InstanceMessage::HandOverTag)
        return;
    // Files that arrive during the start, while earlier ones are being opened (a file
    // manager opening several files at once) or while a dialog is open, wait for their
    // turn: the starting copy was told they are kept.
    QueuedHandOvers.append({tag, payload});
    countWaiting();
    if (!StartDone)
        return;
    if (dialogOpen())
        m_window->FilesWaitForDialog();
    RunQueuedHandOvers();
}

void Instances::RunQueuedHandOvers()
{
    // One list at a time: opening one runs event loops in which the next may arrive.
    if (CopyDataBusy)
        return;
    CopyDataBusy = true;
    const auto done = qScopeGuard([this] { CopyDataBusy = false; });
    while (!QueuedHandOvers.isEmpty()) {
        if (dialogOpen()) {
            waitForDialogs();
            return;
        }
        const auto [tag, payload] = QueuedHandOvers.takeFirst();
        countWaiting();
        TakeCopyData(tag, payload);
    }
}

void Instances::KeepHandOvers(bool keep)
{
    *m_keeping = keep;
}

bool Instances::dialogOpen() const
{
    return m_context.app.ModalCount != 0 || QApplication::activeModalWidget() != nullptr;
}

void Instances::waitForDialogs()
{
    if (!m_dialogWait->isActive())
        m_dialogWait->start();
}

void Instances::countWaiting()
{
    qint64 bytes = 0;
    for (const auto& list : std::as_const(QueuedHandOvers))
        bytes += list.second.size();
    Platform().instances->setWaiting(QueuedHandOvers.size(), bytes);
}

void Instances::TakeCopyData(qint64 tag, const QByteArray& payload)
{
    if (tag == InstanceMessage::HostFilesTag) {
        QByteArray text = payload.left(payload.indexOf('\0') < 0 ? payload.size() : payload.indexOf('\0'));
        if (!text.endsWith('*'))
            text += '*';
        m_window->RestoreIfMinimized();
        ProcessArguments(SplitHandOverArguments(text));
        return;
    }
    const QStringList list = DecodeArgumentList(payload);
    // Only a start of this copy's kind is for it: a host's start names a new host for an
    // embedded copy, the user's start brings files to a copy of the user's own. The
    // channel hands over no other; one that comes all the same is left alone.
    const bool hostsStart = list.value(0) == QLatin1String("--plugin");
    if (hostsStart != m_host.PluginMode)
        return;
    m_window->RestoreAndActivate();
    if (hostsStart) {
        if (list.size() > 1)
            m_window->RetargetHost(list[1].toLongLong());
        return;
    }
    if (!ProcessArguments(list))
        return; // the user kept what was open
    m_context.movie.OpenedFromCommandLine = true;
    if (m_context.settings.AutoFullScreen && m_window->MovieLoaded())
        m_window->StartAutoFullScreen();
}

// --- The main window's side ------------------------------------------------------------

namespace {

class WindowOfInstances final : public InstancesWindow {
public:
    explicit WindowOfInstances(TFormTavimor& window)
        : w(window)
    {
    }
    bool QuerySaveSubtitles() override { return w.Files->QuerySaveSubtitles(); }
    void OpenSubtitleFile(const QString& path, bool askRate) override
    {
        w.Files->OpenSubtitleFile(path, false, false, true, true, askRate ? ImportRate::Asked : ImportRate::InUse);
    }
    void KeepTextAsSubtitles() override { w.Files->KeepTextAsMovieSubtitles(); }
    void ReportForeignFile(const QString& path, const ForeignFormat& format) override
    {
        w.Files->ReportForeignSubtitleFile(path, format);
    }
    bool OpenMovie(const QString& path, bool searchOtherSubtitles, bool openSubtitles, bool useGivenPosition,
                   double position) override
    {
        return w.Movies->OpenVideoFile(path, searchOtherSubtitles, openSubtitles, true, useGivenPosition, position);
    }
    void MovieNotOpened() override { w.PlayerEndOfStream(); }
    bool MovieLoaded() const override { return w.isMovieLoaded(); }
    void StartAutoPlay() override { w.Movies->StartAutoPlayTimer(); }
    void StartAutoFullScreen() override { w.StartAutoFullScreenTimer(); }
    void ReportOpenFailureToHost() override { w.Host.ReportOpenFailure(); }
    void FilesWaitForDialog() override { w.PlayerEnter(); }
    void RestoreIfMinimized() override
    {
        if (w.isMinimized())
            w.AppRestore();
    }
    void RestoreAndActivate() override
    {
        w.AppRestore();
        if (!w.isMinimized())
            Platform().windows->activate(&w);
    }
    void RetargetHost(qint64 window) override { w.Hosting->RetargetHost(window); }

private:
    TFormTavimor& w;
};

} // namespace

std::unique_ptr<Instances> MakeWindowInstances(TFormTavimor& window)
{
    return std::make_unique<Instances>(window.Context(), window.Host, std::make_unique<WindowOfInstances>(window));
}

void TFormTavimor::WMDropFiles(const QStringList& paths)
{
    // The window comes to the front with the keyboard; while a dialog is open the files
    // are taken all the same and the dialog stays on top of the window.
    if (AppInfo->ModalCount == 0) {
        raise();
        Platform().windows->activate(this);
    }
    const QString before = Player ? Player->FileName() : QString();
    Copies->ProcessArguments(paths);
    update();
    Movie.OpenedFromCommandLine = false;
    if (Ini.AutoFullScreenMenu && isMovieLoaded() && Player->FileName() != before)
        FullScreen->SetFullScreen(true, false);
}

void TFormTavimor::WMCopyData(qint64, qint64 tag, const QByteArray& payload)
{
    Copies->TakeOrQueue(tag, payload);
}

void TFormTavimor::StartAutoFullScreenTimer()
{
    if (!AutoFullScreenTimer)
        AutoFullScreenTimer = makeTimer("AutoFullScreenTimer", 100, &TFormTavimor::TimerAutoFSTimer);
    AutoFullScreenTimer->start();
}

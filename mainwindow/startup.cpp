// Start-up of the main window: the creation handler, the first showing, the start timer
// and the auto-full-screen timer.
#include "mainwindow/formtavimor.h"

#include "engine/enginehost.h"
#include "language/applylanguage.h"
#include "language/fileproblem.h"
#include "language/langstr.h"
#include "mainwindow/commandline.h"
#include "mainwindow/dialogs/formpytanie12bladlinii.h"
#include "mainwindow/subtitleeditor.h"
#include "platform/blockeddrops.h"
#include "platform/core/programpaths.h"
#include "platform/crashresumeentry.h"
#include "platform/filetypes.h"
#include "platform/globalhotkey.h"
#include "platform/instancechannel.h"
#include "platform/processpriority.h"
#include "platform/screensaver.h"
#include "platform/services.h"
#include "playback/dockingengine.h"
#include "playback/formcontrolpanel.h"
#include "playback/formcontrolpanelcontrols.h"
#include "playback/formfsprogress.h"
#include "playback/formmessage.h"
#include "playback/formmp.h"
#include "playback/formnapis.h"
#include "playback/formplaylista.h"
#include "playback/mediaplayernew.h"
#include "playback/moviefiles.h"
#include "settings/settingsio.h"
#include "settings/systemhelpers.h"
#include "settings/tappinfo.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLocale>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <climits>
#include <cstdio>

namespace {

// Message boxes and message-table texts for the subtitle engine.
class MainWindowMessages final : public EngineMessages {
public:
    int MessageBox(const QString& text, const QString& caption, int flags) override
    {
        return AppInfo ? AppInfo->MessageBox(text, caption, flags) : 0;
    }
    QString Message(int entry) const override { return LangStr[entry]; }
    void Beep() override { QApplication::beep(); }
};

// What the question about an unrecognised line needs of the main window; the window is
// the one created last (none after it was destroyed).
class MainWindowLineErrorHost final : public LineErrorDialog::Host {
public:
    QPointer<TFormTavimor> window;

    bool CaretHidden() const override { return window && (window->Screen.FullScreen || window->Ini.CompactMode != 0); }
    bool RevealEditor() override
    {
        if (!window || window->Ini.EditorEnabled || window->Ini.CompactMode != 0 || window->Screen.FullScreen)
            return false;
        window->Picture->UpdateZoomCommands();
        window->Views->ShowEditorLayout(true, true);
        return true;
    }
    QString LanguageFile() const override { return window ? window->Ini.LanguageFile : QString(); }
};

// An integer argument of the command line; the default when it is missing or no number.
qint64 argumentNumber(const QStringList& args, int index, qint64 def)
{
    bool ok = false;
    const qint64 value = index < args.size() ? args[index].trimmed().toLongLong(&ok) : 0;
    return ok ? value : def;
}

// Without a subtitles folder in the settings, the one beside the program is made and
// stored.
void createSubtitlesFolder(TFormTavimor& w)
{
    if (w.Host.PluginMode || !w.Ini.SubtitlesFolder.isEmpty())
        return;
    w.Ini.SubtitlesFolder = QDir(ProgramPaths::writableProgramDir()).filePath(QStringLiteral("subs"));
    QDir().mkpath(w.Ini.SubtitlesFolder);
    // The program's own save: a store the user was just told cannot be written is not
    // told again.
    w.Settings->SaveSettingsOrTell(true, false, false, false);
}

// Status panels 4 and 5: the movie the next Play opens (the last one, or the playlist's)
// and its size.
void showStartFileInStatusBar(TFormTavimor& w)
{
    const auto present = [](const QString& path) { return !path.isEmpty() && IsVolumePresent(path); };
    QString file = w.Ini.LastMovieFilename;
    QString size;
    if (present(file) && QFileInfo(file).isFile()) {
        size = TAppInfo::FormatSize(double(TAppInfo::FileSize(file)), true);
    } else {
        file = FormPlayLista->GetCurrentFileName();
        size = present(file) ? TAppInfo::FormatSize(double(TAppInfo::FileSize(file)), true) : QStringLiteral("N/A");
    }
    w.StatusPanel(4)->setText(file);
    w.StatusPanel(5)->setText(size);
    w.Toolbars->EnablePlayCommands(present(file) && QFileInfo(file).isFile());
}

} // namespace

std::optional<HostArguments> ReadHostArguments(const QStringList& args)
{
    if (args.size() < 2)
        return std::nullopt;
    HostArguments host;
    host.pluginMode = args[1] == QLatin1String("--plugin");
    host.window = argumentNumber(args, 2, 0);
    const auto coordinate = [&args](int index, int def) {
        return int(qBound(qint64(INT_MIN), argumentNumber(args, index, def), qint64(INT_MAX)));
    };
    host.left = coordinate(3, host.left);
    host.top = coordinate(4, host.top);
    host.width = coordinate(5, host.width);
    host.height = coordinate(6, host.height);
    host.visible = argumentNumber(args, 7, 1) != 0;
    return host;
}

QRect KeepWindowReachable(const QRect& window, const QRect& desktop)
{
    constexpr int Margin = 50;
    QRect r = window;
    if (r.left() > desktop.x() + desktop.width() - Margin)
        r.moveLeft(desktop.x() + desktop.width() - Margin);
    if (r.top() > desktop.y() + desktop.height() - Margin)
        r.moveTop(desktop.y() + desktop.height() - Margin);
    if (r.left() + r.width() < desktop.x() + Margin)
        r.moveLeft(desktop.x() + Margin - r.width());
    if (r.top() + r.height() < desktop.y() + Margin)
        r.moveTop(desktop.y() + Margin - r.height());
    return r;
}

void SetToolWindowStyle(QWidget* window)
{
    // Windows over the picture are child widgets and have no taskbar button anyway.
    if (window && window->isWindow())
        window->setWindowFlag(Qt::Tool, true);
}

void TFormTavimor::FormCreate()
{
    Speech.Reset();

    Copies = MakeWindowInstances(*this);
    Help = std::make_unique<HelpCommands>(Context());
    Language = MakeWindowLanguageCommands(*this);
    Settings = MakeWindowSettingsCommands(*this);
    Options = MakeWindowOptionsCommands(*this);

    // An embedded start without a host window would leave a player nobody can drive or
    // end, holding the single-instance lock: it ends at once, telling the host's author
    // why, before it touches anything.
    if (const QString problem = HostStartProblem(CommandLine()); !problem.isEmpty()) {
        std::fprintf(stderr, "tavimor: %s\n", qPrintable(problem));
        Life.Terminating = true;
        Life.Closing = true;
        Life.ExitStatus = HostStartErrorStatus;
        return;
    }

    // The desktop starts the crash-resume entry only once: the copy it started removes it.
    CrashResumeEntry::current().remove();
    // The single-instance decision: a copy that handed its arguments to a running copy
    // leaves before its first showing.
    connect(Platform().instances, &InstanceChannel::copyData, this, &TFormTavimor::WMCopyData, Qt::UniqueConnection);
    if (Copies->HandOverToRunningInstance()) {
        move(x(), -5000);
        Life.Terminating = true;
        Life.Closing = true;
        if (Copies->HandOverNotKept)
            Life.ExitStatus = HandOverNotKeptStatus; // the files were not handed over: said already
        QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        return;
    }
    Copies->InstanceAtom = 1;

    // Embedded mode: "--plugin <host window> <left> <top> <width> <height> <visible>".
    Host.PluginMode = false;
    AppInfo->PluginMode = false;
    if (const std::optional<HostArguments> host = ReadHostArguments(CommandLine())) {
        const QScreen* screen = QGuiApplication::primaryScreen();
        Host.TakeArguments(*host, screen ? screen->virtualGeometry() : QRect());
        AppInfo->PluginMode = Host.PluginMode;
    }
    if (Host.PluginMode) {
        Hosting->InstallPluginAppMessage();
        move(-5000, -5000);
    }

    AppInfo->StartRun();
    Screen.FullScreen = false;
    Life.Closing = false;
    Life.Terminating = false;
    Movie.SetFps(0);

    PanelMP->setMinimumHeight(100);
    Skin->Backgrounds.fill(QPixmap());
    Toolbars->DockBackground = QPixmap();

    if (!Host.PluginMode)
        setAcceptDrops(true);

    Display->RequestResync();

    // Numbers are written and read with "." whatever the user's locale; dates are
    // two-digit year, month and day joined by "-". (The language applied later names the
    // locale of Qt's own texts; the program's numbers and dates never read it.)
    QLocale::setDefault(QLocale::c());

    Movies->AutoPlayTimer = nullptr;
    connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
        if (state == Qt::ApplicationActive)
            AppActivate();
        else if (state == Qt::ApplicationInactive)
            AppDeactivate();
    });

    if (!Host.PluginMode) {
        GlobalHotKey* hotKey = Platform().hotKey;
        connect(hotKey, &GlobalHotKey::activated, this, &TFormTavimor::WMHotKey);
        hotKey->registerKey(HotKeyId, Qt::Key_Backslash, Qt::ControlModifier);
    }

    System->MinimizedByHotKey = false;

    static MainWindowMessages messages;
    SetEngineMessages(&messages);
    static MainWindowLineErrorHost lineErrorHost;
    lineErrorHost.window = this;
    static LineErrorDialog lineErrorQuestion(lineErrorHost);
    SetLineErrorQuestion(&lineErrorQuestion);
}

void TFormTavimor::FormShow()
{
    if (Life.Terminating || !Copies->FirstShowPending)
        return;

    // No on-screen message while the showing applies the settings.
    FormMessage->EnableCount -= 1;
    for (QWidget* w : {static_cast<QWidget*>(FormNapis1), static_cast<QWidget*>(FormNapis2),
                       static_cast<QWidget*>(FormNapis3), static_cast<QWidget*>(FormNapis4),
                       static_cast<QWidget*>(FormFSProgress)})
        SetToolWindowStyle(w);
    FormControlPanel->IgnoreSliderEvents = true;

    if (Copies->InstanceAtom == 0 && Copies->HandOverDone) {
        FormMessage->EnableCount += 1;
        return; // this copy is quitting
    }

    Copies->FirstShowPending = false;
    setUpdatesEnabled(false);

    Player = FormMP->MediaPlayerNew1;
    connect(Player, &TMediaPlayerNew::AudioOutputChange, this, [this] { Audio->UpdateVolumeControls(); });
    FormMP->SetPopupMenu(Host.PluginMode ? nullptr : Menu(QStringLiteral("TBXPopupMenuVideo")));
    // Files dropped while a dialog is open are taken too.
    if (!Host.PluginMode) {
        auto* drops = new BlockedWindowDrops(this);
        const auto take = [this](const QStringList& paths) { WMDropFiles(paths); };
        drops->watch(this, take);
        drops->watch(FormMP, take);
    }

    AppInfo->BuildVersion = GetFileVersionText(QCoreApplication::applicationFilePath(), false, false, false, true);
    setWindowTitle(QLatin1String(DesignCaption) + QStringLiteral("  b.") + AppInfo->BuildVersion);
    FormMP->setWindowTitle(windowTitle());
    Life.BaseCaption = windowTitle();

    Display->ShowSubtitleText(QString());
    Display->HideSubtitle();

    DockingEngine = new TDockingEngine(FormControlPanel, FormControlPanelControls, FormPlayLista, Ini.DockedWindows);

    // The settings: a missing or damaged store gives the defaults.
    SettingsRegistryKey = QStringLiteral("Software\\Tavimor_Player_Settings");
    Settings->LoadSettings();

    Platform().priority->setPriorityClass(AppInfo->Priority);
    DockingEngine->SetFullScreenMode(false);

    Audio->UpdateVolumeControls();
    FullScreen->SelectFullScreenMonitor(AppInfo->DefaultMonitor);
    Toolbars->UpdateSizeConstraints();
    Views->EditorHiddenByCompactView = Ini.EditorEnabled; // the normal view brings the editor back
    Views->SetCompactMode(Ini.CompactMode);

    const bool firstStart = Language->ApplyAtStart();
    if (Life.Terminating)
        return; // without its language the program ends; nothing more is set up
    // Before anything else is asked: a store that could not be read is named in the
    // language just applied, and settings that look like those of a first start may come
    // from a settings file that is not read.
    Settings->TellRefusedStore();
    Settings->ReportIgnoredSettingsFile();
    // A store that cannot be written is said now, while the run's settings can still be
    // put right, not first at the quit.
    Settings->SaveAtStart();
    if (firstStart)
        Associations->OfferFileAssociations();
    // Whatever the answer, the playlist type opens with the program from now on, before
    // any other window of the start waits for the user.
    Associations->RegisterPlaylistFileType();

    FormMessage->Timer1->setInterval(Ini.OSDDelay);

    if (Ini.LastTavimorVersion != AppInfo->BuildVersion)
        Ini.LastTavimorVersionDontShow = false;
    if (!Host.PluginMode && !Ini.LastTavimorVersionDontShow)
        Help->ShowSupportAtStart();

    createSubtitlesFolder(*this);

    FormControlPanel->ApplyMute(false);
    if (!Ini.RestoreVolume) {
        FormControlPanel->SetVolume(Ini.Volume, 0);
        FormControlPanel->SetBalance(Ini.VolumeBalance, 0);
    }

    Views->UpdateUserRewindCaptions();
    Playback->SetFileSortOrder(Ini.FileSortingType);
    Options->ApplyAutoSaveTimer();

    if (!Host.PluginMode && windowState() == Qt::WindowNoState) {
        const QRect desktop = screen() ? screen()->virtualGeometry() : QRect();
        const QRect frame = frameGeometry();
        const QRect reachable = desktop.isValid() ? KeepWindowReachable(frame, desktop) : frame;
        if (reachable.topLeft() != frame.topLeft())
            move(reachable.topLeft());
    }

    Rates->SetDefaultFormat(Document.DefaultFormat);
    Recent->AddMovie(QString());
    Recent->AddSubtitleFile(QString());
    // The sliders take the values in effect, the subtitle font's size among them.
    FormControlPanelControls->SetSliderPositions(Ini.MovieElevation, LabelSubFnt->font().pointSize(),
                                                 HeightRatioPosition(Ini.MovieHeightRatio), Ini.SubtitlesElevation,
                                                 Ini.MovieHorizontalPosition, Ini.SubtitlesWidth);
    FormControlPanelControls->SetZoomPosition(Ini.Zoom);
    SynEditStatusChange();

    Movies->CloseVideoFile(true); // the program starts with no movie

    if (IsVolumePresent(Ini.LastMovieFilename))
        Views->ShowEditorLayout(Ini.EditorEnabled, false);
    Movies->EnableMovieCommands(false);

    AppInfo->WindowBright = Ini.WindowBright;
    AppInfo->WindowBrightTrack = Ini.WindowBrightTrack;
    AppInfo->FullScrBright = Ini.FullScrBright;
    AppInfo->FullScrBrightTrack = Ini.FullScrBrightTrack;
    Skin->ApplySkin();
    Views->FocusSubtitleEditor();
    Playback->SetProgressFontSize(Ini.FontSizeProgress);
    SynEdit->setEnabled(true);
    Views->ShowEditorLayout(Ini.EditorEnabled, false);

    FormMP->show();
    if (Host.PluginMode)
        Hosting->PlaceVideoInHost();
    Timer->start();
    if (Ini.PlayListaShow)
        TBXItemPlayListaClick();

    OpenVideoTimer = makeTimer("OpenVideoTimer", 200, &TFormTavimor::TimerOpenVideoTimer);
    OpenVideoTimer->start();

    ForceForegroundWindow(this, false);
    Files->MarkSubtitlesSaved();

    showStartFileInStatusBar(*this);

    if (Host.PluginMode)
        move(x(), -5000);
    setUpdatesEnabled(true);

    Toolbars->LayoutStatusPanels();
    Toolbars->ApplyIconTheme();

    if (Ini.isStayOnTop) {
        if (!StayOnTopTimer) {
            StayOnTopTimer = makeTimer("StayOnTopTimer", 10, &TFormTavimor::StayOnTopTimerTimer);
            StayOnTopTimer->setSingleShot(true);
        }
        StayOnTopTimer->start();
    }

    FormMessage->SetFontScale(Ini.FSMessageFontSize);
    FormMessage->resize(FormMessage->width(), 0);
    FormMessage->show();
    FormMessage->UpdateLayout();
    FormFSProgress->show();
    FormFSProgress->UpdateVisibility();

    Platform().screenSaver->inhibit();

    if (Ini.TrayIcon == 3)
        System->AddTrayIcon();
    else
        System->RemoveTrayIcon();

    FormControlPanel->IgnoreSliderEvents = false;
    if (Ini.FullScreen)
        FullScreen->SetFullScreen(true, false);

    if (isEnabled() && isVisible())
        setFocus();

    FormMessage->EnableCount += 1;
}

void TFormTavimor::TimerOpenVideoTimer()
{
    if (Host.PluginMode)
        hide();
    OpenVideoTimer->stop();

    if (!AutoFullScreenTimer)
        AutoFullScreenTimer = makeTimer("AutoFullScreenTimer", 100, &TFormTavimor::TimerAutoFSTimer);

    // What an earlier run kept of a changed text comes before anything else opens. A text
    // taken back is its file's text as the user changed it: the file itself, named on the
    // command line, as the last movie's subtitles or found beside the movie, does not open
    // over it (its question to save the text would let one stray No drop what the user
    // just took back).
    OfferKeptTexts();

    const QString movie = Ini.LastMovieFilename;
    const QString subtitles = Ini.LastMovieSubtitleFilename;
    if (!Host.PluginMode && Ini.SystemCrashed && Ini.ResumeWhenCrashed && QFileInfo(movie).isFile() &&
        (subtitles.isEmpty() || QFileInfo(subtitles).isFile())) {
        // The last run ended abnormally while this movie played: resume it where it was,
        // whatever position the movie's own file holds.
        const float resumeAt = Ini.MoviePosition;
        if (Movies->OpenVideoFile(movie, false, false, true, false, 0))
            FormPlayLista->NewList(movie);
        if (!subtitles.isEmpty())
            Files->OpenInPlaceOfText(subtitles, QString());
        if (Player) {
            Player->SetCurrentPosition(resumeAt);
            Player->Play();
        }
        Power->ShowAutoTurnOffState(Ini.AutoTurnOffComputer);
        if (Ini.wasFullScreen && isMovieLoaded())
            AutoFullScreenTimer->start();
    } else if (!Host.PluginMode) {
        Copies->ProcessArguments(CommandLine().mid(1));
        Movie.OpenedFromCommandLine = true;
        if (Ini.AutoFullScreen && isMovieLoaded())
            AutoFullScreenTimer->start();
    }

    OpenVideoTimer->deleteLater();
    OpenVideoTimer = nullptr;
    if (!AutoFullScreenTimer->isActive()) {
        delete AutoFullScreenTimer;
        AutoFullScreenTimer = nullptr;
    }

    if (Host.PluginMode)
        Hosting->GreetHost();

    // Copies started meanwhile handed over their arguments: they come after ours.
    Copies->StartDone = true;
    Copies->RunQueuedHandOvers();

    SpeechConnectTimer = makeTimer("SpeechConnectTimer", 1000, &TFormTavimor::SpeechConnectTimerTimer);
    // One try for now; the speech link will retry every second while it is not connected.
    SpeechConnectTimer->setSingleShot(true);
    SpeechConnectTimer->start();
    // The window is up: the movie engine's libraries load meanwhile, unless a movie given
    // on the command line loaded them already.
    if (Player)
        Player->PrepareEngine();
    emit startFinished();
}

void TFormTavimor::OfferKeptTexts()
{
    // Embedded mode asks nothing: the copies wait for a start of the user's own.
    if (Host.PluginMode)
        return;
    const std::optional<KeptText> taken = Recovery->Offer([this](const KeptText& kept) {
        const auto shown = [](const QDateTime& time) {
            return time.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm"));
        };
        const QString when = shown(kept.kept);
        const QString file = PathShownInBox(QDir::toNativeSeparators(kept.file));
        // A file saved after its changes were kept holds newer work than the copy: the box
        // says so, and its default keeps the copy for later, so that a Return neither opens
        // the older text nor lets a Save put it over the newer one.
        const std::optional<QDateTime> saved = FileSavedAfterKept(kept);
        QString question;
        int flags = MsgBox::IconQuestion | MsgBox::YesNoCancel | MsgBox::NoLetterAnswers;
        if (kept.file.isEmpty()) {
            question = MainWindowText("KeptUntitledText", Ini.LanguageFile).arg(when);
        } else if (saved) {
            question = MainWindowText("KeptTextFileNewer", Ini.LanguageFile).arg(file, when, shown(*saved));
            flags |= MsgBox::DefaultButton3;
        } else {
            question = MainWindowText("KeptText", Ini.LanguageFile).arg(file, when);
        }
        // The box comes as the program starts, where the user may already be typing: only a
        // deliberate No deletes the text (a click, or Alt with its letter; it is not the
        // default). Cancel, Escape and the close button leave it for the next start.
        switch (AppInfo->MessageBox(question, LangStr[LangId::CaptionQuestion], flags)) {
        case MsgBox::IdYes: return RecoveryCopies::Answer::Open;
        case MsgBox::IdNo: return RecoveryCopies::Answer::Remove;
        default: return RecoveryCopies::Answer::None; // later, or told to end meanwhile: the copy stays
        }
    });
    if (taken)
        Files->OpenKeptText(*taken);
}

void TFormTavimor::TimerAutoFSTimer()
{
    AutoFullScreenTimer->stop();
    AutoFullScreenTimer->deleteLater();
    AutoFullScreenTimer = nullptr;
    if (isMovieLoaded())
        FullScreen->SetFullScreen(true, false);
}

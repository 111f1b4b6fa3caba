// Opening and closing movies: the open-movie command, the open with its frame-rate
// detection, subtitles, restored position and autoplay, the close that saves the state of
// the run, and the frame-rate routine the open falls back on.
#include "mainwindow/moviecommands.h"

#include "engine/subtitleformats.h"
#include "engine/texthelpers.h"
#include "engine/timetexts.h"
#include "language/langstr.h"
#include "mainwindow/delaymeasurement.h"
#include "mainwindow/formtavimor.h"
#include "mainwindow/maintimer.h"
#include "mainwindow/moviewindows.h"
#include "platform/crashresumeentry.h"
#include "platform/playerbackend.h"
#include "playback/chapters.h"
#include "playback/formplaylista.h"
#include "playback/mediaplayernew.h"
#include "playback/moviefiles.h"
#include "playback/movieini.h"
#include "settings/statistics.h"
#include "settings/tappinfo.h"

#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QTimer>
#include <QToolBar>
#include <cmath>

double VideoEditorRatio = 0.5;

namespace {

// The host is told that a movie could not be opened.
constexpr int HostCodeEvent = 199912;
constexpr int HostEventOpenFailed = 50;

// The file-name part of a path without its extension.
QString nameWithoutExtension(const QString& path)
{
    const QString name = QFileInfo(path).fileName();
    return name.left(name.size() - FileExtension(name).size());
}

} // namespace

std::optional<int> RestoredPosition(double stored, bool restore, double duration)
{
    if (!restore || !std::isfinite(stored) || stored < 0 || !(duration - 10 >= stored))
        return std::nullopt;
    return TruncToInt(stored);
}

bool PerMovieSettingsApply(bool usePerMovieSettings, const TIni& ini, double duration)
{
    return usePerMovieSettings && ini.UseIndividualMovieIniFile &&
           duration / 60 >= ini.MinLengthToIndividualMovieIniFile;
}

double MovieFrameRate(double containerFps, int frameCount, double duration)
{
    if (!(duration > 0) || !std::isfinite(duration))
        return DefaultFrameRate;
    if (std::isfinite(containerFps) && containerFps > 0)
        return containerFps;
    return frameCount / duration;
}

QString MovieOpenErrorText(const QString& path, const QString& error, const QString& codecTag,
                           const QString& analysisHint)
{
    QString text = path + u'\n' + error;
    if (!codecTag.isEmpty())
        text += QStringLiteral("\n\tAviTag: ") + codecTag;
    if (!analysisHint.isEmpty())
        text += QStringLiteral("\n\n") + analysisHint;
    return text;
}

MovieWindows& TFormTavimor::Movies()
{
    return m_movieWindowsForTesting ? *m_movieWindowsForTesting : *m_movieWindows;
}

void TFormTavimor::SetMovieWindowsForTesting(MovieWindows* windows)
{
    m_movieWindowsForTesting = windows;
}

void TFormTavimor::createMovieCommands()
{
    m_movieWindows.reset(CreateMainWindowMovieWindows(*this));

    OpenVideo = new QFileDialog(this, QStringLiteral("Otwórz plik z filmem"));
    OpenVideo->setObjectName(QStringLiteral("OpenVideo"));
    OpenVideo->setFileMode(QFileDialog::ExistingFile);
    OpenVideo->setAcceptMode(QFileDialog::AcceptOpen);
    OpenVideo->setDefaultSuffix(QStringLiteral("avi"));
    // The designed filter's patterns, written as the dialog reads them (blank-separated,
    // "*" for every file); names match ignoring case.
    OpenVideo->setNameFilters(
        {QStringLiteral("Pliki wideo (*.avi *.dat *.divx *.mpg *.mpe *mpeg *.mov *.asf *.m1v *.mp2 *.ivf *.mp2v "
                        "*.mpa *.qt *.wmv *.vob)"),
         QStringLiteral("Pliki audio (*.mid *.mp3 *.ra *.ac3 *.wav *.wma)"), QStringLiteral("Wszystkie pliki (*)")});

    // The sound tracks' submenu and its items are rows of the action table.
    AudioStreams.submenu = Menu(QStringLiteral("TBXJezykAudio1"));
    for (int k = 1; k <= AudioStreamMenu::ItemCount; ++k)
        AudioStreams.items[k - 1] = Action(QStringLiteral("TBXAudio%1").arg(k));
    AudioStreams.submenu->setEnabled(false);
}

// Hands the file to the player and applies the movie; false, with the current movie
// closed, when the file is missing or the player refuses it.
bool TFormTavimor::OpenVideoFile(const QString& givenPath, bool checkOtherSubtitles, bool autoOpenSubtitles,
                                 bool usePerMovieSettings, bool useGivenPosition, double position)
{
    const QFileInfo file(givenPath);
    if (givenPath.isEmpty() || !file.isFile() || !Player)
        return false;
    const QString path = file.absoluteFilePath();
    MovieWindows& w = Movies();

    w.setBusyCursor(true);
    CloseVideoFile(false);
    const QString opening = LangStr[LangId::MsgFileOpening] + QStringLiteral(":\n\"") + file.fileName() + u'"';
    w.showInfo(opening, MovieMessageColour);
    Player->SetFileName(path);
    if (!Player) { // the window went away while the player was loading
        w.setBusyCursor(false);
        return false;
    }
    w.showInfo(opening, MovieMessageColour);

    for (MovieWindow window : {MovieWindow::Player, MovieWindow::ControlPanel})
        w.setControlChecked(window, QStringLiteral("TBXItemPause"), true);
    Movie.CodecTag = GetAviTag(path);
    setOpenButtonsChecked(true);

    if (Player->OpenState() == 0) {
        reportRefusedMovie(path);
        return false;
    }

    for (MovieWindow window : {MovieWindow::Player, MovieWindow::ControlPanel})
        w.setControlEnabled(window, QStringLiteral("TBXItemPlay"), true);
    w.setControlEnabled(MovieWindow::Main, QStringLiteral("TBXPauzaOdtwarzaj1"), true);
    w.setControlEnabled(MovieWindow::Main, QStringLiteral("TBXPau1"), true);

    const double fps = DetectMovieFps();
    Movie.SetFps(fps);
    Movie.DetectedFps = fps;

    updateTrayIcon();

    w.silenceMessages(true);
    Movie.Opening = true;

    CountOpenedMovie();
    ShowDuration(Movie.Duration, w);
    ClearChapters();
    w.addRecentMovie(path);
    enablePlaybackControls(true);
    w.showEditorLayout(w.editorShown(), true);
    w.fillAudioStreamMenu(path);
    EnableMovieCommands(true);
    w.enableEditorCommands(w.editorShown());

    w.layoutVideoWindow();
    w.setMute(Ini.VolumeMute);
    w.setSeekSliderMaximum(TruncToInt(Player->Duration() * 10));
    w.refreshEditorStatus();

    if (autoOpenSubtitles) {
        Ini.LastMovieSubtitleFilename.clear();
        if (Ini.AutoOpenSubtitle) {
            const QString candidate = ChangeFileExt(path, u'.' + DefaultSubtitleExtension());
            if (w.hasMatchingSubtitles(candidate) && w.querySaveSubtitles())
                w.openSubtitleFile(candidate, checkOtherSubtitles);
        }
    }
    // Subtitles loaded before the movie (given with it on the command line, or opened
    // while no movie was open) are shown as loaded subtitles are.
    if (!Document.FileName.isEmpty() && ShowSubtitlesOnLoad() && !w.subtitleDisplayOn())
        w.toggleSubtitleDisplay();

    // The start position: the last movie's, or the one its per-movie file holds.
    int start = 0;
    if (Player->FileName() == Ini.LastMovieFilename)
        start = RestoredPosition(Ini.MoviePosition, Ini.RestorePosition, Movie.Duration).value_or(start);

    const int sourceWidth = Player->SourceWidth();
    const int sourceHeight = Player->SourceHeight();
    if (Ini.Set43RatioInSVCD && sourceHeight != 0 && sourceWidth <= sourceHeight + 3)
        w.fitPictureTo43();

    if (PerMovieSettingsApply(usePerMovieSettings, Ini, Movie.Duration)) {
        // Only a position the movie's own file holds replaces the last movie's.
        if (LoadMovieSettings(MovieIniPath, w.movieIniHost()))
            start = RestoredPosition(Ini.MoviePosition, Ini.RestorePosition, Movie.Duration).value_or(start);
        w.applyZoomSlider(Ini.Zoom);
        UpdateFpsStatusPanel(Movie.Fps, Movie.DetectedFps, w);
        Movie.CountFrames();
    }

    if (TruncToInt(Movie.Fps + 0.5) <= 1)
        SetFrameRate(DefaultFrameRate);

    const MovieFacts facts = movieFacts();
    const QString details = MovieDetailsText(Movie.CodecTag, facts);
    ShowMovieStatusPanels(Movie.CodecTag, facts, w);
    w.setFileNameCaption(nameWithoutExtension(path), FileExtension(path), details);

    AppInfo->FpsText = FormatFloatDot(Movie.Fps, 4);
    w.buildMovieInfo();

    if (start != 0 && !useGivenPosition)
        Player->SetCurrentPosition(start);
    else if (useGivenPosition)
        Player->SetCurrentPosition(position);

    LoadMovieChapters(MovieIniPath, w.movieIniHost());
    w.syncSliderPanel();

    Ini.LastMovieFilename = Player->FileName();

    // A failure of the crash-resume entry only loses the resume after a crash.
    if (Ini.ResumeWhenCrashed)
        CrashResumeEntry::current().set();
    else
        CrashResumeEntry::current().remove();
    Ini.SystemCrashed = true;

    AppInfo->FpsText = FormatFloatDot(Movie.Fps, 4);

    w.splitVideoAndEditor();
    VideoEditorRatio = 0.5;
    if ((Ini.CompactMode != 0 || !w.editorShown()) && Ini.Auto100)
        w.showPictureAt100();
    w.updateZoomCommands();
    w.layoutVideoWindow();
    w.applyVideoTransform(Ini.Zoom, Ini.MovieHeightRatio);
    w.setPlaybackRate(Ini.VideoPlayingSpeed);

    if (Ini.AutoPlayMovie || Host.PluginMode)
        w.startAutoPlayTimer();

    Movie.Opening = false;
    w.setBusyCursor(false);

    if (PerMovieSettingsApply(usePerMovieSettings, Ini, Movie.Duration))
        w.selectAudioStream(AudioStreamNumber);

    w.startZoomRefreshTimer();
    w.silenceMessages(false);
    return true;
}

// The player refused the file: the open buttons go off and the user (or the host) hears of it.
void TFormTavimor::reportRefusedMovie(const QString& path)
{
    MovieWindows& w = Movies();
    setOpenButtonsChecked(false);
    w.setBusyCursor(false);
    const QString engineProblem = Player->EngineUnavailableReason();
    const QString error =
        engineProblem.isEmpty() ? Player->ErrorDescription() : LangStr[LangId::PlayerEngineMissing].arg(engineProblem);
    if (Host.PluginMode) {
        w.sendToHost(HostCodeEvent, HostEventOpenFailed);
    } else if (QFileInfo(path).isFile() && !Ini.GSpotPath.isEmpty() && QFileInfo(Ini.GSpotPath).isFile()) {
        const QString text = MovieOpenErrorText(path, error, Movie.CodecTag, LangStr[LangId::RunGSpotInfo]);
        if (w.messageBox(text, LangStr[LangId::CaptionError], MsgBox::YesNoCancel | MsgBox::IconError) ==
            MsgBox::IdYes)
            w.runMediaAnalysisTool(Ini.GSpotPath, path);
    } else if (QFileInfo(path).isFile()) {
        w.messageBox(MovieOpenErrorText(path, error, Movie.CodecTag), LangStr[LangId::CaptionError],
                     MsgBox::Ok | MsgBox::IconError);
    }
}

// Saves the state of the run while the movie is still named, then puts every control
// back to the state without a movie.
void TFormTavimor::CloseVideoFile(bool refreshMovieInfo)
{
    MovieWindows& w = Movies();
    const bool open = isMovieLoaded();
    if (open)
        w.showInfo(LangStr[LangId::MsgFileClosed], MovieMessageColour);
    w.silenceMessages(true);

    CrashResumeEntry::current().remove();
    updateTrayIcon();
    setOpenButtonsChecked(false);
    if (open)
        Ini.MoviePosition = float(Player->CurrentPosition());
    for (MovieWindow window : {MovieWindow::ControlPanel, MovieWindow::Player})
        w.setControlChecked(window, QStringLiteral("TBXItemPlay"), false);
    Movie.PausedByModal = false;

    w.setBusyCursor(true);
    w.shrinkPlayerPanel();
    w.saveSessionSettings();

    w.setSeekSliderPosition(0);
    EnableMovieCommands(false);
    w.updateZoomCommands();
    w.setAudioStreamMenuEnabled(false);
    w.updateVolumeButton(false);

    AppInfo->FpsText = QStringLiteral("N/A");
    w.hideSubtitle();
    if (w.subtitleDisplayOn())
        w.toggleSubtitleDisplay();
    w.hideSubtitleWindows();

    enablePlaybackControls(false);
    Movie.Duration = 0;
    ShowDuration(0, w);
    ShowPlaybackPosition(0);
    w.setTimeDisplayProgress(0, 100);

    if (Player)
        Player->SetFileName(QString());
    if (refreshMovieInfo)
        w.buildMovieInfo();
    w.clearDelayMeasurements();
    w.relayoutWithoutMovie();
    w.setBusyCursor(false);

    MovieIniPath.clear();
    Movie.SetFps(0);

    w.setMute(Ini.VolumeMute);
    w.silenceMessages(false);

    w.setLabelText(MovieWindow::ControlPanel, QStringLiteral("LabelFileName"), QString());
    w.setStatusPanelText(0, QStringLiteral("{0}{0}"));
    w.setStatusPanelText(1, QStringLiteral("[0][0]"));
    const QString listed = w.playlistCurrentFile();
    w.setStatusPanelText(StatusPanel::Path, listed);
    w.setStatusPanelText(StatusPanel::Size, !listed.isEmpty() && IsVolumePresent(listed)
                                                ? TAppInfo::FormatSize(double(TAppInfo::FileSize(listed)), true)
                                                : QStringLiteral("N/A"));
    for (int panel : {StatusPanel::Codec, StatusPanel::Picture, StatusPanel::FrameRate})
        w.setStatusPanelText(panel, QString());
}

double TFormTavimor::DetectMovieFps()
{
    return Movie.DetectFrameRate(*Player);
}

void TFormTavimor::CountOpenedMovie()
{
    AppInfo->MovieCount = CountedOnce(AppInfo->MovieCount);
    AppInfo->TotalMovieTime += Movie.Duration / 3600;
    AppInfo->TotalMovieSize += double(TAppInfo::FileSize(Player->FileName()));
}

void TFormTavimor::SyncSliderPanel()
{
    Movies().syncSliderPanel();
}

void TFormTavimor::StartAutoPlayTimer()
{
    if (!AutoPlayTimer)
        AutoPlayTimer = makeTimer("AutoPlayTimer", AutoPlayDelayMs, &TFormTavimor::AutoPlayTimerTimer);
    AutoPlayTimer->stop();
    AutoPlayTimer->start();
}

void TFormTavimor::AutoPlayTimerTimer()
{
    if (AutoPlayTimer) {
        AutoPlayTimer->stop();
        AutoPlayTimer->deleteLater();
        AutoPlayTimer = nullptr;
    }
    if (Player)
        Player->Play();
}

void TFormTavimor::dropFrameRateWithoutMovie()
{
    if (isMovieLoaded())
        return;
    Movie.SetFps(0);
    MovieWindows& w = Movies();
    w.setStatusPanelText(StatusPanel::FrameRate, QString());
    w.setStatusPanelRed(StatusPanel::FrameRate, false);
}

void TFormTavimor::SetFrameRate(double fps)
{
    applyFrameRate(fps);
    Movies().buildMovieInfo();
    ResyncSubtitles = true;
}

void TFormTavimor::applyFrameRate(double fps)
{
    MovieWindows& w = Movies();
    Movie.UseFrameRate(fps);
    AppInfo->FpsText = FormatFloatDot(fps, 4);
    UpdateFpsStatusPanel(Movie.Fps, Movie.DetectedFps, w);
    if (isMovieLoaded()) {
        const QString path = Player->FileName();
        w.setFileNameCaption(nameWithoutExtension(path), FileExtension(path),
                             MovieDetailsText(Movie.CodecTag, movieFacts()));
    }
    w.refreshEditorStatus();
}

void TFormTavimor::ShowPlaybackPosition(double seconds)
{
    PositionDisplayState state;
    state.movieOpen = isMovieLoaded();
    state.progressTimeMode = Ini.ProgressTimeMode;
    state.duration = Movie.Duration;
    state.playerPosition = state.movieOpen ? Player->CurrentPosition() : 0.0;
    state.playerDuration = state.movieOpen ? Player->Duration() : 0.0;
    state.fullScreen = Screen.FullScreen;
    ::ShowPlaybackPosition(seconds, state, Movies());
}

void TFormTavimor::EnableMovieCommands(bool enable)
{
    ::EnableMovieCommands(enable, Movies().subtitleDisplayOn(), Movie.Delays.Times(), Movies());
}

void TFormTavimor::enablePlaybackControls(bool enable)
{
    ::EnablePlaybackControls(enable, movieFacts(), Movies().playlistHasSeveralItems(), Ini.Association, Movies());
}

MovieFacts TFormTavimor::movieFacts() const
{
    MovieFacts facts;
    if (!isMovieLoaded())
        return facts;
    facts.fileName = Player->FileName();
    facts.sourceWidth = Player->SourceWidth();
    facts.sourceHeight = Player->SourceHeight();
    facts.fps = Movie.Fps;
    facts.movieFps = Movie.DetectedFps;
    const double size = double(TAppInfo::FileSize(facts.fileName));
    facts.fileSize = TAppInfo::FormatSize(size, false);
    facts.fileSizeNoBlank = TAppInfo::FormatSize(size, true);
    return facts;
}

void TFormTavimor::updateTrayIcon()
{
    Movies().removeTrayIcon();
    if (Ini.TrayIcon == 3)
        Movies().addTrayIcon();
}

void TFormTavimor::setOpenButtonsChecked(bool checked)
{
    for (MovieWindow window : {MovieWindow::Main, MovieWindow::ControlPanel})
        Movies().setControlChecked(window, QStringLiteral("TBXTBOpenVideo"), checked);
}

void TFormTavimor::Otwrzplikwideo1Click(QObject* sender)
{
    AppInfo->ModalCount += 1;
    setOpenButtonsChecked(isMovieLoaded());
    const QString rememberedFolder = OpenVideo->directory().absolutePath();

    QString folder = QStringLiteral(".");
    if (!Ini.MoviesFolder.isEmpty() && QFileInfo(Ini.MoviesFolder).isDir())
        folder = Ini.MoviesFolder;
    else if (isMovieLoaded())
        folder = QFileInfo(Player->FileName()).absolutePath();
    else if (!Document.FileName.isEmpty() && QFileInfo(Document.FileName).isFile())
        folder = QFileInfo(Document.FileName).absolutePath();
    OpenVideo->setDirectory(folder);

    if (OpenVideo->exec() == QDialog::Accepted && !OpenVideo->selectedFiles().isEmpty()) {
        const QString chosen = OpenVideo->selectedFiles().constFirst();
        if (sender && sender->objectName() == QLatin1String("TBXItemListAddFile")) {
            FormPlayLista->AddFile(chosen);
        } else {
            Movie.OpenedFromCommandLine = false;
            if (OpenVideoFile(chosen, Ini.CheckForOtherSub, Ini.AutoOpenSubtitle, true, false, 0))
                FormPlayLista->NewList(chosen);
        }
    } else {
        OpenVideo->setDirectory(rememberedFolder);
    }

    setOpenButtonsChecked(isMovieLoaded());
    AppInfo->ModalCount -= 1;
}

// Opening and closing movies: the open-movie command, the open with its frame-rate
// detection, subtitles, restored position and autoplay, the close that saves the state of
// the run, and the frame-rate routine the open falls back on.
#include "mainwindow/moviecommands.h"

#include "engine/subtitleformats.h"
#include "engine/texthelpers.h"
#include "engine/timetexts.h"
#include "language/langstr.h"
#include "mainwindow/delaymeasurement.h"
#include "mainwindow/filedialogs.h"
#include "mainwindow/formtavimor.h"
#include "mainwindow/fullscreencontroller.h"
#include "mainwindow/hostlink.h"
#include "mainwindow/maintimer.h"
#include "mainwindow/movieloaded.h"
#include "mainwindow/moviesession.h"
#include "mainwindow/moviewindows.h"
#include "mainwindow/subtitledocument.h"
#include "platform/crashresumeentry.h"
#include "platform/playerbackend.h"
#include "playback/chapters.h"
#include "playback/formplaylista.h"
#include "playback/mediaplayernew.h"
#include "playback/moviefiles.h"
#include "playback/movieini.h"
#include "settings/statistics.h"
#include "settings/tappinfo.h"
#include "settings/tini.h"

#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QTimer>
#include <QToolBar>
#include <cmath>

namespace {

// The file-name part of a path without its extension.
QString nameWithoutExtension(const QString& path)
{
    // The cut uses the length FileExtension() gives, so this part and the extension handed to
    // setFileNameCaption() beside it split the name at the same place.
    const QString name = QFileInfo(path).fileName();
    return name.left(name.size() - FileExtension(name).size());
}

} // namespace

// Gives the whole second to resume at, or nothing when the stored position is unusable or lies in
// the last ten seconds. For a movie of 100 s, 42.7 gives 42 and 90 gives 90, but 90.5 gives
// nothing. The last test is written as a negated comparison so that a duration that is not a
// number is refused too.
std::optional<int> RestoredPosition(double stored, bool restore, double duration)
{
    if (!restore || !std::isfinite(stored) || stored < 0 || !(duration - 10 >= stored))
        return std::nullopt;
    return TruncToInt(stored);
}

// The duration is in seconds and the limit in minutes: with a limit of 20, a movie of 1200 s
// qualifies and one of 1199 s does not.
bool PerMovieSettingsApply(bool usePerMovieSettings, const TIni& ini, double duration)
{
    return usePerMovieSettings && ini.UseIndividualMovieIniFile &&
           duration / 60 >= ini.MinLengthToIndividualMovieIniFile;
}

// The duration is tested first, so an unusable one gives the default rate even where the container
// names a rate, and the division below never meets zero. Otherwise the container's rate wins, and
// without it the rate is counted: 1500 frames in 60 s give 25. A frame count of 0 gives 0, which
// OpenVideoFile later replaces by the default.
double MovieFrameRate(double containerFps, int frameCount, double duration)
{
    if (!(duration > 0) || !std::isfinite(duration))
        return DefaultFrameRate;
    if (std::isfinite(containerFps) && containerFps > 0)
        return containerFps;
    return frameCount / duration;
}

// The path and the error each take a line; the codec tag and the hint add their lines only when
// they are not empty.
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

namespace {

// The types of the open-movie dialog: the designed filter's patterns, written as the
// dialog reads them (blank-separated, "*" for every file; names match ignoring case),
// under the type names of the language in use.
QStringList MovieDialogTypes()
{
    return {DialogTypeText({"Pliki wideo", LangId::FileTypeVideo})
                + QStringLiteral(" (*.avi *.dat *.divx *.mpg *.mpe *mpeg *.mov *.asf *.m1v *.mp2 *.ivf *.mp2v "
                                 "*.mpa *.qt *.wmv *.vob)"),
            DialogTypeText({"Pliki audio", LangId::FileTypeAudio}) + QStringLiteral(" (*.mid *.mp3 *.ra *.ac3 *.wav *.wma)"),
            DialogTypeText({"Wszystkie pliki", LangId::FileTypeAll}) + QStringLiteral(" (*)")};
}

} // namespace

MovieCommands::MovieCommands(const CommandContext& context, QPointer<TMediaPlayerNew>& player, const HostLink& host,
                             const FullScreenController& screen, std::unique_ptr<MovieWindows> windows,
                             WindowServices services)
    : ctx_(context)
    , player_(player)
    , host_(host)
    , screen_(screen)
    , windows_(std::move(windows))
    , services_(std::move(services))
{
    // The main window is the dialog's parent and deletes it. One dialog serves the whole run,
    // which is why ChooseMovie sets its folder anew each time.
    OpenVideo = new QFileDialog(&ctx_.window, QStringLiteral("Otwórz plik z filmem"));
    OpenVideo->setObjectName(QStringLiteral("OpenVideo"));
    OpenVideo->setFileMode(QFileDialog::ExistingFile);
    OpenVideo->setAcceptMode(QFileDialog::AcceptOpen);
    OpenVideo->setDefaultSuffix(QStringLiteral("avi"));
    OpenVideo->setNameFilters(MovieDialogTypes());
    FollowLanguageAndTyping(*OpenVideo, MovieDialogTypes);
}

// Defined here because destroying the owned MovieWindows needs its full type, which this file
// includes.
MovieCommands::~MovieCommands() = default;

MovieWindows& MovieCommands::Windows()
{
    // The windows set for a test win over the owned ones. Callers ask again through this method
    // instead of keeping the reference across calls, so a switch takes effect at the next command.
    return windowsForTesting_ ? *windowsForTesting_ : *windows_;
}

void MovieCommands::SetWindowsForTesting(MovieWindows* windows)
{
    // The pointer is not owned and must outlive its use here; null brings the real windows back.
    windowsForTesting_ = windows;
}

bool MovieCommands::movieLoaded() const
{
    return MovieLoaded(player_);
}

// Closes the movie open now, loads the new one, brings the windows and settings in line with it,
// finds its start position and starts autoplay if wanted. True means the movie is open. A false
// answer after the first test means the former movie is closed already.
bool MovieCommands::OpenVideoFile(const QString& givenPath, bool checkOtherSubtitles, bool autoOpenSubtitles,
                                 bool usePerMovieSettings, bool useGivenPosition, double position)
{
    const QFileInfo file(givenPath);
    // These refusals come before the close, so an empty path, a folder or a missing file leaves
    // the present movie open.
    if (givenPath.isEmpty() || !file.isFile() || !player_)
        return false;
    const QString path = file.absoluteFilePath();
    MovieWindows& w = Windows();
    // The text open now goes with the movie open now: when the new movie's subtitles ask
    // to save it, it is saved for that one.
    const QString subtitlesMovie = w.subtitlesMovie();

    w.setBusyCursor(true);
    // The close must come before the new name is set: it stores the old movie's position, which is
    // read again below if the same movie is reopened. It gets false because the movie info is
    // rebuilt further down anyway.
    CloseVideoFile(false);
    const QString opening = LangStr[LangId::MsgFileOpening] + QStringLiteral(":\n\"") + file.fileName() + u'"';
    w.showInfo(opening, MovieMessageColour);
    player_->SetFileName(path);
    if (!player_) { // the window went away while the player was loading
        w.setBusyCursor(false);
        return false;
    }
    w.showInfo(opening, MovieMessageColour);

    for (MovieWindow window : {MovieWindow::Player, MovieWindow::ControlPanel})
        w.setControlChecked(window, QStringLiteral("TBXItemPause"), true);
    // The tag is read from the file itself and before the player's answer is tested, because the
    // error text for a refused movie shows it too.
    ctx_.movie.CodecTag = GetAviTag(path);
    setOpenButtonsChecked(true);

    if (player_->OpenState() == 0) {
        reportRefusedMovie(path);
        return false;
    }

    for (MovieWindow window : {MovieWindow::Player, MovieWindow::ControlPanel})
        w.setControlEnabled(window, QStringLiteral("TBXItemPlay"), true);
    w.setControlEnabled(MovieWindow::Main, QStringLiteral("TBXPauzaOdtwarzaj1"), true);
    w.setControlEnabled(MovieWindow::Main, QStringLiteral("TBXPau1"), true);

    // The rate in use and the detected rate start out equal. They are kept apart because the one
    // in use may change later, and UpdateFpsStatusPanel() is given both.
    const double fps = ctx_.movie.DetectFrameRate(*player_);
    ctx_.movie.SetFps(fps);
    ctx_.movie.DetectedFps = fps;

    updateTrayIcon();

    // From here to the end messages are silenced and Opening is set, and the busy cursor is still
    // on. There is no return in between; a new early exit would have to undo all three.
    w.silenceMessages(true);
    ctx_.movie.Opening = true;

    countOpenedMovie();
    ShowDuration(ctx_.movie.Duration, ctx_.movie.Fps, w);
    ClearChapters();
    w.addRecentMovie(path);
    EnablePlaybackControls(true);
    w.showEditorLayout(w.editorShown(), true);
    w.fillAudioStreamMenu(path);
    EnableMovieCommands(true);
    w.enableEditorCommands(w.editorShown());

    w.layoutVideoWindow();
    w.setMute(ctx_.settings.VolumeMute);
    // The seek slider counts tenths of a second: 5400.27 s give a maximum of 54002.
    w.setSeekSliderMaximum(TruncToInt(player_->Duration() * 10));
    w.refreshEditorStatus();

    if (autoOpenSubtitles) {
        // Cleared even when subtitles are not opened automatically, so that the name kept for an
        // earlier movie is not taken for this one's.
        ctx_.settings.LastMovieSubtitleFilename.clear();
        if (ctx_.settings.AutoOpenSubtitle) {
            // The candidate lies beside the movie under the same name; with the default extension
            // "txt", film.avi leads to film.txt.
            const QString candidate = ChangeFileExt(path, u'.' + DefaultSubtitleExtension());
            switch (w.findMovieSubtitles(candidate)) {
            case MovieSubtitles::None: break;
            // The text the user works on is of one of them: it stays as it stands, and
            // nothing is asked.
            case MovieSubtitles::Held: w.keepTextAsMovieSubtitles(); break;
            case MovieSubtitles::Found:
                // A refusal here keeps the present text and leaves the new movie without its
                // subtitles, but the movie still opens.
                if (w.querySaveSubtitles(subtitlesMovie))
                    w.openSubtitleFile(candidate, checkOtherSubtitles);
                break;
            }
        }
    }
    // Subtitles loaded before the movie (opened while no movie was open, or with the
    // movie before) are shown as loaded subtitles are.
    if (!ctx_.document.FileName.isEmpty() && services_.showSubtitlesOnLoad() && !w.subtitleDisplayOn())
        w.toggleSubtitleDisplay();

    // The start position: the last movie's, or the one its per-movie file holds.
    int start = 0;
    // LastMovieFilename was stored from this same getter, so both names are spelled alike. An
    // unusable stored position leaves the start at 0.
    if (player_->FileName() == ctx_.settings.LastMovieFilename)
        start = RestoredPosition(ctx_.settings.MoviePosition, ctx_.settings.RestorePosition, ctx_.movie.Duration).value_or(start);

    // A picture about as high as wide is fitted to 4:3 (the slider panel's fit), once the
    // window has taken its size for the movie below: the fit's zoom fills the player window
    // as it is then. The picture's values the movie's own file holds stay instead.
    const int sourceWidth = player_->SourceWidth();
    const int sourceHeight = player_->SourceHeight();
    // The tolerance is three pixels: 480x480 and 483x480 are fitted, 484x480 is not. Pictures
    // higher than wide count as well. A height of 0, a file without a picture, is left out.
    const bool fitTo43 = ctx_.settings.Set43RatioInSVCD && sourceHeight != 0 && sourceWidth <= sourceHeight + 3;
    bool movieFileRead = false;

    if (PerMovieSettingsApply(usePerMovieSettings, ctx_.settings, ctx_.movie.Duration)) {
        // Only a position the movie's own file holds replaces the last movie's.
        if (LoadMovieSettings(MovieIniPath, w.movieIniHost(), &movieFileRead))
            start = RestoredPosition(ctx_.settings.MoviePosition, ctx_.settings.RestorePosition, ctx_.movie.Duration).value_or(start);
        // These steps run whatever LoadMovieSettings() answered, since its answer concerns the
        // position alone.
        w.applyZoomSlider(ctx_.settings.Zoom);
        UpdateFpsStatusPanel(ctx_.movie.Fps, ctx_.movie.DetectedFps, w);
        ctx_.movie.CountFrames();
    }

    // The rate is rounded before the test: 1.4 becomes 1 and is replaced by the default, 1.5
    // becomes 2 and stays. A rate of 0 is caught here as well.
    if (TruncToInt(ctx_.movie.Fps + 0.5) <= 1)
        SetFrameRate(DefaultFrameRate);

    // The facts are collected after the fallback above because they carry the rate in use.
    const MovieFacts facts = Facts();
    const QString details = MovieDetailsText(ctx_.movie.CodecTag, facts);
    ShowMovieStatusPanels(ctx_.movie.CodecTag, facts, w);
    w.setFileNameCaption(nameWithoutExtension(path), FileExtension(path), details);

    ctx_.app.FpsText = FormatFloatDot(ctx_.movie.Fps, 4);
    w.buildMovieInfo();

    // A position given by the caller wins, even if it is 0. A start of 0 needs no seek.
    if (start != 0 && !useGivenPosition)
        player_->SetCurrentPosition(start);
    else if (useGivenPosition)
        player_->SetCurrentPosition(position);

    LoadMovieChapters(MovieIniPath, w.movieIniHost());
    w.syncSliderPanel();

    // Stored only now, after the comparison for the start position. Set any earlier, each movie
    // would pass for the last one and take over its position.
    ctx_.settings.LastMovieFilename = player_->FileName();

    // A failure of the crash-resume entry only loses the resume after a crash.
    if (ctx_.settings.ResumeWhenCrashed)
        CrashResumeEntry::current().set();
    else
        CrashResumeEntry::current().remove();
    ctx_.settings.SystemCrashed = true;

    ctx_.app.FpsText = FormatFloatDot(ctx_.movie.Fps, 4);

    w.splitVideoAndEditor();
    VideoEditorRatio = 0.5;
    // The size of 100% is applied only where the picture doesn't share the window with the editor:
    // in the compact view or with the editor hidden.
    if ((ctx_.settings.CompactMode != 0 || !w.editorShown()) && ctx_.settings.Auto100)
        w.showPictureAt100();
    w.updateZoomCommands();
    w.layoutVideoWindow();
    if (fitTo43 && !movieFileRead)
        w.fitPictureTo43();
    // This follows the 4:3 fit because it reads the zoom the fit may have changed.
    w.applyVideoTransform(ctx_.settings.Zoom, ctx_.settings.MovieHeightRatio);
    w.setPlaybackRate(ctx_.settings.VideoPlayingSpeed);

    // Playing starts from a timer, after this method has returned and the window has settled.
    // Under a host it starts whatever the setting says.
    if (ctx_.settings.AutoPlayMovie || host_.PluginMode)
        w.startAutoPlayTimer();

    ctx_.movie.Opening = false;
    w.setBusyCursor(false);

    // The same rule as for the per-movie file decides here; where it does not apply, no sound
    // track is selected.
    if (PerMovieSettingsApply(usePerMovieSettings, ctx_.settings, ctx_.movie.Duration))
        w.selectAudioStream(AudioStreamNumber);

    w.startZoomRefreshTimer();
    w.silenceMessages(false);
    return true;
}

// The player refused the file: the open buttons go off and the user (or the host) hears of it.
void MovieCommands::reportRefusedMovie(const QString& path)
{
    // Runs before messages are silenced and Opening is set, so only the open buttons and the
    // cursor need to be put back.
    MovieWindows& w = Windows();
    setOpenButtonsChecked(false);
    w.setBusyCursor(false);
    const QString engineProblem = player_->EngineUnavailableReason();
    // An engine that is not available explains more than the player's own error, so its reason
    // goes first.
    const QString error =
        engineProblem.isEmpty() ? player_->ErrorDescription() : LangStr[LangId::PlayerEngineMissing].arg(engineProblem);
    // Under a host no box appears and the host gets an event. Otherwise the user sees the error,
    // with an offer to run the analysis tool if its path is set and the file exists; No and Cancel
    // both do nothing. If the movie file has vanished meanwhile, nothing is shown.
    if (host_.PluginMode) {
        w.sendToHost(HostReport::Event, HostReport::EventOpenFailed);
    } else if (QFileInfo(path).isFile() && !ctx_.settings.GSpotPath.isEmpty() && QFileInfo(ctx_.settings.GSpotPath).isFile()) {
        const QString text = MovieOpenErrorText(path, error, ctx_.movie.CodecTag, LangStr[LangId::RunGSpotInfo]);
        if (w.messageBox(text, LangStr[LangId::CaptionError], MsgBox::YesNoCancel | MsgBox::IconError) ==
            MsgBox::IdYes)
            w.runMediaAnalysisTool(ctx_.settings.GSpotPath, path);
    } else if (QFileInfo(path).isFile()) {
        w.messageBox(MovieOpenErrorText(path, error, ctx_.movie.CodecTag), LangStr[LangId::CaptionError],
                     MsgBox::Ok | MsgBox::IconError);
    }
}

// Also runs with no movie loaded: then no closing message appears and the stored position stays,
// but the windows are reset all the same.
void MovieCommands::CloseVideoFile(bool refreshMovieInfo)
{
    MovieWindows& w = Windows();
    const bool open = movieLoaded();
    // Has to come before the messages are silenced, or the user would not see it.
    if (open)
        w.showInfo(LangStr[LangId::MsgFileClosed], MovieMessageColour);
    w.silenceMessages(true);

    CrashResumeEntry::current().remove();
    updateTrayIcon();
    setOpenButtonsChecked(false);
    // Read while the player still holds the movie, and before saveSessionSettings() so that the
    // saved settings carry it.
    if (open)
        ctx_.settings.MoviePosition = float(player_->CurrentPosition());
    for (MovieWindow window : {MovieWindow::ControlPanel, MovieWindow::Player})
        w.setControlChecked(window, QStringLiteral("TBXItemPlay"), false);
    ctx_.movie.PausedByModal = false;

    w.setBusyCursor(true);
    w.shrinkPlayerPanel();
    w.saveSessionSettings();

    w.setSeekSliderPosition(0);
    EnableMovieCommands(false);
    w.updateZoomCommands();
    w.setAudioStreamMenuEnabled(false);
    w.updateVolumeButton(false);

    ctx_.app.FpsText = QStringLiteral("N/A");
    w.hideSubtitle();
    // The command only toggles, so without this test a display that is off would be switched on.
    if (w.subtitleDisplayOn())
        w.toggleSubtitleDisplay();
    w.hideSubtitleWindows();

    EnablePlaybackControls(false);
    // Zeroed before ShowPlaybackPosition(), which takes the duration from here.
    ctx_.movie.Duration = 0;
    ShowDuration(0, 0, w);
    ShowPlaybackPosition(0);
    w.setTimeDisplayProgress(0, 100);

    // The movie goes at this point; steps that read the player's position or file name belong
    // above it.
    if (player_)
        player_->SetFileName(QString());
    if (refreshMovieInfo)
        w.buildMovieInfo();
    w.clearDelayMeasurements();
    w.relayoutWithoutMovie();
    w.setBusyCursor(false);

    MovieIniPath.clear();
    ctx_.movie.SetFps(0);

    w.setMute(ctx_.settings.VolumeMute);
    w.silenceMessages(false);

    w.setLabelText(MovieWindow::ControlPanel, QStringLiteral("LabelFileName"), QString());
    w.setStatusPanelText(0, QStringLiteral("{0}{0}"));
    w.setStatusPanelText(1, QStringLiteral("[0][0]"));
    // Must follow EnablePlaybackControls(false): it turns the play commands on again if the
    // playlist's current file can be played.
    ShowFileToPlayWithoutMovie();
    for (int panel : {StatusPanel::Codec, StatusPanel::Picture, StatusPanel::FrameRate})
        w.setStatusPanelText(panel, QString());
    // Some of the steps above read the items' conditions while the movie was still
    // loaded; now that it is gone every command that needs one goes off.
    w.updateCommandStates();
}

void MovieCommands::ShowFileToPlayWithoutMovie()
{
    MovieWindows& w = Windows();
    const QString listed = w.playlistCurrentFile();
    // The volume is asked about first, and the size and the file are looked up only if it is
    // there, so a drive without its disk is not searched.
    const bool present = !listed.isEmpty() && IsVolumePresent(listed);
    w.setStatusPanelText(StatusPanel::Path, listed);
    w.setStatusPanelText(StatusPanel::Size, present ? TAppInfo::FormatSize(double(TAppInfo::FileSize(listed)), true)
                                                    : QStringLiteral("N/A"));
    // A present volume is not enough to play: for a file deleted from it the size is still looked
    // up, but the play commands stay off.
    const bool playable = present && QFileInfo(listed).isFile();
    for (MovieWindow window : {MovieWindow::Player, MovieWindow::ControlPanel})
        w.setControlEnabled(window, QStringLiteral("TBXItemPlay"), playable);
    for (const char* item : {"TBXPauzaOdtwarzaj1", "TBXPau1"})
        w.setControlEnabled(MovieWindow::Main, QLatin1String(item), playable);
}

void MovieCommands::countOpenedMovie()
{
    ctx_.app.MovieCount = CountedOnce(ctx_.app.MovieCount);
    // The total is kept in hours: a movie of 5400 s adds 1.5.
    ctx_.app.TotalMovieTime += ctx_.movie.Duration / 3600;
    ctx_.app.TotalMovieSize += double(TAppInfo::FileSize(player_->FileName()));
}

void MovieCommands::StartAutoPlayTimer()
{
    // The timer is made when first needed and removed by AutoPlay(). It reaches AutoPlay() by way
    // of the window's AutoPlayTimerTimer().
    if (!AutoPlayTimer) {
        AutoPlayTimer = new QTimer(&ctx_.window);
        AutoPlayTimer->setObjectName(QStringLiteral("AutoPlayTimer"));
        AutoPlayTimer->setInterval(AutoPlayDelayMs);
        QObject::connect(AutoPlayTimer, &QTimer::timeout, &ctx_.window, services_.autoPlayTimer);
    }
    // A second open within the delay starts the wait again, so the movies opened in quick
    // succession lead to one start.
    AutoPlayTimer->stop();
    AutoPlayTimer->start();
}

void MovieCommands::AutoPlay()
{
    if (AutoPlayTimer) {
        // The timer repeats by default, so it is stopped to fire just once. It is deleted later
        // and not at once because this code runs inside its own signal. The null pointer lets the
        // next open make a new one.
        AutoPlayTimer->stop();
        AutoPlayTimer->deleteLater();
        AutoPlayTimer = nullptr;
    }
    // The player window may have closed during the delay.
    if (player_)
        player_->Play();
}

void MovieCommands::DropFrameRateWithoutMovie()
{
    // A loaded movie keeps its rate; only a rate set while no movie was open is dropped, together
    // with its red mark in the status panel.
    if (movieLoaded())
        return;
    ctx_.movie.SetFps(0);
    MovieWindows& w = Windows();
    w.setStatusPanelText(StatusPanel::FrameRate, QString());
    w.setStatusPanelRed(StatusPanel::FrameRate, false);
}

void MovieCommands::SetFrameRate(double fps)
{
    // The rate has to be in place first, because both the movie info and the subtitle display work
    // from it. ApplyFrameRate() alone leaves these two as they were.
    ApplyFrameRate(fps);
    Windows().buildMovieInfo();
    services_.resyncSubtitles();
}

void MovieCommands::ApplyFrameRate(double fps)
{
    MovieWindows& w = Windows();
    ctx_.movie.UseFrameRate(fps);
    ctx_.app.FpsText = FormatFloatDot(fps, 4);
    UpdateFpsStatusPanel(ctx_.movie.Fps, ctx_.movie.DetectedFps, w);
    // Without a movie the rate is still taken over, but there is no length or file name to show,
    // and player_ may be null.
    if (movieLoaded()) {
        // The length in the milliseconds the position shows at this rate.
        ShowDuration(ctx_.movie.Duration, ctx_.movie.Fps, w);
        const QString path = player_->FileName();
        w.setFileNameCaption(nameWithoutExtension(path), FileExtension(path),
                             MovieDetailsText(ctx_.movie.CodecTag, Facts()));
    }
    w.refreshEditorStatus();
}

void MovieCommands::ShowPlaybackPosition(double seconds)
{
    // The state is a snapshot for the free function of the same name, which does the display; the
    // leading "::" picks that one and not this method. Without a movie the player is not touched
    // and its values are 0.
    PositionDisplayState state;
    state.movieOpen = movieLoaded();
    state.progressTimeMode = ctx_.settings.ProgressTimeMode;
    state.duration = ctx_.movie.Duration;
    state.playerPosition = state.movieOpen ? player_->CurrentPosition() : 0.0;
    state.playerDuration = state.movieOpen ? player_->Duration() : 0.0;
    state.fullScreen = screen_.FullScreen;
    state.fps = ctx_.movie.Fps;
    ::ShowPlaybackPosition(seconds, state, Windows());
}

void MovieCommands::ShowLearnedLength()
{
    MovieWindows& w = Windows();
    // For a length that becomes known after the open. The duration is stored first because the
    // lines below it read it. The caller must make sure that the player exists.
    ctx_.movie.Duration = player_->Duration();
    ctx_.movie.CountFrames();
    ShowDuration(ctx_.movie.Duration, ctx_.movie.Fps, w);
    w.setSeekSliderMaximum(TruncToInt(player_->Duration() * 10));
}

void MovieCommands::EnableMovieCommands(bool enable)
{
    ::EnableMovieCommands(enable, Windows().subtitleDisplayOn(), ctx_.movie.Delays.Times(), Windows());
}

void MovieCommands::EnablePlaybackControls(bool enable)
{
    ::EnablePlaybackControls(enable, Facts(), Windows().playlistHasSeveralItems(), ctx_.settings.Association, Windows());
}

MovieFacts MovieCommands::Facts() const
{
    MovieFacts facts;
    // Without a movie the facts keep their default values, so callers need no test of their own.
    if (!movieLoaded())
        return facts;
    facts.fileName = player_->FileName();
    facts.sourceWidth = player_->SourceWidth();
    facts.sourceHeight = player_->SourceHeight();
    facts.fps = ctx_.movie.Fps;
    // Here fps is the rate in use and movieFps the detected one; the two differ once another rate
    // has been chosen.
    facts.movieFps = ctx_.movie.DetectedFps;
    const double size = double(TAppInfo::FileSize(facts.fileName));
    facts.fileSize = TAppInfo::FormatSize(size, false);
    facts.fileSizeNoBlank = TAppInfo::FormatSize(size, true);
    return facts;
}

void MovieCommands::updateTrayIcon()
{
    // The icon is removed before it is added, so repeated calls never leave two.
    Windows().removeTrayIcon();
    if (ctx_.settings.TrayIcon == 3)
        Windows().addTrayIcon();
}

void MovieCommands::setOpenButtonsChecked(bool checked)
{
    for (MovieWindow window : {MovieWindow::Main, MovieWindow::ControlPanel})
        Windows().setControlChecked(window, QStringLiteral("TBXTBOpenVideo"), checked);
}

void MovieCommands::ChooseMovie(QObject* sender)
{
    // Counts the dialog as a modal window. The count is taken back in the last line, so an early
    // return between the two would leave it raised for the rest of the run.
    ctx_.app.ModalCount += 1;
    // The marks follow the real state, not the click. They are set again at the end because the
    // choice may have opened a movie, or closed the old one and failed.
    setOpenButtonsChecked(movieLoaded());
    const QString rememberedFolder = OpenVideo->directory().absolutePath();

    // The folder is the first that fits: the one from the settings if it exists, the loaded
    // movie's, that of the subtitle file, or else the current folder.
    QString folder = QStringLiteral(".");
    if (!ctx_.settings.MoviesFolder.isEmpty() && QFileInfo(ctx_.settings.MoviesFolder).isDir())
        folder = ctx_.settings.MoviesFolder;
    else if (movieLoaded())
        folder = QFileInfo(player_->FileName()).absolutePath();
    else if (!ctx_.document.FileName.isEmpty() && QFileInfo(ctx_.document.FileName).isFile())
        folder = QFileInfo(ctx_.document.FileName).absolutePath();
    OpenVideo->setDirectory(folder);

    if (OpenVideo->exec() == QDialog::Accepted && !OpenVideo->selectedFiles().isEmpty()) {
        const QString chosen = OpenVideo->selectedFiles().constFirst();
        // The sender decides: the playlist's add item only lists the file, while other senders
        // open it.
        if (sender && sender->objectName() == QLatin1String("TBXItemListAddFile")) {
            FormPlayLista->AddFile(chosen);
        } else {
            ctx_.movie.OpenedFromCommandLine = false;
            // The playlist is replaced only after a successful open, so a refused movie doesn't
            // cost the user the list.
            if (OpenVideoFile(chosen, ctx_.settings.CheckForOtherSub, ctx_.settings.AutoOpenSubtitle, true, false, 0))
                FormPlayLista->NewList(chosen);
        }
    } else {
        // After a cancel the dialog goes back to the folder it had before this call.
        OpenVideo->setDirectory(rememberedFolder);
    }

    setOpenButtonsChecked(movieLoaded());
    ctx_.app.ModalCount -= 1;
}

// The window's movie, sound, seeking, main-timer and folder command objects; the application
// record and the action table exist by then.
void TFormTavimor::createMovieCommands()
{
    // Movies comes first because the timer and the folder commands below take a reference to it.
    // The small functions look up Display and the other helpers when they are called, not now.
    Movies = std::make_unique<MovieCommands>(
        Context(), Player, Host, Screen, std::unique_ptr<MovieWindows>(CreateMainWindowMovieWindows(*this)),
        MovieCommands::WindowServices{[this] { return Display->ShowOnLoad(Speech.Connected()); }, [this] { Display->RequestResync(); },
                                      [this] { AutoPlayTimerTimer(); }});
    // The sound tracks' submenu and its items are rows of the action table.
    AudioStreams.submenu = Menu(QStringLiteral("TBXJezykAudio1"));
    // The actions are numbered from 1 and the array from 0: TBXAudio1 goes to items[0].
    for (int k = 1; k <= AudioStreamMenu::ItemCount; ++k)
        AudioStreams.items[k - 1] = Action(QStringLiteral("TBXAudio%1").arg(k));
    // No movie is open yet, so there are no sound tracks to choose from.
    AudioStreams.submenu->setEnabled(false);
    Audio = std::make_unique<AudioCommands>(AudioStreams, Player, [this]() -> MovieWindows& { return Movies->Windows(); });
    Seek = std::make_unique<SeekCommands>(
        Context(), Player, Screen,
        SeekCommands::WindowServices{[this] { return Rates->EnsureFrameRate(); }, [this] { Display->RequestResync(); },
                                     [this](bool inOrder) {
                                         Action(QStringLiteral("TBXGeometryczneOp"))->setEnabled(inOrder);
                                         GeometryczneOpClick();
                                     }});
    Ticks = std::make_unique<MainTimer>(Context(), Player, Screen, Host, *Movies,
                                        [this] { return Files->BackgroundWritesAllowed(); });
    Folder = std::make_unique<FolderCommands>(
        Context(), Player, *Movies,
        FolderCommands::WindowServices{[this](int panel) { return StatusPanel(panel); },
                                       [this](bool enable) { Toolbars->EnablePlayCommands(enable); },
                                       [this]() -> PlayerEvents& { return Events(); }, [this] { PlayerEndOfStream(); }});
}

void TFormTavimor::Otwrzplikwideo1Click(QObject* sender)
{
    Movies->ChooseMovie(sender);
}

void TFormTavimor::AutoPlayTimerTimer()
{
    Movies->AutoPlay();
}

#pragma once
// The main window: the picture above, the subtitle editor below, the status bar. The
// window is a dispatcher: its handlers, named after their component and event, call the
// commands, which live in files by subject (start-up and shut-down, file, playback,
// view and system commands).

#include "engine/editorlines.h"
#include "mainwindow/actiontable.h"
#include "platform/core/textfile.h"
#include "playback/audiostreams.h"
#include "settings/tini.h"

#include <QIcon>
#include <QMainWindow>
#include <QPixmap>
#include <QPointer>
#include <array>
#include <memory>
#include <optional>
#include <utility>

class MainWindowOverlayHost;
class MainWindowPlayerHost;
class MovieWindows;
struct MovieFacts;
class MainWindowSchedulerHost;
class OverlayHost;
class PlayerEvents;
class PlayerHost;
class PlaylistHost;
class QAction;
class QFileDialog;
class QKeyEvent;
class QLabel;
class QMenu;
class QSplitter;
class QStatusBar;
class QTimer;
class QToolBar;
class SubtitleEditor;
class SubtitleScheduler;
class TFormSubtitlesSearch;
class TMediaPlayerNew;
struct TwoPointRetimeAnswer;
struct TwoPointRetimeQuestion;

class TFormTavimor : public QMainWindow, public ProgressSink {
    Q_OBJECT
public:
    // The caption of the window as designed; the first showing adds the build number.
    static constexpr const char* DesignCaption = "Tavimor-Player";
    // Identifier of the global hot key (Ctrl with the backslash key).
    static constexpr int HotKeyId = 44200;
    // Status-bar panels.
    static constexpr int StatusPanelCount = 9;

    // Reads the settings-store choice and creates the records that live as long as the
    // program; the creation handler runs next.
    explicit TFormTavimor(QWidget* parent = nullptr);
    ~TFormTavimor() override;

    // --- State shared with the rest of the program ---------------------------------
    QIcon AppIconCopy;              // the application icon, shown by the tray icon
    QString BaseCaption;            // the caption set by the first showing
    bool BulkOperationRunning = false;
    bool ResyncSubtitles = false;   // the subtitle scheduler searches again from the top
    double Fps = 0;                 // frame rate in use (0 until known)
    int SubtitleFormat = 0;         // format code of the editor text
    int LoadedSubtitleFormat = 0;   // format code of the file as loaded
    int DefaultSubtitlesFormat = 0; // setting [Settings] DefaultSubtitlesFormat
    bool Closing = false;           // closing or handing over: player events are ignored
    bool Terminating = false;       // this copy quits: the first showing does nothing
    bool TransformQuiet = false;
    bool OpenedFromCommandLine = false;
    std::array<QPixmap, 4> SkinBackgrounds;
    TIni Ini;                       // the settings record
    QTimer* AutoPlayTimer = nullptr;
    QTimer* StayOnTopTimer = nullptr;
    bool SpeechSecondTry = false;
    bool FullScreen = false;
    QPointer<TMediaPlayerNew> Player; // the player window's control, from the first showing
    // A movie is open in the player (its open state is not 0).
    bool isMovieLoaded() const;
    double Duration = 0;
    int FrameCount = 0;
    QPixmap DockBackground;
    bool MinimizedByHotKey = false;
    bool PluginMode = false;        // embedded in a host program
    qint64 HostWindow = 0;          // the host's window
    int HostLeft = 100;             // the host's rectangle for the video
    int HostTop = 50;
    int HostWidth = 600;
    int HostHeight = 400;
    bool HostVisible = true;

    // --- Components -------------------------------------------------------------------
    QWidget* PanelMP = nullptr;           // the player panel (at least 100 pixels high)
    QWidget* PanelTxtVideo = nullptr;     // the video panel the player window lies on
    QWidget* PanelTxtVideoOver = nullptr; // the editor area
    QSplitter* SplitterVideo = nullptr; // video above, editor below; its handle is "Splitter"
    QLabel* LabelFileName = nullptr;      // the open subtitle file
    QLabel* LabelSubFnt = nullptr;        // hidden; its font is the subtitle font
    SubtitleEditor* SynEdit = nullptr;    // the subtitle editor
    QStatusBar* TBXStatusBar = nullptr;
    QTimer* Timer = nullptr;              // the main timer
    QTimer* TimerAutoSave = nullptr;
    // Run-time one-shots of the start, owned by the window and freed by their handlers.
    QTimer* OpenVideoTimer = nullptr;
    QTimer* AutoFullScreenTimer = nullptr;
    QTimer* SpeechConnectTimer = nullptr;

    // --- Commands (actiontable.cpp) -------------------------------------------------------
    // The action, menu or toolbar of a component name from the action table; nullptr,
    // with a warning, for a name the table does not have.
    QAction* Action(const QString& name) const;
    QMenu* Menu(const QString& name) const;
    QToolBar* ToolBar(const QString& name) const;
    // Enables the commands as their conditions say; runs whenever a condition may have
    // changed.
    void UpdateActionStates();
    // The state the conditions are read from.
    ActionState CurrentActionState() const;

    // Text of a status-bar panel.
    QLabel* StatusPanel(int index) const;
    // Progress of an operation over editor lines in the first status panel.
    void ShowProgress(const QString& text, quint32 colour) override;

    // --- Life cycle (startup.cpp, shutdown.cpp) ----------------------------------------
    void FormCreate();
    void FormShow();
    void TimerOpenVideoTimer();
    void TimerAutoFSTimer();
    void FormCloseQuery(bool& canClose);
    void FormClose();
    void FormDestroy();

    // --- File commands (filecommands.cpp, recentfiles menu in recentmenu.cpp) ---------
    // The subtitle document: the editor's lines, the file they came from (empty for an
    // untitled text; LabelFileName shows it) and how that file is stored.
    QString SubtitleFileName;
    TextFormat SubtitleTextFormat;
    // The file label's size beside it and the subtitle file dialogs (filemenu.cpp).
    QLabel* LabelFileSize = nullptr;
    QFileDialog* Open = nullptr; // open dialog of subtitle files
    QFileDialog* Save = nullptr; // save dialog of subtitle files

    // Loads a subtitle file (or the one the version chooser finds for its name) into the
    // editor. A file that cannot be read leaves the document as it was.
    void OpenSubtitleFile(const QString& path, bool checkOtherVersions, bool reportLoadError, bool looseSearch,
                          bool convertWithoutAsking);
    // Asks to save a modified document before it is dropped: false when the user
    // cancelled or the save did not happen, and the document must stay.
    bool QuerySaveSubtitles();
    // The document equals its file on disk.
    void MarkSubtitlesSaved();
    // Whether any subtitle file fits the movie's name (the chooser's search, no window).
    bool HasMatchingSubtitles(const QString& moviePath);
    void Open1Click();
    void SpeedButtonOpenMouseUp(Qt::MouseButton button);
    // Save and Save As: true when the document was written.
    bool Zapisz1Click();
    bool ZapiszJako1Click();
    bool SaveSubtitlesAs(const QString& proposedName);
    // savedElsewhere: after a failed write, whether the fallback Save As wrote the text.
    bool WriteSubtitleFile(bool quiet, bool* savedElsewhere = nullptr);
    bool SubtitleFormatChanged() const;
    void BackupSubtitleFile();
    void BuildMovieInfo();
    void InsertMovieInfoLine();
    void TimerAutoSaveTimer();
    void Nowy1Click();
    void Zamknijplikznapisami1Click();
    void Exit1Click();

    // The subtitle download command (search/downloadcommand.cpp): shows the search window
    // filled from the movie and the settings, then stores the choices and opens the file
    // the window unpacked.
    void TBXItemDownloadSubsClick();
    void FillSubtitlesSearch(TFormSubtitlesSearch& search);
    void TakeSubtitlesSearchResult(TFormSubtitlesSearch& search);

    // Recent files (recentmenu.cpp).
    void AddRecentMovie(const QString& path);
    void AddRecentSubtitleFile(const QString& path);
    void ReopenMovie(int entry);     // entry 0..4
    void ReopenSubtitles(int entry); // entry 0..4
    void reopen1Click() { ReopenMovie(0); }
    void reopen2Click() { ReopenMovie(1); }
    void reopen3Click() { ReopenMovie(2); }
    void reopen4Click() { ReopenMovie(3); }
    void reopen5Click() { ReopenMovie(4); }
    void reopentxt1Click() { ReopenSubtitles(0); }
    void reopentxt2Click() { ReopenSubtitles(1); }
    void reopentxt3Click() { ReopenSubtitles(2); }
    void reopentxt4Click() { ReopenSubtitles(3); }
    void reopentxt5Click() { ReopenSubtitles(4); }
    void Wyczyhistorie1Click();
    // The save dialog's type change.
    void SaveTypeChange();

    // Seams of commands that other parts of the program build; they do nothing yet.
    bool SubtitleDisplayOn() const;              // the subtitle display is switched on
    void Skokdoliniizaktualnklatkfilmu1Click();  // caret to the line of the movie time
    void UpdateZoomCommands();                   // window-size items
    void SynEditChange();                        // the editor's change handler
    void ConvertSubtitleFormat(int format, bool quiet); // whole-text conversion
    void SetSubtitleTracking(bool on);           // the caret follows the movie
    void RestoreSavedDisplayMode();              // the display mode before full screen

    // --- Playback commands (playbackcommands.cpp; opening and closing movies in
    // moviecommands.cpp, the main timer and its one-shots in maintimer.cpp) -------------
    bool OpenVideoFile(const QString& path, bool searchOtherSubtitles, bool openSubtitles,
                       bool useMovieSettings, bool useGivenPosition, double position);
    void CloseVideoFile(bool refreshMovieInfo);
    void ShowSubtitleText(const QString& text);
    void HideSubtitle();
    void SelectFullScreenMonitor(int monitor);
    void SetFileSortOrder(int order);
    void SetProgressFontSize(int size);
    void SetFullScreen(bool on, bool force);
    void EnableMovieCommands(bool enable);
    void EnablePlayCommands(bool enable);
    void UpdateVolumeControls();
    void ShowAutoTurnOffState(bool on);
    // The playlist window: the command of its items TBXItemPL and TBXItemPlayLista
    // (checked while it is shown) that shows or closes it, and what it asks of the
    // program (playlistcommands.cpp).
    void TBXItemPlayListaClick();
    // The chapters of the open movie (chaptercommands.cpp): the list window, and a
    // chapter added at the current position without it.
    void Rozdzialy1Click(QObject* sender);
    void AddChapterAtPosition(QObject* sender);
    // The movie tools (toolcommands.cpp): a frame shot of the picture, the media analysis
    // tool on the movie, the movie's properties, closing the movie.
    void TBXItemFrameShotClick();
    void InformacjeGSpot1Click();
    void Wlasciwosciplikuwideo1Click();
    void Zamknijplikwideo1Click();
    PlaylistHost* PlaylistWindowHost() const;
    // The playback controls again, as the movie and the playlist allow.
    void RefreshPlaybackControls();
    void TimerTimer();
    void StayOnTopTimerTimer();
    void ConnectSpeechServer();
    void SpeechStop();
    void CloseSpeechLink();
    void WMMove();

    // --- Movies (moviecommands.cpp, audio streams in audiocommands.cpp) ----------------
    QFileDialog* OpenVideo = nullptr;      // the open-movie dialog
    AudioStreamMenu AudioStreams;          // TBXJezykAudio1 with TBXAudio1 .. TBXAudio8
    QAction*& TBXAudio1 = AudioStreams.items[0];
    QAction*& TBXAudio2 = AudioStreams.items[1];
    QAction*& TBXAudio3 = AudioStreams.items[2];
    QAction*& TBXAudio4 = AudioStreams.items[3];
    QAction*& TBXAudio5 = AudioStreams.items[4];
    QAction*& TBXAudio6 = AudioStreams.items[5];
    QAction*& TBXAudio7 = AudioStreams.items[6];
    QAction*& TBXAudio8 = AudioStreams.items[7];
    // The frame rate of the loaded movie; sets FrameCount and Duration.
    double DetectMovieFps();
    // Usage statistics of the opened movie.
    void CountOpenedMovie();
    // The slider panel's sliders from the settings, applying nothing.
    void SyncSliderPanel();
    // (Re)starts the wait before autoplay, creating its timer when there is none.
    void StartAutoPlayTimer();
    void AutoPlayTimerTimer();
    // The open-movie command; from the playlist's add-file item it only adds to the list.
    void Otwrzplikwideo1Click(QObject* sender);
    // Makes a rate the frame rate in use and refreshes what shows it.
    void SetFrameRate(double fps);
    // The position on the time displays.
    void ShowPlaybackPosition(double seconds);
    void FillAudioStreamMenu(const QString& moviePath);
    void SelectAudioStream(int index);
    void UpdateVolumeButton(bool on);
    // The audio items' handlers: item k (1 to 8) stands for stream k - 1.
    void AudioClick(int item);
    void Audio1Click() { AudioClick(1); }
    void Audio2Click() { AudioClick(2); }
    void Audio3Click() { AudioClick(3); }
    void Audio4Click() { AudioClick(4); }
    void Audio5Click() { AudioClick(5); }
    void Audio6Click() { AudioClick(6); }
    void Audio7Click() { AudioClick(7); }
    void Audio8Click() { AudioClick(8); }
    // What opening, closing and the main timer change in the other windows; tests put a
    // recorder in its place (nullptr restores the windows' own).
    MovieWindows& Movies();
    void SetMovieWindowsForTesting(MovieWindows* windows);
    // Commands that other parts of the program build (seams in the files of their
    // subjects: playbackcommands.cpp, viewcommands.cpp, editorcommands.cpp,
    // fullscreen.cpp, hostlink.cpp).
    void SetPlaybackRate(bool announce, double rate);
    void Pow100Click();
    void FormResize();
    void EnableEditorCommands(bool enable);
    void ShowMouseCursor();
    void HideMouseCursor();
    void SetStayOnTop(bool on);
    // Message 55210 with a code and a value to the host program.
    void SendToHost(int code, qint64 value);

    // --- View commands (viewcommands.cpp) ---------------------------------------------
    void UpdateSizeConstraints();
    void SetCompactMode(int mode);
    void ShowEditorLayout(bool show, bool relayout);
    void UpdateUserRewindCaptions();
    void SetDefaultFormat(int format);
    void SynEditStatusChange();
    void ApplySkin();
    void LayoutStatusPanels();
    void ApplyIconTheme();
    void ShowLanguageDialog(bool forced);
    void FocusSubtitleEditor();

    // --- Subtitles over the picture (subtitledisplay.cpp) -------------------------------
    QTimer* TimerNapisy = nullptr;           // the subtitle scheduler's tick, 100 ms, off at start
    QTimer* TimerNowyTekst = nullptr;        // the hold after a position change (one-shot)
    // What the windows over the picture read of this window and the player window.
    OverlayHost* Overlays() const;
    // The scheduler, made at its first use (the player window must exist).
    SubtitleScheduler& Scheduler();
    void TimerNapisyTimer();
    void TimerNowyTekstTimer();
    // The subtitle display toggle.
    void Wywietlajnapisy1Click();
    // Whether loaded subtitles switch the display on (the option, unless they are only
    // read aloud).
    bool ShowSubtitlesOnLoad() const;
    // The subtitle font of LabelSubFnt onto the four subtitle windows.
    void ApplySubtitleFont();
    // Picture height / 256 (1 without a movie) and a font size scaled with it.
    double VideoHeightScale() const;
    int ScaledFontSize(int size) const;
    // Hands a text to speech.
    void SpeakText(const QString& text);
    // The keyboard handler every satellite window passes its keys to.
    void HandleHotKey(QKeyEvent* event);

    // --- The player's events and the end of a movie (playerevents.cpp) ----------------
    QTimer* TimerZoom = nullptr;             // runs while the picture transform holds a pause
    // What the player window reads of this window and the commands it calls.
    PlayerHost* PlayerWindowHost() const;
    void PlayerEndOfStream();
    void PlayerPlayStateChange(int newState);
    void PlayerPositionChange(double oldPosition, double newPosition);
    void PlayerKeyDown(QObject* sender, int key, Qt::KeyboardModifiers shift);
    void PlayerMouseDown(QObject* sender, Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
    void PlayerEnter();
    void OpenNeighbourFile(bool forward);
    bool OpenNextPart();
    void CloseAfterMovie();
    bool ReopenLastMovie();
    void MenuMediaPlayera1Click();

    // --- Commands the player calls (seeking, speech, power, the picture layout in
    // videolayout.cpp; seams in the files of their subjects) ----------------------------
    void Wsteczo501Click();
    void DoPrzodu1Click();
    void Wczytajnastpnyplikzkatalogu1Click();
    void Wczytajnastpnyplikzkatalogu2Click();
    void TBXItemSpeakClick();
    void SpeechPause();
    void SpeechResume();
    void SplitSubtitlesAtTime(double length, const QString& moviePath, bool flag);
    void ShutDownAfterMovie();
    // Places the player window and its overlays; with reapplyTransform the picture too.
    void LayoutVideoWindow(bool reapplyTransform);
    // Sizes and places the picture: zoom, vertical stretch, shift and elevation.
    void ApplyVideoTransform(int zoom, bool showGuides, bool pauseAllowed, double heightRatio);
    // The scale at which the picture fits the player window; 1 without a movie.
    double VideoFitScale() const;

    // --- Command line, other copies and dropped files (instances.cpp) ----------------
    // True when a running copy took this copy's arguments; otherwise this copy listens
    // for later ones.
    bool HandOverToRunningInstance();
    // Options, subtitle files and playlist paths (the program's name not included).
    void ProcessArguments(const QStringList& args);
    void WMDropFiles(const QStringList& paths);
    // Arguments or a host's file list from another process.
    void WMCopyData(qint64 wParam, qint64 tag, const QByteArray& payload);
    // Hands over that arrived before the start was done, handled once it is.
    void RunQueuedHandOvers();
    // Full screen in a moment, once the movie has settled.
    void StartAutoFullScreenTimer();
    bool CopyDataBusy = false;
    bool StartDone = false;              // the start timer's work is done
    QList<QStringList> QueuedHandOvers;

    // --- The host link (hostlink.cpp) and system commands (systemcommands.cpp) --------
    void InstallPluginAppMessage();
    void GreetHost();
    void AppActivate();
    void AppDeactivate();
    void AppRestore();
    void AppMinimize();
    void WMHotKey(int id);
    void AddTrayIcon();
    void RemoveTrayIcon();
    void HandleMouseWheel(int delta);
    void AssociateAllVideoFiles(); // associations.cpp

    // --- Help menu: statistics, help, about and support (helpcommands.cpp) ------------
    void Statystyki1Click();
    // The support window at start, until its box is ticked for the build that runs.
    void ShowSupportWindow();
    void Zapiszaktualneustawieniajakodomylne1Click();
    // Saves the picture and subtitle settings as the defaults; nothing in embedded mode.
    void Zapiszustawieniawideojakodomylne1Click();
    void FreeDisplayModeList();

    // --- Movie menu (moviemenu.cpp), seeking and delay measurement (seekcommands.cpp),
    // subtitle visibility and transparency (subtitletoggles.cpp) --------------------------
    // Jump to a typed time; the movie time into the caret line as its start or end; the
    // caret to the line of the movie time (declared above); tracking; play from the caret
    // line's subtitle; pause / play; stop.
    void Przewidowybranejklatki1Click();
    void Wstawklatkfilmudolinii1Click();
    void Wstawjakokocowklatkfilmudoliniijako1Click();
    void SledzenieNapisow1Click();
    void Skokdoklatkizaktualnejlinii1Click();
    // sender: nullptr when the host program's play or pause command runs it.
    void ZatrzymajOdtwarzaj1Click(QObject* sender);
    void Zatrzymaj1Click();
    // The editor follows the scheduler's subtitle while tracking and nothing is shown.
    void FollowCurrentSubtitle();
    // Display time of a text without an end: seconds per 50 characters scaled to its length.
    double DefaultDisplayTime(const QString& text, double secondsPer50Chars) const;
    // Seeking (the 5-second steps are declared with the player's commands below).
    void Przewinicieuytkownikawprzd1Click();
    void Przewinicieuytkownikawstecz1Click();
    void Skokdopocztkufilmu1Click();
    void Skoknakoniecfilmu1Click();
    // Delay measurements: one delay offered to the shift command, the start and end
    // measurements, and the two-point re-timing they enable.
    void Opnieniefilmuwzgl1Click(QObject* sender);
    void Zbadajpoczatkoweopnienietekstu1Click();
    void Zbadajkocoweopnienietekstu1Click();
    void GeometryczneOpClick();
    // The shift command with a number of seconds; direct: all lines, without its dialog.
    void ShiftSubtitleTimes(QObject* sender, double seconds, bool direct);
    // Transparent subtitle windows on or off.
    void Przezroczystenapisy1Click();

signals:
    // The window has closed: the program ends.
    void closed();
    // The start is over: the files of the command line (or the movie resumed after a
    // crash) are open and the program waits for the user.
    void startFinished();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    // A timer of the window, named after its component, calling the handler; not started.
    QTimer* makeTimer(const char* name, int intervalMs, void (TFormTavimor::*handler)());
    void buildLayout();
    void buildFileCommands();
    // Ticks TBXTBOpenSubs here and on the control panel.
    void setOpenSubsTicked(bool ticked);
    void tickOpenSubsFromFile();
    // Label colour and Save items as the modified flag says.
    void showModifiedState();
    QString untitledName() const;
    void refreshRecentMenu();
    void applyLanguageAtStart();
    // The first start's question whether to associate the video files with the program.
    void OfferFileAssociations();
    void registerPlaylistFileType();
    void showStartFileInStatusBar();
    void createSubtitlesFolder();

    void createSubtitleDisplay();
    void applySubtitleDisplaySettings();
    void createPlayerEvents();
    void createPlaylistCommands();
    PlayerEvents& Events();

    QList<QLabel*> m_statusPanels;
    ActionTable m_actionTable;
    bool m_destroyed = false;
    // Opening and closing movies (moviecommands.cpp).
    void createMovieCommands();
    void reportRefusedMovie(const QString& path);
    void updateTrayIcon();
    void setOpenButtonsChecked(bool checked);
    void enablePlaybackControls(bool enable);
    MovieFacts movieFacts() const;
    std::unique_ptr<MovieWindows> m_movieWindows;
    MovieWindows* m_movieWindowsForTesting = nullptr;
    std::unique_ptr<MainWindowOverlayHost> m_overlayHost;
    std::unique_ptr<MainWindowSchedulerHost> m_schedulerHost;
    std::unique_ptr<SubtitleScheduler> m_scheduler;
    std::unique_ptr<MainWindowPlayerHost> m_playerHost;
    std::unique_ptr<PlayerEvents> m_playerEvents;
    std::unique_ptr<PlaylistHost> m_playlistHost;
    // Movie menu, seeking and delay measurement (moviemenu.cpp, seekcommands.cpp).
    // The movie time into the caret line as its start or end.
    void insertMovieTime(bool asEnd);
    // Whether a frame rate is known for a command that needs one.
    bool frameRateForCommand();
    // The player's position clamped to the open movie and set; ResyncSubtitles follows
    // from the position change.
    void seekWithinMovie(double seconds);
    void takeDelayMeasurement(bool isEnd);
    // The jump dialog's seconds text; nothing on Cancel.
    std::optional<QString> askGoToTime();
    // The two-point re-timing dialog; nothing on Cancel.
    std::optional<TwoPointRetimeAnswer> askTwoPointRetime(const TwoPointRetimeQuestion& question);
    // The bulk-operation frame as the re-timing uses it.
    std::pair<int, int> operationRange(int zone);
    bool validateOperationRange(int& first, int& end);
    void beginBulkOperation();
    void endBulkOperation(int first, int end);
};

// The one main window.
extern TFormTavimor* FormTavimor;

// Hands the focus back to the main window: the playlist shows again when its option
// allows, and a visible, enabled main window brings the player window to the front and
// takes the focus.
void FocusMainWindow();

// What the command line says of a host program: "--plugin <host window> <left> <top>
// <width> <height> <visible>". The host values are read whenever there are at least two
// arguments; missing or non-numeric ones take their defaults.
struct HostArguments {
    bool pluginMode = false;
    qint64 window = 0;
    int left = 100;
    int top = 50;
    int width = 600;
    int height = 400;
    bool visible = true;
};
// args: the whole command line, the program first. Nothing when it has fewer than two
// arguments.
std::optional<HostArguments> ReadHostArguments(const QStringList& args);

// The rectangle a normal window is moved to so that at least 50 pixels of it stay on the
// desktop (all screens together).
QRect KeepWindowReachable(const QRect& window, const QRect& desktop);

// Gives the window the tool-window style (no taskbar button); child windows stay as they
// are.
void SetToolWindowStyle(QWidget* window);

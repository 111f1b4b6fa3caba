#pragma once
// The main window: the picture above, the subtitle editor below, the status bar. The
// window is a dispatcher: its handlers, named after their component and event, call the
// commands, which live in files by subject (start-up and shut-down, file, playback,
// view and system commands), and the subject objects it owns (the subtitle document,
// the open movie, the host link, the speech link, full screen) hold the state and work
// of their subject.

#include "engine/editorlines.h"
#include "engine/enginehost.h"
#include "mainwindow/actiontable.h"
#include "mainwindow/toolbars.h"
#include "mainwindow/audiocommands.h"
#include "mainwindow/bulkoperation.h"
#include "mainwindow/commandcontext.h"
#include "mainwindow/folderplayback.h"
#include "mainwindow/fullscreencontroller.h"
#include "mainwindow/hostlink.h"
#include "mainwindow/maintimer.h"
#include "mainwindow/moviecommands.h"
#include "mainwindow/moviesession.h"
#include "mainwindow/seekcommands.h"
#include "mainwindow/speechlink.h"
#include "mainwindow/subtitledocument.h"
#include "platform/core/textfile.h"
#include "playback/audiostreams.h"
#include "playback/playerevents.h"
#include "settings/tini.h"

#include <QIcon>
#include <QMainWindow>
#include <QPixmap>
#include <QPointer>
#include <array>
#include <memory>
#include <optional>

class MainWindowOverlayHost;
class MainWindowPlayerHost;
class MainWindowSchedulerHost;
class OverlayHost;
class PlayerHost;
class PlaylistHost;
class QAction;
class ToolbarThemeSwitcher;
class QBoxLayout;
struct LineColours;
class TFindReplaceDialog;
class QFileDialog;
class QKeyEvent;
class QKeySequence;
class QLabel;
class QMenu;
class QShortcutEvent;
class QSplitter;
class QStatusBar;
class QTimer;
class QToolBar;
class SubtitleEditor;
class SubtitleScheduler;
class TFormSubtitlesSearch;
class TFormUstawienia;
class TMediaPlayerNew;
class TKVTrackBar;
struct IconSet;
struct InstanceFrame;
class IconThemes;

struct KeyConditions;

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

    // --- The subjects the window owns ----------------------------------------------
    // The subtitle document: the file the editor's lines came from (LabelFileName shows
    // it), how that file is stored, its formats and its re-timing.
    SubtitleDocument Document;
    // The open movie: its frame rate in use, length and frame count, the rate detected
    // when it was opened, the delay measurements taken on it.
    MovieSession Movie;
    // The link with a host program that embeds the player: embedded mode, the host's
    // window and its rectangle for the video.
    HostLink Host;
    // The connection to the speech server that reads subtitles aloud.
    SpeechLink Speech;
    // Full screen: whether it is on, what leaving puts back, the display mode changed for
    // it, the display's modes and the hidden cursor.
    FullScreenController Screen;
    // The subtitle engine's options (from the settings) and the values it reads and keeps
    // (the text's format, the SubStation Alpha header and scan); every engine call gets it.
    EngineContext Engine;
    // What the command objects work with (see commandcontext.h); valid from FormCreate on
    // (the editor and the application record exist by then).
    CommandContext Context();

    // --- The command objects the window owns (one per file of commands) ---------------
    // Opening and closing movies, the frame rate in use, the controls that follow the
    // movie (moviecommands.cpp).
    std::unique_ptr<MovieCommands> Movies;
    // The sound tracks of the movie and the volume controls (audiocommands.cpp).
    std::unique_ptr<AudioCommands> Audio;
    // Seeking within the movie, its time into the editor and the delay measurements
    // (seekcommands.cpp).
    std::unique_ptr<SeekCommands> Seek;
    // The main timer's work on each tick (maintimer.cpp).
    std::unique_ptr<MainTimer> Ticks;
    // Stepping through the playlist or the movie's folder, deleting the playing file
    // (folderplayback.cpp).
    std::unique_ptr<FolderCommands> Folder;
    // The end of a movie and reopening the last one (playback/playerevents.h), made with
    // the player window at its first use.
    PlayerEvents& Events();

    // --- State shared with the rest of the program ---------------------------------
    QIcon AppIconCopy;              // the application icon, shown by the tray icon
    QString BaseCaption;            // the caption set by the first showing
    bool BulkOperationRunning = false;
    int DocumentCommandsRunning = 0; // split, merge or append under way (DocumentCommandScope)
    bool ResyncSubtitles = false;   // the subtitle scheduler searches again from the top
    bool Closing = false;           // closing or handing over: player events are ignored
    bool Terminating = false;       // this copy quits: the first showing does nothing
    int ExitStatus = 0;             // the program's exit status: not 0 once it must end on a failure
    bool TransformQuiet = false;
    std::array<QPixmap, 4> SkinBackgrounds;
    TIni Ini;                       // the settings record
    QTimer* StayOnTopTimer = nullptr;
    QPointer<TMediaPlayerNew> Player; // the player window's control, from the first showing
    // A movie is open in the player (its open state is not 0).
    bool isMovieLoaded() const;
    QPixmap DockBackground;
    bool MinimizedByHotKey = false;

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
    // The size beside the file label and the subtitle file dialogs (filemenu.cpp).
    QLabel* LabelFileSize = nullptr;
    QFileDialog* Open = nullptr; // open dialog of subtitle files
    QFileDialog* Save = nullptr; // save dialog of subtitle files

    // Loads a subtitle file (or the one the version chooser finds for its name) into the
    // editor. A file that cannot be read leaves the document as it was.
    void OpenSubtitleFile(const QString& path, bool checkOtherVersions, bool reportLoadError, bool looseSearch,
                          bool convertWithoutAsking);
    // The error box of a subtitle file that cannot be read.
    void ReportUnreadableSubtitleFile(const QString& path, TextFile::ReadProblem problem);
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
    void BackupSubtitleFile();
    void BuildMovieInfo();
    void InsertMovieInfoLine();
    void TimerAutoSaveTimer();
    // Whether the program may write the document, the settings or the movie's own file
    // on its own (auto-save, checkpoints): not while a modal window is open or a command
    // that changes the document is under way.
    bool BackgroundWritesAllowed() const;
    void Nowy1Click();
    void Zamknijplikznapisami1Click();
    void Exit1Click();

    // The subtitle download command (search/downloadcommand.cpp): shows the search window
    // filled from the movie and the settings, then stores the choices and opens the file
    // the window unpacked.
    void TBXItemDownloadSubsClick();
    void FillSubtitlesSearch(TFormSubtitlesSearch& search);
    void TakeSubtitlesSearchResult(TFormSubtitlesSearch& search);

    // --- Import and export (importexportcommands.cpp) ----------------------------------
    // The caption of a menu item or submenu without its first "&" (the built-in caption
    // while it does not exist); the menus keep their captions.
    QString ItemCaption(const char* name, const char* builtIn) const;
    QFileDialog* OpenDialogImport = nullptr; // reused by the import commands
    QFileDialog* SaveDialogExport = nullptr; // reused by the export commands
    void SRTSubRippImportClick();
    void SMISAMIImportClick();
    void SRTSubRippExportClick();
    void SMISAMIExportClick();
    // Loads a SubRip (FormatSubRip) or SAMI (FormatSami) file as raw text and converts it:
    // true when converted. A file that cannot be read is reported and changes nothing.
    bool ImportSubtitleFile(int format);
    // Writes all subtitles to a SubRip or SAMI file, leaving the editor as it is: true when
    // the file was written; a failed write is reported.
    bool ExportSubtitleFile(int format);

    // --- Combining subtitle files (combinecommands.cpp) -------------------------------
    // Appends a file at the end of the text as one undo step.
    void Dodajpliknakoniec1Click();
    // Splits the text at the movie's end: the first part saved, the rest the new text.
    void SplitTextFileClick();
    // Merges the next part of the subtitles at the movie's position.
    void MergeTextFileClick();

    // Recent files (recentmenu.cpp).
    void AddRecentMovie(const QString& path);
    void AddRecentSubtitleFile(const QString& path);
    void ReopenMovie(int entry);     // entry 0..4
    void ReopenSubtitles(int entry); // entry 0..4
    void Wyczyhistorie1Click();
    // The save dialog's type change.
    void SaveTypeChange();

    // Seams of commands that other parts of the program build; they do nothing yet.
    bool SubtitleDisplayOn() const;              // the subtitle display is switched on
    void Skokdoliniizaktualnklatkfilmu1Click();  // caret to the line of the movie time
    void UpdateZoomCommands();                   // window-size items
    void SynEditChange();                        // the editor's change handler
    void SetSubtitleTracking(bool on);           // the caret follows the movie
    void RestoreSavedDisplayMode();              // the display mode before full screen

    // --- Playback commands (playbackcommands.cpp; opening and closing movies in
    // moviecommands.cpp, the main timer and its one-shots in maintimer.cpp) -------------
    void ShowSubtitleText(const QString& text);
    void HideSubtitle();
    void SelectFullScreenMonitor(int monitor);
    void SetFileSortOrder(int order);
    void SetProgressFontSize(int size);
    void SetFullScreen(bool on, bool force);
    void EnablePlayCommands(bool enable);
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
    void TimerTimer();
    void StayOnTopTimerTimer();
    void ConnectSpeechServer();
    void SpeechStop();
    void CloseSpeechLink();
    void WMMove();

    // --- Movies (moviecommands.cpp, audio streams in audiocommands.cpp) ----------------
    AudioStreamMenu AudioStreams;          // TBXJezykAudio1 with TBXAudio1 .. TBXAudio8
    QAction*& TBXAudio1 = AudioStreams.items[0];
    QAction*& TBXAudio2 = AudioStreams.items[1];
    QAction*& TBXAudio3 = AudioStreams.items[2];
    QAction*& TBXAudio4 = AudioStreams.items[3];
    QAction*& TBXAudio5 = AudioStreams.items[4];
    QAction*& TBXAudio6 = AudioStreams.items[5];
    QAction*& TBXAudio7 = AudioStreams.items[6];
    QAction*& TBXAudio8 = AudioStreams.items[7];
    // The wait before autoplay is over.
    void AutoPlayTimerTimer();
    // The open-movie command; from the playlist's add-file item it only adds to the list.
    void Otwrzplikwideo1Click(QObject* sender);
    // The audio items' handler: item k (1 to 8) stands for stream k - 1.
    void AudioClick(int item);
    // Commands that other parts of the program build (seams in the files of their
    // subjects: playbackcommands.cpp, viewcommands.cpp, fullscreen.cpp, hostcommands.cpp;
    // the editor-dependent items in editorcommands.cpp).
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

    // --- Toolbars, status bar and icon themes (toolbars.cpp) ----------------------------
    // The slider thumbs: icon 17 of the icon theme's normal, disabled, checked and hot
    // lists (the hidden images ImgTrackerPic, ImgTrackerDis, ImgTrackerChk, ImgTrackerHot).
    QPixmap ImgTrackerPic;
    QPixmap ImgTrackerDis;
    QPixmap ImgTrackerChk;
    QPixmap ImgTrackerHot;
    // The four main toolbars in the order of their settings.
    QList<QToolBar*> MainToolbars() const;
    // The toolbar theme switcher; made by the first ApplyIconTheme.
    ToolbarThemeSwitcher* TBXSwitcher1 = nullptr;
    // With breakable toolbars ([ToolBar] MenuBreackable) the toolbars of the top dock that
    // do not fit the window's width wrap onto further rows; otherwise their buttons move
    // into each toolbar's chevron menu. Run on every resize.
    void LayoutToolbarRows();
    // Puts the toolbars into their docks, rows and places and shows the buttons the
    // stored settings ask for; a dock number outside 1..4 gives the menu dock.
    void PlaceToolbars(const std::array<ToolbarPlace, 4>& places);
    void ApplyStoredToolbarSettings();
    // The dock number of a toolbar (0 the menu dock, 1 top, 2 left, 3 right, 4 bottom).
    int GetDockIndex(const QToolBar* toolbar) const;
    // The icon sets a group uses now, as the settings choose.
    const IconSet& GetMainIcons();
    const IconSet& GetNavigatorIcons();
    const IconSet& GetPlaylistIcons();
    void SetToolbarImages(const IconSet& main, const IconSet& navigator, const IconSet& playlist);
    // The window-size items and the size limits follow the editor and the movie.
    void EnableZoomItems(bool enable);

    // --- Skins and slider pictures (skins.cpp) -----------------------------------------
    // The thirteen image sliders of the player window, the control panel and the slider
    // panel; the first two are the seek sliders.
    QList<TKVTrackBar*> ImageSliders() const;
    void SetTrackerPictures(const QPixmap& normal, const QPixmap& disabled, const QPixmap& hot,
                            const QPixmap& pressed);
    void SetTrackerWidths(int seek, int other);
    // Applies the thumbs and the skin of a path; "without", an empty path or a missing
    // file means no skin. A skin outside the skins folder is refused (no skin); a bitmap
    // that cannot be read is reported and changes nothing more.
    void ApplySkin(const QPixmap& normal, const QPixmap& disabled, const QString& path, const QPixmap& hot,
                   const QPixmap& pressed);
    // The skin dialog.
    void Skra1Click();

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

    // --- Speech of subtitles (speechcommands.cpp) ---------------------------------------
    // Stores whether speech is wanted, stops it when not, and sets the three speech
    // items: enabled while the link is open, checked while speech is wanted.
    void SetSpeechActive(bool on);
    // The speech link opened or closed: the player window's volume toolbar follows.
    void DdeClientConvOpen();
    void DdeClientConvClose();

    // --- Power-off after the movie and the shutdown timer (powercommands.cpp) --------------
    QTimer* TimerWylaczKompa = nullptr; // the shutdown timer's minute, running while minutes are left
    bool ShutDownCountdownOpen = false; // the power-off countdown is shown
    void Wyczkomputerposkoczeniufilmu1Click(); // menu toggle: leaves the timer running
    void SpeedButtonShDownClick();             // button toggle: off also stops the timer
    void WylacznikCzasowyKompa1Click();        // the timer command: start or step down
    void SpeedButtonTimeShDownClick();
    // Announces the timer's minutes (or that it is off) and sets its three check marks.
    void ShowShutdownTimerState();
    void TimerWylaczKompaTimer();
    // Writes modified subtitles to their recovery copy; the path written, empty when
    // nothing was written.
    QString WriteRecoveryCopy();

    // --- Command line, other copies and dropped files (instances.cpp) ----------------
    // True when a running copy took this copy's arguments; otherwise this copy listens
    // for later ones.
    bool HandOverToRunningInstance();
    // Options, subtitle files and playlist paths (the program's name not included).
    void ProcessArguments(const QStringList& args);
    void WMDropFiles(const QStringList& paths);
    // Arguments or a host's file list from another process.
    void WMCopyData(qint64 wParam, qint64 tag, const QByteArray& payload);
    // The lists that arrived during the start or while another one was taken, in their
    // order, once the start is done.
    void RunQueuedHandOvers();
    void TakeCopyData(qint64 tag, const QByteArray& payload);
    // True (with a beep) when a dialog is open, so files from another process are refused.
    bool RefusedForDialog();
    // Full screen in a moment, once the movie has settled.
    void StartAutoFullScreenTimer();
    bool CopyDataBusy = false;
    bool StartDone = false;              // the start timer's work is done
    QList<std::pair<qint64, QByteArray>> QueuedHandOvers; // data tag and payload

    // --- The host link (hostcommands.cpp) and system commands (systemcommands.cpp) --------
    void InstallPluginAppMessage();
    void RemovePluginAppMessage();
    void GreetHost();
    // Message 55210 from the host: a command code and its value.
    void WMRemoteControl(qint64 code, qint64 value);
    // The embedded mode's look at every event: true when it is taken (keys are).
    bool PluginAppMessage(QEvent* event);
    // A frame from the host: relayed, then handled.
    void HostFrameArrived(const InstanceFrame& frame);
    // A second start named a new host window: taken when it names a window of this
    // display, then greeted.
    void RetargetHost(qint64 window);
    // The player window as a window of its own on the host's rectangle.
    void PlaceVideoInHost();
    // An open failure of a file the host asked for.
    void ReportOpenFailureToHost();
    // Ends an embedded copy whose host window is gone.
    void CheckHostAlive();
    void AppActivate();
    void AppDeactivate();
    void AppRestore();
    void AppMinimize();
    void WMHotKey(int id);
    void AddTrayIcon();
    void RemoveTrayIcon();
    void HandleMouseWheel(int delta);
    void AssociateAllVideoFiles(); // associations.cpp

    // --- Keyboard and mouse wheel (keycommands.cpp) -------------------------------------
    // The key dispatcher every window passes its keys to: key is a virtual key
    // (platform/virtualkeys.h), 0 on return when a command consumed it, or the key the
    // keypad layer put in its place; sender is the window the key was pressed in.
    void HandleHotKey(QObject* sender, int& key, Qt::KeyboardModifiers shift);
    // What the key tables read of the program.
    KeyConditions CurrentKeyConditions() const;
    // Runs a row of the command registry as a key does: its handler with the window as
    // sender, whatever the state of its item (the key tables hold their own conditions).
    void RunCommand(std::string_view name); // actiontable.cpp
    // The registry's rows of the commands only keys reach.
    static std::span<const ActionRow> KeyCommandRows();
    // The last key press was consumed by the keypad layer: its character is dropped.
    bool KeySwallowed = false;
    // Key presses and releases of the main window's controls, before the controls see
    // them; the editor's row-break keys.
    void FormKeyDown(QKeyEvent* event);
    void FormKeyUp(QKeyEvent* event);
    void SynEditKeyDown(int& key, Qt::KeyboardModifiers shift);
    void SynEditKeyUp(int key, Qt::KeyboardModifiers shift);
    // One frame forward or back (a movie loaded, the frame rate known).
    void StepFrameForward();
    void StepFrameBack();
    // Commands the keys reach that other parts of the program build (seams in the files
    // of their subjects).
    void RestartKeepAwakeTimer();                    // powercommands.cpp

    // --- Folder playback: continuing through the folder, deleting the playing file
    // (folderplayback.cpp) -------------------------------------------------------------
    void OdtwarzajFilmyWKataloguClick();
    void Usuaktualnieodtwarzanyfilm1Click();

    // --- Tray icon, minimise and activation (systemcommands.cpp) ------------------------
    // Minimising paused a playing movie, deactivation paused it; each mark is used once.
    bool PausedByMinimize = false;
    bool PausedByDeactivate = false;
    // The control panel and its slider panel were shown before minimising.
    bool SavedControlPanelVisible = false;
    bool SavedSliderPanelVisible = false;
    void WMTrayIcon(int click, QPoint globalPos); // click: a TrayIcon::Click
    void TBXItemMinimizeClick();
    // Minimises the program (the window's minimise), or brings it back.
    void MinimizeApplication();
    void RestoreApplication();

    // --- Help menu: statistics, help, about and support (helpcommands.cpp) ------------
    void Statystyki1Click();
    // The support window at start, until its box is ticked for the build that runs.
    void ShowSupportWindow();
    // The help pages, the shortcut list, the web page, the support window and the about
    // box (helpcommands.cpp); a missing page or list gives a warning with its path.
    void Pomoc2Click();
    void Skrtyklawiszowe1Click();
    void FAQproblemyzprogramem1Click();
    void FAQedycjanapisw1Click();
    void TavimorWWW1Click();
    void WsparcieprojektuTavimora1Click();
    void Informacjeoprogramie1Click();
    // Keep-awake (powercommands.cpp): a Shift tap 30 seconds after the last key release in
    // the window, then every 30 seconds; started with the window and never stopped.
    QTimer* TimerMoveTheMouse = nullptr;
    void TimerMoveTheMouseTimer();
    void Zapiszaktualneustawieniajakodomylne1Click();

    // --- The options dialog and applying the options (optionscommands.cpp) -------------
    // The options command (not in full screen); from the item TBXOpcjenapisw1 the dialog
    // shows the subtitle-font page only.
    void Ustawieniaprogramu1Click(QObject* sender = nullptr);
    // The subtitle-font command.
    void Opcjenapisw1Click();
    // Every control of the dialog from the settings, and after OK the settings from the
    // controls, applied to the windows, the engine and the store.
    void FillOptionsDialog(TFormUstawienia& dialog);
    void ApplyOptionsDialog(const TFormUstawienia& dialog);
    // The auto-save timer as the settings say.
    void ApplyAutoSaveTimer();

    // --- Loading and saving the settings (settingscommands.cpp) ------------------------
    // Reads the whole store into Ini and puts every value onto the windows built so far;
    // runs once, at the first showing.
    void LoadSettings();
    // The settings record as the windows stand now: Ini with the values the windows hold
    // (fonts, bounds, playlist, checks, toolbars, sliders) taken from them.
    TIni CurrentSettings() const;
    // Writes CurrentSettings() (nothing in embedded mode): the state of the run always,
    // the preferences with saveAll (without those the options dialog leaves alone when
    // fromOptions), the video settings with saveVideo. False with a message on failure.
    bool SaveSettings(bool saveAll, bool saveVideo, bool fromOptions, QString* error = nullptr);
    // The state of the run (not in embedded mode) and the open movie's own file; a
    // failure is only logged.
    void SaveSessionSettings();
    // The thumb widths of the two seek sliders and of the setting sliders.
    // The window's bounds before it entered full screen (fullscreen.cpp).
    QRect BoundsBeforeFullScreen() const;
    // A toolbar's place on its dock row and its row (viewcommands.cpp); getting leaves
    // the values as they are when the toolbar cannot tell.
    void SetToolbarDockPlace(QToolBar* bar, int position, int row);
    void GetToolbarDockPlace(const QToolBar* bar, int& position, int& row) const;
    // The dock a toolbar lies in: its number in the main window, 1 in any other window.
    int toolbarDockOf(const QMainWindow* window, const QToolBar* bar) const;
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
    // Transparent subtitle windows on or off.
    void Przezroczystenapisy1Click();

    // --- The editor area: status labels, change handler, line colours and bookmarks
    // (editorevents.cpp), its views (editorlayout.cpp), find and replace
    // (findcommands.cpp) -------------------------------------------------------------
    QWidget* PanelTitle = nullptr;       // the file-name bar above the editor
    QWidget* PanelText_Info = nullptr;   // the status labels under the editor
    QLabel* LabelTextInfoLX = nullptr;   // caret position in the subtitle text
    QLabel* LabelTextInfoLXC = nullptr;  // text length
    QLabel* LabelTextInfoSLC = nullptr;  // number of rows
    QLabel* LabelTextInfoSLX = nullptr;  // caret position in the row
    QLabel* LabelTextInfoSLXC = nullptr; // row length
    QLabel* LabelTextInfoSLN = nullptr;  // row number
    QLabel* LabelTextInfoST = nullptr;   // show time
    QLabel* LabelTextInfoST50 = nullptr; // show time per 50 characters
    QLabel* LabelTextInfoX = nullptr;    // caret column
    QLabel* LabelTextInfoY = nullptr;    // caret line
    QLabel* LabelTextInfoYC = nullptr;   // line count
    int LastLineCount = 0;               // line count seen by the last change handler
    bool EditorHiddenByCompactView = false; // the editor was shown when a compact view hid it
    TFindReplaceDialog* Find = nullptr;    // made at the first use
    TFindReplaceDialog* Replace = nullptr;
    int ReplacedCount = 0;                 // replacements since the dialog was shown
    // The colours of editor line `line` (from 1); none while a bulk operation runs.
    std::optional<LineColours> SynEditSpecialLineColors(int line);
    // The bookmark commands: the number is the last character of the item's caption.
    void ToggleBookmark(QObject* sender);
    void GoToBookmark(QObject* sender);
    // The editor area is shown.
    bool editorShown() const;
    void Pokazujedytor1Click();
    void Kompaktowy1Click();
    void TBXMinimalViewClick();
    void ZnajdzTekst1Click();
    void ZnajdzZamien1Click();
    void FindShow();
    void FindClose();
    void FindFind();
    void ReplaceFind();
    void ReplaceReplace();
    void ReplaceAll();
    void Znajdznastepny1Click();

    // --- Editing commands (editorcommands.cpp) ----------------------------------------
    // Undo and Redo items enabled exactly when the editor can undo or redo.
    void UpdateUndoRedoCommands();
    // Bracket an undo or redo: no repainting, the bulk flag and the wait cursor.
    void FreezeEditorRedraw();
    void ThawEditorRedraw();
    void Cofnij1Click();
    void Przywroc1Click();
    // Copy, paste and cut: refused while a modal window is open or in full screen.
    void Kopiuj1Click();
    void Wklej1Click();
    void Wytnij1Click();
    // Italic marks on or off for the caret's display row.
    void Kursywa1Click();
    // The finders: each asks its threshold, keeps it and searches from the caret; the
    // Continue functions search again with the kept threshold (Find next).
    void Znajdszybkinapis1Click();
    void ZnajdzDlugiWiersz1Click();
    void Znajdd1Click();
    void ContinueFastSubtitleSearch();
    void ContinueGapSearch();
    void ContinueLongRowSearch();
    void ZnajdNieposort1Click();

    // --- Text operations of the subtitles menu (textcommands.cpp) -----------------------
    void Poczszybkoznikajcenapisy1Click();
    void Podzieldlugiewiersze1Click();
    void Ograniczilowierszy1Click();
    void PosortujNapisyClick();
    void TBXItemPlCpnvertClick();
    void Poprawnapisy1Click();

    // --- Window sizing, picture commands (videolayout.cpp), full screen, display modes,
    // monitors and stay on top (fullscreen.cpp) -----------------------------------------
    // The main window's client area shows the picture at this size (in picture pixels).
    void SetVideoWindowSize(int width, int height);
    void Pow50Click();
    void Pow200Click();
    // The Transformations menu: reset, 16:9, fit to 4:3 and pan-scan 100, 85, 70 %.
    void TrsUsun1Click();
    void TrsWidok16_91Click();
    void TrsDostosuj1Click();
    void ApplyPanScan(double percent);
    void SplitterMoved();
    // The subtitle font again for a new picture size, and the subtitles' place (with an
    // announcement of the elevation, and a sample text when none shows).
    void RefreshSubtitleFont();
    void RefreshSubtitlePosition(bool announce, bool showSample);
    // Pauses a playing movie while the picture is resized (the option); TimerZoom plays
    // it again 600 ms after the last resize.
    void PauseForZoom();
    void TimerZoomTimer();
    // Display modes: the one in effect (also shown on the control panel), and the one
    // chosen for the movie on entering full screen.
    DisplayMode ShowCurrentDisplayMode();
    void ChangeFullScreenMode(const DisplayMode& saved);
    // Stay on top, full screen and the monitor items (item k is monitor k - 1).
    void TBXStayOnTopClick();
    void Trybpe1Click();
    void Trybpe2Click();
    void TBXTBFullScreenClick();
    void MonitorClick(int item);

    // --- The bulk-operation frame and the frame-rate guard (bulkoperationhost.cpp) -----
    // True when a frame rate is known or the user gave one (the frame-rate dialog with
    // its explanation); false when the user cancelled.
    bool EnsureFrameRate();
    // The frame of range commands over this window's editor (see bulkoperation.h).
    BulkOperationFrame& BulkFrame();
    void BeginBulkOperation();
    void EndBulkOperation(int first, int end);
    void CancelBulkOperation();
    LineRange GetOperationRange(int zone);
    bool ValidateOperationRange(int first, int& end, bool allowAsText);

    // --- Format and timing commands of the subtitles menu (timingcommands.cpp) ---------
    // Converts the line format. lockZone: the dialog's range group is disabled (the
    // import commands); quiet: no dialog and no line check, all lines to MicroDVD, which
    // becomes the default format (opening SubRip and SAMI files). True when the engine
    // converted; a cancelled conversion leaves the format codes and the modified flag.
    bool ConvertSubtitleFormat(QObject* sender, bool lockZone, bool quiet);
    void Konwertujformatnapisw1Click();
    // Shifts the times by the shift dialog, or (direct) all lines by `seconds` without a
    // dialog and without the negative-time warning.
    void ShiftSubtitleTimes(QObject* sender, double seconds, bool direct);
    void DodajKlatkiClick();
    // Display times (end times) by the display-time dialog.
    void ZmienIloscKlatekClick();
    // Changes the frame rate of the subtitles (not the rate in use) and remembers it for
    // merges.
    void Zmianailociklateknasekund1Click();
    // Half a second forward or back for the subtitle in effect.
    void PrzesunTekst5DoPrzoduClick();
    void PrzesunTekst5DoTyluClick();

    // --- Frame-rate, default-format, go-to and utility commands (frameratecommands.cpp)
    // The default frame-rate command: asks for the rate in use, known or not.
    void OkreleniewspczynnikaFPSfilmu1Click();
    // The default-format item (not in full screen) and its dialog.
    void FRM_MPL1Click();
    void SpeedButtonFRM_MPLClick();
    // Goes to the subtitle in effect at a typed time.
    void Znajdramk1Click();
    // The language command: the chooser, the window's drawing held meanwhile.
    void Language1Click();
    // The program in the chosen language file: every window translated again.
    void ApplyChosenLanguage(const QString& fileName);

signals:
    // The window has closed: the program ends.
    void closed();
    // The program cannot go on (its language file is missing) and has said so: it ends
    // with ExitStatus as soon as the running handlers return.
    void failed();
    // The start is over: the files of the command line (or the movie resumed after a
    // crash) are open and the program waits for the user.
    void startFinished();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    QList<QToolBar*> m_wrappedToolbars; // toolbars the breakable layout put on a new row
    void wheelEvent(QWheelEvent* event) override;
    // Key preview: the main window's controls' keys reach the dispatcher first.
    bool eventFilter(QObject* watched, QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    // The editor area (editorevents.cpp, editorlayout.cpp, findcommands.cpp).
    void buildEditorPanels(QBoxLayout* editorLayout);
    void applyEditorKeys(bool editorShown);
    void ensureFindDialogs();
    void openFindDialog(TFindReplaceDialog* TFormTavimor::*which);
    bool searchFromReplaceDialog();
    void reportReplaceEnd();
    bool replaceMatchingSelection();

    // The editing commands (editorcommands.cpp): the clipboard is usable; a finder has
    // searched (focus back on the editor, and the caret to column 1 without a selection).
    bool clipboardAllowed() const;
    void finderDone(bool caretToLineStart);
    // The key is the shortcut of an enabled item of the window, which then takes it
    // from the editor.
    bool editorKeyIsWindowShortcut(const QKeyEvent& key) const;
    // The window's item whose keys these are (only an enabled, shown one when usableOnly).
    QAction* windowItemOfKeys(const QKeySequence& keys, bool usableOnly) const;
    static bool isForeignEditorKey(const QKeyEvent& key);
    // Refuses the window's keys while a modal window is open and settles a key that is
    // both an item's and a menu title's; true when the shortcut event is taken.
    bool filterWindowShortcut(QObject* receiver, const QShortcutEvent& shortcut);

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
    // Steps of LoadSettings (settingscommands.cpp).
    QAction* OwnItem(const char* name) const; // an item of this window, nullptr when none
    void applyLoadedSubtitleFont();
    void applyLoadedWindowPlacement();
    void applyLoadedPlaylist();
    void applyLoadedPreferences();
    void applyLoadedToolbars();

    void createSubtitleDisplay();

    void createSpeech();
    void createPowerOff();
    QList<QAction*> autoTurnOffItems() const;
    QList<QAction*> shutdownTimerItems() const;
    int& shutdownTimerMinutes();
    // Minutes 0, the minute stopped, the timer's check marks cleared.
    void stopShutdownTimer();
    void applySubtitleDisplaySettings();
    void createPlayerEvents();
    void createPlaylistCommands();
    // Makes the movie, sound, seeking, main-timer and folder command objects (moviecommands.cpp).
    void createMovieCommands();

    QList<QLabel*> m_statusPanels;
    ActionTable m_actionTable;
    bool m_destroyed = false;
    std::unique_ptr<MainWindowOverlayHost> m_overlayHost;
    std::unique_ptr<MainWindowSchedulerHost> m_schedulerHost;
    std::unique_ptr<SubtitleScheduler> m_scheduler;
    std::unique_ptr<MainWindowPlayerHost> m_playerHost;
    std::unique_ptr<PlayerEvents> m_playerEvents;
    std::unique_ptr<PlaylistHost> m_playlistHost;

    // Format and timing commands (timingcommands.cpp): the subtitle in effect shifted.
    void shiftLineInEffect(double seconds);
    // The chooser of a language file; nothing when none was chosen (languagecommands.cpp).
    std::optional<QString> chooseLanguageFile(bool forced);
    // A language file being applied is missing: the save question, the message, the end.
    void LanguageFileMissing(const QString& fileName);

    // Toolbars and icon themes (toolbars.cpp).
    std::unique_ptr<IconThemes> m_iconThemes;
    IconThemes& iconThemes();
    QHash<const QToolBar*, int> m_toolbarDocks;

    // Keyboard, tray and minimising (keycommands.cpp, systemcommands.cpp).
    void createKeyPreview();
    void createTrayIcon();
    bool m_minimized = false;  // minimised, until the restore has run
    bool m_minimizing = false; // inside AppMinimize
    bool m_restoring = false;  // inside AppRestore


    // Full screen (fullscreen.cpp) and the picture layout (videolayout.cpp).
    void createVideoLayout();
    void enterFullScreen();
    void leaveFullScreen(bool wasFullScreen);
    int m_zoomPauseState = -1;        // the play state the resize pause remembered

    // Import and export (importexportcommands.cpp): the dialogs and the SAMI import window.
    void buildImportExportDialogs();
    std::unique_ptr<class SamiImportDialog> m_samiImportWindow;
    // The file of a combine command chosen with the Open dialog; empty when cancelled.
    QString chooseFileToCombine(const QString& titleSuffix);
    // Reads a file to combine into lines; false (reported) when it cannot be read.
    bool readFileToCombine(const QString& path, QStringList& lines);

    // The bulk-operation frame (bulkoperationhost.cpp).
    std::unique_ptr<BulkOperationHost> m_bulkHost;
    std::unique_ptr<BulkOperationFrame> m_bulkFrame;
};

// The one main window.
extern TFormTavimor* FormTavimor;

// Hands the focus back to the main window: the playlist shows again when its option
// allows, and a visible, enabled main window brings the player window to the front and
// takes the focus.
void FocusMainWindow();

// The rectangle a normal window is moved to so that at least 50 pixels of it stay on the
// desktop (all screens together).
QRect KeepWindowReachable(const QRect& window, const QRect& desktop);

// Gives the window the tool-window style (no taskbar button); child windows stay as they
// are.
void SetToolWindowStyle(QWidget* window);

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
#include "mainwindow/associations.h"
#include "mainwindow/audiocommands.h"
#include "mainwindow/bookmarkcommands.h"
#include "mainwindow/bulkoperation.h"
#include "mainwindow/chaptercommands.h"
#include "mainwindow/combinecommands.h"
#include "mainwindow/commandcontext.h"
#include "mainwindow/editorcommands.h"
#include "mainwindow/editorpanels.h"
#include "mainwindow/filecommands.h"
#include "mainwindow/findcommands.h"
#include "mainwindow/folderplayback.h"
#include "mainwindow/frameratecommands.h"
#include "mainwindow/fullscreen.h"
#include "mainwindow/fullscreencontroller.h"
#include "mainwindow/helpcommands.h"
#include "mainwindow/hostcommands.h"
#include "mainwindow/hostlink.h"
#include "mainwindow/importexportcommands.h"
#include "mainwindow/instances.h"
#include "mainwindow/keycommands.h"
#include "mainwindow/languagecommands.h"
#include "mainwindow/maintimer.h"
#include "mainwindow/moviecommands.h"
#include "mainwindow/moviesession.h"
#include "mainwindow/optionscommands.h"
#include "mainwindow/playbackcommands.h"
#include "mainwindow/powercommands.h"
#include "mainwindow/programlife.h"
#include "mainwindow/recentfiles.h"
#include "mainwindow/recoverycopies.h"
#include "mainwindow/seekcommands.h"
#include "mainwindow/settingscommands.h"
#include "mainwindow/skins.h"
#include "mainwindow/speechcommands.h"
#include "mainwindow/speechlink.h"
#include "mainwindow/subtitledisplay.h"
#include "mainwindow/subtitledocument.h"
#include "mainwindow/subtitletracking.h"
#include "mainwindow/systemcommands.h"
#include "mainwindow/textcommands.h"
#include "mainwindow/timingcommands.h"
#include "mainwindow/toolbars.h"
#include "mainwindow/videolayout.h"
#include "mainwindow/viewcommands.h"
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

class MainWindowPlayerHost;
class PlayerHost;
class PlaylistHost;
class QAction;
struct LineColours;
class QKeyEvent;
class QKeySequence;
class QLabel;
class QMenu;
class QShortcutEvent;
class QSessionManager;
class QSplitter;
class QStatusBar;
class QTimer;
class QToolBar;
class SubtitleEditor;
class TMediaPlayerNew;
struct InstanceFrame;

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
    // The program's life cycle: closing, quitting, the exit status, the first caption.
    ProgramLife Life;
    // The changed text kept when the program ends without asking (recoverycopies.h), and the
    // copies earlier runs left, offered at the start.
    std::unique_ptr<RecoveryCopies> Recovery;
    // The subtitle engine's options (from the settings) and the values it reads and keeps
    // (the text's format, the SubStation Alpha header and scan); every engine call gets it.
    EngineContext Engine;
    // What the command objects work with (see commandcontext.h); valid from FormCreate on
    // (the editor and the application record exist by then).
    CommandContext Context();

    // --- The command objects the window owns (one per file of commands) ---------------
    // The frame-rate guard, the frame-rate and default-format dialogs, go to a time.
    std::unique_ptr<FrameRateCommands> Rates;
    // Undo and redo, the clipboard, the italic toggle.
    std::unique_ptr<EditorCommands> Edits;
    // Find and replace, the subtitle finders and the search Find next repeats.
    std::unique_ptr<FindCommands> Finds;
    // The text operations of the subtitles menu.
    std::unique_ptr<TextCommands> Texts;
    // Format conversion, shifts, display times and the subtitles' frame rate.
    std::unique_ptr<TimingCommands> Timing;
    // The subtitle file commands: open, save, close, auto-save, the download's window.
    std::unique_ptr<FileCommands> Files;
    // The history submenu of the File menu.
    std::unique_ptr<RecentFiles> Recent;
    // Importing and exporting SubRip and SAMI files.
    std::unique_ptr<ImportExportCommands> ImportExport;
    // Appending, splitting at the movie's end and merging subtitle files.
    std::unique_ptr<CombineCommands> Combine;
    // The tray icon, minimising and activation (systemcommands.cpp).
    std::unique_ptr<SystemCommands> System;
    // Power-off after the movie, the shutdown timer and the keep-awake tap (powercommands.cpp).
    std::unique_ptr<PowerCommands> Power;
    // The toolbars, the status-bar panels, the icon theme and the window's size limits
    // (toolbars.cpp).
    std::unique_ptr<WindowToolbars> Toolbars;
    // The skin in use and the skin dialog (skins.cpp).
    std::unique_ptr<SkinCommands> Skin;
    // The subtitles over the picture: the scheduler and the subtitle font
    // (subtitledisplay.cpp).
    std::unique_ptr<SubtitleDisplay> Display;
    // Subtitle tracking: the caret follows the movie (subtitletracking.cpp).
    std::unique_ptr<SubtitleTracking> Tracking;
    // This copy and the others: the hand-over, the lists other copies send, the files of
    // a command line or a drop (instances.h); made by FormCreate.
    std::unique_ptr<Instances> Copies;
    // The help menu: statistics, help pages, shortcut list, support and about (helpcommands.h).
    std::unique_ptr<HelpCommands> Help;
    // The language: its chooser, the windows translated again (languagecommands.h).
    std::unique_ptr<LanguageCommands> Language;
    // The settings loaded onto the windows and saved from them (settingscommands.h).
    std::unique_ptr<SettingsCommands> Settings;
    // The options dialog and applying its options (optionscommands.h).
    std::unique_ptr<OptionsCommands> Options;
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
    // The picture in the window: its size and place, the resize pause, the window sized to
    // the picture, the video/editor split, the subtitle font and place (videolayout.h).
    std::unique_ptr<PictureLayout> Picture;
    // Full screen, the display modes, the monitor choice, the cursor and stay on top
    // (fullscreen.h); its state is Screen.
    std::unique_ptr<FullScreenCommands> FullScreen;
    // The sort order of a folder's files, the progress texts' size and the playing speed
    // (playbackcommands.cpp).
    std::unique_ptr<PlaybackCommands> Playback;
    // The chapters' list window and a chapter added at the position (chaptercommands.cpp).
    std::unique_ptr<ChapterCommands> MovieChapters;
    // The editor's ten bookmarks (bookmarkcommands.cpp).
    std::unique_ptr<BookmarkCommands> Bookmarks;
    // Registering the video types as opened by this program (associations.cpp).
    std::unique_ptr<FileAssociations> Associations;
    // What the playlist window asks of the program (playlistcommands.cpp).
    std::unique_ptr<PlaylistHost> Playlist;
    // Reading subtitles aloud over the speech link (speechcommands.h).
    std::unique_ptr<SpeechCommands> Speaker;
    // The host program's greeting, frames and rectangle (hostcommands.h).
    std::unique_ptr<HostCommands> Hosting;
    // The bars above and under the editor, its status labels, what an edit changes besides
    // the text, the colours of its lines (editorpanels.h); made with the layout.
    std::unique_ptr<EditorPanels> EditorArea;
    // The editor area shown or hidden, the compact views, the rewind captions (viewcommands.h).
    std::unique_ptr<ViewCommands> Views;
    // The keyboard and the mouse wheel: the key tables' state and dispatch, the editor's
    // own keys (keycommands.h).
    std::unique_ptr<KeyCommands> Keys;
    // The end of a movie and reopening the last one (playback/playerevents.h), made with
    // the player window at its first use.
    PlayerEvents& Events();

    // --- The settings record and the player control -----------------------------------
    TIni Ini;                       // the settings record
    QPointer<TMediaPlayerNew> Player; // the player window's control, from the first showing
    // A movie is open in the player (its open state is not 0).
    bool isMovieLoaded() const;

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
    QTimer* StayOnTopTimer = nullptr;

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
    // The start's offer of the texts earlier runs kept (before anything else opens): a text
    // taken back becomes the editor's, changed.
    void OfferKeptTexts();
    // Told to end (SIGTERM, SIGHUP, SIGINT, the session manager's end, the display's
    // connection gone): the program ends as its quit does, without a question; a changed
    // text goes to its recovery copy, never over its file. Runs once; every event loop
    // ends, those of open dialogs too.
    void EndWithoutQuestions();
    // The display's connection is gone and the process ends at once: the same, but what
    // shows on the display is left as it is (see WatchDisplayLoss, platform/endrequests.h).
    void EndWithoutDisplay();
    // The session manager's save phase: the save question asked with the manager's leave
    // (Cancel cancels the session's end, No gives the text up for the end that follows
    // only), else the changed text kept; the settings written.
    void CommitSessionData(QSessionManager& manager);

    // --- File commands: the handlers of the File menu's items (filemenu.cpp); the work
    // is in the command objects Files, Recent, ImportExport and Combine ----------------
    QLabel* LabelFileSize = nullptr; // the size beside the file label
    void Open1Click();
    void SpeedButtonOpenMouseUp(Qt::MouseButton button);
    // Save and Save As: true when the document was written.
    bool Zapisz1Click();
    bool ZapiszJako1Click();
    void TimerAutoSaveTimer();
    void Nowy1Click();
    void Zamknijplikznapisami1Click();
    void Exit1Click();
    // The subtitle download command: the search window, then the file it unpacked.
    void TBXItemDownloadSubsClick();
    // Import and export.
    void SRTSubRippImportClick();
    void SMISAMIImportClick();
    void SRTSubRippExportClick();
    void SMISAMIExportClick();
    // Combining subtitle files: a file appended at the end as one undo step; the text
    // split at the movie's end (the first part saved, the rest the new text); the next
    // part merged at the movie's position.
    void Dodajpliknakoniec1Click();
    void SplitTextFileClick();
    void MergeTextFileClick();
    // The history's items (entry 0..4) and its clear item.
    void ReopenMovie(int entry);
    void ReopenSubtitles(int entry);
    void Wyczyhistorie1Click();

    // The caret to the line of the movie time.
    void Skokdoliniizaktualnklatkfilmu1Click();

    // --- Playback commands (playbackcommands.cpp; opening and closing movies in
    // moviecommands.cpp, the main timer and its one-shots in maintimer.cpp) -------------
    // The playlist window: the command of its items TBXItemPL and TBXItemPlayLista
    // (checked while it is shown) that shows or closes it, and what it asks of the
    // program (playlistcommands.cpp).
    void TBXItemPlayListaClick();
    // The chapters' list window (chaptercommands.cpp).
    void Rozdzialy1Click(QObject* sender);
    // The movie tools (toolcommands.cpp): a frame shot of the picture, the media analysis
    // tool on the movie, the movie's properties, closing the movie.
    void TBXItemFrameShotClick();
    void InformacjeGSpot1Click();
    void Wlasciwosciplikuwideo1Click();
    void Zamknijplikwideo1Click();
    void TimerTimer();
    void StayOnTopTimerTimer();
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
    // The window at the picture's size, and the window resized (the object Picture).
    void Pow100Click();
    void FormResize();

    // --- Skins (skins.cpp) --------------------------------------------------------------
    // The skin dialog.
    void Skra1Click();

    // --- Subtitles over the picture (subtitledisplay.cpp) -------------------------------
    QTimer* TimerNapisy = nullptr;           // the subtitle scheduler's tick, 100 ms, off at start
    QTimer* TimerNowyTekst = nullptr;        // the hold after a position change (one-shot)
    void TimerNapisyTimer();
    void TimerNowyTekstTimer();
    // The subtitle display toggle.
    void Wywietlajnapisy1Click();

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

    // --- Commands the player calls (seeking, the next file, speech) ---------------------
    void Wsteczo501Click();
    void DoPrzodu1Click();
    void Wczytajnastpnyplikzkatalogu1Click();
    void Wczytajnastpnyplikzkatalogu2Click();
    void TBXItemSpeakClick();

    // --- Speech of subtitles (speechcommands.cpp) ---------------------------------------
    // The connection timer's next attempt.
    void SpeechConnectTimerTimer();
    // The speech link opened or closed: the player window's volume toolbar follows.
    void DdeClientConvOpen();
    void DdeClientConvClose();

    // --- Power-off after the movie and the shutdown timer (powercommands.cpp) --------------
    QTimer* TimerWylaczKompa = nullptr; // the shutdown timer's minute, running while minutes are left
    void Wyczkomputerposkoczeniufilmu1Click(); // menu toggle: leaves the timer running
    void SpeedButtonShDownClick();             // button toggle: off also stops the timer
    void WylacznikCzasowyKompa1Click();        // the timer command: start or step down
    void SpeedButtonTimeShDownClick();
    void TimerWylaczKompaTimer();

    // --- Command line, other copies and dropped files (instances.cpp) ----------------
    void WMDropFiles(const QStringList& paths);
    // Arguments or a host's file list from another process.
    void WMCopyData(qint64 wParam, qint64 tag, const QByteArray& payload);
    // Full screen in a moment, once the movie has settled.
    void StartAutoFullScreenTimer();

    // --- The host link (hostcommands.cpp) and system commands (systemcommands.cpp) --------
    // Message 55210 from the host: a command code and its value.
    void WMRemoteControl(qint64 code, qint64 value);
    // The host watch's tick: ends an embedded copy whose host window is gone.
    void HostWatchTimerTimer();
    void AppActivate();
    void AppDeactivate();
    void AppRestore();
    void AppMinimize();
    void WMHotKey(int id);

    // --- Keyboard and mouse wheel (keycommands.cpp; the keys' work is the object Keys) ---
    // Runs a row of the command registry as a key does: its handler with the window as
    // sender, whatever the state of its item (the key tables hold their own conditions).
    void RunCommand(std::string_view name); // actiontable.cpp
    // The registry's rows of the commands only keys reach.
    static std::span<const ActionRow> KeyCommandRows();
    // Key presses and releases of the main window's controls, before the controls see
    // them; the editor's row-break keys.
    void FormKeyDown(QKeyEvent* event);
    void FormKeyUp(QKeyEvent* event);
    void SynEditKeyDown(int& key, Qt::KeyboardModifiers shift);
    void SynEditKeyUp(int key, Qt::KeyboardModifiers shift);

    // --- Folder playback: continuing through the folder, deleting the playing file
    // (folderplayback.cpp) -------------------------------------------------------------
    void OdtwarzajFilmyWKataloguClick();
    void Usuaktualnieodtwarzanyfilm1Click();

    // --- Tray icon, minimise and activation (systemcommands.cpp) ------------------------
    void WMTrayIcon(int click, QPoint globalPos); // click: a TrayIcon::Click
    void TBXItemMinimizeClick();

    // --- Help menu: statistics, help, about and support (helpcommands.cpp) ------------
    void Statystyki1Click();
    // The help pages, the shortcut list, the web page, the support window and the about box.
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

    // Saves the picture and subtitle settings as the defaults; nothing in embedded mode.
    void Zapiszustawieniawideojakodomylne1Click();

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

    // --- The editor area: the editor's events (editorevents.cpp, the object EditorArea),
    // its views (editorlayout.cpp, Views), find and replace (findcommands.cpp, Finds) ------
    // The caret moved, an edit, the colours of editor line `line` (from 1), none while a
    // bulk operation runs.
    void SynEditStatusChange();
    void SynEditChange();
    std::optional<LineColours> SynEditSpecialLineColors(int line);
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
    void Cofnij1Click();
    void Przywroc1Click();
    // Copy, paste and cut: refused while a modal window is open or in full screen.
    void Kopiuj1Click();
    void Wklej1Click();
    void Wytnij1Click();
    // Italic marks on or off for the caret's display row.
    void Kursywa1Click();
    // The finders: each asks its threshold, keeps it and searches from the caret.
    void Znajdszybkinapis1Click();
    void ZnajdzDlugiWiersz1Click();
    void Znajdd1Click();
    void ZnajdNieposort1Click();

    // --- Text operations of the subtitles menu (textcommands.cpp) -----------------------
    void Poczszybkoznikajcenapisy1Click();
    void Podzieldlugiewiersze1Click();
    void Ograniczilowierszy1Click();
    void PosortujNapisyClick();
    void TBXItemPlCpnvertClick();
    void Poprawnapisy1Click();

    // --- Window sizing, picture commands (videolayout.cpp), full screen, display modes,
    // monitors and stay on top (fullscreen.cpp); the work is in Picture and FullScreen ---
    void Pow50Click();
    void Pow200Click();
    // The Transformations menu: reset, 16:9, fit to 4:3 and pan-scan 100, 85, 70 %.
    void TrsUsun1Click();
    void TrsWidok16_91Click();
    void TrsDostosuj1Click();
    void SplitterMoved();
    // TimerZoom ends the pause of a picture resize 600 ms after the last resize.
    void TimerZoomTimer();
    // Stay on top, full screen and the monitor items (item k is monitor k - 1).
    void TBXStayOnTopClick();
    void Trybpe1Click();
    void Trybpe2Click();
    void TBXTBFullScreenClick();
    void MonitorClick(int item);

    // --- The bulk-operation frame (bulkoperationhost.cpp) ------------------------------
    // The frame of range commands over this window's editor (see bulkoperation.h).
    BulkOperationFrame& BulkFrame();

    // --- Format and timing commands of the subtitles menu (timingcommands.cpp) ---------
    void Konwertujformatnapisw1Click();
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

signals:
    // The window has closed: the program ends.
    void closed();
    // The program cannot go on (its language file is missing) and has said so: it ends
    // with Life.ExitStatus as soon as the running handlers return.
    void failed();
    // The start is over: the files of the command line (or the movie resumed after a
    // crash) are open and the program waits for the user.
    void startFinished();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool event(QEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    // Key preview: the main window's controls' keys reach the dispatcher first.
    bool eventFilter(QObject* watched, QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    // What every end of a run writes (shutdown.cpp): no crash to resume, the settings, and
    // no recovery copy once the user settled the text.
    void writeRunEnd();
    // The first request to end without questions: nothing is asked any more, and a changed
    // text is kept. False for any later one.
    bool beginUnaskedEnd();
    // A timer of the window, named after its component, calling the handler; not started.
    QTimer* makeTimer(const char* name, int intervalMs, void (TFormTavimor::*handler)());
    void buildLayout();
    void buildFileCommands();
    // The file command objects and what they ask of this window (filemenu.cpp); made once
    // the application record exists.
    void createFileCommands();
    std::unique_ptr<FileWindow> m_fileWindow;

    void createPlayerEvents();
    // Makes the movie, sound, seeking, main-timer and folder command objects (moviecommands.cpp).
    void createMovieCommands();

    QList<QLabel*> m_statusPanels;
    ActionTable m_actionTable;
    bool m_destroyed = false;
    std::unique_ptr<MainWindowPlayerHost> m_playerHost;
    std::unique_ptr<PlayerEvents> m_playerEvents;


    // The bulk-operation frame and its window side, made first (the editor's handlers ask
    // it whether an operation runs), and the command objects that work in it
    // (bulkoperationhost.cpp).
    void createBulkFrame();
    void createEditingCommands();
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

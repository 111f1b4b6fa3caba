// The main window: its layout and the window events, each handed to its handler.
#include "mainwindow/formtavimor.h"

#include "language/applylanguage.h"

#include "engine/enginehost.h"
#include "language/langstr.h"
#include "mainwindow/elidedlabel.h"
#include "mainwindow/dialogfocus.h"
#include "mainwindow/filedialogs.h"
#include "mainwindow/playerevents.h"
#include "mainwindow/playlistcommands.h"
#include "mainwindow/subtitledisplay.h"
#include "mainwindow/moviewindows.h"
#include "mainwindow/subtitleeditor.h"
#include "mainwindow/subtitlefiles.h"
#include "playback/chapters.h"
#include "playback/mediaplayernew.h"
#include "playback/ownedwindows.h"
#include "playback/playerevents.h"
#include "playback/playlisthost.h"
#include "settings/settingsstore.h"
#include "settings/tappinfo.h"
#include "platform/services.h"
#include "platform/trayicon.h"
#include "platform/virtualkeys.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QSplitter>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <memory>

// Assembles the main window and passes its Qt events on to command objects. The constructor builds
// the widgets first, then the command objects, which get the shared document, movie, settings and
// engine through Context() and call back into the window through lambdas. Several of those objects
// also take references to ones made earlier, so the order of construction is part of the contract.
// Timers from makeTimer feed the periodic work, and the event overrides turn showing, closing,
// moving, resizing, wheel turns and drops into handler calls. The destructor unhooks outside
// callbacks while the command objects still exist.
TFormTavimor* FormTavimor = nullptr;

// Arguments written as *Display or *Movies are dereferenced on the spot, so these objects must
// already exist. Lambdas look a member up when they run and may therefore name one made further
// down, as Tracking does with Views; such a lambda must not be called before that member is set.
TFormTavimor::TFormTavimor(QWidget* parent)
    : QMainWindow(parent)
{
    setObjectName(QStringLiteral("FormTavimor"));
    setWindowTitle(QLatin1String(DesignCaption));
    createBulkFrame();
    buildLayout();
    buildFileCommands();
    createPlayerEvents();
    Playlist = MakePlaylistWindowHost(*this);

    // The store choice is read before anything else touches the settings; a missing
    // INI file keeps the settings in the per-user store.
    Ini.Keep_Settings_in_system_Registry = SettingsStore::readStoreChoice();

    // The application record lives until the process ends; a later main window starts
    // it afresh in place, so no record is lost and no pointer to it goes stale.
    static std::unique_ptr<TAppInfo> ownAppInfo;
    if (ownAppInfo)
        *ownAppInfo = TAppInfo{};
    else
        ownAppInfo = std::make_unique<TAppInfo>();
    // Context() dereferences AppInfo, so this has to be set before the command objects below ask
    // for their context.
    AppInfo = ownAppInfo.get();
    ClearChapters(Chapters);
    LangStr.clear();
    Recovery = std::make_unique<RecoveryCopies>(RecoveryCopies::DefaultFolder());
    createFileCommands();
    System = std::make_unique<SystemCommands>(Context(), Player, [this] { return Movies->Facts(); },
                                              QApplication::windowIcon(), Screen, Host);
    // With the window as the connection's context object, Qt drops the connection when the window
    // is destroyed, and the tray icon cannot call into a dead window.
    connect(Platform().trayIcon, &TrayIcon::clicked, this,
            [this](TrayIcon::Click click, QPoint globalPos) { WMTrayIcon(int(click), globalPos); });
    TimerWylaczKompa = makeTimer("TimerWylaczKompa", PowerCommands::ShutdownMinuteMs, &TFormTavimor::TimerWylaczKompaTimer);
    TimerMoveTheMouse = makeTimer("TimerMoveTheMouse", PowerCommands::KeepAwakeIntervalMs,
                                  &TFormTavimor::TimerMoveTheMouseTimer);
    // The timeout is delivered by an event loop, not by start(), so the handler does not run
    // before Power is made just below.
    TimerMoveTheMouse->start();
    Power = std::make_unique<PowerCommands>(
        Context(),
        PowerCommands::WindowServices{[this](const QString& name) { return Action(name); },
                                      [this] { Recovery->Update(Document, *SynEdit); },
                                      [this] { Settings->SaveSessionSettings(); }},
        *TimerWylaczKompa, *TimerMoveTheMouse, *Timer, Player, *System);
    Toolbars = std::make_unique<WindowToolbars>(
        *this, Ini, [this](const QString& name) { return ToolBar(name); },
        [this](int index) { return StatusPanel(index); }, *PanelTxtVideoOver);
    Skin = std::make_unique<SkinCommands>(Context(), *Toolbars);
    TimerNapisy = makeTimer("TimerNapisy", 100, &TFormTavimor::TimerNapisyTimer);
    TimerNowyTekst = makeTimer("TimerNowyTekst", 10, &TFormTavimor::TimerNowyTekstTimer);
    // One start gives one timeout; starting it again within the 10 ms pushes the timeout back, so
    // a burst of starts ends in a single call.
    TimerNowyTekst->setSingleShot(true);
    Display = std::make_unique<SubtitleDisplay>(Context(), std::make_unique<MainWindowOverlayHost>(*this),
                                                std::make_unique<MainWindowSchedulerHost>(*this), Player,
                                                *LabelSubFnt, [this](const QString& name) { return Action(name); });
    // A changed number of lines makes the subtitle display search the lines again.
    connect(SynEdit, &QPlainTextEdit::blockCountChanged, this, [this] { Display->RequestResync(); });
    // Takes *Display directly, so it follows the line that makes Display. Its two Views callbacks
    // and the focus callback work once Views exists further down.
    Tracking = std::make_unique<SubtitleTracking>(
        Context(), *Display,
        SubtitleTracking::WindowServices{[this](const QString& name) { return Action(name); },
                                         [this] { Views->SetCompactMode(0); }, [this] { Views->ShowEditorLayout(true, true); },
                                         [this] { Wywietlajnapisy1Click(); }, [this] { Display->RequestResync(); },
                                         [this] { Views->FocusSubtitleEditor(); }});
    Speaker = std::make_unique<SpeechCommands>(
        Context(),
        SpeechCommands::WindowServices{[this](const QString& name) { return Action(name); },
                                       [this] { return Display->DisplayOn(); }, [this] { Wywietlajnapisy1Click(); },
                                       [this] { UpdateActionStates(); },
                                       [this](bool open) { open ? DdeClientConvOpen() : DdeClientConvClose(); }},
        Speech, SpeechConnectTimer, *TimerNapisy, *Display);
    // The window handle is asked for at each call instead of being stored, because the native
    // window can be replaced while this object lives (see event).
    Hosting = std::make_unique<HostCommands>(
        Context(), Host,
        HostCommands::WindowServices{
            [this] { return qint64(winId()); }, [this](qint64 code, qint64 value) { WMRemoteControl(code, value); },
            [this](qint64 wParam, qint64 tag, const QByteArray& payload) { WMCopyData(wParam, tag, payload); },
            [this] { HostWatchTimerTimer(); }});
    // The enableEditorCommands callback ignores its bool: switching on and switching off both end
    // in the same UpdateActionStates call. The picture callbacks reach Picture, which is made
    // later, so they must not be used while Views is being constructed.
    Views = std::make_unique<ViewCommands>(
        Context(),
        ViewCommands::WindowServices{
            .item = [this](const QString& name) { return Action(name); },
            .caretToMovieTime = [this] { Skokdoliniizaktualnklatkfilmu1Click(); },
            .stopSubtitleTracking = [this] { Tracking->SetSubtitleTracking(false); },
            .enableEditorCommands = [this](bool) { UpdateActionStates(); },
            .updateActionStates = [this] { UpdateActionStates(); },
            .windowResized = [this] { FormResize(); },
            .refitPicture = [this] { Picture->ApplyVideoTransform(Ini.Zoom, false, false, Ini.MovieHeightRatio); },
            .enableMovieCommands = [this] { Movies->EnableMovieCommands(isMovieLoaded()); },
            .layoutVideoWindow = [this] { Picture->LayoutVideoWindow(false); },
            .updateZoomCommands = [this] { Picture->UpdateZoomCommands(); }},
        *PanelTxtVideoOver, *SplitterVideo, Screen);
    Keys = std::make_unique<KeyCommands>(
        Context(),
        KeyCommands::WindowServices{[this](std::string_view name) { RunCommand(name); }, [this] { return menuBar(); }},
        Screen, Player);
    // A filter on the application object sees events for objects throughout the main thread before
    // their receivers do, so whatever is done in it runs very often.
    qApp->installEventFilter(this); // the key preview (see eventFilter)
    FitFileDialogsAsTheyShow(*this);
    ReturnFocusAfterDialogs(*this);

    // Has to come before Picture and FullScreen, which both take *Movies by dereferencing it.
    createMovieCommands();
    TimerZoom = makeTimer("TimerZoom", 600, &TFormTavimor::TimerZoomTimer);
    TimerZoom->setSingleShot(true);
    Picture = std::make_unique<PictureLayout>(
        Context(),
        PictureLayout::WindowServices{[this] { Hosting->PlaceVideoInHost(); }, [this] { UpdateActionStates(); },
                                      [this] { return Life.Closing; }, [this] { return Life.Terminating; }},
        PictureLayout::Parts{*SplitterVideo, *PanelMP, *PanelTxtVideoOver, *LabelSubFnt, *TimerZoom, *Timer}, Player,
        Screen, Host, *Movies, *Display, *Toolbars);
    connect(SplitterVideo, &QSplitter::splitterMoved, this, [this] { SplitterMoved(); });
    // Depends on Picture, Display, Movies and System, the last of the four being Picture; moving
    // this block above it would dereference a null pointer.
    FullScreen = std::make_unique<FullScreenCommands>(
        Context(),
        FullScreenCommands::WindowServices{
            [this](const QString& name) { return Action(name); }, [this](const QString& name) { return Menu(name); },
            [this](bool show, bool relayout) { Views->ShowEditorLayout(show, relayout); },
            [this] { Skokdoliniizaktualnklatkfilmu1Click(); }, [this] { TimerNowyTekstTimer(); },
            [this] { Display->RequestResync(); }, [this] { UpdateActionStates(); }},
        *this, *PanelTxtVideoOver, *Timer, Screen, Host, Player, *Picture, *Display, *Movies, *System);
    // The monitor items (one radio group of the action table) drop from the full-screen
    // button's arrow. The menu goes to the button itself: given to the button's action,
    // the menu would take that action as its own, so the View menu's monitor submenu would
    // no longer follow its translation and its title would rename the button.
    if (QToolBar* bar = ToolBar(QStringLiteral("TBXToolbarMovie")))
        if (auto* button = qobject_cast<QToolButton*>(bar->widgetForAction(Action(QStringLiteral("TBXTBFullScreen"))))) {
            button->setMenu(Menu(QStringLiteral("TBXTBFullScreenMonitors")));
            // In this mode a click on the button's main part still triggers its action, and the
            // arrow part alone opens the menu.
            button->setPopupMode(QToolButton::MenuButtonPopup);
        }
    createEditingCommands();
    Playback = std::make_unique<PlaybackCommands>(
        Context(), [this](const QString& name) { return Action(name); }, Player, *Movies);
    MovieChapters = std::make_unique<ChapterCommands>(Context(), Player, [this] { Speaker->SpeechStop(); });
    Bookmarks = std::make_unique<BookmarkCommands>(Context(), Screen);
    Associations = std::make_unique<FileAssociations>(Context());
    // Runs after the command objects above are in place, so the start-up work may call through
    // them.
    FormCreate();
    SetMissingLanguageFileHandler([this](const QString& fileName) { Language->LanguageFileMissing(fileName); });
}

// Makes a new context at each call. SynEdit and AppInfo are dereferenced here, so a call before
// buildLayout or before AppInfo is set is undefined behaviour.
CommandContext TFormTavimor::Context()
{
    return CommandContext{*this, Document, *SynEdit, Movie, Ini, Engine, *AppInfo};
}

TFormTavimor::~TFormTavimor()
{
    // Members are destroyed after the destructor's body, so Hosting and the other command objects
    // can still be used here and in FormDestroy.
    Hosting->RemovePluginAppMessage();
    // The handler set in the constructor captures this window; emptying it keeps a later missing
    // language file from calling into freed memory.
    SetMissingLanguageFileHandler({});
    FormDestroy();
    // The editor outlives the command objects while the window's children are freed: its
    // signals reach no handler any more.
    disconnect(SynEdit, nullptr, this, nullptr);
}

// Widgets are mostly made without a parent and gain one when a layout, the splitter or the window
// takes them in. The nesting is PanelTxtVideo inside PanelMP, then PanelMP and PanelTxtVideoOver
// inside the splitter, which becomes the central widget.
void TFormTavimor::buildLayout()
{
    resize(800, 600);

    PanelTxtVideo = new QWidget;
    PanelTxtVideo->setObjectName(QStringLiteral("PanelTxtVideo"));
    // A plain child widget does not paint its own background unless this is on; without it the
    // black palette set below would not show.
    PanelTxtVideo->setAutoFillBackground(true);
    QPalette black = PanelTxtVideo->palette();
    black.setColor(QPalette::Window, Qt::black);
    PanelTxtVideo->setPalette(black);
    auto* videoLayout = new QVBoxLayout(PanelTxtVideo);
    videoLayout->setContentsMargins(0, 0, 0, 0);

    PanelMP = new QWidget;
    PanelMP->setObjectName(QStringLiteral("PanelMP"));
    auto* playerLayout = new QVBoxLayout(PanelMP);
    playerLayout->setContentsMargins(0, 0, 0, 0);
    playerLayout->addWidget(PanelTxtVideo);

    PanelTxtVideoOver = new QWidget;
    PanelTxtVideoOver->setObjectName(QStringLiteral("PanelTxtVideoOver"));
    auto* editorLayout = new QVBoxLayout(PanelTxtVideoOver);
    editorLayout->setContentsMargins(0, 0, 0, 0);
    editorLayout->setSpacing(2);
    LabelFileName = new QLabel;
    LabelFileName->setObjectName(QStringLiteral("LabelFileName"));
    LabelFileName->setTextFormat(Qt::PlainText);
    SynEdit = new SubtitleEditor;
    // Files dropped on the editor open as files dropped anywhere on the window do.
    SynEdit->setDroppedFilesReceiver([this](const QStringList& paths) {
        // The window's own drop setting governs the editor too, so switching drops off for the
        // window also stops files dropped on the text.
        if (acceptDrops())
            WMDropFiles(paths);
    });
    EditorArea = std::make_unique<EditorPanels>(
        *SynEdit, Engine, Movie, Ini,
        EditorPanels::WindowServices{.operationRunning = [this] { return BulkFrame().Running(); },
                                     .updateActionStates = [this] { UpdateActionStates(); },
                                     .showModifiedState = [this] { Files->ShowModifiedState(); },
                                     .requestResync =
                                         [this] {
                                             // The editor panels are built before Display is made,
                                             // so a resync asked for in between is skipped instead
                                             // of reaching a null pointer.
                                             if (Display)
                                                 Display->RequestResync();
                                         },
                                     .editorChanged = [this] { SynEditChange(); },
                                     .caretMoved = [this] { SynEditStatusChange(); },
                                     .lineColours = [this](int line) { return SynEditSpecialLineColors(line); }});
    EditorArea->Build(*editorLayout, *LabelFileName);

    SplitterVideo = new QSplitter(Qt::Vertical);
    SplitterVideo->setObjectName(QStringLiteral("SplitterVideo"));
    // Dragging the bar stops at a pane's minimum size instead of folding the pane away.
    SplitterVideo->setChildrenCollapsible(false);
    SplitterVideo->addWidget(PanelMP);
    SplitterVideo->addWidget(PanelTxtVideoOver);
    SplitterVideo->setStretchFactor(0, 1);
    SplitterVideo->setStretchFactor(1, 1);
    // Qt treats these as proportions when the real height differs: 300 to 200 gives the picture
    // three fifths of the height and the editor two fifths.
    SplitterVideo->setSizes({300, 200});
    // The bar the user drags between the two is the splitter the enabling tables name.
    SplitterVideo->handle(1)->setObjectName(QStringLiteral("Splitter"));
    // handle(1) above is the bar between the first and second widgets; Qt keeps handle(0) hidden,
    // so both panes had to be added before the bar was named.
    setCentralWidget(SplitterVideo);

    // Belongs to no layout, so it gets the window as its parent directly for its lifetime.
    LabelSubFnt = new QLabel(this);
    LabelSubFnt->setObjectName(QStringLiteral("LabelSubFnt"));
    LabelSubFnt->hide();

    TBXStatusBar = new QStatusBar;
    TBXStatusBar->setObjectName(QStringLiteral("TBXStatusBar"));
    for (int i = 0; i < StatusPanelCount; ++i) {
        // The movie's path is shortened in the middle when the bar is too narrow for it.
        auto* panel = i == 4 ? new ElidedLabel : new QLabel;
        panel->setObjectName(QStringLiteral("StatusPanel%1").arg(i));
        panel->setTextFormat(Qt::PlainText); // paths and file names are shown as they are
        m_statusPanels << panel;
        // Panel 4 has the one non-zero stretch and takes up the spare width, while the others keep
        // the width of their text. Permanent widgets are also not covered by the bar's temporary
        // messages.
        TBXStatusBar->addPermanentWidget(panel, i == 4 ? 1 : 0);
    }
    setStatusBar(TBXStatusBar);

    Timer = makeTimer("Timer", 100, &TFormTavimor::TimerTimer);
    // 600000 ms is ten minutes. makeTimer does not start a timer, so neither of these two runs
    // yet.
    TimerAutoSave = makeTimer("TimerAutoSave", 600000, &TFormTavimor::TimerAutoSaveTimer);
}

// The window is both parent and receiver, so the timer is freed with it. The timer is returned
// stopped and repeating; callers start it or make it single-shot themselves.
QTimer* TFormTavimor::makeTimer(const char* name, int intervalMs, void (TFormTavimor::*handler)())
{
    auto* timer = new QTimer(this);
    timer->setObjectName(QLatin1String(name));
    timer->setInterval(intervalMs);
    connect(timer, &QTimer::timeout, this, handler);
    return timer;
}

// An index outside the list gives null instead of failing, so a caller with an unchecked index
// must test the result.
QLabel* TFormTavimor::StatusPanel(int index) const
{
    return m_statusPanels.value(index);
}

// The colour is split into bytes from the low end: 0x8000 gives red 0, green 128, blue 0, so the
// style reads rgb(0, 128, 0). Bits above the lowest 24 are ignored.
void TFormTavimor::ShowProgress(const QString& text, quint32 colour)
{
    QLabel* panel = StatusPanel(0);
    // Colour numbers hold red in the low byte.
    const QString style = QStringLiteral("color: rgb(%1, %2, %3)")
                              .arg(colour & 0xFF).arg((colour >> 8) & 0xFF).arg((colour >> 16) & 0xFF);
    // An operation reports every tenth line: the panel is restyled and painted only when
    // what it shows changes.
    if (panel->text() == text && panel->styleSheet() == style)
        return;
    // Setting a style sheet makes Qt work out the widget's style again, so a change of text alone
    // skips it.
    if (panel->styleSheet() != style)
        panel->setStyleSheet(style);
    panel->setText(text);
    // Paints at once, where update() would wait for the event loop, which a long operation may be
    // keeping from running.
    panel->repaint();
}

// Qt also sends this event when the window system shows the window again, so FormShow can run more
// than once in the window's life.
void TFormTavimor::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    FormShow();
}

// There are three ways out: told to end, it accepts without calling FormClose; refused by
// FormCloseQuery, it ignores the event and stays open; otherwise it runs FormClose and accepts.
// The closed signal goes out on both accepting paths, and not when the window stays.
void TFormTavimor::closeEvent(QCloseEvent* event)
{
    bool canClose = true;
    if (!Life.EndingUnasked) {
        // Files a later start hands over now would never open: that start is told so.
        Copies->KeepHandOvers(false);
        FormCloseQuery(canClose);
    }
    // Told to end, before or during the question: the program has closed already.
    if (Life.EndingUnasked) {
        event->accept();
        emit closed();
        return;
    }
    if (!canClose) {
        // The window stays open after all, so hand-overs refused for the length of the question
        // are taken again.
        Copies->KeepHandOvers(true);
        event->ignore();
        return;
    }
    FormClose();
    event->accept();
    emit closed();
}

// Compares the old state with the new one, so just the crossing into or out of minimised counts.
// Going from normal to maximised, for example, calls neither handler.
void TFormTavimor::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange)
        return;
    const auto* change = static_cast<QWindowStateChangeEvent*>(event);
    if (isMinimized() && !(change->oldState() & Qt::WindowMinimized))
        AppMinimize();
    else if (!isMinimized() && (change->oldState() & Qt::WindowMinimized))
        AppRestore();
}

bool TFormTavimor::event(QEvent* event)
{
    // The picture's surface makes the window's native window anew: the windows shown over
    // it stay above it.
    if (event->type() == QEvent::WinIdChange)
        KeepOwnedWindowsAbove(*this);
    return QMainWindow::event(event);
}

void TFormTavimor::moveEvent(QMoveEvent* event)
{
    QMainWindow::moveEvent(event);
    WMMove();
}

void TFormTavimor::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    FormResize();
    // Toolbars is null until the constructor has made it, and a resize may arrive before that.
    if (Toolbars)
        Toolbars->LayoutToolbarRows();
}

// Qt brings a wheel event here when the child under the pointer did not accept it; accepting it
// ends its way up the parents.
void TFormTavimor::wheelEvent(QWheelEvent* event)
{
    Keys->HandleMouseWheel(WheelTurnOf(*event));
    event->accept();
}

// Without this acceptance Qt would send no drop event. Web addresses pass here as well, since the
// kind of URL is checked at the drop.
void TFormTavimor::dragEnterEvent(QDragEnterEvent* event)
{
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

// Keeps local files and leaves out other URLs: a file and a web address dropped together hand over
// one path. With no local file WMDropFiles is not called, yet the drop is still accepted.
void TFormTavimor::dropEvent(QDropEvent* event)
{
    QStringList paths;
    const QList<QUrl> urls = event->mimeData()->urls();
    for (const QUrl& url : urls)
        if (url.isLocalFile())
            paths << url.toLocalFile();
    if (!paths.isEmpty())
        WMDropFiles(paths);
    event->acceptProposedAction();
}

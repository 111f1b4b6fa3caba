// Loading the settings onto the windows and saving them from the windows: the settings
// record holds every stored value; the loader reads the store into it and puts
// each value onto the window or control it belongs to, and the saver takes those values
// back from the windows into a copy of the record and writes that.
#include "mainwindow/settingscommands.h"

#include "mainwindow/formtavimor.h"
#include "mainwindow/hostlink.h"
#include "mainwindow/subtitledocument.h"

#include "mainwindow/moviewindows.h"
#include "mainwindow/subtitleeditor.h"
#include "language/langstr.h"
#include "playback/formcontrolpanel.h"
#include "playback/formcontrolpanelcontrols.h"
#include "playback/formfsprogress.h"
#include "playback/formmessage.h"
#include "playback/formmp.h"
#include "playback/formnapis.h"
#include "playback/formplaylista.h"
#include "playback/kvtrackbar.h"
#include "playback/movieini.h"
#include "playback/windowplaces.h"
#include "platform/displaysettings.h"
#include "platform/services.h"
#include "language/fileproblem.h"
#include "language/langstr.h"
#include "settings/settingsio.h"
#include "settings/settingsstore.h"
#include "settings/tappinfo.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QTimer>
#include <QToolBar>

namespace {

// The toolbar buttons whose visibility the settings keep, with the flag that holds it.
const struct {
    // Loading sets a button's visibility from this flag and saving writes it back through the same
    // pointer, so one table entry serves both directions.
    bool TIni::*shown;
    // Object name of the button's action in the main window. If no action has this name, loading
    // skips the entry and saving leaves its flag unchanged.
    const char* button;
} ToolbarButtons[] = {
    {&TIni::Menu_OpenVideo, "TBXTBOpenVideo"},
    {&TIni::Menu_OpenSub, "TBXTBOpenSubs"},
    {&TIni::Menu_OpenSubWWW, "TBXTBOpenSubsWWW"},
    {&TIni::Menu_New, "TBXTBNew"},
    {&TIni::Menu_Save, "TBXTBSave"},
    {&TIni::Menu_Editor, "TBXTBShowEditor"},
    {&TIni::Menu_Find, "TBXTBFind"},
    {&TIni::Menu_DefaultFormat, "TBXTBDefaultFormat"},
    {&TIni::Menu_Sub_Tracer, "TBXTBSubTrace"},
    {&TIni::Menu_Sub_Convert, "TBXTBConvertSubs"},
    {&TIni::Menu_Sub_MoveTime, "TBXTBAddTime"},
    {&TIni::Menu_Sub_ChangeShowtime, "TBXTBShowTime"},
    {&TIni::Menu_Chapters, "TBXTBChapters"},
    {&TIni::Menu_TransparentSubs, "TBXItemTransparentSubs"},
    {&TIni::Menu_ShowSubs, "TBXTBShowSubs"},
    {&TIni::Menu_StayOnTop, "TBXTBStayOnTop"},
    {&TIni::Menu_FS, "TBXTBFullScreen"},
    {&TIni::Menu_ShDown, "TBXTBShDown"},
    {&TIni::Menu_ShDownTime, "TBXTBShDownTime"},
    {&TIni::Menu_Setup, "TBXTBConfig"},
    {&TIni::Menu_Close, "TBXTBClose"},
};

// The main window's toolbars with their stored dock, position on the dock row and row.
const struct {
    // Object name under which the save looks for the toolbar. A toolbar that isn't found keeps its
    // stored place.
    const char* toolbar;
    // Holds the numbers DockNumber returns, 0 to 4. The old number is also an input to that
    // function, so it must still be in the record when the new one is worked out.
    int TIni::*dock;
    int TIni::*position;
    int TIni::*row;
} StoredToolbars[] = {
    {"TBXToolbarMainMenu", &TIni::MenuDock, &TIni::MenuDockPos, &TIni::MenuDockRow},
    {"TBXToolbarFiles", &TIni::TBFilesDock, &TIni::TBFilesDockPos, &TIni::TBFilesDockRow},
    {"TBXToolbarEditor", &TIni::TBEditorDock, &TIni::TBEditorDockPos, &TIni::TBEditorDockRow},
    {"TBXToolbarMovie", &TIni::TBMovieDock, &TIni::TBMovieDockPos, &TIni::TBMovieDockRow},
    {"TBXToolbarApp", &TIni::TBAppDock, &TIni::TBAppDockPos, &TIni::TBAppDockRow},
};

// Turns Qt's toolbar area into the stored dock number. Qt knows one top area where the settings
// know two docks, so the old number decides: a bar stored as 0 and still at the top stays 0, while
// one stored as 3 and dragged from the right to the top becomes 1.
int DockNumber(Qt::ToolBarArea area, int stored)
{
    switch (area) {
    case Qt::LeftToolBarArea: return 2;
    case Qt::RightToolBarArea: return 3;
    case Qt::BottomToolBarArea: return 4;
    default: return stored == 0 ? 0 : 1; // both top docks lie in the top area
    }
}

// The check of a component's item; `otherwise` when it has none.
bool CheckOf(const QAction* item, bool otherwise)
{
    return item ? item->isChecked() : otherwise;
}

} // namespace

// Takes ownership of the window adapter, through which the methods reach those parts of the main
// window that the context does not offer.
SettingsCommands::SettingsCommands(CommandContext context, const HostLink& host, std::unique_ptr<SettingsWindow> window)
    : m_context(context)
    , m_host(host)
    , m_window(std::move(window))
{
}

SettingsCommands::~SettingsCommands() = default;

// Searches the main window's whole child tree by object name and gives null when there is no such
// action, so callers test the result.
QAction* SettingsCommands::ownItem(const char* name) const
{
    return m_context.window.findChild<QAction*>(QLatin1String(name));
}

// The store is read into the shared record first, and the apply methods then work from that
// record. Some of them also change it, for instance in embedded mode, so whatever reads the record
// afterwards sees the adjusted values.
void SettingsCommands::LoadSettings()
{
    TIni& ini = m_context.settings;
    const StoreReading reading = ::LoadSettings(ini, m_context.app, m_context.engine.Options);
    // An unreadable store is moved aside so that its contents survive later saves. An empty
    // `keptAs` means that the move failed and `moveError` says why. The result is just recorded
    // here; TellRefusedStore shows it. Embedded mode leaves the store where it is.
    if (reading.refused() && !m_host.PluginMode) {
        RefusedStore refused{reading.path, reading.problem, QString(), QString()};
        refused.keptAs = SettingsStore::keepAside(reading.path, &refused.moveError);
        m_refused = refused;
    }
    applyLoadedSubtitleFont();
    applyLoadedWindowPlacement();
    // The docking engine works on the settings' DockedWindows, now the stored places.
    applyLoadedPlaylist();
    // The stored flag says how the last run ended, and the user's preference decides whether that
    // counts. A run that ended in full screen opens windowed when RestoreFullScreen is off.
    ini.FullScreen = ini.FullScreen && ini.RestoreFullScreen;
    applyLoadedPreferences();
    applyLoadedToolbars();
    FormControlPanelControls->SetVisibleTrackers(ini.VisibleSlideControls);
    FormControlPanel->TBXItemSliders->setChecked(ini.ShowControls);
    m_window->SetTrackerWidths(ini.VideoSeekTracker, ini.SettingsTracker);
}

void SettingsCommands::TellRefusedStore()
{
    if (!m_refused)
        return;
    const RefusedStore refused = *m_refused;
    // Cleared before the message box opens, so a second call, even one made while the box is
    // showing, finds nothing left to tell.
    m_refused.reset();
    const QString language = m_context.settings.LanguageFile;
    const QString why = ReadProblemText(refused.problem, language);
    // The three values go into one `arg` call, which replaces all the markers in a single pass.
    // With chained calls a path containing something like %2 would be taken for a marker.
    const QString text =
        refused.keptAs.isEmpty()
            ? MainWindowText("StoreRefusedLeft", language)
                  .arg(QDir::toNativeSeparators(refused.path), why, refused.moveError)
            : MainWindowText("StoreRefusedKept", language)
                  .arg(QDir::toNativeSeparators(refused.path), why, QDir::toNativeSeparators(refused.keptAs));
    // A store left in place is never written over: that is what every save of the run will
    // say, and the user has just been told.
    if (refused.keptAs.isEmpty()) {
        // These two fields are what tellNotSaved compares with a new failure. Path and cause must
        // equal those a later save reports, character for character, or the user gets a second
        // message about the same store.
        m_toldPath = refused.path;
        m_toldCause = MainWindowText("StoreKeptUnread", language);
    }
    m_context.app.MessageBox(text, LangStr[LangId::CaptionWarning], MsgBox::IconWarning | MsgBox::Ok);
}

// The label is more than a preview: CurrentSettings reads the subtitle font back from it. A font
// attribute left out here would be saved with the label's own value and overwrite the user's.
void SettingsCommands::applyLoadedSubtitleFont()
{
    const TIni& ini = m_context.settings;
    QLabel* LabelSubFnt = &m_window->SubtitleFontLabel();
    QFont font(ini.FontsName);
    font.setPointSize(ini.FontsSize);
    font.setBold(ini.FontsBold);
    font.setItalic(ini.FontsItalic);
    font.setUnderline(ini.FontsUnderline);
    font.setStrikeOut(ini.FontsStrikeOut);
    LabelSubFnt->setFont(font);
    QPalette palette = LabelSubFnt->palette();
    // The colour is stored with red in the lowest byte, the reverse of the usual RRGGBB order. The
    // value 0xFF8000 gives red 0x00, green 0x80 and blue 0xFF.
    palette.setColor(QPalette::WindowText, QColor(ini.FontsColor & 0xFF, (ini.FontsColor >> 8) & 0xFF,
                                                  (ini.FontsColor >> 16) & 0xFF));
    LabelSubFnt->setPalette(palette);

    // The transparent-subtitles state with its mirrors and the subtitle colours.
    for (QAction* item : {ownItem("TBXPrzezroczystenapisy1"), ownItem("TBXItemTransparentSubs"),
                          FormControlPanel->TBXPrzezroczystenapisy1, FormControlPanel->TBXItemTransparentSubs})
        if (item)
            item->setChecked(ini.TransparentFonts);
    FormNapis1->SetColors(ini.FontColor, ini.FontOutlineColor, ini.TransparentFonts);
    m_window->ApplySubtitleFont(); // places the subtitle windows too
}

void SettingsCommands::applyLoadedWindowPlacement()
{
    const TIni& ini = m_context.settings;
    QWidget& w = m_context.window;
    // Decodes the numbers CurrentSettings writes: 1 is minimized, 2 is maximized, and anything
    // else counts as normal.
    const auto state = [](int stored) {
        return stored == 1 ? Qt::WindowMinimized : stored == 2 ? Qt::WindowMaximized : Qt::WindowNoState;
    };
    // A window that is already maximized gets just its state, since geometry set now would not
    // suit it. One that is already minimized is left alone altogether.
    if (w.isMaximized()) {
        w.setWindowState(state(ini.WindowState));
    } else if (!w.isMinimized()) {
        // A place on a monitor that is gone, or typed by hand, comes back onto one, no
        // bigger than the desktop (also for a window that opens maximized or minimized and
        // is restored later); in embedded mode the window is parked out of sight.
        const QRect stored(ini.WindowLeft, ini.WindowTop, ini.WindowWidth, ini.WindowHeight);
        const DesktopArea desktop = CurrentDesktop(&w);
        // The parked window still gets its stored size, held to the available desktop area.
        if (m_host.PluginMode)
            w.setGeometry(QRect(QPoint(-5000, -5000), HeldSize(stored.size(), desktop.available)));
        else
            PutAtKeptPlace(w, stored, desktop);
        // The state follows the geometry, so the place set above is the one a maximized or
        // minimized window returns to when it is restored.
        w.setWindowState(state(ini.WindowState));
    }
}

void SettingsCommands::applyLoadedPlaylist()
{
    TIni& ini = m_context.settings;
    // Changed in the record and not on the window, so code that later reads the setting finds the
    // playlist switched off.
    if (m_host.PluginMode)
        ini.PlayListaShow = false;
    FormPlayLista->TBXItemRandom->setChecked(ini.PlayListaRandomSelect);
    FormPlayLista->TBXItemOpenSubs->setChecked(ini.PlayListaOpenWithSubs);
    FormPlayLista->TBXItemSugestSubs->setChecked(ini.PlayListaSugestSubs);
    FormPlayLista->TBXItemStartBeg->setChecked(ini.PlayListaIgnoreMovPos);
    // The files go in before the selection, because the stored index refers to a list that must
    // already be filled.
    FormPlayLista->AddFiles(ini.PlayListaContains);
    FormPlayLista->SelectItem(ini.PlayListaSelected);
    // Two windows carry a repeat item and both must start out equal. The save reads the control
    // panel's alone.
    FormControlPanel->TBXItemRepeat->setChecked(ini.PlayListaRepeat);
    FormMP->TBXItemRepeat->setChecked(ini.PlayListaRepeat);
}

void SettingsCommands::applyLoadedPreferences()
{
    TIni& ini = m_context.settings;
    // Starts from the editor's present font, so that its other attributes survive and just family
    // and size come from the settings.
    QFont editorFont = m_context.editor.font();
    editorFont.setFamily(ini.EditorFontName);
    editorFont.setPointSize(ini.EditorFontSize);
    m_context.editor.setFont(editorFont);

    FormFSProgress->SetPosX(ini.TimePosOnFS_XPos);
    FormFSProgress->SetPosY(ini.TimePosOnFS_YPos);
    FormFSProgress->SetLayout(ini.TimePosOnWindowedMode);
    FormNapis1->SetElevation(ini.SubtitlesElevation, ini.TransparentFonts);
    m_window->SetDefaultFormat(ini.DefaultSubtitlesFormat);
    // The interval is in milliseconds. The timer itself then holds the setting, as CurrentSettings
    // reads the delay back from it.
    m_window->NewTextTimer().setInterval(ini.DelaySubtitleOn);
    // Another override in the record for embedded mode. SaveSessionSettings and SaveAtStart write
    // nothing to the store in that mode, so they do not carry it over into the user's settings.
    if (m_host.PluginMode)
        ini.CompactMode = 2;
    FormMessage->Position = ini.MessageBoxPos;
    FormControlPanel->SetBlockAutoClose(ini.BlockControlPanel);
    FormControlPanel->SetTransparent(ini.CtrlPanelTransparent);
    FormFSProgress->UpdateTimeDirectionItems();
}

void SettingsCommands::applyLoadedToolbars()
{
    const TIni& ini = m_context.settings;
    m_window->ApplyStoredToolbarSettings();
    m_window->SetToolbarDockPlace(FormControlPanel->TBXToolbarFSNavigators, ini.CTRLNaviDockPos, ini.CTRLNaviDockRow);
    m_window->SetToolbarDockPlace(FormControlPanel->TBXToolbarFS, ini.CTRLTBDockPos, ini.CTRLTBDockRow);
    // A name without an action is passed over, so a button missing from the window does no harm.
    for (const auto& b : ToolbarButtons)
        if (QAction* button = ownItem(b.button))
            button->setVisible(ini.*b.shown);
}

// Builds the record to be saved from a copy, leaving the shared one untouched. Values that no
// window holds, and those of windows that do not exist at the moment, pass through with what the
// record had.
TIni SettingsCommands::CurrentSettings() const
{
    TIni ini = m_context.settings;
    const QWidget& w = m_context.window;

    const QFont font = m_window->SubtitleFontLabel().font();
    ini.FontsName = font.family();
    ini.FontsSize = font.pointSize();
    ini.FontsBold = font.bold();
    ini.FontsItalic = font.italic();
    ini.FontsUnderline = font.underline();
    ini.FontsStrikeOut = font.strikeOut();

    // The bounds of the normal state; in full screen those the window had before it.
    ini.WindowState = w.isMinimized() ? 1 : w.isMaximized() ? 2 : 0;
    // In full screen the window's own bounds are those of the screen. Saving them would lose the
    // place to return to, so the bounds from before are taken.
    const QRect bounds = m_window->FullScreen() ? m_window->BoundsBeforeFullScreen() : KeptPlace(w);
    ini.WindowLeft = bounds.left();
    ini.WindowTop = bounds.top();
    ini.WindowWidth = bounds.width();
    ini.WindowHeight = bounds.height();
    // Saved as it is, whatever the user's preference; LoadSettings combines it with
    // RestoreFullScreen at the next start.
    ini.FullScreen = m_window->FullScreen();

    // Without a playlist window the stored list and its options stay in the copy. Writing empty
    // values here would wipe the user's playlist.
    if (FormPlayLista) {
        ini.PlayListaRandomSelect = FormPlayLista->TBXItemRandom->isChecked();
        ini.PlayListaOpenWithSubs = FormPlayLista->TBXItemOpenSubs->isChecked();
        ini.PlayListaSugestSubs = FormPlayLista->TBXItemSugestSubs->isChecked();
        ini.PlayListaIgnoreMovPos = FormPlayLista->TBXItemStartBeg->isChecked();
        // Only the part the store keeps: a list of a million files is not copied at every save.
        ini.PlayListaContains = FormPlayLista->FileNames(FormPlayLista->StoredCount());
        ini.PlayListaSelected = FormPlayLista->GetCurrentIndex();
    }
    if (FormControlPanel) {
        ini.PlayListaRepeat = FormControlPanel->TBXItemRepeat->isChecked();
        ini.BlockControlPanel = FormControlPanel->BlockAutoClose;
        ini.CtrlPanelTransparent = FormControlPanel->GetTransparent();
        ini.ShowControls = FormControlPanel->TBXItemSliders->isChecked();
        // Position and row are passed by reference and filled in by the call.
        m_window->GetToolbarDockPlace(FormControlPanel->TBXToolbarFSNavigators, ini.CTRLNaviDockPos, ini.CTRLNaviDockRow);
        m_window->GetToolbarDockPlace(FormControlPanel->TBXToolbarFS, ini.CTRLTBDockPos, ini.CTRLTBDockRow);
    }
    ini.LastApplicationDir = QDir::toNativeSeparators(QCoreApplication::applicationDirPath()) + QDir::separator();

    ini.EditorFontName = m_context.editor.font().family();
    ini.EditorFontSize = m_context.editor.font().pointSize();
    if (FormFSProgress) {
        ini.TimePosOnFS_XPos = FormFSProgress->GetPosX();
        ini.TimePosOnFS_YPos = FormFSProgress->GetPosY();
    }
    // Falls back on the recorded value when the action is missing, so the option is not switched
    // off by accident.
    ini.AutoTurnOffComputer = CheckOf(ownItem("TBXTBShDown"), ini.AutoTurnOffComputer);
    // Comes from the document and not from the record, as the format in use may have changed since
    // loading.
    ini.DefaultSubtitlesFormat = m_context.document.DefaultFormat;
    ini.DelaySubtitleOn = m_window->NewTextTimer().interval();
    if (FormMessage)
        ini.MessageBoxPos = FormMessage->Position;

    for (const auto& t : StoredToolbars) {
        if (const auto* bar = w.findChild<QToolBar*>(QLatin1String(t.toolbar))) {
            // The old number goes in as the second argument and is replaced by the result, which
            // keeps the two top docks apart.
            ini.*t.dock = DockNumber(m_window->ToolBarAreaOf(bar), ini.*t.dock);
            m_window->GetToolbarDockPlace(bar, ini.*t.position, ini.*t.row);
        }
    }
    // An action's visibility is its own flag and does not depend on whether its toolbar is on
    // screen. Hiding a whole toolbar therefore does not save its buttons as hidden.
    for (const auto& b : ToolbarButtons)
        if (const QAction* button = ownItem(b.button))
            ini.*b.shown = button->isVisible();

    if (FormControlPanelControls)
        ini.VisibleSlideControls = FormControlPanelControls->VisibleTrackers();
    // The track bars are tested one by one, so a missing bar leaves its stored width alone. The
    // volume bar's width is saved as SettingsTracker, which LoadSettings passes on as the second
    // width.
    if (FormMP) {
        if (FormMP->KVTrackBarTrack)
            ini.VideoSeekTracker = FormMP->KVTrackBarTrack->getTrackerWidth();
        if (FormMP->KVTrackBarVolume)
            ini.SettingsTracker = FormMP->KVTrackBarVolume->getTrackerWidth();
    }
    return ini;
}

// Saves the windows' present state. On failure it returns false, with the reason left in
// `failure`, and shows nothing; telling the user is up to the caller.
bool SettingsCommands::SaveSettings(bool saveAll, bool saveVideo, bool fromOptions, SettingsNotSaved* failure)
{
    if (!::SaveSettings(CurrentSettings(), m_context.app, saveAll, saveVideo, fromOptions, failure))
        return false;
    m_toldPath.clear(); // the store can be written again: a later failure is new
    m_toldCause.clear();
    return true;
}

// For saves whose failure the user should hear about. With `sayAgain` the message appears even if
// the same failure was told before.
bool SettingsCommands::SaveSettingsOrTell(bool saveAll, bool saveVideo, bool fromOptions, bool sayAgain)
{
    SettingsNotSaved failure;
    if (SaveSettings(saveAll, saveVideo, fromOptions, &failure))
        return true;
    tellNotSaved(failure, LangStr[LangId::FileSubstituteError], sayAgain);
    return false;
}

void SettingsCommands::tellNotSaved(const SettingsNotSaved& failure, const QString& headline, bool sayAgain)
{
    // Keeps repeated saves from showing the same box over and over. A first failure is told and an
    // identical second one is silent; after a successful save, which clears both fields, the next
    // is told again. A different path or cause is told at once. The test for an empty path keeps
    // the cleared state from matching a failure that has no path.
    if (!sayAgain && !m_toldPath.isEmpty() && m_toldPath == failure.path && m_toldCause == failure.cause)
        return;
    // Noted before the box opens, so that another save failing the same way while it is showing
    // stays silent.
    m_toldPath = failure.path;
    m_toldCause = failure.cause;
    m_context.app.MessageBox(FileNotWrittenText(headline, failure.path, failure.cause, m_context.settings.LanguageFile),
                             LangStr[LangId::CaptionError], MsgBox::IconError);
}

void SettingsCommands::SaveSessionSettings(bool tellFailure)
{
    // Nothing reaches the store in embedded mode; the movie's own file is still written.
    SettingsNotSaved failure;
    // The mode is tested first, so in embedded mode no save is even tried. A failure is logged
    // whether or not the user is told, which leaves a trace when the caller wants no message.
    if (!m_host.PluginMode && !SaveSettings(false, false, false, &failure)) {
        LogSettingsNotSaved(failure);
        if (tellFailure)
            tellNotSaved(failure, LangStr[LangId::FileSubstituteError], false);
    }
    // An empty path means there is no movie file to write. This step does not depend on whether
    // the settings were saved above.
    if (!MovieIniPath.isEmpty())
        SaveMovieIni(MovieIniPath, m_window->MovieIni());
}

// Saving right at the start shows a store that cannot be written before the user has changed
// anything. The headline differs from that of later failures, but the record of what was told is
// shared, so the same path and cause are not announced again by the next quiet save.
void SettingsCommands::SaveAtStart()
{
    SettingsNotSaved failure;
    if (m_host.PluginMode || SaveSettings(false, false, false, &failure))
        return;
    LogSettingsNotSaved(failure);
    tellNotSaved(failure, MainWindowText("StoreNotWritable", m_context.settings.LanguageFile), false);
}

QString IgnoredSettingsFileMessage(const IgnoredSettingsFile& file, const QString& storeInUse,
                                   const QString& languageFile)
{
    // The language file is read once here, and the lambda then looks up each text in it.
    const IniFile language = LanguageFileTexts(languageFile);
    const auto text = [&language](const char* key) {
        return ReadLangString(language, QStringLiteral("Messages"), QLatin1String(key));
    };
    using Reason = IgnoredSettingsFile::Reason;
    // The last branch takes every reason that is neither of the first two. A new reason needs its
    // own branch, or it would be described as a file writable by others.
    const char* reason = file.reason == Reason::NotAFile     ? "SettingsFileNotAFile"
                         : file.reason == Reason::OtherOwner ? "SettingsFileOtherOwner"
                                                             : "SettingsFileWritableByOthers";
    // The path is put into the reason with a plain replace, and the finished reason then goes into
    // the outer text along with the other two values in one `arg` call. A percent sign followed by
    // a digit in a path is thus not mistaken for a marker.
    return text("SettingsFileIgnored").arg(file.path, text(reason).replace(QLatin1String("%1"), file.path), storeInUse);
}

void SettingsCommands::ReportIgnoredSettingsFile()
{
    // An empty result means that no settings file was passed over, and the user sees nothing.
    const std::optional<IgnoredSettingsFile> ignored = SettingsStore::ignoredIniFile();
    if (!ignored)
        return;
    const TIni& ini = m_context.settings;
    // The message also names the store that is used instead, which depends on whether the settings
    // are kept in the registry.
    const QString storeInUse =
        ini.Keep_Settings_in_system_Registry ? SettingsStore::registryFilePath() : SettingsStore::iniFilePath();
    m_context.app.MessageBox(IgnoredSettingsFileMessage(*ignored, storeInUse, ini.LanguageFile),
                             LangStr[LangId::CaptionWarning], MsgBox::Ok | MsgBox::IconWarning);
}

// --- The main window's side ------------------------------------------------------------

namespace {

// Connects SettingsCommands to the real main window by forwarding each request to the part of the
// form that handles it. It keeps no state of its own beyond the reference, so the answers reflect
// the window at the moment of the call.
class WindowOfSettings final : public SettingsWindow {
public:
    explicit WindowOfSettings(TFormTavimor& window)
        : w(window)
    {
    }
    QLabel& SubtitleFontLabel() const override { return *w.LabelSubFnt; }
    void ApplySubtitleFont() override { w.Display->ApplySubtitleFont(); }
    void SetDefaultFormat(int format) override { w.Rates->SetDefaultFormat(format); }
    QTimer& NewTextTimer() const override { return *w.TimerNowyTekst; }
    void ApplyStoredToolbarSettings() override { w.Toolbars->ApplyStoredToolbarSettings(); }
    void SetToolbarDockPlace(QToolBar* bar, int position, int row) override { w.Toolbars->SetToolbarDockPlace(bar, position, row); }
    void GetToolbarDockPlace(const QToolBar* bar, int& position, int& row) const override
    {
        w.Toolbars->GetToolbarDockPlace(bar, position, row);
    }
    Qt::ToolBarArea ToolBarAreaOf(const QToolBar* bar) const override { return w.toolBarArea(bar); }
    // The leading colons are needed: without them the method would call itself without end.
    void SetTrackerWidths(int seek, int other) override { ::SetTrackerWidths(seek, other); }
    bool FullScreen() const override { return w.Screen.FullScreen; }
    // `w.FullScreen` is the form's controller object, not this class's method of the same name.
    QRect BoundsBeforeFullScreen() const override { return w.FullScreen->BoundsBeforeFullScreen(); }
    MovieIniHost& MovieIni() override { return w.Movies->Windows().movieIniHost(); }

private:
    // A plain reference, so the form must outlive the adapter and with it the SettingsCommands
    // that owns the adapter.
    TFormTavimor& w;
};

} // namespace

// Ties the settings commands to one form: the adapter passes into the returned object's ownership,
// while the form itself is merely referred to.
std::unique_ptr<SettingsCommands> MakeWindowSettingsCommands(TFormTavimor& window)
{
    return std::make_unique<SettingsCommands>(window.Context(), window.Host, std::make_unique<WindowOfSettings>(window));
}

// The views of the main window (see viewcommands.h).
#include "mainwindow/viewcommands.h"

#include "language/langstr.h"
#include "mainwindow/fullscreencontroller.h"
#include "mainwindow/subtitleeditor.h"
#include "playback/formmp.h"
#include "settings/tini.h"

#include <QAction>
#include <QSplitter>

namespace {

// Hints of the playback controls: the message-table entry followed by the keys.
struct HintRow {
    bool playerWindow; // on the player window, else on the main window
    const char* name;
    // Index into LangStr, read each time the hints are set; a text changed in the table shows up
    // only after applyEditorKeys runs again.
    int entry;
    const char* editorShown;
    const char* editorHidden;
};
// These rows change tool tips only and bind no key, so a playback key that changes elsewhere needs
// its suffix changed here too.
const HintRow hintRows[] = {
    {false, "TBXTBShowSubs", LangId::ShowSubsHint, " (Shift+Ctrl+N)", " (N)"},
    {true, "TBXItemPlay", LangId::HintPlay, " (Ctrl+L)", " (Space)"},
    {true, "TBXItemPause", LangId::HintPause, " (Ctrl+L)", " (Space)"},
    {true, "TBXItemStop", LangId::HintStop, " (Ctrl+M)", " (Ctrl+M)"},
    {true, "TBXItemRepeat", LangId::HintRepeat, "", " (R)"},
    {true, "KVTrackBarVolume", LangId::HintVolume, "", " (PageDown/PageUp)"},
    {true, "TBXItemVolume1", LangId::HintMute, "", " (Backspace)"},
    {true, "TBXItemVolume2", LangId::HintMute, "", " (Backspace)"},
    {true, "TBXItemBack", LangId::HintBackword, " (Ctrl+[)", " (<-)"},
    {true, "TBXItemFFwd", LangId::HintForward, " (Ctrl+])", " (->)"},
    {true, "TBXItemPrevFile", LangId::HintPrevFile, " (Alt+,)", " (Shift+F)"},
    {true, "TBXItemNextFile", LangId::HintNextFile, " (Alt+.)", " (F)"},
    {true, "TBXItemContFile", LangId::HintPlayFilesInDir, " (Ctrl+Alt+.)", " (D)"},
};

// Keys of main-window items: single keys only while the editor is hidden.
struct KeyRow {
    const char* name;
    const char* editorShown;
    const char* editorHidden;
};
const KeyRow keyRows[] = {
    {"TBXTrsUsun1", "", "0"},
    {"TBXTrsWidok16_91", "", "6"},
    {"TBXTrsDostosuj1", "", "4"},
    {"TBXPanScan", "", "1"},
    {"TBXPanScan2", "", "2"},
    {"TBXPanScan3", "", "3"},
    {"TBXPrzezroczystenapisy1", "", "M"},
    {"TBXUstawpoprzedninapis1", "Ctrl+Shift+.", "Shift+."},
    {"TBXUstawnastpnynapis1", "Ctrl+Shift+,", "Shift+,"},
};

} // namespace

ViewCommands::ViewCommands(CommandContext context, WindowServices window, QWidget& editorArea, QSplitter& splitter,
                           const FullScreenController& screen)
    : m_context(context)
    , m_window(std::move(window))
    , m_editorArea(editorArea)
    , m_splitter(splitter)
    , m_screen(screen)
{
}

// Searches all descendants of the main window and gives null when no action has that name, so
// callers test the result before using it.
QAction* ViewCommands::namedItem(const char* name) const
{
    return m_context.window.findChild<QAction*>(QLatin1String(name));
}

// While the editor is shown single keys belong to it, so the playback keys and their
// hints move to Ctrl-based ones.
void ViewCommands::applyEditorKeys(bool shown)
{
    QWidget& window = m_context.window;
    // Rows of the player window are skipped while FormMP is null. With the editor shown,
    // TBXItemPlay gets the HintPlay text followed by " (Ctrl+L)"; with it hidden, the same text
    // followed by " (Space)".
    for (const HintRow& row : hintRows) {
        QObject* owner = row.playerWindow ? static_cast<QObject*>(FormMP) : &window;
        QObject* control = owner ? owner->findChild<QObject*>(QLatin1String(row.name)) : nullptr;
        if (control) // controls still to be built are left out
            control->setProperty("toolTip", LangStr[row.entry] + QLatin1String(shown ? row.editorShown : row.editorHidden));
    }
    // setShortcut replaces the key set before, so the key of the other state stops working:
    // TBXUstawpoprzedninapis1 goes from "Shift+." to "Ctrl+Shift+." when the editor appears.
    for (const KeyRow& row : keyRows)
        if (QAction* item = namedItem(row.name))
            item->setShortcut(QKeySequence(QLatin1String(shown ? row.editorShown : row.editorHidden)));
}

// Asks for the panel's own hidden flag. isVisible would also be false while the main window itself
// is not shown, and the editor would then count as closed.
bool ViewCommands::EditorShown() const
{
    return !m_editorArea.isHidden();
}

void ViewCommands::ShowEditorLayout(bool show, bool stopTracking)
{
    TIni& ini = m_context.settings;
    m_editorArea.setVisible(show);
    m_splitter.handle(1)->setVisible(show); // the bar between picture and editor
    if (show) {
        applyEditorKeys(true);
        if (ini.OnEditorCursorToCurLine)
            m_window.caretToMovieTime();
    } else {
        if (stopTracking)
            m_window.stopSubtitleTracking();
        applyEditorKeys(false);
    }
    // Stored on every call, also when SetCompactMode hides the editor; that the editor was open
    // before is kept apart in EditorHiddenByCompactView.
    ini.EditorEnabled = show;
    // Has to come before FocusSubtitleEditor at the end, which passes over a disabled editor.
    m_context.editor.setEnabled(show);
    m_window.enableEditorCommands(show);
    for (const char* name : {"TBXTBShowEditor", "TBXPokazujedytor1"})
        if (QAction* item = namedItem(name))
            item->setChecked(show);
    m_window.updateActionStates();
    // The panel's visibility is already changed here, so the resize handling and the refit after
    // it work with the new split.
    m_window.windowResized();
    m_window.refitPicture();
    if (show)
        m_window.enableMovieCommands();
    FocusSubtitleEditor();
}

void ViewCommands::SetCompactMode(int mode)
{
    // Leaves before anything is stored, so in full screen the setting, the check marks and the
    // editor stay as they are.
    if (m_screen.FullScreen)
        return;
    m_context.settings.CompactMode = mode;
    m_window.item(QStringLiteral("TBXKompaktowy1"))->setChecked(mode == 1);
    m_window.item(QStringLiteral("TBXMinimalView"))->setChecked(mode == 2);
    if (FormMP)
        FormMP->PanelControl->setVisible(mode != 2);
    if (mode == 1 || mode == 2) {
        const bool shown = EditorShown();
        // The old value is kept because going from compact to minimal finds the editor already
        // hidden. Editor shown, then mode 1: the flag becomes true and the editor is hidden. Mode
        // 2: shown is false, the flag stays true. Mode 0: the editor returns and the flag is
        // cleared.
        EditorHiddenByCompactView = EditorHiddenByCompactView || shown;
        if (shown)
            ShowEditorLayout(false, true);
    } else {
        ShowEditorLayout(EditorHiddenByCompactView, true);
        EditorHiddenByCompactView = false;
    }
    // Comes after the control panel and the editor have changed, so the player form lays itself
    // out for the new view before the player window is placed.
    if (FormMP)
        FormMP->FormResize();
    m_window.layoutVideoWindow();
    m_window.updateZoomCommands();
}

void ViewCommands::UpdateUserRewindCaptions()
{
    // The finished captions are written back into LangStr, while the stems keep entries of their
    // own, so a repeated call builds afresh instead of adding the seconds twice. Call it again
    // whenever CustomerForward, CustomerBackward or the message table changes.
    const TIni& ini = m_context.settings;
    LangStr[LangId::UserForwardCaption] =
        BuildUserRewindCaption(LangStr[LangId::UserForwardStem], ini.CustomerForward, LangStr[LangId::SubDelayUnit]);
    LangStr[LangId::UserBackwardCaption] =
        BuildUserRewindCaption(LangStr[LangId::UserBackwardStem], ini.CustomerBackward, LangStr[LangId::SubDelayUnit]);
    // The two items arrive with the playback menu.
    const std::pair<const char*, int> items[] = {{"TBXPrzewinicieuytkownikawprzd1", LangId::UserForwardCaption},
                                                 {"TBXPrzewinicieuytkownikawstecz1", LangId::UserBackwardCaption}};
    // Before the menu exists this loop finds nothing, and the call only fills the table.
    for (const auto& [name, entry] : items)
        if (QAction* item = namedItem(name))
            item->setText(LangStr[entry]);
}

void ViewCommands::FocusSubtitleEditor()
{
    SubtitleEditor& editor = m_context.editor;
    // ShowEditorLayout calls this after hiding too; the editor is disabled by then, so the focus
    // stays where it is.
    if (editor.isEnabled() && editor.isVisible() && editor.focusPolicy() != Qt::NoFocus)
        editor.setFocus();
}

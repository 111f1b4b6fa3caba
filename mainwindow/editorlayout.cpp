// The editor area under the picture and the three views of the window: normal (with the
// editor shown or hidden), compact and minimal. While the editor is shown single keys
// belong to it, so the playback keys and their hints move to Ctrl-based ones.
#include "mainwindow/formtavimor.h"

#include "language/langstr.h"
#include "mainwindow/subtitleeditor.h"
#include "playback/formmp.h"

#include <QAction>
#include <QSplitter>

namespace {

// Hints of the playback controls: the message-table entry followed by the keys.
struct HintRow {
    bool playerWindow; // on the player window, else on the main window
    const char* name;
    int entry;
    const char* editorShown;
    const char* editorHidden;
};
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

void TFormTavimor::applyEditorKeys(bool shown)
{
    for (const HintRow& row : hintRows) {
        QObject* owner = row.playerWindow ? static_cast<QObject*>(FormMP) : this;
        QObject* control = owner ? owner->findChild<QObject*>(QLatin1String(row.name)) : nullptr;
        if (control) // controls still to be built are left out
            control->setProperty("toolTip", LangStr[row.entry] + QLatin1String(shown ? row.editorShown : row.editorHidden));
    }
    for (const KeyRow& row : keyRows)
        if (auto* item = findChild<QAction*>(QLatin1String(row.name)))
            item->setShortcut(QKeySequence(QLatin1String(shown ? row.editorShown : row.editorHidden)));
}

void TFormTavimor::Pokazujedytor1Click()
{
    if (Screen.FullScreen || Ini.CompactMode != 0)
        return;
    Views->ShowEditorLayout(!Action(QStringLiteral("TBXPokazujedytor1"))->isChecked(), true);
    Picture->UpdateZoomCommands();
}

void TFormTavimor::Kompaktowy1Click()
{
    Views->SetCompactMode(Ini.CompactMode == 1 ? 0 : 1);
}

void TFormTavimor::TBXMinimalViewClick()
{
    Views->SetCompactMode(Ini.CompactMode == 2 ? 0 : 2);
}

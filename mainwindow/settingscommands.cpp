// Loading the settings onto the windows and saving them from the windows: the settings
// record (Ini) holds every stored value; the loader reads the store into it and puts
// each value onto the window or control it belongs to, and the saver takes those values
// back from the windows into a copy of the record and writes that.
#include "mainwindow/formtavimor.h"

#include "mainwindow/displaymodes.h"
#include "mainwindow/moviewindows.h"
#include "mainwindow/subtitleeditor.h"
#include "playback/formcontrolpanel.h"
#include "playback/formcontrolpanelcontrols.h"
#include "playback/formfsprogress.h"
#include "playback/formmessage.h"
#include "playback/formmp.h"
#include "playback/formnapis.h"
#include "playback/formplaylista.h"
#include "playback/kvtrackbar.h"
#include "playback/movieini.h"
#include "platform/displaysettings.h"
#include "platform/services.h"
#include "settings/settingsio.h"
#include "settings/tappinfo.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QScreen>
#include <QTimer>
#include <QToolBar>

namespace {

// The toolbar buttons whose visibility the settings keep, with the flag that holds it.
const struct {
    bool TIni::*shown;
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
    const char* toolbar;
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

QAction* TFormTavimor::OwnItem(const char* name) const
{
    return findChild<QAction*>(QLatin1String(name));
}

void TFormTavimor::LoadSettings()
{
    ::LoadSettings(Ini, *AppInfo, Engine.Options);
    applyLoadedSubtitleFont();
    applyLoadedWindowPlacement();
    // The docking engine works on Ini.DockedWindows, which now holds the stored places.
    applyLoadedPlaylist();
    Ini.FullScreen = Ini.FullScreen && Ini.RestoreFullScreen;
    applyLoadedPreferences();
    applyLoadedToolbars();
    FormControlPanelControls->SetVisibleTrackers(Ini.VisibleSlideControls);
    FormControlPanel->TBXItemSliders->setChecked(Ini.ShowControls);
    SetTrackerWidths(Ini.VideoSeekTracker, Ini.SettingsTracker);
}

void TFormTavimor::applyLoadedSubtitleFont()
{
    QFont font(Ini.FontsName);
    font.setPointSize(Ini.FontsSize);
    font.setBold(Ini.FontsBold);
    font.setItalic(Ini.FontsItalic);
    font.setUnderline(Ini.FontsUnderline);
    font.setStrikeOut(Ini.FontsStrikeOut);
    LabelSubFnt->setFont(font);
    QPalette palette = LabelSubFnt->palette();
    palette.setColor(QPalette::WindowText, QColor(Ini.FontsColor & 0xFF, (Ini.FontsColor >> 8) & 0xFF,
                                                  (Ini.FontsColor >> 16) & 0xFF));
    LabelSubFnt->setPalette(palette);

    // The transparent-subtitles state with its mirrors and the subtitle colours.
    for (QAction* item : {OwnItem("TBXPrzezroczystenapisy1"), OwnItem("TBXItemTransparentSubs"),
                          FormControlPanel->TBXPrzezroczystenapisy1, FormControlPanel->TBXItemTransparentSubs})
        if (item)
            item->setChecked(Ini.TransparentFonts);
    FormNapis1->SetColors(Ini.FontColor, Ini.FontOutlineColor, Ini.TransparentFonts);
    ApplySubtitleFont(); // places the subtitle windows too
}

void TFormTavimor::applyLoadedWindowPlacement()
{
    const auto state = [](int stored) {
        return stored == 1 ? Qt::WindowMinimized : stored == 2 ? Qt::WindowMaximized : Qt::WindowNoState;
    };
    if (isMaximized()) {
        setWindowState(state(Ini.WindowState));
    } else if (!isMinimized()) {
        // No bigger than the desktop: a size stored by hand must not cost a huge window.
        QSize size(Ini.WindowWidth, Ini.WindowHeight);
        if (const QScreen* desktop = screen())
            size = size.boundedTo(desktop->availableVirtualSize());
        QRect place(QPoint(Ini.WindowLeft, Ini.WindowTop), size);
        // A place on a monitor that is gone (or typed by hand) comes back onto one, also
        // for a window that opens maximized or minimized and is restored later.
        if (Host.PluginMode)
            place.moveTo(-5000, -5000);
        else
            place = WindowPlaceOnMonitors(place, Platform().displays->monitors());
        move(place.topLeft());
        resize(place.size());
        setWindowState(state(Ini.WindowState));
    }
}

void TFormTavimor::applyLoadedPlaylist()
{
    if (Host.PluginMode)
        Ini.PlayListaShow = false;
    FormPlayLista->TBXItemRandom->setChecked(Ini.PlayListaRandomSelect);
    FormPlayLista->TBXItemOpenSubs->setChecked(Ini.PlayListaOpenWithSubs);
    FormPlayLista->TBXItemSugestSubs->setChecked(Ini.PlayListaSugestSubs);
    FormPlayLista->TBXItemStartBeg->setChecked(Ini.PlayListaIgnoreMovPos);
    FormPlayLista->AddFiles(Ini.PlayListaContains);
    FormPlayLista->SelectItem(Ini.PlayListaSelected);
    FormControlPanel->TBXItemRepeat->setChecked(Ini.PlayListaRepeat);
    FormMP->TBXItemRepeat->setChecked(Ini.PlayListaRepeat);
}

void TFormTavimor::applyLoadedPreferences()
{
    QFont editorFont = SynEdit->font();
    editorFont.setFamily(Ini.EditorFontName);
    editorFont.setPointSize(Ini.EditorFontSize);
    SynEdit->setFont(editorFont);

    FormFSProgress->SetPosX(Ini.TimePosOnFS_XPos);
    FormFSProgress->SetPosY(Ini.TimePosOnFS_YPos);
    FormFSProgress->SetLayout(Ini.TimePosOnWindowedMode);
    FormNapis1->SetElevation(Ini.SubtitlesElevation, Ini.TransparentFonts);
    SetDefaultFormat(Ini.DefaultSubtitlesFormat);
    TimerNowyTekst->setInterval(Ini.DelaySubtitleOn);
    if (Host.PluginMode)
        Ini.CompactMode = 2;
    FormMessage->Position = Ini.MessageBoxPos;
    FormControlPanel->SetBlockAutoClose(Ini.BlockControlPanel);
    FormControlPanel->SetTransparent(Ini.CtrlPanelTransparent);
    FormFSProgress->UpdateTimeDirectionItems();
}

void TFormTavimor::applyLoadedToolbars()
{
    ApplyStoredToolbarSettings();
    SetToolbarDockPlace(FormControlPanel->TBXToolbarFSNavigators, Ini.CTRLNaviDockPos, Ini.CTRLNaviDockRow);
    SetToolbarDockPlace(FormControlPanel->TBXToolbarFS, Ini.CTRLTBDockPos, Ini.CTRLTBDockRow);
    for (const auto& b : ToolbarButtons)
        if (QAction* button = OwnItem(b.button))
            button->setVisible(Ini.*b.shown);
}

TIni TFormTavimor::CurrentSettings() const
{
    TIni ini = Ini;

    const QFont font = LabelSubFnt->font();
    ini.FontsName = font.family();
    ini.FontsSize = font.pointSize();
    ini.FontsBold = font.bold();
    ini.FontsItalic = font.italic();
    ini.FontsUnderline = font.underline();
    ini.FontsStrikeOut = font.strikeOut();

    // The bounds of the normal state; in full screen those the window had before it.
    ini.WindowState = isMinimized() ? 1 : isMaximized() ? 2 : 0;
    const QRect bounds = Screen.FullScreen ? BoundsBeforeFullScreen() : QRect(pos(), size());
    ini.WindowLeft = bounds.left();
    ini.WindowTop = bounds.top();
    ini.WindowWidth = bounds.width();
    ini.WindowHeight = bounds.height();
    ini.FullScreen = Screen.FullScreen;

    if (FormPlayLista) {
        ini.PlayListaRandomSelect = FormPlayLista->TBXItemRandom->isChecked();
        ini.PlayListaOpenWithSubs = FormPlayLista->TBXItemOpenSubs->isChecked();
        ini.PlayListaSugestSubs = FormPlayLista->TBXItemSugestSubs->isChecked();
        ini.PlayListaIgnoreMovPos = FormPlayLista->TBXItemStartBeg->isChecked();
        ini.PlayListaContains = FormPlayLista->FileNames();
        ini.PlayListaSelected = FormPlayLista->GetCurrentIndex();
    }
    if (FormControlPanel) {
        ini.PlayListaRepeat = FormControlPanel->TBXItemRepeat->isChecked();
        ini.BlockControlPanel = FormControlPanel->BlockAutoClose;
        ini.CtrlPanelTransparent = FormControlPanel->GetTransparent();
        ini.ShowControls = FormControlPanel->TBXItemSliders->isChecked();
        GetToolbarDockPlace(FormControlPanel->TBXToolbarFSNavigators, ini.CTRLNaviDockPos, ini.CTRLNaviDockRow);
        GetToolbarDockPlace(FormControlPanel->TBXToolbarFS, ini.CTRLTBDockPos, ini.CTRLTBDockRow);
    }
    ini.LastApplicationDir = QDir::toNativeSeparators(QCoreApplication::applicationDirPath()) + QDir::separator();

    ini.EditorFontName = SynEdit->font().family();
    ini.EditorFontSize = SynEdit->font().pointSize();
    if (FormFSProgress) {
        ini.TimePosOnFS_XPos = FormFSProgress->GetPosX();
        ini.TimePosOnFS_YPos = FormFSProgress->GetPosY();
    }
    ini.AutoTurnOffComputer = CheckOf(OwnItem("TBXTBShDown"), ini.AutoTurnOffComputer);
    ini.DefaultSubtitlesFormat = Document.DefaultFormat;
    ini.DelaySubtitleOn = TimerNowyTekst->interval();
    if (FormMessage)
        ini.MessageBoxPos = FormMessage->Position;

    for (const auto& t : StoredToolbars) {
        if (const auto* bar = findChild<QToolBar*>(QLatin1String(t.toolbar))) {
            ini.*t.dock = DockNumber(toolBarArea(bar), ini.*t.dock);
            GetToolbarDockPlace(bar, ini.*t.position, ini.*t.row);
        }
    }
    for (const auto& b : ToolbarButtons)
        if (const QAction* button = OwnItem(b.button))
            ini.*b.shown = button->isVisible();

    if (FormControlPanelControls)
        ini.VisibleSlideControls = FormControlPanelControls->VisibleTrackers();
    if (FormMP) {
        if (FormMP->KVTrackBarTrack)
            ini.VideoSeekTracker = FormMP->KVTrackBarTrack->getTrackerWidth();
        if (FormMP->KVTrackBarVolume)
            ini.SettingsTracker = FormMP->KVTrackBarVolume->getTrackerWidth();
    }
    return ini;
}

bool TFormTavimor::SaveSettings(bool saveAll, bool saveVideo, bool fromOptions, QString* error)
{
    return ::SaveSettings(CurrentSettings(), *AppInfo, saveAll, saveVideo, fromOptions, error);
}

void TFormTavimor::SaveSessionSettings()
{
    // Nothing reaches the store in embedded mode; the movie's own file is still written.
    QString error;
    if (!Host.PluginMode && !SaveSettings(false, false, false, &error))
        qWarning("Settings not saved: %s", qPrintable(error));
    if (!MovieIniPath.isEmpty())
        SaveMovieIni(MovieIniPath, Movies->Windows().movieIniHost());
}

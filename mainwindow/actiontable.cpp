// The main window's command table and the one builder of its actions.
#include "mainwindow/actiontable.h"

#include "mainwindow/formtavimor.h"
#include "mainwindow/hiddenmenuitems.h"
#include "mainwindow/subtitleeditor.h"
#include "settings/tappinfo.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>
#include <QTextDocument>
#include <QToolBar>
#include <algorithm>
#include <vector>

namespace {

// Menus and toolbars; menu-bar menus and toolbars appear in this order.
const ContainerRow containerRows[] = {
    {"TBXPlik1", ContainerKind::MenuBarMenu, "&Plik"},
    {"TBXHistoriaotwieranychplikw1", ContainerKind::Submenu, "Historia otwieranych plików"},
    {"TBXPopupMenuVideo", ContainerKind::PopupMenu, ""},
    {"TBXToolbarFiles", ContainerKind::ToolBar, "Pliki"},
    // The Edit menu, its search submenu and the editor's popup menu.
    {"TBXEdycja1", ContainerKind::MenuBarMenu, "&Edycja"},
    {"TBXSzukaj1", ContainerKind::Submenu, "&Szukaj"},
    {"TBXPopupMenuText", ContainerKind::PopupMenu, ""},
    // The view menu: the editor area, the window's size and place, the picture.
    {"TBXWidok1", ContainerKind::MenuBarMenu, "&Widok"},
    {"TBXTransformacje1", ContainerKind::Submenu, "Transformacje"},
    // The movie menu, with the sound tracks and the movies of the movie's folder.
    {"TBXFilm1", ContainerKind::MenuBarMenu, "&Film"},
    {"TBXJezykAudio1", ContainerKind::Submenu, "Język"},
    {"TBXFilmyWKatalogu1", ContainerKind::Submenu, "Filmy w aktualnym katalogu"},
    {"TBXSortowanie1", ContainerKind::Submenu, "Sortowanie plików"},
    // The subtitles menu.
    {"TBXTekst1", ContainerKind::MenuBarMenu, "N&apisy"},

    // The toolbars of the editor, the movie and the program, after the files toolbar.
    {"TBXToolbarEditor", ContainerKind::ToolBar, "Edytor"},
    {"TBXToolbarMovie", ContainerKind::ToolBar, "Film"},
    {"TBXToolbarApp", ContainerKind::ToolBar, "Program"},
    {"TBXNarzedzia1", ContainerKind::MenuBarMenu, "&Narzędzia"},
    // The editor's bookmarks.
    {"TBXAddBookmark1", ContainerKind::Submenu, "Dodaj zakładkę"},
    {"TBXGoToBookmark", ContainerKind::Submenu, "Przejdź do zakładki"},
    // The monitor list of the full-screen button.
    {"TBXTBFullScreenMonitors", ContainerKind::PopupMenu, "Pełny ekran na monitorze"},
    // The help menu, last on the menu bar.
    {"TBXPomoc1", ContainerKind::MenuBarMenu, "P&omoc"},

    // The File menu's import and export submenus.
    {"TBXImport1", ContainerKind::Submenu, "Import"},
    {"TBXExport1", ContainerKind::Submenu, "Eksport"},
};

using W = TFormTavimor;

// Puts back the check mark a click on a check item changed: the handlers of toggles
// with mirrors set the marks themselves.
void unclick(QObject* sender)
{
    // Qt flips a check item before it emits triggered(), so an item that was off arrives here as
    // on and is set back to off; the handler then starts from the state before the click.
    // setChecked() emits toggled() but not triggered(), so the handler is not run again. A sender
    // that is no action, such as the window passed by RunCommand(), changed no mark, and the
    // failed cast leaves everything as it is.
    if (auto* item = qobject_cast<QAction*>(sender))
        item->setChecked(!item->isChecked());
}

// Handlers rows share; rows that differ by a number give it as their param.
constexpr auto toggleBookmark = [](W& w, QObject* sender) { w.Bookmarks->ToggleBookmark(qobject_cast<const QAction*>(sender)); };
// Bookmark rows carry no param; the bookmark has to be told from the action that was clicked. The
// cast gives null when the sender is no action, which is the case when the command is run by name
// through RunCommand().
constexpr auto goToBookmark = [](W& w, QObject* sender) { w.Bookmarks->GoToBookmark(qobject_cast<const QAction*>(sender)); };
// The entry counts from 0 while the item names count from 1: TBXreopen1 with Alt+1 passes 0 and
// TBXreopen5 passes 4.
constexpr auto reopenMovie = [](W& w, int entry) { w.ReopenMovie(entry); };
// Counts from 0 in the same way, in a list of its own: Ctrl+Alt+1 passes 0 for the first subtitle
// file, not for the first movie.
constexpr auto reopenSubtitles = [](W& w, int entry) { w.ReopenSubtitles(entry); };
// The param is the percentage named in the caption: 100, 85 or 70. A new step needs only another
// row.
constexpr auto panScan = [](W& w, int percent) { w.Picture->ApplyPanScan(percent); };
// The param is the item's number, counted from 1 as in its name and caption, so the rows pass 1 to
// 10. The items share the group "monitors", where Qt keeps one item checked, so the click's mark
// is not put back here.
constexpr auto chooseMonitor = [](W& w, int item) { w.MonitorClick(item); };
// Counts from 1 like the monitors, unlike the history entries, which count from 0: the item with
// Shift+F1 passes 1, and the rows go up to 8. The group "audiostreams" moves the check mark on a
// click.
constexpr auto chooseAudioStream = [](W& w, int item) { w.AudioClick(item); };

// One row per command, grouped by the menu or toolbar it goes in, each group in menu
// order.
const ActionRow actionRows[] = {
    // The File menu.
    {.name = "TBXOtwrzplikwideo1", .place = "TBXPlik1", .position = 10, .caption = "Otwórz plik z filmem...",
     .handler = [](W& w, QObject* sender) { w.Otwrzplikwideo1Click(sender); }},
    {.name = "TBXNowy1", .place = "TBXPlik1", .position = 20, .caption = "Nowy", .shortcut = "Ctrl+N",
     .handler = [](W& w, QObject*) { w.Nowy1Click(); }, .enabledWhen = EnabledWhen::EditorVisible},
    {.name = "TBXOpen1", .place = "TBXPlik1", .position = 30, .caption = "Otwórz plik napisów",
     .shortcut = "Ctrl+Shift+O", .handler = [](W& w, QObject*) { w.Open1Click(); }},
    {.name = "TBXZapisz1", .place = "TBXPlik1", .position = 40, .caption = "Zapisz", .shortcut = "Ctrl+S",
     .handler = [](W& w, QObject*) { w.Zapisz1Click(); }, .enabledWhen = EnabledWhen::Modified},
    {.name = "TBXZapiszJako1", .place = "TBXPlik1", .position = 50, .caption = "Zapisz jako",
     .shortcut = "Ctrl+Shift+S", .handler = [](W& w, QObject*) { w.ZapiszJako1Click(); }},
    {.name = "TBXZamknijplikznapisami1", .place = "TBXPlik1", .position = 60, .caption = "Zamknij",
     .shortcut = "Ctrl+F4", .handler = [](W& w, QObject*) { w.Zamknijplikznapisami1Click(); }},
    {.name = "TBXItemDownloadSubs", .place = "TBXPlik1", .position = 65, .caption = "Poberz napisy z internetu",
     .shortcut = "Ctrl+B", .handler = [](W& w, QObject*) { w.TBXItemDownloadSubsClick(); }},
    // Import and export, and combining subtitle files: appending one, splitting the
    // document at the movie's end, merging the next part at the movie's position.
    {.name = "", .place = "TBXPlik1", .position = 61, .kind = RowKind::Separator},
    {.name = "TBXImport1", .place = "TBXPlik1", .position = 62, .kind = RowKind::Submenu},
    {.name = "TBXExport1", .place = "TBXPlik1", .position = 63, .kind = RowKind::Submenu},
    {.name = "", .place = "TBXPlik1", .position = 64, .kind = RowKind::Separator},
    {.name = "TBXDodajpliknakoniec1", .place = "TBXPlik1", .position = 66, .caption = "Dodaj na koniec pliku napisów",
     .handler = [](W& w, QObject*) { w.Dodajpliknakoniec1Click(); }, .enabledWhen = EnabledWhen::EditorVisible},
    {.name = "TBXSplitTextFile", .place = "TBXPlik1", .position = 67,
     .caption = "Podziel plik napisów (film w kilku częściach)", .handler = [](W& w, QObject*) { w.SplitTextFileClick(); },
     .enabledWhen = EnabledWhen::MovieLoaded},
    {.name = "TBXMergeTextFile", .place = "TBXPlik1", .position = 68,
     .caption = "Dołącz plik napisów (film w jednej części)", .handler = [](W& w, QObject*) { w.MergeTextFileClick(); },
     .enabledWhen = EnabledWhen::MovieLoaded},
    {.name = "TBXSRTSubRippImport", .place = "TBXImport1", .position = 10, .caption = "SubRip (SRT)",
     .handler = [](W& w, QObject*) { w.SRTSubRippImportClick(); }},
    {.name = "TBXSMISAMIImport", .place = "TBXImport1", .position = 20, .caption = "SAMI (SMI)",
     .handler = [](W& w, QObject*) { w.SMISAMIImportClick(); }},
    {.name = "TBXSRTSubRippExport", .place = "TBXExport1", .position = 10, .caption = "SubRip (SRT)",
     .handler = [](W& w, QObject*) { w.SRTSubRippExportClick(); }},
    {.name = "TBXSMISAMIExport", .place = "TBXExport1", .position = 20, .caption = "SAMI (SMI)",
     .handler = [](W& w, QObject*) { w.SMISAMIExportClick(); }},
    {.name = "", .place = "TBXPlik1", .position = 70, .kind = RowKind::Separator},
    {.name = "TBXHistoriaotwieranychplikw1", .place = "TBXPlik1", .position = 80, .kind = RowKind::Submenu},
    {.name = "", .place = "TBXPlik1", .position = 90, .kind = RowKind::Separator},
    {.name = "TBXExit1", .place = "TBXPlik1", .position = 100, .caption = "Za&kończ", .shortcut = "Alt+F4",
     .handler = [](W& w, QObject*) { w.Exit1Click(); }},

    // The history submenu: five movies (Alt+1 to 5), five subtitle files (Ctrl+Alt+1 to
    // 5), each group closed by a separator, then the clearing item. The captions are the
    // files' names, set when the history changes.
    {.name = "TBXreopen1", .place = "TBXHistoriaotwieranychplikw1", .position = 10, .shortcut = "Alt+1",
     .handler = reopenMovie, .param = 0},
    {.name = "TBXreopen2", .place = "TBXHistoriaotwieranychplikw1", .position = 20, .shortcut = "Alt+2",
     .handler = reopenMovie, .param = 1},
    {.name = "TBXreopen3", .place = "TBXHistoriaotwieranychplikw1", .position = 30, .shortcut = "Alt+3",
     .handler = reopenMovie, .param = 2},
    {.name = "TBXreopen4", .place = "TBXHistoriaotwieranychplikw1", .position = 40, .shortcut = "Alt+4",
     .handler = reopenMovie, .param = 3},
    {.name = "TBXreopen5", .place = "TBXHistoriaotwieranychplikw1", .position = 50, .shortcut = "Alt+5",
     .handler = reopenMovie, .param = 4},
    {.name = "TBXN4", .place = "TBXHistoriaotwieranychplikw1", .position = 60, .kind = RowKind::Separator},
    {.name = "TBXreopentxt1", .place = "TBXHistoriaotwieranychplikw1", .position = 70, .shortcut = "Ctrl+Alt+1",
     .handler = reopenSubtitles, .param = 0},
    {.name = "TBXreopentxt2", .place = "TBXHistoriaotwieranychplikw1", .position = 80, .shortcut = "Ctrl+Alt+2",
     .handler = reopenSubtitles, .param = 1},
    {.name = "TBXreopentxt3", .place = "TBXHistoriaotwieranychplikw1", .position = 90, .shortcut = "Ctrl+Alt+3",
     .handler = reopenSubtitles, .param = 2},
    {.name = "TBXreopentxt4", .place = "TBXHistoriaotwieranychplikw1", .position = 100, .shortcut = "Ctrl+Alt+4",
     .handler = reopenSubtitles, .param = 3},
    {.name = "TBXreopentxt5", .place = "TBXHistoriaotwieranychplikw1", .position = 110, .shortcut = "Ctrl+Alt+5",
     .handler = reopenSubtitles, .param = 4},
    {.name = "TBXN21", .place = "TBXHistoriaotwieranychplikw1", .position = 120, .kind = RowKind::Separator},
    {.name = "TBXWyczyhistorie1", .place = "TBXHistoriaotwieranychplikw1", .position = 130,
     .caption = "Wyczyść historię", .handler = [](W& w, QObject*) { w.Wyczyhistorie1Click(); }},

    // The picture's popup menu.
    {.name = "TBXOtwzplikwideo1", .place = "TBXPopupMenuVideo", .position = 10, .caption = "Otwórz plik z filmem...",
     .handler = [](W& w, QObject* sender) { w.Otwrzplikwideo1Click(sender); }},
    {.name = "TBXOtwrzplikznapisami1", .place = "TBXPopupMenuVideo", .position = 20,
     .caption = "Otwórz plik z napisami", .handler = [](W& w, QObject*) { w.Open1Click(); }},
    {.name = "TBXMenuMediaPlayera1", .place = "TBXPopupMenuVideo", .position = 30,
     .caption = "&Menu kontekstowe Media Player", .shortcut = "F8",
     .handler = [](W& w, QObject*) { w.MenuMediaPlayera1Click(); }},
    // Checked while the subtitle display is on; the handler sets the check itself, so the
    // check the click changed is put back first. The movie menu shows it too.
    {.name = "TBXWywietlajnapisy1", .place = "TBXPopupMenuVideo", .position = 35, .caption = "&Napisy",
     .shortcut = "Ctrl+Shift+N", .checkable = true,
     .handler = [](W& w, QObject* sender) {
         // The picture's popup and the movie menu show the same QAction, so putting it back here
         // corrects both places at once. The toolbar button TBXTBShowSubs is an action of its own
         // and was not touched by the click.
         unclick(sender);
         // Runs after the mark is put back, so the method finds this item and the toolbar's button
         // in the same state, whichever of them was clicked.
         w.Wywietlajnapisy1Click();
     },
     .enabledWhen = EnabledWhen::MovieLoaded, .alsoPlace = "TBXFilm1", .alsoPosition = 232},
    {.name = "TBXSkoczdoklatki1", .place = "TBXPopupMenuVideo", .position = 40, .caption = "&Skocz do klatki",
     .handler = [](W& w, QObject*) { w.Przewidowybranejklatki1Click(); }, .enabledWhen = EnabledWhen::MovieLoaded},
    {.name = "TBXPau1", .place = "TBXPopupMenuVideo", .position = 50, .caption = "&Pauza / Odtwarzanie",
     .handler = [](W& w, QObject* sender) { w.ZatrzymajOdtwarzaj1Click(sender); }},

    // The files toolbar.
    {.name = "TBXTBOpenVideo", .place = "TBXToolbarFiles", .position = 10, .caption = "Otwórz plik z filmem...",
     .checkable = true, // checked while a movie is open
     .handler = [](W& w, QObject* sender) { w.Otwrzplikwideo1Click(sender); }},
    {.name = "TBXTBOpenSubs", .place = "TBXToolbarFiles", .position = 20, .caption = "Otwórz plik napisów",
     .checkable = true, // ticked while a subtitle file is open
     .handler = [](W& w, QObject*) { w.Open1Click(); }},
    {.name = "TBXTBNew", .place = "TBXToolbarFiles", .position = 30, .caption = "Nowy",
     .handler = [](W& w, QObject*) { w.Nowy1Click(); }, .enabledWhen = EnabledWhen::EditorVisible},
    {.name = "TBXTBSave", .place = "TBXToolbarFiles", .position = 40, .caption = "Zapisz",
     .handler = [](W& w, QObject*) { w.Zapisz1Click(); }, .enabledWhen = EnabledWhen::Modified},
    {.name = "TBXTBOpenSubsWWW", .place = "TBXToolbarFiles", .position = 50, .caption = "Poberz napisy z internetu",
     .handler = [](W& w, QObject*) { w.TBXItemDownloadSubsClick(); }},

    // The movie menu: the movie time and the editor, playing, seeking, delay measurement,
    // the subtitles over the picture.
    {.name = "TBXSkokdowybranejklatkifilmu1", .place = "TBXFilm1", .position = 10, .caption = "&Skocz do...",
     .shortcut = "Ctrl+K", .handler = [](W& w, QObject*) { w.Przewidowybranejklatki1Click(); },
     .enabledWhen = EnabledWhen::MovieLoaded},
    {.name = "TBXWstawklatkfilmudoliniijakoklatkpoczrkow1", .place = "TBXFilm1", .position = 20,
     .caption = "Wstaw klatkę początkową", .shortcut = "Ins",
     .handler = [](W& w, QObject*) { w.Wstawklatkfilmudolinii1Click(); }, .enabledWhen = EnabledWhen::MovieLoaded},
    {.name = "TBXWstawklatkfilmudoliniijakoklatkkocow1", .place = "TBXFilm1", .position = 30,
     .caption = "Wstaw klatkę końcową", .shortcut = "Alt+Ins",
     .handler = [](W& w, QObject*) { w.Wstawjakokocowklatkfilmudoliniijako1Click(); },
     .enabledWhen = EnabledWhen::MovieLoaded},
    {.name = "TBXWstawklatkinnyskrt1", .place = "TBXFilm1", .position = 40,
     .caption = "Wstaw klatkę końcową, (inny skrót)", .shortcut = "Ctrl+Alt+Ins",
     .handler = [](W& w, QObject*) { w.Wstawjakokocowklatkfilmudoliniijako1Click(); },
     .enabledWhen = EnabledWhen::MovieLoaded},
    {.name = "TBXSkokdoliniizaktualnklatkfilmu1", .place = "TBXFilm1", .position = 50,
     .caption = "S&kocz do linii z aktualnym czasem filmu", .shortcut = "Ctrl+Shift+L",
     .handler = [](W& w, QObject*) { w.Skokdoliniizaktualnklatkfilmu1Click(); },
     .enabledWhen = EnabledWhen::MovieLoaded},
    {.name = "TBXSledzenieNapisow1", .place = "TBXFilm1", .position = 60, .caption = "Śledzenie napisów w edytorze",
     .shortcut = "Ctrl+J", .checkable = true, // checked: the editor follows the subtitles
     .handler = [](W& w, QObject* sender) {
         // Only the clicked item was flipped; its toolbar twin TBXTBSubTrace still shows the old
         // state. Putting this one back makes the two agree again before the shared method runs.
         unclick(sender);
         w.SledzenieNapisow1Click();
     }, .enabledWhen = EnabledWhen::MovieLoaded},
    {.name = "TBXOdtwarzajfilmodklatki1", .place = "TBXFilm1", .position = 70,
     .caption = "&Odtwarzaj film od bieżącego napisu", .shortcut = "Ctrl+P",
     .handler = [](W& w, QObject*) { w.Skokdoklatkizaktualnejlinii1Click(); },
     .enabledWhen = EnabledWhen::MovieLoaded},
    {.name = "", .place = "TBXFilm1", .position = 80, .kind = RowKind::Separator},
    {.name = "TBXPauzaOdtwarzaj1", .place = "TBXFilm1", .position = 90, .caption = "P&auza / Odtwarzanie",
     .shortcut = "Ctrl+L", .handler = [](W& w, QObject* sender) { w.ZatrzymajOdtwarzaj1Click(sender); }},
    {.name = "TBXStop1", .place = "TBXFilm1", .position = 100, .caption = "S&top", .shortcut = "Ctrl+M",
     .handler = [](W& w, QObject*) { w.Zatrzymaj1Click(); }, .enabledWhen = EnabledWhen::MovieLoaded},
    {.name = "", .place = "TBXFilm1", .position = 110, .kind = RowKind::Separator},
    {.name = "TBXSkokdoprzoduo50klatek1", .place = "TBXFilm1", .position = 120, .caption = "Przewiń 5 sekund w &przód",
     .shortcut = "Ctrl+]", .handler = [](W& w, QObject*) { w.DoPrzodu1Click(); },
     .enabledWhen = EnabledWhen::MovieLoaded},
    {.name = "TBXSkokwsteczo50klatek1", .place = "TBXFilm1", .position = 130, .caption = "Przewiń 5 sekund &wstecz",
     .shortcut = "Ctrl+[", .handler = [](W& w, QObject*) { w.Wsteczo501Click(); },
     .enabledWhen = EnabledWhen::MovieLoaded},
    {.name = "TBXPrzewinicieuytkownikawprzd1", .place = "TBXFilm1", .position = 140,
     .caption = "Przewinięcie użytkownika - w przód:", .shortcut = "Alt+Right",
     .handler = [](W& w, QObject*) { w.Przewinicieuytkownikawprzd1Click(); },
     .enabledWhen = EnabledWhen::MovieLoaded},
    {.name = "TBXPrzewinicieuytkownikawstecz1", .place = "TBXFilm1", .position = 150,
     .caption = "Przewinięcie użytkownika - wstecz:", .shortcut = "Alt+Left",
     .handler = [](W& w, QObject*) { w.Przewinicieuytkownikawstecz1Click(); },
     .enabledWhen = EnabledWhen::MovieLoaded},
    {.name = "TBXSkokdopocztkufilmu1", .place = "TBXFilm1", .position = 160, .caption = "&Przejdź na początek filmu",
     .shortcut = "Ctrl+Shift+[", .handler = [](W& w, QObject*) { w.Skokdopocztkufilmu1Click(); },
     .enabledWhen = EnabledWhen::MovieLoaded},
    {.name = "TBXSkoknakoniecfilmu1", .place = "TBXFilm1", .position = 170, .caption = "Przejdź na &koniec filmu",
     .shortcut = "Ctrl+Shift+]", .handler = [](W& w, QObject*) { w.Skoknakoniecfilmu1Click(); },
     .enabledWhen = EnabledWhen::MovieLoaded},
    {.name = "", .place = "TBXFilm1", .position = 180, .kind = RowKind::Separator},
    {.name = "TBXZmierzopnienielinii1", .place = "TBXFilm1", .position = 190,
     .caption = "Zmierz opóź&nienie napisu względem dźwięku", .shortcut = "Ctrl+Num+/",
     .handler = [](W& w, QObject* sender) { w.Opnieniefilmuwzgl1Click(sender); },
     .enabledWhen = EnabledWhen::MovieLoaded},
    {.name = "TBXZmierzpocztkoweopnienienapisw1", .place = "TBXFilm1", .position = 200,
     .caption = "Zmierz początkowe opóźnienie napisu", .shortcut = "Ctrl+F1",
     .handler = [](W& w, QObject*) { w.Zbadajpoczatkoweopnienietekstu1Click(); },
     .enabledWhen = EnabledWhen::MovieLoaded},
    {.name = "TBXZmierzkocoweopnienienapisw1", .place = "TBXFilm1", .position = 210,
     .caption = "Zmierz końcowe opóźnienie napisu", .shortcut = "Ctrl+F2",
     .handler = [](W& w, QObject*) { w.Zbadajkocoweopnienietekstu1Click(); },
     .enabledWhen = EnabledWhen::MovieLoaded},
    {.name = "TBXGeometryczneOp", .place = "TBXFilm1", .position = 220,
     .caption = "Geometryczne przesunięcie napisów...", .shortcut = "Ctrl+F3",
     .handler = [](W& w, QObject*) { w.GeometryczneOpClick(); }},
    {.name = "", .place = "TBXFilm1", .position = 230, .kind = RowKind::Separator},
    {.name = "TBXPrzezroczystenapisy1", .place = "TBXFilm1", .position = 240, .caption = "&Przezroczyste napisy",
     .checkable = true, // checked while the subtitle windows are transparent
     .handler = [](W& w, QObject* sender) {
         // The same order as in the toolbar twin TBXItemTransparentSubs: first undo the flip, then
         // call the method both share. Swapped, the undoing would flip the mark the method has
         // just set.
         unclick(sender);
         w.Przezroczystenapisy1Click();
     }},
    // The sound tracks (their items are the stream list's), the movies of the folder,
    // chapters and the tools around the open movie.
    {.name = "", .place = "TBXFilm1", .position = 250, .kind = RowKind::Separator},
    {.name = "TBXJezykAudio1", .place = "TBXFilm1", .position = 260, .kind = RowKind::Submenu},
    {.name = "TBXFilmyWKatalogu1", .place = "TBXFilm1", .position = 280, .kind = RowKind::Submenu},
    // The sound tracks: item k stands for stream k - 1; the open movie gives the captions.
    {.name = "TBXAudio1", .place = "TBXJezykAudio1", .position = 10, .caption = "Audio 1", .shortcut = "Shift+F1",
     .checkable = true, .handler = chooseAudioStream, .param = 1, .group = "audiostreams"},
    {.name = "TBXAudio2", .place = "TBXJezykAudio1", .position = 20, .caption = "Audio 2", .shortcut = "Shift+F2",
     .checkable = true, .handler = chooseAudioStream, .param = 2, .group = "audiostreams"},
    {.name = "TBXAudio3", .place = "TBXJezykAudio1", .position = 30, .caption = "Audio 3", .shortcut = "Shift+F3",
     .checkable = true, .handler = chooseAudioStream, .param = 3, .group = "audiostreams"},
    {.name = "TBXAudio4", .place = "TBXJezykAudio1", .position = 40, .caption = "Audio 4", .shortcut = "Shift+F4",
     .checkable = true, .handler = chooseAudioStream, .param = 4, .group = "audiostreams"},
    {.name = "TBXAudio5", .place = "TBXJezykAudio1", .position = 50, .caption = "Audio 5", .shortcut = "Shift+F5",
     .checkable = true, .handler = chooseAudioStream, .param = 5, .group = "audiostreams"},
    {.name = "TBXAudio6", .place = "TBXJezykAudio1", .position = 60, .caption = "Audio 6", .shortcut = "Shift+F6",
     .checkable = true, .handler = chooseAudioStream, .param = 6, .group = "audiostreams"},
    {.name = "TBXAudio7", .place = "TBXJezykAudio1", .position = 70, .caption = "Audio 7", .shortcut = "Shift+F7",
     .checkable = true, .handler = chooseAudioStream, .param = 7, .group = "audiostreams"},
    {.name = "TBXAudio8", .place = "TBXJezykAudio1", .position = 80, .caption = "Audio 8", .shortcut = "Shift+F8",
     .checkable = true, .handler = chooseAudioStream, .param = 8, .group = "audiostreams"},
    {.name = "", .place = "TBXFilm1", .position = 290, .kind = RowKind::Separator},
    {.name = "", .place = "TBXFilm1", .position = 320, .kind = RowKind::Separator},
    {.name = "TBXSortowanie1", .place = "TBXFilmyWKatalogu1", .position = 50, .kind = RowKind::Submenu},
    {.name = "", .place = "TBXFilmyWKatalogu1", .position = 40, .kind = RowKind::Separator},
    {.name = "", .place = "TBXFilmyWKatalogu1", .position = 60, .kind = RowKind::Separator},

    // The subtitles menu: go to a subtitle, convert, the timing operations (the text
    // operations take the gaps between them), half a second forward and back.
    {.name = "TBXZnajdramk1", .place = "TBXTekst1", .position = 10, .caption = "Prz&ejdź do napisu...",
     .shortcut = "Ctrl+Shift+Alt+F", .handler = [](W& w, QObject*) { w.Znajdramk1Click(); },
     .enabledWhen = EnabledWhen::EditorVisible},
    {.name = "", .place = "TBXTekst1", .position = 20, .kind = RowKind::Separator},
    {.name = "TBXKonwertujformatnapisw1", .place = "TBXTekst1", .position = 30,
     .caption = "&Konwertuj format napisów...", .shortcut = "Ctrl+T",
     .handler = [](W& w, QObject*) { w.Konwertujformatnapisw1Click(); }},
    {.name = "", .place = "TBXTekst1", .position = 40, .kind = RowKind::Separator},
    {.name = "TBXDodajodejmijklatki1", .place = "TBXTekst1", .position = 50, .caption = "&Przesuń czas napisów...",
     .shortcut = "Ctrl+D", .handler = [](W& w, QObject*) { w.DodajKlatkiClick(); }},
    {.name = "TBXZmieiloklatekwywietlanianapisu1", .place = "TBXTekst1", .position = 60,
     .caption = "Zmień czas &wyświetlania napisów...", .shortcut = "Ctrl+W",
     .handler = [](W& w, QObject*) { w.ZmienIloscKlatekClick(); }},
    // The text operations between the timing operations.
    {.name = "TBXPoczszybkoznikajcenapisy1", .place = "TBXTekst1", .position = 70,
     .caption = "Połącz szybko znikające napisy...", .shortcut = "Ctrl+G",
     .handler = [](W& w, QObject*) { w.Poczszybkoznikajcenapisy1Click(); }},
    {.name = "TBXPodzieldlugiewiersze1", .place = "TBXTekst1", .position = 80, .caption = "Podziel długie wiersze...",
     .shortcut = "Ctrl+Y", .handler = [](W& w, QObject*) { w.Podzieldlugiewiersze1Click(); }},
    {.name = "TBXOgraniczilowierszy1", .place = "TBXTekst1", .position = 90,
     .caption = "Ogranicz ilość wierszy w linii...", .shortcut = "Ctrl+Shift+G",
     .handler = [](W& w, QObject*) { w.Ograniczilowierszy1Click(); }},
    {.name = "TBXPoprawnapisy1", .place = "TBXTekst1", .position = 110, .caption = "P&opraw napisy...",
     .shortcut = "Ctrl+R", .handler = [](W& w, QObject*) { w.Poprawnapisy1Click(); }},
    {.name = "TBXPosortujnapisyrosnco1", .place = "TBXTekst1", .position = 120, .caption = "&Sortuj napisy",
     .shortcut = "Ctrl+H", .handler = [](W& w, QObject*) { w.PosortujNapisyClick(); }},
    {.name = "TBXItemPlCpnvert", .place = "TBXTekst1", .position = 130,
     .caption = "Zmień standard polskich znaków...", .shortcut = "Ctrl+Shift+T",
     .handler = [](W& w, QObject*) { w.TBXItemPlCpnvertClick(); }},
    {.name = "TBXZmianailociklateknasekund1", .place = "TBXTekst1", .position = 100,
     .caption = "&Zmień współczynnik FPS napisów...", .shortcut = "Ctrl+Q",
     .handler = [](W& w, QObject*) { w.Zmianailociklateknasekund1Click(); }},
    {.name = "", .place = "TBXTekst1", .position = 140, .kind = RowKind::Separator},
    {.name = "TBXPrzesuteksto5klatekdoprzodu1", .place = "TBXTekst1", .position = 150,
     .caption = "&Dodaj pół sekundy do czasu napisu", .shortcut = "Ctrl+.",
     .handler = [](W& w, QObject*) { w.PrzesunTekst5DoPrzoduClick(); }},
    {.name = "TBXPrzesuteksto5klatekdotyu1", .place = "TBXTekst1", .position = 160,
     .caption = "Od&ejmij pół sekundy od czasu napisu", .shortcut = "Ctrl+,",
     .handler = [](W& w, QObject*) { w.PrzesunTekst5DoTyluClick(); }},
    // The default frame rate and format, the language chooser (after the statistics). The
    // editor popup's go-to twin has no keys of its own (one key, one command).
    {.name = "", .place = "TBXTekst1", .position = 170, .kind = RowKind::Separator},
    {.name = "TBXOkreleniewspczynnikaFPSfilmu1", .place = "TBXTekst1", .position = 172,
     .caption = "Domyślna wartość współczynnika &FPS...", .shortcut = "Ctrl+Shift+Q",
     .handler = [](W& w, QObject*) { w.OkreleniewspczynnikaFPSfilmu1Click(); }},
    {.name = "TBXActiveSubtitlesFormat", .place = "TBXTekst1", .position = 174,
     .caption = "Domyślny format napisów MPL2/Klatkowy", .shortcut = "Ctrl+`",
     .handler = [](W& w, QObject*) { w.FRM_MPL1Click(); }, .enabledWhen = EnabledWhen::EditorVisible},
    {.name = "TBXPrzejddoklatki1", .place = "TBXPopupMenuText", .position = 120, .caption = "Przejdź &do klatki...",
     .handler = [](W& w, QObject*) { w.Znajdramk1Click(); }, .enabledWhen = EnabledWhen::EditorVisible},
    {.name = "TBXLanguage1", .place = "TBXTekst1", .position = 920, .caption = "Język (Language)",
     .handler = [](W& w, QObject*) { w.Language1Click(); }},
    // Hidden items of the subtitles menu, after all its shown ones: only their keys (which
    // the editor layout gives them) reach them, while a movie is loaded and its subtitles
    // are shown.
    {.name = "TBXUstawpoprzedninapis1", .place = "TBXTekst1", .position = 990,
     .caption = "Dostosuj poprzedni/aktualny napis", .hidden = true},
    {.name = "TBXUstawnastpnynapis1", .place = "TBXTekst1", .position = 992, .caption = "Dostosuj następny napis",
     .hidden = true},

    // The editor, movie and program toolbars. A button that mirrors an on/off command is
    // a check item whose handler sets the marks itself, so the check the click changed is
    // put back first.
    {.name = "TBXTBShowEditor", .place = "TBXToolbarEditor", .position = 10, .caption = "Edytor napisów",
     .checkable = true, .handler = [](W& w, QObject* sender) { unclick(sender); w.Pokazujedytor1Click(); }},
    {.name = "TBXTBFind", .place = "TBXToolbarEditor", .position = 20, .caption = "Znajdź następny",
     .handler = [](W& w, QObject*) { w.Znajdznastepny1Click(); }, .enabledWhen = EnabledWhen::EditorVisible},
    {.name = "TBXTBDefaultFormat", .place = "TBXToolbarEditor", .position = 30, .caption = "Domyślny format napisów",
     .handler = [](W& w, QObject*) { w.SpeedButtonFRM_MPLClick(); }, .enabledWhen = EnabledWhen::EditorVisible},
    {.name = "TBXTBSubTrace", .place = "TBXToolbarEditor", .position = 40, .caption = "Śledzenie napisów w edytorze",
     .checkable = true, .handler = [](W& w, QObject* sender) { unclick(sender); w.SledzenieNapisow1Click(); },
     .enabledWhen = EnabledWhen::MovieLoaded},
    {.name = "TBXTBConvertSubs", .place = "TBXToolbarEditor", .position = 50, .caption = "Konwertuj format napisów",
     .handler = [](W& w, QObject*) { w.Konwertujformatnapisw1Click(); }},
    {.name = "TBXTBAddTime", .place = "TBXToolbarEditor", .position = 60, .caption = "Przesuń czas napisów",
     .handler = [](W& w, QObject*) { w.DodajKlatkiClick(); }},
    {.name = "TBXTBShowTime", .place = "TBXToolbarEditor", .position = 70, .caption = "Zmień czas wyświetlania napisów",
     .handler = [](W& w, QObject*) { w.ZmienIloscKlatekClick(); }},
    {.name = "TBXTBChapters", .place = "TBXToolbarMovie", .position = 10, .caption = "Rozdziały",
     .handler = [](W& w, QObject* sender) { w.Rozdzialy1Click(sender); }, .enabledWhen = EnabledWhen::MovieLoaded},
    {.name = "TBXItemTransparentSubs", .place = "TBXToolbarMovie", .position = 20, .caption = "Przezroczyste napisy",
     .checkable = true,
     .handler = [](W& w, QObject* sender) { unclick(sender); w.Przezroczystenapisy1Click(); }},
    {.name = "TBXTBShowSubs", .place = "TBXToolbarMovie", .position = 30, .caption = "Wyświetlaj napisy",
     .checkable = true, .handler = [](W& w, QObject* sender) { unclick(sender); w.Wywietlajnapisy1Click(); },
     .enabledWhen = EnabledWhen::MovieLoaded},
    {.name = "TBXTBStayOnTop", .place = "TBXToolbarMovie", .position = 40, .caption = "Zawsze na wierzchu",
     .checkable = true, .handler = [](W& w, QObject* sender) { unclick(sender); w.TBXStayOnTopClick(); }},
    {.name = "TBXTBFullScreen", .place = "TBXToolbarMovie", .position = 50, .caption = "Pełny ekran",
     .checkable = true, .handler = [](W& w, QObject* sender) { unclick(sender); w.TBXTBFullScreenClick(); }},
    {.name = "TBXTBConfig", .place = "TBXToolbarApp", .position = 10, .caption = "Opcje",
     .handler = [](W& w, QObject* sender) { w.Ustawieniaprogramu1Click(sender); }},
    {.name = "TBXTBShDown", .place = "TBXToolbarApp", .position = 20, .caption = "Wyłącz komputer po zakończeniu filmu",
     .checkable = true, .handler = [](W& w, QObject* sender) { unclick(sender); w.SpeedButtonShDownClick(); },
     .enabledWhen = EnabledWhen::MovieLoaded},
    {.name = "TBXTBShDownTime", .place = "TBXToolbarApp", .position = 30, .caption = "Wyłącznik czasowy komputera",
     .checkable = true, .handler = [](W& w, QObject* sender) { unclick(sender); w.SpeedButtonTimeShDownClick(); }},
    {.name = "TBXTBClose", .place = "TBXToolbarApp", .position = 40, .caption = "Zakończ",
     .handler = [](W& w, QObject*) { w.Exit1Click(); }},
    // The skin dialog, in the Tools menu beside the subtitle font.
    {.name = "TBXSkra1", .place = "TBXNarzedzia1", .position = 125, .caption = "&Skóra...",
     .handler = [](W& w, QObject*) { w.Skra1Click(); }},

    // Tools. The handlers set the check marks themselves (the toggles have mirrors on
    // other windows), so the check the click changed is put back first.
    {.name = "TBXWyczkomputerposkoczeniufilmu1", .place = "TBXNarzedzia1", .position = 10,
     .caption = "&Wyłącz komputer po zakończeniu filmu", .checkable = true, // checked: power off after the movie
     .handler = [](W& w, QObject* sender) { unclick(sender); w.Wyczkomputerposkoczeniufilmu1Click(); },
     .enabledWhen = EnabledWhen::MovieLoaded},
    {.name = "TBXWylacznikCzasowyKompa1", .place = "TBXNarzedzia1", .position = 20,
     .caption = "Wyłącznik czasowy komputera", .checkable = true, // checked while the shutdown timer runs
     .handler = [](W& w, QObject* sender) { unclick(sender); w.WylacznikCzasowyKompa1Click(); }},
    {.name = "TBXItemSpeak_mnu", .place = "TBXNarzedzia1", .position = 30, .caption = "Lektor napisów",
     .shortcut = "F4", .checkable = true, // checked while speech is wanted
     .handler = [](W& w, QObject* sender) { unclick(sender); w.TBXItemSpeakClick(); },
     .enabledWhen = EnabledWhen::SpeechConnected},

    // The options and the saving of the settings as the defaults, in the Tools menu.
    {.name = "", .place = "TBXNarzedzia1", .position = 100, .kind = RowKind::Separator},
    {.name = "TBXUstawieniaprogramu1", .place = "TBXNarzedzia1", .position = 110, .caption = "&Opcje...",
     .shortcut = "Ctrl+U", .handler = [](W& w, QObject* sender) { w.Ustawieniaprogramu1Click(sender); }},
    {.name = "TBXOpcjenapisw1", .place = "TBXNarzedzia1", .position = 120, .caption = "&Czcionka napisów...",
     .shortcut = "Ctrl+Shift+M", .handler = [](W& w, QObject*) { w.Opcjenapisw1Click(); }},
    {.name = "TBXZapiszaktualneustawieniajakodomylne1", .place = "TBXNarzedzia1", .position = 130,
     .caption = "Zapisz aktualne ustawienia jako domyślne", .shortcut = "Alt+S",
     .handler = [](W& w, QObject*) { w.Zapiszaktualneustawieniajakodomylne1Click(); }},
    {.name = "TBXZapiszustawieniawideojakodomylne1", .place = "TBXNarzedzia1", .position = 140,
     .caption = "Zapisz ustawienia filmu jako domyślne", .shortcut = "Shift+Alt+S",
     .handler = [](W& w, QObject*) { w.Zapiszustawieniawideojakodomylne1Click(); }},

    // The editor's popup menu (New here, the clipboard, search and go-to twins with their
    // originals); the playlist item and button; the order of the folder's files, whose one
    // checked item is the order in use.
    {.name = "", .place = "TBXPopupMenuText", .position = 20, .kind = RowKind::Separator},
    {.name = "", .place = "TBXPopupMenuText", .position = 60, .kind = RowKind::Separator},
    {.name = "", .place = "TBXPopupMenuText", .position = 110, .kind = RowKind::Separator},
    {.name = "TBXNowy2", .place = "TBXPopupMenuText", .position = 10, .caption = "Nowy",
     .handler = [](W& w, QObject*) { w.Nowy1Click(); }, .enabledWhen = EnabledWhen::EditorVisible},
    {.name = "TBXItemPL", .place = "TBXWidok1", .position = 170, .caption = "Playlista", .shortcut = "F5",
     .checkable = true, // checked while the playlist window is shown
     .handler = [](W& w, QObject*) { w.TBXItemPlayListaClick(); }},
    {.name = "TBXItemPlayLista", .place = "TBXToolbarMovie", .position = 60, .caption = "Playlista", .checkable = true,
     .handler = [](W& w, QObject*) { w.TBXItemPlayListaClick(); }},
    {.name = "TBXSort_Rozszerzenie1", .place = "TBXSortowanie1", .position = 10, .caption = "Rozszerzenie",
     .shortcut = "Shift+Ctrl+Alt+1", .checkable = true, .handler = [](W& w, QObject*) { w.Playback->SetFileSortOrder(2); },
     .group = "fileorder"},
    {.name = "TBXSort_Nazwa1", .place = "TBXSortowanie1", .position = 20, .caption = "Nazwa", .shortcut = "Shift+Ctrl+Alt+2",
     .checkable = true, .handler = [](W& w, QObject*) { w.Playback->SetFileSortOrder(1); },
     .group = "fileorder"},
    {.name = "TBXSort_Losowo1", .place = "TBXSortowanie1", .position = 30, .caption = "Losowo", .shortcut = "Shift+Ctrl+Alt+3",
     .checkable = true, .handler = [](W& w, QObject*) { w.Playback->SetFileSortOrder(3); },
     .group = "fileorder"},
    // Folder playback: the movies of the current folder.
    {.name = "TBXOdtwarzajWszystkieFilmyWKatalogu", .place = "TBXFilmyWKatalogu1", .position = 10,
     .caption = "Odtwarzaj wszystkie filmy w katalogu", .shortcut = "Ctrl+Alt+.",
     .checkable = true, // checked while folder playback is on; mirrored on the player windows
     .handler = [](W& w, QObject* sender) { unclick(sender); w.OdtwarzajFilmyWKataloguClick(); }},
    {.name = "TBXWczytajnastpnyplikzkatalogu1", .place = "TBXFilmyWKatalogu1", .position = 20, .caption = "Wczytaj następny plik",
     .shortcut = "Alt+.", .handler = [](W& w, QObject*) { w.Wczytajnastpnyplikzkatalogu1Click(); }},
    {.name = "TBXWczytajnastpnyplikzkatalogu2", .place = "TBXFilmyWKatalogu1", .position = 30, .caption = "Wczytaj poprzedni plik",
     .shortcut = "Alt+,", .handler = [](W& w, QObject*) { w.Wczytajnastpnyplikzkatalogu2Click(); }},
    {.name = "TBXUsuaktualnieodtwarzanyfilm1", .place = "TBXFilmyWKatalogu1", .position = 70,
     .caption = "Usuń aktualnie odtwarzany plik", .shortcut = "Ctrl+Del",
     .handler = [](W& w, QObject*) { w.Usuaktualnieodtwarzanyfilm1Click(); },
     .enabledWhen = EnabledWhen::MovieLoaded},
    {.name = "TBXRozdzialy1", .place = "TBXFilm1", .position = 300, .caption = "Rozdziały", .shortcut = "Ctrl+Shift+Y",
     .handler = [](W& w, QObject* sender) { w.Rozdzialy1Click(sender); }, .enabledWhen = EnabledWhen::MovieLoaded},
    {.name = "TBXDodajRozdzial1", .place = "TBXFilm1", .position = 310, .caption = "Dodaj rozdział",
     .handler = [](W& w, QObject*) { w.MovieChapters->AddChapterAtPosition(); },
     .enabledWhen = EnabledWhen::MovieLoaded},
    {.name = "TBXItemFrameShot", .place = "TBXFilm1", .position = 330, .caption = "Zapisz klatkę filmu jako BMP...",
     .shortcut = "Ctrl+Shift+P", .handler = [](W& w, QObject*) { w.TBXItemFrameShotClick(); },
     .enabledWhen = EnabledWhen::MovieLoaded},
    {.name = "TBXInformacjeGSpot1", .place = "TBXFilm1", .position = 340, .caption = "Informacje z programu GSpot",
     .shortcut = "F7", .handler = [](W& w, QObject*) { w.InformacjeGSpot1Click(); },
     .enabledWhen = EnabledWhen::MovieLoaded},
    {.name = "TBXWlasciwosciplikuwideo1", .place = "TBXFilm1", .position = 350, .caption = "Właściwości pliku wideo",
     .shortcut = "F9", .handler = [](W& w, QObject*) { w.Wlasciwosciplikuwideo1Click(); },
     .enabledWhen = EnabledWhen::MovieLoaded},
    {.name = "TBXWaciwociplikuwideo1", .place = "TBXPopupMenuVideo", .position = 200, .caption = "&Właściwości...",
     .handler = [](W& w, QObject*) { w.Wlasciwosciplikuwideo1Click(); }, .enabledWhen = EnabledWhen::MovieLoaded},
    {.name = "TBXZamknijplikwideo1", .place = "TBXPlik1", .position = 15, .caption = "Zamknij plik wideo",
     .shortcut = "Ctrl+Shift+W", .handler = [](W& w, QObject*) { w.Zamknijplikwideo1Click(); },
     .enabledWhen = EnabledWhen::MovieLoaded},

    // The Edit menu: undo and redo, the clipboard, the italic toggle, then the search
    // submenu (text search, its rows follow, and the subtitle finders) and the bookmarks.
    // The editor popup's twins have no keys of their own (one key, one command).
    {.name = "TBXCofnij1", .place = "TBXEdycja1", .position = 10, .caption = "&Cofnij", .shortcut = "Ctrl+Z",
     .handler = [](W& w, QObject*) { w.Cofnij1Click(); },
     .enabledWhen = EnabledWhen::EditorVisible | EnabledWhen::CanUndo},
    {.name = "TBXPrzywroc1", .place = "TBXEdycja1", .position = 20, .caption = "Przywróć", .shortcut = "Ctrl+Shift+Z",
     .handler = [](W& w, QObject*) { w.Przywroc1Click(); },
     .enabledWhen = EnabledWhen::EditorVisible | EnabledWhen::CanRedo},
    {.name = "", .place = "TBXEdycja1", .position = 30, .kind = RowKind::Separator},
    {.name = "TBXWytnij1", .place = "TBXEdycja1", .position = 40, .caption = "W&ytnij", .shortcut = "Ctrl+X",
     .handler = [](W& w, QObject*) { w.Wytnij1Click(); }, .enabledWhen = EnabledWhen::EditorVisible},
    {.name = "TBXKopiuj1", .place = "TBXEdycja1", .position = 50, .caption = "&Kopiuj", .shortcut = "Ctrl+C",
     .handler = [](W& w, QObject*) { w.Kopiuj1Click(); }, .enabledWhen = EnabledWhen::EditorVisible},
    {.name = "TBXWklej1", .place = "TBXEdycja1", .position = 60, .caption = "&Wklej", .shortcut = "Ctrl+V",
     .handler = [](W& w, QObject*) { w.Wklej1Click(); }, .enabledWhen = EnabledWhen::EditorVisible},
    {.name = "", .place = "TBXEdycja1", .position = 70, .kind = RowKind::Separator},
    {.name = "TBXKursywa1", .place = "TBXEdycja1", .position = 80, .caption = "Kursywa", .shortcut = "Ctrl+I",
     .handler = [](W& w, QObject*) { w.Kursywa1Click(); }, .enabledWhen = EnabledWhen::EditorVisible},
    {.name = "", .place = "TBXEdycja1", .position = 90, .kind = RowKind::Separator},
    {.name = "TBXSzukaj1", .place = "TBXEdycja1", .position = 100, .kind = RowKind::Submenu},
    {.name = "", .place = "TBXEdycja1", .position = 180, .kind = RowKind::Separator},
    {.name = "", .place = "TBXSzukaj1", .position = 40, .kind = RowKind::Separator},
    {.name = "TBXZnajdszybkinapis1", .place = "TBXSzukaj1", .position = 50,
     .caption = "Znajdź krótko wyświetlany &napis...", .shortcut = "Ctrl+Shift+D",
     .handler = [](W& w, QObject*) { w.Znajdszybkinapis1Click(); }, .enabledWhen = EnabledWhen::EditorVisible},
    {.name = "TBXZnajdzDlugiWiersz1", .place = "TBXSzukaj1", .position = 60, .caption = "Znajdź długi wiersz...",
     .shortcut = "Ctrl+Alt+D", .handler = [](W& w, QObject*) { w.ZnajdzDlugiWiersz1Click(); },
     .enabledWhen = EnabledWhen::EditorVisible},
    {.name = "TBXZnajdd1", .place = "TBXSzukaj1", .position = 70,
     .caption = "Znajdź &przerwę w wyświetlaniu napisów...", .shortcut = "Ctrl+Shift+F",
     .handler = [](W& w, QObject*) { w.Znajdd1Click(); }, .enabledWhen = EnabledWhen::EditorVisible},
    {.name = "TBXZnajdNieposort1", .place = "TBXSzukaj1", .position = 80, .caption = "Znajdź nieposortowany napis",
     .shortcut = "Ctrl+Alt+F", .handler = [](W& w, QObject*) { w.ZnajdNieposort1Click(); },
     .enabledWhen = EnabledWhen::EditorVisible},
    {.name = "TBXKopiuj2", .place = "TBXPopupMenuText", .position = 40, .caption = "&Kopiuj",
     .handler = [](W& w, QObject*) { w.Kopiuj1Click(); }},
    {.name = "TBXWklej2", .place = "TBXPopupMenuText", .position = 50, .caption = "&Wklej",
     .handler = [](W& w, QObject*) { w.Wklej1Click(); }},
    {.name = "TBXWytnij2", .place = "TBXPopupMenuText", .position = 30, .caption = "W&ytnij",
     .handler = [](W& w, QObject*) { w.Wytnij1Click(); }},
    {.name = "TBXZnajdkrtkowywietlanynapis1", .place = "TBXPopupMenuText", .position = 90,
     .caption = "Znajdź krótko wyświetlany &napis...", .handler = [](W& w, QObject*) { w.Znajdszybkinapis1Click(); },
     .enabledWhen = EnabledWhen::EditorVisible},
    {.name = "TBXZnajdprzerwwwywnapisw1", .place = "TBXPopupMenuText", .position = 100,
     .caption = "Znajdź &przerwę w wyświetlaniu napisów...", .handler = [](W& w, QObject*) { w.Znajdd1Click(); },
     .enabledWhen = EnabledWhen::EditorVisible},

    // The editor area's views, find and replace, bookmarks. A checkable item's handler
    // sets the checks itself, so the check the click changed is put back first.
    {.name = "TBXPokazujedytor1", .place = "TBXWidok1", .position = 10, .caption = "&Edytor napisów", .shortcut = "Ctrl+E",
     .checkable = true, .handler = [](W& w, QObject* sender) { unclick(sender); w.Pokazujedytor1Click(); }},
    {.name = "TBXKompaktowy1", .place = "TBXWidok1", .position = 20, .caption = "&Kompaktowy", .shortcut = "Alt+E",
     .checkable = true, .handler = [](W& w, QObject* sender) { unclick(sender); w.Kompaktowy1Click(); }},
    {.name = "TBXMinimalView", .place = "TBXWidok1", .position = 30, .caption = "Minimalny", .shortcut = "Alt+R",
     .checkable = true, .handler = [](W& w, QObject* sender) { unclick(sender); w.TBXMinimalViewClick(); }},
    {.name = "TBXZnajdzTekst1", .place = "TBXSzukaj1", .position = 10, .caption = "&Znajdź tekst...", .shortcut = "Ctrl+F",
     .handler = [](W& w, QObject*) { w.ZnajdzTekst1Click(); }, .enabledWhen = EnabledWhen::EditorVisible},
    {.name = "TBXZnajdtekst1", .place = "TBXPopupMenuText", .position = 70, .caption = "&Znajdź tekst...",
     .handler = [](W& w, QObject*) { w.ZnajdzTekst1Click(); }, .enabledWhen = EnabledWhen::EditorVisible},
    {.name = "TBXZnajdzZamien1", .place = "TBXSzukaj1", .position = 20, .caption = "Znajdź i zamień...",
     .shortcut = "Ctrl+Shift+R", .handler = [](W& w, QObject*) { w.ZnajdzZamien1Click(); },
     .enabledWhen = EnabledWhen::EditorVisible},
    {.name = "TBXZnajdznastepny1", .place = "TBXSzukaj1", .position = 30, .caption = "Znaj&dź następny ", .shortcut = "F3",
     .handler = [](W& w, QObject*) { w.Znajdznastepny1Click(); }, .enabledWhen = EnabledWhen::EditorVisible},
    {.name = "TBXZnajdnastpny1", .place = "TBXPopupMenuText", .position = 80, .caption = "Znaj&dź następny ",
     .handler = [](W& w, QObject*) { w.Znajdznastepny1Click(); }, .enabledWhen = EnabledWhen::EditorVisible},
    {.name = "TBXAddBookmark1", .place = "TBXEdycja1", .position = 190, .kind = RowKind::Submenu},
    {.name = "TBXGoToBookmark", .place = "TBXEdycja1", .position = 200, .kind = RowKind::Submenu},
    {.name = "TBXZakl0", .place = "TBXAddBookmark1", .position = 10, .caption = "Zakładka 0",
     .shortcut = "Ctrl+Shift+0", .handler = toggleBookmark, .enabledWhen = EnabledWhen::EditorVisible},
    {.name = "TBXZakl1", .place = "TBXAddBookmark1", .position = 20, .caption = "Zakładka 1",
     .shortcut = "Ctrl+Shift+1", .handler = toggleBookmark, .enabledWhen = EnabledWhen::EditorVisible},
    {.name = "TBXZakl2", .place = "TBXAddBookmark1", .position = 30, .caption = "Zakładka 2",
     .shortcut = "Ctrl+Shift+2", .handler = toggleBookmark, .enabledWhen = EnabledWhen::EditorVisible},
    {.name = "TBXZakl3", .place = "TBXAddBookmark1", .position = 40, .caption = "Zakładka 3",
     .shortcut = "Ctrl+Shift+3", .handler = toggleBookmark, .enabledWhen = EnabledWhen::EditorVisible},
    {.name = "TBXZakl4", .place = "TBXAddBookmark1", .position = 50, .caption = "Zakładka 4",
     .shortcut = "Ctrl+Shift+4", .handler = toggleBookmark, .enabledWhen = EnabledWhen::EditorVisible},
    {.name = "TBXZakl5", .place = "TBXAddBookmark1", .position = 60, .caption = "Zakładka 5",
     .shortcut = "Ctrl+Shift+5", .handler = toggleBookmark, .enabledWhen = EnabledWhen::EditorVisible},
    {.name = "TBXZakl6", .place = "TBXAddBookmark1", .position = 70, .caption = "Zakładka 6",
     .shortcut = "Ctrl+Shift+6", .handler = toggleBookmark, .enabledWhen = EnabledWhen::EditorVisible},
    {.name = "TBXZakl7", .place = "TBXAddBookmark1", .position = 80, .caption = "Zakładka 7",
     .shortcut = "Ctrl+Shift+7", .handler = toggleBookmark, .enabledWhen = EnabledWhen::EditorVisible},
    {.name = "TBXZakl8", .place = "TBXAddBookmark1", .position = 90, .caption = "Zakładka 8",
     .shortcut = "Ctrl+Shift+8", .handler = toggleBookmark, .enabledWhen = EnabledWhen::EditorVisible},
    {.name = "TBXZakl9", .place = "TBXAddBookmark1", .position = 100, .caption = "Zakładka 9",
     .shortcut = "Ctrl+Shift+9", .handler = toggleBookmark, .enabledWhen = EnabledWhen::EditorVisible},
    {.name = "TBXZaklPrzejdz0", .place = "TBXGoToBookmark", .position = 10, .caption = "Zakładka 0",
     .shortcut = "Ctrl+0", .handler = goToBookmark, .enabledWhen = EnabledWhen::EditorVisible},
    {.name = "TBXZaklPrzejdz1", .place = "TBXGoToBookmark", .position = 20, .caption = "Zakładka 1",
     .shortcut = "Ctrl+1", .handler = goToBookmark, .enabledWhen = EnabledWhen::EditorVisible},
    {.name = "TBXZaklPrzejdz2", .place = "TBXGoToBookmark", .position = 30, .caption = "Zakładka 2",
     .shortcut = "Ctrl+2", .handler = goToBookmark, .enabledWhen = EnabledWhen::EditorVisible},
    {.name = "TBXZaklPrzejdz3", .place = "TBXGoToBookmark", .position = 40, .caption = "Zakładka 3",
     .shortcut = "Ctrl+3", .handler = goToBookmark, .enabledWhen = EnabledWhen::EditorVisible},
    {.name = "TBXZaklPrzejdz4", .place = "TBXGoToBookmark", .position = 50, .caption = "Zakładka 4",
     .shortcut = "Ctrl+4", .handler = goToBookmark, .enabledWhen = EnabledWhen::EditorVisible},
    {.name = "TBXZaklPrzejdz5", .place = "TBXGoToBookmark", .position = 60, .caption = "Zakładka 5",
     .shortcut = "Ctrl+5", .handler = goToBookmark, .enabledWhen = EnabledWhen::EditorVisible},
    {.name = "TBXZaklPrzejdz6", .place = "TBXGoToBookmark", .position = 70, .caption = "Zakładka 6",
     .shortcut = "Ctrl+6", .handler = goToBookmark, .enabledWhen = EnabledWhen::EditorVisible},
    {.name = "TBXZaklPrzejdz7", .place = "TBXGoToBookmark", .position = 80, .caption = "Zakładka 7",
     .shortcut = "Ctrl+7", .handler = goToBookmark, .enabledWhen = EnabledWhen::EditorVisible},
    {.name = "TBXZaklPrzejdz8", .place = "TBXGoToBookmark", .position = 90, .caption = "Zakładka 8",
     .shortcut = "Ctrl+8", .handler = goToBookmark, .enabledWhen = EnabledWhen::EditorVisible},
    {.name = "TBXZaklPrzejdz9", .place = "TBXGoToBookmark", .position = 100, .caption = "Zakładka 9",
     .shortcut = "Ctrl+9", .handler = goToBookmark, .enabledWhen = EnabledWhen::EditorVisible},

    // The view menu: the editor area and the views, the window's size, the picture's
    // transformations, stay on top, full screen and its monitor, the playlist, minimising.
    {.name = "", .place = "TBXWidok1", .position = 40, .kind = RowKind::Separator},
    {.name = "", .place = "TBXWidok1", .position = 80, .kind = RowKind::Separator},
    {.name = "TBXTransformacje1", .place = "TBXWidok1", .position = 90, .kind = RowKind::Submenu},
    {.name = "", .place = "TBXWidok1", .position = 100, .kind = RowKind::Separator},
    {.name = "TBXTBFullScreenMonitors", .place = "TBXWidok1", .position = 150, .kind = RowKind::Submenu},
    {.name = "", .place = "TBXWidok1", .position = 160, .kind = RowKind::Separator},
    {.name = "", .place = "TBXTransformacje1", .position = 20, .kind = RowKind::Separator},
    {.name = "", .place = "TBXTransformacje1", .position = 50, .kind = RowKind::Separator},
    // Minimising and bringing back (the tray icon and the global hot key).
    {.name = "TBXItemMinimize", .place = "TBXWidok1", .position = 180, .caption = "Minimalizuj okno", .shortcut = "Ctrl+\\",
     .handler = [](W& w, QObject*) { w.TBXItemMinimizeClick(); }},
    // Window sizing, picture transformations, stay on top, full screen and the monitors.
    {.name = "TBXPow50", .place = "TBXWidok1", .position = 50, .caption = "&50%", .shortcut = "Alt+F1",
     .handler = [](W& w, QObject*) { w.Pow50Click(); },
     .enabledWhen = EnabledWhen::MovieLoaded | EnabledWhen::EditorHidden},
    {.name = "TBXPow100", .place = "TBXWidok1", .position = 60, .caption = "&100%", .shortcut = "Alt+F2",
     .handler = [](W& w, QObject*) { w.Pow100Click(); },
     .enabledWhen = EnabledWhen::MovieLoaded | EnabledWhen::EditorHidden},
    {.name = "TBXPow200", .place = "TBXWidok1", .position = 70, .caption = "&200%", .shortcut = "Alt+F3",
     .handler = [](W& w, QObject*) { w.Pow200Click(); },
     .enabledWhen = EnabledWhen::MovieLoaded | EnabledWhen::EditorHidden},
    {.name = "TBXTrsUsun1", .place = "TBXTransformacje1", .position = 10, .caption = "Usuń",
     .handler = [](W& w, QObject*) { w.TrsUsun1Click(); }, .enabledWhen = EnabledWhen::MovieLoaded},
    {.name = "TBXTrsWidok16_91", .place = "TBXTransformacje1", .position = 30, .caption = "Proporcje ekranu 16:9",
     .handler = [](W& w, QObject*) { w.TrsWidok16_91Click(); }, .enabledWhen = EnabledWhen::MovieLoaded},
    {.name = "TBXTrsDostosuj1", .place = "TBXTransformacje1", .position = 40, .caption = "Dostosuj do 4:3",
     .handler = [](W& w, QObject*) { w.TrsDostosuj1Click(); }, .enabledWhen = EnabledWhen::MovieLoaded},
    {.name = "TBXPanScan", .place = "TBXTransformacje1", .position = 60, .caption = "PanScan (100%)",
     .handler = panScan, .param = 100, .enabledWhen = EnabledWhen::MovieLoaded},
    {.name = "TBXPanScan2", .place = "TBXTransformacje1", .position = 70, .caption = "PanScan (85%)",
     .handler = panScan, .param = 85, .enabledWhen = EnabledWhen::MovieLoaded},
    {.name = "TBXPanScan3", .place = "TBXTransformacje1", .position = 80, .caption = "PanScan (70%)",
     .handler = panScan, .param = 70, .enabledWhen = EnabledWhen::MovieLoaded},
    {.name = "TBXStayOnTop", .place = "TBXWidok1", .position = 110, .caption = "Zawsze na wierzchu", .shortcut = "F6",
     .checkable = true, .handler = [](W& w, QObject*) { w.TBXStayOnTopClick(); }},
    {.name = "TBXTrybpe1", .place = "TBXWidok1", .position = 120, .caption = "&Tryb pełnoekranowy", .shortcut = "Alt+Return",
     .checkable = true, .handler = [](W& w, QObject*) { w.Trybpe1Click(); }},
    {.name = "TBXTrybpelonoera1", .place = "TBXPopupMenuVideo", .position = 60, .caption = "&Tryb pełnoekranowy",
     .handler = [](W& w, QObject*) { w.Trybpe1Click(); }},
    {.name = "TBXTrybpenoekranowy1", .place = "TBXWidok1", .position = 130, .caption = "Tryb pełnoekranowy (shrotcut)",
     .shortcut = "F11", .handler = [](W& w, QObject*) { w.Trybpe1Click(); }},
    {.name = "TBXTrybpe2", .place = "TBXWidok1", .position = 140, .caption = "Tryb penoekranowy (monitor 2)",
     .shortcut = "F12", .handler = [](W& w, QObject*) { w.Trybpe2Click(); }},
    {.name = "TBXMonitor1", .place = "TBXTBFullScreenMonitors", .position = 10, .caption = "Monitor 1",
     .checkable = true, .handler = chooseMonitor, .param = 1, .group = "monitors"},
    {.name = "TBXMonitor2", .place = "TBXTBFullScreenMonitors", .position = 20, .caption = "Monitor 2",
     .checkable = true, .handler = chooseMonitor, .param = 2, .group = "monitors"},
    {.name = "TBXMonitor3", .place = "TBXTBFullScreenMonitors", .position = 30, .caption = "Monitor 3",
     .checkable = true, .handler = chooseMonitor, .param = 3, .group = "monitors"},
    {.name = "TBXMonitor4", .place = "TBXTBFullScreenMonitors", .position = 40, .caption = "Monitor 4",
     .checkable = true, .handler = chooseMonitor, .param = 4, .group = "monitors"},
    {.name = "TBXMonitor5", .place = "TBXTBFullScreenMonitors", .position = 50, .caption = "Monitor 5",
     .checkable = true, .handler = chooseMonitor, .param = 5, .group = "monitors"},
    {.name = "TBXMonitor6", .place = "TBXTBFullScreenMonitors", .position = 60, .caption = "Monitor 6",
     .checkable = true, .handler = chooseMonitor, .param = 6, .group = "monitors"},
    {.name = "TBXMonitor7", .place = "TBXTBFullScreenMonitors", .position = 70, .caption = "Monitor 7",
     .checkable = true, .handler = chooseMonitor, .param = 7, .group = "monitors"},
    {.name = "TBXMonitor8", .place = "TBXTBFullScreenMonitors", .position = 80, .caption = "Monitor 8",
     .checkable = true, .handler = chooseMonitor, .param = 8, .group = "monitors"},
    {.name = "TBXMonitor9", .place = "TBXTBFullScreenMonitors", .position = 90, .caption = "Monitor 9",
     .checkable = true, .handler = chooseMonitor, .param = 9, .group = "monitors"},
    {.name = "TBXMonitor10", .place = "TBXTBFullScreenMonitors", .position = 100, .caption = "Monitor 10",
     .checkable = true, .handler = chooseMonitor, .param = 10, .group = "monitors"},

    // The usage statistics close the subtitles menu.
    {.name = "", .place = "TBXTekst1", .position = 900, .kind = RowKind::Separator},
    {.name = "TBXStatystyki1", .place = "TBXTekst1", .position = 910, .caption = "&Statystyki...",
     .handler = [](W& w, QObject*) { w.Statystyki1Click(); }},

    // The help menu: help pages, the shortcut list, the web page, support and about.
    {.name = "TBXPomoc2", .place = "TBXPomoc1", .position = 10, .caption = "&Tematy pomocy", .shortcut = "F1",
     .handler = [](W& w, QObject*) { w.Pomoc2Click(); }},
    {.name = "TBXSkrtyklawiszowe1", .place = "TBXPomoc1", .position = 20, .caption = "Skróty klawiszowe",
     .shortcut = "F2", .handler = [](W& w, QObject*) { w.Skrtyklawiszowe1Click(); }},
    {.name = "", .place = "TBXPomoc1", .position = 30, .kind = RowKind::Separator},
    {.name = "TBXFAQproblemyzprogramem1", .place = "TBXPomoc1", .position = 40,
     .caption = "FAQ - Problemy z &programem", .handler = [](W& w, QObject*) { w.FAQproblemyzprogramem1Click(); }},
    {.name = "TBXFAQedycjanapisw1", .place = "TBXPomoc1", .position = 50, .caption = "FAQ - Edycja &napisów",
     .handler = [](W& w, QObject*) { w.FAQedycjanapisw1Click(); }},
    {.name = "", .place = "TBXPomoc1", .position = 60, .kind = RowKind::Separator},
    {.name = "TBXTavimorWWW1", .place = "TBXPomoc1", .position = 70, .caption = "Tavimor - WWW",
     .handler = [](W& w, QObject*) { w.TavimorWWW1Click(); }},
    {.name = "TBXWsparcieprojektuTavimora1", .place = "TBXPomoc1", .position = 80,
     .caption = "Wsparcie projektu Tavimora", .handler = [](W& w, QObject*) { w.WsparcieprojektuTavimora1Click(); }},
    {.name = "TBXInformacjeoprogramie1", .place = "TBXPomoc1", .position = 90, .caption = "&Duvid...",
     .handler = [](W& w, QObject*) { w.Informacjeoprogramie1Click(); }},
};

template <class T>
T* lookUp(const QHash<QString, T*>& table, const QString& name, const char* what)
{
    // value() gives a null pointer for an absent name and, unlike operator[] on a table that can
    // be changed, adds nothing to the table.
    T* found = table.value(name);
    if (!found)
        qWarning("The main window has no %s named \"%s\"", what, qPrintable(name));
    return found;
}

} // namespace

// Tells whether a command may be used now. The bits of the mask are joined by "and": TBXPow50 asks
// for MovieLoaded | EditorHidden, so with a movie loaded and the editor shown the first condition
// holds, the second does not, and the answer is false. A mask with none of the listed bits gives
// true.
bool ConditionsHold(unsigned enabledWhen, const ActionState& state)
{
    // Pairs each bit with its truth in the given state. Two conditions are the negation of a
    // field: NotFullScreen of fullScreen, and EditorHidden of editorVisible, so a row that asked
    // for both EditorVisible and EditorHidden could not be enabled. A new EnabledWhen bit needs a
    // pair here; without one it is passed over and counts as fulfilled.
    const struct {
        unsigned bit;
        bool holds;
    } conditions[] = {
        {EnabledWhen::MovieLoaded, state.movieLoaded},     {EnabledWhen::SubtitlesOpen, state.subtitlesOpen},
        {EnabledWhen::NotFullScreen, !state.fullScreen},   {EnabledWhen::EditorVisible, state.editorVisible},
        {EnabledWhen::Modified, state.modified},           {EnabledWhen::SpeechConnected, state.speechConnected},
        {EnabledWhen::EditorHidden, !state.editorVisible},
        {EnabledWhen::CanUndo, state.canUndo},             {EnabledWhen::CanRedo, state.canRedo},
    };
    // A pair matters only when the row asks for its bit; the first one asked for that does not
    // hold settles the answer.
    for (const auto& c : conditions)
        if ((enabledWhen & c.bit) && !c.holds)
            return false;
    return true;
}

// All rows of the program's commands as one list: the table above followed by the key commands the
// window supplies. The building of the menus, the search by name and the enabling all go through
// this list, so a row added to either source reaches all three.
std::span<const ActionRow> ActionRows()
{
    // Joined once, at the first call, and not changed afterwards. That matters beyond speed:
    // FindActionRow() hands out pointers into this vector, and build() uses the addresses of its
    // rows as keys, so a list that was made anew or grew later would leave them dangling.
    static const std::vector<ActionRow> rows = [] {
        // The table's rows are copied first and so keep the lower places. When a key row has the
        // same name as a row of the table, FindActionRow() finds the table's row.
        std::vector<ActionRow> all(std::begin(actionRows), std::end(actionRows));
        const std::span<const ActionRow> keyRows = TFormTavimor::KeyCommandRows();
        // The rows are copied as well, so the span from KeyCommandRows() is needed only during
        // this call.
        all.insert(all.end(), keyRows.begin(), keyRows.end());
        return all;
    }();
    // The span is a view of the static vector; it owns nothing and can be kept for the whole run.
    return rows;
}

// Finds a row by its exact name, case included, with a plain walk through the list. The first
// match wins. The pointer stays valid for the whole run, because the joined list is built only
// once.
const ActionRow* FindActionRow(std::string_view name)
{
    // Most separators have the empty name. Without this test an empty name would find the first of
    // them, and the caller would get a row that stands for no command.
    if (name.empty())
        return nullptr;
    const std::span<const ActionRow> rows = ActionRows();
    // row.name is a C string compared with a string_view, so the contents are compared, not the
    // addresses; the name passed in need not end with a zero byte.
    const auto found = std::find_if(rows.begin(), rows.end(), [&](const ActionRow& row) { return row.name == name; });
    // The iterator of the span is turned into a plain pointer; end() must not be dereferenced,
    // hence the test before it.
    return found == rows.end() ? nullptr : &*found;
}

// The rows in table order, which is also the order in which build() puts the menus on the menu bar
// and adds the toolbars. The view refers to a static array, so it does not expire.
std::span<const ContainerRow> ContainerRows()
{
    return containerRows;
}

namespace {

// Assistive tools read a toolbar's name from its title as it is now. (Qt's own reading
// keeps the title the toolbar had when a tool first asked for it, so a language chosen
// later would not reach them.)
class ToolBarReading final : public QAccessibleWidget {
public:
    // The role is given explicitly, so that tools still meet a toolbar and not a plain widget, now
    // that this class stands in for Qt's own reading.
    explicit ToolBarReading(QWidget* bar) : QAccessibleWidget(bar, QAccessible::ToolBar) {}
    // Called by Qt whenever a tool asks for one of the widget's texts. Nothing is stored here, so
    // a title changed by a new language is in the next answer.
    QString text(QAccessible::Text kind) const override
    {
        // Only the name is answered differently, and only while no accessible name was set on the
        // bar; a name set on purpose keeps its precedence through the base class below. For a bar
        // titled "Pliki" the answer is "Pliki" until the title changes.
        if (kind == QAccessible::Name && widget()->accessibleName().isEmpty())
            return widget()->windowTitle();
        // Descriptions, help texts and an accessible name that was set come from Qt's usual
        // handling.
        return QAccessibleWidget::text(kind);
    }
};

// The factory Qt asks when a tool first needs the reading of an object. Qt offers the class name
// of the object and then those of its base classes, so a class derived from QToolBar gets here
// under the name QToolBar too. A null answer means "not mine" and lets Qt go on with other
// factories and its own readings.
QAccessibleInterface* toolBarReading(const QString& className, QObject* object)
{
    // The class name alone does not prove what the pointer is: the tests for null and for a widget
    // are what make the static_cast below valid. Qt takes over the returned object and deletes it
    // with its other readings.
    if (className == QLatin1String("QToolBar") && object && object->isWidgetType())
        return new ToolBarReading(static_cast<QWidget*>(object));
    return nullptr;
}

} // namespace

// Makes the menus, toolbars and actions of the window from the two tables, in three passes. The
// containers come first, because rows of kind Submenu need their menus to exist; then one action
// is made for each row and its places are noted; last, the notes are sorted by position and the
// actions are put in. The objects belong to the window or its bars, while the table keeps pointers
// by name for the getters and updateStates().
void ActionTable::build(TFormTavimor& window)
{
    // Before any toolbar or menu is made, so that no tool reads one the other way.
    static const bool readLive = [] {
        // Factories are registered for the whole program, not for a window. As the initialiser of
        // a static, this runs once, even if build() is called again for another window.
        QAccessible::installFactory(toolBarReading);
        // The value has no meaning; the static needs some value so that its initialiser has a
        // reason to run.
        return true;
    }();
    Q_UNUSED(readLive);
    // Stands above the loop, since the loop creates the first menus.
    ReadMenusAsDrawn();
    // Follows the table's order, which decides the order on the menu bar and among the toolbars.
    // TBXPomoc1 is therefore the last of the menu-bar rows; a new menu-bar row below it would
    // appear to its right.
    for (const ContainerRow& c : containerRows) {
        // Names are plain ASCII and serve as keys and object names; captions hold Polish letters,
        // such as those of "&Narzędzia", and have to be read as UTF-8. Read as Latin-1, they would
        // show two wrong signs for each such letter.
        const QString name = QLatin1String(c.name);
        const QString caption = QString::fromUtf8(c.caption);
        if (c.kind == ContainerKind::ToolBar) {
            // The window makes the bar, owns it and docks it in its default area, after the bars
            // added before.
            QToolBar* bar = window.addToolBar(caption);
            // The object name is what the translation looks for: the language file's keys are made
            // from it. QMainWindow also needs it to tell toolbars apart when it saves and restores
            // their layout.
            bar->setObjectName(name);
            m_toolBars.insert(name, bar);
            // Toolbars stay out of m_menus; the last pass relies on a place being found in one of
            // the two tables.
            continue;
        }
        // Only a menu-bar menu is shown by being made. Submenus and popup menus are created with
        // the window as their parent and stay out of sight until something shows them: TBXImport1
        // gets into the File menu through its Submenu row, not through its container row.
        QMenu* menu = c.kind == ContainerKind::MenuBarMenu ? window.menuBar()->addMenu(caption)
                                                            : new QMenu(caption, &window);
        // Gives the menu the name under which its title is translated, the same one that m_menus
        // uses as its key.
        menu->setObjectName(name);
        m_menus.insert(name, menu);
    }

    // Each place of a row: the row and the place's name and position.
    struct Placing {
        // A note that an action is to be put in a place. The action itself is not in it, because
        // the note is taken before the action is made; the row's address leads to it later through
        // `made`.
        const ActionRow* row;
        const char* place;
        int position;
    };
    // Collects the notes for all menus and toolbars together; one sort then puts every place in
    // order.
    std::vector<Placing> placed;
    // Keyed by the row's address and not by its name, since nameless separators would all fall on
    // one key. This works because ActionRows() returns the same unmoving rows on each call.
    QHash<const ActionRow*, QAction*> made;
    // The action groups by the name given in the rows: "audiostreams", "fileorder" and "monitors".
    // They are needed by name only while building; afterwards each action knows its group.
    QHash<QString, QActionGroup*> groups;
    // The rows need not follow the order of the menus, nor must a menu's rows stand together:
    // position decides, and that is settled after this loop.
    for (const ActionRow& row : ActionRows()) {
        if (row.kind == RowKind::Key)
            continue; // run by the key tables only
        // A row without a place still gets its action, its keys and its handler; it only appears
        // in no menu or toolbar.
        if (row.place)
            placed.push_back({&row, row.place, row.position});
        // A second place means a second note for the same action, not a second action.
        // TBXWywietlajnapisy1 is noted for the picture's popup at 35 and for the movie menu at
        // 232, so its mark, its caption and its enabled state are the same in both.
        if (row.alsoPlace)
            placed.push_back({&row, row.alsoPlace, row.alsoPosition});
        if (row.kind == RowKind::Submenu) {
            // A submenu is entered in its parent menu through the action every QMenu has. The
            // row's name has to be that of a menu among the container rows, as the result of
            // value() is used without a test. TBXTBFullScreenMonitors shows that a container of
            // kind PopupMenu can be entered this way too.
            made.insert(&row, m_menus.value(QLatin1String(row.name))->menuAction());
            // The rest of the loop is for actions made here. A submenu takes its caption from its
            // container row and is not entered in m_actions, so it is found with menu() and not
            // with action().
            continue;
        }
        // Both kinds get the window as their owner, so they live as long as it does, whatever
        // menus they are put in. All further steps are the same for a hidden item: it also gets a
        // name, a place and its keys.
        QAction* action = row.hidden ? NewHiddenMenuItem(&window) : new QAction(&window);
        // The caption of the design, in Polish; an "&" marks the letter that opens the item from
        // the keyboard. The history items have no caption in their rows, because theirs are file
        // names.
        action->setText(QString::fromUtf8(row.caption));
        // The name of the row becomes the key for the translation and for m_actions below.
        // Separators without a name get an empty one.
        action->setObjectName(QLatin1String(row.name));
        if (row.kind == RowKind::Separator) {
            // A separator has neither keys nor a check mark. It may still have a name: TBXN4 and
            // TBXN21 close the two groups of the history and can be fetched with action().
            action->setSeparator(true);
        } else {
            // An empty text gives an empty key sequence, which means no keys. Each sequence should
            // be given to one action only, as Qt reports a key that fits two enabled actions as
            // ambiguous and triggers neither; that is why the popup twins have none.
            action->setShortcut(QKeySequence(QLatin1String(row.shortcut)));
            // Set before the action joins a group below, since a group looks after the marks of
            // checkable actions.
            action->setCheckable(row.checkable);
        }
        if (row.group) {
            // A reference to the slot in the hash, not a copy of the pointer: on the first use of
            // a name operator[] makes a null slot, and the assignment below stores the new group
            // in it. The next row with the same name finds the group there.
            QActionGroup*& group = groups[QLatin1String(row.group)];
            if (!group)
                group = new QActionGroup(&window);
            // A QActionGroup is exclusive unless told otherwise: checking one action unchecks the
            // others. This is why the rows with a group need no unclick(), and why a second click
            // on the checked item leaves it checked.
            group->addAction(action);
        }
        // Separators have no handler, and neither have TBXUstawpoprzedninapis1 and
        // TBXUstawnastpnynapis1; their actions are left unconnected here.
        if (row.handler) {
            // Handler and param are copied, so the connection holds all it needs by value apart
            // from the action and the window.
            const ActionHandler handler = row.handler;
            const int param = row.param;
            // The window is also the context object, so the connection ends with it and the
            // captured reference is not used after that. The flag that triggered() carries is
            // dropped; a handler that needs the mark reads it from the action it gets as its
            // sender. As setChecked() does not emit triggered(), code that updates a mark does not
            // start the command.
            QObject::connect(action, &QAction::triggered, &window,
                             [&window, action, handler, param] { handler(window, action, param); });
        }
        // Qt obeys an action's keys only through the widgets it was added to. Separators have
        // nothing to trigger, so only items are added to the window itself.
        if (row.kind == RowKind::Item)
            window.addAction(action); // its keys work while its menu is closed, or when keys are given later
        // Nameless actions are left out, as they would replace one another under the empty key.
        // For named rows a repeated name would also replace the earlier action, so names have to
        // be unique among the rows that get an action.
        if (*row.name)
            m_actions.insert(action->objectName(), action);
        // Separators are noted as well, named or not, since the last pass fetches every action
        // through this table.
        made.insert(&row, action);
    }

    // Sorts by position alone and mixes all places, which does no harm: within each place the
    // actions still come in rising order. In the File menu TBXZamknijplikwideo1 at 15 thus falls
    // between the items at 10 and 20, though its row stands far below theirs. The sort is stable,
    // so rows with equal positions keep their table order instead of an arbitrary one.
    std::stable_sort(placed.begin(), placed.end(),
                     [](const Placing& a, const Placing& b) { return a.position < b.position; });
    // Each action is appended at the end of its place, so the order of this loop is the order the
    // user sees.
    for (const Placing& p : placed) {
        const QString place = QLatin1String(p.place);
        // The two tables are asked directly and not through toolBar() and menu(): a place is in
        // one of them at most, and the getters would log a warning for every menu that is not a
        // toolbar. For a Submenu row `made` holds the menu's own action, so adding it puts the
        // whole submenu in.
        if (QToolBar* bar = m_toolBars.value(place))
            bar->addAction(made.value(p.row));
        else if (QMenu* menu = m_menus.value(place))
            menu->addAction(made.value(p.row));
    }
}

// Finds items and named separators that have an action of their own. A submenu is not among them:
// for TBXImport1 this gives nullptr and a warning, while menu() finds it. The same holds for rows
// of kind Key, which get no action.
QAction* ActionTable::action(const QString& name) const
{
    return lookUp(m_actions, name, "action");
}

// Covers menus of the menu bar, submenus and popup menus alike, as build() enters all three in one
// table. The name is that of the container row.
QMenu* ActionTable::menu(const QString& name) const
{
    return lookUp(m_menus, name, "menu");
}

// Knows only the containers of kind ToolBar; a button on a bar is an action and is found with
// action(). Before build() has run, all three getters have empty tables and give nullptr.
QToolBar* ActionTable::toolBar(const QString& name) const
{
    return lookUp(m_toolBars, name, "toolbar");
}

// Brings the enabled state of the actions in line with the given state. Disabling an action greys
// it in all its places and also silences its keys, since Qt ignores the shortcuts of a disabled
// action. The marks of check items are not touched here.
void ActionTable::updateStates(const ActionState& state) const
{
    // Rows marked Always are passed over rather than enabled, so a state set for them elsewhere is
    // kept. The lookup goes straight to m_actions instead of through action(), because rows of
    // kind Key are in the list but have no action, and each of them would log a warning at every
    // update.
    for (const ActionRow& row : ActionRows())
        if (row.enabledWhen != EnabledWhen::Always)
            if (QAction* a = m_actions.value(QLatin1String(row.name)))
                a->setEnabled(ConditionsHold(row.enabledWhen, state));
}

// --- The window's side ---------------------------------------------------------------------

QAction* TFormTavimor::Action(const QString& name) const
{
    // The window's own door to the table, so that its code and other windows need not know
    // ActionTable. The result is null for an unknown name, as there.
    return m_actionTable.action(name);
}

QMenu* TFormTavimor::Menu(const QString& name) const
{
    // For menus, including the submenus that Action() does not know.
    return m_actionTable.menu(name);
}

QToolBar* TFormTavimor::ToolBar(const QString& name) const
{
    // For whole toolbars; use Action() for one of their buttons.
    return m_actionTable.toolBar(name);
}

// Runs a command by its row's name, without any menu or click. It reaches rows of kind Key as
// well, which have a handler but no action. The row's enabledWhen is not consulted here, so a
// caller that cares about it has to ask ConditionsHold() or the handler has to check for itself.
void TFormTavimor::RunCommand(std::string_view name)
{
    const ActionRow* row = FindActionRow(name);
    // A row can exist without a handler, as separators, submenus and the two hidden items do; it
    // is treated like an unknown name.
    if (!row || !row->handler) {
        // A string_view need not end with a zero byte, so the length is passed along; "%.*s"
        // expects it as an int, hence the cast.
        qWarning("The main window has no command named \"%.*s\"", int(name.size()), name.data());
        return;
    }
    // The window takes the place of the sender, as no action was clicked. For a toggle this fits:
    // no click changed a mark, and unclick() ignores a sender that is no action. Handlers that
    // look for a QAction in the sender get null from their cast.
    row->handler(*this, this, row->param);
}

// Gathers in one place what the enabling of commands depends on. It only reads, and the result is
// a snapshot: it does not follow later changes. A new condition needs a field here, a pair in
// ConditionsHold() and a bit for the rows to ask for.
ActionState TFormTavimor::CurrentActionState() const
{
    ActionState state;
    state.movieLoaded = isMovieLoaded();
    // Told by the file name, so a text that has no file yet does not count as an open subtitle
    // file, even when the editor holds lines.
    state.subtitlesOpen = !Document.FileName.isEmpty();
    state.fullScreen = Screen.FullScreen;
    // isHidden() tells whether the panel itself was hidden, whereas isVisible() would also be
    // false while the main window is not shown, for example when it is minimised to the tray. The
    // pointer is tested first, so the state can be asked for before the panel exists.
    state.editorVisible = PanelTxtVideoOver && !PanelTxtVideoOver->isHidden();
    // Without an editor there is nothing to save; the row of TBXZapisz1 and its toolbar twin
    // TBXTBSave are then disabled.
    state.modified = SynEdit && SynEdit->modified();
    state.speechConnected = Speech.Connected();
    // Asked of the editor's document, which keeps the undo steps. The Undo row also asks for
    // EditorVisible, so steps that exist behind a hidden editor do not enable it.
    state.canUndo = SynEdit && SynEdit->document()->isUndoAvailable();
    // The same for the steps that were undone and can be repeated.
    state.canRedo = SynEdit && SynEdit->document()->isRedoAvailable();
    return state;
}

// Takes one snapshot and judges all rows by it, so twins with the same condition, such as the menu
// item and the toolbar button for saving, can't come out differently. Nothing here watches for
// changes: it has to be called after a change of the movie, the document, the editor or the speech
// connection.
void TFormTavimor::UpdateActionStates()
{
    m_actionTable.updateStates(CurrentActionState());
}

// The main window's command table and the one builder of its actions.
#include "mainwindow/actiontable.h"

#include "mainwindow/formtavimor.h"
#include "mainwindow/subtitleeditor.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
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
    // The movie menu.
    {"TBXFilm1", ContainerKind::MenuBarMenu, "&Film"},
};

using W = TFormTavimor;

// A check item whose command sets its check itself: the check the click changed is put
// back first.
void untoggle(QObject* sender)
{
    auto* item = static_cast<QAction*>(sender);
    item->setChecked(!item->isChecked());
}

// One row per command, grouped by the menu or toolbar it goes in, each group in menu
// order.
const ActionRow actionRows[] = {
    // The File menu.
    {.name = "TBXOtwrzplikwideo1", .place = "TBXPlik1", .position = 10, .caption = "Otwórz plik z filmem...",
     .handler = [](W& w, QObject* sender) { w.Otwrzplikwideo1Click(sender); }},
    {.name = "TBXNowy1", .place = "TBXPlik1", .position = 20, .caption = "Nowy", .shortcut = "Ctrl+N",
     .handler = [](W& w, QObject*) { w.Nowy1Click(); }},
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
    {.name = "", .place = "TBXPlik1", .position = 70, .kind = RowKind::Separator},
    {.name = "TBXHistoriaotwieranychplikw1", .place = "TBXPlik1", .position = 80, .kind = RowKind::Submenu},
    {.name = "", .place = "TBXPlik1", .position = 90, .kind = RowKind::Separator},
    {.name = "TBXExit1", .place = "TBXPlik1", .position = 100, .caption = "Za&kończ", .shortcut = "Alt+F4",
     .handler = [](W& w, QObject*) { w.Exit1Click(); }},

    // The history submenu: five movies (Alt+1 to 5), five subtitle files (Ctrl+Alt+1 to
    // 5), each group closed by a separator, then the clearing item. The captions are the
    // files' names, set when the history changes.
    {.name = "TBXreopen1", .place = "TBXHistoriaotwieranychplikw1", .position = 10, .shortcut = "Alt+1",
     .handler = [](W& w, QObject*) { w.reopen1Click(); }},
    {.name = "TBXreopen2", .place = "TBXHistoriaotwieranychplikw1", .position = 20, .shortcut = "Alt+2",
     .handler = [](W& w, QObject*) { w.reopen2Click(); }},
    {.name = "TBXreopen3", .place = "TBXHistoriaotwieranychplikw1", .position = 30, .shortcut = "Alt+3",
     .handler = [](W& w, QObject*) { w.reopen3Click(); }},
    {.name = "TBXreopen4", .place = "TBXHistoriaotwieranychplikw1", .position = 40, .shortcut = "Alt+4",
     .handler = [](W& w, QObject*) { w.reopen4Click(); }},
    {.name = "TBXreopen5", .place = "TBXHistoriaotwieranychplikw1", .position = 50, .shortcut = "Alt+5",
     .handler = [](W& w, QObject*) { w.reopen5Click(); }},
    {.name = "TBXN4", .place = "TBXHistoriaotwieranychplikw1", .position = 60, .kind = RowKind::Separator},
    {.name = "TBXreopentxt1", .place = "TBXHistoriaotwieranychplikw1", .position = 70, .shortcut = "Ctrl+Alt+1",
     .handler = [](W& w, QObject*) { w.reopentxt1Click(); }},
    {.name = "TBXreopentxt2", .place = "TBXHistoriaotwieranychplikw1", .position = 80, .shortcut = "Ctrl+Alt+2",
     .handler = [](W& w, QObject*) { w.reopentxt2Click(); }},
    {.name = "TBXreopentxt3", .place = "TBXHistoriaotwieranychplikw1", .position = 90, .shortcut = "Ctrl+Alt+3",
     .handler = [](W& w, QObject*) { w.reopentxt3Click(); }},
    {.name = "TBXreopentxt4", .place = "TBXHistoriaotwieranychplikw1", .position = 100, .shortcut = "Ctrl+Alt+4",
     .handler = [](W& w, QObject*) { w.reopentxt4Click(); }},
    {.name = "TBXreopentxt5", .place = "TBXHistoriaotwieranychplikw1", .position = 110, .shortcut = "Ctrl+Alt+5",
     .handler = [](W& w, QObject*) { w.reopentxt5Click(); }},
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
    // check the click changed is put back first.
    {.name = "TBXWywietlajnapisy1", .place = "TBXPopupMenuVideo", .position = 40, .caption = "&Napisy",
     .shortcut = "Ctrl+Shift+N", .checkable = true, .handler = [](W& w, QObject* sender) {
         untoggle(sender);
         w.Wywietlajnapisy1Click();
     }},
    {.name = "TBXSkoczdoklatki1", .place = "TBXPopupMenuVideo", .position = 50, .caption = "&Skocz do klatki",
     .handler = [](W& w, QObject*) { w.Przewidowybranejklatki1Click(); }},
    {.name = "TBXPau1", .place = "TBXPopupMenuVideo", .position = 60, .caption = "&Pauza / Odtwarzanie",
     .handler = [](W& w, QObject* sender) { w.ZatrzymajOdtwarzaj1Click(sender); }},

    // The files toolbar.
    {.name = "TBXTBOpenVideo", .place = "TBXToolbarFiles", .position = 10, .caption = "Otwórz plik z filmem...",
     .checkable = true, // checked while a movie is open
     .handler = [](W& w, QObject* sender) { w.Otwrzplikwideo1Click(sender); }},
    {.name = "TBXTBOpenSubs", .place = "TBXToolbarFiles", .position = 20, .caption = "Otwórz plik napisów",
     .checkable = true, // ticked while a subtitle file is open
     .handler = [](W& w, QObject*) { w.Open1Click(); }},
    {.name = "TBXTBNew", .place = "TBXToolbarFiles", .position = 30, .caption = "Nowy",
     .handler = [](W& w, QObject*) { w.Nowy1Click(); }},
    {.name = "TBXTBSave", .place = "TBXToolbarFiles", .position = 40, .caption = "Zapisz",
     .handler = [](W& w, QObject*) { w.Zapisz1Click(); }, .enabledWhen = EnabledWhen::Modified},
    {.name = "TBXTBOpenSubsWWW", .place = "TBXToolbarFiles", .position = 50, .caption = "Poberz napisy z internetu",
     .handler = [](W& w, QObject*) { w.TBXItemDownloadSubsClick(); }},

    // The movie menu: the movie time and the editor, playing, seeking, delay measurement,
    // the subtitles over the picture.
    {.name = "TBXSkokdowybranejklatkifilmu1", .place = "TBXFilm1", .position = 10, .caption = "&Skocz do...",
     .shortcut = "Ctrl+K", .handler = [](W& w, QObject*) { w.Przewidowybranejklatki1Click(); }},
    {.name = "TBXWstawklatkfilmudoliniijakoklatkpoczrkow1", .place = "TBXFilm1", .position = 20,
     .caption = "Wstaw klatkę początkową", .shortcut = "Ins",
     .handler = [](W& w, QObject*) { w.Wstawklatkfilmudolinii1Click(); }},
    {.name = "TBXWstawklatkfilmudoliniijakoklatkkocow1", .place = "TBXFilm1", .position = 30,
     .caption = "Wstaw klatkę końcową", .shortcut = "Alt+Ins",
     .handler = [](W& w, QObject*) { w.Wstawjakokocowklatkfilmudoliniijako1Click(); }},
    {.name = "TBXWstawklatkinnyskrt1", .place = "TBXFilm1", .position = 40,
     .caption = "Wstaw klatkę końcową, (inny skrót)", .shortcut = "Ctrl+Alt+Ins",
     .handler = [](W& w, QObject*) { w.Wstawjakokocowklatkfilmudoliniijako1Click(); }},
    {.name = "TBXSkokdoliniizaktualnklatkfilmu1", .place = "TBXFilm1", .position = 50,
     .caption = "S&kocz do linii z aktualnym czasem filmu", .shortcut = "Ctrl+Shift+L",
     .handler = [](W& w, QObject*) { w.Skokdoliniizaktualnklatkfilmu1Click(); }},
    {.name = "TBXSledzenieNapisow1", .place = "TBXFilm1", .position = 60, .caption = "Śledzenie napisów w edytorze",
     .shortcut = "Ctrl+J", .checkable = true, // checked: the editor follows the subtitles
     .handler = [](W& w, QObject* sender) {
         untoggle(sender);
         w.SledzenieNapisow1Click();
     }},
    {.name = "TBXOdtwarzajfilmodklatki1", .place = "TBXFilm1", .position = 70,
     .caption = "&Odtwarzaj film od bieżącego napisu", .shortcut = "Ctrl+P",
     .handler = [](W& w, QObject*) { w.Skokdoklatkizaktualnejlinii1Click(); }},
    {.name = "", .place = "TBXFilm1", .position = 80, .kind = RowKind::Separator},
    {.name = "TBXPauzaOdtwarzaj1", .place = "TBXFilm1", .position = 90, .caption = "P&auza / Odtwarzanie",
     .shortcut = "Ctrl+L", .handler = [](W& w, QObject* sender) { w.ZatrzymajOdtwarzaj1Click(sender); }},
    {.name = "TBXStop1", .place = "TBXFilm1", .position = 100, .caption = "S&top", .shortcut = "Ctrl+M",
     .handler = [](W& w, QObject*) { w.Zatrzymaj1Click(); }},
    {.name = "", .place = "TBXFilm1", .position = 110, .kind = RowKind::Separator},
    {.name = "TBXSkokdoprzoduo50klatek1", .place = "TBXFilm1", .position = 120, .caption = "Przewiń 5 sekund w &przód",
     .shortcut = "Ctrl+]", .handler = [](W& w, QObject*) { w.DoPrzodu1Click(); }},
    {.name = "TBXSkokwsteczo50klatek1", .place = "TBXFilm1", .position = 130, .caption = "Przewiń 5 sekund &wstecz",
     .shortcut = "Ctrl+[", .handler = [](W& w, QObject*) { w.Wsteczo501Click(); }},
    {.name = "TBXPrzewinicieuytkownikawprzd1", .place = "TBXFilm1", .position = 140,
     .caption = "Przewinięcie użytkownika - w przód:", .shortcut = "Alt+Right",
     .handler = [](W& w, QObject*) { w.Przewinicieuytkownikawprzd1Click(); }},
    {.name = "TBXPrzewinicieuytkownikawstecz1", .place = "TBXFilm1", .position = 150,
     .caption = "Przewinięcie użytkownika - wstecz:", .shortcut = "Alt+Left",
     .handler = [](W& w, QObject*) { w.Przewinicieuytkownikawstecz1Click(); }},
    {.name = "TBXSkokdopocztkufilmu1", .place = "TBXFilm1", .position = 160, .caption = "&Przejdź na początek filmu",
     .shortcut = "Ctrl+Shift+[", .handler = [](W& w, QObject*) { w.Skokdopocztkufilmu1Click(); }},
    {.name = "TBXSkoknakoniecfilmu1", .place = "TBXFilm1", .position = 170, .caption = "Przejdź na &koniec filmu",
     .shortcut = "Ctrl+Shift+]", .handler = [](W& w, QObject*) { w.Skoknakoniecfilmu1Click(); }},
    {.name = "", .place = "TBXFilm1", .position = 180, .kind = RowKind::Separator},
    {.name = "TBXZmierzopnienielinii1", .place = "TBXFilm1", .position = 190,
     .caption = "Zmierz opóź&nienie napisu względem dźwięku", .shortcut = "Ctrl+Num+/",
     .handler = [](W& w, QObject* sender) { w.Opnieniefilmuwzgl1Click(sender); }},
    {.name = "TBXZmierzpocztkoweopnienienapisw1", .place = "TBXFilm1", .position = 200,
     .caption = "Zmierz początkowe opóźnienie napisu", .shortcut = "Ctrl+F1",
     .handler = [](W& w, QObject*) { w.Zbadajpoczatkoweopnienietekstu1Click(); }},
    {.name = "TBXZmierzkocoweopnienienapisw1", .place = "TBXFilm1", .position = 210,
     .caption = "Zmierz końcowe opóźnienie napisu", .shortcut = "Ctrl+F2",
     .handler = [](W& w, QObject*) { w.Zbadajkocoweopnienietekstu1Click(); }},
    {.name = "TBXGeometryczneOp", .place = "TBXFilm1", .position = 220,
     .caption = "Geometryczne przesunięcie napisów...", .shortcut = "Ctrl+F3",
     .handler = [](W& w, QObject*) { w.GeometryczneOpClick(); }},
    {.name = "", .place = "TBXFilm1", .position = 230, .kind = RowKind::Separator},
    {.name = "TBXPrzezroczystenapisy1", .place = "TBXFilm1", .position = 240, .caption = "&Przezroczyste napisy",
     .checkable = true, // checked while the subtitle windows are transparent
     .handler = [](W& w, QObject* sender) {
         untoggle(sender);
         w.Przezroczystenapisy1Click();
     }},
    // In no menu; the editor layout gives them their keys.
    {.name = "TBXUstawpoprzedninapis1", .place = nullptr, .position = 0, .caption = "Dostosuj poprzedni/aktualny napis"},
    {.name = "TBXUstawnastpnynapis1", .place = nullptr, .position = 0, .caption = "Dostosuj następny napis"},
    // The movie menu's toolbar buttons; their toolbars place them.
    {.name = "TBXTBSubTrace", .place = nullptr, .position = 0, .caption = "Śledzenie napisów w edytorze",
     .checkable = true, .handler = [](W& w, QObject* sender) {
         untoggle(sender);
         w.SledzenieNapisow1Click();
     }},
    {.name = "TBXTBShowSubs", .place = nullptr, .position = 0, .caption = "Wyświetlaj napisy", .checkable = true,
     .handler = [](W& w, QObject* sender) {
         untoggle(sender);
         w.Wywietlajnapisy1Click();
     }},
    {.name = "TBXItemTransparentSubs", .place = nullptr, .position = 0, .caption = "Przezroczyste napisy",
     .checkable = true, .handler = [](W& w, QObject* sender) {
         untoggle(sender);
         w.Przezroczystenapisy1Click();
     }},

    // Commands whose menus and toolbars come later; the window owns them meanwhile.
    {.name = "TBXNowy2", .place = nullptr, .position = 0, .caption = "Nowy",
     .handler = [](W& w, QObject*) { w.Nowy1Click(); }},
    {.name = "TBXTBClose", .place = nullptr, .position = 0, .caption = "Zakończ",
     .handler = [](W& w, QObject*) { w.Exit1Click(); }},
    {.name = "TBXTBShDown", .place = nullptr, .position = 0, .caption = "Wyłącz komputer po zakończeniu filmu",
     .checkable = true}, // checked: power off after the movie
    {.name = "TBXItemPL", .place = nullptr, .position = 0, .caption = "Playlista", .shortcut = "F5",
     .checkable = true, // checked while the playlist window is shown
     .handler = [](W& w, QObject*) { w.TBXItemPlayListaClick(); }},
    {.name = "TBXItemPlayLista", .place = nullptr, .position = 0, .caption = "Playlista", .checkable = true,
     .handler = [](W& w, QObject*) { w.TBXItemPlayListaClick(); }},
    {.name = "TBXSort_Rozszerzenie1", .place = nullptr, .position = 0, .caption = "Rozszerzenie",
     .shortcut = "Shift+Ctrl+Alt+1", .checkable = true, .handler = [](W& w, QObject*) { w.SetFileSortOrder(2); }},
    {.name = "TBXSort_Nazwa1", .place = nullptr, .position = 0, .caption = "Nazwa", .shortcut = "Shift+Ctrl+Alt+2",
     .checkable = true, .handler = [](W& w, QObject*) { w.SetFileSortOrder(1); }},
    {.name = "TBXSort_Losowo1", .place = nullptr, .position = 0, .caption = "Losowo", .shortcut = "Shift+Ctrl+Alt+3",
     .checkable = true, .handler = [](W& w, QObject*) { w.SetFileSortOrder(3); }},
    {.name = "TBXRozdzialy1", .place = nullptr, .position = 0, .caption = "Rozdziały", .shortcut = "Ctrl+Shift+Y",
     .handler = [](W& w, QObject* sender) { w.Rozdzialy1Click(sender); }, .enabledWhen = EnabledWhen::MovieLoaded},
    {.name = "TBXTBChapters", .place = nullptr, .position = 0, .caption = "Rozdziały",
     .handler = [](W& w, QObject* sender) { w.Rozdzialy1Click(sender); }, .enabledWhen = EnabledWhen::MovieLoaded},
    {.name = "TBXDodajRozdzial1", .place = nullptr, .position = 0, .caption = "Dodaj rozdział",
     .handler = [](W& w, QObject* sender) { w.AddChapterAtPosition(sender); }, .enabledWhen = EnabledWhen::MovieLoaded},
    {.name = "TBXItemFrameShot", .place = nullptr, .position = 0, .caption = "Zapisz klatkę filmu jako BMP...",
     .shortcut = "Ctrl+Shift+P", .handler = [](W& w, QObject*) { w.TBXItemFrameShotClick(); },
     .enabledWhen = EnabledWhen::MovieLoaded},
    {.name = "TBXInformacjeGSpot1", .place = nullptr, .position = 0, .caption = "Informacje z programu GSpot",
     .shortcut = "F7", .handler = [](W& w, QObject*) { w.InformacjeGSpot1Click(); },
     .enabledWhen = EnabledWhen::MovieLoaded},
    {.name = "TBXWlasciwosciplikuwideo1", .place = nullptr, .position = 0, .caption = "Właściwości pliku wideo",
     .shortcut = "F9", .handler = [](W& w, QObject*) { w.Wlasciwosciplikuwideo1Click(); },
     .enabledWhen = EnabledWhen::MovieLoaded},
    {.name = "TBXWaciwociplikuwideo1", .place = "TBXPopupMenuVideo", .position = 200, .caption = "&Właściwości...",
     .handler = [](W& w, QObject*) { w.Wlasciwosciplikuwideo1Click(); }, .enabledWhen = EnabledWhen::MovieLoaded},
    {.name = "TBXZamknijplikwideo1", .place = nullptr, .position = 0, .caption = "Zamknij plik wideo",
     .shortcut = "Ctrl+Shift+W", .handler = [](W& w, QObject*) { w.Zamknijplikwideo1Click(); },
     .enabledWhen = EnabledWhen::MovieLoaded},
};

template <class T>
T* lookUp(const QHash<QString, T*>& table, const QString& name, const char* what)
{
    T* found = table.value(name);
    if (!found)
        qWarning("The main window has no %s named \"%s\"", what, qPrintable(name));
    return found;
}

} // namespace

bool ConditionsHold(unsigned enabledWhen, const ActionState& state)
{
    const struct {
        unsigned bit;
        bool holds;
    } conditions[] = {
        {EnabledWhen::MovieLoaded, state.movieLoaded},     {EnabledWhen::SubtitlesOpen, state.subtitlesOpen},
        {EnabledWhen::NotFullScreen, !state.fullScreen},   {EnabledWhen::EditorVisible, state.editorVisible},
        {EnabledWhen::Modified, state.modified},
    };
    for (const auto& c : conditions)
        if ((enabledWhen & c.bit) && !c.holds)
            return false;
    return true;
}

std::span<const ActionRow> ActionRows()
{
    return actionRows;
}

std::span<const ContainerRow> ContainerRows()
{
    return containerRows;
}

void ActionTable::build(TFormTavimor& window)
{
    for (const ContainerRow& c : containerRows) {
        const QString name = QLatin1String(c.name);
        const QString caption = QString::fromUtf8(c.caption);
        if (c.kind == ContainerKind::ToolBar) {
            QToolBar* bar = window.addToolBar(caption);
            bar->setObjectName(name);
            m_toolBars.insert(name, bar);
            continue;
        }
        QMenu* menu = c.kind == ContainerKind::MenuBarMenu ? window.menuBar()->addMenu(caption)
                                                            : new QMenu(caption, &window);
        menu->setObjectName(name);
        m_menus.insert(name, menu);
    }

    std::vector<const ActionRow*> placed;
    QHash<const ActionRow*, QAction*> made;
    for (const ActionRow& row : actionRows) {
        if (row.place)
            placed.push_back(&row);
        if (row.kind == RowKind::Submenu) {
            made.insert(&row, m_menus.value(QLatin1String(row.name))->menuAction());
            continue;
        }
        auto* action = new QAction(QString::fromUtf8(row.caption), &window);
        action->setObjectName(QLatin1String(row.name));
        if (row.kind == RowKind::Separator) {
            action->setSeparator(true);
        } else {
            action->setShortcut(QKeySequence(QLatin1String(row.shortcut)));
            action->setCheckable(row.checkable);
        }
        if (row.handler) {
            const ActionHandler handler = row.handler;
            QObject::connect(action, &QAction::triggered, &window, [&window, action, handler] { handler(window, action); });
        }
        if (!action->shortcut().isEmpty())
            window.addAction(action); // the keys work while its menu is closed
        if (*row.name)
            m_actions.insert(action->objectName(), action);
        made.insert(&row, action);
    }

    std::stable_sort(placed.begin(), placed.end(),
                     [](const ActionRow* a, const ActionRow* b) { return a->position < b->position; });
    for (const ActionRow* row : placed) {
        const QString place = QLatin1String(row->place);
        if (QToolBar* bar = m_toolBars.value(place))
            bar->addAction(made.value(row));
        else if (QMenu* menu = m_menus.value(place))
            menu->addAction(made.value(row));
    }
}

QAction* ActionTable::action(const QString& name) const
{
    return lookUp(m_actions, name, "action");
}

QMenu* ActionTable::menu(const QString& name) const
{
    return lookUp(m_menus, name, "menu");
}

QToolBar* ActionTable::toolBar(const QString& name) const
{
    return lookUp(m_toolBars, name, "toolbar");
}

void ActionTable::updateStates(const ActionState& state) const
{
    for (const ActionRow& row : actionRows)
        if (row.enabledWhen != EnabledWhen::Always)
            if (QAction* a = m_actions.value(QLatin1String(row.name)))
                a->setEnabled(ConditionsHold(row.enabledWhen, state));
}

// --- The window's side ---------------------------------------------------------------------

QAction* TFormTavimor::Action(const QString& name) const
{
    return m_actionTable.action(name);
}

QMenu* TFormTavimor::Menu(const QString& name) const
{
    return m_actionTable.menu(name);
}

QToolBar* TFormTavimor::ToolBar(const QString& name) const
{
    return m_actionTable.toolBar(name);
}

ActionState TFormTavimor::CurrentActionState() const
{
    ActionState state;
    state.movieLoaded = isMovieLoaded();
    state.subtitlesOpen = !SubtitleFileName.isEmpty();
    state.fullScreen = FullScreen;
    state.editorVisible = PanelTxtVideoOver && !PanelTxtVideoOver->isHidden();
    state.modified = SynEdit && SynEdit->modified();
    return state;
}

void TFormTavimor::UpdateActionStates()
{
    m_actionTable.updateStates(CurrentActionState());
}

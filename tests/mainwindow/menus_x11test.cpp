// Every command within the user's reach: each menu, popup and toolbar of the started main
// window shows its items in their order, and the keys that clash with the menu bar or the
// editor's own keys do their command and nothing else.
#include "mainwindow/dialogs/formskin.h"
#include "mainwindow/filecommands.h"
#include "mainwindow/instances.h"
#include "mainwindow/recentfiles.h"
#include "mainwindow/skins.h"
#include "mainwindow/subtitleeditor.h"
#include "mainwindow/toolbars.h"
#include "playback/formcontrolpanelcontrols.h"
#include "playback/kvtrackbar.h"
#include "settings/tappinfo.h"
#include "support/movietestwindow.h"
#include "support/windowmanager.h"
#include "support/x11windows.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QPainter>
#include <QRegion>
#include <QScreen>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionToolBar>
#include <QTest>
#include <QToolBar>
#include <gtest/gtest.h>

#include <algorithm>

namespace {

constexpr int WaitMs = 10000;

// A menu, popup or toolbar and its items in order: "-" is an unnamed separator, a
// submenu stands by its own name.
struct Place {
    const char* name;
    std::vector<const char*> items;
};

const Place places[] = {
    {"TBXPlik1",
     {"TBXOtwrzplikwideo1", "TBXZamknijplikwideo1", "TBXNowy1", "TBXOpen1", "TBXZapisz1", "TBXZapiszJako1",
      "TBXZamknijplikznapisami1", "-", "TBXImport1", "TBXExport1", "-", "TBXItemDownloadSubs",
      "TBXDodajpliknakoniec1", "TBXSplitTextFile", "TBXMergeTextFile", "-", "TBXHistoriaotwieranychplikw1", "-",
      "TBXExit1"}},
    {"TBXHistoriaotwieranychplikw1",
     {"TBXreopen1", "TBXreopen2", "TBXreopen3", "TBXreopen4", "TBXreopen5", "TBXN4", "TBXreopentxt1",
      "TBXreopentxt2", "TBXreopentxt3", "TBXreopentxt4", "TBXreopentxt5", "TBXN21", "TBXWyczyhistorie1"}},
    {"TBXImport1", {"TBXSRTSubRippImport", "TBXSMISAMIImport"}},
    {"TBXExport1", {"TBXSRTSubRippExport", "TBXSMISAMIExport"}},
    {"TBXEdycja1",
     {"TBXCofnij1", "TBXPrzywroc1", "-", "TBXWytnij1", "TBXKopiuj1", "TBXWklej1", "-", "TBXKursywa1", "-",
      "TBXSzukaj1", "-", "TBXAddBookmark1", "TBXGoToBookmark"}},
    {"TBXSzukaj1",
     {"TBXZnajdzTekst1", "TBXZnajdzZamien1", "TBXZnajdznastepny1", "-", "TBXZnajdszybkinapis1",
      "TBXZnajdzDlugiWiersz1", "TBXZnajdd1", "TBXZnajdNieposort1"}},
    {"TBXAddBookmark1",
     {"TBXZakl0", "TBXZakl1", "TBXZakl2", "TBXZakl3", "TBXZakl4", "TBXZakl5", "TBXZakl6", "TBXZakl7", "TBXZakl8",
      "TBXZakl9"}},
    {"TBXGoToBookmark",
     {"TBXZaklPrzejdz0", "TBXZaklPrzejdz1", "TBXZaklPrzejdz2", "TBXZaklPrzejdz3", "TBXZaklPrzejdz4",
      "TBXZaklPrzejdz5", "TBXZaklPrzejdz6", "TBXZaklPrzejdz7", "TBXZaklPrzejdz8", "TBXZaklPrzejdz9"}},
    {"TBXWidok1",
     {"TBXPokazujedytor1", "TBXKompaktowy1", "TBXMinimalView", "-", "TBXPow50", "TBXPow100", "TBXPow200", "-",
      "TBXTransformacje1", "-", "TBXStayOnTop", "TBXTrybpe1", "TBXTrybpenoekranowy1", "TBXTrybpe2",
      "TBXTBFullScreenMonitors", "-", "TBXItemPL", "TBXItemMinimize"}},
    {"TBXTransformacje1",
     {"TBXTrsUsun1", "-", "TBXTrsWidok16_91", "TBXTrsDostosuj1", "-", "TBXPanScan", "TBXPanScan2", "TBXPanScan3"}},
    {"TBXTBFullScreenMonitors",
     {"TBXMonitor1", "TBXMonitor2", "TBXMonitor3", "TBXMonitor4", "TBXMonitor5", "TBXMonitor6", "TBXMonitor7",
      "TBXMonitor8", "TBXMonitor9", "TBXMonitor10"}},
    {"TBXFilm1",
     {"TBXSkokdowybranejklatkifilmu1", "TBXWstawklatkfilmudoliniijakoklatkpoczrkow1",
      "TBXWstawklatkfilmudoliniijakoklatkkocow1", "TBXWstawklatkinnyskrt1", "TBXSkokdoliniizaktualnklatkfilmu1",
      "TBXSledzenieNapisow1", "TBXOdtwarzajfilmodklatki1", "-", "TBXPauzaOdtwarzaj1", "TBXStop1", "-",
      "TBXSkokdoprzoduo50klatek1", "TBXSkokwsteczo50klatek1", "TBXPrzewinicieuytkownikawprzd1",
      "TBXPrzewinicieuytkownikawstecz1", "TBXSkokdopocztkufilmu1", "TBXSkoknakoniecfilmu1", "-",
      "TBXZmierzopnienielinii1", "TBXZmierzpocztkoweopnienienapisw1", "TBXZmierzkocoweopnienienapisw1",
      "TBXGeometryczneOp", "-", "TBXWywietlajnapisy1", "TBXPrzezroczystenapisy1", "-", "TBXJezykAudio1", "TBXFilmyWKatalogu1", "-", "TBXRozdzialy1",
      "TBXDodajRozdzial1", "-", "TBXItemFrameShot", "TBXInformacjeGSpot1", "TBXWlasciwosciplikuwideo1"}},
    {"TBXJezykAudio1",
     {"TBXAudio1", "TBXAudio2", "TBXAudio3", "TBXAudio4", "TBXAudio5", "TBXAudio6", "TBXAudio7", "TBXAudio8"}},
    {"TBXFilmyWKatalogu1",
     {"TBXOdtwarzajWszystkieFilmyWKatalogu", "TBXWczytajnastpnyplikzkatalogu1", "TBXWczytajnastpnyplikzkatalogu2",
      "-", "TBXSortowanie1", "-", "TBXUsuaktualnieodtwarzanyfilm1"}},
    {"TBXSortowanie1", {"TBXSort_Rozszerzenie1", "TBXSort_Nazwa1", "TBXSort_Losowo1"}},
    {"TBXTekst1",
     {"TBXZnajdramk1", "-", "TBXKonwertujformatnapisw1", "-", "TBXDodajodejmijklatki1",
      "TBXZmieiloklatekwywietlanianapisu1", "TBXPoczszybkoznikajcenapisy1", "TBXPodzieldlugiewiersze1",
      "TBXOgraniczilowierszy1", "TBXZmianailociklateknasekund1", "TBXPoprawnapisy1", "TBXPosortujnapisyrosnco1",
      "TBXItemPlCpnvert", "-", "TBXPrzesuteksto5klatekdoprzodu1", "TBXPrzesuteksto5klatekdotyu1", "-",
      "TBXOkreleniewspczynnikaFPSfilmu1", "TBXActiveSubtitlesFormat", "-", "TBXStatystyki1", "TBXLanguage1",
      "TBXUstawpoprzedninapis1", "TBXUstawnastpnynapis1"}},
    {"TBXNarzedzia1",
     {"TBXWyczkomputerposkoczeniufilmu1", "TBXWylacznikCzasowyKompa1", "TBXItemSpeak_mnu", "-",
      "TBXUstawieniaprogramu1", "TBXOpcjenapisw1", "TBXSkra1", "TBXZapiszaktualneustawieniajakodomylne1",
      "TBXZapiszustawieniawideojakodomylne1"}},
    {"TBXPomoc1",
     {"TBXPomoc2", "TBXSkrtyklawiszowe1", "-", "TBXFAQproblemyzprogramem1", "TBXFAQedycjanapisw1", "-",
      "TBXTavimorWWW1", "TBXWsparcieprojektuTavimora1", "TBXInformacjeoprogramie1"}},
    {"TBXPopupMenuVideo",
     {"TBXOtwzplikwideo1", "TBXOtwrzplikznapisami1", "TBXMenuMediaPlayera1", "TBXWywietlajnapisy1",
      "TBXSkoczdoklatki1", "TBXPau1", "TBXTrybpelonoera1", "TBXWaciwociplikuwideo1"}},
    {"TBXPopupMenuText",
     {"TBXNowy2", "-", "TBXWytnij2", "TBXKopiuj2", "TBXWklej2", "-", "TBXZnajdtekst1", "TBXZnajdnastpny1",
      "TBXZnajdkrtkowywietlanynapis1", "TBXZnajdprzerwwwywnapisw1", "-", "TBXPrzejddoklatki1"}},
    {"TBXToolbarFiles", {"TBXTBOpenVideo", "TBXTBOpenSubs", "TBXTBNew", "TBXTBSave", "TBXTBOpenSubsWWW"}},
    {"TBXToolbarEditor",
     {"TBXTBShowEditor", "TBXTBFind", "TBXTBDefaultFormat", "TBXTBSubTrace", "TBXTBConvertSubs", "TBXTBAddTime",
      "TBXTBShowTime"}},
    {"TBXToolbarMovie",
     {"TBXTBChapters", "TBXItemTransparentSubs", "TBXTBShowSubs", "TBXTBStayOnTop", "TBXTBFullScreen",
      "TBXItemPlayLista"}},
    {"TBXToolbarApp", {"TBXTBConfig", "TBXTBShDown", "TBXTBShDownTime", "TBXTBClose"}},
};

QString nameOf(const QAction* item)
{
    if (!item->objectName().isEmpty())
        return item->objectName(); // also a button with a drop-down menu
    if (item->menu())
        return item->menu()->objectName();
    return QStringLiteral("-");
}

QStringList names(const QList<QAction*>& items)
{
    QStringList result;
    for (const QAction* item : items)
        result << nameOf(item);
    return result;
}

class MenusX11 : public MovieWindowTest {
protected:
    void SetUp() override
    {
        MovieWindowTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(startActive());
    }

    QWindow* window() const { return FormTavimor->windowHandle(); }
    QAction* item(const char* name) const { return FormTavimor->Action(QLatin1String(name)); }
    void showEditor(bool shown) const
    {
        if (FormTavimor->Action(QStringLiteral("TBXPokazujedytor1"))->isChecked() != shown)
            FormTavimor->Pokazujedytor1Click();
        ASSERT_EQ(FormTavimor->Action(QStringLiteral("TBXPokazujedytor1"))->isChecked(), shown);
    }
    void openMovie() { ASSERT_TRUE(FormTavimor->Movies->OpenVideoFile(movie(QStringLiteral("film.avi")), false, false, false, false, 0)); }
};

TEST_F(MenusX11, EveryMenuPopupAndToolbarShowsItsItemsInOrder)
{
    QStringList bar;
    for (const QAction* title : FormTavimor->menuBar()->actions())
        bar << title->menu()->objectName();
    EXPECT_EQ(bar, QStringList({"TBXPlik1", "TBXEdycja1", "TBXWidok1", "TBXFilm1", "TBXTekst1", "TBXNarzedzia1",
                                "TBXPomoc1"}));
    // The find button takes the search submenu's caption from the language file.
    EXPECT_EQ(item("TBXTBFind")->text(), QStringLiteral("Search"));

    for (const Place& place : places) {
        SCOPED_TRACE(place.name);
        QStringList expected;
        for (const char* name : place.items)
            expected << QLatin1String(name);
        if (QToolBar* toolbar = FormTavimor->findChild<QToolBar*>(QLatin1String(place.name))) {
            EXPECT_EQ(names(toolbar->actions()), expected);
            continue;
        }
        QMenu* menu = FormTavimor->Menu(QLatin1String(place.name));
        ASSERT_NE(menu, nullptr);
        // Opened as the user opens it.
        menu->popup(FormTavimor->geometry().center());
        ASSERT_TRUE(QTest::qWaitFor([menu] { return menu->isVisible(); }, WaitMs));
        EXPECT_EQ(names(menu->actions()), expected);
        menu->close();
    }
}

TEST_F(MenusX11, TheEditorsRightClickShowsTheProgramsPopupWhoseItemsRunTheCommands)
{
    showEditor(true);
    FormTavimor->SynEdit->setLines({QStringLiteral("{1}{2}first"), QStringLiteral("{3}{4}second")});
    FormTavimor->SynEdit->setSelection({.column = 7, .line = 1}, {.column = 12, .line = 1});
    QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(5, 5), FormTavimor->SynEdit->viewport()->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(FormTavimor->SynEdit->viewport(), &click);
    QMenu* popup = FormTavimor->Menu(QStringLiteral("TBXPopupMenuText"));
    ASSERT_TRUE(QTest::qWaitFor([popup] { return QApplication::activePopupWidget() == popup; }, WaitMs));
    popup->close();

    item("TBXWytnij2")->trigger();
    EXPECT_EQ(FormTavimor->SynEdit->line(0), QStringLiteral("{1}{2}"));
    // Refused while a modal window is open, as the Edit menu's own item.
    FormTavimor->SynEdit->setCaret({.column = 7, .line = 2});
    AppInfo->ModalCount += 1;
    item("TBXWklej2")->trigger();
    AppInfo->ModalCount -= 1;
    EXPECT_EQ(FormTavimor->SynEdit->line(1), QStringLiteral("{3}{4}second"));
    item("TBXWklej2")->trigger();
    EXPECT_EQ(FormTavimor->SynEdit->line(1), QStringLiteral("{3}{4}firstsecond"));
}

// The two adjusting items are the subtitles menu's, but hidden: the opened menu draws them
// nowhere and its arrows pass over them, while they still follow the movie and the
// subtitle display as shown items do.
TEST_F(MenusX11, TheSubtitlesMenusHiddenItemsAreDrawnNowhereAndFollowTheSubtitleDisplay)
{
    openMovie();
    if (!item("TBXWywietlajnapisy1")->isChecked())
        FormTavimor->Wywietlajnapisy1Click();
    ASSERT_TRUE(item("TBXWywietlajnapisy1")->isChecked());
    FormTavimor->SynEdit->setLines({QStringLiteral("{1}{2}first"), QStringLiteral("{3}{4}second")});
    QMenu* menu = FormTavimor->Menu(QStringLiteral("TBXTekst1"));
    menu->popup(FormTavimor->geometry().center());
    ASSERT_TRUE(QTest::qWaitFor([menu] { return menu->isVisible(); }, WaitMs));
    for (QAction* a : menu->actions()) {
        SCOPED_TRACE(a->objectName().toStdString());
        const ActionRow* row = FindActionRow(a->objectName().toStdString());
        EXPECT_EQ(menu->actionGeometry(a).isEmpty(), row && row->hidden);
    }
    // They come last: the arrows go round from the last shown item to the first one that
    // can be chosen, and back.
    const QList<QAction*> items = menu->actions();
    QAction* first =
        *std::find_if(items.begin(), items.end(), [](QAction* a) { return a->isEnabled() && !a->isSeparator(); });
    menu->setActiveAction(item("TBXLanguage1"));
    QTest::keyClick(menu, Qt::Key_Down);
    EXPECT_EQ(menu->activeAction(), first);
    QTest::keyClick(menu, Qt::Key_Up);
    EXPECT_EQ(menu->activeAction(), item("TBXLanguage1"));
    menu->close();

    for (const char* name : {"TBXUstawpoprzedninapis1", "TBXUstawnastpnynapis1"}) {
        EXPECT_TRUE(item(name)->isEnabled()) << name;
        FormTavimor->Wywietlajnapisy1Click();
        EXPECT_FALSE(item(name)->isEnabled()) << name;
        FormTavimor->Wywietlajnapisy1Click();
    }
}

// Assistive tools (screen readers) read each menu as it is drawn: the empty slots of the
// recent files, the sound tracks the movie lacks and the monitors the desktop lacks are
// named to none of them, as the subtitles menu's hidden items; a slot that fills is named
// again, and the item the user chooses is told at its place among the drawn ones.
TEST_F(MenusX11, AssistiveToolsReadEachMenuAsItIsDrawn)
{
    ASSERT_EQ(QGuiApplication::screens().size(), 1);
    openMovie(); // one sound track
    ini().ReopenMovies = {QStringLiteral("/films/one.avi")};
    ini().ReopenSubtitles = {QStringLiteral("/subtitles/one.txt"), QStringLiteral("/subtitles/two.txt")};
    FormTavimor->Recent->Refresh();
    // The items of a menu its tools read, in their order.
    const auto read = [](QMenu* menu) {
        QAccessibleInterface* reading = QAccessible::queryAccessibleInterface(menu);
        QStringList items;
        for (int i = 0; reading && i < reading->childCount(); ++i) {
            QAccessibleInterface* child = reading->child(i);
            if (!child || reading->indexOfChild(child) != i || child->parent() != reading)
                items << QStringLiteral("<broken>");
            else if (child->role() != QAccessible::Separator && child->text(QAccessible::Name).isEmpty())
                items << QStringLiteral("<no name>");
            else
                items << nameOf(static_cast<QAction*>(child->object()));
        }
        return items;
    };
    const struct {
        const char* menu;
        QStringList drawn;
    } menus[] = {
        {"TBXHistoriaotwieranychplikw1",
         {"TBXreopen1", "TBXN4", "TBXreopentxt1", "TBXreopentxt2", "TBXN21", "TBXWyczyhistorie1"}},
        {"TBXJezykAudio1", {"TBXAudio1"}},
        {"TBXTBFullScreenMonitors", {"TBXMonitor1"}},
        {"TBXTekst1", [] {
             QStringList items = names(FormTavimor->Menu(QStringLiteral("TBXTekst1"))->actions());
             items.removeAll(QStringLiteral("TBXUstawpoprzedninapis1"));
             items.removeAll(QStringLiteral("TBXUstawnastpnynapis1"));
             return items;
         }()},
    };
    for (const auto& m : menus) {
        SCOPED_TRACE(m.menu);
        QMenu* menu = FormTavimor->Menu(QLatin1String(m.menu));
        EXPECT_EQ(read(menu), m.drawn);
        menu->popup(FormTavimor->geometry().center());
        ASSERT_TRUE(QTest::qWaitFor([menu] { return menu->isVisible(); }, WaitMs));
        EXPECT_EQ(read(menu), m.drawn);
        menu->close();
    }

    // The chosen item, told by the menu at its place among all its items (the movie
    // items 2 to 5 come before it), is read as that item.
    QMenu* recent = FormTavimor->Menu(QStringLiteral("TBXHistoriaotwieranychplikw1"));
    QAccessibleEvent chosen(recent, QAccessible::Focus);
    chosen.setChild(int(recent->actions().indexOf(item("TBXreopentxt2"))));
    const QAccessible::UpdateHandler tell = QAccessible::installUpdateHandler(nullptr);
    QAccessible::installUpdateHandler(tell);
    ASSERT_NE(tell, nullptr);
    tell(&chosen);
    ASSERT_NE(chosen.accessibleInterface(), nullptr);
    EXPECT_EQ(chosen.accessibleInterface()->object(), item("TBXreopentxt2"));
    EXPECT_EQ(chosen.accessibleInterface()->text(QAccessible::Name), QStringLiteral("b /subtitles/two.txt"));

    // A movie opened later fills the next slot, which is read again.
    FormTavimor->Recent->AddMovie(QStringLiteral("/films/two.avi"));
    EXPECT_EQ(read(recent), QStringList({"TBXreopen1", "TBXreopen2", "TBXN4", "TBXreopentxt1", "TBXreopentxt2",
                                         "TBXN21", "TBXWyczyhistorie1"}));
}

TEST_F(MenusX11, TransformationKeysWithTheEditorHiddenChangeThePicture)
{
    openMovie();
    showEditor(false);
    // 16:9 stretches the picture's height, Remove puts it back.
    TKVTrackBar* heightRatio = FormControlPanelControls->KVTrackBarMovieHeightRatio;
    const struct {
        Qt::Key key;
        int position;
    } steps[] = {{Qt::Key_6, 134}, {Qt::Key_0, 100}};
    for (const auto& step : steps) {
        SCOPED_TRACE(step.key);
        QTest::keyClick(window(), step.key);
        EXPECT_TRUE(QTest::qWaitFor([&] { return heightRatio->aKVTB_Position() == step.position; }, WaitMs))
            << heightRatio->aKVTB_Position();
    }
}

TEST_F(MenusX11, AWindowItemsKeyNeverReachesTheEditorsOwnBindings)
{
    showEditor(true);
    FormTavimor->SynEdit->setLines({QStringLiteral("{1}{2}keep this line")});
    FormTavimor->SynEdit->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::focusWidget() == FormTavimor->SynEdit; }, WaitMs));
    const struct {
        const char* what;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    } keys[] = {
        {"Ctrl+K without a movie (go to a time, disabled)", Qt::Key_K, Qt::ControlModifier},
        {"Ctrl+keypad / without a movie (delay measurement)", Qt::Key_Slash, Qt::ControlModifier | Qt::KeypadModifier},
        {"Ctrl+Delete (delete the playing file, disabled)", Qt::Key_Delete, Qt::ControlModifier},
    };
    for (const auto& key : keys) {
        SCOPED_TRACE(key.what);
        FormTavimor->SynEdit->setCaret({.column = 7, .line = 1});
        QTest::keyClick(window(), key.key, key.modifiers);
        QApplication::processEvents();
        EXPECT_EQ(FormTavimor->SynEdit->line(0), QStringLiteral("{1}{2}keep this line"));
    }
}

// The open dialog accepted with Enter while its name completion lists the file: the list
// goes with the dialog, and the editor's own Ctrl+K and Ctrl+Delete stay blocked.
TEST_F(MenusX11, TheEditorsOwnKeysStayBlockedAfterTheOpenDialogsNameCompletion)
{
    const RunningWindowManager windowManager;
    ASSERT_TRUE(windowManager.running());
    showEditor(true);
    const QString subtitles = root.filePath(QStringLiteral("subtitles/napisy.txt"));
    ASSERT_TRUE(TestFiles::writeBytes(subtitles, "{1}{2}keep this line\r\n"));
    FormTavimor->Files->OpenSubtitleFile(subtitles, false, true, false, false);
    ASSERT_EQ(FormTavimor->SynEdit->line(0), QStringLiteral("{1}{2}keep this line"));

    bool listed = false;
    AnswerNextModal<QFileDialog>([&](QFileDialog* dialog) {
        if (QTest::qWaitForWindowActive(dialog)) {
            QTest::keyClicks(dialog->focusWidget(), QStringLiteral("napi"));
            listed = QTest::qWaitFor([] { return QApplication::activePopupWidget() != nullptr; }, WaitMs);
            QTest::keyClicks(dialog->focusWidget(), QStringLiteral("sy.txt"));
            QTest::keyClick(dialog->windowHandle(), Qt::Key_Return);
        }
        if (dialog->isVisible())
            dialog->reject();
    });
    FormTavimor->Action(QStringLiteral("TBXOpen1"))->trigger();
    ASSERT_TRUE(listed);
    QTest::qWait(200); // the folder's listing, read on a thread, comes back
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);

    // The user goes back to the editor with the mouse.
    ASSERT_TRUE(QTest::qWaitForWindowActive(FormTavimor));
    QWidget* page = FormTavimor->SynEdit->viewport();
    QTest::mouseClick(page->window()->windowHandle(), Qt::LeftButton, {},
                      page->mapTo(page->window(), page->rect().center()));
    ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activePopupWidget() == nullptr; }, WaitMs));
    for (const QKeyCombination key : {Qt::ControlModifier | Qt::Key_K, Qt::ControlModifier | Qt::Key_Delete}) {
        SCOPED_TRACE(QKeySequence(key).toString().toStdString());
        FormTavimor->SynEdit->setCaret({.column = 7, .line = 1});
        QTest::keyClick(window(), key.key(), key.keyboardModifiers());
        QApplication::processEvents();
        EXPECT_EQ(FormTavimor->SynEdit->line(0), QStringLiteral("{1}{2}keep this line"));
    }
}

// The delay measurement's keys, Ctrl+/ of the main keyboard and Ctrl+/ of the keypad (the
// key its item shows), open the shift dialog once; the keypad's / alone switches tracking.
TEST_F(MenusX11, TheDelayMeasurementsKeysOpenTheShiftDialogOnce)
{
    openMovie();
    showEditor(true);
    struct ShowCounter : QObject {
        int count = 0;
        bool eventFilter(QObject* watched, QEvent* event) override
        {
            if (event->type() == QEvent::Show && watched->objectName() == QLatin1String("FormPytanie03PrzesNap")) {
                ++count;
                QMetaObject::invokeMethod(watched, "reject", Qt::QueuedConnection);
            }
            return false;
        }
    };
    // Pressed on the X server's keyboard, so the keys come with their X key codes.
    const struct {
        QStringList keys;
        int dialogs;
        bool tracking;
    } keys[] = {
        {{"Control_L", "slash"}, 1, false},
        {{"Control_L", "KP_Divide"}, 1, false},
        {{"KP_Divide"}, 0, true},
    };
    for (const auto& key : keys) {
        SCOPED_TRACE(key.keys.join(u'+').toStdString());
        if (item("TBXSledzenieNapisow1")->isChecked())
            item("TBXSledzenieNapisow1")->trigger();
        FormTavimor->SynEdit->setLines({QStringLiteral("{0}{50}first")});
        FormTavimor->SynEdit->setCaret({.column = 1, .line = 1});
        FormTavimor->SynEdit->setFocus();
        ShowCounter counter;
        qApp->installEventFilter(&counter);
        ASSERT_TRUE(X11Windows::pressKeys(key.keys));
        QTest::qWait(300);
        qApp->removeEventFilter(&counter);
        EXPECT_EQ(counter.count, key.dialogs);
        EXPECT_EQ(item("TBXSledzenieNapisow1")->isChecked(), key.tracking);
        EXPECT_EQ(FormTavimor->SynEdit->line(0), QStringLiteral("{0}{50}first"));
    }
}

// Insert with a reaction time moves the subtitle's start and its end by the same frames.
TEST_F(MenusX11, InsertWithAReactionTimeKeepsTheDisplayTimeInFrames)
{
    openMovie();
    showEditor(true);
    ini().ReactionSpeed = 0.3;
    ini().LeaveFramesDifference = true;
    FormTavimor->SynEdit->setLines({QStringLiteral("{100}{150}Text")});
    FormTavimor->SynEdit->setCaret({.column = 1, .line = 1});
    FormTavimor->SynEdit->setFocus();
    player().SetCurrentPosition(10.0);
    QTest::keyClick(window(), Qt::Key_Insert);
    // 9.7 s at 25 frames a second is the tie 242.5, rounded up as every tie is.
    EXPECT_EQ(FormTavimor->SynEdit->line(0), QStringLiteral("{243}{293}Text"));
}

TEST_F(MenusX11, AnItemsKeyWinsOverTheMenuBarsMnemonic)
{
    // The English menu bar has "&Edit" and "&Subtitles".
    const struct {
        Qt::Key key;
        const char* item;
    } keys[] = {{Qt::Key_E, "TBXKompaktowy1"}, {Qt::Key_S, "TBXZapiszaktualneustawieniajakodomylne1"}};
    for (const auto& key : keys) {
        SCOPED_TRACE(key.item);
        QSignalSpy triggered(item(key.item), &QAction::triggered);
        QTest::keyClick(window(), key.key, Qt::AltModifier);
        EXPECT_EQ(triggered.count(), 1);
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    }
}

TEST_F(MenusX11, AShortcutWhileTheFindWindowIsOpenDoesNothing)
{
    showEditor(true);
    FormTavimor->ZnajdzTekst1Click();
    ASSERT_GT(AppInfo->ModalCount, 0);
    FormTavimor->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(FormTavimor));
    QSignalSpy triggered(item("TBXStayOnTop"), &QAction::triggered);
    QTest::keyClick(window(), Qt::Key_F6);
    QTest::keyClick(window(), Qt::Key_E, Qt::ControlModifier);
    EXPECT_EQ(triggered.count(), 0);
    EXPECT_TRUE(item("TBXPokazujedytor1")->isChecked());
    EXPECT_FALSE(item("TBXStayOnTop")->isChecked());
}

// Ctrl+C in a message box copies what it says, over the main window and over a dialog
// alike, and the window's own keys stay refused meanwhile (its Copy item does not run).
TEST_F(MenusX11, CtrlCInAMessageBoxCopiesWhatItSaysAlsoOverADialog)
{
    const RunningWindowManager windowManager;
    ASSERT_TRUE(windowManager.running());
    showEditor(true); // the window's Copy item, Ctrl+C, is enabled
    QSignalSpy windowCopy(item("TBXKopiuj1"), &QAction::triggered);
    struct Shown {
        QString says;   // the box's caption and text
        QString copied; // the clipboard after Ctrl+C in it
    };
    const auto copyAndClose = [](Shown& shown) {
        return [&shown](QMessageBox* box) {
            if (QTest::qWaitForWindowActive(box)) {
                QApplication::clipboard()->clear();
                QTest::keyClick(box->windowHandle(), Qt::Key_C, Qt::ControlModifier);
                QCoreApplication::processEvents();
                shown = {box->windowTitle() + u'\n' + box->text(), QApplication::clipboard()->text()};
            }
            box->button(QMessageBox::Ok)->click();
        };
    };

    Shown overWindow;
    AnswerNextModal<QMessageBox>(copyAndClose(overWindow));
    FormTavimor->Copies->ProcessArguments({moviePath(QStringLiteral("missing.avi"))}); // "cannot find the file"

    Shown overDialog;
    AnswerNextModal<TFormSkin>([&](TFormSkin* dialog) {
        dialog->EditTrV->setText(QStringLiteral("99")); // out of range: a warning
        AnswerNextModal<QMessageBox>(copyAndClose(overDialog));
        QTest::mouseClick(dialog->Button1, Qt::LeftButton);
        dialog->reject();
    });
    FormTavimor->Skra1Click();

    for (const Shown* shown : {&overWindow, &overDialog}) {
        ASSERT_FALSE(shown->says.isEmpty());
        const QStringList says = shown->says.split(u'\n');
        for (const QString& part : says)
            EXPECT_TRUE(shown->copied.contains(part)) << shown->copied.toStdString() << " lacks " << part.toStdString();
        EXPECT_TRUE(shown->copied.startsWith(QStringLiteral("-----"))) << shown->copied.toStdString();
    }
    EXPECT_EQ(windowCopy.count(), 0);
    QApplication::clipboard()->clear();
}

// The skin `background` tiled from a bar's corner, as its background brush paints it,
// against what the screen shows of the bar's own pixels (`own`, in the bar's
// coordinates): the mean difference of a colour channel, once the two agree (or the wait
// ends).
double DifferenceFromSkin(const QWidget* bar, const QRegion& own, const QPixmap& background)
{
    QImage expected(bar->size(), QImage::Format_RGB32);
    QPainter(&expected).fillRect(expected.rect(), QBrush(background));
    double difference = 255;
    (void)QTest::qWaitFor(
        [&] {
            QCoreApplication::processEvents();
            const QPoint corner = bar->mapTo(bar->window(), QPoint(0, 0));
            const QImage shown = QGuiApplication::primaryScreen()
                                     ->grabWindow(bar->window()->winId(), corner.x(), corner.y(), bar->width(),
                                                  bar->height())
                                     .toImage()
                                     .convertToFormat(QImage::Format_RGB32);
            double sum = 0;
            int count = 0;
            for (const QRect& r : own)
                for (int y = r.top(); y <= r.bottom(); ++y)
                    for (int x = r.left(); x <= r.right(); ++x) {
                        const QRgb a = shown.pixel(x, y);
                        const QRgb b = expected.pixel(x, y);
                        sum += std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) +
                               std::abs(qBlue(a) - qBlue(b));
                        count += 3;
                    }
            difference = count ? sum / count : 255;
            return difference < 8;
        },
        WaitMs);
    return difference;
}

class SkinBehindMenusX11 : public MenusX11 {
protected:
    void SetUp() override
    {
        MenusX11::SetUp();
        QImage skin(64, 40, QImage::Format_RGB32);
        for (int y = 0; y < skin.height(); ++y)
            for (int x = 0; x < skin.width(); ++x)
                skin.setPixel(x, y, qRgb(200 + x / 2, 120 + 3 * y, 60 + x));
        QDir().mkpath(programDir() + QStringLiteral("/skins"));
        ASSERT_TRUE(skin.save(programDir() + QStringLiteral("/skins/warm.bmp")));
        ini().SkinFileName = QStringLiteral("warm.bmp");
        ini().UseSkinOnMenu = true;
        FormTavimor->Skin->ApplySkin();
        ASSERT_FALSE(background().isNull());
    }
    const QPixmap& background() const { return FormTavimor->Toolbars->DockBackground; }
};

// With the skin behind menus and toolbars, every toolbar of the main window shows the skin
// around its buttons, as the menu bar does.
TEST_F(SkinBehindMenusX11, TheToolbarsShowTheSkinAroundTheirButtons)
{
    const QList<QToolBar*> bars = FormTavimor->Toolbars->MainToolbars();
    ASSERT_FALSE(bars.isEmpty());
    for (QToolBar* bar : bars) {
        if (!bar->isVisible())
            continue;
        SCOPED_TRACE(qPrintable(bar->objectName()));
        // Only the toolbar's own pixels count: not its handle, buttons or separators.
        QStyleOptionToolBar option;
        option.initFrom(bar);
        option.features = QStyleOptionToolBar::Movable;
        if (bar->orientation() == Qt::Horizontal)
            option.state |= QStyle::State_Horizontal;
        QRegion own(bar->rect());
        own -= bar->style()->subElementRect(QStyle::SE_ToolBarHandle, &option, bar);
        for (const QWidget* child : bar->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (child->isVisible())
                own -= child->geometry();
        const double difference = DifferenceFromSkin(bar, own, background());
        EXPECT_LT(difference, 8) << "the toolbar differs from the skin by " << difference;
    }
}

// The menu bar shows the skin across its whole width and height, in every toolbar theme:
// between its titles and after the last, down to its bottom row, as under the titles.
TEST_F(SkinBehindMenusX11, TheMenuBarShowsTheSkinBetweenAndAfterItsTitles)
{
    QMenuBar* bar = FormTavimor->menuBar();
    ASSERT_TRUE(bar->isVisible());
    for (const char* theme : {"Default", "OfficeXP", "Stripes"}) {
        SCOPED_TRACE(theme);
        ini().Theme = QLatin1String(theme);
        FormTavimor->Toolbars->ApplyIconTheme();
        QRegion own(bar->rect());
        for (QAction* title : bar->actions())
            if (title->isVisible())
                own -= bar->actionGeometry(title);
        ASSERT_FALSE(own.isEmpty());
        const double difference = DifferenceFromSkin(bar, own, background());
        EXPECT_LT(difference, 8) << "the menu bar differs from the skin by " << difference;
        // Its bottom row too, where a line under the empty part would be.
        const QRegion bottom = own & QRect(0, bar->height() - 1, bar->width(), 1);
        ASSERT_FALSE(bottom.isEmpty());
        const double bottomDifference = DifferenceFromSkin(bar, bottom, background());
        EXPECT_LT(bottomDifference, 8) << "the menu bar's bottom row differs from the skin by " << bottomDifference;
    }
}

} // namespace

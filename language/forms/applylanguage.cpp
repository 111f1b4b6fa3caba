// Applying a language file to the windows of a form code, with the texts that the walk
// over components cannot reach.
#include "language/applylanguage.h"

#include "language/forms/translateform.h"
#include "language/langstr.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QListWidget>
#include <QLocale>
#include <QPointer>
#include <QRegularExpression>
#include <QToolBar>
#include <QToolButton>
#include <QTranslator>
#include <QTreeWidget>
#include <QWidget>

namespace {

// Items that take the caption of a twin item of the main window: target, source.
const std::pair<const char*, const char*> twinItems[] = {
    {"TBXNowy2", "TBXNowy1"},
    {"TBXOtwrzplikznapisami1", "TBXOpen1"},
    {"TBXZnajdtekst1", "TBXZnajdzTekst1"},
    {"TBXZnajdkrtkowywietlanynapis1", "TBXZnajdszybkinapis1"},
    {"TBXZnajdprzerwwwywnapisw1", "TBXZnajdd1"},
    {"TBXZnajdnastpny1", "TBXZnajdznastepny1"},
    {"TBXPrzejddoklatki1", "TBXZnajdramk1"},
    {"TBXKopiuj2", "TBXKopiuj1"},
    {"TBXWklej2", "TBXWklej1"},
    {"TBXWytnij2", "TBXWytnij1"},
    {"TBXOtwzplikwideo1", "TBXOtwrzplikwideo1"},
    {"TBXPau1", "TBXPauzaOdtwarzaj1"},
    {"TBXSkoczdoklatki1", "TBXSkokdowybranejklatkifilmu1"},
    {"TBXWaciwociplikuwideo1", "TBXWlasciwosciplikuwideo1"},
    {"TBXTrybpelonoera1", "TBXTrybpe1"},
};

// Toolbar buttons of the main window and the menu items whose captions they show.
const std::pair<const char*, const char*> toolbarButtons[] = {
    {"TBXTBOpenVideo", "TBXOtwrzplikwideo1"},
    {"TBXTBOpenSubs", "TBXOpen1"},
    {"TBXTBNew", "TBXNowy1"},
    {"TBXTBSave", "TBXZapisz1"},
    {"TBXTBShowEditor", "TBXPokazujedytor1"},
    {"TBXTBFind", "TBXSzukaj1"},
    {"TBXTBDefaultFormat", "TBXActiveSubtitlesFormat"},
    {"TBXTBSubTrace", "TBXSledzenieNapisow1"},
    {"TBXTBConvertSubs", "TBXKonwertujformatnapisw1"},
    {"TBXTBAddTime", "TBXDodajodejmijklatki1"},
    {"TBXTBShowTime", "TBXZmieiloklatekwywietlanianapisu1"},
    {"TBXTBChapters", "TBXRozdzialy1"},
    {"TBXTBShowSubs", "TBXWywietlajnapisy1"},
    {"TBXTBFullScreen", "TBXTrybpe1"},
    {"TBXTBShDown", "TBXWyczkomputerposkoczeniufilmu1"},
    {"TBXTBShDownTime", "TBXWylacznikCzasowyKompa1"},
    {"TBXTBConfig", "TBXUstawieniaprogramu1"},
    {"TBXTBClose", "TBXExit1"},
};

// Control-panel items and the main-window items whose captions they take.
const std::pair<const char*, const char*> panelItems[] = {
    {"TBXSkoczdo1", "TBXSkokdowybranejklatkifilmu1"},
    {"TBXRozdzialy1", "TBXRozdzialy1"},
    {"TBXWaciwoci1", "TBXWlasciwosciplikuwideo1"},
    {"TBXPrzezroczystenapisy1", "TBXPrzezroczystenapisy1"},
    {"TBXZamknij1", "TBXExit1"},
    {"TBXOprogramie1", "TBXInformacjeoprogramie1"},
};

// Pictures of the slider panel and the sliders whose hints they take.
const std::pair<const char*, const char*> sliderPictures[] = {
    {"ImageBalance", "KVTrackBarBalance"},
    {"ImageSpeed", "KVTrackBarSpeed"},
    {"ImageZoom", "KVTrackBarZoom"},
    {"ImageFont", "KVTrackBarFont"},
    {"ImageFontElevation", "KVTrackBarFontElevation"},
    {"ImageMovieElevation", "KVTrackBarMovieElevation"},
    {"ImageMovieHeightRatio", "KVTrackBarMovieHeightRatio"},
    {"ImageMovieHorizonPos", "KVTrackBarMovieHorizonPos"},
    {"ImageSubtitlesWidth", "KVTrackBarSubtitlesWidth"},
};

// Menu items of the slider panel named after a slider's hint.
const std::pair<const char*, const char*> sliderItems[] = {
    {"TBXVolume2", "KVTrackBarVolume"},
    {"TBXBalance2", "KVTrackBarBalance"},
    {"TBXItemSpeed", "KVTrackBarSpeed"},
    {"TBXZoom2", "KVTrackBarZoom"},
    {"TBXMovieHeightRatio2", "KVTrackBarMovieHeightRatio"},
    {"TBXVerticalMoviePosition2", "KVTrackBarMovieElevation"},
    {"TBXHorizontalMoviePosition2", "KVTrackBarMovieHorizonPos"},
    {"TBXFontSize2", "KVTrackBarFont"},
    {"TBXFontElevation2", "KVTrackBarFontElevation"},
    {"TBXSubtitlesWidth2", "KVTrackBarSubtitlesWidth"},
};

// The one place the handler is kept. Being a static inside a function it is made on first use, and
// handing out a reference lets SetMissingLanguageFileHandler assign to it. Until something is set
// it is empty, so ApplyLanguage tests it before calling it.
MissingLanguageFileHandler& missingFileHandler()
{
    static MissingLanguageFileHandler handler;
    return handler;
}

// An absent component and one with an empty caption both give the empty text. Code that copies a
// caption and must not blank its target therefore looks for the source with FindComponent first.
QString caption(QWidget* window, const char* name)
{
    QObject* component = FindComponent(window, QLatin1String(name));
    return component ? ComponentCaption(component) : QString();
}

QString hint(QWidget* window, const char* name)
{
    QObject* component = FindComponent(window, QLatin1String(name));
    return component ? ComponentHint(component) : QString();
}

// Sets the text as it comes, the empty one too; a window without the component is passed over, so
// the tables may name items that a window lacks.
void setCaption(QWidget* window, const QString& name, const QString& text)
{
    if (QObject* component = FindComponent(window, name))
        SetComponentCaption(component, text);
}

void setHint(QWidget* window, const char* name, const QString& text)
{
    if (QObject* component = FindComponent(window, QLatin1String(name)))
        SetComponentHint(component, text);
}

// The fix-ups' reading: the empty text (or the default named) when absent, set as read.
QString read(const IniFile& reader, const char* section, const char* key, const QString& def = QString())
{
    return reader.readString(QLatin1String(section), QLatin1String(key), def);
}

// Gives components captions from a section other than their own window's: the name "Label12" is
// looked up as "Label12_Cpt" in the section passed in. Unlike TranslateForm, which leaves a
// caption alone when the key is absent, this sets the empty text then.
void setCaptionFrom(QWidget* window, const IniFile& reader, const char* section, std::initializer_list<const char*> names)
{
    for (const char* name : names)
        setCaption(window, QLatin1String(name), read(reader, section, (QByteArray(name) + "_Cpt").constData()));
}

// The order of the keys is the order of the columns, starting at column 0, so it has to match the
// columns of the list. A key the file lacks gives an empty heading.
void setColumnHeadings(QWidget* window, const char* list, const IniFile& reader, const char* section,
                       std::initializer_list<const char*> keys)
{
    // A component that is absent or of another class ends up as null here, and the call does
    // nothing.
    auto* tree = qobject_cast<QTreeWidget*>(FindComponent(window, QLatin1String(list)));
    if (!tree)
        return;
    int column = 0;
    for (const char* key : keys)
        tree->headerItem()->setText(column++, read(reader, section, key));
}

// A list's items made anew from the language file, so translating again gives the same
// list. A list box keeps the height of its items and its current row.
void fillList(QObject* list, const IniFile& reader, const char* section,
              std::initializer_list<std::pair<const char*, const char*>> keys)
{
    QStringList items;
    for (const auto& [key, def] : keys)
        items.append(read(reader, section, key, QString::fromUtf8(def)));
    if (auto* listBox = qobject_cast<QListWidget*>(list)) {
        // The row and the size are taken before clear(), which deletes the items and with them
        // both values.
        const int row = listBox->currentRow();
        // The first item's size serves for all the new ones. A list that was empty gives an
        // invalid QSize, which leaves the height to the view.
        const QSize itemSize = listBox->count() > 0 ? listBox->item(0)->sizeHint() : QSize();
        listBox->clear();
        for (const QString& text : items)
            (new QListWidgetItem(text, listBox))->setSizeHint(itemSize);
        // The selection comes back by number, not by text, as the texts have changed with the
        // language. A row of -1 means nothing was selected and selects nothing.
        listBox->setCurrentRow(row);
    } else if (auto* combo = qobject_cast<QComboBox*>(list)) {
        combo->clear();
        combo->addItems(items);
    }
}

// The more-buttons arrow of a toolbar.
void setChevronHint(QWidget* form, const char* toolbar, const QString& text)
{
    if (!form)
        return;
    auto* bar = form->findChild<QToolBar*>(QLatin1String(toolbar));
    if (!bar)
        return;
    // This is the name Qt itself gives the button. FindComponent would not find it, because the
    // walk over components leaves out names that begin with "qt_", so it is searched for directly
    // in the toolbar.
    if (auto* chevron = bar->findChild<QToolButton*>(QStringLiteral("qt_toolbar_ext_button")))
        SetComponentHint(chevron, text);
}

// A toolbar's name: the menu that lists the toolbars shows it, assistive tools read it.
void nameToolbar(QWidget* form, const char* toolbar, const QString& name)
{
    auto* bar = form ? form->findChild<QToolBar*>(QLatin1String(toolbar)) : nullptr;
    // An empty name, from a language file without the key, keeps the toolbar's present one, and an
    // unchanged name sends no event.
    if (!bar || name.isEmpty() || bar->windowTitle() == name)
        return;
    bar->setWindowTitle(name);
    // Sent after the title is set, so a tool that answers the event by asking for the name gets
    // the new one.
    QAccessibleEvent named(bar, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&named);
}

// Qt's own texts (the standard buttons of message boxes, file dialogs) follow the
// language the file names as "Locale" of [StdButtons], from the translations the desktop
// has installed for Qt; without that key, for English, or without those translations,
// Qt's English. The names of file types the file dialogs show follow it too: Qt takes
// them in the default locale's language (the program's own numbers do not depend on it).
void applyToolkitLanguage(const IniFile& reader)
{
    // The translator in use, remembered from one language change to the next. It is a child of the
    // application object, so the application may delete it first; the QPointer then turns null
    // instead of pointing at a deleted object.
    static QPointer<QTranslator> installed;
    const QString name = reader.readString(QStringLiteral("StdButtons"), QStringLiteral("Locale"));
    // A name that QLocale does not know gives the C locale as well, so it is handled as English
    // below.
    const QLocale locale = name.isEmpty() ? QLocale::c() : QLocale(name);
    const bool english = locale.language() == QLocale::English || locale.language() == QLocale::C;
    QLocale::setDefault(english ? QLocale::c() : locale);
    // The old translator goes before the new language is looked at. Otherwise a change from, say,
    // German to English, which installs nothing, would leave the German texts in place.
    if (installed) {
        QCoreApplication::removeTranslator(installed);
        delete installed;
    }
    if (!english) {
        auto* translator = new QTranslator(QCoreApplication::instance());
        // The file name is put together from these parts: for the locale "de" Qt looks for
        // qtbase_de.qm in its translations folder.
        if (translator->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                             QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
            QCoreApplication::installTranslator(translator);
            // Remembered only when the load worked, so the next call removes just what was really
            // installed.
            installed = translator;
        } else {
            delete translator;
        }
    }
    // The names of a file dialog's side panel are made when it is built: the dialogs
    // already made name their places again.
    for (QWidget* widget : QApplication::allWidgets())
        if (auto* dialog = qobject_cast<QFileDialog*>(widget))
            dialog->setSidebarUrls(dialog->sidebarUrls());
}

// Runs after TranslateForm has been through both windows, since most steps copy captions from one
// item to another and would otherwise copy the former language. The player may be null; the steps
// that use it then do nothing.
void fixUpMainWindow(QWidget* main, QWidget* player, const IniFile& reader)
{
    // Comes first because the file label below takes its text from LangStr, which has to hold the
    // new language by then.
    LoadMessageTable(reader);
    applyToolkitLanguage(reader);
    if (auto* label = FindComponent(main, QStringLiteral("LabelFileName"))) {
        // A label that names an existing file is showing the user's file and stays. Anything else
        // in it is taken for the "no file" text, perhaps in the former language, and is replaced.
        if (!QFileInfo(ComponentCaption(label)).isFile())
            SetComponentCaption(label, LangStr[LangId::LabelDefaultFileName]);
    }
    // Read from the button itself, whose hint TranslateForm has already set if the file has one.
    LangStr[LangId::ShowSubsHint] = hint(main, "TBXTBShowSubs");

    // A twin whose source is absent keeps its own caption; without the check caption() would give
    // the empty text and blank it. The marks "&" and "..." are copied along, as both are menu
    // items.
    for (const auto& [target, source] : twinItems)
        if (FindComponent(main, QLatin1String(source)))
            setCaption(main, QLatin1String(target), caption(main, source));

    // Numbered items are made from their stem each time, so a second language change
    // numbers the stem again rather than the numbered caption.
    const QString section = main->objectName();
    // Each stem names ten items, 0 to 9. The file holds the stem under item 0: "Bookmark" in
    // TBXZakl0_Cpt gives "Bookmark 1" to "Bookmark 9" and then "Bookmark 0". Without item 0 in the
    // window the whole group is left alone.
    for (const char* stemItem : {"TBXZakl", "TBXZaklPrzejdz"}) {
        const QString zero = QLatin1String(stemItem) + u'0';
        QObject* zeroItem = FindComponent(main, zero);
        if (!zeroItem)
            continue;
        QString stem = reader.readString(section, zero + QLatin1String("_Cpt"));
        // Without the key the stem comes from the design caption of item 0, where "Bookmark 0"
        // gives "Bookmark". The present caption would not do, as it may be from a language chosen
        // earlier.
        if (stem.isEmpty())
            stem = NumberedItemStem(DesignCaption(zeroItem));
        for (int digit = 1; digit <= 9; ++digit)
            setCaption(main, QLatin1String(stemItem) + QString::number(digit), stem + u' ' + QString::number(digit));
        SetComponentCaption(zeroItem, stem + QLatin1String(" 0"));
    }
    // One template serves all ten items: "Monitor %N" gives "Monitor 3" for the third.
    // TranslateForm has just put the raw template, "%N" included, on the first item, so the loop
    // starts at 1 to replace that too.
    const QString monitorTemplate = reader.readString(section, QStringLiteral("TBXMonitor1_Cpt"));
    for (int monitor = 1; monitor <= 10; ++monitor) {
        QObject* item = FindComponent(main, QStringLiteral("TBXMonitor%1").arg(monitor));
        if (!item)
            continue;
        // Without a template each item goes back to its own design caption, and "%N" is replaced
        // there as well if it occurs.
        const QString text = monitorTemplate.isEmpty() ? DesignCaption(item) : monitorTemplate;
        SetComponentCaption(item, QString(text).replace(QStringLiteral("%N"), QString::number(monitor)));
    }

    // The menu caption loses its marks on the way: "&Open..." on the menu item becomes "Open" on
    // the button. A button whose menu item is absent keeps its caption.
    for (const auto& [button, item] : toolbarButtons)
        if (FindComponent(main, QLatin1String(item)))
            setCaption(main, QLatin1String(button), StripMenuMarks(caption(main, item)));

    static const std::pair<const char*, const char*> dialogs[] = {
        {"Open", "TBXOpen1"}, {"Save", "TBXZapisz1"}, {"OpenVideo", "TBXOtwrzplikwideo1"}};
    // The dialogs are searched for with findChild because the walk behind FindComponent stops at
    // child widgets that are windows of their own.
    for (const auto& [dialog, item] : dialogs)
        if (auto* window = main->findChild<QWidget*>(QLatin1String(dialog)))
            window->setWindowTitle(StripMenuMarks(caption(main, item)));

    // One text for the arrows of all toolbars, read from the main window's section even for those
    // on other windows.
    const QString more = read(reader, "FormTavimor", "ToolBarMoreButtons");
    for (const char* bar : {"TBXToolbarFiles", "TBXToolbarEditor", "TBXToolbarMovie", "TBXToolbarApp"}) {
        nameToolbar(main, bar, read(reader, "FormTavimor", (QByteArray(bar) + "_Cpt").constData()));
        setChevronHint(main, bar, more);
    }
    for (const char* bar : {"TBXToolbarNavigators", "TBXToolbarVolume"})
        setChevronHint(player, bar, more);
    // FindForm gives null for a form that has not been made yet, and setChevronHint accepts that.
    // Such a toolbar gets its text only when this runs again with the form present.
    QWidget* panel = FindForm(QStringLiteral("FormControlPanel"));
    for (const char* bar : {"TBXToolbarFSNavigators", "TBXToolbarFS"})
        setChevronHint(panel, bar, more);
    setChevronHint(FindForm(QStringLiteral("FormPlayLista")), "TBXToolbaPL", more);
}

// Takes captions from the main window as they stand at this moment. The main window therefore has
// to be translated before the control panels; in the other order the panel would show the former
// language. Without a main window these captions stay as TranslateForm left them.
void fixUpControlPanels(QWidget* panel, QWidget* sliders, const IniFile& reader)
{
    QWidget* main = FindForm(QStringLiteral("FormTavimor"));
    if (main)
        for (const auto& [item, source] : panelItems)
            if (FindComponent(main, QLatin1String(source)))
                setCaption(panel, QLatin1String(item), caption(main, source));

    if (sliders) {
        // Three pictures share one hint, read from ImageVolume. The other pictures take the hint
        // of their slider, so a change of a slider's hint in the language file reaches its picture
        // and its menu item.
        const QString volume = hint(sliders, "ImageVolume");
        setHint(sliders, "ImageVolumeMS", volume);
        setHint(sliders, "ImageVolumeMute", volume);
        for (const auto& [image, slider] : sliderPictures)
            setHint(sliders, image, hint(sliders, slider));
        // The part in brackets belongs to the hint and not to a menu: a hint "Volume (Up/Down)"
        // gives the caption "Volume".
        for (const auto& [item, slider] : sliderItems)
            setCaption(sliders, QLatin1String(item), StripParenthesised(hint(sliders, slider)));
    }

    setHint(panel, "TBXItemPlayLista", read(reader, "FormTavimor", "TBXItemPlayLista_Hnt"));
    // The hint is the one the player window shows, so that window has to be translated first too.
    // If it does not exist, the hint is set to the empty text.
    setHint(panel, "TBXItemSpeak", hint(FindForm(QStringLiteral("FormMP")), "TBXItemSpeak"));

    if (sliders && main) {
        // Builds "Text (Ctrl+D)" from the action's present caption and shortcut. PortableText
        // writes the key names the same way in every language. An item that is not found gives the
        // empty text, which clears the hint.
        const auto withShortcut = [main](const char* name) {
            auto* action = qobject_cast<QAction*>(FindComponent(main, QLatin1String(name)));
            if (!action)
                return QString();
            return action->text() + QLatin1String(" (") + action->shortcut().toString(QKeySequence::PortableText)
                + u')';
        };
        setHint(sliders, "SpeedButtonClr", withShortcut("TBXTrsUsun1"));
        setHint(sliders, "SpeedButtonSave", withShortcut("TBXZapiszustawieniawideojakodomylne1"));
    }
}

void fixUpOptions(QWidget* options, const IniFile& reader)
{
    const char* section = "FormUstawienia";
    // The rows are made in the order of these keys and fillList restores the selection by number,
    // so moving a key gives the kept row another text. An empty default means that a key absent
    // from the file leaves a row without text.
    fillList(FindComponent(options, QStringLiteral("ListBox1")), reader, section,
             {{"General", ""}, {"Editor", ""}, {"Edition", ""}, {"Subtitles", ""}, {"SubtitlesAppearance", ""},
              {"Movie", ""}, {"FullScreen", ""}, {"FullScreenAppearance", ""}, {"ToolBar", ""}, {"Associations", ""}});
    // The only list here with defaults of its own: a language file without these keys still shows
    // readable priorities.
    fillList(FindComponent(options, QStringLiteral("ComboBoxPriority")), reader, section,
             {{"PriorRealtime", "Realtime"}, {"PriorHigh", "High"}, {"PriorNormal", "Normal"}, {"PriorIdle", "Low"}});
    // Both labels borrow the word for minutes from the section of another window.
    const QString minutes = read(reader, "FormStatistics", "LabelMinut_Cpt");
    setCaption(options, QStringLiteral("LabelLen"), minutes);
    setCaption(options, QStringLiteral("LabelCloseLen"), minutes);
    fillList(FindComponent(options, QStringLiteral("ComboBoxCharset")), reader, section,
             {{"chs1", ""}, {"chs2", ""}, {"chs3", ""}, {"chs4", ""}, {"chs5", ""}, {"chs6", ""}, {"chs7", ""},
              {"chs8", ""}});
    fillList(FindComponent(options, QStringLiteral("ComboBoxShutDownKind")), reader, section,
             {{"SD_Poweroff", ""}, {"SD_Logoff", ""}, {"SD_Reboot", ""}, {"SD_Suspend", ""}, {"SD_Hibernate", ""},
              {"SD_Monitoroff", ""}});
    // Only the built-in icon set has a name of the language; the installed sets keep theirs.
    auto* icons = qobject_cast<QComboBox*>(FindComponent(options, QStringLiteral("ComboBoxSelectIcons")));
    const QString builtIn = read(reader, section, "InternalIcons");
    // Only the text of entry 0 is changed, so the other entries and the selection remain. Without
    // the key the entry keeps its present name.
    if (icons && icons->count() > 0 && !builtIn.isEmpty())
        icons->setItemText(0, builtIn);
}

void fixUpSearchWindow(QWidget* search, const IniFile& reader)
{
    // Its status texts are read by the window itself when it is opened.
    const char* section = "FormSubtitlesSearch";
    // The lists share key names, so one "ClmnOrigTit" in the file heads a column in both title
    // lists. The keys stand in column order, and that order differs between the two subtitle
    // lists: after ClmnLang one goes on with ClmnFps, the other with ClmnRes.
    setColumnHeadings(search, "ListViewTitlesZV", reader, section, {"ClmnOrigTit", "ClmnPolTit", "ClmnSubsCount"});
    setColumnHeadings(search, "ListViewSubsZV", reader, section,
                      {"ClmnSubsID", "ClmnLang", "ClmnFps", "ClmnFormat", "ClmnCD", "ClmnDate", "ClmnUser",
                       "ClmnOpinion", "ClmnInfo"});
    setColumnHeadings(search, "ListViewTitlesBK", reader, section, {"ClmnOrigTit", "ClmnPolTit", "ClmnImdb"});
    setColumnHeadings(search, "ListViewSubsBK", reader, section,
                      {"ClmnSubsID", "ClmnLang", "ClmnRes", "ClmnFps", "ClmnFormat", "ClmnCD", "ClmnDate",
                       "ClmnUser", "ClmnDownCount", "ClmnInfo"});
}

// The form codes that have texts in a language file, both ends of each range included: 17 and 101
// are in. For a code that is not listed ApplyLanguage returns true and leaves the window
// untouched.
bool translatesSomething(int formCode)
{
    return (formCode >= 1 && formCode <= 17) || (formCode >= 101 && formCode <= 121)
        || formCode == FormCode::Find || formCode == FormCode::Replace;
}

// Asked by ApplyLanguage, which sets the box's caption, and by FixedUpKeys, which reports its key,
// so one list keeps the two in step.
bool hasSaveAsDefaultBox(int formCode)
{
    switch (formCode) {
    case FormCode::Pytanie04CzasWysw:
    case FormCode::Pytanie13PolaczNapisy:
    case FormCode::Pytanie16OgrDlugoscWiersza:
    case FormCode::Pytanie17Wiersze:
    case FormCode::Pytanie18SAMIconvert:
    case FormCode::Pytanie19SAMIExport:
    case FormCode::Pytanie21PLConvert:
        return true;
    default:
        return false;
    }
}

} // namespace

// Replaces the handler set before; an empty one means that a missing file is no longer announced,
// while ApplyLanguage still returns false when it has no texts to go on with.
void SetMissingLanguageFileHandler(MissingLanguageFileHandler handler)
{
    missingFileHandler() = std::move(handler);
}

// The message is fixed English, as the file that would supply a translation is the one missing. Of
// the name passed in only the last part is used: "old\polish.lng" is shown as polish.lng in the
// language folder.
QString MissingLanguageFileText(const QString& fileName)
{
    // The folder and the name as they are written: a name in another case is another file.
    const QString name = QFileInfo(QString(fileName).replace(u'\\', u'/')).fileName();
    return u'"' + QDir(LanguageFolder()).filePath(name)
        + QLatin1String("\" doesn't exist!\nApplication will be terminated!");
}

// Makes a title or button text of a menu caption: "&Save as..." becomes "Save as". The dots are
// removed only as three separate full stops.
QString StripMenuMarks(const QString& text)
{
    QString out = text;
    out.remove(u'&');
    out.remove(QStringLiteral("..."));
    return out;
}

QString StripParenthesised(const QString& text)
{
    QString out = text;
    const qsizetype open = out.indexOf(u'(');
    const qsizetype close = out.indexOf(u')');
    // Only the first "(" and the first ")" count, and only in that order; a text such as "a) b (c"
    // keeps its brackets. In "Volume (Up/Down)" they are at 7 and 15, so 9 characters go.
    if (open >= 0 && close > open)
        out.remove(open, close - open + 1);
    // Removes the space that stood before the bracket, and any other blank or control character at
    // the end. Blanks at the start stay.
    while (!out.isEmpty() && out.back() <= u' ')
        out.chop(1);
    return out;
}

QString NumberedItemStem(const QString& caption)
{
    // The number counts only at the very end and with a blank before it: "Bookmark 0" gives
    // "Bookmark", while "Bookmark0" stays whole.
    static const QRegularExpression number(QStringLiteral("\\s+\\d+$"));
    return QString(caption).remove(number);
}

// The keys of a form whose texts the fix-ups set from elsewhere, so that a value under the
// component's own key does not last. Rows added to the tables above are taken up here by
// themselves; names written out in a fix-up have to be repeated here by hand.
QStringList FixedUpKeys(int formCode)
{
    QStringList keys;
    // Takes the first name of each pair, the item that is written to; the source's key is still
    // read in the normal way.
    const auto add = [&keys](const auto& table, const char* suffix) {
        for (const auto& [target, source] : table)
            keys.append(QLatin1String(target) + QLatin1String(suffix));
    };
    if (formCode == FormCode::MainAndPlayer) {
        add(twinItems, "_Cpt");
        add(toolbarButtons, "_Cpt");
        keys.append(QStringLiteral("LabelFileName_Cpt"));
        // Starts at 1 because the key of item 0 is really used: it holds the stem.
        for (int n = 1; n <= 9; ++n)
            keys << QStringLiteral("TBXZakl%1_Cpt").arg(n) << QStringLiteral("TBXZaklPrzejdz%1_Cpt").arg(n);
        // Starts at 2 because the key of the first monitor holds the template for all of them.
        for (int n = 2; n <= 10; ++n)
            keys << QStringLiteral("TBXMonitor%1_Cpt").arg(n);
    } else if (formCode == FormCode::ControlPanels) {
        add(panelItems, "_Cpt");
        add(sliderPictures, "_Hnt");
        add(sliderItems, "_Cpt");
        for (const char* name : {"ImageVolumeMS", "ImageVolumeMute", "TBXItemPlayLista", "TBXItemSpeak",
                                 "SpeedButtonClr", "SpeedButtonSave"})
            keys.append(QLatin1String(name) + QLatin1String("_Hnt"));
    } else if (formCode == FormCode::ChapterEditor) {
        // The same names that ApplyLanguage hands to setCaptionFrom for this form; the two lists
        // have to change together, as in the two branches below.
        keys << QStringLiteral("SpeedButton1_Cpt") << QStringLiteral("Label12_Cpt") << QStringLiteral("Label13_Cpt")
             << QStringLiteral("Label14_Cpt");
    } else if (formCode == FormCode::Skin) {
        keys << QStringLiteral("CheckBoxSkinMenu_Cpt");
    } else if (formCode == FormCode::Pytanie14SetFormat) {
        for (const char* name : {"Label1", "Label2", "Label3", "Label4", "Label5", "GroupBoxTime"})
            keys.append(QLatin1String(name) + QLatin1String("_Cpt"));
    } else if (hasSaveAsDefaultBox(formCode)) {
        keys << QStringLiteral("CheckBoxAsDefault_Cpt");
    }
    return keys;
}

// Returns false in one case: a file was named, it cannot be found and its texts were not kept from
// an earlier reading. A form that is no widget, or a code without texts, counts as success.
bool ApplyLanguage(QObject* form, int formCode, const QString& fileName)
{
    // No file chosen yet: the windows keep their design texts. Only a named file that
    // cannot be found ends the program.
    if (fileName.isEmpty())
        return true;
    // Checked before the form is looked at, so a missing file is announced even for a form that
    // has nothing to translate.
    if (LanguageFilePath(fileName).isEmpty()) {
        if (missingFileHandler())
            missingFileHandler()(fileName);
        // Going on without the file, the windows take the texts it had when it was read.
        if (!LanguageFileTextsKept(fileName))
            return false;
    }
    auto* window = qobject_cast<QWidget*>(form);
    if (!window || !translatesSomething(formCode))
        return true;
    const IniFile reader = LanguageFileTexts(fileName);

    // The first switch puts each component's own texts in place, the second and the step after it
    // correct them. The order matters, since a correction made first would be overwritten and the
    // copied captions would still be in the former language.
    switch (formCode) {
    case FormCode::MainAndPlayer: {
        // The player is translated along with the main window because the fix-up works on both.
        // TranslateForm does nothing for a null window, so the player need not exist yet.
        QWidget* player = FindForm(QStringLiteral("FormMP"));
        TranslateForm(window, reader);
        TranslateForm(player, reader);
        fixUpMainWindow(window, player, reader);
        break;
    }
    case FormCode::ControlPanels: {
        QWidget* sliders = FindForm(QStringLiteral("FormControlPanelControls"));
        TranslateForm(window, reader);
        TranslateForm(sliders, reader);
        fixUpControlPanels(window, sliders, reader);
        break;
    }
    default:
        TranslateForm(window, reader);
        break;
    }

    switch (formCode) {
    case FormCode::Options:
        fixUpOptions(window, reader);
        break;
    case FormCode::VersionChooser:
        setColumnHeadings(window, "ListViewFiles", reader, "FormOpenText", {"DirName", "FileName", "FileSize"});
        break;
    case FormCode::ChapterEditor:
        setCaptionFrom(window, reader, "FormPytanie05SkokDo", {"SpeedButton1", "Label12", "Label13", "Label14"});
        break;
    case FormCode::Skin:
        setCaptionFrom(window, reader, "FormUstawienia", {"CheckBoxSkinMenu"});
        break;
    case FormCode::PlayList:
        // The titles of the two file dialogs follow the menu items that open them, which the first
        // switch has translated by now.
        for (const auto& [dialog, item] : {std::pair{"OpenDialogLZP", "TBXItemLoad"}, std::pair{"SaveDialogLZP", "TBXItemSave"}})
            if (auto* fileDialog = window->findChild<QWidget*>(QLatin1String(dialog)))
                fileDialog->setWindowTitle(StripMenuMarks(caption(window, item)));
        break;
    case FormCode::SubtitlesSearch:
        fixUpSearchWindow(window, reader);
        break;
    case FormCode::Pytanie14SetFormat:
        setCaptionFrom(window, reader, "FormPytanie01Konwert",
                       {"Label1", "Label2", "Label3", "Label4", "Label5", "GroupBoxTime"});
        break;
    case FormCode::Pytanie21PLConvert:
        // The first standard is no code page's name but says what it writes.
        for (const char* list : {"ComboBoxIn", "ComboBoxOut"})
            if (auto* combo = qobject_cast<QComboBox*>(FindComponent(window, QLatin1String(list))); combo && combo->count())
                combo->setItemText(0, read(reader, "FormPytanie21PLConvert", "NoPolishLetters", combo->itemText(0)));
        break;
    default:
        break;
    }
    // Stands outside the switch because a form can need both: Pytanie21PLConvert has its lists set
    // above and its box here. All these forms share one key from one section, with an English text
    // when it is absent.
    if (hasSaveAsDefaultBox(formCode))
        setCaption(window, QStringLiteral("CheckBoxAsDefault"),
                   read(reader, "FormPytanie11PoprawNapisy", "CheckBoxAsDefault_Cpt",
                        QStringLiteral("Save settings as default")));
    return true;
}

// The shipped language files against the windows the program builds: every component
// text of every translated window is in both files (and no control shows a text without a
// component name), and switching the language at run time changes the captions of every
// window.
#include "everywindow.h"
#include "support/mainwindowstart.h"

#include "language/applylanguage.h"
#include "mainwindow/actiontable.h"
#include "mainwindow/dialogs/dialogwidgets.h"
#include "language/forms/translateform.h"
#include "language/langstr.h"
#include "playback/formcontrolpanel.h"
#include "playback/formcontrolpanelcontrols.h"
#include "playback/formfsprogress.h"
#include "playback/formplaylista.h"
#include "settings/tappinfo.h"

#include <QAccessible>
#include <QAction>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QImage>
#include <QRegularExpression>
#include <QToolBar>
#include <QToolButton>
#include <functional>
#include <memory>

namespace {

// Whether "section/key" matches one of the wildcard patterns.
bool matchesAny(const QStringList& patterns, const QString& section, const QString& key)
{
    const QString full = section + u'/' + key;
    for (const QString& pattern : patterns)
        if (QRegularExpression::fromWildcard(pattern, Qt::CaseSensitive).match(full).hasMatch())
            return true;
    return false;
}

// Components that carry no text of their own by design: what they show is made at run
// time (file names, sizes, positions, stream names, hints with the current keys).
// Texts without a letter (times, numbers, symbols) need no key either.
bool textlessByDesign(const QString& section, const QString& key)
{
    static const QStringList patterns = {
        QStringLiteral("FormTavimor/Form_Cpt"),           // the program's name and build
        QStringLiteral("FormTavimor/LabelFileSize_Cpt"),
        QStringLiteral("FormTavimor/LabelTextInfo*"),     // caret line and column
        QStringLiteral("FormTavimor/StatusPanel*"),
        QStringLiteral("FormTavimor/TBXreopen*"),         // recent file names
        QStringLiteral("FormTavimor/TBXAudio*"),          // audio stream names
        QStringLiteral("FormTavimor/TBXTBDefaultFormat_Hnt"), // the format and its key
        QStringLiteral("FormMP/*_Hnt"),                   // message-table hints with the keys
        QStringLiteral("FormControlPanel/LabelVRes_Cpt"), // the picture size
        QStringLiteral("FormPlayLista/LabelLP_Cpt"),      // the entry count
        QStringLiteral("FormScreenShot/LabelRes_Cpt"),    // the frame size
        QStringLiteral("FormPytanie04CzasWysw/Label?_Cpt"), // display-code markers
        QStringLiteral("FormUstawienia/CheckBoxTB?_Cpt"),  // the toolbar buttons' captions
        QStringLiteral("FormUstawienia/CheckBoxTB??_Cpt"),
        QStringLiteral("FormUstawienia/PanelExampleText_Cpt"), // the font sample
        QStringLiteral("FormUstawienia/LabelApplicationName_Cpt"), // the program's path
        QStringLiteral("FormInformacje/LabelWWW_Cpt"),     // addresses
        QStringLiteral("FormInformacje/LabelMail_Cpt"),
        QStringLiteral("FormDotation/LabelBank_Cpt"),      // the account holder
    };
    return matchesAny(patterns, section, key);
}

bool hasLetter(const QString& text)
{
    static const QRegularExpression letter(QStringLiteral("\\p{L}"));
    return letter.match(text).hasMatch();
}

// The program's name takes its Polish endings straight on, with no apostrophe
// ("Tavimora"), in the Polish language file, the Polish help pages and the window's own
// Polish captions.
TEST(PolishTexts, TheProgramsNameTakesItsEndingsWithoutAnApostrophe)
{
    QStringList texts;
    for (const char* file : {"language/polski.slg", "doc/tavimor.html", "doc/faq_program.html", "doc/faq_edycja.html",
                             "doc/SkrotyKlawiszowe.txt"}) {
        QFile source(QStringLiteral(TAVIMOR_SOURCE_DIR "/resources/") + QLatin1String(file));
        ASSERT_TRUE(source.open(QIODevice::ReadOnly)) << file;
        texts << QString::fromUtf8(source.readAll());
    }
    for (const ActionRow& row : ActionRows())
        texts << QString::fromUtf8(row.caption);
    for (const ContainerRow& row : ContainerRows())
        texts << QString::fromUtf8(row.caption);
    for (const QString& text : texts)
        for (const QString& apostrophe : {QStringLiteral("Tavimor'"), QStringLiteral("Tavimor\u2019")})
            if (const qsizetype at = text.indexOf(apostrophe, 0, Qt::CaseInsensitive); at >= 0)
                ADD_FAILURE() << text.mid(std::max<qsizetype>(at - 40, 0), 80).toStdString();
}

// A name in capitals (a file type, a bank code) is the same in every language.
bool isNameInCapitals(const QString& text)
{
    static const QRegularExpression capitals(QStringLiteral("^[A-Z0-9]{2,}$"));
    return capitals.match(QString(text).remove(u'&')).hasMatch();
}

// The name assistive tools read for a widget.
QString accessibleName(QWidget* widget)
{
    QAccessibleInterface* reading = widget ? QAccessible::queryAccessibleInterface(widget) : nullptr;
    return reading ? reading->text(QAccessible::Name) : QStringLiteral("<nothing to read>");
}

// A dialog made and translated as its opener makes it, in the language in use.
template <class Dialog, class... Args>
std::unique_ptr<Dialog> translated(Args&&... args)
{
    auto dialog = std::make_unique<Dialog>(std::forward<Args>(args)...);
    dialog->ApplyFormLanguage(FormTavimor->Ini.LanguageFile);
    return dialog;
}

// The keys a window's components need: "section/key" with the text they show now.
struct NeededKey {
    QString section;
    QString key;
    QString text;
};

QList<NeededKey> neededKeys(QWidget* window, int formCode)
{
    QList<NeededKey> keys;
    const QString section = window->objectName();
    const QStringList fixedUp = FixedUpKeys(formCode);
    const auto need = [&](const QString& key, const QString& text) {
        if (hasLetter(text) && !isNameInCapitals(text) && !fixedUp.contains(key) && !textlessByDesign(section, key))
            keys.append({section, key, text});
    };
    if (window->isWindow())
        need(QStringLiteral("Form_Cpt"), window->windowTitle());
    for (QObject* component : FormComponents(window)) {
        const QString name = component->objectName();
        const int tag = component->property(ComponentTagProperty).toInt();
        if (tag == OkButtonTag || tag == CancelButtonTag || tag == OperationZoneTag)
            continue; // shared sections, checked below
        if (HasCaptionKey(component))
            need(name + QLatin1String("_Cpt"), ComponentCaption(component));
        if (HasHintKey(component))
            need(name + QLatin1String("_Hnt"), ComponentHint(component));
    }
    return keys;
}

// The texts of a window's controls that have no component name: no key of a language
// file can reach them, so they read as the code wrote them in every language.
void collectUnnamedTexts(QObject* parent, QStringList& texts)
{
    for (QObject* child : parent->children()) {
        const auto* widget = qobject_cast<const QWidget*>(child);
        // Another window, or a window of its own inside this one, has its own section.
        if (widget && !qobject_cast<const QMenu*>(widget)
            && (widget->isWindow() || widget->objectName().startsWith(QLatin1String("Form"))))
            continue;
        // A toolbar's button shows the caption of its item, the range group's buttons the
        // items of its section; "N/A" is no language's.
        const auto* tool = qobject_cast<const QToolButton*>(child);
        const bool translatedElsewhere = (tool && tool->defaultAction())
                                         || parent->property(ComponentTagProperty).toInt() == OperationZoneTag;
        if (widget && child->objectName().isEmpty() && HasCaptionKey(child) && !translatedElsewhere) {
            const QString text = ComponentCaption(child);
            if (hasLetter(text) && !isNameInCapitals(text) && text != QLatin1String(NotAvailableText))
                texts.append(QString::fromLatin1(child->metaObject()->className()) + QLatin1String(" \"") + text +
                             u'"');
        }
        collectUnnamedTexts(child, texts);
    }
}

// Every text a translated window shows has its key in both shipped files.
TEST_F(LanguageFiles, EveryComponentTextOfEveryWindowIsInBothFiles)
{
    start();
    QList<std::pair<QWidget*, int>> windows = longLivedWindows();
    std::vector<std::unique_ptr<TavimorDialog>> dialogs;
    for (const auto& make : dialogFactories()) {
        dialogs.emplace_back(make());
        if (dialogs.back()->formCode() != FormCode::None)
            windows.append({dialogs.back().get(), dialogs.back()->formCode()});
    }

    // Every form code that translates something has its window here.
    QList<int> codes;
    for (const auto& [window, code] : windows)
        codes.append(code);
    for (int code = 1; code <= 121; code = code == 17 ? 101 : code + 1)
        EXPECT_TRUE(codes.contains(code)) << "no window of form code " << code;

    // A text shown by a control without a name has no key at all.
    QStringList unnamed;
    for (const auto& [window, code] : windows) {
        QStringList texts;
        collectUnnamedTexts(window, texts);
        for (const QString& text : std::as_const(texts))
            unnamed.append(QStringLiteral("form code %1 [%2] %3").arg(QString::number(code), window->objectName(), text));
    }
    EXPECT_TRUE(unnamed.isEmpty()) << "controls without a component name show texts no language file reaches:\n"
                                   << unnamed.join(u'\n').toStdString();

    for (const char* file : {"english.slg", "polski.slg"}) {
        const IniFile language(shippedFile(file));
        QStringList missing;
        for (const auto& [window, code] : windows)
            for (const NeededKey& needed : neededKeys(window, code))
                if (!language.valueExists(needed.section, needed.key))
                    missing.append(QStringLiteral("form code %1 [%2] %3=%4")
                                       .arg(QString::number(code), needed.section, needed.key, needed.text));
        for (const char* key : {"OK", "Anuluj"})
            if (!language.valueExists(QStringLiteral("StdButtons"), QLatin1String(key)))
                missing.append(QStringLiteral("[StdButtons] ") + QLatin1String(key));
        for (const char* key : {"RadioGroupZone_Cpt", "ZoneInfo1", "ZoneInfo2", "ZoneInfo3"})
            if (!language.valueExists(QStringLiteral("SelectionZone"), QLatin1String(key)))
                missing.append(QStringLiteral("[SelectionZone] ") + QLatin1String(key));
        EXPECT_TRUE(missing.isEmpty()) << file << " lacks the texts of these components (form code, "
                                       << "window section, key and the text shown now):\n"
                                       << missing.join(u'\n').toStdString();
    }
}

// Qt's own texts, the standard buttons of message boxes and of file dialogs, speak the
// language chosen, from the translations of Qt the desktop has.
TEST_F(LanguageFiles, StandardButtonsOfQtDialogsFollowTheLanguage)
{
    start();
    const struct {
        const char* file;
        const char* yes;
        const char* no;
        const char* cancel;
    } cases[] = {{"polski.slg", "&Tak", "&Nie", "Anuluj"}, {"english.slg", "&Yes", "&No", "Cancel"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        FormTavimor->Language->ApplyChosenLanguage(programDir() + QStringLiteral("/language/") + QLatin1String(c.file));
        QStringList shown;
        AnswerNextModal<QMessageBox>([&](QMessageBox* box) {
            for (auto button : {QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel})
                shown.append(box->button(button)->text());
            box->reject();
        });
        AppInfo->MessageBox(QStringLiteral("t"), QStringLiteral("c"), MsgBox::YesNoCancel);
        EXPECT_EQ(shown, (QStringList{QString::fromUtf8(c.yes), QString::fromUtf8(c.no), QString::fromUtf8(c.cancel)}));
        QFileDialog files;
        files.setOption(QFileDialog::DontUseNativeDialog);
        auto* box = files.findChild<QDialogButtonBox*>();
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->button(QDialogButtonBox::Cancel)->text(), QString::fromUtf8(c.cancel));
    }
}

// A program started in either language has every entry of its message table, those made
// from other texts too, and the hints and boxes made from them read the file's texts.
TEST_F(LanguageFiles, EveryMessageTableEntryIsThereFromTheStartInEitherLanguage)
{
    for (const char* file : {"polski.slg", "english.slg"}) {
        SCOPED_TRACE(file);
        storeSettings(QByteArray("[Settings]\nFirstStart=0\nLanguageFile=") + file + "\n");
        start();
        QStringList wrong;
        for (int entry = 0; entry < TLangStr::Count; ++entry)
            if (LangStr[entry].trimmed().isEmpty() || LangStr[entry] == QLatin1String(LanguageFileErrorText))
                wrong << QStringLiteral("entry %1 reads \"%2\"").arg(entry).arg(LangStr[entry]);
        EXPECT_TRUE(wrong.isEmpty()) << wrong.join(u'\n').toStdString();
        const IniFile language(shippedFile(file));
        const QString hint = language.readString(QStringLiteral("FormTavimor"), QStringLiteral("TBXTBShowSubs_Hnt"));
        EXPECT_EQ(LangStr[LangId::ShowSubsHint], hint);
        EXPECT_TRUE(FormTavimor->Action(QStringLiteral("TBXTBShowSubs"))->toolTip().startsWith(hint + QLatin1String(" (")))
            << FormTavimor->Action(QStringLiteral("TBXTBShowSubs"))->toolTip().toStdString();
        DestroyLongLivedForms();
        LangStr.clear();
    }
}

// A text that a window shows and a language file sets: the component's key in the
// window's section, where the file keeps the text, and the text shown now.
struct ShownText {
    QString key;
    QString fileSection;
    QString fileKey;
    QString shown;
    bool operator==(const ShownText&) const = default;
};

struct WindowTexts {
    QString section;
    int formCode;
    QList<ShownText> texts;
};

// The hint as the user sees it: for an action without a hint of its own, the tool tip
// Qt makes from its caption.
QString shownHint(const QObject* component)
{
    const QString hint = ComponentHint(component);
    if (const auto* action = qobject_cast<const QAction*>(component); action && hint.isEmpty())
        return action->toolTip();
    return hint;
}

QList<ShownText> shownTexts(QWidget* window)
{
    const QString section = window->objectName();
    QList<ShownText> texts = {{QStringLiteral("Form_Cpt"), section, QStringLiteral("Form_Cpt"), window->windowTitle()}};
    for (QObject* component : FormComponents(window)) {
        const QString name = component->objectName();
        const int tag = component->property(ComponentTagProperty).toInt();
        QString captionSection = section;
        QString captionKey = name + QLatin1String("_Cpt");
        if (tag == OkButtonTag || tag == CancelButtonTag) {
            captionSection = QStringLiteral("StdButtons");
            captionKey = tag == OkButtonTag ? QStringLiteral("OK") : QStringLiteral("Anuluj");
        } else if (tag == OperationZoneTag) {
            captionSection = QStringLiteral("SelectionZone");
        }
        if (HasCaptionKey(component))
            texts.append({name + QLatin1String("_Cpt"), captionSection, captionKey, ComponentCaption(component)});
        if (HasHintKey(component))
            texts.append({name + QLatin1String("_Hnt"), section, name + QLatin1String("_Hnt"), shownHint(component)});
    }
    return texts;
}

// Texts the program makes from the file's text: the numbered items from their stem, the
// default format with its name, the skip items with their lengths, the playback
// buttons' hints with their keys.
bool madeFromFileText(const QString& section, const QString& key)
{
    static const QStringList patterns = {
        QStringLiteral("FormTavimor/TBXZakl0_Cpt"),
        QStringLiteral("FormTavimor/TBXZaklPrzejdz0_Cpt"),
        QStringLiteral("FormTavimor/TBXMonitor1_Cpt"),
        QStringLiteral("FormTavimor/TBXActiveSubtitlesFormat_Cpt"),
        QStringLiteral("FormTavimor/TBXPrzewinicieuytkownika*_Cpt"),
        QStringLiteral("FormTavimor/TBXTBShowSubs_Hnt"),
        QStringLiteral("FormMP/TBXItem*_Hnt"),
        QStringLiteral("FormMP/KVTrackBarVolume_Hnt"),
    };
    return matchesAny(patterns, section, key);
}

// Every text the file sets (not empty, not fixed up from other texts) is the text shown;
// the number of texts so checked.
int expectTextsOfFile(const WindowTexts& window, const IniFile& file, const char* fileName)
{
    const QStringList fixedUp = FixedUpKeys(window.formCode);
    int checked = 0;
    for (const ShownText& text : window.texts) {
        const QString expected = file.readString(text.fileSection, text.fileKey);
        if (expected.isEmpty() || fixedUp.contains(text.key) || madeFromFileText(window.section, text.key))
            continue;
        EXPECT_EQ(text.shown, expected) << fileName << " [" << window.section.toStdString() << "] "
                                        << text.key.toStdString();
        ++checked;
    }
    return checked;
}

// Switching the language at run time changes the texts of every window built, and
// switching back gives every window its first texts again.
TEST_F(LanguageFiles, SwitchingTheLanguageChangesEveryWindow)
{
    start();
    // Every translated window as the program shows it in the current language: the
    // control panels after their next showing, the playlist shown, each dialog made and
    // translated as its opener makes it.
    const auto everyWindow = [this] {
        FormControlPanel->show();
        FormControlPanel->hide();
        FormPlayLista->show();
        std::vector<WindowTexts> windows;
        for (const auto& [window, code] : longLivedWindows())
            windows.push_back({window->objectName(), code, shownTexts(window)});
        for (const auto& make : dialogFactories()) {
            const std::unique_ptr<TavimorDialog> dialog(make());
            EXPECT_TRUE(dialog->ApplyFormLanguage(FormTavimor->Ini.LanguageFile)) << dialog->objectName().toStdString();
            windows.push_back({dialog->objectName(), dialog->formCode(), shownTexts(dialog.get())});
        }
        return windows;
    };
    const IniFile englishFile(shippedFile("english.slg"));
    const IniFile polishFile(shippedFile("polski.slg"));
    const auto expectFile = [](const std::vector<WindowTexts>& windows, const IniFile& file, const char* name) {
        for (const WindowTexts& window : windows)
            EXPECT_GT(expectTextsOfFile(window, file, name), 0) << name << " sets no text of " << window.section.toStdString();
    };

    // A few texts as they stand, so that a loader reading the files wrongly cannot pass
    // by comparing a file with itself; the numbered items are numbered once.
    const auto caption = [](QWidget* window, const char* name) {
        QObject* component = FindComponent(window, QLatin1String(name));
        return component ? ComponentCaption(component) : QStringLiteral("<no %1>").arg(QLatin1String(name));
    };
    // The caption of the View menu's item that opens a submenu, as the menu shows it.
    const auto viewMenuItemOf = [](const char* submenu) {
        for (const QAction* item : FormTavimor->Menu(QStringLiteral("TBXWidok1"))->actions())
            if (item->menu() == FormTavimor->Menu(QLatin1String(submenu)))
                return item->text();
        return QStringLiteral("<no %1>").arg(QLatin1String(submenu));
    };
    // The names of the toolbars as the menu of the toolbar row lists them.
    const auto toolbarRowMenu = [] {
        const std::unique_ptr<QMenu> menu(FormTavimor->createPopupMenu());
        QStringList names;
        for (const QAction* item : menu->actions())
            if (!item->isSeparator())
                names << item->text();
        return names.join(QStringLiteral(", "));
    };
    const struct {
        const char* what;
        std::function<QString()> text;
        const char* english;
        const char* polish;
    } rows[] = {
        {"main menu", [&] { return caption(FormTavimor, "TBXPlik1"); }, "&File", "&Plik"},
        {"numbered item", [&] { return caption(FormTavimor, "TBXZakl3"); }, "Bookmark 3", "Zakładka 3"},
        {"bookmark 0", [&] { return caption(FormTavimor, "TBXZaklPrzejdz0"); }, "Bookmark 0", "Zakładka 0"},
        {"monitor item", [&] { return caption(FormTavimor, "TBXMonitor10"); }, "Monitor 10", "Monitor 10"},
        {"toolbar button", [&] { return caption(FormTavimor, "TBXTBSave"); }, "Save", "Zapisz"},
        {"twin item", [&] { return caption(FormTavimor, "TBXNowy2"); }, "&New", "Nowy"},
        {"player window", [&] { return caption(FormMP, "TBXItemPlay"); }, "Play", "Odtwarzaj"},
        {"panel item from the main window", [&] { return caption(FormControlPanel, "TBXZamknij1"); }, "E&xit",
         "Za&kończ"},
        {"slider panel", [&] { return caption(FormControlPanelControls, "SpeedButtonFit"); }, "Fit", "Dopasuj"},
        {"playlist", [&] { return FormPlayLista->windowTitle(); }, "Playlist", "Playlista"},
        {"playlist title strip", [&] { return FormPlayLista->LabelPL->text(); }, "Playlist", "Playlista"},
        {"View menu's monitor list", [&] { return viewMenuItemOf("TBXTBFullScreenMonitors"); }, "Full screen on monitor",
         "Pełny ekran na monitorze"},
        {"full-screen button", [&] { return caption(FormTavimor, "TBXTBFullScreen"); }, "Full screen",
         "Tryb pełnoekranowy"},
        {"toolbar row's menu", toolbarRowMenu, "File, Editor, Movie, Program", "Pliki, Edytor, Film, Program"},
        {"toolbar for assistive tools", [] { return accessibleName(FormTavimor->ToolBar(QStringLiteral("TBXToolbarEditor"))); },
         "Editor", "Edytor"},
        {"frame-shot window", [] { return translated<TFormScreenShot>(QImage(4, 4, QImage::Format_RGB32), QString(),
                                                                      QString())->windowTitle(); },
         "Frame shot", "Klatka filmu"},
        {"import item", [&] { return caption(FormTavimor, "TBXSRTSubRippImport"); }, "SubRip (SRT)", "SubRip (SRT)"},
        {"built-in icon set", [] { return translated<TFormUstawienia>(QCoreApplication::applicationFilePath())
                                              ->ComboBoxSelectIcons->itemText(0); },
         "Tavimor4000 (built-in)", "Tavimor4000 (wbudowany)"},
        {"message table", [&] { return LangStr[LangId::CaptionQuestion]; }, "Question", "Pytanie"},
        {"entry 1", [&] { return LangStr[LangId::ShowSubsHint]; }, "Show subtitles", "Wyświetlaj napisy"},
    };
    const auto expectRows = [&](bool english) {
        for (const auto& row : rows)
            EXPECT_EQ(row.text(), QString::fromUtf8(english ? row.english : row.polish))
                << row.what << (english ? " in English" : " in Polish");
    };

    const std::vector<WindowTexts> first = everyWindow();
    expectFile(first, englishFile, "english.slg");
    expectRows(true);
    for (int round = 0; round < 2; ++round) {
        // The playlist takes the language at its next showing, or at once when it is open.
        const bool playlistOpen = round == 1;
        FormPlayLista->setVisible(playlistOpen);
        FormTavimor->Language->ApplyChosenLanguage(programDir() + QStringLiteral("/language/polski.slg"));
        const std::vector<WindowTexts> polish = everyWindow();
        expectFile(polish, polishFile, "polski.slg");
        expectRows(false);
        for (size_t i = 0; i < first.size(); ++i)
            EXPECT_NE(polish[i].texts, first[i].texts) << first[i].section.toStdString() << " stays in English";

        FormPlayLista->setVisible(playlistOpen);
        FormTavimor->Language->ApplyChosenLanguage(programDir() + QStringLiteral("/language/english.slg"));
        const std::vector<WindowTexts> english = everyWindow();
        expectFile(english, englishFile, "english.slg");
        expectRows(true);
        // Back in English every window shows its first texts again, numbered items and
        // texts made from other texts included.
        for (size_t i = 0; i < first.size(); ++i) {
            EXPECT_EQ(english[i].texts.size(), first[i].texts.size()) << first[i].section.toStdString();
            for (qsizetype t = 0; t < first[i].texts.size() && t < english[i].texts.size(); ++t)
                EXPECT_EQ(english[i].texts[t].shown, first[i].texts[t].shown)
                    << "round " << round << ": [" << first[i].section.toStdString() << "] "
                    << first[i].texts[t].key.toStdString() << " after Polish";
        }
    }
}

class LanguageChooser : public LanguageFiles {
protected:
    void SetUp() override
    {
        LanguageFiles::SetUp();
        TFormLanguage::LanguageChosen = false;
        start();
    }
    void TearDown() override
    {
        TFormLanguage::LanguageChosen = false;
        LanguageFiles::TearDown();
    }
};

// A name stored in another case is found and selected; OK stores the listed name.
TEST_F(LanguageChooser, TheCurrentFileIsFoundIgnoringCaseAndOkAppliesTheChoice)
{
    FormTavimor->Ini.LanguageFile = QStringLiteral("POLSKI.slg");
    QString selected;
    AnswerNextModal<TFormLanguage>([&](TFormLanguage* chooser) {
        selected = chooser->ListBox1->currentItem()->text();
        EXPECT_TRUE(chooser->Button2->isEnabled());
        EXPECT_EQ(chooser->EditLangFileName->text(), TFormLanguage::LangDir + QStringLiteral("polski.slg"));
        chooser->Button1->click();
    });
    FormTavimor->Language->ShowLanguageDialog(false);
    EXPECT_EQ(selected, "polski.slg");
    EXPECT_EQ(FormTavimor->Ini.LanguageFile, "polski.slg");
    EXPECT_EQ(ComponentCaption(FindComponent(FormTavimor, QStringLiteral("TBXPlik1"))), "&Plik");
    EXPECT_TRUE(FormControlPanel->LanguagePending);
}

// Forced mode: no Cancel, and neither Escape nor the title bar closes the chooser until
// OK was pressed once in this run; a double click on an entry is OK, on the empty
// list nothing.
TEST_F(LanguageChooser, ForcedModeOffersNoWayOutButOk)
{
    TFormLanguage chooser(FormTavimor);
    chooser.Button2->setEnabled(false);
    chooser.LabelLangFile->setText(QStringLiteral("english.slg"));
    chooser.open();
    ASSERT_TRUE(chooser.isVisible());
    chooser.reject();
    EXPECT_FALSE(chooser.close());
    EXPECT_TRUE(chooser.isVisible());

    chooser.ListBox1->setCurrentRow(-1);
    chooser.ListBox1DblClick(); // nothing under the mouse
    EXPECT_TRUE(chooser.isVisible());

    chooser.ListBox1->setCurrentRow(0);
    emit chooser.ListBox1->itemDoubleClicked(chooser.ListBox1->item(0));
    EXPECT_FALSE(chooser.isVisible());
    EXPECT_EQ(chooser.result(), QDialog::Accepted);
    EXPECT_TRUE(TFormLanguage::LanguageChosen);

    // Once a language was chosen, a later forced chooser may be closed.
    TFormLanguage again(FormTavimor);
    again.Button2->setEnabled(false);
    again.open();
    EXPECT_TRUE(again.close());
}

// An empty language folder: nothing to choose, OK disabled, the edit empty.
TEST_F(LanguageChooser, AnEmptyFolderLeavesNothingToChoose)
{
    for (const QString& name : QDir(programDir() + QStringLiteral("/language")).entryList(QDir::Files))
        QFile::remove(programDir() + QStringLiteral("/language/") + name);
    TFormLanguage chooser(FormTavimor);
    chooser.LabelLangFile->setText(QStringLiteral("english.slg"));
    chooser.open();
    EXPECT_EQ(chooser.ListBox1->count(), 0);
    EXPECT_FALSE(chooser.Button1->isEnabled());
    EXPECT_TRUE(chooser.EditLangFileName->text().isEmpty());
    chooser.Button2->click();
    EXPECT_EQ(chooser.result(), QDialog::Rejected);
}

} // namespace

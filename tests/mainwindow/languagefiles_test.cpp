// The shipped language files against the windows the program builds: every component
// text of every translated window is in both files, and switching the language at run
// time changes the captions of every window.
#include "support/mainwindowstart.h"

#include "language/applylanguage.h"
#include "language/forms/translateform.h"
#include "language/langstr.h"
#include "mainwindow/dialogs/formchapters.h"
#include "mainwindow/dialogs/formlanguage.h"
#include "mainwindow/dialogs/formopentext.h"
#include "mainwindow/dialogs/formpytanie01konwert.h"
#include "mainwindow/dialogs/formpytanie02geom.h"
#include "mainwindow/dialogs/formpytanie03przesnap.h"
#include "mainwindow/dialogs/formpytanie04czaswysw.h"
#include "mainwindow/dialogs/formpytanie05skokdo.h"
#include "mainwindow/dialogs/formpytanie06zmianafpsnap.h"
#include "mainwindow/dialogs/formpytanie08przejdzdonapisu.h"
#include "mainwindow/dialogs/formpytanie09okreslfps.h"
#include "mainwindow/dialogs/formpytanie11poprawnapisy.h"
#include "mainwindow/dialogs/formpytanie12bladlinii.h"
#include "mainwindow/dialogs/formpytanie13polacznapisy.h"
#include "mainwindow/dialogs/formpytanie14setformat.h"
#include "mainwindow/dialogs/formpytanie16ogrdlugoscwiersza.h"
#include "mainwindow/dialogs/formpytanie17wiersze.h"
#include "mainwindow/dialogs/formpytanie20selectfirstline.h"
#include "mainwindow/dialogs/formpytanie21plconvert.h"
#include "mainwindow/dialogs/formscreenshot.h"
#include "mainwindow/dialogs/formshutdown.h"
#include "mainwindow/dialogs/formskin.h"
#include "mainwindow/dialogs/formstatistics.h"
#include "mainwindow/search/formsubtitlessearch.h"
#include "playback/chapters.h"
#include "playback/formcontrolpanel.h"
#include "playback/formcontrolpanelcontrols.h"
#include "playback/formfsprogress.h"
#include "playback/formplaylista.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QImage>
#include <QRegularExpression>
#include <QSet>
#include <functional>
#include <memory>

namespace {

QString shippedFile(const char* name)
{
    return QStringLiteral(TAVIMOR_SOURCE_DIR "/resources/language/") + QLatin1String(name);
}

// The dialogs of the program, each made as its opener makes it. A new translated dialog
// gets a row here.
std::vector<std::function<TavimorDialog*()>> dialogFactories()
{
    static TChapters chapters;
    static ChapterPlayer player;
    return {
        [] { return new TFormLanguage; },
        [] { return new TFormOpenText; },
        [] { return new TFormChapters(chapters, player); },
        [] { return new TFormChapterSet(player); },
        [] { return new TFormSkin; },
        [] { return new TFormStatistics(*AppInfo); },
        [] { return new TFormShutDown; },
        [] { return new TFormScreenShot(QImage(4, 4, QImage::Format_RGB32), QString(), QString()); },
        [] { return new TFormSubtitlesSearch(*AppInfo, SearchAddresses{}); },
        [] { return new TFormPytanie01Konwert; },
        [] { return new TFormPytanie02Geom; },
        [] { return new TFormPytanie03PrzesNap; },
        [] { return new TFormPytanie04CzasWysw; },
        [] { return new TFormPytanie05SkokDo; },
        [] { return new TFormPytanie06ZmianaFPSNap; },
        [] { return new TFormPytanie08PrzejdzDoNapisu; },
        [] { return new TFormPytanie09OkreslFPS; },
        [] { return new TFormPytanie11PoprawNapisy; },
        [] { return new TFormPytanie12BladLinii; },
        [] { return new TFormPytanie13PolaczNapisy; },
        [] { return new TFormPytanie14SetFormat(0); },
        [] { return new TFormPytanie16OgrDlugoscWiersza; },
        [] { return new TFormPytanie17Wiersze; },
        [] { return new TFormPytanie20SelectFirstLine; },
        [] { return new TFormPytanie21PLConvert; },
    };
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
    };
    const QString full = section + u'/' + key;
    for (const QString& pattern : patterns)
        if (QRegularExpression::fromWildcard(pattern, Qt::CaseSensitive)
                .match(full)
                .hasMatch())
            return true;
    return false;
}

bool hasLetter(const QString& text)
{
    static const QRegularExpression letter(QStringLiteral("\\p{L}"));
    return letter.match(text).hasMatch();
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
        if (hasLetter(text) && !fixedUp.contains(key) && !textlessByDesign(section, key))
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

class LanguageFiles : public MainWindowStart {
protected:
    void SetUp() override
    {
        MainWindowStart::SetUp();
        QFile::copy(shippedFile("polski.slg"), programDir() + QStringLiteral("/language/polski.slg"));
    }

    // The long-lived windows by form code, as the program translates them.
    QList<std::pair<QWidget*, int>> longLivedWindows() const
    {
        return {{FormTavimor, FormCode::MainAndPlayer},     {FormMP, FormCode::MainAndPlayer},
                {FormControlPanel, FormCode::ControlPanels}, {FormControlPanelControls, FormCode::ControlPanels},
                {FormFSProgress, FormCode::TimeDisplay},     {FormPlayLista, FormCode::PlayList}};
    }
};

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

// Switching the language at run time changes the captions of every window built.
TEST_F(LanguageFiles, SwitchingTheLanguageChangesEveryWindow)
{
    start();
    const auto caption = [](QWidget* window, const char* name) {
        QObject* component = FindComponent(window, QLatin1String(name));
        return component ? ComponentCaption(component) : QStringLiteral("<no %1>").arg(QLatin1String(name));
    };
    const auto skinLabel = [] {
        TFormSkin skin;
        skin.ApplyFormLanguage(FormTavimor->Ini.LanguageFile);
        return skin.windowTitle() + u'|' + FindComponent(&skin, QStringLiteral("Label1"))->property("text").toString();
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
        {"control panel", [&] { return caption(FormControlPanel, "TBXTBClose"); }, "Close the program",
         "Zamknij program"},
        {"panel item from the main window", [&] { return caption(FormControlPanel, "TBXZamknij1"); }, "E&xit",
         "Za&kończ"},
        {"slider panel", [&] { return caption(FormControlPanelControls, "SpeedButtonFit"); }, "Fit", "Dopasuj"},
        {"playlist", [&] { return FormPlayLista->windowTitle(); }, "Playlist", "Playlista"},
        {"message table", [&] { return LangStr[LangId::CaptionQuestion]; }, "Question", "Pytanie"},
        {"entry 1", [&] { return LangStr[LangId::ShowSubsHint]; }, "Show subtitles", "Wyświetlaj napisy"},
        {"dialog", skinLabel, "Skin|Skin name", "Skóra|Nazwa skóry"},
    };
    const auto check = [&](bool english) {
        // The satellites take the language at their next showing.
        FormControlPanel->show();
        FormControlPanel->hide();
        FormPlayLista->show();
        for (const auto& row : rows)
            EXPECT_EQ(row.text(), QString::fromUtf8(english ? row.english : row.polish))
                << row.what << (english ? " in English" : " in Polish");
        FormPlayLista->hide();
    };
    check(true);
    for (int round = 0; round < 2; ++round) {
        FormTavimor->ApplyChosenLanguage(programDir() + QStringLiteral("/language/polski.slg"));
        check(false);
        FormTavimor->ApplyChosenLanguage(programDir() + QStringLiteral("/language/english.slg"));
        check(true);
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
        EXPECT_EQ(chooser->EditLangFileName->text(), (TFormLanguage::LangDir + QStringLiteral("polski.slg")).toLower());
        chooser->Button1->click();
    });
    FormTavimor->ShowLanguageDialog(false);
    EXPECT_EQ(selected, "polski.slg");
    EXPECT_EQ(FormTavimor->Ini.LanguageFile, "polski.slg");
    EXPECT_EQ(FormTavimor->Action(QStringLiteral("TBXPlik1"))->text(), "&Plik");
    EXPECT_TRUE(FormControlPanel->LanguagePending);
}

// Cancel changes nothing; a file that is not listed leaves the first entry selected.
TEST_F(LanguageChooser, CancelChangesNothing)
{
    FormTavimor->Ini.LanguageFile = QStringLiteral("gone.slg");
    int selectedRow = -1;
    AnswerNextModal<TFormLanguage>([&](TFormLanguage* chooser) {
        selectedRow = chooser->ListBox1->currentRow();
        chooser->ListBox1->setCurrentRow(chooser->ListBox1->count() - 1);
        chooser->Button2->click();
    });
    FormTavimor->ShowLanguageDialog(false);
    EXPECT_EQ(selectedRow, 0);
    EXPECT_EQ(FormTavimor->Ini.LanguageFile, "english.slg"); // the missing file's stand-in
    EXPECT_EQ(FormTavimor->Action(QStringLiteral("TBXPlik1"))->text(), "&File");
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

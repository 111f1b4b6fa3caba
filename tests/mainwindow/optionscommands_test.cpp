// The options command in the running program: what the dialog changes reaches the
// engine, the windows and the store at once; an unchanged dialog changes nothing; the
// subtitle-font command opens the font page only; the store switch carries every setting.
#include "engine/endtimes.h"
#include "engine/enginehost.h"
#include "language/fileproblem.h"
#include "language/langstr.h"
#include "mainwindow/dialogs/formustawienia.h"
#include "mainwindow/subtitleeditor.h"
#include "playback/formmessage.h"
#include "settings/settingsio.h"
#include "support/mainwindowstart.h"
#include "support/settingvalues.h"
#include "support/waituntil.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTimer>
#include <functional>
#include <map>
#include <set>
#include <gtest/gtest.h>

namespace {

using namespace Qt::Literals::StringLiterals;

class OptionsCommand : public MainWindowStart {
protected:
    // Runs the options command; `change` edits the dialog before OK is pressed.
    void runOptions(const std::function<void(TFormUstawienia&)>& change, QObject* sender = nullptr)
    {
        bool answered = false;
        AnswerNextModal<TFormUstawienia>([&](TFormUstawienia* d) {
            answered = true;
            change(*d);
            if (d->isVisible())
                d->ButtonOKClick();
        });
        FormTavimor->Ustawieniaprogramu1Click(sender);
        ASSERT_TRUE(answered);
    }
    // The whole store as a save of every setting writes it, without the running time.
    QString savedStore(const QString& path)
    {
        EXPECT_TRUE(FormTavimor->Settings->SaveSettings(true, true, false));
        QStringList lines = IniFile(path).toText().split(QRegularExpression(QStringLiteral("\r?\n")));
        lines.removeIf([](const QString& l) { return l.startsWith("WorkingTime="); });
        return lines.join('\n');
    }
    // Every value of the store as a save of every setting writes it, by section and key,
    // without the running time.
    std::map<QString, QString> savedValues(const QString& path)
    {
        std::map<QString, QString> values;
        QString section;
        for (const QString& line : savedStore(path).split(u'\n')) {
            if (line.startsWith(u'['))
                section = line;
            else if (const qsizetype equals = line.indexOf(u'='); equals > 0)
                values[section + line.left(equals)] = line.mid(equals + 1);
        }
        return values;
    }
    // The display end of the first subtitle line of the editor.
    double firstEnd()
    {
        int code = 0, index = 0;
        double start = 0, end = 0;
        QString text;
        ReadSubtitleAt(FormTavimor->Engine, *FormTavimor->SynEdit, 25.0, code, index, start, end, text, 1);
        return end - start;
    }
};

TEST_F(OptionsCommand, ChangedOptionsReachTheEngineTheWindowsAndTheStoreAtOnce)
{
    start();
    FormTavimor->SynEdit->setPlainText(QStringLiteral("00:00:10:A subtitle of exactly forty-four letters.|x"));
    const double before = firstEnd();
    runOptions([](TFormUstawienia& d) {
        d.EditDefShow50->setText("6");
        d.EditOSDDelay->setText("0,5");
        d.EditOpoznienieWlNap->setText("40");
        d.RadioButtonMBPCentered->setChecked(true);
        d.CheckBoxItalicSlash->setChecked(false);
        d.EditSubDiff->setText("7");
    });
    // The display time of a subtitle without an end: its share by the letters doubles
    // with the time per 50 letters; the extra seconds stay.
    EXPECT_FLOAT_EQ(FormTavimor->Engine.Options.Among50Chars, 6.0f);
    const double extra = FormTavimor->Engine.Options.AdditionalPlus;
    EXPECT_NEAR(firstEnd() - extra, 2 * (before - extra), 1e-3) << before;
    EXPECT_FALSE(FormTavimor->Engine.Options.LetItalic);
    EXPECT_EQ(FormTavimor->Engine.Options.HideTimeDifferent, 7);
    EXPECT_EQ(FormMessage->Timer1->interval(), 500);
    EXPECT_EQ(FormTavimor->TimerNowyTekst->interval(), 40);
    EXPECT_EQ(FormMessage->Position, 1);
    EXPECT_TRUE(FormTavimor->Display->ResyncRequested());
    // Saved as the defaults (the box is ticked in the layout): there at the next start.
    EXPECT_EQ(stored("DefaultSubtitleShowTime", "Among50Chars"), "6");
    EXPECT_EQ(stored("Settings", "OSDDelay"), "500");
    EXPECT_EQ(stored("Settings", "DelaySubtitleOn"), "40");
}

// Every key of the store holds a value other than its default that a user may well have
// (a decimal of 17 digits, a full-screen size the screen does not list, an icon theme
// that is gone, a script the font list does not offer, the extra types in an order of
// their own); OK on the unchanged dialog leaves every stored value as it was. The keys
// are those of the settings table, so a key the dialog shows later is in it too (a value
// it refuses fails the test, and then its row below gives a value the dialog takes).
TEST_F(OptionsCommand, OkWithoutChangesLeavesEveryStoredValueAsItWas)
{
    // Keys kept as the start of this test needs them: not the first start, no support
    // window, no full screen (where the command does nothing), no movie to resume, no skin
    // file to load; the stored playlist stays empty and the extra types are written below.
    const std::set<std::pair<QString, QString>> asTheStartNeeds{
        {"Settings", "FirstStart"},        {"Settings", "LanguageFile"},     {"Settings", "LastTavimorVersion"},
        {"Settings", "LastTavimorVersionDontShow"}, {"Window", "FullScreen"}, {"LastMovie", "SystemCrashed"},
        {"Skin", "SkinFileName"},          {"PlayLista_Contains", "Count"},   {"PlayLista_Contains", "Selected"},
        {"Association", "Count"},
    };
    // Values the key's type alone does not give: codes of the dialog's lists, colours,
    // folders and a program that are there.
    const QString folders = root.filePath(u"folders \u017c\u00f3\u0142w"_s);
    ASSERT_TRUE(QDir().mkpath(folders + u"/movies"_s) && QDir().mkpath(folders + u"/subtitles"_s));
    ASSERT_TRUE(TestFiles::writeBytes(folders + u"/tool.sh"_s, "#!/bin/sh\n"));
    const std::map<std::pair<QString, QString>, QString> values{
        {{"Settings", "MoviesFolder"}, folders + u"/movies"_s},
        {{"Settings", "SubtitlesFolder"}, folders + u"/subtitles"_s},
        {{"Settings", "GSpotPath"}, folders + u"/tool.sh"_s},
        {{"Settings", "ReactionSpeed"}, "0.30000001192092896"},
        {{"Settings", "Priority"}, "64"},
        {{"Settings", "KindOfShutDown"}, "4"},
        {{"Settings", "TrayIcon"}, "3"},
        {{"Fonts", "Color"}, "1193046"},
        {{"Fonts", "FontColor"}, "6636321"},
        {{"Fonts", "FontOutlineColor"}, "3355443"},
        {{"Fonts", "Charset"}, "161"},
        {{"Fonts", "Name"}, "DejaVu Serif"},
        {{"Settings", "EditorFontName"}, "DejaVu Sans Mono"},
        {{"ToolBar", "Theme"}, "stripes"},
        {{"ToolBar", "IconsTheme"}, "1"},
        {{"ToolBar", "ExternalIconTheme"}, "Gone icons"},
        {{"Resolution", "ChangeXRes"}, "800"},
        {{"Resolution", "ChangeYRes"}, "600"},
        {{"Resolution", "NoMoreXRes"}, "1024"},
        {{"Resolution", "NoMoreYRes"}, "768"},
    };
    std::map<QString, QString> sections;
    QStringList order;
    for (const SettingKey& k : settingKeys()) {
        const std::pair<QString, QString> name{QLatin1String(k.section), QLatin1String(k.key)};
        if (asTheStartNeeds.contains(name))
            continue;
        QString value;
        if (const auto given = values.find(name); given != values.end()) {
            value = given->second;
        } else {
            const QVariant other = otherValue(k);
            switch (k.type) {
            case SettingType::Flag:
                value = other.toBool() ? "1" : "0";
                break;
            case SettingType::Float: // a third beyond the default, in all its 17 digits
                value = QString::number(settingDefault(k).toDouble() + 1 / 3.0, 'g', 17);
                break;
            default:
                value = other.toString();
            }
        }
        if (!sections.contains(name.first))
            order << name.first;
        sections[name.first] += name.second + u'=' + value + u'\n';
    }
    QByteArray text = "[Settings]\nFirstStart=0\nLanguageFile=english.slg\n" + sections["Settings"].toUtf8();
    for (const QString& section : order)
        if (section != u"Settings"_s)
            text += '[' + section.toUtf8() + "]\n" + sections[section].toUtf8();
    text += "[Association]\nCount=3\n0=rmvb\n1=mkv\n2=asx\n";
    storeSettings(text);
    platform.displays.listed.clear(); // a screen that lists no modes: no stored size is offered
    start();
    // The start's own timers have run, so nothing but the dialog changes the settings.
    ASSERT_TRUE(WaitUntil([] { return FormTavimor->Copies->StartDone; }));
    ASSERT_FALSE(FormTavimor->Screen.FullScreen);

    const std::map<QString, QString> before = savedValues(storePath());
    int refused = -1;
    runOptions([&](TFormUstawienia& d) {
        AnswerNextModal<QMessageBox>([](QMessageBox* box) { box->reject(); });
        d.ButtonOKClick();
        refused = d.LastWarning();
        if (d.isVisible())
            d.reject();
    });
    EXPECT_EQ(refused, -1) << "the dialog refused a stored value";
    const std::map<QString, QString> after = savedValues(storePath());
    for (const auto& [key, value] : before)
        EXPECT_EQ(after.contains(key) ? after.at(key) : u"(none)"_s, value) << qPrintable(key);
    EXPECT_EQ(after.size(), before.size());
    EXPECT_EQ(FormTavimor->Ini.Association, QStringList({"rmvb", "mkv", "asx"}));
}

// The decimal fields show a stored value in full, beyond their typing limit, and OK gives
// the store the same value back, as it was written: also where the setting is held in
// single precision (only near "3.1") and where the text has more digits than its value needs.
TEST_F(OptionsCommand, OkWithoutChangesKeepsTheStoredDecimals)
{
    const struct {
        const char* section;
        const char* key;
        const char* stored;
        QLineEdit* TFormUstawienia::*field;
        const char* shown;
    } values[] = {
        {"DefaultSubtitleShowTime", "Among50Chars", "3.1", &TFormUstawienia::EditDefShow50, "3.09999990463257"},
        {"DefaultSubtitleShowTime", "AdditionalPlus", "2.2999999999999998", &TFormUstawienia::EditDefShowAdd,
         "2.29999995231628"},
        {"Settings", "CustomerForward", "0.10000000000000001", &TFormUstawienia::EditForward, "0.1"},
        {"Settings", "ReactionSpeed", "0.123456789012345", &TFormUstawienia::EditSzybkoscReakcji,
         "0.123456789012345"},
        {"Settings", "OSDDelay", "1001", &TFormUstawienia::EditOSDDelay, "1.001"},
    };
    storeSettings("[Settings]\nFirstStart=0\nCustomerForward=0.10000000000000001\nReactionSpeed=0.123456789012345\n"
                  "OSDDelay=1001\n[DefaultSubtitleShowTime]\nAmong50Chars=3.1\nAdditionalPlus=2.2999999999999998\n");
    start();
    runOptions([&](TFormUstawienia& d) {
        for (const auto& v : values)
            EXPECT_EQ((d.*v.field)->text(), QString::fromUtf8(v.shown)) << v.key;
    });
    for (const auto& v : values)
        EXPECT_EQ(stored(v.section, v.key), QString::fromUtf8(v.stored)) << v.key;
}

TEST_F(OptionsCommand, CancelChangesNothing)
{
    start();
    const QString before = savedStore(storePath());
    bool answered = false;
    AnswerNextModal<TFormUstawienia>([&](TFormUstawienia* d) {
        answered = true;
        d->EditDefShow50->setText("9");
        d->reject();
    });
    FormTavimor->Ustawieniaprogramu1Click();
    ASSERT_TRUE(answered);
    EXPECT_FLOAT_EQ(FormTavimor->Engine.Options.Among50Chars, 3.0f);
    EXPECT_EQ(savedStore(storePath()), before);
}

TEST_F(OptionsCommand, SubtitleFontCommandOpensTheFontPageOnlyAndAppliesEveryPage)
{
    start();
    int page = -1;
    bool listEnabled = true;
    runOptions(
        [&](TFormUstawienia& d) {
            page = d.CurrentPage();
            listEnabled = d.ListBox1->isEnabled();
            d.ComboBoxSize->setEditText("30");
            d.CheckBoxBoldFS->setChecked(true);
            d.CheckBoxAutoPlay->setChecked(false);
        },
        FormTavimor->findChild<QAction*>("TBXOpcjenapisw1"));
    EXPECT_EQ(page, 4);
    EXPECT_FALSE(listEnabled);
    EXPECT_EQ(FormTavimor->LabelSubFnt->font().pointSize(), 30);
    EXPECT_TRUE(FormTavimor->LabelSubFnt->font().bold());
    EXPECT_FALSE(FormTavimor->Ini.AutoPlayMovie);
}

TEST_F(OptionsCommand, StoreSwitchCarriesEverySettingIntoTheNewStore)
{
    storeSettings("[Settings]\nFirstStart=0\nLanguageFile=english.slg\nZoom=7\n[Fonts]\nName=DejaVu Serif\n");
    start();
    const QString ini = SettingsStore::iniFilePath();
    ASSERT_FALSE(QFile::exists(ini));
    runOptions([](TFormUstawienia& d) {
        d.CheckBoxKeepSettingsInRegistry->setChecked(false);
        d.CheckBoxSaveAsDefault->setChecked(false);
        d.EditForward->setText("4.5");
    });
    EXPECT_FALSE(FormTavimor->Ini.Keep_Settings_in_system_Registry);
    const IniFile moved(ini);
    EXPECT_EQ(moved.readInteger("START_SETTINGS", "Keep_Settings_in_system_Registry", -1), 0);
    EXPECT_EQ(moved.readString("Settings", "Zoom"), "7");         // a movie setting
    EXPECT_EQ(moved.readString("Fonts", "Name"), "DejaVu Serif");  // a preference
    EXPECT_EQ(moved.readString("Settings", "CustomerForward"), "4.5"); // changed in the dialog

    // And back: the choice is written as 1 and the per-user store gets everything again.
    QFile::remove(storePath());
    runOptions([](TFormUstawienia& d) {
        d.CheckBoxKeepSettingsInRegistry->setChecked(true);
        d.CheckBoxSaveAsDefault->setChecked(false);
    });
    EXPECT_EQ(IniFile(ini).readInteger("START_SETTINGS", "Keep_Settings_in_system_Registry", -1), 1);
    EXPECT_EQ(stored("Settings", "Zoom"), "7");
    EXPECT_EQ(stored("Fonts", "Name"), "DejaVu Serif");
}

// Saving the options as the defaults tells the user when the store cannot be written,
// as the menu command does.
TEST_F(OptionsCommand, DefaultsThatCannotBeSavedAreTold)
{
    start();
    QFile::remove(storePath());
    ASSERT_TRUE(QDir().mkpath(storePath())); // a folder in the store's place
    QStringList told;
    runOptions([&](TFormUstawienia& d) {
        d.CheckBoxSaveAsDefault->setChecked(true);
        AnswerNextModal<QMessageBox>([&](QMessageBox* box) {
            told << box->text();
            box->accept();
        });
    });
    ForgetModalAnswers();
    const QString cause = MainWindowText("StoreKeptUnread", QStringLiteral("english.slg"));
    EXPECT_EQ(told, QStringList{FileNotWrittenText(LangStr[LangId::FileSubstituteError], storePath(), cause,
                                                   QStringLiteral("english.slg"))
                                    .replace(QStringLiteral("\\n"), QStringLiteral("\n"))});
}

TEST_F(OptionsCommand, KeepingThePerUserStoreLeavesTheIniFileAbsent)
{
    start();
    runOptions([](TFormUstawienia&) {});
    EXPECT_FALSE(QFile::exists(SettingsStore::iniFilePath()));
}

TEST_F(OptionsCommand, CrashResumeEntryFollowsTheOptionWithoutAMovie)
{
    start();
    runOptions([](TFormUstawienia& d) { d.CheckBoxResumeWhenCrash->setChecked(true); });
    EXPECT_TRUE(platform.crashResume.present || crashEntry.present);
    runOptions([](TFormUstawienia& d) { d.CheckBoxResumeWhenCrash->setChecked(false); });
    EXPECT_FALSE(platform.crashResume.present || crashEntry.present);
}

TEST_F(OptionsCommand, StoredValuesOutsideTheListsGiveTheRulesDefaults)
{
    storeSettings("[Settings]\nFirstStart=0\nLanguageFile=english.slg\nPriority=16384\nKindOfShutDown=6\n");
    start();
    int priority = 0, shutdown = 0;
    runOptions([&](TFormUstawienia& d) {
        priority = d.ComboBoxPriority->currentIndex();
        shutdown = d.ComboBoxShutDownKind->currentIndex();
    });
    EXPECT_EQ(priority, -1);
    EXPECT_EQ(shutdown, -1);
    EXPECT_EQ(AppInfo->Priority, 128);
    EXPECT_EQ(platform.priority.classes.last(), 128);
    EXPECT_EQ(FormTavimor->Ini.KindOfShutDown, -1);
}

// A stored choice a list does not offer (a display size the screen does not list, a
// script, an icon theme that is gone, for which the list shows the built-in set) stays
// while its list is left as it was shown; another item chosen in the list replaces it.
TEST_F(OptionsCommand, AStoredChoiceTheListDoesNotOfferStaysUntilAnItemIsChosen)
{
    storeSettings("[Settings]\nFirstStart=0\nLanguageFile=english.slg\n[Resolution]\nChangeXRes=1\nChangeYRes=2\n"
                  "[Fonts]\nCharset=161\n[ToolBar]\nIconsTheme=1\nExternalIconTheme=Gone icons\n");
    start();
    const auto chosen = [] {
        const TIni& ini = FormTavimor->Ini;
        return QStringLiteral("%1x%2 %3 %4 %5")
            .arg(ini.ChangeXRes)
            .arg(ini.ChangeYRes)
            .arg(ini.FontsCharset)
            .arg(ini.IconsTheme)
            .arg(ini.ExternalIconTheme);
    };
    runOptions([](TFormUstawienia& d) {
        EXPECT_EQ(d.ComboBoxRes->currentIndex(), -1);
        EXPECT_EQ(d.ComboBoxSelectIcons->currentIndex(), 0);
    });
    EXPECT_EQ(chosen(), "1x2 161 1 Gone icons");
    runOptions([](TFormUstawienia& d) {
        d.ComboBoxRes->setCurrentIndex(d.ComboBoxRes->findText("800x600"));
        d.ComboBoxCharset->setCurrentIndex(7);
    });
    EXPECT_EQ(chosen(), "800x600 204 1 Gone icons");
}

TEST_F(OptionsCommand, TranslatedListsComeFromTheLanguageFile)
{
    start();
    QStringList pages, scripts, kinds;
    runOptions([&](TFormUstawienia& d) {
        for (int i = 0; i < d.ListBox1->count(); ++i)
            pages << d.ListBox1->item(i)->text();
        for (int i = 0; i < d.ComboBoxCharset->count(); ++i)
            scripts << d.ComboBoxCharset->itemText(i);
        for (int i = 0; i < d.ComboBoxShutDownKind->count(); ++i)
            kinds << d.ComboBoxShutDownKind->itemText(i);
    });
    ASSERT_EQ(pages.size(), 10);
    EXPECT_EQ(pages.first(), "General");
    EXPECT_EQ(scripts.size(), 8);
    EXPECT_EQ(kinds.size(), 6);
}

TEST_F(OptionsCommand, DoesNothingInFullScreen)
{
    start();
    FormTavimor->Screen.FullScreen = true;
    bool shown = false;
    AnswerNextModal<TFormUstawienia>([&](TFormUstawienia* d) {
        shown = true;
        d->reject();
    });
    FormTavimor->Ustawieniaprogramu1Click();
    FormTavimor->Screen.FullScreen = false;
    EXPECT_FALSE(shown);
}

} // namespace

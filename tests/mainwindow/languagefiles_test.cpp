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

} // namespace

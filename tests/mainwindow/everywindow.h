/*
 * Supplies the windows in two groups, because they come into being in different ways. The dialogs
 * are made on demand: a list of factories is built first, and a dialog exists only once its
 * factory is called. The long-lived windows belong to the started program, so the fixture only
 * hands out the pointers the program holds, each paired with the code that selects its texts. Some
 * factories read the program's global state when called, so they too need it to be set up by then.
 */
#pragma once
// Every translated window of the program, made as its opener makes it, for the tests
// that go through all windows in each language.

#include "mainwindow/dialogs/findreplacedialog.h"
#include "mainwindow/dialogs/formchapters.h"
#include "mainwindow/dialogs/formdotation.h"
#include "mainwindow/dialogs/forminformacje.h"
#include "mainwindow/dialogs/formlanguage.h"
#include "mainwindow/dialogs/formopentext.h"
#include "mainwindow/dialogs/formpytanie01konwert.h"
#include "mainwindow/dialogs/formpytanie02geom.h"
#include "mainwindow/dialogs/formpytanie03przesnap.h"
#include "mainwindow/dialogs/formpytanie04czaswysw.h"
#include "mainwindow/dialogs/formpytanie05skokdo.h"
#include "mainwindow/dialogs/formpytanie06zmianafpsnap.h"
#include "mainwindow/dialogs/formpytanie07znajdzprzerwe.h"
#include "mainwindow/dialogs/formpytanie08przejdzdonapisu.h"
#include "mainwindow/dialogs/formpytanie09okreslfps.h"
#include "mainwindow/dialogs/formpytanie10znajdzszybkinapis.h"
#include "mainwindow/dialogs/formpytanie11poprawnapisy.h"
#include "mainwindow/dialogs/formpytanie12bladlinii.h"
#include "mainwindow/dialogs/formpytanie13polacznapisy.h"
#include "mainwindow/dialogs/formpytanie14setformat.h"
#include "mainwindow/dialogs/formpytanie15znajdzdlugasublinie.h"
#include "mainwindow/dialogs/formpytanie16ogrdlugoscwiersza.h"
#include "mainwindow/dialogs/formpytanie17wiersze.h"
#include "mainwindow/dialogs/formpytanie18samiconvert.h"
#include "mainwindow/dialogs/formpytanie19samiexport.h"
#include "mainwindow/dialogs/formpytanie20selectfirstline.h"
#include "mainwindow/dialogs/formpytanie21plconvert.h"
#include "mainwindow/dialogs/formmovieproperties.h"
#include "mainwindow/dialogs/formscreenshot.h"
#include "mainwindow/dialogs/formshutdown.h"
#include "mainwindow/dialogs/formskin.h"
#include "mainwindow/dialogs/formstatistics.h"
#include "mainwindow/dialogs/formustawienia.h"
#include "mainwindow/search/formsubtitlessearch.h"
#include "language/applylanguage.h"
#include "playback/chapters.h"
#include "playback/formcontrolpanel.h"
#include "playback/formcontrolpanelcontrols.h"
#include "playback/formfsprogress.h"
#include "playback/formplaylista.h"
#include "support/mainwindowstart.h"

#include <QCoreApplication>
#include <QImage>
#include <functional>
#include <vector>

// The folder and the path are joined at compile time, so TAVIMOR_SOURCE_DIR must be a string
// literal. For "polski.slg" the result is the source folder followed by
// /resources/language/polski.slg.
inline QString shippedFile(const char* name)
{
    return QStringLiteral(TAVIMOR_SOURCE_DIR "/resources/language/") + QLatin1String(name);
}

// The dialogs of the program, each made as its opener makes it. A new translated dialog
// gets a row here.
inline std::vector<std::function<TavimorDialog*()>> dialogFactories()
{
    // Static because the factories run after this function has returned, and because their lambdas
    // use both objects without capturing them. All calls share the one pair, so whatever a chapter
    // dialog changes in them is still there for the next one.
    static TChapters chapters;
    static ChapterPlayer player;
    // Each call of a factory makes a new dialog and returns it as a plain pointer; no parent is
    // passed here, so the caller has to delete it. AppInfo is dereferenced inside the lambdas, so
    // it must be set when a factory runs, not when the list is built. A class with several forms
    // of itself gets one row for each, as the find and replace dialog does.
    return {
        [] { return new TFormLanguage; },
        [] { return new TFormOpenText; },
        [] { return new TFormChapters(chapters, player); },
        [] { return new TFormChapterSet(player); },
        [] { return new TFormSkin; },
        [] { return new TFormStatistics(*AppInfo); },
        [] { return new TFormShutDown; },
        [] { return new TFormScreenShot(QImage(4, 4, QImage::Format_RGB32), QString(), QString()); },
        // A movie decoded in software: a value the window words itself.
        [] { return new TFormMovieProperties({{PlayerFact::Kind::Decoder, QLatin1String(PlayerFact::SoftwareDecoding)}}); },
        [] { return new TFormSubtitlesSearch(*AppInfo, SearchAddresses{}); },
        [] { return new TFormUstawienia(QCoreApplication::applicationFilePath()); },
        [] { return new TFormInformacje; },
        [] { return new TFormDotation; },
        [] { return new TFormPytanie01Konwert; },
        [] { return new TFormPytanie02Geom; },
        [] { return new TFormPytanie03PrzesNap; },
        [] { return new TFormPytanie04CzasWysw; },
        [] { return new TFormPytanie05SkokDo; },
        [] { return new TFormPytanie06ZmianaFPSNap; },
        [] { return new TFormPytanie07ZnajdzPrzerwe; },
        [] { return new TFormPytanie08PrzejdzDoNapisu; },
        [] { return new TFormPytanie09OkreslFPS; },
        [] { return new TFormPytanie10ZnajdzSzybkiNapis; },
        [] { return new TFormPytanie11PoprawNapisy; },
        [] { return new TFormPytanie12BladLinii; },
        [] { return new TFormPytanie13PolaczNapisy; },
        [] { return new TFormPytanie14SetFormat(0); },
        [] { return new TFormPytanie15ZnajdzDlugaSublinie; },
        [] { return new TFormPytanie16OgrDlugoscWiersza; },
        [] { return new TFormPytanie17Wiersze; },
        [] { return new TFormPytanie18SAMIconvert; },
        [] { return new TFormPytanie19SAMIExport; },
        [] { return new TFormPytanie20SelectFirstLine; },
        [] { return new TFormPytanie21PLConvert; },
        [] { return new TFindReplaceDialog(TFindReplaceDialog::Kind::Find); },
        [] { return new TFindReplaceDialog(TFindReplaceDialog::Kind::Replace); },
    };
}

// The program started with both shipped language files in its language folder.
class LanguageFiles : public MainWindowStart {
protected:
    void SetUp() override
    {
        // Runs first because the copy below goes into programDir(), which belongs to the base
        // fixture.
        MainWindowStart::SetUp();
        // QFile::copy neither creates a missing folder nor overwrites a file already there, so the
        // language folder has to exist by now.
        QFile::copy(shippedFile("polski.slg"), programDir() + QStringLiteral("/language/polski.slg"));
    }

    // The long-lived windows by form code, as the program translates them.
    QList<std::pair<QWidget*, int>> longLivedWindows() const
    {
        // The pointers are read at the time of the call, so call this after the windows are made,
        // and again if one is made anew, instead of keeping the list. A code is not unique to a
        // window: the six windows share four codes, with the main window and FormMP under one and
        // both control panels under another.
        return {{FormTavimor, FormCode::MainAndPlayer},     {FormMP, FormCode::MainAndPlayer},
                {FormControlPanel, FormCode::ControlPanels}, {FormControlPanelControls, FormCode::ControlPanels},
                {FormFSProgress, FormCode::TimeDisplay},     {FormPlayLista, FormCode::PlayList}};
    }
};

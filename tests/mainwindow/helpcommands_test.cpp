// The help menu, the help of every window at its topic (F1), the about and support
// windows and the keep-awake tap, against the recording desktop services.
#include "everywindow.h"
#include "language/fileproblem.h"
#include "language/langstr.h"
#include "mainwindow/dialogs/formdotation.h"
#include "mainwindow/dialogs/forminformacje.h"
#include "mainwindow/dialogs/formshortcuts.h"
#include "mainwindow/actiontable.h"
#include "mainwindow/helpcommands.h"
#include "mainwindow/helppages.h"
#include "platform/helptopic.h"
#include "platform/core/inifile.h"
#include "settings/settingsio.h"
#include "settings/tappinfo.h"
#include "support/contextpieces.h"
#include "support/fakeplatform.h"
#include "support/movietestwindow.h"
#include "support/tempdir.h"

#include <QAction>
#include <QCheckBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>
#include <functional>
#include <map>
#include <memory>

namespace {

using namespace Qt::StringLiterals;

// The help topic of every dialog of the program, by component name; 0 shows the help's
// contents. Every dialog made in everywindow.h has a row.
const std::map<QString, int>& dialogTopics()
{
    static const std::map<QString, int> topics = {
        {u"FormPytanie01Konwert"_s, 305},         {u"FormPytanie02Geom"_s, 448},
        {u"FormPytanie03PrzesNap"_s, 315},        {u"FormPytanie04CzasWysw"_s, 320},
        {u"FormPytanie05SkokDo"_s, 405},          {u"FormPytanie06ZmianaFPSNap"_s, 325},
        {u"FormPytanie07ZnajdzPrzerwe"_s, 210},   {u"FormPytanie08PrzejdzDoNapisu"_s, 215},
        {u"FormPytanie09OkreslFPS"_s, 515},       {u"FormPytanie10ZnajdzSzybkiNapis"_s, 209},
        {u"FormPytanie11PoprawNapisy"_s, 350},    {u"FormPytanie12BladLinii"_s, 580},
        {u"FormPytanie13PolaczNapisy"_s, 335},    {u"FormPytanie14SetFormat"_s, 0},
        {u"FormPytanie15ZnajdzDlugaSublinie"_s, 215}, {u"FormPytanie16OgrDlugoscWiersza"_s, 333},
        {u"FormPytanie17Wiersze"_s, 323},         {u"FormPytanie18SAMIconvert"_s, 108},
        {u"FormPytanie19SAMIExport"_s, 109},      {u"FormPytanie20SelectFirstLine"_s, 132},
        {u"FormPytanie21PLConvert"_s, 338},       {u"FormSubtitlesSearch"_s, 117},
        {u"FormOpenText"_s, 465},                 {u"FormSkin"_s, 550},
        {u"FormScreenShot"_s, 122},               {u"FormUstawienia"_s, 700},
        {u"FormChapters"_s, 450},                 {u"FormChapterSet"_s, 450},
        {u"FormMovieProperties"_s, 118},          {u"FormLanguage"_s, 0},
        {u"FormStatistics"_s, 0},                 {u"FormShutDown"_s, 0},
        {u"FormInformacje"_s, 0},                 {u"FormDotation"_s, 0},
        {u"FormFind"_s, 0},                       {u"FormReplace"_s, 0},
    };
    return topics;
}

// The topics of controls and of the windows that are no dialogs.
constexpr int SkinMenuBoxTopic = 864;
constexpr int PlaylistTopic = 280;

// Every topic F1 asks for somewhere.
QList<int> everyTopic()
{
    QList<int> topics{SkinMenuBoxTopic, PlaylistTopic};
    for (const auto& [name, topic] : dialogTopics())
        if (topic > 0 && !topics.contains(topic))
            topics << topic;
    return topics;
}

QString shippedPage(const char* name)
{
    return QStringLiteral(TAVIMOR_SOURCE_DIR "/resources/doc/") + QLatin1String(name);
}

class HelpCommands : public MovieWindowTest {
protected:
    void SetUp() override
    {
        MovieWindowTest::SetUp();
        startProgram();
    }
    QString docFile(const QString& name, const QByteArray& bytes = "page")
    {
        const QString path = programDir() + u"/doc/"_s + name;
        EXPECT_TRUE(TestFiles::writeBytes(path, bytes));
        return path;
    }
    // The shipped help pages of both languages in the program's data.
    void shipHelpPages()
    {
        for (const char* name : {"tavimor.html", "eng/tavimor.html"}) {
            QFile page(shippedPage(name));
            ASSERT_TRUE(page.open(QIODevice::ReadOnly));
            docFile(QLatin1String(name), page.readAll());
        }
    }
    // F1 pressed in the window as a user presses it: the window active, the key on the
    // control with the focus (`control` when given).
    void pressF1(QWidget* window, QWidget* control = nullptr)
    {
        window->show();
        window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window)) << window->objectName().toStdString();
        if (control)
            control->setFocus();
        QWidget* focus = control ? control : window->focusWidget();
        QTest::keyClick(focus ? focus : window, Qt::Key_F1);
    }
    // Runs a command that warns; the warning's text.
    QString warningOf(const std::function<void()>& command)
    {
        QString text;
        AnswerNextModal<QMessageBox>([&](QMessageBox* box) {
            text = box->text();
            box->button(QMessageBox::Ok)->click();
        });
        command();
        return text;
    }
    QString warningOf(void (TFormTavimor::*command)())
    {
        return warningOf([command] { (FormTavimor->*command)(); });
    }
};

// The help commands go with their window: from then on F1 is an ordinary key again in a
// window with a help topic, for the control with the focus, and no help opens.
TEST(HelpKey, F1IsAnOrdinaryKeyOnceTheHelpCommandsAreGone)
{
    ScopedFakePlatform platform;
    ContextPieces pieces;
    pieces.app.PluginMode = true; // a missing help page gives no message box to wait for
    auto help = std::make_unique<::HelpCommands>(pieces.context);
    help.reset();

    QDialog window;
    SetHelpTopic(&window, 700);
    auto* field = new QLineEdit(&window);
    int presses = 0;
    struct : QObject {
        int* presses = nullptr;
        bool eventFilter(QObject*, QEvent* event) override
        {
            if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F1)
                ++*presses;
            return false;
        }
    } counter;
    counter.presses = &presses;
    field->installEventFilter(&counter);
    QTest::keyClick(field, Qt::Key_F1);
    EXPECT_EQ(presses, 1);
    EXPECT_TRUE(platform.urls.opened.isEmpty());
}

// The help and FAQ pages in the language in use: Polish ones for the Polish file, English
// ones in "eng" for every other.
TEST_F(HelpCommands, PagesOpenInTheBrowserOrAMissingOneIsNamedInTheWarning)
{
    const struct {
        void (TFormTavimor::*command)();
        const char* languageFile;
        const char* file;
    } cases[] = {
        {&TFormTavimor::Pomoc2Click, "polski.slg", "tavimor.html"},
        {&TFormTavimor::FAQproblemyzprogramem1Click, "Polski.SLG", "faq_program.html"},
        {&TFormTavimor::FAQedycjanapisw1Click, "polski.slg", "faq_edycja.html"},
        {&TFormTavimor::Pomoc2Click, "english.slg", "eng/tavimor.html"},
        {&TFormTavimor::FAQproblemyzprogramem1Click, "english.slg", "eng/faq_program.html"},
        {&TFormTavimor::FAQedycjanapisw1Click, "deutsch.slg", "eng/faq_edycja.html"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.languageFile) + " " + c.file);
        ini().LanguageFile = QLatin1String(c.languageFile);
        platform.urls.opened.clear();
        const QString path = programDir() + u"/doc/"_s + QLatin1String(c.file);
        QFile::remove(path);
        EXPECT_EQ(warningOf(c.command), LangStr[LangId::CantLocalizeFile] + u" \""_s + path + u'"');
        EXPECT_TRUE(platform.urls.opened.isEmpty());

        docFile(QLatin1String(c.file));
        (FormTavimor->*c.command)();
        EXPECT_EQ(platform.urls.opened, QList<QUrl>{QUrl::fromLocalFile(path)});
        EXPECT_EQ(AppInfo->ModalCount, 0);
    }
}

// Where no program of the desktop shows a page, a warning in the language in use names
// what to open by hand: the page's file, or, for F1, the page's address at the section
// asked for and that section's heading as the page shows it (the heading above a
// paragraph the topic names); the web address; the mail address.
TEST_F(HelpCommands, WhatNoProgramShowsIsNamedInAWarning)
{
    shipHelpPages();
    QFile::copy(QStringLiteral(TAVIMOR_SOURCE_DIR "/resources/language/polski.slg"), programDir() + u"/language/polski.slg"_s);
    platform.urls.fails = true;
    for (const char* languageFile : {"polski.slg", "english.slg"}) {
        SCOPED_TRACE(languageFile);
        const QString language = QLatin1String(languageFile);
        ini().LanguageFile = language;
        const QString folder = language == u"polski.slg"_s ? QString() : u"eng/"_s;
        const QString pages = programDir() + u"/doc/"_s + folder;
        for (const char* faq : {"faq_program.html", "faq_edycja.html"})
            docFile(folder + QLatin1String(faq));
        // The texts as a message box shows them, its "\n" a line break.
        const QString notShown = MainWindowText("AddressNotOpened", language).replace(u"\\n"_s, u"\n"_s);
        const QString sectionNotShown = MainWindowText("SectionNotOpened", language).replace(u"\\n"_s, u"\n"_s);
        const QString mailNotTaken = MainWindowText("MailNotOpened", language).replace(u"\\n"_s, u"\n"_s);
        ASSERT_TRUE(notShown.contains(u"%1"_s) && mailNotTaken.contains(u"%1"_s));
        ASSERT_TRUE(sectionNotShown.contains(u"%1"_s) && sectionNotShown.contains(u"%2"_s));
        const bool polish = language == u"polski.slg"_s;
        const auto section = [&](int topic, const char* heading) {
            QUrl address = QUrl::fromLocalFile(pages + u"tavimor.html"_s);
            address.setFragment(u"topic-"_s + QString::number(topic));
            return sectionNotShown.arg(address.toDisplayString(), QString::fromUtf8(heading));
        };

        const struct {
            std::function<void()> command;
            QString told;
        } cases[] = {
            {[] { FormTavimor->Pomoc2Click(); }, notShown.arg(pages + u"tavimor.html"_s)},
            {[] { FormTavimor->Help->ShowHelpTopic(550); }, section(550, polish ? "Skóra" : "Skin")},
            {[] { FormTavimor->Help->ShowHelpTopic(210); },
             section(210, polish ? "Znajdź przerwę w wyświetlaniu napisów" : "Find a gap between subtitles")},
            {[] { FormTavimor->Help->ShowHelpTopic(864); }, section(864, polish ? "Skóra" : "Skin")},
            {[] { FormTavimor->FAQproblemyzprogramem1Click(); }, notShown.arg(pages + u"faq_program.html"_s)},
            {[] { FormTavimor->FAQedycjanapisw1Click(); }, notShown.arg(pages + u"faq_edycja.html"_s)},
            {[] { FormTavimor->TavimorWWW1Click(); }, notShown.arg(QLatin1String(ProductWebAddress))},
        };
        for (const auto& c : cases) {
            platform.urls.opened.clear();
            EXPECT_EQ(warningOf(c.command), c.told);
            EXPECT_EQ(platform.urls.opened.size(), 1);
        }

        QStringList aboutWarnings;
        AnswerNextModal<TFormInformacje>([&](TFormInformacje* about) {
            for (auto link : {&TFormInformacje::LabelWWWClick, &TFormInformacje::LabelMailClick})
                aboutWarnings << warningOf([about, link] { (about->*link)(); });
            about->Button1->click();
        });
        FormTavimor->Action(u"TBXInformacjeoprogramie1"_s)->trigger();
        EXPECT_EQ(aboutWarnings, (QStringList{notShown.arg(QLatin1String(MakerWebAddress)),
                                              mailNotTaken.arg(QLatin1String(MakerMailAddress))}));
    }
    EXPECT_EQ(AppInfo->ModalCount, 0);
}

// The shipped pages: every Polish help and FAQ page has its English page, which says it
// is English and links the other pages beside it.
TEST(HelpPages, EveryShippedPageHasItsEnglishPage)
{
    const QString doc = QStringLiteral(TAVIMOR_SOURCE_DIR "/resources/doc/");
    for (const char* name : {"tavimor.html", "faq_program.html", "faq_edycja.html"}) {
        SCOPED_TRACE(name);
        for (const char* language : {"polski.slg", "english.slg"}) {
            const QString path = HelpPagePath(doc + QLatin1String(name), QLatin1String(language));
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
            const QString text = QString::fromUtf8(file.readAll());
            const bool english = QLatin1String(language) == QLatin1String("english.slg");
            EXPECT_TRUE(text.contains(english ? u"<html lang=\"en\">"_s : u"<html lang=\"pl\">"_s));
            static const QRegularExpression link(u"href=\"([^\"#]+)"_s);
            for (const QRegularExpressionMatch& m : link.globalMatch(text))
                EXPECT_TRUE(QFileInfo(QFileInfo(path).dir().filePath(m.captured(1))).isFile()) << m.captured(1).toStdString();
        }
    }
}

// F1 in a window opens the help page of the language in use at the window's topic, in the
// main window the page's contents as its help item does.
TEST_F(HelpCommands, F1InEveryWindowOpensTheHelpAtItsTopic)
{
    supportWindowCloser.enabled = false;
    shipHelpPages();
    const struct {
        const char* languageFile;
        const char* page;
    } languages[] = {{"polski.slg", "tavimor.html"}, {"english.slg", "eng/tavimor.html"}};
    for (const auto& language : languages) {
        SCOPED_TRACE(language.languageFile);
        ini().LanguageFile = QLatin1String(language.languageFile);
        const auto opened = [&](int topic) {
            QUrl page = QUrl::fromLocalFile(programDir() + u"/doc/"_s + QLatin1String(language.page));
            if (topic > 0)
                page.setFragment(u"topic-"_s + QString::number(topic));
            return QList<QUrl>{page};
        };
        for (const auto& make : dialogFactories()) {
            const std::unique_ptr<TavimorDialog> dialog(make());
            SCOPED_TRACE(dialog->objectName().toStdString());
            const auto row = dialogTopics().find(dialog->objectName());
            ASSERT_NE(row, dialogTopics().end()) << "a dialog without a help topic in the table";
            platform.urls.opened.clear();
            pressF1(dialog.get());
            EXPECT_EQ(platform.urls.opened, opened(row->second));
        }

        const std::unique_ptr<TFormSkin> skin(new TFormSkin);
        platform.urls.opened.clear();
        pressF1(skin.get(), skin->CheckBoxSkinMenu);
        EXPECT_EQ(platform.urls.opened, opened(SkinMenuBoxTopic));
        skin->hide();

        platform.urls.opened.clear();
        pressF1(FormPlayLista, FormPlayLista->ListViewPL);
        EXPECT_EQ(platform.urls.opened, opened(PlaylistTopic));
        FormPlayLista->hide();

        platform.urls.opened.clear();
        pressF1(FormTavimor);
        EXPECT_EQ(platform.urls.opened, opened(0));
    }
    EXPECT_EQ(AppInfo->ModalCount, 0);
}

// A topic the page has no section for shows the page's contents; a missing page is named
// in the warning, as the help item does.
TEST_F(HelpCommands, ATopicWithoutItsSectionShowsTheContents)
{
    ini().LanguageFile = u"english.slg"_s;
    const QString page = programDir() + u"/doc/eng/tavimor.html"_s;
    QString warning;
    AnswerNextModal<QMessageBox>([&](QMessageBox* box) {
        warning = box->text();
        box->button(QMessageBox::Ok)->click();
    });
    FormTavimor->Help->ShowHelpTopic(305);
    EXPECT_EQ(warning, LangStr[LangId::CantLocalizeFile] + u" \""_s + page + u'"');
    EXPECT_TRUE(platform.urls.opened.isEmpty());

    docFile(u"eng/tavimor.html"_s, "<h3 id=\"topic-305\">Convert</h3><p id=\"topic-3050\"></p>");
    const struct {
        int topic;
        const char* fragment;
    } cases[] = {{305, "topic-305"}, {30, ""}, {315, ""}, {0, ""}};
    for (const auto& c : cases) {
        platform.urls.opened.clear();
        FormTavimor->Help->ShowHelpTopic(c.topic);
        QUrl expected = QUrl::fromLocalFile(page);
        if (*c.fragment)
            expected.setFragment(QLatin1String(c.fragment));
        EXPECT_EQ(platform.urls.opened, QList<QUrl>{expected}) << c.topic;
    }
}

// Every topic F1 asks for has one section in the help pages of both languages, and the
// pages' list of windows leads to sections that are there.
TEST(HelpPages, EveryWindowsTopicHasOneSectionInBothLanguages)
{
    for (const char* name : {"tavimor.html", "eng/tavimor.html"}) {
        SCOPED_TRACE(name);
        QFile file(shippedPage(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(file.readAll());
        for (int topic : everyTopic())
            EXPECT_EQ(text.count(u"id=\"topic-"_s + QString::number(topic) + u'"'), 1) << topic;
        static const QRegularExpression link(u"href=\"#([^\"]+)\""_s);
        for (const QRegularExpressionMatch& m : link.globalMatch(text))
            EXPECT_TRUE(text.contains(u"id=\""_s + m.captured(1) + u'"')) << m.captured(1).toStdString();
    }
}

// Automatic saving is off until the user ticks its box: each page names the box and the
// options page it is on as that language shows them.
TEST(HelpPages, AutomaticSavingIsToldAsTheOptionItIs)
{
    const struct {
        const char* page;
        const char* language;
    } pages[] = {{"tavimor.html", "polski.slg"}, {"eng/tavimor.html", "english.slg"}};
    for (const auto& p : pages) {
        SCOPED_TRACE(p.page);
        QFile file(shippedPage(p.page));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        QString text = QString::fromUtf8(file.readAll());
        text.replace(u'\n', u' ');
        const IniFile language(shippedFile(p.language));
        const QString box = language.readString(u"FormUstawienia"_s, u"CheckBoxAutoSave_Cpt"_s).trimmed();
        const QString page = language.readString(u"FormUstawienia"_s, u"Editor"_s);
        ASSERT_FALSE(box.isEmpty());
        EXPECT_TRUE(text.contains(u"<b>"_s + box + u"</b>"_s)) << box.toStdString();
        EXPECT_TRUE(text.contains(u"<b>"_s + page + u"</b>"_s)) << page.toStdString();
    }
}

// The FAQ pages name what the program shows in their language: every text in bold is a
// text of that language file (a label without its colon); a menu path "A > B" leads from
// a menu of the menu bar through its items as their captions read there, and the key given
// after it, in brackets or after a comma, is the item's.
TEST(HelpPages, TheFaqPagesNameMenusKeysAndOptionsAsTheProgramShowsThem)
{
    const auto plain = [](QString text) {
        text.remove(u'&');
        text = text.trimmed();
        if (text.endsWith(u':'))
            text.chop(1);
        return text;
    };
    for (const char* languageFile : {"polski.slg", "english.slg"}) {
        const IniFile language(QStringLiteral(TAVIMOR_SOURCE_DIR "/resources/language/") + QLatin1String(languageFile));
        QSet<QString> texts;
        for (const QString& section : language.sections())
            for (const QString& key : language.keys(section))
                texts.insert(plain(language.readString(section, key)));
        // A row's or a menu's caption as this language shows it.
        const auto captionOf = [&](const char* name, const char* design) {
            return plain(language.readString(u"FormTavimor"_s, QLatin1String(name) + u"_Cpt"_s, QString::fromUtf8(design)));
        };
        // The row named by `caption` among those a menu holds; nullptr when there is none.
        const auto itemOf = [&](const QString& menu, const QString& caption) -> const ActionRow* {
            for (const ActionRow& row : ActionRows()) {
                const bool held = QLatin1String(row.place ? row.place : "") == menu
                                  || QLatin1String(row.alsoPlace ? row.alsoPlace : "") == menu;
                if (!held || row.kind == RowKind::Separator || row.hidden)
                    continue;
                const ContainerRow* submenu = nullptr;
                for (const ContainerRow& c : ContainerRows())
                    if (row.kind == RowKind::Submenu && qstrcmp(c.name, row.name) == 0)
                        submenu = &c;
                if ((submenu ? captionOf(submenu->name, submenu->caption) : captionOf(row.name, row.caption)) == caption)
                    return &row;
            }
            return nullptr;
        };
        for (const char* name : {"faq_program.html", "faq_edycja.html"}) {
            const QString path = HelpPagePath(shippedPage(name), QLatin1String(languageFile));
            SCOPED_TRACE(path.toStdString());
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            const QString page = QString::fromUtf8(file.readAll()).simplified();
            static const QRegularExpression bold(u"<b>(.*?)</b>(?:(?: \\(|, )((?:Ctrl|Shift|Alt|F[0-9])[^),]*))?"_s);
            int paths = 0;
            for (const QRegularExpressionMatch& m : bold.globalMatch(page)) {
                const QStringList parts = m.captured(1).split(u" &gt; "_s);
                if (parts.size() == 1) {
                    EXPECT_TRUE(texts.contains(plain(parts.first()))) << parts.first().toStdString();
                    continue;
                }
                ++paths;
                QString menu;
                for (const ContainerRow& c : ContainerRows())
                    if (c.kind == ContainerKind::MenuBarMenu && captionOf(c.name, c.caption) == parts.first())
                        menu = QLatin1String(c.name);
                ASSERT_FALSE(menu.isEmpty()) << "no menu " << parts.first().toStdString();
                const ActionRow* item = nullptr;
                for (qsizetype i = 1; i < parts.size(); ++i) {
                    item = itemOf(menu, parts[i]);
                    ASSERT_NE(item, nullptr) << m.captured(1).toStdString();
                    menu = QLatin1String(item->name);
                }
                if (m.hasCaptured(2)) {
                    EXPECT_EQ(QString::fromLatin1(item->shortcut), m.captured(2)) << m.captured(1).toStdString();
                }
            }
            EXPECT_GT(paths, 3);
        }
    }
}

TEST_F(HelpCommands, WebPageOpensWithoutAnyFile)
{
    FormTavimor->Action(u"TBXTavimorWWW1"_s)->trigger();
    EXPECT_EQ(platform.urls.opened, QList<QUrl>{QUrl(QLatin1String(ProductWebAddress))});
}

TEST_F(HelpCommands, ShortcutListFollowsTheLanguageFileName)
{
    const struct {
        const char* languageFile;
        const char* list;
    } cases[] = {
        {"polski.slg", "SkrotyKlawiszowe.txt"}, {"POLSKI.SLG", "SkrotyKlawiszowe.txt"},
        {"english.slg", "eng/ShortCuts.txt"},   {"", "eng/ShortCuts.txt"},
        {"polski.slg.bak", "eng/ShortCuts.txt"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ShortcutListPath(QLatin1String(c.languageFile)), programDir() + u"/doc/"_s + QLatin1String(c.list))
            << c.languageFile;
}

TEST_F(HelpCommands, ShortcutViewerShowsTheListUnderTheCaptionWithoutItsFirstMark)
{
    ini().LanguageFile = u"english.slg"_s;
    const QString missing = programDir() + u"/doc/eng/ShortCuts.txt"_s;
    EXPECT_EQ(warningOf(&TFormTavimor::Skrtyklawiszowe1Click),
              LangStr[LangId::CantLocalizeFile] + u" \""_s + missing + u'"');

    docFile(u"eng/ShortCuts.txt"_s, "F1  Help topics\r\nF2  Keyboard shortcuts\r\n");
    FormTavimor->Action(u"TBXSkrtyklawiszowe1"_s)->setText(u"Skr&óty && klawisze"_s);
    QString title, text;
    AnswerNextModal<TFormShortCuts>([&](TFormShortCuts* form) {
        title = form->windowTitle();
        text = form->Memo->toPlainText();
        EXPECT_TRUE(form->Memo->isReadOnly());
        form->Button1->click();
    });
    FormTavimor->Action(u"TBXSkrtyklawiszowe1"_s)->trigger();
    EXPECT_EQ(title, u"Skróty && klawisze"_s);
    EXPECT_EQ(text, u"F1  Help topics\nF2  Keyboard shortcuts"_s);
    EXPECT_EQ(AppInfo->ModalCount, 0);
}

TEST_F(HelpCommands, SupportWindowAtStartRemembersItsBoxUntilAnotherBuild)
{
    // The first start of this build showed it (the fixture closed it unticked).
    EXPECT_FALSE(ini().LastTavimorVersionDontShow);

    supportWindowCloser.enabled = false;
    bool boxShown = false;
    AnswerNextModal<TFormDotation>([&](TFormDotation* form) {
        boxShown = form->CheckBoxDontShow->isVisible();
        EXPECT_FALSE(form->CheckBoxDontShow->isChecked());
        form->CheckBoxDontShow->setChecked(true);
        form->Button1->click();
    });
    FormTavimor->Help->ShowSupportAtStart();
    EXPECT_TRUE(boxShown);
    EXPECT_TRUE(ini().LastTavimorVersionDontShow);

    ASSERT_TRUE(SaveSettings(ini(), *AppInfo, false, false, false));
    EXPECT_EQ(stored("Settings", "LastTavimorVersionDontShow"), u"1"_s);
    EXPECT_EQ(stored("Settings", "LastTavimorVersion"), AppInfo->BuildVersion);
}

TEST_F(HelpCommands, SupportCommandShowsTheWindowWithoutItsBox)
{
    supportWindowCloser.enabled = false;
    bool boxShown = true;
    bool international = false;
    AnswerNextModal<TFormDotation>([&](TFormDotation* form) {
        boxShown = form->CheckBoxDontShow->isVisible();
        form->CheckBoxInternationalTransfer->click();
        international = form->Memo1->isVisible() && form->Memo2->isVisible();
        form->Button1->click();
    });
    FormTavimor->Action(u"TBXWsparcieprojektuTavimora1"_s)->trigger();
    EXPECT_FALSE(boxShown);
    EXPECT_TRUE(international);
    EXPECT_FALSE(ini().LastTavimorVersionDontShow);
}

TEST_F(HelpCommands, AboutBoxShowsTheBuildAndOpensTheMakersLinks)
{
    QString version, date, donate;
    AnswerNextModal<TFormInformacje>([&](TFormInformacje* about) {
        version = about->LabelVersion->text();
        date = about->LabelDate->text();
        donate = about->ButtonDonate->text();
        about->LabelWWWClick();
        about->LabelMailClick();
        about->Button1->click();
    });
    FormTavimor->Action(u"TBXInformacjeoprogramie1"_s)->trigger();
    EXPECT_EQ(version, u"build "_s + AppInfo->BuildVersion);
    EXPECT_EQ(date, u"2000-07-14  -  2007-12-27"_s);
    EXPECT_EQ(donate, FormTavimor->Action(u"TBXWsparcieprojektuTavimora1"_s)->text());
    EXPECT_EQ(platform.urls.opened, (QList<QUrl>{QUrl(QLatin1String(MakerWebAddress)),
                                                 QUrl(u"mailto:"_s + QLatin1String(MakerMailAddress))}));
    EXPECT_EQ(AppInfo->ModalCount, 0);

    // Not over another modal window.
    AppInfo->ModalCount = 1;
    FormTavimor->Informacjeoprogramie1Click();
    AppInfo->ModalCount = 0;
}

TEST_F(HelpCommands, KeepAwakeTapsShiftEveryHalfMinuteAndKeysPostponeIt)
{
    QTimer* timer = FormTavimor->TimerMoveTheMouse;
    ASSERT_NE(timer, nullptr);
    EXPECT_TRUE(timer->isActive());
    EXPECT_EQ(timer->interval(), 30000);

    FormTavimor->TimerMoveTheMouseTimer();
    EXPECT_EQ(platform.keepAwake.calls, QStringList{u"tap Shift"_s});

    timer->stop();
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier, u"a"_s);
    FormTavimor->FormKeyUp(&release);
    EXPECT_TRUE(timer->isActive());
}

} // namespace

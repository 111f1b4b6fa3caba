// The help menu, the about and support windows and the keep-awake tap, against the
// recording desktop services.
#include "language/langstr.h"
#include "mainwindow/dialogs/formdotation.h"
#include "mainwindow/dialogs/forminformacje.h"
#include "mainwindow/dialogs/formshortcuts.h"
#include "mainwindow/helppages.h"
#include "settings/settingsio.h"
#include "settings/tappinfo.h"
#include "support/movietestwindow.h"
#include "support/tempdir.h"

#include <QAction>
#include <QCheckBox>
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
#include <gtest/gtest.h>

namespace {

using namespace Qt::StringLiterals;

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
    // Runs a command that warns about a missing file; the warning's text.
    QString warningOf(void (TFormTavimor::*command)())
    {
        QString text;
        AnswerNextModal<QMessageBox>([&](QMessageBox* box) {
            text = box->text();
            box->button(QMessageBox::Ok)->click();
        });
        (FormTavimor->*command)();
        return text;
    }
};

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

// Start-up and shut-down of the main window with the fake player engine and fake
// desktop services.
#include "language/langstr.h"
#include "mainwindow/appforms.h"
#include "mainwindow/formtavimor.h"
#include "mainwindow/globals.h"
#include "platform/core/inifile.h"
#include "platform/core/programpaths.h"
#include "platform/fakeplayerbackend.h"
#include "playback/formcontrolpanel.h"
#include "playback/formmessage.h"
#include "playback/formmp.h"
#include "playback/formplaylista.h"
#include "playback/mediaplayernew.h"
#include "settings/settingsstore.h"
#include "settings/tappinfo.h"
#include "support/mainwindowstart.h"
#include "support/modalanswer.h"
#include "support/tempdir.h"
#include "support/waituntil.h"

#include <QDir>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

TEST_F(MainWindowStart, LongLivedWindowsAreCreatedInOrder)
{
    const QList<QWidget*> forms = CreateLongLivedForms();
    QStringList names;
    for (QWidget* form : forms)
        names << form->objectName();
    EXPECT_EQ(names, (QStringList{"FormTavimor", "FormMP", "FormNapis1", "FormNapis2", "FormNapis3", "FormNapis4",
                                  "FormFSProgress", "FormControlPanel", "FormControlPanelControls", "FormMessage",
                                  "FormPlayLista"}));
    EXPECT_EQ(forms.first(), FormTavimor);
    EXPECT_EQ(forms[1], FormMP);
    EXPECT_EQ(forms.last(), FormPlayLista);
    EXPECT_TRUE(FormTavimor->Player.isNull()); // the player is taken at the first showing
}

TEST_F(MainWindowStart, CreationTakesTheDesktopParts)
{
    start();
    ASSERT_EQ(platform.hotKey.registered.size(), 1);
    EXPECT_EQ(platform.hotKey.registered[0].id, TFormTavimor::HotKeyId);
    EXPECT_EQ(platform.hotKey.registered[0].key, Qt::Key_Backslash);
    EXPECT_EQ(platform.hotKey.registered[0].modifiers, Qt::ControlModifier);
    // The entry starts the program only once; the first showing's close of the movie
    // removes it again.
    EXPECT_EQ(crashEntry.calls, (QStringList{"remove", "remove"}));
    EXPECT_TRUE(FormTavimor->acceptDrops());
    EXPECT_TRUE(FormTavimor->ResyncSubtitles);
    EXPECT_TRUE(AppInfo->RunStart.isValid());
}

TEST_F(MainWindowStart, FirstShowingRunsOnce)
{
    start();
    const QString caption = QStringLiteral("Tavimor-Player  b.") + QString::number(TAVIMOR_BUILD_NUMBER);
    EXPECT_EQ(FormTavimor->windowTitle(), caption);
    EXPECT_EQ(FormTavimor->BaseCaption, caption);
    EXPECT_EQ(AppInfo->BuildVersion, QString::number(TAVIMOR_BUILD_NUMBER));
    EXPECT_EQ(FormTavimor->Player, FormMP->MediaPlayerNew1);
    EXPECT_EQ(FormMP->PopupMenu(), FormTavimor->Menu("TBXPopupMenuVideo"));
    EXPECT_EQ(FormMessage->EnableCount, 1);
    EXPECT_FALSE(FormControlPanel->IgnoreSliderEvents);
    EXPECT_TRUE(FormTavimor->Timer->isActive());
    EXPECT_EQ(FormTavimor->DefaultSubtitlesFormat, 3);
    EXPECT_EQ(LangStr[LangId::CaptionQuestion], QStringLiteral("Question"));

    FormTavimor->hide();
    FormTavimor->show();
    EXPECT_EQ(FormTavimor->windowTitle(), caption);
    EXPECT_EQ(platform.screenSaver.calls, QStringList{"inhibit"});
    EXPECT_EQ(platform.priority.classes, QList<int>{PriorityNormal});
    EXPECT_EQ(platform.fileTypes.calls,
              QStringList{"register lzp Tavimor playlist (lzp) " + QCoreApplication::applicationFilePath()});
    EXPECT_EQ(platform.windows.calls, QStringList{"activate FormTavimor"});
}

TEST_F(MainWindowStart, StartTimerFiresOnceAndArmsTheSpeechLink)
{
    start();
    ASSERT_NE(FormTavimor->OpenVideoTimer, nullptr);
    EXPECT_EQ(FormTavimor->SpeechConnectTimer, nullptr);
    ASSERT_TRUE(WaitUntil([] { return FormTavimor->SpeechConnectTimer != nullptr; }));
    EXPECT_EQ(FormTavimor->OpenVideoTimer, nullptr);
    EXPECT_EQ(FormTavimor->AutoFullScreenTimer, nullptr); // no movie: full screen is not due
    EXPECT_TRUE(FormTavimor->OpenedFromCommandLine);
    EXPECT_EQ(FormTavimor->SpeechConnectTimer->interval(), 1000);
    EXPECT_TRUE(FormTavimor->SpeechConnectTimer->isActive());
}

TEST_F(MainWindowStart, CloseSavesTheStateAndRemovesTheCrashResumeEntry)
{
    start();
    FormTavimor->Ini.SystemCrashed = true;
    FormTavimor->Ini.MoviePosition = 12.5f;
    int closed = 0;
    QObject::connect(FormTavimor, &TFormTavimor::closed, [&closed] { ++closed; });
    crashEntry.calls.clear();
    EXPECT_TRUE(FormTavimor->close());
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(crashEntry.calls, (QStringList{"remove", "remove"})); // closing the movie, then the program
    EXPECT_TRUE(FormTavimor->Closing);
    EXPECT_EQ(platform.screenSaver.calls, (QStringList{"inhibit", "release"}));
    EXPECT_EQ(stored("LastMovie", "SystemCrashed"), QStringLiteral("0"));
    EXPECT_EQ(stored("LastMovie", "MoviePosition"), QStringLiteral("12.5"));
    EXPECT_EQ(stored("Settings", "FirstStart"), QStringLiteral("0"));

    DestroyLongLivedForms();
    EXPECT_EQ(FormTavimor, nullptr);
    EXPECT_TRUE(platform.hotKey.registered.isEmpty());
    EXPECT_EQ(InstanceAtom, 0u);
}

TEST_F(MainWindowStart, EmptySubtitlesFolderIsCreatedBesideTheProgramAndSaved)
{
    start();
    const QString subs = QDir(programDir()).filePath(QStringLiteral("subs"));
    EXPECT_EQ(FormTavimor->Ini.SubtitlesFolder, subs);
    EXPECT_TRUE(QFileInfo(subs).isDir());
    EXPECT_EQ(stored("Settings", "SubtitlesFolder"), subs);
}

TEST_F(MainWindowStart, FirstStartAsksToAssociateVideoFiles)
{
    storeSettings("");
    QString question, caption;
    AnswerNextModal<QMessageBox>([&](QMessageBox* box) {
        question = box->text();
        caption = box->windowTitle();
        box->button(QMessageBox::No)->click();
    });
    start();
    EXPECT_EQ(caption, QStringLiteral("Question"));
    EXPECT_EQ(question, LangStr[LangId::AssociateAllVideoFiles]);
    EXPECT_FALSE(question.isEmpty());
    EXPECT_EQ(FormTavimor->Ini.LanguageFile, QStringLiteral("english.slg"));
    EXPECT_EQ(AppInfo->ModalCount, 0);
}

// Whatever the settings and language files hold, the first showing goes to its end.
TEST_F(MainWindowStart, BadOutsideDataNeverStopsTheFirstShowing)
{
    const struct {
        const char* name;
        QByteArray store;
        bool languageFolder;
        const char* languageFile; // the file the program ends up with
        const char* question;     // entry 78 afterwards
    } cases[] = {
        {"missing language file", "[Settings]\nFirstStart=0\nLanguageFile=gone.slg\n", true, "english.slg", "Question"},
        {"no language folder", "[Settings]\nFirstStart=0\nLanguageFile=english.slg\n", false, "english.slg",
         LanguageFileErrorText},
        {"store that is no text", QByteArray("\x00\xff\xfe[\x01=\x02\n", 9), true, "english.slg", "Question"},
        {"values out of range", "[Settings]\nFirstStart=0\nAutoSaveInterval=-5\nAutoSaveEnabled=1\nOSDDelay=abc\n",
         true, "english.slg", "Question"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        storeSettings(c.store);
        if (!c.languageFolder)
            QDir(programDir() + QStringLiteral("/language")).removeRecursively();
        FirstShowPending = true;
        bool asked = false;
        AnswerNextModal<QMessageBox>([&](QMessageBox* box) {
            asked = true;
            box->reject();
        });
        start();
        EXPECT_NE(FormTavimor->OpenVideoTimer, nullptr);
        EXPECT_EQ(FormMessage->EnableCount, 1);
        EXPECT_EQ(FormTavimor->Ini.LanguageFile, QString::fromUtf8(c.languageFile));
        EXPECT_EQ(LangStr[LangId::CaptionQuestion], QString::fromUtf8(c.question));
        EXPECT_GE(FormTavimor->TimerAutoSave->interval(), 60000);
        DestroyLongLivedForms();
        // A store that reads as empty is a first start, whose question was answered.
        EXPECT_EQ(asked, QByteArray(c.name) == "store that is no text");
        QDir().mkpath(programDir() + QStringLiteral("/language"));
        QFile::copy(QStringLiteral(TAVIMOR_SOURCE_DIR "/resources/language/english.slg"),
                    programDir() + QStringLiteral("/language/english.slg"));
    }
}

TEST_F(MainWindowStart, StatusBarShowsTheLastMovieWhenItExists)
{
    const QString movie = root.filePath(QStringLiteral("movie.avi"));
    ASSERT_TRUE(TestFiles::writeBytes(movie, "12345"));
    const struct {
        QString last;
        QString panel4;
        QString panel5;
    } cases[] = {
        {QString(), QString(), QStringLiteral("N/A")},
        {movie, movie, QStringLiteral("5B")},
        {root.filePath(QStringLiteral("gone.avi")), QString(), QStringLiteral("N/A")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.last.toStdString());
        storeSettings("[Settings]\nFirstStart=0\n[LastMovie]\nFilename=" + c.last.toUtf8() + "\n");
        FirstShowPending = true;
        start();
        EXPECT_EQ(FormTavimor->StatusPanel(4)->text(), c.panel4);
        EXPECT_EQ(FormTavimor->StatusPanel(5)->text(), c.panel5);
        DestroyLongLivedForms();
    }
}

// After an abnormal end the start timer resumes the last movie instead of taking the
// command line, but only when what was recorded is still there.
TEST_F(MainWindowStart, StartTimerResumesOnlyWhatIsStillThere)
{
    const QString movie = root.filePath(QStringLiteral("movie.avi"));
    const QString subs = root.filePath(QStringLiteral("movie.txt"));
    ASSERT_TRUE(TestFiles::writeBytes(movie, "m"));
    ASSERT_TRUE(TestFiles::writeBytes(subs, "s"));
    const QString gone = root.filePath(QStringLiteral("gone"));
    const struct {
        const char* name;
        bool crashed, resume;
        QString movie, subtitles;
        bool resumed;
    } cases[] = {
        {"movie and subtitles there", true, true, movie, subs, true},
        {"movie without subtitles", true, true, movie, QString(), true},
        {"recorded subtitles missing", true, true, movie, gone, false},
        {"movie missing", true, true, gone, QString(), false},
        {"resume off", true, false, movie, subs, false},
        {"clean end", false, true, movie, subs, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        storeSettings(QStringLiteral("[Settings]\nFirstStart=0\n[LastMovie]\nFilename=%1\nSubtitleFilename=%2\n"
                                     "SystemCrashed=%3\nResumeWhenCrashed=%4\n")
                          .arg(c.movie, c.subtitles)
                          .arg(int(c.crashed))
                          .arg(int(c.resume))
                          .toUtf8());
        FirstShowPending = true;
        start();
        // The engine plays the movie; the start timer has not fired yet.
        static_cast<FakePlayerBackend*>(FormMP->MediaPlayerNew1->backend())->addMovie(movie);
        ASSERT_TRUE(WaitUntil([] { return FormTavimor->SpeechConnectTimer != nullptr; }));
        EXPECT_EQ(FormTavimor->OpenedFromCommandLine, !c.resumed);
        EXPECT_EQ(FormTavimor->Player->OpenState() != 0, c.resumed);
        DestroyLongLivedForms();
    }
}

TEST(MainWindowHelpers, HostArgumentsOfTheCommandLine)
{
    const auto args = [](const char* line) { return QString::fromUtf8(line).split(u' '); };
    const auto host = ReadHostArguments(args("tavimor --plugin 12345 10 20 300 200 0"));
    ASSERT_TRUE(host);
    EXPECT_TRUE(host->pluginMode);
    EXPECT_EQ(host->window, 12345);
    EXPECT_EQ(QRect(host->left, host->top, host->width, host->height), QRect(10, 20, 300, 200));
    EXPECT_FALSE(host->visible);

    const auto other = ReadHostArguments(args("tavimor movie.avi other.srt"));
    ASSERT_TRUE(other);
    EXPECT_FALSE(other->pluginMode);
    EXPECT_EQ(other->window, 0); // not a number
    EXPECT_EQ(QRect(other->left, other->top, other->width, other->height), QRect(100, 50, 600, 400));
    EXPECT_TRUE(other->visible);

    EXPECT_FALSE(ReadHostArguments(args("tavimor movie.avi")));
    EXPECT_FALSE(ReadHostArguments(args("tavimor --PLUGIN 1"))->pluginMode);
    EXPECT_EQ(ReadHostArguments(args("tavimor --plugin 1 99999999999 x"))->left, INT_MAX);
}

TEST(MainWindowHelpers, WindowKeptReachableOnTheDesktop)
{
    const QRect screen(0, 0, 1024, 768);
    const QRect twoScreens(0, 0, 2048, 768);
    const struct {
        QRect window;
        QRect desktop;
        QPoint expected;
    } cases[] = {
        {QRect(5000, 100, 400, 300), screen, QPoint(974, 100)},
        {QRect(-380, 100, 400, 300), screen, QPoint(-350, 100)}, // right edge at 20 goes to 50
        {QRect(100, 5000, 400, 300), screen, QPoint(100, 718)},
        {QRect(100, -290, 400, 300), screen, QPoint(100, -250)},
        {QRect(100, 100, 400, 300), screen, QPoint(100, 100)},
        {QRect(1500, 100, 400, 300), twoScreens, QPoint(1500, 100)}, // on the second screen
        {QRect(3000, 100, 400, 300), twoScreens, QPoint(1998, 100)},
        {QRect(-2000, 100, 400, 300), QRect(-1280, 0, 2304, 1024), QPoint(-1630, 100)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(KeepWindowReachable(c.window, c.desktop).topLeft(), c.expected) << c.window.x() << "," << c.window.y();
}

} // namespace

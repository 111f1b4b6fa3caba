// Start-up and shut-down of the main window with the fake player engine and fake
// desktop services.
#include "language/applylanguage.h"
#include "language/fileproblem.h"
#include "language/forms/translateform.h"
#include "language/langstr.h"
#include "mainwindow/appforms.h"
#include "mainwindow/dialogs/formlanguage.h"
#include "mainwindow/formtavimor.h"
#include "mainwindow/globals.h"
#include "mainwindow/instances.h"
#include "mainwindow/subtitleeditor.h"
#include "platform/core/inifile.h"
#include "platform/core/programpaths.h"
#include "platform/core/textfile.h"
#include "platform/fakeplayerbackend.h"
#include "platform/instancechannel.h"
#include "playback/formcontrolpanel.h"
#include "playback/formcontrolpanelcontrols.h"
#include "playback/formmessage.h"
#include "playback/formmp.h"
#include "playback/formplaylista.h"
#include "playback/kvtrackbar.h"
#include "playback/mediaplayernew.h"
#include "settings/settingsio.h"
#include "settings/settingsstore.h"
#include "settings/tappinfo.h"
#include "support/mainwindowstart.h"
#include "support/modalanswer.h"
#include "support/otheruser.h"
#include "support/readonlyfolder.h"
#include "support/tempdir.h"
#include "support/waituntil.h"

#include <QAbstractButton>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QSplitter>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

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
    EXPECT_TRUE(FormTavimor->Display->ResyncRequested());
    EXPECT_TRUE(AppInfo->RunStart.isValid());
}

TEST_F(MainWindowStart, FirstShowingRunsOnce)
{
    start();
    const QString caption = QStringLiteral("Tavimor-Player  b.") + QString::number(TAVIMOR_BUILD_NUMBER);
    EXPECT_EQ(FormTavimor->windowTitle(), caption);
    EXPECT_EQ(FormTavimor->Life.BaseCaption, caption);
    EXPECT_EQ(AppInfo->BuildVersion, QString::number(TAVIMOR_BUILD_NUMBER));
    EXPECT_EQ(FormTavimor->Player, FormMP->MediaPlayerNew1);
    EXPECT_EQ(FormMP->PopupMenu(), FormTavimor->Menu("TBXPopupMenuVideo"));
    EXPECT_EQ(FormMessage->EnableCount, 1);
    EXPECT_FALSE(FormControlPanel->IgnoreSliderEvents);
    EXPECT_TRUE(FormTavimor->Timer->isActive());
    EXPECT_EQ(FormTavimor->Document.DefaultFormat, 3);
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
    EXPECT_TRUE(FormTavimor->Movie.OpenedFromCommandLine);
    EXPECT_EQ(FormTavimor->SpeechConnectTimer->interval(), 1000);
    EXPECT_TRUE(FormTavimor->SpeechConnectTimer->isSingleShot());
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
    EXPECT_TRUE(FormTavimor->Life.Closing);
    EXPECT_EQ(platform.screenSaver.calls, (QStringList{"inhibit", "release"}));
    EXPECT_EQ(stored("LastMovie", "SystemCrashed"), QStringLiteral("0"));
    EXPECT_EQ(stored("LastMovie", "MoviePosition"), QStringLiteral("12.5"));
    EXPECT_EQ(stored("Settings", "FirstStart"), QStringLiteral("0"));

    FormTavimor->FormDestroy(); // as the window's destruction does, first
    EXPECT_EQ(FormTavimor->Copies->InstanceAtom, 0u);
    DestroyLongLivedForms();
    EXPECT_EQ(FormTavimor, nullptr);
    EXPECT_TRUE(platform.hotKey.registered.isEmpty());
}

TEST_F(MainWindowStart, EmptySubtitlesFolderIsCreatedBesideTheProgramAndSaved)
{
    start();
    const QString subs = QDir(programDir()).filePath(QStringLiteral("subs"));
    EXPECT_EQ(FormTavimor->Ini.SubtitlesFolder, subs);
    EXPECT_TRUE(QFileInfo(subs).isDir());
    EXPECT_EQ(stored("Settings", "SubtitlesFolder"), subs);
}

// The first start asks once whether to associate the video types and does so on Yes only;
// every save stores the version that runs.
TEST_F(MainWindowStart, FirstStartOffersTheAssociationsOnce)
{
    const struct {
        QMessageBox::StandardButton answer;
        int registered;
    } cases[] = {{QMessageBox::Yes, 17 + 3}, {QMessageBox::No, 0}};
    for (const auto& c : cases) {
        struct BoxWatch : QObject {
            QMessageBox::StandardButton answer;
            QStringList texts;
            bool eventFilter(QObject* watched, QEvent* event) override
            {
                if (auto* box = qobject_cast<QMessageBox*>(watched); box && event->type() == QEvent::Show) {
                    texts << box->text();
                    QMetaObject::invokeMethod(box->button(answer), "click", Qt::QueuedConnection);
                }
                return false;
            }
        } boxes;
        boxes.answer = c.answer;
        platform.fileTypes.calls.clear();
        platform.fileTypes.callThreads.clear();
        platform.fileTypes.types.clear();
        qApp->installEventFilter(&boxes);
        storeSettings("[Settings]\nLastTavimorVersion=1\n");
        start();
        qApp->removeEventFilter(&boxes);
        EXPECT_EQ(boxes.texts, QStringList{LangStr[LangId::AssociateAllVideoFiles]});
        EXPECT_EQ(platform.fileTypes.calls.filter(QStringLiteral("register ")).size() -
                      platform.fileTypes.calls.filter(QStringLiteral(" lzp ")).size(),
                  c.registered);
        // The video types and the playlist type are registered away from the window's thread.
        EXPECT_EQ(platform.fileTypes.callThreads.size(), c.registered + 1);
        EXPECT_EQ(platform.fileTypes.callThreads.count(QThread::currentThread()), 0);
        EXPECT_TRUE(platform.fileTypes.isRegistered(QStringLiteral("lzp"), QCoreApplication::applicationFilePath()));
        if (c.registered) {
            EXPECT_TRUE(platform.fileTypes.isRegistered(QStringLiteral("mpv2"), QCoreApplication::applicationFilePath()));
            EXPECT_TRUE(platform.fileTypes.isRegistered(QStringLiteral("rmvb"), QCoreApplication::applicationFilePath()));
        }
        EXPECT_FALSE(FormTavimor->Ini.FirstStart);
        EXPECT_EQ(AppInfo->ModalCount, 0);
        ASSERT_TRUE(SaveSettings(FormTavimor->Ini, *AppInfo, true, true, false));
        EXPECT_EQ(stored("Settings", "FirstStart"), QStringLiteral("0"));
        EXPECT_FALSE(AppInfo->BuildVersion.isEmpty());
        EXPECT_EQ(stored("Settings", "LastTavimorVersion"), AppInfo->BuildVersion);
        DestroyLongLivedForms();
    }
}

// A settings file beside the program that is not read (others can write it, or it is no
// file) is named once at the start, in the language in use, with why, where the settings
// are kept instead and what to do; one the program reads says nothing.
TEST_F(MainWindowStart, ASettingsFileBesideTheProgramThatIsNotReadIsNamedOnce)
{
    const struct {
        const char* name;
        const char* language;
        const char* kind; // "writable", "folder" or "trusted"
        const char* reasonKey;
    } cases[] = {
        {"writable, English", "english.slg", "writable", "SettingsFileWritableByOthers"},
        {"writable, Polish", "polski.slg", "writable", "SettingsFileWritableByOthers"},
        {"no file", "english.slg", "folder", "SettingsFileNotAFile"},
        {"read", "english.slg", "trusted", nullptr},
    };
    QFile::copy(QStringLiteral(TAVIMOR_SOURCE_DIR "/resources/language/polski.slg"),
                programDir() + QStringLiteral("/language/polski.slg"));
    const QString ini = programDir() + QStringLiteral("/tavimor.ini");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(ini);
        QDir(ini).removeRecursively();
        if (QByteArray(c.kind) == "folder") {
            ASSERT_TRUE(QDir().mkpath(ini));
        } else {
            ASSERT_TRUE(TestFiles::writeBytes(ini, "[START_SETTINGS]\nKeep_Settings_in_system_Registry=0\n"
                                                   "[Settings]\nFirstStart=0\nLanguageFile=english.slg\n"));
            QFile::Permissions mode = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther;
            if (QByteArray(c.kind) == "writable")
                mode |= QFile::WriteGroup | QFile::WriteOther;
            ASSERT_TRUE(QFile::setPermissions(ini, mode));
        }
        storeSettings("[Settings]\nFirstStart=0\nLanguageFile=" + QByteArray(c.language) + "\n");
        struct BoxWatch : QObject {
            QStringList texts;
            bool eventFilter(QObject* watched, QEvent* event) override
            {
                if (auto* box = qobject_cast<QMessageBox*>(watched); box && event->type() == QEvent::Show) {
                    texts << box->text();
                    QMetaObject::invokeMethod(box, "accept", Qt::QueuedConnection);
                }
                return false;
            }
        } boxes;
        qApp->installEventFilter(&boxes);
        start();
        qApp->removeEventFilter(&boxes);
        const QStringList& texts = boxes.texts;
        if (!c.reasonKey) {
            EXPECT_TRUE(texts.isEmpty()) << texts.join(u'|').toStdString();
            EXPECT_FALSE(FormTavimor->Ini.Keep_Settings_in_system_Registry); // the file was read
        } else {
            const IniFile language(programDir() + QStringLiteral("/language/") + QLatin1String(c.language));
            const auto message = [&language](const char* key) {
                return language.readString(QStringLiteral("Messages"), QLatin1String(key)).replace(
                    QLatin1String("\\n"), QLatin1String("\n"));
            };
            ASSERT_EQ(texts.size(), 1) << texts.join(u'|').toStdString();
            const QString text = texts[0];
            EXPECT_TRUE(text.contains(u'"' + ini + u'"')) << text.toStdString();
            EXPECT_TRUE(text.contains(message(c.reasonKey).replace(QLatin1String("%1"), ini))) << text.toStdString();
            EXPECT_TRUE(text.contains(u'"' + storePath() + u'"')) << text.toStdString();
            EXPECT_TRUE(text.startsWith(message("SettingsFileIgnored").section(u'"', 0, 0))) << text.toStdString();
            EXPECT_TRUE(FormTavimor->Ini.Keep_Settings_in_system_Registry); // the file was not read
        }
        DestroyLongLivedForms();
    }
    QFile::remove(ini);
    QDir(ini).removeRecursively();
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
        bool firstStart = false;  // the store reads as empty: the associations are offered
    } cases[] = {
        {"missing language file", "[Settings]\nFirstStart=0\nLanguageFile=gone.slg\n", true, "english.slg", "Question"},
        {"store that is no text", QByteArray("\x00\xff\xfe[\x01=\x02\n", 9), true, "english.slg", "Question",
         true},
        {"values out of range", "[Settings]\nFirstStart=0\nAutoSaveInterval=-5\nAutoSaveEnabled=1\nOSDDelay=abc\n",
         true, "english.slg", "Question"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        storeSettings(c.store);
        if (!c.languageFolder)
            QDir(programDir() + QStringLiteral("/language")).removeRecursively();
        bool asked = false;
        AnswerNextModal<QMessageBox>([&](QMessageBox* box) {
            asked = true;
            box->reject();
        });
        // A missing language file brings the chooser, with the English file selected.
        AnswerNextModal<TFormLanguage>([](TFormLanguage* chooser) { chooser->Button1->click(); });
        start();
        EXPECT_NE(FormTavimor->OpenVideoTimer, nullptr);
        EXPECT_EQ(FormMessage->EnableCount, 1);
        EXPECT_EQ(FormTavimor->Ini.LanguageFile, QString::fromUtf8(c.languageFile));
        EXPECT_EQ(LangStr[LangId::CaptionQuestion], QString::fromUtf8(c.question));
        EXPECT_GE(FormTavimor->TimerAutoSave->interval(), 60000);
        DestroyLongLivedForms();
        // Only a store that reads as empty (a first start) asks, and only the first-start question.
        EXPECT_EQ(asked, c.firstStart);
        QDir().mkpath(programDir() + QStringLiteral("/language"));
        QFile::copy(QStringLiteral(TAVIMOR_SOURCE_DIR "/resources/language/english.slg"),
                    programDir() + QStringLiteral("/language/english.slg"));
    }
}

// A store the program cannot read (here larger than it reads back, as an older version
// wrote it with a huge playlist) is kept aside and named to the user in the language just
// chosen, before the first start's questions; one that cannot be moved stays as it is and
// no save writes over it.
TEST_F(MainWindowStart, ARefusedStoreIsKeptAsideAndNamedBeforeTheFirstStartsQuestions)
{
    for (const bool movable : {true, false}) {
        SCOPED_TRACE(movable ? "kept aside" : "left in place");
        QByteArray bytes = "[Settings]\nFirstStart=0\nLanguageFile=english.slg\nVolume=-30\n[PlayLista_Contains]\n";
        for (int n = 0; bytes.size() <= (16 << 20); ++n)
            bytes += "p" + QByteArray::number(n) + "=/home/someone/Movies/a folder of films/film " + QByteArray::number(n) + ".avi\n";
        ASSERT_TRUE(TestFiles::writeBytes(storePath(), bytes));
        const QDir folder = QFileInfo(storePath()).absoluteDir();
        std::optional<ReadOnlyFolder> readOnly;
        if (!movable) {
            readOnly.emplace(folder.path());
            ASSERT_TRUE(readOnly->holds());
        }
        struct Answers : QObject {
            QStringList texts;
            bool eventFilter(QObject* watched, QEvent* event) override
            {
                if (event->type() != QEvent::Show)
                    return false;
                if (auto* chooser = qobject_cast<TFormLanguage*>(watched))
                    QMetaObject::invokeMethod(chooser->Button1, "click", Qt::QueuedConnection);
                if (auto* box = qobject_cast<QMessageBox*>(watched)) {
                    texts << box->text();
                    QAbstractButton* button = box->button(QMessageBox::No) ? box->button(QMessageBox::No)
                                                                            : box->button(QMessageBox::Ok);
                    QMetaObject::invokeMethod(button, "click", Qt::QueuedConnection);
                }
                return false;
            }
        } answers;
        qApp->installEventFilter(&answers);
        start();
        qApp->removeEventFilter(&answers);

        const QStringList kept = folder.entryList({QStringLiteral("registry.ini.refused-*")}, QDir::Files);
        const QString start = QStringLiteral("The settings file ") + QDir::toNativeSeparators(storePath())
                              + QStringLiteral(" could not be read: The file is too large to be opened.\n");
        // Left in place, the start's saves, which do not write over it, do not say so again.
        ASSERT_EQ(answers.texts.size(), 2) << answers.texts.join("|").toStdString();
        EXPECT_EQ(answers.texts[1], LangStr[LangId::AssociateAllVideoFiles]);
        if (movable) {
            ASSERT_EQ(kept.size(), 1);
            EXPECT_EQ(answers.texts[0], start + QStringLiteral("It was kept as ")
                                            + QDir::toNativeSeparators(folder.filePath(kept[0]))
                                            + QStringLiteral(". The program starts with the default settings."));
            EXPECT_EQ(QFileInfo(folder.filePath(kept[0])).size(), bytes.size());
        } else {
            EXPECT_TRUE(kept.isEmpty());
            EXPECT_TRUE(answers.texts[0].startsWith(start + QStringLiteral("It could not be moved aside either ("))) 
                << answers.texts[0].toStdString();
            readOnly->release();
        }
        EXPECT_EQ(FormTavimor->Ini.Volume, 0) << "the defaults are in use";
        // The next save writes a store of the defaults, never over a file left in place.
        SettingsNotSaved failure;
        EXPECT_EQ(FormTavimor->Settings->SaveSettings(true, false, false, &failure), movable)
            << failure.cause.toStdString();
        if (!movable) {
            EXPECT_EQ(QFileInfo(storePath()).size(), bytes.size());
        }
        DestroyLongLivedForms();
        for (const QString& name : kept)
            QFile::remove(folder.filePath(name));
    }
}

// A language file that is there but cannot be used is named with its reason before the
// chooser comes; one chosen in the chooser is named too, and the chooser comes again.
TEST_F(MainWindowStart, AnUnusableLanguageFileIsNamedWithItsReasonBeforeTheChooser)
{
    const struct {
        const char* name;
        std::function<void(const QString& path)> make;
        const char* reason;
        bool listed = true; // the chooser lists it (it lists files only)
    } cases[] = {
        {"random bytes", [](const QString& path) { TestFiles::writeBytes(path, TestFiles::noise(20000)); },
         "It holds none of the program's texts."},
        {"too large", [](const QString& path) { TestFiles::writeBytes(path, QByteArray((16 << 20) + 1, ' ')); },
         "The file is too large to be opened."},
        {"an endless device", [](const QString& path) { QFile::link("/dev/zero", path); },
         "This is not an ordinary file (a device, a pipe or a broken link)."},
        {"a folder", [](const QString& path) { QDir().mkpath(path); }, "This is a folder, not a file.", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString broken = programDir() + QStringLiteral("/language/polski.slg");
        c.make(broken);
        storeSettings("[Settings]\nFirstStart=0\nLanguageFile=polski.slg\n");
        const QString told = QStringLiteral("The language file ") + QDir::toNativeSeparators(broken)
                             + QStringLiteral(" cannot be used: ") + QString::fromUtf8(c.reason)
                             + QStringLiteral("\nChoose the language of the program.");
        // Every message is answered with OK; the first chooser takes the broken file, a
        // later one the English file it offers.
        struct Answers : QObject {
            QStringList seen;
            int listed = 0;
            bool eventFilter(QObject* watched, QEvent* event) override
            {
                if (event->type() != QEvent::Show)
                    return false;
                if (auto* box = qobject_cast<QMessageBox*>(watched)) {
                    seen << box->windowTitle() + u'|' + box->text();
                    QMetaObject::invokeMethod(box, "accept", Qt::QueuedConnection);
                }
                if (auto* chooser = qobject_cast<TFormLanguage*>(watched)) {
                    const bool first = !seen.contains(QStringLiteral("chooser"));
                    seen << QStringLiteral("chooser");
                    QTimer::singleShot(0, chooser, [this, chooser, first] {
                        const QList<QListWidgetItem*> items =
                            chooser->ListBox1->findItems(QStringLiteral("polski.slg"), Qt::MatchFixedString);
                        listed += int(items.size());
                        if (first && !items.isEmpty()) {
                            chooser->ListBox1->setCurrentItem(items.first());
                            chooser->ListBox1Click();
                        }
                        chooser->Button1->click();
                    });
                }
                return false;
            }
        } answers;
        qApp->installEventFilter(&answers);
        start();
        qApp->removeEventFilter(&answers);
        const QString message = QStringLiteral("Warning|") + told;
        const QStringList expected = c.listed ? QStringList{message, "chooser", message, "chooser"}
                                              : QStringList{message, "chooser"};
        EXPECT_EQ(answers.seen, expected);
        EXPECT_GE(answers.listed, c.listed ? 1 : 0);
        EXPECT_EQ(FormTavimor->Ini.LanguageFile, QStringLiteral("english.slg"));
        EXPECT_EQ(LangStr[LangId::CaptionQuestion], QStringLiteral("Question"));
        DestroyLongLivedForms();
        QFile::remove(broken);
        QDir().rmdir(broken);
    }
}

// What RunApplication sets up for the whole application, kept and put back, so the
// tests that run the program's entry leave the test program as they found it.
class ApplicationSetUpKept {
public:
    ~ApplicationSetUpKept()
    {
        QApplication::setApplicationName(name_);
        QApplication::setQuitOnLastWindowClosed(quitOnLastClosed_);
    }

private:
    QString name_ = QApplication::applicationName();
    bool quitOnLastClosed_ = QApplication::quitOnLastWindowClosed();
};

// Without any language file the program cannot speak to the user: it says so in the
// message of its own and ends with a failure status, whether that comes at the start
// (before the message loop runs) or later, when the file of a language choice is gone.
TEST_F(MainWindowStart, NoLanguageFileAtAllEndsTheProgramAfterItsMessage)
{
    for (const bool atStart : {true, false}) {
        SCOPED_TRACE(atStart ? "at the start" : "at a later language choice");
        const ApplicationSetUpKept kept;
        QDir(programDir() + QStringLiteral("/language")).removeRecursively();
        if (!atStart) {
            QDir().mkpath(programDir() + QStringLiteral("/language"));
            QFile::copy(QStringLiteral(TAVIMOR_SOURCE_DIR "/resources/language/english.slg"),
                        programDir() + QStringLiteral("/language/english.slg"));
        }
        QString message;
        const auto answerMessage = [&message] {
            AnswerNextModal<QMessageBox>([&message](QMessageBox* box) {
                message = box->windowTitle() + u'|' + box->text();
                box->reject();
            });
        };
        if (atStart)
            answerMessage();
        // Once the start is over, the language file goes and the user chooses it again.
        // A program that does not end is ended by the guard with its own status.
        QObject context;
        QTimer guard;
        guard.setSingleShot(true);
        QObject::connect(&guard, &QTimer::timeout, qApp, [] { QCoreApplication::exit(99); });
        guard.start(60000);
        QTimer::singleShot(0, &context, [&] {
            QObject::connect(FormTavimor, &TFormTavimor::startFinished, &context, [&] {
                QDir(programDir() + QStringLiteral("/language")).removeRecursively();
                answerMessage();
                FormTavimor->Language->ApplyChosenLanguage(QStringLiteral("english.slg"));
            }, Qt::QueuedConnection);
        });

        EXPECT_EQ(RunApplication(*qApp), 1);
        EXPECT_EQ(FormTavimor, nullptr); // the windows went with the program
        for (QWidget* window : QApplication::topLevelWidgets())
            EXPECT_FALSE(window->isVisible()) << window->objectName().toStdString();
        EXPECT_EQ(message, QStringLiteral("Error (can't find language file)|\"") + LanguageFolder()
                               + QStringLiteral("/english.slg\" doesn't exist!\nApplication will be terminated!"));
    }
}

// The language file in use goes missing while the program runs: the first window that
// needs it says so (the file, and that the program must end), then asks about the unsaved
// subtitles; Cancel keeps the program running with its texts and the edits, and later
// windows ask nothing again and take the texts of the language in use. (Ending the program after No is the missing-file message's
// own test above.)
TEST_F(MainWindowStart, LanguageFileGoneAtRunTimeIsToldFirstAndCancelKeepsWorking)
{
    start();
    FormTavimor->SynEdit->setText(QStringLiteral("00:00:01:edited"));
    FormTavimor->SynEdit->setModified(true);
    const QString fileCaption = ComponentCaption(FindComponent(FormTavimor, QStringLiteral("TBXPlik1")));
    ASSERT_TRUE(QFile::remove(programDir() + QStringLiteral("/language/english.slg")));
    struct BoxWatch : QObject {
        QStringList boxes; // caption and text of each box, in order
        bool eventFilter(QObject* watched, QEvent* event) override
        {
            if (auto* box = qobject_cast<QMessageBox*>(watched); box && event->type() == QEvent::Show) {
                boxes << box->windowTitle() + u'|' + box->text();
                QAbstractButton* answer = box->button(QMessageBox::Cancel);
                QMetaObject::invokeMethod(answer ? answer : box->button(QMessageBox::Ok), "click",
                                          Qt::QueuedConnection);
            }
            return false;
        }
    } watch;
    qApp->installEventFilter(&watch);
    // The windows translated meanwhile keep speaking the language in use.
    const IniFile english(QStringLiteral(TAVIMOR_SOURCE_DIR "/resources/language/english.slg"));
    for (int window = 0; window < 2; ++window) {
        TFormLanguage dialog(FormTavimor);
        EXPECT_TRUE(dialog.ApplyFormLanguage(FormTavimor->Ini.LanguageFile));
        EXPECT_EQ(dialog.windowTitle(), english.readString(QStringLiteral("FormLanguage"), QStringLiteral("Form_Cpt")));
        EXPECT_EQ(dialog.Button2->text(), english.readString(QStringLiteral("StdButtons"), QStringLiteral("Anuluj")));
    }
    qApp->removeEventFilter(&watch);
    EXPECT_EQ(watch.boxes, (QStringList{QStringLiteral("Error (can't find language file)|") +
                                            MissingLanguageFileText(QStringLiteral("english.slg")),
                                        LangStr[LangId::CaptionQuestion] + u'|' + LangStr[LangId::TxtFileModify]}));
    EXPECT_FALSE(FormTavimor->Life.Terminating);
    EXPECT_FALSE(FormTavimor->Life.Closing);
    EXPECT_TRUE(FormTavimor->SynEdit->modified());
    EXPECT_EQ(ComponentCaption(FindComponent(FormTavimor, QStringLiteral("TBXPlik1"))), fileCaption);
    FormTavimor->SynEdit->setModified(false);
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
        start();
        // The engine plays the movie; the start timer has not fired yet.
        static_cast<FakePlayerBackend*>(FormMP->MediaPlayerNew1->backend())->addMovie(movie);
        ASSERT_TRUE(WaitUntil([] { return FormTavimor->SpeechConnectTimer != nullptr; }));
        EXPECT_EQ(FormTavimor->Movie.OpenedFromCommandLine, !c.resumed);
        EXPECT_EQ(FormTavimor->Player->OpenState() != 0, c.resumed);
        DestroyLongLivedForms();
    }
}

// The crash resume goes back to where the run was, not to the position the movie's own
// file held when it was opened.
TEST_F(MainWindowStart, CrashResumeSeeksToThePositionOfTheRun)
{
    const QString movie = QDir(programDir()).filePath(QStringLiteral("film.avi"));
    ASSERT_TRUE(TestFiles::writeBytes(movie, "movie"));
    ASSERT_TRUE(TestFiles::writeBytes(movie + QStringLiteral(".ini"), "[LastMovie]\nMoviePosition=100\n"));
    storeSettings(QStringLiteral("[Settings]\nFirstStart=0\n[LastMovie]\nFilename=%1\nSystemCrashed=1\n"
                                 "ResumeWhenCrashed=1\nMoviePosition=600\n")
                      .arg(movie)
                      .toUtf8());
    start();
    FakeMovie longMovie;
    longMovie.duration = 1800; // long enough for its own file
    static_cast<FakePlayerBackend*>(FormMP->MediaPlayerNew1->backend())->addMovie(movie, longMovie);
    ASSERT_TRUE(WaitUntil([] { return FormTavimor->SpeechConnectTimer != nullptr; }));
    ASSERT_NE(FormTavimor->Player->OpenState(), 0);
    EXPECT_DOUBLE_EQ(FormTavimor->Player->CurrentPosition(), 600);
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

    EXPECT_FALSE(ReadHostArguments(args("tavimor")));
    EXPECT_FALSE(ReadHostArguments(args("tavimor movie.avi"))->pluginMode);
    EXPECT_FALSE(ReadHostArguments(args("tavimor --PLUGIN 1"))->pluginMode);
    EXPECT_EQ(ReadHostArguments(args("tavimor --plugin 1 99999999999 x"))->left, INT_MAX);
    const auto alone = ReadHostArguments(args("tavimor --plugin")); // embedded, host 0
    ASSERT_TRUE(alone);
    EXPECT_TRUE(alone->pluginMode);
    EXPECT_EQ(alone->window, 0);
}

TEST(MainWindowHelpers, HostRectangleIsKeptToTheScreens)
{
    const QRect screens(-1280, 0, 3200, 1200); // two screens side by side
    const struct {
        qint64 left, top, width, height;
        HostRectangle kept;
    } cases[] = {
        {10, 20, 320, 240, {10, 20, 320, 240}},
        {INT_MAX, INT_MAX, INT_MAX, INT_MAX, {1920, 1200, 3200, 1200}},
        {qint64(INT_MAX) + 1, -qint64(INT_MAX) * 4, qint64(INT_MAX) * 2, 30000, {1920, -1200, 3200, 1200}},
        {INT_MIN, INT_MIN, INT_MIN, -1, {-4480, -1200, 0, 0}},
        {1920, -1200, 3200, 1200, {1920, -1200, 3200, 1200}}, // at the bound
        {1921, -1201, 3201, 1201, {1920, -1200, 3200, 1200}}, // one past it
    };
    for (const auto& c : cases)
        EXPECT_EQ(BoundHostRectangle(c.left, c.top, c.width, c.height, screens), c.kept) << c.left << " " << c.width;
}

// The stored sound reaches the player at start: the mute state always, volume and balance
// unless the option not to keep them is on.
class StoredSoundAtStart : public MainWindowStart, public ::testing::WithParamInterface<bool> {};

TEST_P(StoredSoundAtStart, ReachesThePlayer)
{
    const bool restoreVolume = GetParam();
    storeSettings(QByteArray("[Settings]\nFirstStart=0\nLanguageFile=english.slg\nVolume=-30\n"
                             "VolumeBalance=20\nVolumeMute=1\nRestoreVolume=") +
                  (restoreVolume ? "1" : "0") + "\n");
    start();
    const TMediaPlayerNew& player = *FormMP->MediaPlayerNew1;
    EXPECT_EQ(player.Volume(), restoreVolume ? 0 : -900);
    EXPECT_EQ(player.Balance(), restoreVolume ? 0 : 400);
    EXPECT_EQ(FormMP->KVTrackBarVolume->aKVTB_Position(), restoreVolume ? -12 : -30); // -12: as designed
    EXPECT_TRUE(player.Mute());
    EXPECT_TRUE(FormMP->TBXItemVolume1->isChecked());
}

INSTANTIATE_TEST_SUITE_P(RestoreVolume, StoredSoundAtStart, ::testing::Bool());

TEST_F(MainWindowStart, MuteItemsAndTheVolumeSliderDriveThePlayer)
{
    start();
    TMediaPlayerNew& player = *FormMP->MediaPlayerNew1;
    FormMP->TBXItemVolume1->trigger();
    EXPECT_TRUE(player.Mute());
    EXPECT_TRUE(FormTavimor->Ini.VolumeMute);
    EXPECT_TRUE(FormMP->TBXItemVolume1->isChecked());
    FormMP->TBXItemVolume1->trigger();
    EXPECT_FALSE(player.Mute());
    EXPECT_FALSE(FormTavimor->Ini.VolumeMute);

    const struct {
        int position;
        int volume; // the player's attenuation
        int stored;
    } cases[] = {{-50, -2500, -50}, {0, 0, 0}, {-100, -10000, -100}, {-101, -10000, -100}};
    for (const auto& c : cases) {
        FormMP->KVTrackBarVolume->setPos(c.position);
        FormMP->KVTrackBarVolume->TrackSendEvent(); // as a drag reports it
        EXPECT_EQ(player.Volume(), c.volume) << c.position;
        EXPECT_EQ(FormTavimor->Ini.Volume, c.stored) << c.position;
        EXPECT_EQ(FormMP->KVTrackBarVolume->aKVTB_Position(), c.position); // not moved back
    }
    const struct {
        int position, balance, stored;
    } balances[] = {{-20, -400, -20}, {100, 10000, 100}, {150, 10000, 100}};
    for (const auto& c : balances) {
        FormControlPanel->SetBalance(c.position, 0);
        EXPECT_EQ(player.Balance(), c.balance) << c.position;
        EXPECT_EQ(FormTavimor->Ini.VolumeBalance, c.stored) << c.position;
    }
}

// The picture and subtitle sliders hold the values in effect, where a drag starts.
TEST_F(MainWindowStart, TheSliderPanelHoldsTheValuesInEffect)
{
    storeSettings("[Settings]\nFirstStart=0\nLanguageFile=english.slg\nZoom=12\nSubtitlesElevation=30\n"
                  "MovieElevation=-7\nSubtitlesWidth=80\n[Fonts]\nSize=31\n");
    start();
    const TFormControlPanelControls& panel = *FormControlPanelControls;
    EXPECT_EQ(panel.KVTrackBarZoom->aKVTB_Position(), 12);
    EXPECT_EQ(panel.KVTrackBarFont->aKVTB_Position(), FormTavimor->LabelSubFnt->font().pointSize());
    EXPECT_NE(panel.KVTrackBarFont->aKVTB_Position(), 10);
    EXPECT_EQ(panel.KVTrackBarFontElevation->aKVTB_Position(), 30);
    EXPECT_EQ(panel.KVTrackBarMovieElevation->aKVTB_Position(), -7);
    EXPECT_EQ(panel.KVTrackBarMovieHeightRatio->aKVTB_Position(), 100);
    EXPECT_EQ(panel.KVTrackBarSubtitlesWidth->aKVTB_Position(), 80);
}

// An explicit save that fails tells the user; the program's own saves only log.
TEST_F(MainWindowStart, AFailedSaveOfTheSettingsIsReportedOnlyWhenAsked)
{
    start();
    QFile::remove(storePath());
    QDir().mkpath(storePath()); // a folder in the store's place: it cannot be written
    QString text;
    AnswerNextModal<QMessageBox>([&](QMessageBox* box) {
        text = box->text();
        box->buttons().constFirst()->click();
    });
    FormTavimor->Zapiszaktualneustawieniajakodomylne1Click();
    // The message names the store's file, then the cause.
    const QString named = LangStr[LangId::FileSubstituteError] + QStringLiteral("\n\n") + storePath() + u'\n';
    EXPECT_TRUE(text.startsWith(named)) << text.toStdString();
    EXPECT_GT(text.size(), named.size());
    EXPECT_EQ(AppInfo->ModalCount, 0);

    SaveSessionSettings(FormTavimor->Ini, *AppInfo); // no box: the test would hang on one
    EXPECT_EQ(AppInfo->ModalCount, 0);
}

// A store the program reads but cannot write with its owner kept (another user's file in
// the user's settings folder) is told at the start, in the language in use, with the file
// and the cause, while the run's settings can still be put right. The quit, failing for
// the same cause, does not say it again; failing for another, it does.
TEST_F(MainWindowStart, AStoreThatCannotBeWrittenIsToldAtTheStartAndAtTheQuitOnlyForANewCause)
{
    if (!OtherUser::available())
        GTEST_SKIP() << "only the superuser can make a file of another user and act as a user";
    QFile::copy(QStringLiteral(TAVIMOR_SOURCE_DIR "/resources/language/polski.slg"),
                programDir() + QStringLiteral("/language/polski.slg"));
    ASSERT_EQ(::chmod(QFile::encodeName(root.path()).constData(), 0755), 0);
    const QString folder = QFileInfo(storePath()).absolutePath();
    const struct {
        const char* language;
        bool otherCauseAtTheQuit;
    } cases[] = {{"english.slg", false}, {"polski.slg", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        const QString language = QLatin1String(c.language);
        storeSettings("[Settings]\nFirstStart=0\nLanguageFile=" + QByteArray(c.language) + "\nSubtitlesFolder="
                      + QFile::encodeName(root.path()) + '\n');
        ASSERT_EQ(::chown(QFile::encodeName(folder).constData(), OtherUser::Id, OtherUser::Group), 0);
        ASSERT_EQ(::chown(QFile::encodeName(storePath()).constData(), OtherUser::ThirdId, OtherUser::ThirdGroup), 0);
        ASSERT_EQ(::chmod(QFile::encodeName(storePath()).constData(), 0666), 0); // the user may write it
        struct Answers : QObject {
            QStringList texts;
            bool eventFilter(QObject* watched, QEvent* event) override
            {
                if (auto* box = qobject_cast<QMessageBox*>(watched); box && event->type() == QEvent::Show) {
                    texts << box->text();
                    QMetaObject::invokeMethod(box->buttons().constFirst(), "click", Qt::QueuedConnection);
                }
                return false;
            }
        } answers;
        qApp->installEventFilter(&answers);
        QStringList atTheStart, atTheQuit;
        {
            OtherUser::ActingAs user(OtherUser::Id, OtherUser::Group);
            ASSERT_TRUE(user.holds());
            start();
            ASSERT_EQ(FormTavimor->Ini.LanguageFile, language);
            atTheStart = std::exchange(answers.texts, {});
        }
        if (c.otherCauseAtTheQuit) { // the user may no longer write it
            ASSERT_EQ(::chmod(QFile::encodeName(storePath()).constData(), 0644), 0);
        }
        {
            OtherUser::ActingAs user(OtherUser::Id, OtherUser::Group);
            ASSERT_TRUE(user.holds());
            EXPECT_TRUE(FormTavimor->close());
            atTheQuit = answers.texts;
        }
        qApp->removeEventFilter(&answers);
        const auto told = [&](const QString& headline, const QString& cause) {
            return FileNotWrittenText(headline, storePath(), cause, language)
                .replace(QStringLiteral("\\n"), QStringLiteral("\n"));
        };
        EXPECT_EQ(atTheStart, QStringList{told(MainWindowText("StoreNotWritable", language),
                                               TextFile::writeProblemText(TextFile::WriteProblem::OwnerNotKept))});
        EXPECT_TRUE(atTheStart.value(0).contains(MainWindowText("FileOwnerNotKept", language)));
        // The other cause (the file is not writable for the user now) is the system's.
        const QString quitHeadline = told(LangStr[LangId::FileSubstituteError], QString());
        ASSERT_EQ(atTheQuit.size(), c.otherCauseAtTheQuit ? 1 : 0) << atTheQuit.join(u'|').toStdString();
        if (c.otherCauseAtTheQuit) {
            EXPECT_TRUE(atTheQuit[0].startsWith(quitHeadline)) << atTheQuit[0].toStdString();
            EXPECT_GT(atTheQuit[0].size(), quitHeadline.size());
            EXPECT_FALSE(atTheQuit[0].contains(MainWindowText("FileOwnerNotKept", language)));
        }
        DestroyLongLivedForms();
        QFile::remove(storePath());
    }
}

TEST_F(MainWindowStart, ComponentsCarryTheirOwnNames)
{
    start();
    // The splitter is the bar between picture and editor: without a movie it alone is off.
    QWidget* splitter = FormTavimor->findChild<QWidget*>(QStringLiteral("Splitter"));
    EXPECT_EQ(splitter, FormTavimor->SplitterVideo->handle(1));
    EXPECT_FALSE(splitter->isEnabled());
    // The editor area starts hidden (its setting is off), and a hidden editor takes no input.
    EXPECT_FALSE(FormTavimor->Ini.EditorEnabled);
    EXPECT_FALSE(FormTavimor->SynEdit->isEnabled());
    EXPECT_TRUE(FormMP->KVTrackBarVolume->isEnabled());
    EXPECT_EQ(FormTavimor->findChild<QStatusBar*>(QStringLiteral("TBXStatusBar")), FormTavimor->TBXStatusBar);
    const struct {
        QAction* item;
        const char* name;
    } items[] = {
        {FormTavimor->Action("TBXreopen1"), "TBXreopen1"},       {FormTavimor->Action("TBXreopen5"), "TBXreopen5"},
        {FormTavimor->Action("TBXreopentxt1"), "TBXreopentxt1"}, {FormTavimor->Action("TBXreopentxt5"), "TBXreopentxt5"},
        {FormTavimor->TBXAudio2, "TBXAudio2"},         {FormTavimor->TBXAudio7, "TBXAudio7"},
    };
    for (const auto& i : items) {
        ASSERT_NE(i.item, nullptr) << i.name;
        EXPECT_EQ(i.item->objectName(), QLatin1String(i.name));
    }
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

// A playlist file a later start hands over that yields no entry (it cannot be read, or its
// one line, larger than the other text files the program reads, is longer than a path)
// leaves the list as it was, and so the list the settings keep at the end; the box names
// the file and why.
TEST_F(MainWindowStart, APlaylistHandedOverThatYieldsNoEntryLeavesTheList)
{
    start();
    FormTavimor->Copies->StartDone = true;
    FormPlayLista->AddFiles({root.filePath(QStringLiteral("a.avi")), root.filePath(QStringLiteral("b.avi"))});
    const QStringList before = FormPlayLista->FileNames();
    const QString folder = root.filePath(QStringLiteral("folder.lzp"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString large = root.filePath(QStringLiteral("large.lzp"));
    QFile file(large);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_TRUE(file.resize(TextFile::MaxTextFileBytes + 1));
    file.close();
    const QString kept = QStringLiteral("\n\nThe playlist was left as it was.");
    const struct {
        QString file;
        QString told;
    } cases[] = {
        {folder, QStringLiteral("Cannot read the playlist file.\n") + folder
                     + QStringLiteral("\nThis is a folder, not a file.") + kept},
        {large, QStringLiteral("Lines of the playlist file that name no file were left out:\n") + large
                    + QStringLiteral("\nLine 1 is longer than a path can be.") + kept},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file.toStdString());
        QStringList texts;
        AnswerNextModal<QMessageBox>([&texts](QMessageBox* box) {
            texts << box->text();
            box->button(QMessageBox::Ok)->click();
        });
        FormTavimor->WMCopyData(InstanceMessage::CopyDataSender, InstanceMessage::HandOverTag,
                                EncodeArgumentList({c.file}));
        EXPECT_EQ(texts, QStringList{c.told});
        EXPECT_EQ(FormPlayLista->FileNames(), before);
    }
    ASSERT_TRUE(FormTavimor->close());
    EXPECT_EQ(stored("PlayLista_Contains", "Count"), QStringLiteral("2"));
    EXPECT_EQ(stored("PlayLista_Contains", "p1"), before.value(1));
}

TEST_F(MainWindowStart, PlaylistShowsAtStartAndItsItemsCloseAndShowIt)
{
    storeSettings("[Settings]\nFirstStart=0\nLanguageFile=english.slg\n[PlayLista]\nShow=1\n");
    start();
    ASSERT_TRUE(FormPlayLista->isVisible());
    EXPECT_TRUE(FormTavimor->Action(QStringLiteral("TBXItemPL"))->isChecked());
    EXPECT_TRUE(FormTavimor->Action(QStringLiteral("TBXItemPlayLista"))->isChecked());

    FormTavimor->Action(QStringLiteral("TBXItemPL"))->trigger();
    EXPECT_FALSE(FormPlayLista->isVisible());
    EXPECT_FALSE(FormTavimor->Action(QStringLiteral("TBXItemPL"))->isChecked());
    EXPECT_FALSE(FormTavimor->Action(QStringLiteral("TBXItemPlayLista"))->isChecked());
    EXPECT_FALSE(FormTavimor->Ini.PlayListaShow);
    FormPlayLista->ShowIfEnabled(); // a closed playlist stays closed
    EXPECT_FALSE(FormPlayLista->isVisible());

    FormTavimor->Action(QStringLiteral("TBXItemPlayLista"))->trigger();
    EXPECT_TRUE(FormPlayLista->isVisible());
    EXPECT_TRUE(FormTavimor->Action(QStringLiteral("TBXItemPL"))->isChecked());
    EXPECT_TRUE(FormTavimor->Ini.PlayListaShow);
    EXPECT_EQ(FormPlayLista->AppliedLanguageFile, "english.slg");
}

} // namespace

// The real program and its settings store on an X server: a playlist of a million files
// given on the command line is told to be kept in part and the next start has every other
// setting; a store the program cannot read (an older version's, with such a playlist) is
// kept aside and the program starts with its defaults. And what it says then, and when a
// save finds no room on the disk, in each language.
#include "language/applylanguage.h"
#include "language/fileproblem.h"
#include "language/langstr.h"
#include "mainwindow/dialogs/formlanguage.h"
#include "mainwindow/filecommands.h"
#include "mainwindow/search/formsubtitlessearch.h"
#include "mainwindow/subtitleeditor.h"
#include "platform/core/inifile.h"
#include "platform/core/textfile.h"
#include "playback/formplaylista.h"
#include "settings/settingsstore.h"
#include "support/filedialogchoice.h"
#include "support/fullfolder.h"
#include "support/mainwindowstart.h"
#include "support/ownuser.h"
#include "support/sanitizerexit.h"
#include "support/tempdir.h"
#include "support/waituntil.h"
#include "support/x11windows.h"

#include <QAbstractButton>
#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QPointer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

constexpr int WaitMs = 120000;
const QString MainTitle = QStringLiteral("Tavimor-Player  b.");
const QStringList MessageTitles = {"Question", "Error", "Warning", "Information"};
// The support window a first start shows: closed with the messages.
const QString SupportTitle = QStringLiteral("Support the project");

// A playlist file of a million entries, relative names of files that are not there.
QString writeMillionEntryPlaylist(const QDir& folder)
{
    QByteArray bytes;
    bytes.reserve(13 << 20);
    for (int i = 0; i < 1000000; ++i)
        bytes += "m" + QByteArray::number(i) + ".avi\r\n";
    const QString path = folder.filePath(QStringLiteral("big.lzp"));
    TestFiles::writeBytes(path, bytes);
    return path;
}

// The real program of a user of its own, started and watched through the X server.
class Program {
public:
    explicit Program(const QTemporaryDir& home) : m_home(home) {}
    ~Program()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished();
        }
    }

    void start(const QStringList& arguments = {})
    {
        m_before.clear();
        for (const X11Windows::ShownWindow& w : X11Windows::shownWindows())
            m_before.insert(w.id);
        StartProgram(m_process, OwnUserEnvironment(m_home), arguments);
        ASSERT_TRUE(m_process.waitForStarted());
    }
    bool running() const { return m_process.state() != QProcess::NotRunning; }

    // A window of the program whose title begins with `title`; 0 when it did not come.
    quint32 waitForWindow(const QString& title)
    {
        quint32 found = 0;
        WaitUntil([&] {
            for (const X11Windows::ShownWindow& w : X11Windows::shownWindows())
                if (!m_before.contains(w.id) && w.title.startsWith(title))
                    found = w.id;
            return found != 0 || !running();
        }, WaitMs);
        return found;
    }
    // The program's message windows now shown, by title.
    QStringList messages() const
    {
        QStringList titles;
        for (const X11Windows::ShownWindow& w : X11Windows::shownWindows())
            if (!m_before.contains(w.id) && MessageTitles.contains(w.title))
                titles << w.title;
        return titles;
    }
    // Closes the message windows (and the support window) as they come, then the main
    // window, until the program ends; the titles of the windows closed, in order.
    QStringList closeAll()
    {
        QStringList closed;
        WaitUntil([&] {
            bool any = false;
            for (const X11Windows::ShownWindow& w : X11Windows::shownWindows())
                if (!m_before.contains(w.id) && (MessageTitles.contains(w.title) || w.title == SupportTitle)) {
                    if (!m_asked.contains(w.id))
                        closed << w.title;
                    m_asked.insert(w.id);
                    X11Windows::requestClose(w.id);
                    any = true;
                }
            if (!any)
                X11Windows::requestClose(X11Windows::findShownWindow(MainTitle));
            QThread::msleep(200);
            return !running();
        }, WaitMs);
        return closed;
    }
    int exitCode() const { return m_process.exitCode(); }

private:
    const QTemporaryDir& m_home;
    QProcess m_process;
    QSet<quint32> m_before;
    QSet<quint32> m_asked;
};

QString storePath(const QTemporaryDir& home)
{
    return home.filePath(QStringLiteral(".config/tavimor/registry.ini"));
}

// A million files on the command line: the user is told that the settings keep a part of
// the list; the store the program leaves stays readable, and the next start has the volume
// set before and the part of the list, without a word.
TEST(SettingsStoreX11, AMillionEntryPlaylistIsKeptInPartAndTheNextStartHasEveryOtherSetting)
{
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    ASSERT_TRUE(TestFiles::writeBytes(storePath(home),
                                      "[Settings]\nFirstStart=0\nLanguageFile=english.slg\nLastTavimorVersion="
                                          + QByteArray::number(TAVIMOR_BUILD_NUMBER)
                                          + "\nLastTavimorVersionDontShow=1\nVolume=-30\n"));
    QDir files(home.filePath(QStringLiteral("files")));
    files.mkpath(QStringLiteral("."));
    const QString playlist = writeMillionEntryPlaylist(files);

    Program first(home);
    first.start({playlist});
    ASSERT_NE(first.waitForWindow(MainTitle), 0u) << "the main window did not appear";
    ASSERT_NE(first.waitForWindow(QStringLiteral("Information")), 0u) << "no word of the part kept";
    first.closeAll();
    ASSERT_FALSE(first.running());
    EXPECT_EQ(first.exitCode(), 0);

    // The store the next start reads: the volume and the part of the list that fits.
    EXPECT_LE(QFileInfo(storePath(home)).size(), TextFile::MaxTextFileBytes);
    const IniFile written(storePath(home));
    EXPECT_EQ(written.readString("Settings", "Volume"), "-30");
    const int kept = written.readInteger("PlayLista_Contains", "Count", -1);
    EXPECT_GT(kept, 1000);
    EXPECT_LT(kept, 1000000);
    EXPECT_EQ(written.readString("PlayLista_Contains", "p0"), files.filePath(QStringLiteral("m0.avi")));

    Program second(home);
    second.start();
    ASSERT_NE(second.waitForWindow(MainTitle), 0u) << "the main window did not appear";
    // A start without a word: no message, no language chooser of a first start.
    WaitUntil([&] { return !second.messages().isEmpty(); }, 3000);
    EXPECT_EQ(second.messages(), QStringList());
    EXPECT_EQ(X11Windows::findShownWindow(QStringLiteral("Language")), 0u);
    EXPECT_EQ(second.closeAll(), QStringList());
    EXPECT_EQ(second.exitCode(), 0);
    const IniFile again(storePath(home));
    EXPECT_EQ(again.readString("Settings", "Volume"), "-30");
    EXPECT_EQ(again.readInteger("PlayLista_Contains", "Count", -1), kept);
}

// The store an older version left with such a list, larger than the program reads: the
// program starts with its defaults (the language chooser of a first start comes), says
// where the store went, and that file keeps every byte; the new store is readable.
TEST(SettingsStoreX11, AStoreTooLargeToReadIsKeptAsideAndTheProgramStarts)
{
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    QByteArray old = "[Settings]\nFirstStart=0\nLanguageFile=english.slg\nVolume=-30\n[PlayLista_Contains]\n"
                     "Count=1000000\n";
    old.reserve(48 << 20);
    for (int i = 0; i < 1000000; ++i)
        old += "p" + QByteArray::number(i) + "=/home/someone/Movies/a folder/m" + QByteArray::number(i) + ".avi\n";
    ASSERT_TRUE(TestFiles::writeBytes(storePath(home), old));

    Program program(home);
    program.start();
    // The chooser cannot be closed until a language is chosen: its OK, with the keyboard.
    const quint32 chooser = program.waitForWindow(QStringLiteral("Language (Język)"));
    ASSERT_NE(chooser, 0u) << "the language chooser of a first start did not come";
    int polls = 0;
    ASSERT_TRUE(WaitUntil([&] {
        if (polls++ % 40 == 0)
            QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("windowfocus"), QString::number(chooser),
                                                          QStringLiteral("key"), QStringLiteral("Return")});
        return X11Windows::findShownWindow(QStringLiteral("Language (Język)")) == 0 || !program.running();
    }, WaitMs));
    ASSERT_NE(program.waitForWindow(QStringLiteral("Warning")), 0u) << "no word of the store";
    // Then the first start's question and its support window, closed as a user closes them.
    const QStringList told = program.closeAll();
    EXPECT_EQ(told, (QStringList{"Warning", "Question", SupportTitle}));
    EXPECT_EQ(program.exitCode(), 0);
    EXPECT_NE(program.exitCode(), SanitizerExitCode);

    const QDir folder = QFileInfo(storePath(home)).absoluteDir();
    const QStringList kept = folder.entryList({QStringLiteral("registry.ini.refused-*")}, QDir::Files);
    ASSERT_EQ(kept.size(), 1);
    EXPECT_EQ(TestFiles::readBytes(folder.filePath(kept[0])), old);
    EXPECT_LE(QFileInfo(storePath(home)).size(), TextFile::MaxTextFileBytes);
    EXPECT_EQ(IniFile(storePath(home)).readString("Settings", "FirstStart"), "0");
}

// --- What the program says, in each language -----------------------------------------------

class SettingsStoreTextsX11 : public MainWindowStart, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override
    {
        MainWindowStart::SetUp();
        QFile::copy(QStringLiteral(TAVIMOR_SOURCE_DIR "/resources/language/polski.slg"),
                    programDir() + QStringLiteral("/language/polski.slg"));
    }
    QString language() const { return QString::fromLatin1(GetParam()); }
};

// A store too large to read, a list longer than the settings keep, and a save without room
// on the disk, each told in the language chosen at the start; and the subtitle search's
// other folder is one of this system.
TEST_P(SettingsStoreTextsX11, TheStoreThePlaylistAndAFullDiskAreToldInTheLanguageInUse)
{
    // The store an older version left with a huge playlist: the first start's chooser
    // takes the language, the message follows in it.
    QByteArray old = "[Settings]\nFirstStart=0\nLanguageFile=english.slg\n[PlayLista_Contains]\n";
    for (int n = 0; old.size() <= TextFile::MaxTextFileBytes; ++n)
        old += "p" + QByteArray::number(n) + "=/home/someone/Movies/a folder of films/film.avi\n";
    ASSERT_TRUE(TestFiles::writeBytes(storePath(), old));
    QStringList told;
    AnswerNextModal<TFormLanguage>([&](TFormLanguage* chooser) {
        const QList<QListWidgetItem*> items = chooser->ListBox1->findItems(language(), Qt::MatchFixedString);
        if (!items.isEmpty())
            chooser->ListBox1->setCurrentItem(items.first());
        chooser->ListBox1Click();
        AnswerNextModal<QMessageBox>([&](QMessageBox* box) {
            told << box->text();
            AnswerNextModal<QMessageBox>([&](QMessageBox* question) {
                told << question->text();
                question->button(QMessageBox::No)->click();
            });
            box->accept();
        });
        chooser->Button1->click();
    });
    start();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(FormTavimor));
    ForgetModalAnswers();
    const QDir folder = QFileInfo(storePath()).absoluteDir();
    const QStringList kept = folder.entryList({QStringLiteral("registry.ini.refused-*")}, QDir::Files);
    ASSERT_EQ(kept.size(), 1);
    const QString expected = QString(MainWindowText("StoreRefusedKept", language()))
                                 .replace(QStringLiteral("\\n"), QStringLiteral("\n"))
                                 .arg(storePath(), ReadProblemText(TextFile::ReadProblem::TooLarge, language()),
                                      folder.filePath(kept[0]));
    EXPECT_EQ(told, (QStringList{expected, LangStr[LangId::AssociateAllVideoFiles]}));
    EXPECT_EQ(FormTavimor->Ini.LanguageFile, language());

    // A list longer than the settings keep, loaded in the playlist window.
    QStringList lines;
    for (int i = 0; i < 120000; ++i)
        lines << QStringLiteral("/home/someone/Movies/a folder of films/film %1.avi").arg(i);
    const QString playlist = root.filePath(QStringLiteral("long.lzp"));
    ASSERT_TRUE(TextFile::writeLines(playlist, lines, TextFormat::newText()));
    // The playlist window, shown at a first start; F5 shows it otherwise.
    if (!FormPlayLista->isVisible())
        FormTavimor->TBXItemPlayListaClick();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(FormPlayLista));
    QString notice;
    AnswerNextModal<QFileDialog>([&](QFileDialog* dialog) {
        AnswerNextModal<QMessageBox>([&](QMessageBox* box) {
            notice = box->text();
            box->accept();
        });
        ChooseInFileDialog(dialog, playlist);
    });
    FormPlayLista->TBXItemLoad->trigger();
    ASSERT_TRUE(WaitUntil([&] { return !notice.isEmpty(); }));
    ForgetModalAnswers();
    const int storedCount = FormPlayLista->StoredCount();
    EXPECT_EQ(storedCount, StoredPlaylistLength(lines));
    const QString command = StripMenuMarks(FormPlayLista->TBXSubmenuItemList->title()) + QStringLiteral(" > ")
                            + StripMenuMarks(FormPlayLista->TBXItemSave->text());
    EXPECT_EQ(notice, LanguageText("FormPlayLista", "PlayListNotAllStored", language())
                          .arg(QString::number(lines.size()), QString::number(storedCount),
                               QString::number(storedCount + 1), command));
    EXPECT_NE(command, QStringLiteral(" > "));

    // Subtitles saved with Ctrl+S on a disk without room.
    const QString subtitles = root.filePath(QStringLiteral("full/film.txt"));
    QDir().mkpath(QFileInfo(subtitles).absolutePath());
    FullFolder disk(QFileInfo(subtitles).absolutePath());
    ASSERT_TRUE(TestFiles::writeBytes(subtitles, "{1}{25}Hello\r\n"));
    FormTavimor->Files->OpenSubtitleFile(subtitles, false, true, false, true);
    FormTavimor->SynEdit->setCaret({1, 1});
    FormTavimor->SynEdit->insertText(QStringLiteral("{30}{50}Again\n"));
    disk.fill();
    ASSERT_TRUE(disk.holds());
    QString failed;
    AnswerNextModal<QMessageBox>([&](QMessageBox* box) {
        failed = box->text();
        AnswerNextModal<QFileDialog>([](QFileDialog* dialog) { dialog->reject(); });
        box->accept();
    });
    // The keys go to the main window, as after a click on it.
    FormPlayLista->close();
    FormTavimor->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(FormTavimor));
    QTest::keyClick(FormTavimor->SynEdit, Qt::Key_S, Qt::ControlModifier);
    ASSERT_TRUE(WaitUntil([&] { return !failed.isEmpty(); }));
    const QString cause = disk.cause();
    disk.release();
    ForgetModalAnswers();
    EXPECT_TRUE(failed.startsWith(LangStr[LangId::FileWriteError] + QStringLiteral("\n\n") + subtitles
                                  + QStringLiteral("\n") + cause))
        << failed.toStdString();
    EXPECT_FALSE(LangStr[LangId::FileWriteError].isEmpty());
    FormTavimor->SynEdit->setModified(false);

    // The subtitle search (Ctrl+B) of a first start offers the home folder as its other
    // folder, not another system's drive.
    QString otherFolder;
    AnswerNextModal<TFormSubtitlesSearch>([&](TFormSubtitlesSearch* search) {
        otherFolder = search->EditDir->text();
        search->ButtonCloseClick();
    });
    FormTavimor->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(FormTavimor));
    QTest::keyClick(FormTavimor->SynEdit, Qt::Key_B, Qt::ControlModifier);
    ASSERT_TRUE(WaitUntil([&] { return !otherFolder.isEmpty(); }));
    EXPECT_EQ(otherFolder, QDir::homePath());
}

// The settings of the session that cannot be written at the quit (their disk is full) are
// not dropped without a word: the user is told which file and why, in the language in use,
// as a save during the run tells him.
TEST_P(SettingsStoreTextsX11, SettingsThatCannotBeWrittenAtTheQuitAreTold)
{
    FullFolder disk(QFileInfo(storePath()).absolutePath());
    storeSettings("[Settings]\nFirstStart=0\nLanguageFile=" + language().toLatin1() + "\nLastTavimorVersion="
                  + QByteArray::number(TAVIMOR_BUILD_NUMBER) + "\nLastTavimorVersionDontShow=1\n");
    start();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(FormTavimor));
    ASSERT_EQ(FormTavimor->Ini.LanguageFile, language());
    FormTavimor->Ini.Volume = -30; // something of the session to keep
    disk.fill();
    ASSERT_TRUE(disk.holds());
    QStringList told;
    AnswerNextModal<QMessageBox>([&](QMessageBox* box) {
        told << box->windowTitle() + u'|' + box->text();
        box->accept();
    });
    EXPECT_TRUE(FormTavimor->close());
    const QString cause = disk.cause();
    disk.release();
    ForgetModalAnswers();
    const QString expected = FileNotWrittenText(LangStr[LangId::FileSubstituteError], storePath(), cause, language())
                                 .replace(QStringLiteral("\\n"), QStringLiteral("\n"));
    EXPECT_EQ(told, QStringList{LangStr[LangId::CaptionError] + u'|' + expected});
    EXPECT_EQ(LangStr[LangId::FileSubstituteError],
              LanguageText("FormTavimor", "FileSubstituteError", language()));
}

INSTANTIATE_TEST_SUITE_P(Languages, SettingsStoreTextsX11, ::testing::Values("english.slg", "polski.slg"),
                         [](const auto& info) { return std::string(info.param).substr(0, 6); });

} // namespace

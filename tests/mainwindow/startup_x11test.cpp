// The real program on an X server: it shows its main window and closes cleanly when the
// window is closed as a window manager closes it; without its language files it says so
// and ends with a failure status; its first start registers its playlist type at once; on
// the offscreen platform it starts and ends cleanly, and where no picture can be drawn it
// plays a movie without one.
#include "support/ownuser.h"
#include "support/testmovies.h"
#include "support/x11windows.h"
#include "support/tempdir.h"
#include "support/waituntil.h"

#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

// A user of its own in `home`: not its first start, and the support window already put
// away for this build.
QProcessEnvironment ownUser(const QTemporaryDir& home)
{
    WriteSettledSettings(home);
    return OwnUserEnvironment(home);
}

TEST(ProgramX11, StartsShowsItsMainWindowAndClosesCleanly)
{
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());

    QProcess program;
    StartProgram(program, ownUser(home));
    ASSERT_TRUE(program.waitForStarted());

    const quint32 window = WaitForShownWindow(ProgramWindowTitle, program, 60000);
    ASSERT_NE(window, 0u) << "the main window did not appear";

    ASSERT_TRUE(X11Windows::requestClose(window));
    ASSERT_TRUE(program.waitForFinished(60000));
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0);

    // The close saved the state of the run.
    const QByteArray store = TestFiles::readBytes(home.filePath(".config/tavimor/registry.ini"));
    EXPECT_TRUE(store.contains("SystemCrashed=0")) << store.constData();
    EXPECT_TRUE(store.contains("SubtitlesFolder=")) << store.constData();
}

// On a platform other than X11 (offscreen, with the X server's display named or without
// any) the program makes no X11 request: it starts, becomes ready and ends cleanly.
TEST(ProgramX11, StartsAndEndsCleanlyOnTheOffscreenPlatform)
{
    for (const bool withDisplay : {true, false}) {
        QTemporaryDir home;
        ASSERT_TRUE(home.isValid());
        QProcessEnvironment env = ownUser(home);
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("TAVIMOR_QUIT_WHEN_READY"), QStringLiteral("1"));
        if (!withDisplay)
            env.remove(QStringLiteral("DISPLAY"));

        QProcess program;
        program.setProcessEnvironment(env);
        program.start(QStringLiteral(TAVIMOR_BINARY_DIR "/tavimor"), {});
        ASSERT_TRUE(program.waitForStarted());
        ASSERT_TRUE(program.waitForFinished(120000)) << "display named: " << withDisplay;
        const QByteArray errors = program.readAllStandardError();
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit) << "display named: " << withDisplay << errors.constData();
        EXPECT_EQ(program.exitCode(), 0) << "display named: " << withDisplay << errors.constData();
        EXPECT_TRUE(errors.contains("tavimor: ready for input after")) << errors.constData();
    }
}

// Where the picture cannot be drawn (a platform that composes no OpenGL windows, or an X
// server without OpenGL) a movie named on the command line plays without it: to its end,
// where the program closes itself (as set) and ends cleanly, the movie remembered.
TEST(ProgramX11, PlaysAMovieToItsEndWhereNoPictureCanBeDrawn)
{
    const QString movie = TestMovies::make(QStringLiteral("nopicture_2s"), 2, 160, 120, 25, true);
    ASSERT_FALSE(movie.isEmpty());
    const struct {
        const char* name;
        const char* platform;      // QT_QPA_PLATFORM, nullptr: X11
        bool display;              // DISPLAY stays named
        const char* glIntegration; // QT_XCB_GL_INTEGRATION, nullptr: Qt's own choice
    } cases[] = {
        {"offscreen with the display named", "offscreen", true, nullptr},
        {"offscreen without a display", "offscreen", false, nullptr},
        {"X11 without OpenGL", nullptr, true, "none"},
    };
    for (const auto& c : cases) {
        QTemporaryDir home;
        ASSERT_TRUE(home.isValid());
        ASSERT_TRUE(WriteSettledSettings(home, "english.slg", "AutoCloseProgramAfterMovieEnd=1\n"));
        QProcessEnvironment env = OwnUserEnvironment(home);
        if (c.platform)
            env.insert(QStringLiteral("QT_QPA_PLATFORM"), QLatin1String(c.platform));
        if (!c.display)
            env.remove(QStringLiteral("DISPLAY"));
        if (c.glIntegration)
            env.insert(QStringLiteral("QT_XCB_GL_INTEGRATION"), QLatin1String(c.glIntegration));

        QProcess program;
        program.setProcessEnvironment(env);
        program.start(QStringLiteral(TAVIMOR_BINARY_DIR "/tavimor"), {movie});
        ASSERT_TRUE(program.waitForStarted()) << c.name;
        ASSERT_TRUE(program.waitForFinished(120000)) << c.name << ": the program did not close at the movie's end";
        const QByteArray errors = program.readAllStandardError();
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit) << c.name << errors.constData();
        EXPECT_EQ(program.exitCode(), 0) << c.name << errors.constData();
        const QByteArray store = TestFiles::readBytes(home.filePath(".config/tavimor/registry.ini"));
        EXPECT_TRUE(store.contains("Filename=" + movie.toUtf8())) << c.name << store.constData();
        EXPECT_TRUE(store.contains("SystemCrashed=0")) << c.name << store.constData();
    }
}

// The program's own file in a folder of its own (linked where it can be, else copied),
// with the shipped language files or without them: its data and the files beside it are
// the test's.
class ProgramFolder {
public:
    explicit ProgramFolder(bool withLanguages)
        : m_folder(QStringLiteral(TAVIMOR_BINARY_DIR "/program-XXXXXX"))
    {
        const QString built = QStringLiteral(TAVIMOR_BINARY_DIR "/tavimor");
        m_ready = m_folder.isValid() &&
                  (link(QFile::encodeName(built).constData(), QFile::encodeName(executable()).constData()) == 0 ||
                   QFile::copy(built, executable()));
        if (withLanguages)
            for (const char* name : {"english.slg", "polski.slg"})
                m_ready = m_ready && TestFiles::writeBytes(languageFile(QLatin1String(name)),
                                                           TestFiles::readBytes(shipped(QLatin1String(name))));
    }
    bool ready() const { return m_ready; }
    QString executable() const { return m_folder.filePath(QStringLiteral("tavimor")); }
    QString filePath(const QString& name) const { return m_folder.filePath(name); }
    QString languageFile(const QString& name) const { return m_folder.filePath(QStringLiteral("language/") + name); }
    static QString shipped(const QString& name)
    {
        return QStringLiteral(TAVIMOR_SOURCE_DIR "/resources/language/") + name;
    }

private:
    QTemporaryDir m_folder;
    bool m_ready = false;
};

// The program in a folder without its language files (and none installed): the message
// says so, and once it is answered the process ends with a failure status.
TEST(ProgramX11, WithoutItsLanguageFilesItSaysSoAndEnds)
{
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    const ProgramFolder folder(false);
    ASSERT_TRUE(folder.ready());
    const QString executable = folder.executable();

    QProcess program;
    program.setProcessEnvironment(ownUser(home));
    program.setProcessChannelMode(QProcess::ForwardedChannels);
    program.start(executable, {});
    ASSERT_TRUE(program.waitForStarted());

    const quint32 message = WaitForShownWindow(QStringLiteral("Error (can't find language file)"), program, 60000);
    ASSERT_NE(message, 0u) << "no message about the language file";
    EXPECT_EQ(X11Windows::findShownWindow(QStringLiteral("Tavimor-Player")), 0u);

    ASSERT_TRUE(X11Windows::requestClose(message));
    ASSERT_TRUE(program.waitForFinished(60000)) << "the program did not end";
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 1);
}

// The first start asks whether to open the video types with the program; whatever the
// answer, the program's playlist type opens with it at once, before the next window of
// the start (the support window) waits for the user.
TEST(ProgramX11, TheFirstStartRegistersThePlaylistTypeWhateverTheAnswer)
{
    for (const bool yes : {true, false}) {
        SCOPED_TRACE(yes ? "Yes" : "No");
        QTemporaryDir home;
        ASSERT_TRUE(home.isValid());
        ASSERT_TRUE(TestFiles::writeBytes(home.filePath(".config/tavimor/registry.ini"),
                                          "[Settings]\nLanguageFile=english.slg\n")); // a first start

        QProcess program;
        StartProgram(program, OwnUserEnvironment(home));
        ASSERT_TRUE(program.waitForStarted());

        quint32 question = WaitForShownWindow(QStringLiteral("Question"), program, 60000);
        ASSERT_NE(question, 0u) << "no question about the file types";
        if (yes) // Yes is the default button
            QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("windowfocus"), QStringLiteral("--sync"),
                                                          QString::number(question), QStringLiteral("key"),
                                                          QStringLiteral("Return")});
        else
            ASSERT_TRUE(X11Windows::requestClose(question));

        quint32 support = WaitForShownWindow(QStringLiteral("Support the project"), program, 60000);
        ASSERT_NE(support, 0u) << "the start did not go on to the support window";
        const QByteArray entry = TestFiles::readBytes(home.filePath(".local/share/applications/tavimor-player.desktop"));
        EXPECT_TRUE(entry.contains("application/x-tavimor-lzp;")) << entry.constData();
        EXPECT_EQ(entry.contains("video/x-msvideo;"), yes) << entry.constData();

        ASSERT_TRUE(X11Windows::requestClose(support));
        quint32 window = WaitForShownWindow(ProgramWindowTitle, program, 60000);
        ASSERT_NE(window, 0u);
        ASSERT_TRUE(X11Windows::requestClose(window));
        ASSERT_TRUE(program.waitForFinished(60000));
        EXPECT_EQ(program.exitCode(), 0);
    }
}

// A settings file beside the program that others can write is not read, and the user is
// told so once at the start, in a box of the language in use (its text is the start
// test's), before the main window waits for input.
TEST(ProgramX11, ASettingsFileBesideTheProgramThatIsNotReadIsNamedOnceAtTheStart)
{
    const struct {
        const char* language;
        const char* caption;
    } cases[] = {{"english.slg", "Warning"}, {"polski.slg", "Ostrzeżenie"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        QTemporaryDir home;
        ASSERT_TRUE(home.isValid());
        const ProgramFolder folder(true);
        ASSERT_TRUE(folder.ready());
        // The user chose the INI file, which others may change.
        const QString ini = folder.filePath(QStringLiteral("tavimor.ini"));
        ASSERT_TRUE(TestFiles::writeBytes(ini, "[START_SETTINGS]\nKeep_Settings_in_system_Registry=0\n"));
        ASSERT_TRUE(QFile::setPermissions(ini, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup |
                                                   QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther));
        ASSERT_TRUE(WriteSettledSettings(home, c.language));

        QProcess program;
        program.setProcessEnvironment(OwnUserEnvironment(home));
        program.setProcessChannelMode(QProcess::ForwardedChannels);
        program.start(folder.executable(), {});
        ASSERT_TRUE(program.waitForStarted());

        quint32 box = WaitForShownWindow(QString::fromUtf8(c.caption), program, 60000);
        ASSERT_NE(box, 0u) << "nothing said about the settings file";
        ASSERT_TRUE(X11Windows::requestClose(box));
        quint32 window = WaitForShownWindow(ProgramWindowTitle, program, 60000);
        ASSERT_NE(window, 0u);
        EXPECT_EQ(X11Windows::findShownWindow(QString::fromUtf8(c.caption)), 0u) << "said more than once";
        ASSERT_TRUE(X11Windows::requestClose(window));
        ASSERT_TRUE(program.waitForFinished(60000));
        EXPECT_EQ(program.exitCode(), 0);
        // The file stays as the user left it.
        EXPECT_EQ(TestFiles::readBytes(ini), "[START_SETTINGS]\nKeep_Settings_in_system_Registry=0\n");
    }
}

// The language file in use goes missing while the program runs: the first window that
// needs it (the options, Ctrl+U) first says so and that the program must end, then asks
// about the edited subtitles; Cancel keeps the program running, the options open in the
// language in use, and again later without a word.
TEST(ProgramX11, ALanguageFileGoneWhileRunningIsToldFirstAndOnce)
{
    constexpr int WaitMs = 60000;
    const QString error = QStringLiteral("Error (can't find language file)");
    const struct {
        const char* language;
        const char* question;
        const char* options;    // the options' title, in the language in use
        const char* movieError; // the title of the message naming the movie it cannot open
    } cases[] = {{"english.slg", "Question", "Options", "Error"}, {"polski.slg", "Pytanie", "Opcje", "Błąd"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        QTemporaryDir home;
        ASSERT_TRUE(home.isValid());
        const ProgramFolder folder(true);
        ASSERT_TRUE(folder.ready());
        ASSERT_TRUE(WriteSettledSettings(home, c.language));
        const QString subtitles = home.filePath("film.txt");
        ASSERT_TRUE(TestFiles::writeBytes(subtitles, "{1}{50}line\r\n"));
        const QString question = QString::fromUtf8(c.question);
        const QString optionsTitle = QString::fromUtf8(c.options);

        QProcess program;
        program.setProcessEnvironment(OwnUserEnvironment(home));
        program.setProcessChannelMode(QProcess::ForwardedChannels);
        // The movie it cannot open is named once the subtitles are open.
        program.start(folder.executable(), {subtitles, home.filePath("missing.avi")});
        ASSERT_TRUE(program.waitForStarted());
        const auto stop = qScopeGuard([&program] {
            program.kill();
            program.waitForFinished();
        });
        quint32 window = WaitForShownWindow(ProgramWindowTitle, program, WaitMs);
        ASSERT_NE(window, 0u);
        const QString movieError = QString::fromUtf8(c.movieError);
        const quint32 opened = WaitForShownWindow(movieError, program, WaitMs);
        ASSERT_NE(opened, 0u) << "the movie it cannot open was not named";
        // Keys typed while the message is still up would be taken from the main window.
        ASSERT_TRUE(CloseShownWindow(opened, movieError, WaitMs));
        const auto shownTitles = [] {
            QStringList titles;
            for (const X11Windows::ShownWindow& w : X11Windows::shownWindows())
                titles << w.title;
            return titles.join(QStringLiteral(" | "));
        };
        const auto keys = [window](const QStringList& what) {
            QProcess::execute(QStringLiteral("xdotool"),
                              QStringList{QStringLiteral("windowfocus"), QStringLiteral("--sync"),
                                          QString::number(window)} + what);
        };
        keys({QStringLiteral("key"), QStringLiteral("End"), QStringLiteral("type"), QStringLiteral("x")}); // an edit
        ASSERT_TRUE(QFile::remove(folder.languageFile(QLatin1String(c.language))));

        keys({QStringLiteral("key"), QStringLiteral("ctrl+u")});
        quint32 first = 0;
        ASSERT_TRUE(WaitUntil([&] {
            first = X11Windows::findShownWindow(error);
            return first != 0 || X11Windows::findShownWindow(question) != 0;
        }, WaitMs)) << "windows shown: " << shownTitles().toStdString();
        ASSERT_NE(first, 0u) << "the question came before the news of the missing file";
        ASSERT_TRUE(X11Windows::requestClose(first));
        quint32 asked = 0;
        ASSERT_TRUE(WaitUntil([&] {
            asked = X11Windows::findShownWindow(question);
            return asked != 0;
        }, WaitMs)) << "no question about the edited subtitles";
        ASSERT_TRUE(X11Windows::requestClose(asked)); // Cancel: the program goes on
        quint32 options = WaitForShownWindow(optionsTitle, program, WaitMs);
        ASSERT_NE(options, 0u) << "the options did not open after Cancel";
        ASSERT_TRUE(CloseShownWindow(options, optionsTitle, WaitMs));

        // The options again: nothing is asked or told any more.
        keys({QStringLiteral("key"), QStringLiteral("ctrl+u")});
        bool askedAgain = false;
        ASSERT_TRUE(WaitUntil([&] {
            askedAgain = askedAgain || X11Windows::findShownWindow(error) != 0 ||
                         X11Windows::findShownWindow(question) != 0;
            options = X11Windows::findShownWindow(optionsTitle);
            return options != 0 || askedAgain;
        }, WaitMs));
        EXPECT_FALSE(askedAgain);
        EXPECT_EQ(program.state(), QProcess::Running);
    }
}

// A language file of random bytes in the program's folder, the one the settings name: the
// program says which file it could not use and why, then offers the chooser; nothing
// starts in the design texts without a word.
TEST(ProgramX11, AnUnusableLanguageFileIsNamedBeforeTheChooser)
{
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    ASSERT_TRUE(TestFiles::writeBytes(home.filePath(".config/tavimor/registry.ini"),
                                      "[Settings]\nFirstStart=0\nLanguageFile=polski.slg\nLastTavimorVersion="
                                          + QByteArray::number(TAVIMOR_BUILD_NUMBER) + "\nLastTavimorVersionDontShow=1\n"));
    // The program in a folder of its own with the English file and a broken Polish one.
    QTemporaryDir folder(QStringLiteral(TAVIMOR_BINARY_DIR "/broken-language-XXXXXX"));
    ASSERT_TRUE(folder.isValid());
    const QString executable = folder.filePath(QStringLiteral("tavimor"));
    const QString built = QStringLiteral(TAVIMOR_BINARY_DIR "/tavimor");
    if (link(QFile::encodeName(built).constData(), QFile::encodeName(executable).constData()) != 0) {
        ASSERT_TRUE(QFile::copy(built, executable));
    }
    QDir(folder.path()).mkpath(QStringLiteral("language"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(TAVIMOR_SOURCE_DIR "/resources/language/english.slg"),
                            folder.filePath(QStringLiteral("language/english.slg"))));
    ASSERT_TRUE(TestFiles::writeBytes(folder.filePath(QStringLiteral("language/polski.slg")), TestFiles::noise(20000)));

    QProcess program;
    program.setProcessEnvironment(OwnUserEnvironment(home)); // with the settings above
    program.setProcessChannelMode(QProcess::ForwardedChannels);
    program.start(executable, {});
    ASSERT_TRUE(program.waitForStarted());

    quint32 message = 0;
    ASSERT_TRUE(WaitUntil([&] {
        message = X11Windows::findShownWindow(QStringLiteral("Warning"));
        return message != 0 || program.state() == QProcess::NotRunning;
    }, 60000));
    ASSERT_NE(message, 0u) << "no word of the language file";
    EXPECT_EQ(X11Windows::findShownWindow(QStringLiteral("Language (Język)")), 0u);
    ASSERT_TRUE(X11Windows::requestClose(message));
    quint32 chooser = 0;
    ASSERT_TRUE(WaitUntil([&] {
        chooser = X11Windows::findShownWindow(QStringLiteral("Language (Język)"));
        return chooser != 0 || program.state() == QProcess::NotRunning;
    }, 60000));
    ASSERT_NE(chooser, 0u) << "the chooser did not follow";

    program.kill();
    program.waitForFinished();
}

} // namespace

// The real program on an X server: it shows its main window and closes cleanly when the
// window is closed as a window manager closes it; without its language files it says so
// and ends with a failure status.
#include "support/ownuser.h"
#include "support/x11windows.h"
#include "support/tempdir.h"
#include "support/waituntil.h"

#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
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
    program.setProcessEnvironment(ownUser(home));
    program.setProcessChannelMode(QProcess::ForwardedChannels);
    program.start(QStringLiteral(TAVIMOR_BINARY_DIR "/tavimor"), {});
    ASSERT_TRUE(program.waitForStarted());

    quint32 window = 0;
    const bool shown = WaitUntil([&] {
        window = X11Windows::findShownWindow(QStringLiteral("Tavimor-Player  b."));
        return window != 0 || program.state() == QProcess::NotRunning;
    }, 60000);
    ASSERT_TRUE(shown && window != 0) << "the main window did not appear";

    ASSERT_TRUE(X11Windows::requestClose(window));
    ASSERT_TRUE(program.waitForFinished(60000));
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0);

    // The close saved the state of the run.
    const QByteArray store = TestFiles::readBytes(home.filePath(".config/tavimor/registry.ini"));
    EXPECT_TRUE(store.contains("SystemCrashed=0")) << store.constData();
    EXPECT_TRUE(store.contains("SubtitlesFolder=")) << store.constData();
}

// The program in a folder without its language files (and none installed): the message
// says so, and once it is answered the process ends with a failure status.
TEST(ProgramX11, WithoutItsLanguageFilesItSaysSoAndEnds)
{
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    // The program's own file in a folder of its own: linked where it can be, else copied.
    QTemporaryDir folder(QStringLiteral(TAVIMOR_BINARY_DIR "/no-language-XXXXXX"));
    ASSERT_TRUE(folder.isValid());
    const QString executable = folder.filePath(QStringLiteral("tavimor"));
    const QString built = QStringLiteral(TAVIMOR_BINARY_DIR "/tavimor");
    if (link(QFile::encodeName(built).constData(), QFile::encodeName(executable).constData()) != 0) {
        ASSERT_TRUE(QFile::copy(built, executable));
    }

    QProcess program;
    program.setProcessEnvironment(ownUser(home));
    program.setProcessChannelMode(QProcess::ForwardedChannels);
    program.start(executable, {});
    ASSERT_TRUE(program.waitForStarted());

    quint32 message = 0;
    ASSERT_TRUE(WaitUntil([&] {
        message = X11Windows::findShownWindow(QStringLiteral("Error (can't fing language file)"));
        return message != 0 || program.state() == QProcess::NotRunning;
    }, 60000));
    ASSERT_NE(message, 0u) << "no message about the language file";
    EXPECT_EQ(X11Windows::findShownWindow(QStringLiteral("Tavimor-Player")), 0u);

    ASSERT_TRUE(X11Windows::requestClose(message));
    ASSERT_TRUE(program.waitForFinished(60000)) << "the program did not end";
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 1);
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
    QByteArray noise(20000, '\0');
    quint32 x = 2463534242u;
    for (char& b : noise) {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        b = char(x);
    }
    ASSERT_TRUE(TestFiles::writeBytes(folder.filePath(QStringLiteral("language/polski.slg")), noise));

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

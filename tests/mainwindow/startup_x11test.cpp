// The real program on an X server: it shows its main window and closes cleanly when the
// window is closed as a window manager closes it.
#include "support/x11windows.h"
#include "support/tempdir.h"
#include "support/waituntil.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TEST(ProgramX11, StartsShowsItsMainWindowAndClosesCleanly)
{
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    // Settings and the desktop databases of a user of its own; not its first start, and
    // the support window already put away for this build.
    ASSERT_TRUE(TestFiles::writeBytes(home.filePath(".config/tavimor/registry.ini"),
                                      "[Settings]\nFirstStart=0\nLanguageFile=english.slg\nLastTavimorVersion=" +
                                          QByteArray::number(TAVIMOR_BUILD_NUMBER) +
                                          "\nLastTavimorVersionDontShow=1\n"));
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("HOME", home.path());
    env.insert("XDG_CONFIG_HOME", home.filePath(".config"));
    env.insert("XDG_DATA_HOME", home.filePath(".local/share"));
    env.remove("QT_QPA_PLATFORM");
    env.remove("DBUS_SESSION_BUS_ADDRESS");

    QProcess program;
    program.setProcessEnvironment(env);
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

} // namespace

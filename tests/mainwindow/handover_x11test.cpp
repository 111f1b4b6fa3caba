// Two starts of the real program on an X server: the second hands its arguments to the
// first and ends, and the first opens the movie they name.
#include "support/tempdir.h"
#include "support/testmovies.h"
#include "support/waituntil.h"
#include "support/x11windows.h"

#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <QScreen>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

constexpr int WaitMs = 60000;

TEST(HandOverX11, TheSecondStartHandsOverAndTheFirstOpensTheMovie)
{
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    const QString movie = home.filePath("film.avi");
    ASSERT_TRUE(QFile::copy(TestMovies::clip10s(), movie));
    ASSERT_TRUE(TestFiles::writeBytes(home.filePath(".config/tavimor/registry.ini"),
                                      "[Settings]\nFirstStart=0\nAutoFullScreen=0\n"));
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("HOME", home.path());
    env.insert("XDG_CONFIG_HOME", home.filePath(".config"));
    env.insert("XDG_DATA_HOME", home.filePath(".local/share"));
    env.insert("XDG_RUNTIME_DIR", home.path()); // private to this user (mode 0700)
    env.remove("QT_QPA_PLATFORM");
    env.remove("DBUS_SESSION_BUS_ADDRESS");
    const QString program = QStringLiteral(TAVIMOR_BINARY_DIR "/tavimor");

    QProcess first;
    first.setProcessEnvironment(env);
    first.setProcessChannelMode(QProcess::ForwardedChannels);
    first.start(program, {});
    ASSERT_TRUE(first.waitForStarted());
    quint32 window = 0;
    ASSERT_TRUE(WaitUntil([&] {
        window = X11Windows::findShownWindow(QStringLiteral("Tavimor-Player  b."));
        return window != 0 || first.state() == QProcess::NotRunning;
    }, WaitMs) && window != 0) << "the first copy's window did not appear";

    QProcess second;
    second.setProcessEnvironment(env);
    second.setProcessChannelMode(QProcess::ForwardedChannels);
    second.start(program, {QStringLiteral("--FULLSCREEN"), movie});
    ASSERT_TRUE(second.waitForFinished(WaitMs)) << "the second copy did not end";
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 0);

    // The first copy took the arguments: the movie is open, so full screen followed.
    const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
    EXPECT_TRUE(WaitUntil([&] { return X11Windows::windowSize(window) == screen; }, WaitMs))
        << "the first copy did not open the movie in full screen";

    ASSERT_TRUE(X11Windows::requestClose(window));
    ASSERT_TRUE(first.waitForFinished(WaitMs));
    EXPECT_EQ(first.exitCode(), 0);
    const QByteArray store = TestFiles::readBytes(home.filePath(".config/tavimor/registry.ini"));
    EXPECT_TRUE(store.contains(movie.toUtf8())) << store.constData();
}

} // namespace

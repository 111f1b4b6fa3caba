// The real program embedded by the test host: the host drives it over its socket and
// gets its reports, also beside a copy of the user's own; the user's starts beside it run
// as the user's own copy; without a host window it does not start.
#include "platform/hostchannel.h"
#include "support/ownuser.h"
#include "support/tempdir.h"
#include "support/testmovies.h"
#include "support/waituntil.h"
#include "support/x11windows.h"

#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

// Runs the test host's whole script on the program embedded with the movie and checks that
// every step passed.
void RunTheHostsScript(const QProcessEnvironment& env, const QString& movie)
{
    QProcess host;
    host.setProcessEnvironment(env);
    host.setProcessChannelMode(QProcess::MergedChannels);
    host.start(QStringLiteral(TAVIMOR_BINARY_DIR "/tavimor_testhost"),
               {QStringLiteral(TAVIMOR_BINARY_DIR "/tavimor"), movie});
    ASSERT_TRUE(host.waitForStarted());
    // The host bounds each of its waits; this one only keeps a hung run from hanging.
    ASSERT_TRUE(host.waitForFinished(280000)) << host.readAll().constData();
    const QByteArray log = host.readAll();
    EXPECT_EQ(host.exitCode(), 0) << log.constData();
    EXPECT_TRUE(log.contains("all steps passed")) << log.constData();
}

TEST(EmbeddingX11, TheTestHostDrivesThePlayerAndGetsItsReports)
{
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    const QString movie = home.filePath("film.avi");
    ASSERT_TRUE(QFile::copy(TestMovies::clip10s(), movie));
    ASSERT_TRUE(TestFiles::writeBytes(home.filePath(".config/tavimor/registry.ini"), "[Settings]\nFirstStart=0\n"));
    RunTheHostsScript(OwnUserEnvironment(home), movie);
}

// A host starts the player while the user has a copy of their own open: the host's start
// is not handed to that copy (which would never connect to the host) but runs embedded on
// its own, and the host drives it through its whole script; the user's copy goes on.
TEST(EmbeddingX11, AHostsStartBesideACopyOfTheUsersOwnRunsEmbedded)
{
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    const QString movie = home.filePath("film.avi");
    ASSERT_TRUE(QFile::copy(TestMovies::clip10s(), movie));
    ASSERT_TRUE(WriteSettledSettings(home));
    const QProcessEnvironment env = OwnUserEnvironment(home);

    QProcess own;
    const quint32 window = StartProgramWindow(own, env);
    ASSERT_NE(window, 0u) << "the user's copy showed no window";

    RunTheHostsScript(env, movie);

    EXPECT_EQ(own.state(), QProcess::Running);
    ASSERT_TRUE(X11Windows::requestClose(window));
    ASSERT_TRUE(own.waitForFinished(60000));
    EXPECT_EQ(own.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(own.exitCode(), 0);
}

// The user starts the player with a movie while a host has an embedded copy running: the
// start is not handed to that copy (which opens nothing for the user) but runs as the
// user's own copy, shows its main window and opens the movie; the user's next start hands
// its file to that copy. The embedded copy goes on and ends with its host's window.
TEST(EmbeddingX11, AUsersStartBesideAnEmbeddedCopyRunsAsTheUsersOwnCopy)
{
    constexpr int WaitMs = 60000;
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    const QString movie = home.filePath("film.avi");
    ASSERT_TRUE(QFile::copy(TestMovies::clip10s(), movie));
    const QString subtitles = home.filePath("later.txt");
    ASSERT_TRUE(TestFiles::writeBytes(subtitles, "{1}{50}handed over\r\n"));
    ASSERT_TRUE(WriteSettledSettings(home, "english.slg", "AutoFullScreen=0\n"));
    const QProcessEnvironment env = OwnUserEnvironment(home);
    const QString program = QStringLiteral(TAVIMOR_BINARY_DIR "/tavimor");

    QProcess host;
    host.setProcessEnvironment(env);
    host.setProcessChannelMode(QProcess::MergedChannels);
    host.start(QStringLiteral(TAVIMOR_BINARY_DIR "/tavimor_testhost"), {program, movie, QStringLiteral("--hold")});
    ASSERT_TRUE(host.waitForStarted());
    QByteArray log;
    ASSERT_TRUE(WaitUntil([&] {
        log += host.readAll();
        return log.contains("embedded\n") || host.state() == QProcess::NotRunning;
    }, WaitMs));
    ASSERT_TRUE(log.contains("embedded\n")) << log.constData();
    const quint32 hostWindow = X11Windows::findShownWindow(QStringLiteral("Tavimor test host"));
    ASSERT_NE(hostWindow, 0u);
    // The embedded copy's windows carry the program's title too. The user's copy makes its
    // main window anew when the movie's picture comes: it is looked for when needed.
    QList<quint32> embeddedWindows;
    for (const X11Windows::ShownWindow& shown : X11Windows::shownWindows())
        if (shown.title.startsWith(ProgramWindowTitle))
            embeddedWindows << shown.id;
    ASSERT_FALSE(embeddedWindows.isEmpty());
    const auto usersWindow = [&embeddedWindows] {
        for (const X11Windows::ShownWindow& shown : X11Windows::shownWindows())
            if (shown.title.startsWith(ProgramWindowTitle) && !embeddedWindows.contains(shown.id))
                return shown.id;
        return quint32(0);
    };

    QProcess own;
    own.setProcessEnvironment(env);
    own.setProcessChannelMode(QProcess::ForwardedChannels);
    own.start(program, {movie});
    ASSERT_TRUE(own.waitForStarted());
    WaitUntil([&] { return usersWindow() != 0 || own.state() == QProcess::NotRunning; }, WaitMs);
    ASSERT_NE(usersWindow(), 0u) << "the user's start showed no window of its own";

    QProcess next;
    next.setProcessEnvironment(env);
    next.setProcessChannelMode(QProcess::ForwardedChannels);
    next.start(program, {subtitles, home.filePath("missing.avi")});
    ASSERT_TRUE(next.waitForFinished(WaitMs)) << "the user's next start was not handed over";
    EXPECT_EQ(next.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(next.exitCode(), 0);
    // The user's copy took the files: it names the one it cannot open in its error box,
    // then opens the subtitles.
    quint32 box = 0;
    ASSERT_TRUE(WaitUntil([&] {
        box = X11Windows::findShownWindow(QStringLiteral("Error"));
        return box != 0;
    }, WaitMs)) << "the user's copy did not take the next start's files";
    ASSERT_TRUE(CloseShownWindow(box, QStringLiteral("Error"), WaitMs));

    ASSERT_TRUE(X11Windows::requestClose(usersWindow()));
    ASSERT_TRUE(own.waitForFinished(WaitMs));
    EXPECT_EQ(own.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(own.exitCode(), 0);
    // The user's copy opened the movie and the handed-over subtitles; the embedded copy
    // saves no settings.
    const QByteArray store = TestFiles::readBytes(home.filePath(".config/tavimor/registry.ini"));
    EXPECT_TRUE(store.contains("Filename=" + movie.toUtf8())) << store.constData();
    EXPECT_TRUE(store.contains(subtitles.toUtf8())) << store.constData();

    EXPECT_EQ(host.state(), QProcess::Running) << "the embedded copy's host ended early";
    ASSERT_TRUE(X11Windows::requestClose(hostWindow));
    ASSERT_TRUE(host.waitForFinished(WaitMs));
    log += host.readAll();
    EXPECT_EQ(host.exitCode(), 0) << log.constData();
    EXPECT_TRUE(log.contains("all steps passed")) << log.constData();
}

// An embedded start whose host window does not exist (gone before the start, or not
// given) says why and ends with a failure status, leaving no copy behind: a later start
// runs as usual and shows its window with its file.
TEST(EmbeddingX11, AStartWithoutAHostWindowEndsAndLeavesTheNextStartAlone)
{
    constexpr int WaitMs = 60000;
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    ASSERT_TRUE(WriteSettledSettings(home));
    const QString subtitles = home.filePath("film.txt");
    ASSERT_TRUE(TestFiles::writeBytes(subtitles, "{1}{50}opened\r\n"));
    const QProcessEnvironment env = OwnUserEnvironment(home);
    const QString program = QStringLiteral(TAVIMOR_BINARY_DIR "/tavimor");

    qint64 gone = 0;
    {
        QWidget window;
        gone = qint64(window.winId()); // a window that existed and is gone
    }
    ASSERT_FALSE(LocalHostChannel().isWindow(gone)); // asked after the destruction went out
    const QStringList starts[] = {{QStringLiteral("--plugin"), QString::number(gone), QStringLiteral("10"),
                                   QStringLiteral("20"), QStringLiteral("320"), QStringLiteral("240"),
                                   QStringLiteral("1")},
                                  {QStringLiteral("--plugin")}};
    for (const QStringList& args : starts) {
        QProcess embedded;
        embedded.setProcessEnvironment(env);
        embedded.start(program, args);
        ASSERT_TRUE(embedded.waitForStarted());
        ASSERT_TRUE(embedded.waitForFinished(WaitMs)) << "a start without a host window went on running: "
                                                      << args.join(u' ').toStdString();
        EXPECT_EQ(embedded.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(embedded.exitCode(), 2);
        EXPECT_TRUE(embedded.readAllStandardError().contains("tavimor: --plugin")) << args.join(u' ').toStdString();
        EXPECT_EQ(X11Windows::findShownWindow(QStringLiteral("Tavimor-Player")), 0u);
    }

    // The next start takes its own files: it names the one it cannot open in its error
    // box, once it has opened the subtitles.
    QProcess next;
    next.setProcessEnvironment(env);
    next.setProcessChannelMode(QProcess::ForwardedChannels);
    next.start(program, {subtitles, home.filePath("missing.avi")});
    ASSERT_TRUE(next.waitForStarted());
    quint32 window = WaitForShownWindow(ProgramWindowTitle, next, WaitMs);
    ASSERT_NE(window, 0u) << "the next start showed no window";
    quint32 box = 0;
    ASSERT_TRUE(WaitUntil([&] {
        box = X11Windows::findShownWindow(QStringLiteral("Error"));
        return box != 0;
    }, WaitMs)) << "the next start did not take its files";
    ASSERT_TRUE(CloseShownWindow(box, QStringLiteral("Error"), WaitMs));
    ASSERT_TRUE(X11Windows::requestClose(window));
    ASSERT_TRUE(next.waitForFinished(WaitMs));
    EXPECT_EQ(next.exitCode(), 0);
    // It opened the file: the file heads the recent subtitle files.
    const QByteArray store = TestFiles::readBytes(home.filePath(".config/tavimor/registry.ini"));
    EXPECT_TRUE(store.contains(subtitles.toUtf8())) << store.constData();
}

} // namespace

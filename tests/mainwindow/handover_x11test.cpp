// Two starts of the real program on an X server: the second hands its arguments (paths
// relative to its own folder) to the first and ends, and the first takes them: it names the
// file it cannot open in its error box, and subtitles handed over while that box is open
// open once it is closed.
#include "support/ownuser.h"
#include "support/tempdir.h"
#include "support/waituntil.h"
#include "support/x11windows.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

constexpr int WaitMs = 60000;

// A later start of the program in the folder with these arguments, which hands them over to
// the running copy; its exit code, or -1 when it did not end.
int HandOver(const QString& folder, const QProcessEnvironment& env, const QStringList& arguments)
{
    QProcess later;
    later.setProcessEnvironment(env);
    later.setProcessChannelMode(QProcess::ForwardedChannels);
    later.setWorkingDirectory(folder); // the paths are relative to the later start's folder
    later.start(QStringLiteral(TAVIMOR_BINARY_DIR "/tavimor"), arguments);
    if (!later.waitForFinished(WaitMs) || later.exitStatus() != QProcess::NormalExit)
        return -1;
    return later.exitCode();
}

TEST(HandOverX11, TheSecondStartHandsOverAndTheFirstOpensTheFiles)
{
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    const QString subtitles = home.filePath("film.txt");
    ASSERT_TRUE(TestFiles::writeBytes(subtitles, "{1}{50}handed over\r\n"));
    ASSERT_TRUE(WriteSettledSettings(home));
    const QProcessEnvironment env = OwnUserEnvironment(home);

    QProcess first;
    const quint32 window = StartProgramWindow(first, env, {}, WaitMs);
    ASSERT_NE(window, 0u) << "the first copy's window did not appear";

    EXPECT_EQ(HandOver(home.path(), env, {QStringLiteral("missing.avi")}), 0);

    // The first copy took the arguments: the missing movie is named in a box of its own.
    quint32 box = 0;
    ASSERT_TRUE(WaitUntil([&] {
        for (const X11Windows::ShownWindow& w : X11Windows::shownWindows())
            if (w.title == QLatin1String("Error"))
                box = w.id;
        return box != 0;
    }, WaitMs)) << "the first copy showed no error box";
    // While the box is open, the subtitles handed over are kept, and the later start ends
    // well; they open once the box is closed.
    EXPECT_EQ(HandOver(home.path(), env, {QStringLiteral("film.txt")}), 0);
    ASSERT_TRUE(CloseShownWindow(box, QStringLiteral("Error"), WaitMs));

    ASSERT_TRUE(X11Windows::requestClose(window));
    ASSERT_TRUE(first.waitForFinished(WaitMs));
    EXPECT_EQ(first.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(first.exitCode(), 0);
    // The subtitles were opened: they head the recent subtitle files.
    const QByteArray store = TestFiles::readBytes(home.filePath(".config/tavimor/registry.ini"));
    EXPECT_TRUE(store.contains(subtitles.toUtf8())) << store.constData();
}

// A playlist file handed over that the running copy cannot read (larger than it reads, or
// a folder named like one) leaves that copy's list as it was: its box names the file, and
// the list the copy keeps at its end is the one it had.
TEST(HandOverX11, AnUnreadablePlaylistLeavesTheRunningCopysList)
{
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    ASSERT_TRUE(WriteSettledSettings(home));
    const QString store = home.filePath(".config/tavimor/registry.ini");
    const QByteArray list = "[PlayLista_Contains]\nCount=2\np0=/films/a.avi\np1=/films/b.avi\nSelected=1\n";
    ASSERT_TRUE(TestFiles::writeBytes(store, TestFiles::readBytes(store) + list));
    QFile large(home.filePath("large.lzp"));
    ASSERT_TRUE(large.open(QIODevice::WriteOnly));
    ASSERT_TRUE(large.resize((16 << 20) + 1));
    large.close();
    ASSERT_TRUE(QDir(home.path()).mkpath("folder.lzp"));
    const QProcessEnvironment env = OwnUserEnvironment(home);

    QProcess first;
    const quint32 window = StartProgramWindow(first, env, {}, WaitMs);
    ASSERT_NE(window, 0u) << "the first copy's window did not appear";

    for (const char* name : {"large.lzp", "folder.lzp"}) {
        SCOPED_TRACE(name);
        ASSERT_EQ(HandOver(home.path(), env, {QString::fromLatin1(name)}), 0) << "the second copy did not end well";
        quint32 box = 0;
        ASSERT_TRUE(WaitUntil([&] { return (box = X11Windows::findShownWindow(QStringLiteral("Error"))) != 0; }, WaitMs))
            << "the first copy showed no error box";
        ASSERT_TRUE(CloseShownWindow(box, QStringLiteral("Error"), WaitMs));
    }

    ASSERT_TRUE(X11Windows::requestClose(window));
    ASSERT_TRUE(first.waitForFinished(WaitMs));
    EXPECT_EQ(first.exitStatus(), QProcess::NormalExit);
    const QByteArray kept = TestFiles::readBytes(store);
    EXPECT_TRUE(kept.contains("Count=2") && kept.contains("p0=/films/a.avi") && kept.contains("p1=/films/b.avi"))
        << kept.constData();
}

} // namespace

// Two starts of the real program on an X server: the second hands its arguments (paths
// relative to its own folder) to the first and ends, and the first takes them: it names the
// file it cannot open in its error box, and subtitles handed over while that box is open
// open once it is closed; what yields no playlist entry leaves the first copy's list and
// is told. The box naming files not opened fits the screen.
#include "support/ownuser.h"
#include "support/tempdir.h"
#include "support/waituntil.h"
#include "support/windowmanager.h"
#include "support/x11windows.h"

#include <QDir>
#include <QGuiApplication>
#include <QScreen>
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

// What a later start hands over that yields no entry leaves the running copy's list as it
// was, in either language: a playlist whose one line holds a NUL byte (the line is named), a
// folder of movies of types the program does not know (the folder is named with the types
// looked for and where the user adds one) and a folder named like a playlist (named as
// unreadable); each box says the list was left as it was, and the list the copy keeps at
// its end is the one it had.
TEST(HandOverX11, WhatYieldsNoEntryLeavesTheRunningCopysListAndSaysWhy)
{
    const struct {
        QByteArray file;
        const char* warning;
        const char* information;
        const char* error;
        const char* where; // where another movie type is added
        const char* kept;
    } languages[] = {
        {"english.slg", "Warning", "Information", "Error", "Tools > Options > Associations > Extra",
         "The playlist was left as it was."},
        {"polski.slg", "Ostrzeżenie", "Informacja", "Błąd", "Narzędzia > Opcje > Skojarzenia > Dodatkowe",
         "Playlista pozostała bez zmian."},
    };
    for (const auto& language : languages) {
        SCOPED_TRACE(language.file.constData());
        QTemporaryDir home;
        ASSERT_TRUE(home.isValid());
        ASSERT_TRUE(WriteSettledSettings(home, language.file));
        const QString store = home.filePath(".config/tavimor/registry.ini");
        const QByteArray list = "[PlayLista_Contains]\nCount=2\np0=/films/a.avi\np1=/films/b.avi\nSelected=1\n";
        ASSERT_TRUE(TestFiles::writeBytes(store, TestFiles::readBytes(store) + list));
        ASSERT_TRUE(TestFiles::writeBytes(home.filePath("nul.lzp"), QByteArray("/\0x\r\n", 5)));
        const QString movies = home.filePath("movies");
        ASSERT_TRUE(TestFiles::writeBytes(movies + "/a.mkv", "a"));
        ASSERT_TRUE(TestFiles::writeBytes(movies + "/more/b.mp4", "b"));
        ASSERT_TRUE(QDir(home.path()).mkpath("folder.lzp"));
        const QProcessEnvironment env = OwnUserEnvironment(home);

        QProcess first;
        const quint32 window = StartProgramWindow(first, env, {}, WaitMs);
        ASSERT_NE(window, 0u) << "the first copy's window did not appear";

        const struct {
            const char* name;
            QString title;
            QStringList told; // parts of the box's text
        } cases[] = {
            {"nul.lzp", QString::fromUtf8(language.warning), {home.filePath("nul.lzp")}},
            {"movies", QString::fromUtf8(language.information),
             {movies, QString::fromUtf8(language.where), "asf, avi, ivf"}},
            {"folder.lzp", QString::fromUtf8(language.error), {home.filePath("folder.lzp")}},
        };
        QString copied;
        for (const auto& c : cases) {
            SCOPED_TRACE(c.name);
            ASSERT_EQ(HandOver(home.path(), env, {QString::fromLatin1(c.name)}), 0)
                << "the second copy did not end well";
            quint32 box = 0;
            ASSERT_TRUE(WaitUntil([&] { return (box = X11Windows::findShownWindow(c.title)) != 0; }, WaitMs))
                << "the first copy showed no box titled " << c.title.toStdString();
            const QString text = CopiedBoxText(box, c.title, copied, WaitMs);
            copied = text;
            for (const QString& part : c.told)
                EXPECT_TRUE(text.contains(part)) << text.toStdString() << "\nlacks " << part.toStdString();
            EXPECT_TRUE(text.contains(QString::fromUtf8(language.kept))) << text.toStdString();
            ASSERT_TRUE(CloseShownWindow(box, c.title, WaitMs));
        }

        ASSERT_TRUE(X11Windows::requestClose(window));
        ASSERT_TRUE(first.waitForFinished(WaitMs));
        EXPECT_EQ(first.exitStatus(), QProcess::NormalExit);
        const QByteArray kept = TestFiles::readBytes(store);
        EXPECT_TRUE(kept.contains("Count=2") && kept.contains("p0=/films/a.avi") && kept.contains("p1=/films/b.avi"))
            << kept.constData();
    }
}

// The box that names the files a later start handed over and the running copy could not
// open fits the screen, frame and OK button included, in either language, though it names
// twenty files with paths of about 200 characters (its text scrolls).
TEST(HandOverX11, TheBoxNamingFilesNotOpenedFitsTheScreen)
{
    RunningWindowManager manager;
    ASSERT_TRUE(manager.running());
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    const struct {
        QByteArray file;
        const char* error;
    } languages[] = {{"english.slg", "Error"}, {"polski.slg", "Błąd"}};
    for (const auto& language : languages) {
        SCOPED_TRACE(language.file.constData());
        QTemporaryDir home;
        ASSERT_TRUE(home.isValid());
        ASSERT_TRUE(WriteSettledSettings(home, language.file));
        const QProcessEnvironment env = OwnUserEnvironment(home);
        QProcess first;
        const quint32 window = StartProgramWindow(first, env, {}, WaitMs);
        ASSERT_NE(window, 0u) << "the first copy's window did not appear";

        QStringList missing; // paths of words, of some 200 characters
        for (int i = 0; i < 20; ++i)
            missing << (QStringLiteral("Serial %1/Sezon pierwszy/").arg(i)
                        + QString(8, u' ').replace(u' ', QStringLiteral("odcinek bardzo długi ")))
                               .left(190 - home.path().size())
                           + QStringLiteral(".avi");
        ASSERT_EQ(HandOver(home.path(), env, missing), 0);
        const QString title = QString::fromUtf8(language.error);
        quint32 box = 0;
        ASSERT_TRUE(WaitUntil([&] { return (box = X11Windows::findShownWindow(title)) != 0; }, WaitMs))
            << "the first copy showed no box titled " << language.error;
        // The window manager has framed and placed it.
        QRect frame;
        ASSERT_TRUE(WaitUntil([&] {
            frame = X11Windows::frameRect(box);
            return frame.isValid() && frame != X11Windows::windowRect(box);
        }, WaitMs));
        EXPECT_TRUE(screen.contains(frame)) << "the box lies at " << frame.x() << "," << frame.y() << " "
                                            << frame.width() << "x" << frame.height();

        ASSERT_TRUE(CloseShownWindow(box, title, WaitMs));
        ASSERT_TRUE(X11Windows::requestClose(window));
        ASSERT_TRUE(first.waitForFinished(WaitMs));
    }
}

} // namespace

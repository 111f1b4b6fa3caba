// The real program told to end while its text holds an unsaved edit: by a signal (what a
// shutdown, a session's end or a user's kill sends), by its display going away, and by a
// session manager ending the session. Nothing is written over the subtitle file unasked,
// the edit is kept for the next start, first, before the settings are written, and the
// next start offers it in the language in use: only a deliberate No deletes it, and only
// the user's own copies are offered. A signal right after a movie opens is never
// swallowed by the player's libraries, nor one while a start turned away says why.
#include "mainwindow/recoverycopies.h"
#include "support/filearrivals.h"
#include "support/ownuser.h"
#include "support/sessionmanager.h"
#include "support/testmovies.h"
#include "support/waituntil.h"
#include "support/x11windows.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <csignal>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

using namespace Qt::StringLiterals;

constexpr int WaitMs = 60000;
const QByteArray Subtitles = "{1}{50}line\r\n";

QString subtitlesOf(const QTemporaryDir& home) { return home.filePath(u"film.txt"_s); }
QString storeOf(const QTemporaryDir& home) { return home.filePath(u".config/tavimor/registry.ini"_s); }
QString recoveryFolderOf(const QTemporaryDir& home) { return home.filePath(u".local/share/tavimor/recovery"_s); }

// The copies kept in the user's data folder.
QStringList keptCopies(const QTemporaryDir& home)
{
    const QDir folder(recoveryFolderOf(home));
    QStringList paths;
    for (const QString& name : folder.entryList({u"*.recovery"_s}, QDir::Files))
        paths << folder.filePath(name);
    return paths;
}

int modeOf(const QString& path)
{
    struct stat info {};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? int(info.st_mode & 0777) : -1;
}

void keys(quint32 window, const QStringList& what)
{
    QProcess::execute(u"xdotool"_s, QStringList{u"windowfocus"_s, u"--sync"_s, QString::number(window)} + what);
}

// A home of its own, its settings settled in `language`, holding the subtitle file.
bool MakeHomeWithSubtitles(const QTemporaryDir& home, const QByteArray& language = "english.slg")
{
    return home.isValid() && WriteSettledSettings(home, language) && TestFiles::writeBytes(subtitlesOf(home), Subtitles);
}

// A program started to end by itself once its start is over (TAVIMOR_QUIT_WHEN_READY): waits
// until it shows a box titled `question` other than `answered` (one it was given), or ends.
// A box that comes is returned, and the program told to end; 0 when none came.
quint32 QuestionBeforeTheEnd(QProcess& program, const QString& question, quint32 answered = 0)
{
    quint32 asked = 0;
    WaitUntil([&] {
        const quint32 box = X11Windows::findShownWindow(question);
        asked = box != answered ? box : 0;
        return asked != 0 || program.state() == QProcess::NotRunning;
    }, WaitMs);
    if (asked != 0)
        ::kill(pid_t(program.processId()), SIGTERM);
    return asked;
}

// The program started on the subtitles and a movie that is missing, in `env`; once the
// start has opened the subtitles and named the movie in an error box (titled `error`),
// the box is closed. The main window's id, 0 when the start did not come so far.
quint32 StartOnTheSubtitles(QProcess& program, const QProcessEnvironment& env, const QTemporaryDir& home,
                            const QString& error, const std::function<void()>& meanwhile = [] {})
{
    StartProgram(program, env, {subtitlesOf(home), home.filePath(u"missing.avi"_s)});
    quint32 window = 0;
    quint32 box = 0;
    WaitUntil([&] {
        meanwhile();
        window = X11Windows::findShownWindow(ProgramWindowTitle);
        box = X11Windows::findShownWindow(error);
        return (window != 0 && box != 0) || program.state() == QProcess::NotRunning;
    }, WaitMs);
    // Keys typed while the box is up would be taken from the main window.
    return box != 0 && CloseShownWindow(box, error, WaitMs) ? window : 0;
}

// The user types at the end of the first line, then opens the options (Ctrl+U): once their
// window shows, the program has taken the keys typed before. Its id, 0 when none came.
quint32 typeAnEditAndOpenTheOptions(quint32 window, const QString& optionsTitle, const QProcess& program)
{
    keys(window, {u"key"_s, u"End"_s, u"type"_s, u" EDIT"_s}); // all that follows "type" is typed
    keys(window, {u"key"_s, u"ctrl+u"_s});
    return WaitForShownWindow(optionsTitle, program, WaitMs);
}

// The program started under the session manager on the subtitles of a new home, and an
// edit typed in them (taken once the options have shown, which are closed again). Its
// main window's id, 0 (with the failure said) when the start did not come so far.
quint32 StartAnEditUnderTheManager(TestSessionManager& manager, const QTemporaryDir& home, QProcess& program)
{
    if (!MakeHomeWithSubtitles(home)) {
        ADD_FAILURE() << "the home could not be made";
        return 0;
    }
    QProcessEnvironment env = OwnUserEnvironment(home);
    env.insert(u"SESSION_MANAGER"_s, manager.address());
    const quint32 window = StartOnTheSubtitles(program, env, home, u"Error"_s, [&] { manager.process(); });
    if (window == 0) {
        ADD_FAILURE() << "the program's start did not come to its end";
        return 0;
    }
    if (!manager.client().registered) {
        ADD_FAILURE() << "the program did not join the session";
        return 0;
    }
    const quint32 options = typeAnEditAndOpenTheOptions(window, u"Options"_s, program);
    if (options == 0 || !CloseShownWindow(options, u"Options"_s, WaitMs)) {
        ADD_FAILURE() << "the edit was not taken";
        return 0;
    }
    return window;
}

// The one copy kept in the home holds the edit typed.
void ExpectTheEditKept(const QTemporaryDir& home)
{
    const QStringList copies = keptCopies(home);
    ASSERT_EQ(copies.size(), 1);
    const std::optional<KeptText> kept = RecoveryFile::read(copies[0]);
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->lines.value(0), u"{1}{50}line EDIT"_s);
}

enum class End { Signal, DisplayGone };

// Told to end (SIGTERM, or its connection to the X server broken as when the server ends)
// while the options are open over an edited text: the program ends without a question,
// its subtitle file untouched, the settings written, the edit kept in a copy only the user
// may read. The next start asks about it first, naming the file and the time, in the
// language in use: Yes puts the edit back as a changed text of that file, which the quit
// asks to save and Yes writes there; No removes the copy and the text is the file's.
TEST(ProgramEndX11, AProgramToldToEndKeepsTheChangedTextForTheNextStart)
{
    const struct {
        QByteArray language;
        const char* question;
        const char* error;
        const char* options;
        const char* offered; // part of the offer's text
        End end;
        bool yes;
    } cases[] = {
        {"english.slg", "Question", "Error", "Options", "The program kept them", End::Signal, true},
        {"polski.slg", "Pytanie", "Błąd", "Opcje", "Program je zachował", End::DisplayGone, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language.constData());
        QTemporaryDir home;
        ASSERT_TRUE(MakeHomeWithSubtitles(home, c.language));
        const QString film = subtitlesOf(home);
        const QProcessEnvironment env = OwnUserEnvironment(home);
        const QString question = QString::fromUtf8(c.question);

        QProcess first;
        const quint32 window = StartOnTheSubtitles(first, env, home, QString::fromUtf8(c.error));
        ASSERT_NE(window, 0u) << "the program's start did not come to its end";
        ASSERT_NE(typeAnEditAndOpenTheOptions(window, QString::fromUtf8(c.options), first), 0u);
        ASSERT_FALSE(TestFiles::readBytes(storeOf(home)).contains("Filename1=" + film.toUtf8()));
        // What the end writes, in the order it writes it: the copy first, so that a second,
        // fatal signal soon after leaves it whole.
        ASSERT_TRUE(QDir().mkpath(QFileInfo(recoveryFolderOf(home)).absolutePath()));
        ASSERT_EQ(::mkdir(QFile::encodeName(recoveryFolderOf(home)).constData(), 0700), 0);
        FileArrivals arrivals({recoveryFolderOf(home), QFileInfo(storeOf(home)).absolutePath()});
        ASSERT_TRUE(arrivals.watching());
        if (c.end == End::Signal)
            ::kill(pid_t(first.processId()), SIGTERM);
        else // the server drops the program's connection
            QProcess::execute(u"xdotool"_s, {u"windowkill"_s, QString::number(window)});
        ASSERT_TRUE(Ended(first, WaitMs)) << "the program did not end";
        EXPECT_EQ(first.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(first.exitCode(), c.end == End::Signal ? 0 : 1); // Qt ends a program whose display is gone with 1
        EXPECT_EQ(TestFiles::readBytes(film), Subtitles);
        EXPECT_TRUE(TestFiles::readBytes(storeOf(home)).contains("Filename1=" + film.toUtf8()));
        const QStringList copies = keptCopies(home);
        ASSERT_EQ(copies.size(), 1);
        EXPECT_EQ(modeOf(copies[0]), 0600);
        EXPECT_EQ(modeOf(recoveryFolderOf(home)), 0700);
        const QStringList arrived = arrivals.arrived();
        EXPECT_TRUE(arrived.contains(storeOf(home))) << arrived.join(u'\n').toStdString();
        EXPECT_TRUE(CameBefore(arrived, copies[0], storeOf(home))) << arrived.join(u'\n').toStdString();
        const std::optional<KeptText> kept = RecoveryFile::read(copies[0]);
        ASSERT_TRUE(kept);
        EXPECT_EQ(kept->file, film);
        EXPECT_EQ(kept->lines.value(0), u"{1}{50}line EDIT"_s);

        QProcess second;
        StartProgram(second, env);
        const quint32 offer = WaitForShownWindow(question, second, WaitMs);
        ASSERT_NE(offer, 0u) << "the next start did not offer the kept text";
        const QString text = CopiedBoxText(offer, question, QString(), WaitMs);
        EXPECT_TRUE(text.contains(film)) << text.toStdString();
        EXPECT_TRUE(text.contains(kept->kept.toLocalTime().toString(u"yyyy-MM-dd HH:mm"_s))) << text.toStdString();
        EXPECT_TRUE(text.contains(QString::fromUtf8(c.offered))) << text.toStdString();
        // A later start hands over to the running copy and ends: it neither asks nor takes
        // the copy.
        QProcess later;
        later.setProcessEnvironment(env);
        later.start(QStringLiteral(TAVIMOR_BINARY_DIR "/tavimor"), {});
        ASSERT_TRUE(Ended(later, WaitMs)) << "a later start did not hand over";
        EXPECT_EQ(later.exitCode(), 0);
        EXPECT_EQ(keptCopies(home), copies);
        if (c.yes) {
            keys(offer, {u"key"_s, u"Return"_s}); // Yes is the default button
        } else {
            keys(offer, {u"key"_s, u"alt+n"_s}); // No, deliberately
            EXPECT_TRUE(WaitUntil([&] { return keptCopies(home).isEmpty(); }, WaitMs));
        }
        ASSERT_TRUE(WaitUntil([&] { return X11Windows::findShownWindow(question) == 0; }, WaitMs));
        const quint32 main = WaitForShownWindow(ProgramWindowTitle, second, WaitMs);
        ASSERT_NE(main, 0u);
        ASSERT_TRUE(X11Windows::requestClose(main));
        if (c.yes) { // the text is a changed one: the quit asks to save it
            const quint32 save = WaitForShownWindow(question, second, WaitMs);
            ASSERT_NE(save, 0u) << "the quit did not ask to save the changed text";
            keys(save, {u"key"_s, u"Return"_s});
        }
        ASSERT_TRUE(Ended(second, WaitMs)) << "the program did not end";
        EXPECT_EQ(second.exitCode(), 0);
        const QByteArray written = TestFiles::readBytes(film);
        if (c.yes)
            EXPECT_TRUE(written.contains("{1}{50}line EDIT\r\n")) << written.constData();
        else
            EXPECT_EQ(written, Subtitles);
        EXPECT_TRUE(keptCopies(home).isEmpty());
    }
}

// The kept text is offered as the program starts, where the user may already be typing:
// only a deliberate No deletes it. Escape, the box's close button and a line typed into
// the box (its "N" the letter of No, its space pressing the button that has the keys,
// Yes) leave it for the next start, as the box says; No, with Alt, deletes it. In English
// and in Polish.
TEST(ProgramEndX11, OnlyADeliberateNoDeletesTheKeptText)
{
    enum class Act { Escape, CloseButton, Typing, No };
    const struct {
        QByteArray language;
        const char* question;
        const char* later; // the box says what leaves the text for the next start
    } languages[] = {
        {"english.slg", "Question", "Cancel, or the box closed: they stay kept and are offered again at the next start."},
        {"polski.slg", "Pytanie", "zostaną zaproponowane przy następnym uruchomieniu."},
    };
    for (const auto& language : languages) {
        for (const Act act : {Act::Escape, Act::CloseButton, Act::Typing, Act::No}) {
            SCOPED_TRACE(language.language.constData());
            SCOPED_TRACE(int(act));
            QTemporaryDir home;
            ASSERT_TRUE(MakeHomeWithSubtitles(home, language.language));
            const QString film = subtitlesOf(home);
            RecoveryCopies earlier(recoveryFolderOf(home));
            ASSERT_TRUE(earlier.Keep({film, QDateTime::currentDateTime(), 1, 1, TextFormat::newText(), {u"{1}{50}kept"_s}}));
            const QString question = QString::fromUtf8(language.question);

            QProcess program;
            StartProgram(program, OwnUserEnvironment(home));
            const quint32 offer = WaitForShownWindow(question, program, WaitMs);
            ASSERT_NE(offer, 0u) << "the start did not offer the kept text";
            if (act == Act::Escape) {
                const QString text = CopiedBoxText(offer, question, QString(), WaitMs);
                EXPECT_TRUE(text.contains(QString::fromUtf8(language.later))) << text.toStdString();
            }
            switch (act) {
            case Act::Escape: keys(offer, {u"key"_s, u"Escape"_s}); break;
            case Act::CloseButton: ASSERT_TRUE(X11Windows::requestClose(offer)); break;
            case Act::Typing: keys(offer, {u"type"_s, u"{10}{20}Nowa linia"_s}); break;
            case Act::No: keys(offer, {u"key"_s, u"alt+n"_s}); break;
            }
            // The box has taken its answer: the start goes on.
            ASSERT_TRUE(WaitUntil([&] { return X11Windows::findShownWindow(question) == 0; }, WaitMs));
            ASSERT_NE(WaitForShownWindow(ProgramWindowTitle, program, WaitMs), 0u);
            ::kill(pid_t(program.processId()), SIGTERM);
            ASSERT_TRUE(Ended(program, WaitMs)) << "the program did not end";
            EXPECT_EQ(program.exitCode(), 0);
            if (act == Act::No) {
                EXPECT_TRUE(keptCopies(home).isEmpty());
            } else {
                ASSERT_EQ(keptCopies(home), QStringList{earlier.OwnPath()});
                const std::optional<KeptText> kept = RecoveryFile::read(earlier.OwnPath());
                ASSERT_TRUE(kept);
                EXPECT_TRUE(kept->lines.join(u'\n').contains(u"{1}{50}kept"_s)) << kept->lines.join(u'\n').toStdString();
            }
            EXPECT_EQ(TestFiles::readBytes(film), Subtitles);
        }
    }
}

// A start that names the kept text's file (a file manager opening it) and takes the text
// back opens the file no more: the text taken back is that file's, as the user changed it,
// and the file's question to save it would drop it at one No. The start ends with the text
// still the kept one, kept again, its file untouched.
TEST(ProgramEndX11, ATextTakenBackIsNotOpenedOverByTheFileTheStartNames)
{
    QTemporaryDir home;
    ASSERT_TRUE(MakeHomeWithSubtitles(home));
    const QString film = subtitlesOf(home);
    RecoveryCopies earlier(recoveryFolderOf(home));
    ASSERT_TRUE(earlier.Keep({film, QDateTime::currentDateTime(), 1, 1, TextFormat::newText(), {u"{1}{50}kept"_s}}));

    QProcessEnvironment env = OwnUserEnvironment(home);
    env.insert(u"TAVIMOR_QUIT_WHEN_READY"_s, u"1"_s); // the program ends once its start is over
    QProcess program;
    StartProgram(program, env, {film});
    const quint32 offer = WaitForShownWindow(u"Question"_s, program, WaitMs);
    ASSERT_NE(offer, 0u) << "the start did not offer the kept text";
    keys(offer, {u"key"_s, u"Return"_s}); // Yes is the default button
    EXPECT_EQ(QuestionBeforeTheEnd(program, u"Question"_s, offer), 0u)
        << "the start asked about the text it had just taken back";
    ASSERT_TRUE(Ended(program, WaitMs)) << "the program did not end";
    EXPECT_EQ(TestFiles::readBytes(film), Subtitles);
    const QStringList copies = keptCopies(home);
    ASSERT_EQ(copies.size(), 1);
    const std::optional<KeptText> kept = RecoveryFile::read(copies[0]);
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->lines.value(0), u"{1}{50}kept"_s);
}

// A kept text never comes back over newer saved work. Taken back at the start (a Return:
// Yes), changed and saved, then the program killed: the copy went with the save, the next
// start offers nothing and the file keeps the saved work. Left for later, then the file saved
// since: the next start's offer says the file is newer, in the language in use, and a Return
// leaves the copy for later, taking nothing back.
TEST(ProgramEndX11, AKeptTextNeverComesBackOverNewerSavedWork)
{
    const struct {
        QByteArray language;
        const char* question;
        const char* newer; // the offer says the file is newer
        bool fileSavedSince;
    } cases[] = {
        {"english.slg", "Question", nullptr, false},
        {"polski.slg", "Pytanie", "Plik został zapisany później", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language.constData());
        QTemporaryDir home;
        ASSERT_TRUE(MakeHomeWithSubtitles(home, c.language));
        const QString film = subtitlesOf(home);
        ASSERT_TRUE(QDir().mkpath(recoveryFolderOf(home)));
        ASSERT_EQ(::chmod(QFile::encodeName(recoveryFolderOf(home)).constData(), 0700), 0);
        const QString copy = QDir(recoveryFolderOf(home)).filePath(u"20240101-100000-7.recovery"_s);
        const QDateTime kept = c.fileSavedSince ? QDateTime::currentDateTime().addSecs(-3600) : QDateTime::currentDateTime();
        ASSERT_TRUE(RecoveryFile::write(copy, {film, kept, 1, 1, TextFormat::newText(), {u"{1}{50}kept"_s}}));
        const QByteArray copyBytes = TestFiles::readBytes(copy);
        const QProcessEnvironment env = OwnUserEnvironment(home);
        const QString question = QString::fromUtf8(c.question);

        QProcess program;
        StartProgram(program, env);
        const quint32 offer = WaitForShownWindow(question, program, WaitMs);
        ASSERT_NE(offer, 0u) << "the start did not offer the kept text";
        if (c.newer) {
            const QString text = CopiedBoxText(offer, question, QString(), WaitMs);
            EXPECT_TRUE(text.contains(QString::fromUtf8(c.newer))) << text.toStdString();
        }
        keys(offer, {u"key"_s, u"Return"_s});
        ASSERT_TRUE(WaitUntil([&] { return X11Windows::findShownWindow(question) == 0; }, WaitMs));
        const quint32 main = WaitForShownWindow(ProgramWindowTitle, program, WaitMs);
        ASSERT_NE(main, 0u);
        if (c.fileSavedSince) {
            ::kill(pid_t(program.processId()), SIGTERM);
            ASSERT_TRUE(Ended(program, WaitMs)) << "the program did not end";
            EXPECT_EQ(TestFiles::readBytes(copy), copyBytes) << "the copy was taken back or changed";
            EXPECT_EQ(TestFiles::readBytes(film), Subtitles);
            continue;
        }
        keys(main, {u"key"_s, u"End"_s, u"type"_s, u" SAVEDWORK"_s});
        keys(main, {u"key"_s, u"ctrl+s"_s});
        ASSERT_TRUE(WaitUntil([&] { return TestFiles::readBytes(film).contains("{1}{50}kept SAVEDWORK"); }, WaitMs))
            << "the save did not write the file";
        EXPECT_TRUE(WaitUntil([&] { return keptCopies(home).isEmpty(); }, WaitMs)) << "the copy outlived the save";
        ::kill(pid_t(program.processId()), SIGKILL);
        ASSERT_TRUE(Ended(program, WaitMs));

        QProcessEnvironment quitting = env;
        quitting.insert(u"TAVIMOR_QUIT_WHEN_READY"_s, u"1"_s); // the program ends once its start is over
        QProcess next;
        StartProgram(next, quitting);
        EXPECT_EQ(QuestionBeforeTheEnd(next, question), 0u) << "the next start offered a copy older than the file";
        ASSERT_TRUE(Ended(next, WaitMs));
        EXPECT_TRUE(TestFiles::readBytes(film).contains("{1}{50}kept SAVEDWORK"));
    }
}

// Only the user's own copies are offered, each as the program could have written it: a
// link in the folder, whatever it leads to, and a copy whose "File=" holds a million
// characters are not offered (the start goes on at once, the standard error naming that
// copy), and both are left as they were, the link's target too.
TEST(ProgramEndX11, WhatIsNoCopyOfTheUsersOwnIsNotOffered)
{
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    ASSERT_TRUE(WriteSettledSettings(home));
    const QString folder = recoveryFolderOf(home);
    const QString outside = home.filePath(u"outside.txt"_s);
    ASSERT_TRUE(RecoveryFile::write(outside, {subtitlesOf(home), QDateTime::currentDateTime(), 1, 1,
                                              TextFormat::newText(), {u"{1}{50}outside"_s}}));
    const QByteArray outsideBytes = TestFiles::readBytes(outside);
    RecoveryCopies earlier(folder);
    ASSERT_TRUE(earlier.Keep({}));
    ASSERT_TRUE(QFile::remove(earlier.OwnPath()));
    const QString link = QDir(folder).filePath(u"20240102-100000-1.recovery"_s);
    ASSERT_TRUE(QFile::link(outside, link));
    const QString oversized = QDir(folder).filePath(u"20240101-100000-2.recovery"_s);
    const QByteArray oversizedBytes = "[Recovery]\nFile=file:///" + QByteArray(1000000, 'a') + "\n[Text]\n{1}{50}a\n";
    ASSERT_TRUE(TestFiles::writeBytes(oversized, oversizedBytes));

    QProcessEnvironment env = OwnUserEnvironment(home);
    env.insert(u"TAVIMOR_QUIT_WHEN_READY"_s, u"1"_s); // the program ends once its start is over
    QProcess program;
    program.setProcessEnvironment(env);
    program.start(QStringLiteral(TAVIMOR_BINARY_DIR "/tavimor"), {});
    EXPECT_EQ(QuestionBeforeTheEnd(program, u"Question"_s), 0u) << "something that is no copy was offered";
    ASSERT_TRUE(Ended(program, WaitMs)) << "the start was held up";
    EXPECT_EQ(program.exitCode(), 0);
    const QString said = QString::fromLocal8Bit(program.readAllStandardError());
    EXPECT_TRUE(said.contains(oversized)) << said.left(2000).toStdString();
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(TestFiles::readBytes(outside), outsideBytes);
    EXPECT_EQ(TestFiles::readBytes(oversized), oversizedBytes);
}

// A session manager ends the session: the question about the edited text comes in its save
// phase, with its leave, and the settings are written then. Yes writes the file and No
// leaves it; either way the session goes on, and its "die" ends the program without asking
// again and without a copy. Cancel cancels the session's end and the program goes on;
// a later end that gives no leave to ask (a fast shutdown) asks nothing and keeps the
// edit for the next start.
TEST(ProgramEndX11, TheSessionsEndAsksInItsSavePhase)
{
    TestSessionManager manager;
    ASSERT_TRUE(manager.listening());
    enum class Answer { Yes, No, Cancel };
    for (const Answer answer : {Answer::Yes, Answer::No, Answer::Cancel}) {
        SCOPED_TRACE(int(answer));
        QTemporaryDir home;
        ASSERT_TRUE(home.isValid());
        const QString film = subtitlesOf(home);
        const QString question = u"Question"_s;
        QProcess program;
        ASSERT_NE(StartAnEditUnderTheManager(manager, home, program), 0u);
        ASSERT_FALSE(TestFiles::readBytes(storeOf(home)).contains("Filename1=" + film.toUtf8()));

        manager.endSession(true);
        quint32 asked = 0;
        ASSERT_TRUE(manager.processUntil([&] { return (asked = X11Windows::findShownWindow(question)) != 0; }, WaitMs))
            << "nothing was asked in the save phase";
        EXPECT_TRUE(manager.client().interactionAsked);
        switch (answer) {
        case Answer::Yes: keys(asked, {u"key"_s, u"Return"_s}); break;
        case Answer::No: keys(asked, {u"key"_s, u"alt+n"_s}); break;
        case Answer::Cancel: ASSERT_TRUE(X11Windows::requestClose(asked)); break;
        }
        ASSERT_TRUE(manager.processUntil([&] { return manager.client().saveDone; }, WaitMs));
        EXPECT_EQ(manager.client().cancelledShutdown, answer == Answer::Cancel);
        EXPECT_EQ(manager.client().saveSucceeded, answer != Answer::Cancel);
        EXPECT_TRUE(TestFiles::readBytes(storeOf(home)).contains("Filename1=" + film.toUtf8()));
        EXPECT_EQ(TestFiles::readBytes(film).contains("line EDIT"), answer == Answer::Yes);
        manager.finishEnd();
        if (answer == Answer::Cancel) {
            // The program goes on; the next end gives no leave to ask.
            EXPECT_EQ(program.state(), QProcess::Running);
            manager.endSession(false);
            ASSERT_TRUE(manager.processUntil([&] { return manager.client().saveDone; }, WaitMs));
            EXPECT_FALSE(manager.client().interactionAsked);
            EXPECT_TRUE(manager.client().saveSucceeded);
            EXPECT_EQ(X11Windows::findShownWindow(question), 0u);
            ASSERT_EQ(keptCopies(home).size(), 1);
            manager.finishEnd();
        }
        ASSERT_TRUE(manager.processUntil([&] { return program.state() == QProcess::NotRunning; }, WaitMs))
            << "the program did not end at the session's end";
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(program.exitCode(), 0);
        if (answer == Answer::Cancel) {
            ExpectTheEditKept(home);
            EXPECT_EQ(TestFiles::readBytes(film), Subtitles);
        } else {
            EXPECT_TRUE(keptCopies(home).isEmpty());
        }
    }
}

// No at a save phase that the session outlives gives nothing up: after a checkpoint (the
// manager's "save complete") or a session's end cancelled by another client, the edited
// text is still unsaved. A signal then keeps it for the next start; a later end with leave
// to ask asks again (and its No holds for that end); one without leave keeps the text, and
// so does a "die" with no save phase before it (a shutdown without a checkpoint).
TEST(ProgramEndX11, ANoInASavePhaseTheSessionOutlivesGivesNothingUp)
{
    TestSessionManager manager;
    ASSERT_TRUE(manager.listening());
    enum class First { Checkpoint, EndCancelledElsewhere };
    enum class Then { Signal, EndAsking, EndNotAsking, EndWithoutSaving };
    const struct {
        First first;
        Then then;
    } cases[] = {
        {First::Checkpoint, Then::Signal},
        {First::Checkpoint, Then::EndAsking},
        {First::Checkpoint, Then::EndNotAsking},
        {First::Checkpoint, Then::EndWithoutSaving},
        {First::EndCancelledElsewhere, Then::Signal},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.first) << ' ' << int(c.then));
        QTemporaryDir home;
        ASSERT_TRUE(home.isValid());
        const QString film = subtitlesOf(home);
        const QString question = u"Question"_s;
        // The save question of a save phase answered No.
        const auto answerNo = [&] {
            quint32 asked = 0;
            if (!manager.processUntil([&] { return (asked = X11Windows::findShownWindow(question)) != 0; }, WaitMs))
                return false;
            keys(asked, {u"key"_s, u"alt+n"_s});
            return manager.processUntil([&] { return manager.client().saveDone; }, WaitMs) &&
                   manager.client().saveSucceeded;
        };

        QProcess program;
        ASSERT_NE(StartAnEditUnderTheManager(manager, home, program), 0u);

        if (c.first == First::Checkpoint) {
            manager.checkpoint();
            ASSERT_TRUE(answerNo()) << "the checkpoint did not ask";
            manager.finishEnd();
        } else {
            manager.endSession(true);
            ASSERT_TRUE(answerNo()) << "the session's end did not ask";
            manager.cancelEnd();
        }
        ASSERT_TRUE(manager.caughtUp()) << "the program did not answer the manager";
        EXPECT_EQ(program.state(), QProcess::Running);

        bool keptAfter = true;
        switch (c.then) {
        case Then::Signal:
            ::kill(pid_t(program.processId()), SIGTERM);
            break;
        case Then::EndAsking:
            manager.endSession(true);
            EXPECT_TRUE(answerNo()) << "the session's end did not ask again";
            EXPECT_TRUE(manager.client().interactionAsked);
            manager.finishEnd();
            keptAfter = false;
            break;
        case Then::EndNotAsking:
            manager.endSession(false);
            ASSERT_TRUE(manager.processUntil([&] { return manager.client().saveDone; }, WaitMs));
            EXPECT_FALSE(manager.client().interactionAsked);
            EXPECT_EQ(X11Windows::findShownWindow(question), 0u);
            EXPECT_EQ(keptCopies(home).size(), 1);
            manager.finishEnd();
            break;
        case Then::EndWithoutSaving:
            manager.endWithoutSaving();
            break;
        }
        ASSERT_TRUE(manager.processUntil([&] { return program.state() == QProcess::NotRunning; }, WaitMs))
            << "the program did not end";
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(program.exitCode(), 0);
        EXPECT_EQ(TestFiles::readBytes(film), Subtitles);
        if (keptAfter)
            ExpectTheEditKept(home);
        else
            EXPECT_TRUE(keptCopies(home).isEmpty());
    }
}

// On a machine without a sound card the player's search for a sound output goes as far
// as SDL, which would put a handler of its own on SIGTERM: a SIGTERM that comes as soon as
// the movie is open still ends the program, by its own way out, every time.
TEST(ProgramEndX11, ASignalRightAfterAMovieOpensEndsTheProgram)
{
    const QString movie = TestMovies::make(u"endsoon"_s, 2, 160, 120, 25, true);
    ASSERT_FALSE(movie.isEmpty()) << "ffmpeg could not make the clip";
    for (int attempt = 1; attempt <= 3; ++attempt) {
        SCOPED_TRACE(attempt);
        QTemporaryDir home;
        ASSERT_TRUE(home.isValid());
        // A movie open is resumed at the next start should the run end abnormally.
        ASSERT_TRUE(WriteSettledSettings(home, "english.slg", "[LastMovie]\nResumeWhenCrashed=1\n"));
        const QString noSoundCard = home.filePath(u"nosound.conf"_s);
        ASSERT_TRUE(TestFiles::writeBytes(noSoundCard, "# no sound card\n"));
        QProcessEnvironment env = OwnUserEnvironment(home);
        env.insert(u"ALSA_CONFIG_PATH"_s, noSoundCard);

        QProcess program;
        StartProgram(program, env, {movie});
        ASSERT_TRUE(program.waitForStarted());
        // The player has the movie open.
        const QDir descriptors(u"/proc/%1/fd"_s.arg(program.processId()));
        ASSERT_TRUE(WaitUntil([&] {
            for (const QString& fd : descriptors.entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot))
                if (QFile::symLinkTarget(descriptors.filePath(fd)) == movie)
                    return true;
            return program.state() == QProcess::NotRunning;
        }, WaitMs));
        ::kill(pid_t(program.processId()), SIGTERM);
        ASSERT_TRUE(Ended(program, WaitMs)) << "the program did not end";
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(program.exitCode(), 0);
        // Nothing is left to start the program again at the next login.
        EXPECT_FALSE(QFile::exists(home.filePath(u".config/autostart/tavimor-resume.desktop"_s)));
    }
}

// A start that the running copy turns away (busy with other connections) says why in a
// box before its window is made; told to end meanwhile (SIGTERM, as a shutdown sends it),
// its box closes and it ends.
TEST(ProgramEndX11, AStartTurnedAwayEndsWhenToldToWhileItSaysWhy)
{
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    ASSERT_TRUE(WriteSettledSettings(home));
    const QProcessEnvironment env = OwnUserEnvironment(home);
    QProcess running; // holds the program's place, every file it may open taken
    QProcessEnvironment full = env;
    full.insert(u"TAVIMOR_STARTPEER_FULL"_s, u"1"_s);
    running.setProcessEnvironment(full);
    running.start(QStringLiteral(TAVIMOR_BINARY_DIR "/tavimor_startpeer"),
                  {home.filePath(u"tavimor"_s), u"0"_s, QString::number(WaitMs)});
    ASSERT_TRUE(running.waitForReadyRead(WaitMs));
    ASSERT_EQ(running.readAllStandardOutput(), "claimed\n");

    QProcess program;
    StartProgram(program, env, {subtitlesOf(home)});
    const quint32 box = WaitForShownWindow(u"Error"_s, program, WaitMs);
    ASSERT_NE(box, 0u) << "the start turned away said nothing";
    EXPECT_TRUE(CopiedBoxText(box, u"Error"_s, QString(), WaitMs).contains(u"busy with other connections"_s));
    ::kill(pid_t(program.processId()), SIGTERM);
    EXPECT_TRUE(Ended(program, WaitMs)) << "the start turned away did not end on SIGTERM";
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    if (program.state() != QProcess::NotRunning) {
        program.kill();
        program.waitForFinished();
    }
    running.kill();
    running.waitForFinished();
}

} // namespace

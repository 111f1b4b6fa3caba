// The recovery copies of changed subtitles: what a copy holds and who may read it, which
// text is kept, and the start's offer of the copies earlier runs left.
#include "mainwindow/recoverycopies.h"
#include "mainwindow/subtitleeditor.h"
#include "support/contextpieces.h"
#include "support/otheruser.h"
#include "support/tempdir.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <climits>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using namespace Qt::StringLiterals;

int modeOf(const QString& path)
{
    struct stat info {};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? int(info.st_mode & 0777) : -1;
}

// Every text comes back whole with what its next save needs (its file, however named, its
// formats and how the file is stored), in a file and a folder the user alone may enter:
// also where the folder was made open to others before.
TEST(RecoveryCopies, ACopyHoldsTheTextAndWhatItsFileNeedsForTheUserAlone)
{
    TextFormat legacy;
    legacy.encoding = TextFormat::Encoding::Legacy;
    legacy.legacyCodec = "windows-1251";
    legacy.crlf = false;
    legacy.finalLineBreak = false;
    TextFormat utf16;
    utf16.encoding = TextFormat::Encoding::Utf16BE;
    utf16.bom = true;
    const QDateTime when = QDateTime(QDate(2024, 5, 1), QTime(12, 34, 56), Qt::UTC);
    const KeptText cases[] = {
        {u"/home/ala/Filmy/Film 100% #1?.txt"_s, when, 1, 1, TextFormat::newText(),
         {u"{1}{25}Zażółć gęślą jaźń"_s, u"[Text]"_s, QString(), u"{30}{50}koniec"_s}},
        {u"/napisy/nowy\nwiersz.ssa"_s, when, 5, 99, legacy, {u"{1}{2}Привет"_s}},
        {QString(), when, 2, 0, utf16, {QString()}},
        {u"/a.txt"_s, when, 1, 1, TextFormat::newText(), {}},
    };
    QTemporaryDir root;
    const QString folder = root.filePath(u"data/tavimor/recovery"_s);
    ASSERT_TRUE(QDir().mkpath(folder));
    ASSERT_TRUE(QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                                  QFile::ReadOther | QFile::ExeOther));
    RecoveryCopies copies(folder);
    for (const KeptText& text : cases) {
        SCOPED_TRACE(text.file.toStdString());
        ASSERT_TRUE(copies.Keep(text));
        EXPECT_EQ(QFileInfo(copies.OwnPath()).absolutePath(), folder);
        EXPECT_EQ(RecoveryFile::read(copies.OwnPath()), text);
        EXPECT_EQ(modeOf(copies.OwnPath()), 0600);
        EXPECT_EQ(modeOf(folder), 0700);
    }
    copies.Drop();
    EXPECT_FALSE(QFile::exists(copies.OwnPath()));

    // Where the folder cannot be made, nothing is kept (and the standard error says so).
    const QString inTheWay = root.filePath(u"file"_s);
    ASSERT_TRUE(TestFiles::writeBytes(inTheWay, "a file where the folder would be"));
    RecoveryCopies blocked(inTheWay + u"/recovery"_s);
    EXPECT_FALSE(blocked.Keep(cases[0]));
    EXPECT_FALSE(QFile::exists(blocked.OwnPath()));
}

// A copy is kept only of a changed text, and not of one whose changes the user gave up
// at the session's question while it stays as it was then and the session does not go on;
// the copy of a text that is no longer to be kept goes.
TEST(RecoveryCopies, AChangedTextIsKeptUnlessItsChangesWereGivenUp)
{
    QTemporaryDir root;
    RecoveryCopies copies(root.filePath(u"recovery"_s));
    ContextPieces pieces;
    pieces.document.FileName = u"/films/Film.txt"_s;
    pieces.document.Format = 1;
    SubtitleEditor& editor = pieces.editor;
    editor.setLines({u"{1}{25}First"_s});
    const auto kept = [&] { return RecoveryFile::read(copies.OwnPath()); };

    EXPECT_TRUE(copies.Update(pieces.document, editor)); // unchanged: nothing kept
    EXPECT_FALSE(QFile::exists(copies.OwnPath()));

    editor.setCaret({.column = 1, .line = 1});
    QTest::keyClicks(&editor, u"x"_s);
    ASSERT_TRUE(editor.modified());
    EXPECT_TRUE(copies.Wanted(editor));
    EXPECT_TRUE(copies.Update(pieces.document, editor));
    ASSERT_TRUE(kept());
    EXPECT_EQ(kept()->lines, QStringList{u"x{1}{25}First"_s});
    EXPECT_EQ(kept()->file, u"/films/Film.txt"_s);
    EXPECT_EQ(kept()->format, 1);

    copies.GiveUp(editor); // No at the session's question
    EXPECT_FALSE(copies.Wanted(editor));
    copies.SessionWentOn(); // ... but the session went on
    EXPECT_TRUE(copies.Wanted(editor));
    copies.GiveUp(editor);
    EXPECT_TRUE(copies.Update(pieces.document, editor));
    EXPECT_FALSE(QFile::exists(copies.OwnPath()));

    QTest::keyClicks(&editor, u"y"_s); // changed again afterwards
    EXPECT_TRUE(copies.Wanted(editor));
    EXPECT_TRUE(copies.Update(pieces.document, editor));
    ASSERT_TRUE(kept());
    EXPECT_EQ(kept()->lines, QStringList{u"xy{1}{25}First"_s});
}

// The start offers the copies other runs left, newest first: No removes a copy, Yes takes
// it (it becomes this run's copy, removed only when this run ends normally) and ends the
// offer, the older ones waiting for the next start; a file that is no copy is left alone,
// and a question left without an answer (the program told to end meanwhile) removes none.
TEST(RecoveryCopies, TheStartOffersTheCopiesNewestFirstUntilOneIsTaken)
{
    QTemporaryDir root;
    const QString folder = root.filePath(u"recovery"_s);
    RecoveryCopies earlier(folder);
    ASSERT_TRUE(earlier.Keep({}));
    const auto copy = [&](const char* name, const QString& file) {
        const QString path = QDir(folder).filePath(QLatin1String(name));
        EXPECT_TRUE(RecoveryFile::write(path, {file, QDateTime::currentDateTime(), 1, 1, TextFormat::newText(), {file}}));
        return path;
    };
    const QString oldest = copy("20240101-100000-11.recovery", u"/a.txt"_s);
    const QString middle = copy("20240301-100000-12.recovery", u"/b.txt"_s);
    const QString newest = copy("20240501-100000-13.recovery", QString());
    const QString notACopy = QDir(folder).filePath(u"20240601-100000-14.recovery"_s);
    ASSERT_TRUE(TestFiles::writeBytes(notACopy, "{1}{2}a subtitle file\r\n"));
    ASSERT_TRUE(QFile::remove(earlier.OwnPath()));

    using Answer = RecoveryCopies::Answer;
    RecoveryCopies unanswered(folder);
    EXPECT_FALSE(unanswered.Offer([](const KeptText&) { return Answer::None; }).has_value());
    RecoveryCopies copies(folder);
    EXPECT_EQ(copies.Left(), (QStringList{notACopy, newest, middle, oldest}));
    QStringList asked;
    const std::optional<KeptText> taken = copies.Offer([&](const KeptText& text) {
        asked << text.file;
        return text.file == u"/b.txt"_s ? Answer::Open : Answer::Remove;
    });
    EXPECT_EQ(asked, (QStringList{QString(), u"/b.txt"_s}));
    ASSERT_TRUE(taken);
    EXPECT_EQ(taken->lines, QStringList{u"/b.txt"_s});
    EXPECT_FALSE(QFile::exists(newest));
    EXPECT_TRUE(QFile::exists(oldest));
    EXPECT_TRUE(QFile::exists(notACopy));
    EXPECT_EQ(copies.OwnPath(), middle);
    EXPECT_EQ(copies.Left(), (QStringList{notACopy, oldest}));

    copies.Drop(); // the run ends normally
    EXPECT_FALSE(QFile::exists(middle));
    EXPECT_FALSE(RecoveryCopies(folder).Offer([](const KeptText&) { return Answer::Remove; }).has_value());
    EXPECT_EQ(RecoveryCopies(folder).Left(), QStringList{notACopy});
}

// What a run killed while it wrote its copy left (the temporary file beside the copy it was
// writing) goes at the next start's offer, unless a running copy holds it as it writes it
// now; copies and other files stay.
TEST(RecoveryCopies, TheStartClearsWhatWritesCutShortLeftButNotAWriteUnderWay)
{
    QTemporaryDir root;
    const QString folder = root.filePath(u"recovery"_s);
    RecoveryCopies earlier(folder);
    ASSERT_TRUE(earlier.Keep({u"/film.txt"_s, QDateTime::currentDateTime(), 1, 1, TextFormat::newText(), {u"x"_s}}));
    const auto put = [&](const char* name) {
        const QString path = QDir(folder).filePath(QLatin1String(name));
        EXPECT_TRUE(TestFiles::writeBytes(path, QByteArray(9000, 'x')));
        return path;
    };
    const QString cutShort = put("20240101-100000-11.recovery.Ab12Cd");
    const QString underWay = put("20240101-100000-12.recovery.Xy34Zw");
    const QString otherFile = put("notes.txt.Qw12Er");
    const int writing = ::open(QFile::encodeName(underWay).constData(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(writing, 0);
    ASSERT_EQ(::flock(writing, LOCK_EX), 0);

    RecoveryCopies start(folder);
    EXPECT_FALSE(start.Offer([](const KeptText&) { return RecoveryCopies::Answer::None; }).has_value());
    ::close(writing);
    EXPECT_FALSE(QFile::exists(cutShort));
    EXPECT_TRUE(QFile::exists(underWay));
    EXPECT_TRUE(QFile::exists(otherFile));
    EXPECT_TRUE(QFile::exists(earlier.OwnPath()));
    // A copy written after that leaves nothing beside it.
    ASSERT_TRUE(earlier.Keep({u"/film.txt"_s, QDateTime::currentDateTime(), 1, 1, TextFormat::newText(), {u"y"_s}}));
    EXPECT_EQ(QDir(folder).entryList({u"*.recovery.*"_s}, QDir::Files), QStringList{QFileInfo(underWay).fileName()});
}

// The time a text was kept comes back to the millisecond, so that a file saved in the same
// second, before or after it, is told apart: only a file written after the text was kept
// holds newer work than the copy.
TEST(RecoveryCopies, AFileSavedAfterItsTextWasKeptIsToldApart)
{
    QTemporaryDir root;
    const QString file = root.filePath(u"film.txt"_s);
    ASSERT_TRUE(TestFiles::writeBytes(file, "{1}{2}saved\r\n"));
    const QDateTime saved = QFileInfo(file).lastModified();
    const QString path = root.filePath(u"a.recovery"_s);
    const struct {
        const char* name;
        QDateTime kept;
        bool newer;
    } cases[] = {
        {"kept a moment after the save", saved.addMSecs(300), false},
        {"kept a moment before the save", saved.addMSecs(-300), true},
        {"kept an hour before", saved.addSecs(-3600), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(RecoveryFile::write(path, {file, c.kept, 1, 1, TextFormat::newText(), {u"{1}{2}kept"_s}}));
        const std::optional<KeptText> kept = RecoveryFile::read(path);
        ASSERT_TRUE(kept);
        EXPECT_EQ(kept->kept, c.kept);
        EXPECT_EQ(FileSavedAfterKept(*kept).has_value(), c.newer);
    }
    EXPECT_FALSE(FileSavedAfterKept({root.filePath(u"gone.txt"_s), saved.addSecs(-3600), 1, 1, {}, {}}).has_value());
    EXPECT_FALSE(FileSavedAfterKept({QString(), saved.addSecs(-3600), 1, 1, {}, {}}).has_value());
}

// Only the user's own files in the folder are copies: a link there, whatever it leads to,
// and a file of another user (where the superuser runs the test) are not offered. A copy
// is never written through a link: one put where the copy taken at the start was is
// replaced by the run's next copy, its target left as it was (its text, its owner, its
// rights).
TEST(RecoveryCopies, OnlyTheUsersOwnFilesAreCopiesAndNoneIsWrittenThroughALink)
{
    QTemporaryDir root;
    const QString folder = root.filePath(u"recovery"_s);
    const auto text = [](const QString& line) {
        return KeptText{u"/films/a.txt"_s, QDateTime(QDate(2024, 5, 1), QTime(12, 0), Qt::UTC), 1, 1,
                        TextFormat::newText(), {line}};
    };
    // Outside the folder, a file as a copy is written: another user's where that can be.
    const QString outside = root.filePath(u"outside.txt"_s);
    ASSERT_TRUE(RecoveryFile::write(outside, text(u"{1}{2}outside"_s)));
    ASSERT_EQ(::chmod(QFile::encodeName(outside).constData(), 0640), 0);
    if (OtherUser::available()) {
        ASSERT_EQ(::chown(QFile::encodeName(outside).constData(), OtherUser::Id, OtherUser::Group), 0);
    }
    struct stat before {};
    ASSERT_EQ(::stat(QFile::encodeName(outside).constData(), &before), 0);
    const QByteArray outsideBytes = TestFiles::readBytes(outside);

    RecoveryCopies earlier(folder);
    ASSERT_TRUE(earlier.Keep({}));
    ASSERT_TRUE(QFile::remove(earlier.OwnPath()));
    const QString own = QDir(folder).filePath(u"20240101-100000-3.recovery"_s);
    ASSERT_TRUE(RecoveryFile::write(own, text(u"{1}{2}kept"_s)));
    ASSERT_TRUE(QFile::link(outside, QDir(folder).filePath(u"20990101-000000-1.recovery"_s)));
    if (OtherUser::available()) {
        const QString others = QDir(folder).filePath(u"20980101-000000-2.recovery"_s);
        ASSERT_TRUE(RecoveryFile::write(others, text(u"{1}{2}another's"_s)));
        ASSERT_EQ(::chown(QFile::encodeName(others).constData(), OtherUser::Id, OtherUser::Group), 0);
    }

    RecoveryCopies copies(folder);
    EXPECT_EQ(copies.Left(), QStringList{own});
    QStringList asked;
    const std::optional<KeptText> taken = copies.Offer([&](const KeptText& offered) {
        asked << offered.lines;
        return RecoveryCopies::Answer::Open;
    });
    EXPECT_EQ(asked, QStringList{u"{1}{2}kept"_s});
    ASSERT_TRUE(taken);
    ASSERT_EQ(copies.OwnPath(), own);

    ASSERT_TRUE(QFile::remove(copies.OwnPath()));
    ASSERT_TRUE(QFile::link(outside, copies.OwnPath()));
    ASSERT_TRUE(copies.Keep(text(u"{1}{2}kept later"_s)));
    EXPECT_FALSE(QFileInfo(copies.OwnPath()).isSymLink());
    EXPECT_EQ(RecoveryFile::read(copies.OwnPath()), text(u"{1}{2}kept later"_s));
    EXPECT_EQ(modeOf(copies.OwnPath()), 0600);
    struct stat after {};
    ASSERT_EQ(::stat(QFile::encodeName(outside).constData(), &after), 0);
    EXPECT_EQ(TestFiles::readBytes(outside), outsideBytes);
    EXPECT_EQ(after.st_mode, before.st_mode);
    EXPECT_EQ(after.st_uid, before.st_uid);
}

// A copy whose header the program could not have written is no copy: one whose "File="
// names no file the system could open (a million characters, longer than a path may be,
// a NUL, no file URL) or whose header line is longer than such a URL is not offered, and
// the standard error names it; the lines of the text are as long as they are.
TEST(RecoveryCopies, AHeaderThatCouldNameNoFileMakesNoCopy)
{
    const QByteArray longest = "file:///" + QByteArray(PATH_MAX - 2, 'a');
    const struct {
        const char* name;
        QByteArray header;
    } cases[] = {
        {"a million characters", "File=file:///" + QByteArray(1000000, 'a')},
        {"a path longer than the system opens", "File=file:///" + QByteArray(PATH_MAX, 'a')},
        {"a NUL", "File=file:///films/a%00.txt"},
        {"another scheme", "File=https://example.com/a.txt"},
        {"no URL", "File=films/a.txt"},
        {"a query", "File=file:///films/a.txt?b"},
        {"a character outside ASCII", "File=file:///films/\xc5\xbc.txt"},
        {"a long line besides", "Kept=" + QByteArray(100000, '1')},
    };
    QTemporaryDir root;
    const QString folder = root.filePath(u"recovery"_s);
    RecoveryCopies earlier(folder);
    ASSERT_TRUE(earlier.Keep({}));
    ASSERT_TRUE(QFile::remove(earlier.OwnPath()));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = QDir(folder).filePath(u"20240101-100000-1.recovery"_s);
        ASSERT_TRUE(TestFiles::writeBytes(path, "[Recovery]\n" + c.header + "\nFormat=1\n[Text]\n{1}{2}a\n"));
        QString cause;
        EXPECT_FALSE(RecoveryFile::read(path, &cause).has_value());
        EXPECT_FALSE(cause.isEmpty());
        bool asked = false;
        testing::internal::CaptureStderr();
        RecoveryCopies(folder).Offer([&](const KeptText&) {
            asked = true;
            return RecoveryCopies::Answer::Remove;
        });
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_FALSE(asked);
        EXPECT_NE(said.find(path.toStdString()), std::string::npos) << said;
        EXPECT_LT(said.size(), 1000u);
        EXPECT_TRUE(QFile::exists(path));
    }
    // The longest path, and a text line of a million characters, are a copy's.
    const QString path = QDir(folder).filePath(u"20240101-100000-1.recovery"_s);
    const QByteArray line = "{1}{2}" + QByteArray(1000000, 'b');
    ASSERT_TRUE(TestFiles::writeBytes(path, "[Recovery]\nFile=" + longest + "\n[Text]\n" + line + "\n"));
    const std::optional<KeptText> kept = RecoveryFile::read(path);
    ASSERT_TRUE(kept);
    EXPECT_EQ(QFile::encodeName(kept->file).size(), PATH_MAX - 1);
    EXPECT_EQ(kept->lines.value(0), QString::fromLatin1(line));
}

} // namespace

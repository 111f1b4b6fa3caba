// Unpacking downloaded archives: the files land in the folder, and anything that could
// lead out of it, or grow past the limits, refuses the whole archive and leaves the
// folder as it was.
#include "platform/archiveunpacker.h"
#include "support/tempdir.h"
#include "support/testarchives.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using TestArchives::Entry;
using TestArchives::Kind;

// Gives the names directly inside the folder, not those in its subfolders, sorted by name. Tests
// compare it with a whole list, so anything left behind by an unpack shows up as an extra name.
QStringList Listing(const QString& folder)
{
    QStringList found;
    QDir dir(folder);
    // QDir::Hidden brings in dot names and QDir::System brings in symbolic links whose target is
    // missing; without these flags such leftovers would go unnoticed.
    for (const QString& name : dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name))
        found.append(name);
    return found;
}

// An empty expected string means the name is refused. Backslashes count as separators, and a ".."
// part refuses the name even where it would resolve inside the folder: "a\..\x.txt" is not turned
// into "x.txt". Only a part that is exactly ".." does this, so "..hidden.txt" and "dir/..." pass
// unchanged.
TEST(SafeEntryPath, RefusesNamesThatLeaveTheFolder)
{
    const struct {
        const char* name;
        const char* safe;
    } cases[] = {
        {"movie.srt", "movie.srt"},          {"sub/dir/movie.srt", "sub/dir/movie.srt"},
        {"./a//b.txt", "a/b.txt"},           {"win\\path\\x.txt", "win/path/x.txt"},
        {"../x.txt", ""},                    {"a/../../x.txt", ""},
        {"a\\..\\x.txt", ""},                {"/etc/passwd", ""},
        {"\\\\server\\share\\x", ""},        {"C:\\x.txt", ""},
        {"c:x.txt", ""},                     {"", ""},
        {".", ""},                           {"bad\nname.txt", ""},
        {"..hidden.txt", "..hidden.txt"},    {"dir/...", "dir/..."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SafeEntryPath(QString::fromUtf8(c.name)), QString::fromUtf8(c.safe)) << c.name;
}

// The archive and the destination are siblings under one temporary root. The archive therefore
// never appears in a listing of the destination, and an entry that climbs one level up would land
// in the root, where a test can look for it. GoogleTest builds a new fixture for each test, so no
// files carry over between tests.
class Unpack : public ::testing::Test {
protected:
    QTemporaryDir root;
    QString folder() const { return root.filePath(QStringLiteral("dest")); }
    QString archive() const { return root.filePath(QStringLiteral("in.zip")); }
    void SetUp() override
    {
        ASSERT_TRUE(root.isValid());
        // The destination has to exist beforehand, because unpack refuses a missing folder.
        ASSERT_TRUE(QDir().mkpath(folder()));
    }
};

TEST_F(Unpack, WritesTheFilesInArchiveOrder)
{
    ASSERT_TRUE(TestArchives::write(archive(), {{"readme.nfo", "info"}, {"CD1/", "", Kind::Folder},
                                                {"CD1/movie.srt", "1\r\n00:00:01,000 --> 00:00:02,000\r\nHi\r\n"}}));
    const UnpackResult result = LibArchiveUnpacker().unpack(archive(), folder());
    ASSERT_TRUE(result.ok) << result.error.toStdString();
    // Reported paths start with the canonical destination, which can differ from folder() when the
    // temporary directory is itself reached through a link.
    const QString dest = QDir(folder()).canonicalPath();
    // Folder entries are not reported: three entries give two files. The order is that of the
    // archive, while the listing below is sorted and so puts CD1 first.
    EXPECT_EQ(result.files, QStringList({dest + "/readme.nfo", dest + "/CD1/movie.srt"}));
    EXPECT_EQ(TestFiles::readBytes(dest + "/readme.nfo"), "info");
    EXPECT_EQ(Listing(folder()), QStringList({"CD1", "readme.nfo"})); // no staging folder left
}

// A name that comes twice is one file, with the bytes of its last entry, at its first place.
TEST_F(Unpack, ANameTwiceIsOneFileWithTheLastBytes)
{
    // Sameness is judged on the cleaned path: "./movie.srt" becomes "movie.srt", so three entries
    // give two files.
    ASSERT_TRUE(TestArchives::write(archive(), {{"movie.srt", "first"}, {"other.txt", "x"}, {"./movie.srt", "second"}}));
    const UnpackResult result = LibArchiveUnpacker().unpack(archive(), folder());
    ASSERT_TRUE(result.ok) << result.error.toStdString();
    const QString dest = QDir(folder()).canonicalPath();
    EXPECT_EQ(result.files, QStringList({dest + "/movie.srt", dest + "/other.txt"}));
    EXPECT_EQ(TestFiles::readBytes(dest + "/movie.srt"), "second");
}

// A name Qt would take for a resource path (":...") is an ordinary file name here.
TEST_F(Unpack, NamesStartingWithAColonAreOrdinaryFiles)
{
    ASSERT_TRUE(TestArchives::write(archive(), {{":movie.srt", "1"}, {"CD1/:two.srt", "2"}}));
    const UnpackResult result = LibArchiveUnpacker().unpack(archive(), folder());
    ASSERT_TRUE(result.ok) << result.error.toStdString();
    const QString dest = QDir(folder()).canonicalPath();
    EXPECT_EQ(result.files, QStringList({dest + "/:movie.srt", dest + "/CD1/:two.srt"}));
    EXPECT_EQ(TestFiles::readBytes(dest + "/:movie.srt"), "1");
    EXPECT_EQ(TestFiles::readBytes(dest + "/CD1/:two.srt"), "2");
}

// A taken name gets a number before its suffix, counting up until one is free: movie.srt is a
// file, movie_1.srt is a link, so the new file becomes movie_2.srt.
TEST_F(Unpack, KeepsAFileThatIsAlreadyThere)
{
    ASSERT_TRUE(TestFiles::writeBytes(folder() + "/movie.srt", "mine"));
    // QFile::exists follows links and reports false for this one, so a check by it alone would
    // pick movie_1.srt and write through the link, creating "nowhere".
    ASSERT_TRUE(QFile::link(folder() + "/nowhere", folder() + "/movie_1.srt")); // a link to nothing is taken too
    ASSERT_TRUE(TestArchives::write(archive(), {{"movie.srt", "theirs"}}));
    const UnpackResult result = LibArchiveUnpacker().unpack(archive(), folder());
    ASSERT_TRUE(result.ok) << result.error.toStdString();
    EXPECT_EQ(TestFiles::readBytes(folder() + "/movie.srt"), "mine");
    EXPECT_FALSE(QFile::exists(folder() + "/nowhere"));
    // This has to be an ASSERT, since at(0) below must not run on an empty list.
    ASSERT_EQ(result.files.size(), 1);
    EXPECT_TRUE(result.files.at(0).endsWith("/movie_2.srt"));
    EXPECT_EQ(TestFiles::readBytes(result.files.at(0)), "theirs");
}

// Rows that begin with good.srt show that a harmless entry ahead of the bad one is not kept
// either. All rows share one destination, so a leftover from one would also fail the rows after
// it.
TEST_F(Unpack, RefusesUnsafeArchivesWhole)
{
    const struct {
        const char* what;
        QList<Entry> entries;
        bool tar;
    } cases[] = {
        {"dot-dot", {{"good.srt", "x"}, {"../evil.srt", "x"}}, false},
        {"absolute", {{"good.srt", "x"}, {"/tmp/evil.srt", "x"}}, false},
        {"symbolic link", {{"good.srt", "x"}, {"link", "/etc/passwd", Kind::SymLink}}, false},
        {"hard link", {{"good.srt", "x"}, {"link", "good.srt", Kind::HardLink}}, true},
        {"not a zip archive", {{"good.srt", "x"}}, true}, // the services send zip files only
        {"a file and a folder of one name", {{"CD1/a.srt", "x"}, {"CD1", "x"}}, false},
        {"a folder and a file of one name", {{"CD1", "x"}, {"CD1/a.srt", "x"}}, false},
    };
    for (const auto& c : cases) {
        // The file is called in.zip even when a tar is written, so its name does not give away the
        // format.
        ASSERT_TRUE(TestArchives::write(archive(), c.entries, c.tar)) << c.what;
        const UnpackResult result = LibArchiveUnpacker().unpack(archive(), folder());
        EXPECT_FALSE(result.ok) << c.what;
        EXPECT_FALSE(result.error.isEmpty()) << c.what;
        EXPECT_TRUE(result.files.isEmpty()) << c.what;
        EXPECT_EQ(Listing(folder()), QStringList()) << c.what;
        // From the destination, "../evil.srt" leads to this path in the root.
        EXPECT_FALSE(QFile::exists(root.filePath("evil.srt"))) << c.what;
    }
}

// A file of the folder in the way of a later entry: what was written before goes again,
// the folders made for it too.
TEST_F(Unpack, TakesBackWhatItWroteWhenALaterFileFails)
{
    ASSERT_TRUE(TestFiles::writeBytes(folder() + "/blocker", "mine"));
    // The order matters: one.srt can be written first, then two.srt fails because "blocker" is a
    // file and cannot serve as a folder.
    ASSERT_TRUE(TestArchives::write(archive(), {{"new/deep/one.srt", "1"}, {"blocker/two.srt", "2"}}));
    const UnpackResult result = LibArchiveUnpacker().unpack(archive(), folder());
    EXPECT_FALSE(result.ok);
    EXPECT_TRUE(result.files.isEmpty());
    EXPECT_EQ(Listing(folder()), QStringList({"blocker"}));
    EXPECT_EQ(TestFiles::readBytes(folder() + "/blocker"), "mine");
}

// "sub/evil.srt" is harmless as text, so the refusal has to come from where "sub" really leads on
// disk. The link itself belongs to the user and stays.
TEST_F(Unpack, RefusesAnEntryThatLeavesThroughALinkedFolder)
{
    QTemporaryDir outside;
    ASSERT_TRUE(QFile::link(outside.path(), folder() + "/sub"));
    ASSERT_TRUE(TestArchives::write(archive(), {{"sub/evil.srt", "x"}}));
    const UnpackResult result = LibArchiveUnpacker().unpack(archive(), folder());
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(Listing(outside.path()), QStringList());
    EXPECT_EQ(Listing(folder()), QStringList({"sub"}));
}

TEST_F(Unpack, StopsPastTheLimits)
{
    const QByteArray zeros(100000, '\0'); // packs into a few hundred bytes
    const struct {
        const char* what;
        QList<Entry> entries;
        UnpackLimits limits;
    } cases[] = {
        {"bytes", {{"a.srt", zeros}, {"b.srt", zeros}}, {1000, 150000}},
        {"bytes of one name", {{"a.srt", zeros}, {"a.srt", zeros}}, {1000, 150000}}, // all count
        {"entries", {{"a.srt", "1"}, {"b.srt", "2"}, {"c.srt", "3"}}, {2, 1000}},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(TestArchives::write(archive(), c.entries)) << c.what;
        const UnpackResult result = LibArchiveUnpacker().unpack(archive(), folder(), c.limits);
        EXPECT_FALSE(result.ok) << c.what;
        EXPECT_EQ(Listing(folder()), QStringList()) << c.what;
    }
}

TEST_F(Unpack, RefusesWhatIsNoArchiveAndAMissingFolder)
{
    ASSERT_TRUE(TestFiles::writeBytes(archive(), "<html>not found</html>"));
    EXPECT_FALSE(LibArchiveUnpacker().unpack(archive(), folder()).ok);
    EXPECT_FALSE(LibArchiveUnpacker().unpack(root.filePath("missing.zip"), folder()).ok);
    // A good archive replaces the HTML page, so the two calls below can fail only because of the
    // folder.
    ASSERT_TRUE(TestArchives::write(archive(), {{"a.srt", "1"}}));
    EXPECT_FALSE(LibArchiveUnpacker().unpack(archive(), root.filePath("nowhere")).ok);
    // Qt reads an empty path as the current directory, so an empty folder name must be refused and
    // not unpacked there.
    EXPECT_FALSE(LibArchiveUnpacker().unpack(archive(), QString()).ok);
    EXPECT_EQ(Listing(folder()), QStringList());
}

} // namespace

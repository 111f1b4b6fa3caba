// Subtitle file helpers: extension codes, the Save-as test and backup rotation.
#include "engine/subtitleformats.h"
#include "mainwindow/subtitlefiles.h"
#include "support/tempdir.h"

#include <QDir>
#include <climits>
#include <gtest/gtest.h>

namespace {

// The code comes from the letters after the last dot of the file name, in either case. In
// "/x.txt/b" the dot belongs to the folder, so the code is 0, while ".txt" has nothing before its
// dot and still gives 1.
TEST(SubtitleFiles, FormatCodeOfExtension)
{
    const struct {
        const char* path;
        int code;
    } cases[] = {{"/a/b.TXT", 1}, {"b.ssa", 5}, {"b.ASS", 5}, {"b.Srt", 99}, {"b.smi", 98}, {"b.sub", 0},
                 {"/x.txt/b", 0}, {"b", 0},     {".txt", 1}};
    for (const auto& c : cases)
        EXPECT_EQ(FormatCodeOfExtension(c.path), c.code) << c.path;
    // The whole extension has to match, so "smil" is not taken for "smi" although it begins with
    // it.
    EXPECT_TRUE(HasExtension("/m/A.SMI", "smi"));
    EXPECT_FALSE(HasExtension("/m/A.smil", "smi"));
    EXPECT_FALSE(HasExtension("/m/A", "smi"));
}

// A loaded code of 0 is no change whatever the current one is. The relation is not symmetric:
// current 5 with loaded 1 is a change, current 3 with loaded 1 is not.
TEST(SubtitleFiles, FormatChangedTable)
{
    const struct {
        int current, loaded;
        bool changed;
    } cases[] = {{3, 99, true}, {0, 99, false}, {99, 99, false}, {1, 98, true}, {98, 98, false},
                 {5, 1, true},  {3, 1, false},  {1, 5, true},    {4, 5, true},  {5, 5, false},
                 {5, 0, false}, {3, 0, false}};
    for (const auto& c : cases)
        EXPECT_EQ(SubtitleFormatChanged(c.current, c.loaded), c.changed) << c.current << "/" << c.loaded;
}

TEST(SubtitleFiles, BackupNumberHasAtLeastThreeDigits)
{
    // The number is padded to three digits but not cut to them, so 1000 keeps its four.
    EXPECT_EQ(BackupNumberText(1), "001");
    EXPECT_EQ(BackupNumberText(10), "010");
    EXPECT_EQ(BackupNumberText(100), "100");
    EXPECT_EQ(BackupNumberText(1000), "1000");
}

// Saves the file with contents v1, v2, ... backing it up before each save, and lists
// the backups left beside it with their contents.
QStringList backupsAfterSaves(const QString& dir, const QString& name, int count, int saves)
{
    const QString path = dir + "/" + name;
    for (int v = 1; v <= saves; ++v) {
        // The backup comes before the write, so each copy holds the version before it, and the
        // first save finds no file to copy.
        BackupSubtitleFile(path, count);
        TestFiles::writeBytes(path, "v" + QByteArray::number(v));
    }
    QStringList out;
    // Sorting by name fixes the order the expected lists rely on.
    for (const QString& f : QDir(dir).entryList(QDir::Files, QDir::Name))
        if (f != name)
            out << f + "=" + QString::fromLatin1(TestFiles::readBytes(dir + "/" + f));
    return out;
}

TEST(SubtitleFiles, BackupRotation)
{
    // With a count of 3 and five saves the file holds v5, the copies hold v4, v3 and v2, and v1
    // has dropped out. Counts of 1 and 0 both keep one copy without a number. Brackets and a star
    // in a name must be taken literally, not as wildcards.
    const struct {
        const char* name;
        int count;
        int saves;
        QStringList backups;
    } cases[] = {
        {"a.txt", 3, 5, {"a.001.bak=v4", "a.002.bak=v3", "a.003.bak=v2"}},
        {"a.txt", 1, 3, {"a.bak=v2"}},
        {"a.txt", 0, 3, {"a.bak=v2"}},
        {"noext", 2, 2, {"noext.001.bak=v1"}},
        {"noext", 1, 3, {"noext.bak=v2"}},
        // Any stored count: the walk goes over the copies present, not every number.
        {"a.txt", INT_MAX, 3, {"a.001.bak=v2", "a.002.bak=v1"}},
        {"[a]*.txt", 2, 3, {"[a]*.001.bak=v2", "[a]*.002.bak=v1"}},
    };
    for (const auto& c : cases) {
        QTemporaryDir tmp;
        EXPECT_EQ(backupsAfterSaves(tmp.path(), c.name, c.count, c.saves), c.backups) << c.name << " " << c.count;
    }
}

TEST(SubtitleFiles, BackupsPresentAreTheRotationsOwnSpelling)
{
    QTemporaryDir tmp;
    // The names left out have too few digits, a sign, a letter, a needless leading zero or another
    // base name.
    for (const char* f : {"a.001.bak", "a.003.bak", "a.7.bak", "a.+02.bak", "a.x01.bak", "a.1000.bak", "a.0004.bak",
                          "b.002.bak", "a.005.bak"})
        TestFiles::writeBytes(tmp.path() + "/" + f, "x");
    // The limit itself is not included: copy 1000 is missing with a limit of 1000 and found with a
    // higher one.
    EXPECT_EQ(BackupNumbersPresent(tmp.path() + "/a", 1000), (std::vector<int>{1, 3, 5}));
    EXPECT_EQ(BackupNumbersPresent(tmp.path() + "/a", INT_MAX), (std::vector<int>{1, 3, 5, 1000}));
    // Gaps stay gaps: each copy present moves up one.
    TestFiles::writeBytes(tmp.path() + "/a.txt", "new");
    // Copy 1 becomes 2, copy 3 becomes 4, copy 5 goes, and the new copy takes number 1.
    BackupSubtitleFile(tmp.path() + "/a.txt", 5);
    EXPECT_EQ(BackupNumbersPresent(tmp.path() + "/a", 1000), (std::vector<int>{1, 2, 4}));
}

TEST(SubtitleFiles, ReadOnlyOrMissingFileGetsNoBackup)
{
    QTemporaryDir tmp;
    const QString path = tmp.path() + "/ro.txt";
    TestFiles::writeBytes(path, "x");
    QFile::setPermissions(path, QFile::ReadOwner);
    BackupSubtitleFile(path, 3);
    BackupSubtitleFile(tmp.path() + "/missing.txt", 3);
    // Neither call may add a file, so the read-only one stays alone in the folder.
    EXPECT_EQ(QDir(tmp.path()).entryList(QDir::Files), QStringList{"ro.txt"});
}

} // namespace

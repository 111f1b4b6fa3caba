// The candidate finder: name patterns, the four match levels and the order of passes.
#include "mainwindow/subtitlecandidates.h"
#include "support/tempdir.h"

#include <gtest/gtest.h>

namespace {

// Checks the wildcard matcher against a table and the candidate search against real files in a
// temporary folder. A search test first writes its files with put, then calls find, which sets up
// a new finder, runs it and hands the result to found. That joins the finder's parallel lists of
// levels, folders and names into one string per candidate, so a single list comparison covers
// which files were found, at what level and in what order. The content is filler; names, folders
// and sizes decide.
struct MatchCase {
    const char* pattern;
    const char* name;
    bool matches;
};

TEST(WildcardMatch, QuestionMarkStarAndLiteralCharacters)
{
    // A question mark takes exactly one character: in "film?2004*.txt" the space of "Film 2004
    // PL.txt" fills it, while "Film2004.txt" has nothing left for it. A star may take nothing,
    // case is ignored even for accented letters, and square brackets stand for themselves.
    const MatchCase cases[] = {
        {"film.2004.txt", "FILM.2004.TXT", true},
        {"film?2004*.txt", "Film 2004 PL.txt", true},
        {"film?2004*.txt", "Film2004.txt", false},
        {"film*.txt", "film.txt", true},
        {"*.txt", "a.txt.bak", false},
        {"*a*b", "xaxxab", true},
        {"a?c", "ac", false},
        {"film[1]*.txt", "film[1].txt", true},
        {"film[1]*.txt", "film1.txt", false},
        {"f*", "", false},
        {"*", "", true},
        {"?.txt", "\xC5\xBC.txt", true},         // one accented letter
        {"?.txt", "\xF0\x9F\x98\x80.txt", true}, // one character outside the basic plane
        {"\xC5\xBB*", "\xC5\xBC\xC3\xB3\xC5\x82w.txt", true},
    };
    for (const MatchCase& c : cases)
        EXPECT_EQ(WildcardMatch(QString::fromUtf8(c.pattern), QString::fromUtf8(c.name)), c.matches)
            << c.pattern << " ~ " << c.name;
}

// A movie folder "m" and a subtitles folder "s" with small files.
class CandidateFolders : public ::testing::Test {
protected:
    QTemporaryDir tmp;
    QString movies() const { return tmp.path() + "/m/"; }
    QString subs() const { return tmp.path() + "/s/"; }
    void put(const QString& relative, qsizetype size = 10)
    {
        ASSERT_TRUE(TestFiles::writeBytes(tmp.path() + "/" + relative, QByteArray(size, 'x')));
    }
    // "level folder/name" per candidate, in list order.
    QStringList found(const SubtitleCandidates& c) const
    {
        QStringList out;
        for (qsizetype i = 0; i < c.count(); ++i) {
            // A folder other than the movie folder prints as "s"; the comparison uses the form
            // CandidateFolder gives, not the raw path.
            const QString dir = c.FoundSubtitleDirs[i] == CandidateFolder(movies()) ? "m" : "s";
            out << c.FoundSubtitleLevels[i] + " " + dir + "/" + c.FoundSubtitleNames[i];
        }
        return out;
    }
    QStringList find(const QString& path, bool wide, bool choice, bool loose, const QString& subFolder)
    {
        SubtitleCandidateFinder f;
        f.WideSearch = wide;
        f.AllowChoice = choice;
        f.FindSubtitleFiles(path, subFolder, loose);
        return found(f.Found);
    }
};

TEST_F(CandidateFolders, FourLevelsInMovieAndSubtitlesFolder)
{
    for (const char* name : {"m/film.2004.txt", "m/Film.2004.PL.TXT", "m/film 2004.txt", "m/film-2003.txt",
                             "m/other.txt", "s/film.2004-x.txt", "s/film_x.txt"})
        put(name);
    const QStringList expected{"0 m/film.2004.txt", "1 m/Film.2004.PL.TXT", "2 m/film 2004.txt",
                               "3 m/film-2003.txt", "1 s/film.2004-x.txt"};
    EXPECT_EQ(find(movies() + "Film.2004.avi", true, true, false, subs()), expected);
    // Without either flag only the exact name counts.
    EXPECT_EQ(find(movies() + "Film.2004.avi", false, false, false, subs()), QStringList{"0 m/film.2004.txt"});
    // The choice flag alone enables the loose levels too.
    EXPECT_EQ(find(movies() + "Film.2004.avi", false, true, false, subs()), expected);
}

TEST_F(CandidateFolders, PictureSubtitlesAreNotListed)
{
    // The .sub of a has an index file beside it and b is large without one, so both are left out;
    // c has the size of a but no index and stays.
    put("m/a.sub", 150000);
    put("m/a.IDX");
    put("m/b.sub", 250000);
    put("m/c.sub", 150000);
    QDir().mkpath(movies() + "c.txt"); // a folder
    EXPECT_EQ(find(movies() + "a.avi", false, false, false, ""), QStringList{});
    EXPECT_EQ(find(movies() + "b.avi", false, false, false, ""), QStringList{});
    EXPECT_EQ(find(movies() + "c.avi", false, false, false, ""), QStringList{"0 m/c.sub"});
}

TEST_F(CandidateFolders, MovieFolderAsSubtitlesFolderListsEachFileOnce)
{
    put("m/film.txt");
    put("m/film.pl.txt");
    // The subtitles folder is the movie folder spelled with an extra "/./", so comparing raw
    // strings would list both files twice.
    EXPECT_EQ(find(movies() + "film.avi", true, true, false, tmp.path() + "/m/./"),
              (QStringList{"0 m/film.txt", "1 m/film.pl.txt"}));
}

TEST_F(CandidateFolders, OneTextCandidateSkipsImportTypesAndLooseLevel)
{
    put("m/film.x.txt");
    put("m/film.srt");
    put("m/film-b.sub");
    put("m/film.smi");
    // Level 3 of the ".sub" pass would find film-b.sub; with one candidate it is skipped,
    // and so are ".srt" and ".smi".
    EXPECT_EQ(find(movies() + "film.x.avi", true, true, false, ""), QStringList{"0 m/film.x.txt"});
    EXPECT_EQ(find(movies() + "film.x.avi", true, true, true, ""),
              (QStringList{"0 m/film.x.txt", "3 m/film-b.sub", "3 m/film.srt", "3 m/film.smi"}));
}

TEST_F(CandidateFolders, ImportTypesFollowInPassOrder)
{
    put("m/film.smi");
    put("m/film.srt");
    put("s/film.srt");
    EXPECT_EQ(find(movies() + "film.avi", false, false, false, subs()),
              (QStringList{"0 m/film.srt", "0 m/film.smi", "0 s/film.srt"}));
}

TEST_F(CandidateFolders, AnyNameFallbackOnlyWithWideSearch)
{
    put("m/one.txt");
    put("m/two.sub");
    put("m/three.srt");
    put("m/.hidden.txt");
    put("s/four.txt");
    EXPECT_EQ(find(movies() + "film.avi", false, true, false, subs()), QStringList{});
    // The hidden file and s/four.txt stay out, and files found by this fallback carry level 0.
    EXPECT_EQ(find(movies() + "film.avi", true, false, false, subs()),
              (QStringList{"0 m/one.txt", "0 m/two.sub", "0 m/three.srt"}));
    // A single file of the any-name ".txt" pass stops the search there.
    QFile::remove(movies() + "two.sub");
    // three.srt is still in the folder, but with two.sub gone there is one candidate before the
    // import types.
    EXPECT_EQ(find(movies() + "film.avi", true, false, false, subs()), QStringList{"0 m/one.txt"});
}

TEST_F(CandidateFolders, MissingFoldersAndEmptyPathFindNothing)
{
    EXPECT_EQ(find(tmp.path() + "/none/film.avi", true, true, true, tmp.path() + "/nosubs"), QStringList{});
    // A path that is only an extension has no name to search by, and even all flags together must
    // not turn that into a match for everything.
    EXPECT_EQ(find(".txt", true, true, true, ""), QStringList{});
}

} // namespace

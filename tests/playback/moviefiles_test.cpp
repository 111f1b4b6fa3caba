// Movie file helpers: codec tags, the next part of a movie (numbers, letters, sibling
// folders, other volumes) and the media files of a folder in order.
#include "playback/moviefiles.h"
#include "support/fakevolumes.h"
#include "support/tempdir.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

namespace {

// A temporary tree of empty files and folders (names ending in "/" are folders).
class Tree {
public:
    // Lets a test list its whole tree in one place; add() can still extend it afterwards.
    explicit Tree(std::initializer_list<const char*> entries = {})
    {
        for (const char* e : entries)
            add(e);
    }
    void add(const QString& entry) const
    {
        // The slash at the end is what marks a folder, and mkpath also creates missing parents. A
        // file gets the single byte "x", since the searches in these tests go by name and not by
        // content.
        if (entry.endsWith(u'/'))
            QDir().mkpath(path(entry));
        else
            TestFiles::writeBytes(path(entry), "x");
    }
    QString path(const QString& relative) const { return m_dir.path() + u'/' + relative; }
    // A found path relative to the tree ("" for nothing found).
    QString relative(const QString& found) const
    {
        // Cuts the temporary folder and the slash after it, hence size() + 1. A path outside the
        // tree comes back whole, so a wrong result shows in full in the failure message, and an
        // empty result stays empty.
        return found.startsWith(m_dir.path() + u'/') ? found.mid(m_dir.path().size() + 1) : found;
    }

private:
    // Deletes the folder with its contents when the Tree is destroyed, so paths taken from it are
    // good only while it lives.
    QTemporaryDir m_dir;
};

struct NextPartCase {
    const char* name;
    // Files that exist besides the start file. A near miss is listed here when nothing should be
    // found.
    std::initializer_list<const char*> files;
    const char* start;
    // Lets the text after the counted number differ: film_cd1_xvid.avi then finds
    // film_cd2_divx.avi. The extension must still match, and hidden files are passed over.
    // Characters such as * and [ in the real name are taken literally.
    bool wildcard;
    // Allows a search through sibling folders, needed when folder and file name change together,
    // as from CD1/part1.avi to CD2/part2.avi. A folder number that changes alone, Season1 to
    // Season2, is found without it.
    bool folders;
    const char* expected; // relative to the tree, "" for nothing
};

class NextPart : public ::testing::TestWithParam<NextPartCase> {};

TEST_P(NextPart, FindsTheNextPart)
{
    const NextPartCase& c = GetParam();
    Tree tree(c.files);
    // The start file is created as well, so the search meets it in the folder and must not give it
    // back as its own next part.
    tree.add(c.start);
    EXPECT_EQ(tree.relative(FindNextVolumeFile(tree.path(c.start), c.wildcard, c.folders)), QString(c.expected));
}

// Number widths run from the shortest form up to one digit more than the original run. film007
// therefore tries 8, 08, 008 and 0008 but not 00008, and film9 reaches 10 but not 010. Letters are
// counted up from the front of the name, so filma gives gilma before filmb, and z is skipped. In
// the last row 99999999999 does not fit a 32-bit integer: that ends the pass over numbers before
// film2 is tried, and the letter pass still finds gilm1.
const NextPartCase nextPartCases[] = {
    {"NumberInName", {"movie/Film.CD2.avi"}, "movie/Film.CD1.avi", false, false, "movie/Film.CD2.avi"},
    {"OneLeadingZeroMore", {"film02.avi"}, "film1.avi", false, false, "film02.avi"},
    {"CarryMakesTheRunLonger", {"film10.avi"}, "film9.avi", false, false, "film10.avi"},
    {"NoPaddingBeyondRunPlusOne", {"film010.avi"}, "film9.avi", false, false, ""},
    {"PaddedRunTriesEveryWidth", {"film0008.avi"}, "film007.avi", false, false, "film0008.avi"},
    {"PaddedRunStopsAtRunPlusOne", {"film00008.avi"}, "film007.avi", false, false, ""},
    {"ShortestCandidateFirst", {"film8.avi", "film008.avi"}, "film007.avi", false, false, "film8.avi"},
    {"NumberedFolderSameName", {"Season2/ep.avi"}, "Season1/ep.avi", false, false, "Season2/ep.avi"},
    {"FolderAndNameChangeNeedFolderSearch", {"CD2/part2.avi"}, "CD1/part1.avi", false, false, ""},
    {"FolderAndNameChangeFoundInFolders", {"CD2/part2.avi"}, "CD1/part1.avi", false, true, "CD2/part2.avi"},
    {"WildcardIgnoresRestOfName", {"film_cd2_divx.avi"}, "film_cd1_xvid.avi", true, false, "film_cd2_divx.avi"},
    {"NoWildcardNoMatch", {"film_cd2_divx.avi"}, "film_cd1_xvid.avi", false, false, ""},
    {"WildcardKeepsTheExtension", {"film_cd2_divx.mpg"}, "film_cd1_xvid.avi", true, false, ""},
    {"WildcardSkipsHiddenFiles", {".f_cd2_y.avi"}, ".f_cd1_x.avi", true, false, ""},
    {"WildcardRunInFolderLooksInParent", {"CD2_film.avi"}, "CD1/film.avi", true, false, "CD2_film.avi"},
    {"StarInNameIsLiteral", {"ab2_y.avi"}, "a*1_x.avi", true, false, ""},
    {"StarInNameMatchesItself", {"a*2_y.avi"}, "a*1_x.avi", true, false, "a*2_y.avi"},
    {"BracketInNameIsLiteral", {"x2]_y.avi"}, "x[1]_a.avi", true, false, ""},
    {"DigitsOfTheExtensionStay", {"film.mp3"}, "film.mp2", true, true, ""},
    {"LetterCountedUp", {"filmb.avi"}, "filma.avi", false, false, "filmb.avi"},
    {"LetterLookedUpIgnoringCase", {"FILMB.AVI"}, "filmA.avi", false, false, "FILMB.AVI"},
    {"FirstLetterFirst", {"gilma.avi", "filmb.avi"}, "filma.avi", false, false, "gilma.avi"},
    {"ZIsNeverCountedUp", {"film{.avi", "FILM[.AVI"}, "filmz.avi", false, false, ""},
    {"LettersOfFoldersAndExtensionStay", {"b/film.avi", "a/film.avj"}, "a/film.avi", false, false, ""},
    {"OverflowEndsOnlyItsPass", {"film2_99999999999.avi", "gilm1_99999999999.avi"}, "film1_99999999999.avi", true,
     false, "gilm1_99999999999.avi"},
};

// GoogleTest builds the test name from this string, so a new case needs a unique name of letters
// and digits.
INSTANTIATE_TEST_SUITE_P(Cases, NextPart, ::testing::ValuesIn(nextPartCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(NextVolume, SearchesQualifyingVolumesInOrder)
{
    // A matching part2.avi lies in the absent and net folders too, so it is the state or kind of
    // the volume, not a missing file, that keeps them out of the results.
    Tree tree({"optical/first/movie/part1.avi", "optical/second/movie/part2.avi", "disk/movie/part2.avi",
               "absent/movie/part2.avi", "net/movie/part2.avi"});
    const QString start = tree.path("optical/first/movie/part1.avi");
    FakeVolumeList volumes;
    // The order of these calls is the mount order the search follows. The third argument, false,
    // makes a volume that does not answer.
    volumes.add(tree.path("absent"), VolumeKind::Optical, false);
    volumes.add(tree.path("disk"), VolumeKind::Disk);
    volumes.add(tree.path("net"), VolumeKind::Other);
    volumes.add(tree.path("optical/first"), VolumeKind::Optical);
    volumes.add(tree.path("optical/second"), VolumeKind::Optical);

    // Optical volumes always; the one that does not answer is skipped.
    EXPECT_EQ(tree.relative(FindNextVolume(start, false, false, false, volumes)), "optical/second/movie/part2.avi");
    // Disk volumes only when other drives are allowed; they come first in mount order here.
    EXPECT_EQ(tree.relative(FindNextVolume(start, true, false, false, volumes)), "disk/movie/part2.avi");

    // Takes out optical/second and then disk. Removing the last entry first keeps index 1 valid.
    // What remains is the absent volume, the network share and the volume the movie came from.
    volumes.list.removeLast();
    volumes.list.removeAt(1);
    EXPECT_EQ(FindNextVolume(start, true, false, false, volumes), QString()); // network shares never
}

TEST(NextVolume, SettingsChooseTheSearch)
{
    // part2.avi lies on the other volume, while part2_x.avi, next to the start file, matches only
    // when the wildcard is on.
    Tree tree({"first/movie/part1.avi", "second/movie/part2.avi", "first/movie/part2_x.avi"});
    FakeVolumeList volumes;
    volumes.add(tree.path("first"), VolumeKind::Disk);
    volumes.add(tree.path("second"), VolumeKind::Disk);
    const QString start = tree.path("first/movie/part1.avi");
    struct {
        // Both volumes are disks, and reaching the second one takes both switches: with either of
        // them off nothing is found. The wildcard row has the first switch off and still succeeds,
        // because its match lies in the start file's own folder.
        bool otherCdroms, otherDisks, wildcard;
        const char* expected;
    } const cases[] = {
        {true, true, false, "second/movie/part2.avi"},
        {true, false, false, ""},
        {false, true, false, ""},
        {false, true, true, "first/movie/part2_x.avi"},
    };
    for (const auto& c : cases) {
        // A new settings object for each row, so no switch carries over from the one before.
        TIni ini;
        ini.CheckNextVolForOtherCDROMs = c.otherCdroms;
        ini.CheckNextVolForOtherHDDs = c.otherDisks;
        ini.CheckBoxNextVolCheckSerials = c.wildcard;
        EXPECT_EQ(tree.relative(FindNextPart(start, ini, volumes)), QString(c.expected));
    }
}

TEST(Volumes, RootAndPresence)
{
    FakeVolumeList volumes;
    volumes.add("/", VolumeKind::Disk);
    volumes.add("/media/cd", VolumeKind::Optical, false);
    volumes.add("/media/cdx", VolumeKind::Optical);

    EXPECT_EQ(GetVolumeRoot("/media/cd/film.avi", volumes), "/media/cd");
    EXPECT_EQ(GetVolumeRoot("/media/cdx/film.avi", volumes), "/media/cdx");
    // A mount point has to match up to a slash: /media/cd is a prefix of /media/cdrom as text, but
    // the file belongs to the root volume.
    EXPECT_EQ(GetVolumeRoot("/media/cdrom/film.avi", volumes), "/");
    EXPECT_EQ(GetVolumeRoot("/media/cd", volumes), "/media/cd");
    // A relative path lies under no mount point and gives an empty root.
    EXPECT_EQ(GetVolumeRoot("film.avi", volumes), QString());

    EXPECT_FALSE(IsVolumePresent("/media/cd/film.avi", volumes));
    EXPECT_TRUE(IsVolumePresent("/media/cdx/film.avi", volumes));
    // Presence is denied only for a known volume that does not answer. A path without a volume, as
    // here and with the empty list below, counts as present.
    EXPECT_TRUE(IsVolumePresent("relative/film.avi", volumes));
    EXPECT_TRUE(IsVolumePresent("/anything", FakeVolumeList()));
}

TEST(CodecTag, ReadFromTheAviHeader)
{
    Tree tree;
    // Writes a 200-byte file of zeros with one code at offset 112 and another at 188, the two
    // places the tag is read from.
    const auto avi = [&](const QString& name, const QByteArray& at112, const QByteArray& at188) {
        QByteArray bytes(200, '\0');
        // Replaces exactly as many bytes as it inserts. Otherwise the data behind would shift and
        // the second code would no longer start at 188.
        bytes.replace(112, at112.size(), at112);
        bytes.replace(188, at188.size(), at188);
        TestFiles::writeBytes(tree.path(name), bytes);
        return tree.path(name);
    };
    // A code ends at the first character that cannot belong to it, so "xv@d " gives "xv". Of the
    // two codes the longer wins, and at equal length the one at 188. For other file types the tag
    // is the extension as written, which needs no file: clip.MpG is never created. A missing avi
    // file gives an empty tag.
    struct {
        QString path;
        QString tag;
    } const cases[] = {
        {avi("a.avi", "divx", QByteArray("DX50\0", 5)), "DX50"},
        {avi("b.AVI", "", QByteArray("xv@d ", 5)), "xv"},
        {avi("c.avi", "xvid", "XVID"), "XVID"},     // equal length: the compression code
        {avi("d.avi", "divx5", "DX50"), "divx5"},   // the longer one
        {avi("e.avi", "", "\x01\x7F" "abc"), ""},   // a control byte ends it at once
        {tree.path("clip.MpG"), "MpG"},
        {tree.path("missing.avi"), ""},
        {tree.path("noextension"), ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GetAviTag(c.path), c.tag) << c.path.toStdString();

    // The file ends two bytes after offset 188, so a short read returns the two bytes that are
    // there instead of failing.
    TestFiles::writeBytes(tree.path("short.avi"), QByteArray(190, 'A'));
    EXPECT_EQ(ReadFourCC(tree.path("short.avi"), 188), "AA");
}

struct FolderCase {
    const char* start;
    // Either a named sort order or an unknown code such as 7, which is treated as sorting by name.
    int order;
    bool next;
    const char* expected;
    // True when the step went past the end of the list and carried on from the other side.
    bool wrapped;
};

TEST(FolderNeighbours, ByNameAndByExtension)
{
    // Five entries plus the hidden sound file count as media. By name they run .hidden.wav, a.avi,
    // B.avi, b.mpg, c.avi, e.AVI; by extension a.avi, B.avi, c.avi, e.AVI, b.mpg, .hidden.wav. The
    // folder d.avi, f.avix and notes.txt are left out. Starting from notes.txt, which is not in
    // the list, a step forward gives the first file and a step back the last, both marked as
    // wrapped.
    Tree tree({"a.avi", "B.avi", "b.mpg", "c.avi", "e.AVI", "f.avix", "d.avi/", "notes.txt", ".hidden.wav"});
    const FolderCase cases[] = {
        {"c.avi", FolderOrderByExtension, true, "e.AVI", false},
        {"e.AVI", FolderOrderByExtension, true, "b.mpg", false}, // avi group before mpg
        {"b.mpg", FolderOrderByExtension, true, ".hidden.wav", false},
        {".hidden.wav", FolderOrderByExtension, true, "a.avi", true},
        {"a.avi", FolderOrderByExtension, false, ".hidden.wav", true},
        {"b.mpg", FolderOrderByExtension, false, "e.AVI", false},
        {"a.avi", FolderOrderByName, true, "B.avi", false},
        {"B.avi", FolderOrderByName, true, "b.mpg", false}, // same name in other case: kept apart
        {"e.AVI", FolderOrderByName, true, ".hidden.wav", true},
        {"e.AVI", 7, true, ".hidden.wav", true}, // unknown codes sort by name
        {".hidden.wav", FolderOrderByName, false, "e.AVI", true},
        {"notes.txt", FolderOrderByName, true, ".hidden.wav", true},
        {"notes.txt", FolderOrderByExtension, false, ".hidden.wav", true},
    };
    for (const FolderCase& c : cases) {
        const FolderStep step = c.next ? NextMediaFileInFolder(tree.path(c.start), c.order)
                                       : PreviousMediaFileInFolder(tree.path(c.start), c.order);
        EXPECT_EQ(tree.relative(step.path), QString(c.expected)) << c.start << " order " << c.order;
        EXPECT_EQ(step.wrapped, c.wrapped) << c.start << " order " << c.order;
    }
}

// The user's extra types are movie files of the folder too: by name among the others, by
// extension after the built-in ones in the user's order; without them such files are
// passed over.
TEST(FolderNeighbours, TheUsersExtraTypesCountAfterTheBuiltInOnes)
{
    Tree tree({"a.avi", "b.mkv", "c.MP4", "d.txt"});
    // The case differs from the file names on purpose. By extension the order becomes a.avi,
    // c.MP4, b.mkv, because mp4 stands before MKV in this list; by name b.mkv comes before c.MP4.
    const QStringList extra{"mp4", "MKV"};
    const struct {
        const char* start;
        int order;
        // With an empty list a.avi is the one movie file left, so the step wraps round to the
        // start file itself.
        QStringList extra;
        const char* expected;
        bool wrapped;
    } cases[] = {
        {"a.avi", FolderOrderByName, extra, "b.mkv", false},
        {"b.mkv", FolderOrderByName, extra, "c.MP4", false},
        {"c.MP4", FolderOrderByName, extra, "a.avi", true},
        {"a.avi", FolderOrderByExtension, extra, "c.MP4", false},
        {"c.MP4", FolderOrderByExtension, extra, "b.mkv", false},
        {"a.avi", FolderOrderByName, {}, "a.avi", true},
    };
    for (const auto& c : cases) {
        const FolderStep step = NextMediaFileInFolder(tree.path(c.start), c.order, c.extra);
        EXPECT_EQ(tree.relative(step.path), QString(c.expected)) << c.start << " order " << c.order;
        EXPECT_EQ(step.wrapped, c.wrapped) << c.start << " order " << c.order;
    }
    EXPECT_EQ(tree.relative(PreviousMediaFileInFolder(tree.path("c.MP4"), FolderOrderByExtension, extra).path),
              "a.avi");
}

TEST(FolderNeighbours, RandomAndEmptyFolders)
{
    // With a single media file a random step has nothing else to choose, so it returns the same
    // file and reports a wrap.
    Tree alone({"only.avi", "other.txt"});
    FolderStep step = NextMediaFileInFolder(alone.path("only.avi"), FolderOrderRandom);
    EXPECT_EQ(alone.relative(step.path), "only.avi");
    EXPECT_TRUE(step.wrapped);

    Tree several({"a.avi", "b.avi", "c.avi"});
    // Repeated because the choice is random. The current file must not come up, and with other
    // files to choose from the step does not count as a wrap, even when going back.
    for (int i = 0; i < 5; ++i) {
        step = PreviousMediaFileInFolder(several.path("b.avi"), FolderOrderRandom);
        EXPECT_TRUE(step.path == several.path("a.avi") || step.path == several.path("c.avi")) << step.path.toStdString();
        EXPECT_FALSE(step.wrapped);
    }

    // With no media file the path is empty and wrapped is still true, so a caller has to check the
    // path before using it.
    Tree none({"readme.txt"});
    step = NextMediaFileInFolder(none.path("readme.txt"), FolderOrderByName);
    EXPECT_EQ(step.path, QString());
    EXPECT_TRUE(step.wrapped);
}

TEST(Random, BelowBound)
{
    // A bound of zero or less gives 0 instead of an error, so the result for an empty list still
    // has to be checked against its size.
    EXPECT_EQ(RandomBelow(0), 0);
    EXPECT_EQ(RandomBelow(-3), 0);
    RandomizeFromClock();
    // The values themselves are not predictable, so just the range is tested: a bound of 3 allows
    // 0, 1 and 2.
    for (int i = 0; i < 100; ++i) {
        const int r = RandomBelow(3);
        EXPECT_TRUE(r >= 0 && r < 3);
    }
}

} // namespace

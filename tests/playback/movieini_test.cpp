// The per-movie INI file: round trips, bad values, chapters, and where the file goes when
// the movie's folder cannot be written.
#include "playback/movieini.h"
#include "engine/moviedesc.h"
#include "platform/core/inifile.h"
#include "support/fakemovieinihost.h"
#include "support/tempdir.h"

#include <gtest/gtest.h>

#include <vector>

#include <QFile>
#include <QTemporaryDir>
#include <functional>

namespace {

// Each test gets a new fixture object, hence its own temporary folder and host. Chapters,
// AudioStreamNumber and MovieIniPath are globals that outlive it. SetUp resets the first two; a
// test that uses MovieIniPath must first set it, by assigning it or by passing it to a loader,
// which stores the chosen path in it.
class MovieIni : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The chapter table is global, so chapters added by an earlier test would otherwise be
        // written into this test's file.
        ClearChapters();
        AudioStreamNumber = 0;
        // The tag ends in a blank, and the expected text further down keeps it: the writer must
        // not trim the description's values.
        host.description = TSDesc{"/films/film.avi", "XVID ", "512x384", "23.976fps", "698.4 MB"};
        host.movie = path("films/film.avi");
        // The subtitles folder is where the file goes when the movie's own folder takes none.
        // Tests clear this setting to take that way out too.
        host.settings.SubtitlesFolder = path("subs");
        // Only these two folders are made. Tests that need a folder that cannot take the file name
        // one that was not created, such as cdrom or gone.
        QDir().mkpath(path("films"));
        QDir().mkpath(path("subs"));
    }
    QString path(const QString& relative) const { return dir.path() + u'/' + relative; }
    QString text(const QString& relative) const { return QString::fromUtf8(TestFiles::readBytes(path(relative))); }
    void write(const QString& relative, const char* content) const { TestFiles::writeBytes(path(relative), content); }
    // Fills the slot at Count before raising Count, so the entries stay packed from 0: with Count
    // at 2 the new chapter lands in Items[2] and Count becomes 3. It does not check for a full
    // table, so callers keep to a few chapters.
    void addChapter(const QString& name, int position)
    {
        Chapters.Items[Chapters.Count] = {name, position};
        ++Chapters.Count;
    }

    // Removes the folder with all its files when the fixture is destroyed, so no test sees an INI
    // file written by another.
    QTemporaryDir dir;
    FakeMovieIniHost host;
};

// Compares the whole text, which fixes the order of sections and keys, the CRLF line ends of a new
// file and the blank line after each section, the last one included. A new key in the writer must
// be added here at its place.
TEST_F(MovieIni, WritesSectionsInOrderAndReadsThemBack)
{
    TIni& ini = host.settings;
    // The numbers lie inside the limits that BadValuesAreIgnoredOrClamped checks (Zoom 12 within
    // 150, width 80 above 50), so that they come back unchanged rather than clamped.
    ini.TransparentFonts = false;
    ini.SubtitlesElevation = -20;
    ini.Zoom = 12;
    ini.MovieElevation = 3;
    ini.MoviePosition = 45.7f;
    ini.RestorePosition = false;
    // A float cannot hold 1.34 exactly, yet the file must say 1.34 without stray digits and the
    // reader must turn that text back into the very same float.
    ini.MovieHeightRatio = 1.34f;
    ini.MovieHorizontalPosition = -7;
    ini.SubtitlesWidth = 80;
    ini.SubtitlesAnchorKind = 2;
    ini.SubtitlesAlignedToBottom = false;
    ini.VideoPlayingSpeed = 1.1;
    host.fontSize = 30;
    AudioStreamNumber = 2;

    LoadMovieSettings(MovieIniPath, host); // no file yet: reads nothing, then writes the current values
    EXPECT_EQ(MovieIniPath, path("films/film.avi.ini"));
    EXPECT_EQ(text("films/film.avi.ini"), "[MovieInfo]\r\n"
                                          "File Name=film.avi\r\n"
                                          "File Size=698.4 MB\r\n"
                                          "Resolution=512x384\r\n"
                                          "Frame Rate=23.976fps\r\n"
                                          "AviTag=XVID \r\n"
                                          "\r\n"
                                          "[Fonts]\r\n"
                                          "TransparentFonts=0\r\n"
                                          "Size=30\r\n"
                                          "\r\n"
                                          "[Settings]\r\n"
                                          "SubtitlesElevationFS=-20\r\n"
                                          "Zoom=12\r\n"
                                          "MovieElevation=3\r\n"
                                          "MovieHeightRatio=1.34\r\n"
                                          "MovieHorizontalPosition=-7\r\n"
                                          "SubtitlesWidth=80\r\n"
                                          "AudioStreamNumber=2\r\n"
                                          "SubtitlesAnchorKind=2\r\n"
                                          "SubtitlesAlignedToBottom=0\r\n"
                                          "VideoPlayingSpeed=1.1\r\n"
                                          "\r\n"
                                          "[LastMovie]\r\n"
                                          "MoviePosition=0\r\n"
                                          "RestorePosition=0\r\n"
                                          "\r\n");

    // The reader always starts from position 0, so the written position is 0; a saved
    // one reads back exactly.
    ini.MoviePosition = 45.7f;
    ASSERT_TRUE(WriteMovieIni(MovieIniPath, host));
    // A second host with settings of its own: what matches below must have come through the file
    // and not from the host that wrote it. TransparentFonts starts as the opposite of the stored
    // 0, so reading has to change it.
    FakeMovieIniHost fresh;
    fresh.settings.TransparentFonts = true;
    ReadMovieIni(MovieIniPath, fresh);
    // The host gets the rate once, as a number, with the fps ending of the stored text taken off.
    EXPECT_EQ(fresh.frameRates, QList<double>{23.976});
    EXPECT_EQ(fresh.toggles, 2);
    EXPECT_FALSE(fresh.settings.TransparentFonts);
    EXPECT_EQ(fresh.fontSize, 30);
    EXPECT_EQ(fresh.settings.SubtitlesElevation, -20);
    EXPECT_EQ(fresh.settings.Zoom, 12);
    EXPECT_EQ(fresh.settings.MovieElevation, 3);
    // Compared without a tolerance: the position must be written with enough digits to give back
    // the same float.
    EXPECT_EQ(fresh.settings.MoviePosition, 45.7f);
    EXPECT_FALSE(fresh.settings.RestorePosition);
    EXPECT_EQ(fresh.settings.MovieHeightRatio, 1.34f);
    EXPECT_EQ(fresh.settings.MovieHorizontalPosition, -7);
    EXPECT_EQ(fresh.settings.SubtitlesWidth, 80);
    EXPECT_EQ(AudioStreamNumber, 2);
    EXPECT_EQ(fresh.settings.SubtitlesAnchorKind, 2);
    EXPECT_FALSE(fresh.settings.SubtitlesAlignedToBottom);
    EXPECT_EQ(fresh.settings.VideoPlayingSpeed, 1.1);
}

TEST_F(MovieIni, SettingsWrittenOnlyForLongMoviesWithPerMovieFilesOn)
{
    // The limit of 20 minutes is inclusive. 20 * 60 gives 1200 seconds and the file is written;
    // 19.99 * 60 gives 1199.4 and it is not. With per-movie files off, even 25 minutes write
    // nothing.
    struct {
        double minutes;
        bool perMovie;
        bool written;
    } const cases[] = {{25, true, true}, {20, true, true}, {19.99, true, false}, {25, false, false}};
    for (const auto& c : cases) {
        // A file left by the case before would make the existence check pass for a case that wrote
        // nothing.
        QFile::remove(path("films/film.avi.ini"));
        host.duration = c.minutes * 60;
        host.settings.UseIndividualMovieIniFile = c.perMovie;
        // True means that nothing failed, not that a file was written: the two cases that skip the
        // file must return true as well.
        ASSERT_TRUE(WriteMovieIni(path("films/film.avi.ini"), host));
        EXPECT_EQ(QFileInfo::exists(path("films/film.avi.ini")), c.written) << c.minutes << " " << c.perMovie;
    }
}

TEST_F(MovieIni, KeepsOtherSectionsAndMissingFileChangesOnlyThePosition)
{
    // The file uses bare line feeds and holds a section the program does not know. Writing must
    // keep that section, the line ends and the order, and change Zoom=4 in its place to the host's
    // 0. The chapters stay although the table in memory is empty.
    write("films/film.avi.ini", "[Mine]\nkeep=1\n[Chapters]\nn0=Intro\np0=5\n[Settings]\nZoom=4\n");
    ASSERT_TRUE(WriteMovieIni(path("films/film.avi.ini"), host));
    const QString written = text("films/film.avi.ini");
    EXPECT_TRUE(written.startsWith("[Mine]\nkeep=1\n\n[Chapters]\nn0=Intro\np0=5\n\n[Settings]\nZoom=0\n")) << written.toStdString();

    host.settings.Zoom = 9;
    host.settings.MoviePosition = 30;
    // With no file to read the call returns false and leaves the settings as they were, so a
    // caller that wants position 0 for such a movie has to set it itself.
    EXPECT_FALSE(ReadMovieIni(path("films/none.avi.ini"), host));
    EXPECT_EQ(host.settings.Zoom, 9);
    EXPECT_EQ(host.settings.MoviePosition, 30.0f); // the last movie's position stays
    EXPECT_EQ(host.toggles, 0);
}

TEST_F(MovieIni, BadValuesAreIgnoredOrClamped)
{
    // Each line is put after a [Settings] header; a line with a header of its own just leaves that
    // section empty. Numbers out of range go to the nearest limit (Zoom 999 becomes 150), while
    // text that is no number, or a number too large for its type, gives the default: 99999999999
    // does not fit 32 bits, 1e39 does not fit a float. A decimal comma is accepted.
    struct {
        const char* line;
        // A function and not a value, because it has to be called after the file was read. Float
        // settings widen to double here, so a limit such as 1.9 is written 1.9f in the table to
        // compare equal.
        std::function<double()> value;
        double expected;
    } const cases[] = {
        {"Zoom=999", [&] { return host.settings.Zoom; }, 150},
        {"Zoom=-999", [&] { return host.settings.Zoom; }, -150},
        {"Zoom=abc", [&] { return host.settings.Zoom; }, 5}, // the per-movie default
        {"Zoom=99999999999", [&] { return host.settings.Zoom; }, 5},
        {"SubtitlesElevationFS=1000", [&] { return host.settings.SubtitlesElevation; }, 350},
        {"MovieElevation=-300", [&] { return host.settings.MovieElevation; }, -251},
        {"MovieHorizontalPosition=300", [&] { return host.settings.MovieHorizontalPosition; }, 250},
        {"SubtitlesWidth=10", [&] { return host.settings.SubtitlesWidth; }, 50},
        {"SubtitlesAnchorKind=7", [&] { return host.settings.SubtitlesAnchorKind; }, 3},
        {"MovieHeightRatio=nan", [&] { return host.settings.MovieHeightRatio; }, 1.0},
        {"MovieHeightRatio=inf", [&] { return host.settings.MovieHeightRatio; }, 1.0},
        {"MovieHeightRatio=5", [&] { return host.settings.MovieHeightRatio; }, 1.9f},
        {"VideoPlayingSpeed=0.1", [&] { return host.settings.VideoPlayingSpeed; }, 0.2},
        {"VideoPlayingSpeed=1e999", [&] { return host.settings.VideoPlayingSpeed; }, 1.0},
        {"VideoPlayingSpeed=1,5", [&] { return host.settings.VideoPlayingSpeed; }, 1.5},
        {"AudioStreamNumber=3", [&] { return AudioStreamNumber; }, 0}, // three streams: 0 to 2
        {"AudioStreamNumber=-1", [&] { return AudioStreamNumber; }, 0},
        {"AudioStreamNumber=2", [&] { return AudioStreamNumber; }, 2},
        {"[LastMovie]\nMoviePosition=-5", [&] { return host.settings.MoviePosition; }, 0},
        {"[LastMovie]\nMoviePosition=1e39", [&] { return host.settings.MoviePosition; }, 0},
        {"[LastMovie]\nMoviePosition=45.5", [&] { return host.settings.MoviePosition; }, 45.5},
        {"[Fonts]\nSize=500", [&] { return host.fontSize; }, 72},
        {"[Fonts]\nSize=2", [&] { return host.fontSize; }, 10},
        {"[Fonts]\nSize=x", [&] { return host.fontSize; }, 24},
    };
    for (const auto& c : cases) {
        // The joined text is a temporary that lives until the end of this statement, long enough
        // for write to use the pointer into it.
        write("films/film.avi.ini", (QByteArray("[Settings]\n") + c.line + "\n").constData());
        host.settings = TIni();
        // 33 is neither the default 5 nor a limit. A result of 5 therefore shows that the reader
        // put the default in for a bad value and did not just leave the old one.
        host.settings.Zoom = 33;
        ReadMovieIni(path("films/film.avi.ini"), host);
        EXPECT_EQ(c.value(), c.expected) << c.line;
    }
}

TEST_F(MovieIni, FrameRateTexts)
{
    // A rate is set only for a positive, finite number followed by fps, with a point or a comma as
    // decimal sign. An empty list means that the host must not be told any rate, which is also the
    // result for a plain 25 without the ending.
    struct {
        const char* text;
        QList<double> set;
    } const cases[] = {
        {"23,976fps", {23.976}}, {"25fps", {25}}, {"abcfps", {}}, {"0fps", {}},
        {"-25fps", {}},          {"fps", {}},     {"nanfps", {}}, {"25", {}},
    };
    for (const auto& c : cases) {
        write("films/film.avi.ini", (QByteArray("[MovieInfo]\nFrame Rate=") + c.text + "\n").constData());
        // The host collects the rates it is given, so those of the case before have to go first.
        host.frameRates.clear();
        ReadMovieIni(path("films/film.avi.ini"), host);
        // Compared as vectors: Qt's own comparison of two empty lists trips the sanitizer.
        EXPECT_EQ(std::vector<double>(host.frameRates.begin(), host.frameRates.end()),
                  std::vector<double>(c.set.begin(), c.set.end()))
            << c.text;
    }
}

TEST_F(MovieIni, ChaptersWriteTerminatorAndKeepOlderEntries)
{
    // Five old chapters, more than the three written next, so that entries are left over behind
    // the new ones.
    write("films/film.avi.ini", "[Chapters]\nn0=a\np0=1\nn1=b\np1=2\nn2=c\np2=3\nn3=d\np3=4\nn4=e\np4=5\n");
    addChapter("One", 10);
    addChapter("Two", 20);
    addChapter("Three", 30);
    // Writing three chapters fills entries 0 to 2 and puts an empty name with position 0 at entry
    // 3. Without that terminator a reader would run on into the old d and e. Entry 4 is left in
    // the file as it was.
    ASSERT_TRUE(WriteChapters(path("films/film.avi.ini")));
    EXPECT_EQ(text("films/film.avi.ini"),
              "[Chapters]\nn0=One\np0=10\nn1=Two\np1=20\nn2=Three\np2=30\nn3=\np3=0\nn4=e\np4=5\n\n");

    // The empty n3 ends the reading, so Count is 3 and the old n4 does not come back as a chapter.
    ReadChapters(path("films/film.avi.ini"));
    ASSERT_EQ(Chapters.Count, 3);
    EXPECT_EQ(Chapters.Items[2].Name, "Three");
    EXPECT_EQ(Chapters.Items[2].Position, 30);
}

TEST_F(MovieIni, ChapterReadingEnds)
{
    // 1200 entries, more than the 1000 that reading accepts, to show that it stops at the limit of
    // the table.
    QByteArray many = "[Chapters]\n";
    for (int i = 0; i < 1200; ++i)
        many += "n" + QByteArray::number(i) + "=c\np" + QByteArray::number(i) + "=" + QByteArray::number(i) + "\n";
    // Reading stops at the first entry that is not whole: a position that is negative, absent or
    // no number, or a name that is empty or made of control characters only. Later good entries
    // are not picked up: with p1=-1 the count is 1 although n2 and p2 are fine. Position 0 is
    // valid. The explicit length 44 is needed because that literal holds a zero byte, at which a
    // plain conversion would stop.
    struct {
        QByteArray file;
        int count;
    } const cases[] = {
        {"[Chapters]\nn0=a\np0=1\nn1=b\np1=-1\nn2=c\np2=3\n", 1},
        {"[Chapters]\nn0=a\np0=1\nn1=b\n", 1},
        {"[Chapters]\nn0=a\np0=x\n", 0},
        {"[Chapters]\nn0=a\np0=0\nn1=\np1=5\n", 1},
        {QByteArray("[Chapters]\nn0=a\np0=0\nn1=\x10\0\t\x7f\np1=5\nn2=c\np2=6\n", 44), 1},
        {many, 1000},
    };
    for (const auto& c : cases) {
        TestFiles::writeBytes(path("films/film.avi.ini"), c.file);
        // Reading replaces the table and does not add to it; otherwise the counts would grow from
        // case to case.
        ReadChapters(path("films/film.avi.ini"));
        EXPECT_EQ(Chapters.Count, c.count) << c.file.left(60).constData();
    }
    // The last case left 1000 chapters in the table. A file that does not exist must empty it, or
    // a movie would show the chapters of the one before.
    ReadChapters(path("films/missing.ini"));
    EXPECT_EQ(Chapters.Count, 0);

    // Relies on the table having just been emptied. Having nothing to write counts as success.
    ASSERT_TRUE(WriteChapters(path("films/empty.ini")));
    EXPECT_FALSE(QFileInfo::exists(path("films/empty.ini"))); // no file for an empty table
}

TEST_F(MovieIni, PathsOfTheFile)
{
    // The movie's full name is kept and .ini added, so film.avi and film.mkv would not share a
    // file. A folder may end in a slash or not; for an empty folder or the bare root the result is
    // the empty path, which stands for no file.
    EXPECT_EQ(MovieIniPathBeside("/films/film.avi"), "/films/film.avi.ini");
    EXPECT_EQ(MovieIniPathInFolder("/subs", "/films/film.avi"), "/subs/film.avi.ini");
    EXPECT_EQ(MovieIniPathInFolder("/subs/", "/films/film.avi"), "/subs/film.avi.ini");
    EXPECT_EQ(MovieIniPathInFolder("/", "/films/film.avi"), QString());
    EXPECT_EQ(MovieIniPathInFolder("", "/films/film.avi"), QString());

    // With this setting the subtitles folder is used although the movie's folder could take the
    // file. Once the subtitles folder is cleared there is no way back to the movie's folder: the
    // path becomes empty.
    host.settings.CreateIniOnlyInSubsDir = true;
    LoadMovieSettings(MovieIniPath, host);
    EXPECT_EQ(MovieIniPath, path("subs/film.avi.ini"));
    host.settings.SubtitlesFolder.clear();
    LoadMovieChapters(MovieIniPath, host);
    EXPECT_EQ(MovieIniPath, QString());
}

TEST_F(MovieIni, UnwritableMovieFolderUsesTheSubtitlesFolder)
{
    host.movie = path("cdrom/film.avi"); // a folder that takes no file
    // The file already waits in the subtitles folder with Zoom=7. The loader has to settle on the
    // path before it reads, and must not write the host's current zoom over the stored one.
    write("subs/film.avi.ini", "[Settings]\nZoom=7\n[Chapters]\nn0=Start\np0=1\n");
    LoadMovieSettings(MovieIniPath, host);
    EXPECT_EQ(MovieIniPath, path("subs/film.avi.ini"));
    EXPECT_EQ(host.settings.Zoom, 7);

    // MovieIniPath still holds the path from the first load. The second load must replace it with
    // the empty path, or later saves would go to the old file.
    host.settings.SubtitlesFolder.clear();
    LoadMovieSettings(MovieIniPath, host);
    EXPECT_EQ(MovieIniPath, QString()); // no per-movie file for this movie
}

TEST_F(MovieIni, ChaptersOfAMovieInAnUnwritableFolderAreKept)
{
    // Per-movie settings off: the chapter loader's write writes nothing, yet the movie's
    // folder is found unwritable and the chapters go to the subtitles folder.
    host.settings.UseIndividualMovieIniFile = false;
    host.movie = path("cdrom/film.avi");
    LoadMovieChapters(MovieIniPath, host);
    EXPECT_EQ(MovieIniPath, path("subs/film.avi.ini"));
    // Added after the load, because the loader itself fills the table from the file. The save must
    // then write the chapters even though per-movie settings are off.
    addChapter("Added later", 42);
    EXPECT_TRUE(SaveMovieIni(MovieIniPath, host));
    EXPECT_TRUE(text("subs/film.avi.ini").contains("n0=Added later"));
}

TEST_F(MovieIni, ChapterLoaderLeavesNoFileBehind)
{
    host.settings.UseIndividualMovieIniFile = false;
    // The loader finds out by a write whether the folder can be used. With nothing to store, that
    // must leave the path chosen but no file on disk.
    LoadMovieChapters(MovieIniPath, host);
    EXPECT_EQ(MovieIniPath, path("films/film.avi.ini"));
    EXPECT_FALSE(QFileInfo::exists(MovieIniPath));

    write("films/film.avi.ini", "[Chapters]\nn0=Kept\np0=3\n");
    // A file that was there before the load has to survive it, with its chapter read into the
    // table.
    LoadMovieChapters(MovieIniPath, host);
    EXPECT_EQ(Chapters.Count, 1);
    EXPECT_TRUE(QFileInfo::exists(MovieIniPath));
}

TEST_F(MovieIni, SaveFallsBackWhenTheMovieFolderFailsLater)
{
    // Set directly, as no loader runs in this test; the save itself has to notice that the folder
    // takes no file and move MovieIniPath to the subtitles folder.
    MovieIniPath = path("gone/film.avi.ini"); // the movie's folder went away since the open
    addChapter("Scene", 12);
    EXPECT_TRUE(SaveMovieIni(MovieIniPath, host));
    EXPECT_EQ(MovieIniPath, path("subs/film.avi.ini"));
    EXPECT_TRUE(text("subs/film.avi.ini").contains("[MovieInfo]"));
    EXPECT_TRUE(text("subs/film.avi.ini").contains("n0=Scene"));

    // Set again because the successful save above changed it. With no subtitles folder to turn to,
    // the save returns false and keeps the path as it was.
    MovieIniPath = path("gone/film.avi.ini");
    host.settings.SubtitlesFolder.clear();
    EXPECT_FALSE(SaveMovieIni(MovieIniPath, host));
    EXPECT_EQ(MovieIniPath, path("gone/film.avi.ini"));
    // The assignment yields MovieIniPath itself, so the call still works on the global. An empty
    // path counts as success.
    EXPECT_TRUE(SaveMovieIni(MovieIniPath = QString(), host)); // nothing to write
}

TEST_F(MovieIni, ReadOnlyFileIsReplaced)
{
    write("films/film.avi.ini", "[Chapters]\nn0=old\np0=1\n");
    // Takes the write permission away from the file but not from its folder. WriteChapters must
    // still get the new text in place, which opening this file for writing would not allow an
    // ordinary user.
    QFile::setPermissions(path("films/film.avi.ini"), QFileDevice::ReadOwner);
    addChapter("new", 2);
    EXPECT_TRUE(WriteChapters(path("films/film.avi.ini")));
    EXPECT_TRUE(text("films/film.avi.ini").contains("n0=new"));
}

// Names are held as they are written back, so reading a file, writing it, and doing both
// again gives the same file; a name of control characters only ends the table at once, and
// a name in quotes keeps them.
TEST_F(MovieIni, ChaptersSurviveReadingAndWritingAgain)
{
    host.settings.UseIndividualMovieIniFile = true;
    // One pass from file to file. The chapters travel through the global table: ReadChapters fills
    // it and WriteMovieIni writes it out with the settings. The copy of the host keeps values read
    // in one pass out of the next. ASSERT_TRUE leaves only the lambda, so the test goes on after a
    // failure here.
    const auto readThenWrite = [this](const QString& from, const QString& to) {
        FakeMovieIniHost fresh = host;
        ReadMovieIni(path(from), fresh);
        ReadChapters(path(from));
        ASSERT_TRUE(WriteMovieIni(path(to), fresh));
    };
    // Control characters turn into blanks and blanks at the ends are dropped, so
    // \x01Intro\tpart\x02 is held as "Intro part". Quotes belong to the name and must come back,
    // even when the name is nothing but two quotes. The base64 cases are raw file bytes; for them
    // only the count and the stable result are checked.
    const struct {
        QByteArray input;
        int count;
        QStringList names; // none: not checked
    } cases[] = {
        {QByteArray::fromBase64("W01vdmluCgBJZUQgJApbRm9vbj0xZTMwMA0KW0NoYXB0ZXJzXQ0KbjA9EAAAAAAAAAAAAAAKAAAAAAB0"
                                "YXJlbnT4////cz0wDQAAAAAAAAAAAAAAU3RhcnQNCnAwPTANCm4xPVR3bw0KcDE9KTQNCtsbhgCQYQAA"),
         0, {}},
        {QByteArray("[Chapters]\nn0=\x01Intro\tpart\x02\np0=5\nn1= Two \np1=9\n"), 2, {"Intro part", "Two"}},
        // Quotes at the ends of a name once its control characters are blanks.
        {QByteArray::fromBase64("W01gdmluCgBJZUQgBApbRm9adA0KaGFwdGVyc10Nb249MWUzMDANCltDaGFwdGVyc10NCm4wPSIiIiIi"
                                "IiIiIiIiIiIiIiIiIiIiIhAAT09PT09PT09PT09PT09PT09PT09PT09PT7GoTwBhkAAaTBMiIiIiIiIi"
                                "IiIiIiIiIiIiIiIiIiIiIiIiIiIiIiIiIiIiEABPT09PT09PT09PT09PT09PT09PT09PTyIiIiIiIiIi"
                                "IiIiIiIiIiIiIiIQCnAwPTANCm4xdw1Ubz0KcDE9NA0K2xuGAJBhAAA="),
         1, {}},
        {QByteArray("[Chapters]\nn0=\x01\"Quoted\"\x02\np0=5\nn1=\x01'x'\np1=6\nn2=\x02\"\"\x02\np2=7\n"),
         3, {"\"Quoted\"", "'x'", "\"\""}},
    };
    for (const auto& c : cases) {
        TestFiles::writeBytes(path("films/input.ini"), c.input);
        // Writing into an existing file keeps what it finds there, so output of the case before
        // would mix with this one.
        QFile::remove(path("films/first.ini"));
        QFile::remove(path("films/second.ini"));
        readThenWrite("films/input.ini", "films/first.ini");
        // The names are copied now because the second pass overwrites the global table.
        QStringList names;
        for (int i = 0; i < Chapters.Count; ++i)
            names.append(Chapters.Items[i].Name);
        EXPECT_EQ(names.size(), c.count);
        readThenWrite("films/first.ini", "films/second.ini");
        if (!c.names.isEmpty()) {
            EXPECT_EQ(names, c.names);
        }
        QStringList again;
        for (int i = 0; i < Chapters.Count; ++i)
            again.append(Chapters.Items[i].Name);
        EXPECT_EQ(again, names);
        // The first pass may tidy the input, but the second must change nothing: its file has to
        // match byte for byte.
        EXPECT_EQ(TestFiles::readBytes(path("films/first.ini")), TestFiles::readBytes(path("films/second.ini")));
    }
}

// The file on disk holds what writing into a file in memory gives, chapters and
// settings together, and reading either gives the same values.
TEST_F(MovieIni, TheFileHoldsWhatWritingInMemoryGives)
{
    host.settings.UseIndividualMovieIniFile = true;
    host.settings.Zoom = 12;
    addChapter("Intro", 5);
    // Both ways start from the same file with a section of its own, so merging into existing
    // content is compared as well.
    write("films/film.avi.ini", "[Other]\nKept=1\n");
    IniFile memory;
    // Must be loaded before the file is written below; afterwards it would already hold the result
    // it is compared with.
    ASSERT_TRUE(memory.load(path("films/film.avi.ini")));
    WriteMovieIni(memory, host);
    ASSERT_TRUE(WriteMovieIni(path("films/film.avi.ini"), host));
    // The text in memory has bare line feeds and lacks the final line end that the file has, so
    // both are evened out before comparing.
    EXPECT_EQ(text("films/film.avi.ini").replace("\r\n", "\n"), memory.toText() + u'\n');

    FakeMovieIniHost fromFile;
    fromFile.settings.UseIndividualMovieIniFile = true;
    ASSERT_TRUE(ReadMovieIni(path("films/film.avi.ini"), fromFile));
    FakeMovieIniHost fromMemory;
    ASSERT_TRUE(ReadMovieIni(memory, fromMemory));
    EXPECT_EQ(fromFile.settings.Zoom, 12);
    EXPECT_EQ(fromMemory.settings.Zoom, 12);
    // A local table, because the global one still holds Intro and would pass the check even if
    // nothing were read.
    TChapters chapters;
    ReadChapters(memory, chapters);
    ASSERT_EQ(chapters.Count, 1);
    EXPECT_EQ(chapters.Items[0].Name, "Intro");
}

} // namespace

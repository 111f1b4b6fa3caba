// The end of a movie: the movie plays to its end on the fake engine and the follow-up
// runs against a recording main window.
#include "language/langstr.h"
#include "platform/fakeplayerbackend.h"
#include "playback/mediaplayernew.h"
#include "playback/playerevents.h"
#include "support/tempdir.h"

#include "support/fakeplayerhost.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using namespace Qt::StringLiterals;

// Folders of the test: "kmx" holds k.avi, m.avi and x.avi (no name counts up to
// another), "single" holds one.avi, "parts" holds film1.avi and film2.avi with the
// subtitles film1.txt and film2.txt.
class EndOfMovie : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(root.isValid());
        // The folder walk and the search for the next part look at real files, so these must
        // exist. Their content does not matter: whether a movie opens depends on what the fake
        // engine was told.
        for (const char* file : {"kmx/k.avi", "kmx/m.avi", "kmx/x.avi", "single/one.avi", "parts/film1.avi",
                                 "parts/film2.avi", "parts/film1.txt", "parts/film2.txt"})
            ASSERT_TRUE(TestFiles::writeBytes(path(file), "x"));
        // parts/film1.avi is left out. playToEnd registers it when a case needs it; until then it
        // is a file the engine cannot open, which a later test relies on.
        for (const char* file : {"kmx/k.avi", "kmx/m.avi", "kmx/x.avi", "single/one.avi", "parts/film2.avi"})
            backend->addMovie(path(file));
        host.player = &player;
        host.settings.FileSortingType = 1;
        host.settings.CheckNextVolForOtherCDROMs = false; // this folder only
        // The only link between the player and the follow-up. Without it a movie would end and
        // host.calls would stay empty.
        QObject::connect(&player, &TMediaPlayerNew::EndOfStream, [this] { events.PlayerEndOfStream(); });
        // Short fixed texts, so that the recorded calls, such as "info NEXT ffff00", do not depend
        // on a translation. LangStr is global, which is why TearDown clears it.
        LangStr[LangId::MsgNextFileInDir] = u"NEXT"_s;
        LangStr[LangId::MsgPrevFileInDir] = u"PREV"_s;
        LangStr[LangId::MsgNextVolOpening] = u"PART"_s;
    }
    void TearDown() override { LangStr.clear(); }

    QString path(const char* relative) const { return root.filePath(QLatin1String(relative)); }

    // Opens the movie and plays it to its end.
    void playToEnd(const char* file, double seconds = 10)
    {
        FakeMovie movie;
        // Registered anew with the wanted length, because the cases about closing the program
        // depend on how long the movie is.
        movie.duration = seconds;
        backend->addMovie(path(file), movie);
        player.SetFileName(path(file));
        // Ends only this helper when the movie does not open; the calling test goes on to its own
        // checks.
        ASSERT_NE(player.OpenState(), 0) << file;
        player.Play();
        // One second more than the length makes sure that the end is passed. The follow-up has to
        // run inside this call, as the tests check its results at once without waiting for events.
        backend->advance(seconds + 1);
    }

    QTemporaryDir root;
    // The members are built in this order and destroyed in reverse: the player needs the backend,
    // and events needs both host and player. The plain pointer stays usable only as long as the
    // player lives.
    FakePlayerBackend* backend = new FakePlayerBackend; // the player owns it
    TMediaPlayerNew player{backend};
    FakePlayerHost host;
    PlayerEvents events{host, player};
};

// One row of the table below. A row names just the settings that differ from these defaults, and
// designated initializers have to follow the order of the fields here, so moving a field means
// reordering the rows.
struct EndCase {
    const char* name;
    const char* file; // the movie that ends
    bool continueFolder = false;
    bool repeat = false;
    bool powerOff = false;
    bool checkNextVol = false;
    QList<bool> playlist{}; // answers of the playlist; empty: the playlist is not in use
    bool autoClose = false;
    bool fromCommandLine = false;
    double seconds = 10;
    // In minutes, while the length above is in seconds. 95 * 60 = 5700 is over the limit of 90 *
    // 60 = 5400 and the program stays open; 89 * 60 + 59 = 5399 is under it and the program
    // closes.
    int maxMinutes = 90;
    QString subtitles{};
    // With 0 lines there is no text, so after a split that was not done nothing has to be kept
    // with the old part and the display is not toggled.
    int editorLines = 3;
    bool splitDone = true;   // the text was split for the next part
    bool saveAgreed = true;  // the save question before the next part's own subtitles
    // The exact calls in their order; an empty list means that the host must not be asked for
    // anything.
    QStringList calls{};
    const char* finalFile = nullptr; // the movie loaded at the end
    int finalState = PlayerPlayState::Stopped;
};

TEST_F(EndOfMovie, EachFollowUpRunsInItsOrderUnderTheSettings)
{
    // The rows switch on several follow-ups at once to show which one wins. A playlist comes
    // before the folder and repeat, even when all its tries fail: five refusals are prepared, but
    // only four calls may happen. The folder and the next part hold back the power-off, the
    // power-off comes before repeat, and repeat before closing the program.
    const EndCase cases[] = {
        {.name = "playlist: the first entry that opens ends it", .file = "kmx/m.avi", .continueFolder = true,
         .repeat = true, .playlist = {false, true}, .calls = {u"playNext"_s, u"playNext"_s},
         .finalFile = "kmx/m.avi"},
        {.name = "playlist: four tries at most, then nothing else", .file = "kmx/m.avi", .repeat = true,
         .playlist = {false, false, false, false, false}, .autoClose = true, .fromCommandLine = true,
         .calls = {u"playNext"_s, u"playNext"_s, u"playNext"_s, u"playNext"_s}, .finalFile = "kmx/m.avi"},
        {.name = "folder: the next file opens", .file = "kmx/m.avi", .continueFolder = true, .autoClose = true,
         .fromCommandLine = true, .calls = {u"open x.avi"_s, u"info NEXT ffff00"_s}, .finalFile = "kmx/x.avi"},
        {.name = "folder and repeat: the last file wraps and the first plays from 0", .file = "kmx/x.avi",
         .continueFolder = true, .repeat = true, .calls = {u"open k.avi"_s, u"info NEXT ffff00"_s},
         .finalFile = "kmx/k.avi", .finalState = PlayerPlayState::Playing},
        {.name = "folder without repeat: the last file stays", .file = "kmx/x.avi", .continueFolder = true,
         .powerOff = true, .finalFile = "kmx/x.avi"},
        {.name = "folder of one file: nothing opens, repeat restarts it", .file = "single/one.avi",
         .continueFolder = true, .repeat = true, .finalFile = "single/one.avi",
         .finalState = PlayerPlayState::Playing},
        {.name = "next part: opens with the subtitles split at the part's end", .file = "parts/film1.avi",
         .powerOff = true, .checkNextVol = true,
         .calls = {u"info PART:\n\"film2.avi\" 0000ff"_s, u"open film2.avi"_s, u"mark film2.avi"_s,
                   u"split 10 film1.avi"_s, u"toggleDisplay"_s},
         .finalFile = "parts/film2.avi"},
        {.name = "next part with subtitles of its own", .file = "parts/film1.avi", .checkNextVol = true,
         .subtitles = u"parts/film1.txt"_s,
         .calls = {u"info PART:\n\"film2.avi\" 0000ff"_s, u"open film2.avi"_s, u"mark film2.avi"_s,
                   u"openSubtitles film2.txt film1.avi"_s},
         .finalFile = "parts/film2.avi"},
        {.name = "next part, the text kept whole: it stays with the part that ended", .file = "parts/film1.avi",
         .checkNextVol = true, .splitDone = false,
         .calls = {u"info PART:\n\"film2.avi\" 0000ff"_s, u"open film2.avi"_s, u"mark film2.avi"_s,
                   u"split 10 film1.avi"_s, u"toggleDisplay"_s, u"keepSubtitlesWith film1.avi"_s},
         .finalFile = "parts/film2.avi"},
        {.name = "next part, no text: nothing stays", .file = "parts/film1.avi", .checkNextVol = true,
         .editorLines = 0, .splitDone = false,
         .calls = {u"info PART:\n\"film2.avi\" 0000ff"_s, u"open film2.avi"_s, u"mark film2.avi"_s,
                   u"split 10 film1.avi"_s},
         .finalFile = "parts/film2.avi"},
        {.name = "next part's own subtitles not taken: the text stays with the part that ended",
         .file = "parts/film1.avi", .checkNextVol = true, .subtitles = u"parts/film1.txt"_s, .saveAgreed = false,
         .calls = {u"info PART:\n\"film2.avi\" 0000ff"_s, u"open film2.avi"_s, u"mark film2.avi"_s,
                   u"openSubtitles film2.txt film1.avi"_s, u"keepSubtitlesWith film1.avi"_s},
         .finalFile = "parts/film2.avi"},
        {.name = "no next part: the power-off countdown", .file = "kmx/m.avi", .repeat = true, .powerOff = true,
         .checkNextVol = true, .calls = {u"shutDown"_s}, .finalFile = "kmx/m.avi"},
        {.name = "power off waits while the folder goes on", .file = "kmx/m.avi", .continueFolder = true,
         .powerOff = true, .calls = {u"open x.avi"_s, u"info NEXT ffff00"_s}, .finalFile = "kmx/x.avi"},
        {.name = "repeat restarts the movie", .file = "kmx/m.avi", .repeat = true, .autoClose = true,
         .fromCommandLine = true, .finalFile = "kmx/m.avi", .finalState = PlayerPlayState::Playing},
        {.name = "close after a movie from the command line", .file = "kmx/m.avi", .autoClose = true,
         .fromCommandLine = true, .calls = {u"querySave"_s, u"exit"_s}, .finalFile = "kmx/m.avi"},
        {.name = "close only for command-line movies: a menu movie stays", .file = "kmx/m.avi",
         .autoClose = true, .finalFile = "kmx/m.avi"},
        {.name = "a 95-minute movie outlasts 90 minutes", .file = "kmx/m.avi", .autoClose = true,
         .fromCommandLine = true, .seconds = 95 * 60, .finalFile = "kmx/m.avi"},
        {.name = "an 89:59 movie closes the program", .file = "kmx/m.avi", .autoClose = true,
         .fromCommandLine = true, .seconds = 89 * 60 + 59, .calls = {u"querySave"_s, u"exit"_s},
         .finalFile = "kmx/m.avi"},
    };
    // Host, player and engine are shared by all rows, so each host setting that a row can vary is
    // assigned again here. A new field in EndCase needs its line in this loop, or it has no
    // effect.
    for (const EndCase& c : cases) {
        SCOPED_TRACE(c.name);
        host.calls.clear();
        host.continueFolder = c.continueFolder;
        host.repeat = c.repeat;
        host.powerOff = c.powerOff;
        // An empty list of answers means that the playlist is not in use, so the playlist branch
        // must be skipped and not merely fail.
        host.severalItems = !c.playlist.isEmpty();
        host.playNextResults = c.playlist;
        host.fromCommandLine = c.fromCommandLine;
        // An empty name stays empty and is not joined to the root folder, since no subtitles is a
        // case of its own.
        host.subtitles = c.subtitles.isEmpty() ? QString() : root.filePath(c.subtitles);
        host.editorLines = c.editorLines;
        host.splitDone = c.splitDone;
        host.saveAgreed = c.saveAgreed;
        // Each row starts with the display off, the state in which the split rows with text expect
        // the toggleDisplay call.
        host.displayOn = false;
        host.settings.CheckNextVol = c.checkNextVol;
        host.settings.AutoCloseProgramAfterMovieEnd = c.autoClose;
        // On for all rows, so autoClose alone does not close the program: the row with a movie
        // from the menu differs from the closing one in fromCommandLine and must stay open.
        host.settings.AutoCloseProgramOnlyFromCmdLine = true;
        host.settings.AutoCloseMaxMovieLenght = c.maxMinutes;
        playToEnd(c.file, c.seconds);
        EXPECT_EQ(host.calls, c.calls);
        EXPECT_EQ(player.FileName(), path(c.finalFile));
        EXPECT_EQ(player.PlayState(), c.finalState);
        // A restart must go back to the beginning; a player that was merely set playing again at
        // the end would fail here.
        if (c.finalState == PlayerPlayState::Playing) {
            EXPECT_EQ(player.CurrentPosition(), 0.0);
        }
        // The loop does not reset this count, so it must be 1 after the first row and still 1
        // after each later one.
        EXPECT_EQ(host.messageCount, 1);
    }
}

TEST_F(EndOfMovie, FolderWalkSkipsFilesThatDoNotOpenAndGoesBackwardsToo)
{
    // walk/m.avi is in the folder but the engine cannot open it.
    for (const char* file : {"walk/k.avi", "walk/m.avi", "walk/x.avi"})
        ASSERT_TRUE(TestFiles::writeBytes(path(file), "x"));
    // Only k and x are made known to the engine; m exists on disk alone, so the walk finds it,
    // fails to open it and has to go on.
    backend->addMovie(path("walk/k.avi"));
    backend->addMovie(path("walk/x.avi"));
    player.SetFileName(path("walk/k.avi"));
    // Going forward from k, the try at m is recorded as an open call, but the NEXT message comes
    // once, for x, which did open.
    events.OpenNeighbourFile(true);
    EXPECT_EQ(host.calls, (QStringList{u"open m.avi"_s, u"open x.avi"_s, u"info NEXT ffff00"_s}));
    EXPECT_EQ(player.FileName(), path("walk/x.avi"));

    host.calls.clear();
    // Set for the way back only: the expected list now ends in a shrink call that the walk forward
    // did not have.
    host.full = true;
    events.OpenNeighbourFile(false);
    EXPECT_EQ(host.calls, (QStringList{u"open m.avi"_s, u"open k.avi"_s, u"info PREV ffff00"_s, u"shrink 5"_s}));
}

TEST_F(EndOfMovie, FolderWalkEndsWhenEveryFileFailsAndTheStartingFileIsGone)
{
    FakeMovie movie;
    backend->addMovie(path("single/gone.avi"), movie);
    ASSERT_TRUE(TestFiles::writeBytes(path("single/gone.avi"), "x"));
    ASSERT_TRUE(TestFiles::writeBytes(path("single/bad.avi"), "x")); // the engine cannot open it
    player.SetFileName(path("single/gone.avi"));
    // Removed after the player took the name, so the walk starts from a file that the folder no
    // longer lists. With one.avi gone too, bad.avi is the only file left.
    QFile::remove(path("single/gone.avi"));
    QFile::remove(path("single/one.avi"));
    // Repeat lets the walk wrap around, and the starting file is not there to be met again. The
    // walk must still end after one round instead of trying bad.avi without end.
    host.repeat = true;
    events.OpenNeighbourFile(true);
    EXPECT_EQ(host.calls, QStringList{u"open bad.avi"_s}); // tried once, nothing announced
}

TEST_F(EndOfMovie, ReopenLastMovieResumesAtTheSavedPositionWithSubtitlesAndFullScreen)
{
    // The status bar and the last movie name the same file, which is the condition for resuming
    // instead of just opening.
    host.statusPath = path("kmx/m.avi");
    host.settings.LastMovieFilename = host.statusPath;
    host.settings.LastMovieSubtitleFilename = path("parts/film1.txt");
    // 4.5 has an exact float value, so the player's position in double can be compared with it
    // directly.
    host.settings.MoviePosition = 4.5f;
    host.settings.EditorEnabled = true;
    host.settings.AutoFullScreenMenu = true;
    EXPECT_TRUE(events.ReopenLastMovie());
    // The order counts: the editor is set first, then the movie opens, and subtitles and full
    // screen follow only once it is open.
    EXPECT_EQ(host.calls,
              (QStringList{u"editor 1"_s, u"open m.avi"_s, u"openSubtitles film1.txt"_s, u"fullScreen 1"_s}));
    EXPECT_EQ(player.PlayState(), PlayerPlayState::Playing);
    EXPECT_DOUBLE_EQ(player.CurrentPosition(), 4.5);
}

TEST_F(EndOfMovie, ReopenLastMovieWithoutItsMovie)
{
    // Another movie in the status bar opens as from the menu, without playing.
    host.statusPath = path("kmx/k.avi");
    // The two names differ, so nothing is resumed: the editor is not touched, and the result is
    // false although k.avi did open.
    host.settings.LastMovieFilename = path("kmx/m.avi");
    EXPECT_FALSE(events.ReopenLastMovie());
    EXPECT_EQ(host.calls, QStringList{u"open k.avi"_s});
    EXPECT_EQ(player.PlayState(), PlayerPlayState::Stopped);

    // A last movie that does not open gets no subtitles, playback or full screen.
    host.calls.clear();
    host.statusPath = path("parts/film1.avi"); // unknown to the engine
    // Now both names match and resuming begins, as the editor call shows. It must stop at the
    // failed open, although subtitles and full screen are both set up.
    host.settings.LastMovieFilename = host.statusPath;
    host.settings.LastMovieSubtitleFilename = path("parts/film1.txt");
    host.settings.AutoFullScreenMenu = true;
    EXPECT_FALSE(events.ReopenLastMovie());
    EXPECT_EQ(host.calls, (QStringList{u"editor 0"_s, u"open film1.avi"_s}));

    // Nothing in the status bar: nothing to reopen.
    host.calls.clear();
    host.statusPath.clear();
    // Both names are empty and thus equal; that must not count as a match, so not even an open
    // call may be recorded.
    host.settings.LastMovieFilename.clear();
    EXPECT_FALSE(events.ReopenLastMovie());
    EXPECT_TRUE(host.calls.isEmpty());
}

} // namespace

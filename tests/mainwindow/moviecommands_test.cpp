// Opening and closing movies and the main timer, on the scripted engine with a recorder in
// place of the other windows.
#include "support/movietestwindow.h"
#include "engine/texthelpers.h"
#include "mainwindow/actiontable.h"
#include "mainwindow/dialogs/formchapters.h"
#include "mainwindow/seekcommands.h"
#include "mainwindow/subtitledisplay.h"
#include "mainwindow/viewcommands.h"
#include "platform/mpvlibrary.h"
#include "playback/chapters.h"
#include "playback/formcontrolpanel.h"
#include "settings/tappinfo.h"
#include "support/recordingmoviewindows.h"

#include <QAction>
#include <QFileInfo>
#include <QLineEdit>
#include <QRegularExpression>
#include <cmath>
#include <gtest/gtest.h>
#include <iomanip>
#include <limits>
#include <memory>

namespace {

// Builds the description of a scripted movie. Fields not set here, such as the streams or the
// sound past the picture, keep FakeMovie's own defaults, and tests that need them set them on the
// result. A rate of 0 with a 0 by 0 size describes a sound file.
FakeMovie movieOf(double seconds, double fps = 25.0, QSize size = QSize(320, 240))
{
    FakeMovie m;
    m.duration = seconds;
    m.frameRate = fps;
    m.size = size;
    return m;
}

// Runs the movie commands of the started program while the recorder notes, in order and as text,
// what they ask of the other windows. A test opens a scripted movie, moves the player or the clock
// by hand, calls tick() and compares the recorded lines. The lines hold the call's name followed
// by its arguments, so both the order and the values can be checked.
class MovieCommands : public MovieWindowTest {
protected:
    // The order matters: startProgram() has to have made FormTavimor before its Movies can be
    // reached, and the recorder is built from the windows in use before it takes their place.
    void SetUp() override
    {
        MovieWindowTest::SetUp();
        startProgram();
        recorder = std::make_unique<RecordingMovieWindows>(FormTavimor->Movies->Windows());
        FormTavimor->Movies->SetWindowsForTesting(recorder.get());
    }

    // Passes true for all three flags of OpenVideoFile; the second of them asks for the subtitles
    // beside the movie. The position counts only with givenPosition set: without it the 0 is
    // ignored and a stored place may be used.
    bool open(const QString& path, bool givenPosition = false, double position = 0)
    {
        return FormTavimor->Movies->OpenVideoFile(path, true, true, true, givenPosition, position);
    }
    // Calls the timer's handler directly, so no real time passes. What a tick is worth comes from
    // the interval set on FormTavimor->Timer: 100 ticks at 100 ms count as ten seconds.
    void tick(int times = 1)
    {
        for (int i = 0; i < times; ++i)
            FormTavimor->TimerTimer();
    }
    // Counts the recorded calls of that name whatever their arguments, since the last time the
    // test cleared recorder->calls.
    int count(const QString& name) const { return int(recorder->only({name}).size()); }
    // The text a status panel was last given.
    QString lastStatus(int panel) const
    {
        // The space after the panel number in the pattern keeps panel 1 from also matching a
        // two-digit panel that starts with 1.
        const QStringList shown = recorder->only({"status"}).filter(
            QRegularExpression(QStringLiteral("^status %1 ").arg(panel)));
        // Takes everything from the third word on, so a text with spaces in it comes back whole.
        // An empty result means either that the panel was given an empty text or that it was not
        // set since the calls were cleared.
        return shown.isEmpty() ? QString() : shown.last().section(u' ', 2);
    }

    // The fixture owns the recorder and Movies is given the bare pointer, so it must stay alive
    // while commands can still call it. SetWindowsForTesting(nullptr) puts the real windows back
    // for tests that need their effect.
    std::unique_ptr<RecordingMovieWindows> recorder;
};

TEST_F(MovieCommands, OpenClosesTheLastMovieThenAppliesTheNewOneInOrder)
{
    const QString path = movie(QStringLiteral("film.avi"), movieOf(100));
    ASSERT_TRUE(open(path));

    const QString opening = QStringLiteral("showInfo ffff00 Opening the movie:\n\"film.avi\"");
    // Cuts the four characters of ".avi" to get the name of the subtitles looked for beside the
    // movie.
    const QString subtitles = path.chopped(4) + QStringLiteral(".txt");
    // The nesting shows in the pairs: the open's "busy 1" comes first, then the close of the last
    // movie with its own silence and busy pair around the save, then the open's own silence, which
    // ends last. The save names no path because no per-movie file is in use. "selectAudioStream"
    // is in the filter but not in the expected list, which proves that no stream is chosen when
    // nothing asks for one.
    EXPECT_EQ(recorder->only({"busy", "silence", "showInfo", "saveSessionSettings", "fillAudioStreamMenu",
                              "findMovieSubtitles", "querySaveSubtitles", "openSubtitleFile", "buildMovieInfo",
                              "syncSliderPanel", "splitVideoAndEditor", "layoutVideoWindow", "setPlaybackRate",
                              "startAutoPlayTimer", "startZoomRefreshTimer", "selectAudioStream"}),
              (QStringList{"busy 1", "silence 1", "busy 1", "saveSessionSettings ", "busy 0", "silence 0",
                           opening, opening, "silence 1", "fillAudioStreamMenu " + path, "layoutVideoWindow",
                           "findMovieSubtitles " + subtitles, "querySaveSubtitles ",
                           "openSubtitleFile " + subtitles + " 1", "buildMovieInfo", "syncSliderPanel",
                           "splitVideoAndEditor", "layoutVideoWindow", "setPlaybackRate 1", "startAutoPlayTimer",
                           "busy 0", "startZoomRefreshTimer", "silence 0"}));

    EXPECT_EQ(FormTavimor->Movie.Fps, 25.0);
    EXPECT_EQ(FormTavimor->Movie.DetectedFps, 25.0);
    EXPECT_EQ(FormTavimor->Movie.Duration, 100.0);
    // 100 seconds at 25 frames per second.
    EXPECT_EQ(FormTavimor->Movie.FrameCount, 2500);
    EXPECT_EQ(AppInfo->FpsText, QStringLiteral("25.0"));
    EXPECT_EQ(AppInfo->MovieCount, 1);
    EXPECT_EQ(ini().LastMovieFilename, path);
    // The flag is set while a movie is open even with crash resume off; that setting decides only
    // about the crash entry checked next.
    EXPECT_TRUE(ini().SystemCrashed);
    EXPECT_EQ(crashEntry.calls.last(), QStringLiteral("remove")); // crash resume is off
    EXPECT_FALSE(FormTavimor->Movie.Opening);
    // The recorder noted "startAutoPlayTimer" instead of starting a timer, so nothing has set the
    // movie playing.
    EXPECT_NE(player().PlayState(), PlayerPlayState::Playing);
    EXPECT_TRUE(recorder->calls.contains(QStringLiteral("seekMaximum 1000")));
    EXPECT_TRUE(recorder->calls.contains(QStringLiteral("status 8 25.0fps")));
}

TEST_F(MovieCommands, SubtitlesBesideTheMovieOpenOnlyWhenAskedAndAllowed)
{
    const QString path = movie(QStringLiteral("film.avi"), movieOf(100));
    using enum MovieSubtitles;
    // Each case opens the same path again, so from the second case on the open also closes the
    // movie of the case before. In every case the movie itself must open, also when the user keeps
    // the edited subtitles.
    struct {
        bool autoOpen;         // the caller asks for them
        bool setting;          // "AutoOpenSubtitle"
        MovieSubtitles found;  // what the candidate finder finds
        bool saveAllowed;      // the edited subtitles may be dropped
        bool asked;            // the save question came
        bool opened;
    } const cases[] = {
        {true, true, Found, true, true, true},    {false, true, Found, true, false, false},
        {true, false, Found, true, false, false}, {true, true, None, true, false, false},
        {true, true, Found, false, true, false},
        // The text is of one of them: it stays, nothing asked.
        {true, true, Held, true, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.autoOpen << c.setting << int(c.found) << c.saveAllowed);
        recorder->calls.clear();
        ini().AutoOpenSubtitle = c.setting;
        // A leftover name, to see whether the open clears it.
        ini().LastMovieSubtitleFilename = QStringLiteral("old.txt");
        recorder->matchingSubtitles = c.found;
        recorder->saveAllowed = c.saveAllowed;
        ASSERT_TRUE(FormTavimor->Movies->OpenVideoFile(path, false, c.autoOpen, true, false, 0));
        // The question comes only after a candidate was found, so a refused save shows as asked
        // but not opened.
        EXPECT_EQ(count(QStringLiteral("querySaveSubtitles")), int(c.asked));
        EXPECT_EQ(count(QStringLiteral("openSubtitleFile")), int(c.opened));
        EXPECT_EQ(count(QStringLiteral("keepTextAsMovieSubtitles")), int(c.autoOpen && c.setting && c.found == Held));
        // The old name goes as soon as the caller asks for subtitles, even if the setting is off,
        // none is found or the save is refused. A caller that does not ask leaves it alone.
        EXPECT_EQ(ini().LastMovieSubtitleFilename.isEmpty(), c.autoOpen);
    }
}

TEST_F(MovieCommands, CloseSavesTheRunWhileTheMovieIsStillNamedThenResets)
{
    // The limit is in minutes: the movie of 25 minutes is past it and so gets a settings file of
    // its own.
    ini().MinLengthToIndividualMovieIniFile = 20;
    const QString path = movie(QStringLiteral("long.avi"), movieOf(25 * 60));
    ASSERT_TRUE(open(path));
    const QString iniPath = MovieIniPathBeside(path);
    ASSERT_EQ(MovieIniPath, iniPath);
    player().SetCurrentPosition(600);
    // With the subtitles displayed the close has something to turn off, which the single
    // "toggleSubtitleDisplay" below checks.
    recorder->displayOn = true;
    // Has the settings really written, so that the per-movie file can be read back after the
    // close.
    recorder->saveForReal = true;
    recorder->listedFile = path;
    // Drops what the open recorded, so that first() and the counts below speak of the close alone.
    recorder->calls.clear();

    FormTavimor->Movies->CloseVideoFile(true);

    EXPECT_EQ(recorder->calls.first(), QStringLiteral("showInfo ffff00 Movie closed"));
    // The path in this call proves the order: the save ran while MovieIniPath still named the
    // movie's file, though it is empty once the close is done. Resetting first would send the
    // run's values elsewhere.
    EXPECT_EQ(recorder->only({"saveSessionSettings"}), QStringList{"saveSessionSettings " + iniPath});
    EXPECT_EQ(ini().MoviePosition, 600.0f);
    // The default of -1 tells a missing key from a stored position.
    EXPECT_EQ(IniFile(iniPath).readFloat(QStringLiteral("LastMovie"), QStringLiteral("MoviePosition"), -1), 600.0);
    EXPECT_EQ(count(QStringLiteral("toggleSubtitleDisplay")), 1);
    EXPECT_EQ(count(QStringLiteral("buildMovieInfo")), 1);
    EXPECT_EQ(count(QStringLiteral("silence")), 2);
    // Every display tied to the movie goes back to its empty state; panels 6 and 8 get an empty
    // text, not zeros.
    for (const char* line : {"status 0 {0}{0}", "status 1 [0][0]", "status 6 ", "status 8 ", "seekPosition 0",
                             "audioMenuEnabled 0", "updateVolumeButton 0", "progress 0 100"})
        EXPECT_TRUE(recorder->calls.contains(QLatin1String(line))) << line;
    // With the movie gone this panel names the listed file, which was set above to the same path.
    EXPECT_TRUE(recorder->calls.contains(QStringLiteral("status 4 ") + path));
    EXPECT_EQ(player().OpenState(), 0);
    EXPECT_TRUE(MovieIniPath.isEmpty());
    EXPECT_EQ(FormTavimor->Movie.Fps, 0.0);
    EXPECT_EQ(FormTavimor->Movie.Duration, 0.0);
    EXPECT_EQ(AppInfo->FpsText, QStringLiteral("N/A"));
    EXPECT_EQ(crashEntry.calls.last(), QStringLiteral("remove"));
}

TEST_F(MovieCommands, AMissingFileChangesNothing)
{
    const QString path = movie(QStringLiteral("film.avi"), movieOf(100));
    ASSERT_TRUE(open(path));
    recorder->calls.clear();
    // The check for the file comes before the close of the last movie. Were it the other way
    // round, a mistyped name would cost the user the movie that is open; an empty name is turned
    // away just as early.
    EXPECT_FALSE(open(moviePath(QStringLiteral("gone.avi"))));
    EXPECT_FALSE(open(QString()));
    EXPECT_TRUE(recorder->calls.isEmpty());
    EXPECT_EQ(player().FileName(), path);
}

TEST_F(MovieCommands, ARefusedFileClosesTheLastMovieAndSaysWhy)
{
    // Only a file at this path is needed for the tool to be offered; starting it is recorded as
    // "runMediaAnalysisTool".
    const QString analysisTool = root.filePath(QStringLiteral("mediainfo"));
    TestFiles::writeBytes(analysisTool, "#!/bin/sh\n");
    // The file exists here but the engine refuses it, so unlike a missing file it is noticed only
    // after the last movie was closed. The box's flags change from 16 to 19 when the text also
    // asks whether to run the tool, and an embedded program shows no box but sends its host a
    // message.
    struct {
        const char* name;
        bool plugin;
        bool withTool;
        int answer;
        QStringList expected; // after the path: box flags, host message or tool start
    } const cases[] = {
        {"plain", false, false, MsgBox::IdOk, {"messageBox 16"}},
        {"tool offered and taken", false, true, MsgBox::IdYes, {"messageBox 19", "runMediaAnalysisTool"}},
        {"tool offered, declined", false, true, MsgBox::IdNo, {"messageBox 19"}},
        {"embedded", true, false, MsgBox::IdNone, {"sendToHost 199912 50"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString good = movie(QStringLiteral("good.avi"), movieOf(100));
        ASSERT_TRUE(open(good));
        // A place other than 0, to see that closing the good movie stores it although the next
        // open fails.
        player().SetCurrentPosition(42);
        FormTavimor->Host.PluginMode = c.plugin;
        ini().GSpotPath = c.withTool ? analysisTool : QString();
        recorder->boxAnswer = c.answer;
        recorder->calls.clear();

        const QString bad = brokenFile(QStringLiteral("bad.avi"));
        EXPECT_FALSE(open(bad));

        EXPECT_EQ(player().OpenState(), 0);
        EXPECT_EQ(ini().MoviePosition, 42.0f); // the closed movie's place is kept
        const QStringList said = recorder->only({"messageBox", "sendToHost", "runMediaAnalysisTool"});
        // The size is checked first, so an extra box or message fails the case and said[0] below
        // is there to read.
        ASSERT_EQ(said.size(), c.expected.size());
        // The expected texts are only beginnings: the recorded line goes on with the message or
        // the path.
        for (qsizetype i = 0; i < c.expected.size() && i < said.size(); ++i)
            EXPECT_TRUE(said[i].startsWith(c.expected[i])) << said[i].toStdString();
        if (!c.plugin) {
            EXPECT_TRUE(said[0].contains(QStringLiteral("Error ") + bad + u'\n'));
            EXPECT_EQ(said[0].contains(QStringLiteral("media analysis tool")), c.withTool);
        }
        // The open reaches its own silence only after the engine took the file, so a refusal must
        // not leave one behind. Its busy state starts before the close and has to be ended on the
        // refusal too, which makes four calls.
        EXPECT_EQ(count(QStringLiteral("silence")), 2); // the close's pair only
        EXPECT_EQ(count(QStringLiteral("busy")), 4); // the close's pair and the open's
        // The open button must not stay pressed with no movie loaded.
        EXPECT_TRUE(recorder->calls.contains(QStringLiteral("checked Main TBXTBOpenVideo 0")));
        // The same FormTavimor serves the next case, whose good movie has to open outside plugin
        // mode.
        FormTavimor->Host.PluginMode = false;
    }
}

// Without a usable libmpv the program runs as a subtitle editor and says so at a movie.
TEST_F(MovieWindowTest, AMovieWithoutThePlayerLibraryIsRefusedWithTheReason)
{
    // The factory has to be in place before startProgram(). That is why this test uses the base
    // fixture: MovieCommands starts the program in its SetUp, when it would be too late to choose
    // the backend.
    SetPlayerBackendFactory([] {
        // Static because the backend's configuration keeps only a pointer to it, and the backend
        // lives on after the factory returns.
        static MpvLibrary missing(QStringLiteral("libtavimor-no-such-player.so.0"));
        MpvPlayerBackend::Config config;
        config.library = &missing;
        return new MpvPlayerBackend(config);
    });
    startProgram();
    RecordingMovieWindows recorder(FormTavimor->Movies->Windows());
    FormTavimor->Movies->SetWindowsForTesting(&recorder);
    const QString path = brokenFile(QStringLiteral("film.avi")); // any file: the engine is missing
    EXPECT_FALSE(FormTavimor->Movies->OpenVideoFile(path, true, true, true, false, 0));
    const QStringList said = recorder.only({"messageBox"});
    ASSERT_EQ(said.size(), 1);
    EXPECT_TRUE(said[0].contains(path + QStringLiteral("\nMovies cannot be played: ")));
    // The reason carries the name of the library that was tried, so a user can see what to
    // install.
    EXPECT_TRUE(said[0].contains(QStringLiteral("(libtavimor-no-such-player.so.0: "))) << said[0].toStdString();
    EXPECT_TRUE(said[0].contains(QStringLiteral("Subtitles can still be edited.")));
}

// Closing the movie takes away every command that needs one, as opening gave them, with
// the subtitles shown or not; the chapter commands started anyway open and add nothing.
TEST_F(MovieWindowTest, ClosingTheMovieDisablesEveryCommandThatNeedsOne)
{
    startProgram();
    FakeMovie film;
    film.duration = 100;
    film.frameRate = 25;
    const QString path = movie(QStringLiteral("film.avi"), film);
    // Collected from the action table by its flag, so a command added there with MovieLoaded is
    // covered without a change here. The flag is tested as a bit because a row may combine several
    // conditions.
    const auto itemsNeedingAMovie = [] {
        QList<QAction*> items;
        for (const ActionRow& row : ActionRows())
            if (row.kind == RowKind::Item && (row.enabledWhen & EnabledWhen::MovieLoaded) != 0)
                items << FormTavimor->Action(QLatin1String(row.name));
        return items;
    };
    // These belong to the control panel and are not reached through the main window's action
    // table, so they are listed by hand.
    const QList<QAction*> panelItems{FormControlPanel->TBXRozdzialy1, FormControlPanel->TBXDodajRozdzial1,
                                     FormControlPanel->TBXTBChapters};
    // Two rounds on the same program, so the second also shows that opening gives back what the
    // first close took away.
    for (const bool subtitlesShown : {false, true}) {
        SCOPED_TRACE(subtitlesShown);
        ASSERT_TRUE(FormTavimor->Movies->OpenVideoFile(path, false, false, true, false, 0));
        FormTavimor->Views->ShowEditorLayout(false, true); // the window-size items need it hidden
        // The click handler toggles, so it is called only when the display is not yet in the state
        // wanted.
        if (FormTavimor->Display->DisplayOn() != subtitlesShown)
            FormTavimor->Wywietlajnapisy1Click();
        for (QAction* item : itemsNeedingAMovie() + panelItems)
            EXPECT_TRUE(item->isEnabled()) << qPrintable(item->objectName());

        // Closes by the menu's own action and not by CloseVideoFile, so the whole way a user takes
        // is tested.
        FormTavimor->Action(QStringLiteral("TBXZamknijplikwideo1"))->trigger();
        ASSERT_FALSE(FormTavimor->isMovieLoaded());
        for (QAction* item : itemsNeedingAMovie() + panelItems)
            EXPECT_FALSE(item->isEnabled()) << qPrintable(item->objectName());
    }

    // Run as a key or the full-screen panel would run them: no window, no chapter.
    bool listShown = false;
    // The answers are registered before the command runs, because a modal window would otherwise
    // hold the test up. If the list did open, it would be noted and dismissed at once.
    AnswerNextModal<TFormChapters>([&](TFormChapters* list) {
        listShown = true;
        list->reject();
    });
    // RunCommand reaches the handler although the action is disabled, so the handlers have to
    // check for a movie themselves.
    FormTavimor->RunCommand("TBXRozdzialy1");
    // Fills the editor in and confirms it, should it appear. A handler that forgot its check would
    // therefore leave one chapter, and the count below would be 1.
    AnswerNextModal<TFormChapterSet>([](TFormChapterSet* editor) {
        editor->EditName->setText(QStringLiteral("Taken without a movie"));
        editor->EditS->setText(QStringLiteral("5"));
        editor->Button1Click();
    });
    FormTavimor->RunCommand("TBXDodajRozdzial1");
    // Neither window is expected, so both answers are still waiting; left in place they could
    // answer a window of a later test.
    ForgetModalAnswers();
    EXPECT_FALSE(listShown);
    EXPECT_EQ(Chapters.Count, 0);
}

TEST(MovieOpenErrorText, NamesThePathTheErrorAndTheTag)
{
    // With an empty tag and no question both parts are left out together with their line breaks,
    // so the text does not end in blank lines.
    EXPECT_EQ(MovieOpenErrorText(QStringLiteral("/m/a.avi"), QStringLiteral("bad"), QString()),
              QStringLiteral("/m/a.avi\nbad"));
    EXPECT_EQ(MovieOpenErrorText(QStringLiteral("/m/a.avi"), QStringLiteral("bad"), QStringLiteral("XVID"),
                                 QStringLiteral("Run?")),
              QStringLiteral("/m/a.avi\nbad\n\tAviTag: XVID\n\nRun?"));
}

TEST(MovieFrameRate, ContainerRateFirstThenFramesPerSecond)
{
    // The first case tells the two sources apart: 2397 frames in 100 seconds would give 23.97, not
    // 23.976. A rate that is not a number does not count as the container's, and 1000 frames in 40
    // seconds give 25. An infinite length gives 25 even beside a container rate of 30.
    struct {
        double container;
        int frames;
        double duration;
        double fps;
    } const cases[] = {
        {23.976, 2397, 100, 23.976}, // the container's rate as it stands
        {0, 2500, 100, 25},          // no container rate: frames / seconds
        {0, 0, 100, 0},              // no picture: the open falls back later
        {25, 0, 0, 25},              // no length
        {std::nan(""), 1000, 40, 25},
        {30, 100, std::numeric_limits<double>::infinity(), 25},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(MovieFrameRate(c.container, c.frames, c.duration), c.fps) << c.container << " " << c.duration;
}

TEST_F(MovieCommands, FrameRatesBelowOneAndAHalfBecomeTwentyFive)
{
    // Fps is the rate the program works with, movieFps the one the movie reports. A rate of 1.4 is
    // replaced by 25 but still kept as detected, while 1.5 is the lowest rate taken as it is.
    // Frame counts follow the working rate and are cut, not rounded: 100 seconds at 23.976 make
    // 2397.6, so 2397. A movie without length has 0 frames.
    struct {
        FakeMovie movie;
        double fps;
        double movieFps;
        int frames;
        const char* fpsText;
    } const cases[] = {
        {movieOf(100, 23.976), 23.976, 23.976, 2397, "23.976"},
        {movieOf(100, 29.97003), 29.97003, 29.97003, 2997, "29.97"},
        {movieOf(100, 59.9401), 59.9401, 59.9401, 5994, "59.9401"}, // up to four decimals
        {movieOf(100, 1.4), 25, 1.4, 2500, "25.0"},
        {movieOf(100, 1.5), 1.5, 1.5, 150, "1.5"},
        {movieOf(100, 0, QSize(0, 0)), 25, 0, 2500, "25.0"}, // a sound file
        {movieOf(0), 25, 25, 0, "25.0"},
    };
    int n = 0;
    for (const auto& c : cases) {
        ASSERT_TRUE(open(movie(QStringLiteral("rate%1.avi").arg(n++), c.movie)));
        EXPECT_DOUBLE_EQ(FormTavimor->Movie.Fps, c.fps) << c.movie.frameRate;
        EXPECT_DOUBLE_EQ(AppInfo->Fps, c.fps);
        EXPECT_DOUBLE_EQ(FormTavimor->Movie.DetectedFps, c.movieFps);
        EXPECT_EQ(FormTavimor->Movie.FrameCount, c.frames);
        // The text keeps at least one decimal and drops further zeros: 29.97003 is 29.9700 to four
        // decimals and shows as 29.97.
        EXPECT_EQ(AppInfo->FpsText, QLatin1String(c.fpsText));
    }
}

TEST_F(MovieCommands, APerMovieRateOtherThanTheMoviesTurnsThePanelRed)
{
    const QString path = movie(QStringLiteral("long.avi"), movieOf(20 * 60)); // exactly the minimum
    // Written before the open, which reads it. The value carries its unit, and the number has to
    // be read in spite of it.
    TestFiles::writeBytes(MovieIniPathBeside(path), "[MovieInfo]\nFrame Rate=23.976fps\n");
    ASSERT_TRUE(open(path));
    EXPECT_DOUBLE_EQ(FormTavimor->Movie.Fps, 23.976);
    EXPECT_DOUBLE_EQ(FormTavimor->Movie.DetectedFps, 25.0);
    // Counted with the rate from the file: 1200 times 23.976 is 28771.2, cut to 28771. The movie's
    // own 25 would have given 30000.
    EXPECT_EQ(FormTavimor->Movie.FrameCount, 28771);
    const QStringList panel8 = recorder->only({"status", "statusRed"}).filter(QStringLiteral(" 8 "));
    // Only the last two entries matter, because panel 8 may have been set earlier, as by the
    // close. The red comes after the text.
    EXPECT_EQ(panel8.mid(panel8.size() - 2), (QStringList{"status 8 23.976fps", "statusRed 8 1"}));
}

TEST_F(MovieCommands, TheStartPositionComesFromTheLastMovieOrItsOwnFile)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    enum Last { This, Other, ThisUpperCase };
    // The sources are tried in order: a given position, then the per-movie file, then [LastMovie]
    // if its file name is exactly this path. An unusable value passes on to the next source, so
    // 1195 of 1200 seconds gives way to the 45 of [LastMovie]. The last place that can be resumed
    // is ten seconds before the end: of 100 seconds 90 is taken and 90.5 is not. Fractions are
    // cut, so 45.7 starts at 45.
    struct {
        const char* name;
        double duration;
        Last last;      // "Filename" of [LastMovie]
        double stored;  // "MoviePosition" of [LastMovie]
        bool restore;
        const char* perMovie; // the per-movie file's text, when there is one
        bool given;
        double position;
        double start;
    } const cases[] = {
        {"resumes", 100, This, 90, true, nullptr, false, 0, 90},
        {"too near the end", 100, This, 90.5, true, nullptr, false, 0, 0},
        {"whole seconds", 100, This, 45.7, true, nullptr, false, 0, 45},
        {"another movie", 100, Other, 45, true, nullptr, false, 0, 0},
        {"the path differs in case", 100, ThisUpperCase, 45, true, nullptr, false, 0, 0},
        {"restoring off", 100, This, 45, false, nullptr, false, 0, 0},
        {"negative", 100, This, -5, true, nullptr, false, 0, 0},
        {"not a number", 100, This, nan, true, nullptr, false, 0, 0},
        {"a given position wins", 100, This, 90, true, nullptr, true, 30, 30},
        {"per-movie file of any movie", 1200, Other, 45, true, "[LastMovie]\nMoviePosition=300\n", false, 0, 300},
        {"per-movie file too near the end", 1200, This, 45, true, "[LastMovie]\nMoviePosition=1195\n", false, 0, 45},
        {"long movie without its own file", 1200, This, 300, true, nullptr, false, 0, 300},
        {"own file without a position", 1200, This, 300, true, "[Settings]\nZoom=3\n", false, 0, 300},
        {"own file with a bad position", 1200, This, 300, true, "[LastMovie]\nMoviePosition=-4\n", false, 0, 300},
        {"another long movie without its own file", 1200, Other, 300, true, nullptr, false, 0, 0},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = movie(QStringLiteral("film%1.avi").arg(n++), movieOf(c.duration));
        if (c.perMovie)
            TestFiles::writeBytes(MovieIniPathBeside(path), c.perMovie);
        // Closing stores the place of the movie that was open, so it has to happen before the
        // settings are filled in. Otherwise the open's own close could replace the values of this
        // case.
        FormTavimor->Movies->CloseVideoFile(false);
        // The upper-case path shows that names are compared with case, so a file that differs only
        // in case counts as another movie.
        ini().LastMovieFilename = c.last == This    ? path
                                         : c.last == Other ? moviePath(QStringLiteral("other.avi"))
                                                           : path.toUpper();
        ini().MoviePosition = float(c.stored);
        ini().RestorePosition = c.restore;
        ASSERT_TRUE(open(path, c.given, c.position));
        EXPECT_DOUBLE_EQ(player().CurrentPosition(), c.start);
    }
}

TEST_F(MovieCommands, CrashResumeEntryFollowsTheSetting)
{
    const QString path = movie(QStringLiteral("film.avi"), movieOf(100));
    for (bool resume : {true, false}) {
        ini().ResumeWhenCrashed = resume;
        // Cleared so that the check at the end proves this open set it and not the one before.
        ini().SystemCrashed = false;
        crashEntry.calls.clear();
        ASSERT_TRUE(open(path));
        // The close of the previous movie removes it first.
        EXPECT_EQ(crashEntry.calls, (QStringList{"remove", resume ? "set" : "remove"}));
        EXPECT_TRUE(ini().SystemCrashed);
    }
}

TEST_F(MovieCommands, AutoplayStartsOnceAfterTheLastOpen)
{
    const QString path = movie(QStringLiteral("film.avi"), movieOf(100));
    // The recorder would only note "startAutoPlayTimer"; this test needs the timer itself.
    FormTavimor->Movies->SetWindowsForTesting(nullptr); // the real timer
    ini().AutoPlayMovie = true;
    ASSERT_TRUE(open(path));
    QTimer* first = FormTavimor->Movies->AutoPlayTimer;
    ASSERT_NE(first, nullptr);
    ASSERT_TRUE(open(path));
    // Opening twice within the delay must not leave two timers, or the first could start the
    // second movie too early.
    EXPECT_EQ(FormTavimor->Movies->AutoPlayTimer, first); // the same wait, started again
    EXPECT_TRUE(first->isActive());
    EXPECT_EQ(first->interval(), AutoPlayDelayMs);
    EXPECT_NE(player().PlayState(), PlayerPlayState::Playing);
    // Called directly instead of waiting for the delay. The handler gives up the timer and clears
    // the pointer, so the wait fires once.
    FormTavimor->AutoPlayTimerTimer();
    EXPECT_EQ(FormTavimor->Movies->AutoPlayTimer, nullptr);
    EXPECT_EQ(player().PlayState(), PlayerPlayState::Playing);
}

TEST_F(MovieCommands, AudioItemsAnnounceAndSelectOnlyShownStreams)
{
    FakeMovie m = movieOf(100);
    // The video stream comes first to show what is counted: sound track 2 is English, though it is
    // the third stream of the movie.
    m.streams = {{PlayerStream::Kind::Video, QStringLiteral("h264"), true},
                 {PlayerStream::Kind::Audio, QStringLiteral("Polish"), true},
                 {PlayerStream::Kind::Audio, QStringLiteral("English"), false}};
    // The open runs with the real windows so that the stream menu is really filled. The recorder
    // comes back afterwards and so holds nothing but what the click does.
    FormTavimor->Movies->SetWindowsForTesting(nullptr);
    ASSERT_TRUE(open(movie(QStringLiteral("film.avi"), m)));
    FormTavimor->Movies->SetWindowsForTesting(recorder.get());
    engine().clearCalls();

    // An item past the last sound track must do nothing, even when its handler is called directly.
    FormTavimor->AudioClick(3); // hidden: two sound tracks
    EXPECT_TRUE(engine().calls().isEmpty());
    FormTavimor->Action(QStringLiteral("TBXAudio2"))->trigger(); // the second sound track
    EXPECT_EQ(recorder->calls, QStringList{"showInfo ffff00 English"});
    EXPECT_EQ(engine().calls(), QStringList{"select 2"});
    EXPECT_EQ(AudioStreamNumber, 2);
    // The tracks are counted from 1 and the list of items from 0, so track 2 is items[1].
    EXPECT_TRUE(FormTavimor->AudioStreams.items[1]->isChecked());
}

// A picture about as high as wide is fitted to 4:3 once the window has its size (after
// it was sized and laid out for the movie, before the transform), unless the movie's own
// file holds the picture's values.
TEST_F(MovieCommands, ANearlySquarePictureIsFittedOnceTheWindowHasItsSize)
{
    // 480 by 480 and 483 by 480, a ratio of about 1.006, count as nearly square; 640 by 480 is 4:3
    // already. The last case is square again, but the zoom in the movie's own file wins over the
    // fitting.
    const struct {
        const char* what;
        QSize size;
        const char* movieFile; // nullptr: none
        bool fitted;
    } cases[] = {
        {"square", {480, 480}, nullptr, true},
        {"a little wider", {483, 480}, nullptr, true},
        {"wide", {640, 480}, nullptr, false},
        {"square with its own file", {480, 480}, "[Settings]\nZoom=-20\n", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // 25 minutes, so that the movie is long enough for a file of its own to be read.
        const QString path = movie(QStringLiteral("square.avi"), movieOf(25 * 60, 25.0, c.size));
        // The cases share one path, so a file left beside it must not reach a case that expects
        // none.
        QFile::remove(MovieIniPathBeside(path));
        if (c.movieFile)
            TestFiles::writeBytes(MovieIniPathBeside(path), c.movieFile);
        recorder->calls.clear();
        ASSERT_TRUE(open(path));
        const QStringList order = recorder->only({"showPictureAt100", "layoutVideoWindow", "fitPictureTo43",
                                                  "applyVideoTransform"});
        const qsizetype fit = order.indexOf(QStringLiteral("fitPictureTo43"));
        EXPECT_EQ(fit >= 0, c.fitted) << order.join(u',').toStdString();
        if (fit >= 0) {
            // Fitting needs the final window size, so no layout may follow it, and the transform
            // has to come right after it to put the fitted values on the screen.
            EXPECT_EQ(order.lastIndexOf(QStringLiteral("layoutVideoWindow")), fit - 1);
            // value() gives an empty string past the end of the list, so a missing transform fails
            // the check instead of reading out of range.
            EXPECT_TRUE(order.value(fit + 1).startsWith(QStringLiteral("applyVideoTransform")));
        }
    }
}

TEST_F(MovieCommands, PerMovieAudioStreamIsSelectedAtTheEndOfTheOpen)
{
    const QString path = movie(QStringLiteral("long.avi"), movieOf(25 * 60));
    TestFiles::writeBytes(MovieIniPathBeside(path), "[Settings]\nAudioStreamNumber=1\n");
    ASSERT_TRUE(open(path));
    // The stream is chosen after the rest of the movie is set up but while the open is still
    // silent, because "silence 0" comes last.
    EXPECT_EQ(recorder->calls.mid(recorder->calls.size() - 3),
              (QStringList{"selectAudioStream 1", "startZoomRefreshTimer", "silence 0"}));
}

// --- The main timer ---------------------------------------------------------------------

TEST_F(MovieCommands, CheckpointEveryTenSecondsOfTicksInEitherMode)
{
    ASSERT_TRUE(open(movie(QStringLiteral("film.avi"), movieOf(100))));
    ini().ResumeWhenCrashed = true;
    player().SetCurrentPosition(12);
    recorder->calls.clear();
    const QString saved = QStringLiteral("saveSessionSettings");

    FormTavimor->Timer->setInterval(MainTimerWindowedMs);
    // 99 ticks of 100 ms are 9.9 seconds, one tick short of a checkpoint.
    tick(99);
    EXPECT_EQ(count(saved), 0);
    // Cleared to show that the checkpoint sets the flag again and does not rely on the open having
    // done so.
    ini().SystemCrashed = false;
    tick();
    EXPECT_EQ(count(saved), 1);
    EXPECT_EQ(ini().MoviePosition, 12.0f);
    EXPECT_TRUE(ini().SystemCrashed);
    EXPECT_FALSE(ini().wasFullScreen);

    tick(50); // five seconds, then full screen with its slower ticks
    FormTavimor->Screen.FullScreen = true;
    FormTavimor->Timer->setInterval(MainTimerFullScreenMs);
    // The count is kept in time and not in ticks, and survives the change of interval: 50 ticks of
    // 100 ms are five seconds, and 9 of 500 ms bring it to 9.5. The tenth reaches ten seconds and
    // saves.
    tick(9);
    EXPECT_EQ(count(saved), 1);
    tick();
    EXPECT_EQ(count(saved), 2);
    EXPECT_TRUE(ini().wasFullScreen);
    FormTavimor->Screen.FullScreen = false;

    FormTavimor->BulkFrame().SetRunning(true);
    recorder->calls.clear();
    // Twice the time of a checkpoint, yet the recorder must stay empty: while the bulk frame runs,
    // the tick leaves the other windows alone altogether.
    tick(200);
    EXPECT_TRUE(recorder->calls.isEmpty());
    FormTavimor->BulkFrame().SetRunning(false);

    ini().ResumeWhenCrashed = false;
    tick(200);
    EXPECT_EQ(count(saved), 0);
}

TEST_F(MovieCommands, ModalWindowsPauseOnlyWhatPlays)
{
    ASSERT_TRUE(open(movie(QStringLiteral("film.avi"), movieOf(100))));
    // The middle case is the reason for remembering who paused: a movie the user had paused must
    // not start when the dialog closes.
    struct {
        bool option;
        bool playing;
        int stateWithDialog;
        int stateAfter;
    } const cases[] = {
        {true, true, PlayerPlayState::Paused, PlayerPlayState::Playing},
        {true, false, PlayerPlayState::Paused, PlayerPlayState::Paused},
        {false, true, PlayerPlayState::Playing, PlayerPlayState::Playing},
    };
    for (const auto& c : cases) {
        ini().isPauseOnModalWindow = c.option;
        if (c.playing)
            player().Play();
        else
            player().Pause();
        // Stands for an open dialog; the timer's tick is what notices the count and acts on it.
        AppInfo->ModalCount = 1;
        tick();
        EXPECT_EQ(player().PlayState(), c.stateWithDialog) << c.option << c.playing;
        // A second tick with the dialog still open finds the movie already paused and must not
        // forget that the dialog did it.
        tick();
        AppInfo->ModalCount = 0;
        tick();
        EXPECT_EQ(player().PlayState(), c.stateAfter) << c.option << c.playing;
        EXPECT_FALSE(FormTavimor->Movie.PausedByModal);
    }
    // Closing forgets the pause, so the next movie does not start by it.
    ini().isPauseOnModalWindow = true;
    player().Play();
    AppInfo->ModalCount = 1;
    tick();
    EXPECT_TRUE(FormTavimor->Movie.PausedByModal);
    // The flag is dropped with the movie although the dialog is still counted as open.
    FormTavimor->Movies->CloseVideoFile(false);
    EXPECT_FALSE(FormTavimor->Movie.PausedByModal);
    AppInfo->ModalCount = 0;
}

TEST_F(MovieCommands, TickShowsFramesTenthsAndPerMille)
{
    ASSERT_TRUE(open(movie(QStringLiteral("film.avi"), movieOf(100))));
    player().SetCurrentPosition(12.34);
    // Plugin mode is on for this one tick, so that the position also goes to the host.
    FormTavimor->Host.PluginMode = true;
    recorder->calls.clear();
    tick();
    FormTavimor->Host.PluginMode = false;
    // 12.34 seconds at 25 frames per second are 308.5 frames, cut to 308. A movie of 100 seconds
    // has 1000 tenths, so the tenths and the thousandths of the length both read 123 here; a
    // change to either is better tried with another length as well.
    for (const char* line : {"status 0 {308}{2500}", "status 1 [123][1000]", "seekPosition 123", "sendToHost 199913 123"})
        EXPECT_TRUE(recorder->calls.contains(QLatin1String(line))) << line;

    // In full screen the status bar is left alone.
    FormTavimor->Screen.FullScreen = true;
    recorder->calls.clear();
    tick();
    EXPECT_TRUE(recorder->only({"status"}).isEmpty());
    // The seek position still follows the movie in full screen; only the status texts stop.
    EXPECT_EQ(count(QStringLiteral("seekPosition")), 1);
    FormTavimor->Screen.FullScreen = false;
}

// The frame the status bar names and the time beside it come from one position: the
// frame is the one at the time shown, also on a frame's start (which a pause or a frame
// step leaves the movie at), a hair below it, and where a frame starts inside a
// millisecond (23.976 per second); a time a hair below its frame still names that frame.
TEST_F(MovieCommands, TheStatusNamesTheFrameAtTheTimeItShows)
{
    const double ntsc = 24000 / 1001.0;
    const double frame113 = 113 / ntsc; // 4.7130416... s
    // Times are normally cut to the millisecond: 3.3995 shows as 3.399 and is frame 84. When the
    // cut time would fall before the frame's start, the next millisecond is shown: frame 113
    // starts at 4.71304, and 4.713 still belongs to frame 112, so 4.714 is shown. A position 1e-12
    // below a start is taken as that start.
    const struct {
        double fps;
        double position;
        const char* frame;
        const char* time;
    } cases[] = {
        {25, 3.4, "{85}", "0:00:03.400"},
        {25, 3.4 - 1e-12, "{85}", "0:00:03.400"},
        {25, 3.3995, "{84}", "0:00:03.399"},
        {25, 3.4004, "{85}", "0:00:03.400"},
        {25, 205 / 25.0, "{205}", "0:00:08.200"},
        {25, 0.0399, "{0}", "0:00:00.039"},
        {25, 0, "{0}", "0:00:00.000"},
        {ntsc, frame113, "{113}", "0:00:04.714"},
        {ntsc, frame113 - 1e-12, "{113}", "0:00:04.714"},
        {ntsc, 4.713, "{112}", "0:00:04.713"},
        {ntsc, 4.7129, "{112}", "0:00:04.712"},
        {ntsc, 1 / ntsc, "{1}", "0:00:00.042"},
        {ntsc, 1.0, "{23}", "0:00:01.000"},
    };
    for (const double fps : {25.0, ntsc}) {
        SCOPED_TRACE(fps);
        ASSERT_TRUE(open(movie(QStringLiteral("film%1.avi").arg(fps), movieOf(100, fps))));
        ASSERT_DOUBLE_EQ(FormTavimor->Movie.Fps, fps);
        for (const auto& c : cases) {
            // Both rates come from the same expressions, so comparing them exactly picks the cases
            // meant for the movie that is open.
            if (c.fps != fps)
                continue;
            SCOPED_TRACE(testing::Message() << std::setprecision(17) << c.position);
            player().SetCurrentPosition(c.position);
            recorder->calls.clear();
            tick();
            const QStringList status = recorder->only({"status"});
            const QStringList frames = status.filter(QRegularExpression(QStringLiteral("^status 0 ")));
            const QStringList times = status.filter(QRegularExpression(QStringLiteral("^status 2 ")));
            ASSERT_EQ(frames.size(), 1);
            ASSERT_EQ(times.size(), 1);
            // Panel 0 holds the frame and the count, as in "{85}{2500}". This keeps the part up to
            // the first closing brace and puts the brace back.
            const QString frame = frames[0].section(u' ', 2).section(u'}', 0, 0) + u'}';
            const QString time = times[0].section(u' ', 2);
            EXPECT_EQ(frame, QLatin1String(c.frame));
            EXPECT_EQ(time, QLatin1String(c.time));
            // Whatever the case, the frame at the time shown.
            const double shown = time.section(u':', 2).toDouble() + time.section(u':', 1, 1).toInt() * 60;
            // Reads the shown time back, minutes and seconds being enough for these cases, and
            // asks for its frame: "0:00:03.400" gives 3.4 and so 85. This ties the two panels
            // together independently of the table.
            EXPECT_EQ(u'{' + QString::number(FrameAtTime(shown, fps)) + u'}', frame);
        }
    }
}

// The status bar names the picture shown: at the end of a movie, where the position reads
// as the whole length, and while the sound plays on past the last picture, which stays on
// the screen. The position never reads beyond the length shown, also where the sound's
// length is learned only at the end (an AVI's header gives the picture's) rather than
// given at the start (MP4, Matroska).
TEST_F(MovieCommands, TheStatusNamesTheLastPictureWhileTheSoundPlaysOnAndAtTheEnd)
{
    const double ntsc = 24000 / 1001.0;
    // Frames count from 0, so 30 seconds at 25 per second end on picture 749 of 750. The count
    // follows the whole length, 33 seconds making 825, though the picture number stays at 749. At
    // 23.976 ten seconds make 239.76: the count is cut to 239, and the last picture, which starts
    // at 9.968 seconds, is number 239 too.
    const struct {
        const char* name;
        double seconds;
        double fps;
        double soundPastPicture;
        bool lengthIsSound;
        double played;        // seconds played from the start
        const char* frame;    // status panel 0
        const char* position; // panel 2
        const char* length;   // panel 3
    } cases[] = {
        {"the end", 30, 25, 0, false, 31, "{749}{750}", "0:00:30.000", "0:00:30.000"},
        {"the end at 23.976 fps", 10, ntsc, 0, false, 11, "{239}{239}", "0:00:10.000", "0:00:10.000"},
        {"the sound plays on (MP4)", 30, 25, 3, true, 31.5, "{749}{825}", "0:00:31.500", "0:00:33.000"},
        {"the end of the sound (MP4)", 30, 25, 3, true, 34, "{749}{825}", "0:00:33.000", "0:00:33.000"},
        {"the end of a sound learned at the end (AVI)", 30, 25, 3, false, 34, "{749}{825}", "0:00:33.000",
         "0:00:33.000"},
        {"half a second of sound learned at the end (AVI)", 30, 25, 0.5, false, 31, "{749}{762}", "0:00:30.500",
         "0:00:30.500"},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FakeMovie description = movieOf(c.seconds, c.fps);
        description.soundPastPicture = c.soundPastPicture;
        description.lengthIsSound = c.lengthIsSound;
        // Cleared before the open, so that the panels read below were set by this movie and not by
        // the one before.
        recorder->calls.clear();
        ASSERT_TRUE(open(movie(QStringLiteral("end%1.avi").arg(++n), description)));
        player().Play();
        // Moves the scripted clock without waiting. The times past the end, such as 31 of 30
        // seconds, show that the position stops at the length.
        engine().advance(c.played);
        tick();
        EXPECT_EQ(lastStatus(0), QLatin1String(c.frame));
        EXPECT_EQ(lastStatus(2), QLatin1String(c.position));
        EXPECT_EQ(lastStatus(3), QLatin1String(c.length));
        EXPECT_LE(player().CurrentPosition(), player().Duration());
    }
}

// A jump past the last picture of a movie whose sound runs on names that picture and
// shows the time jumped to, though the engine's clock there is the sound's, which reads
// short of it after the jump (a sixth of a second here): also where the jump lands just
// past the picture's start, and where the length known yet is the picture's (an AVI's
// header), at which the jump stops. Played on from there, the time shown waits for the
// clock to reach it and then moves on; it never goes back.
TEST_F(MovieCommands, AJumpPastTheLastPictureNamesItThoughTheSoundsClockReadsShort)
{
    // The clock reads 0.16 seconds short after a jump. At 29.99 it reads 29.83, which would name
    // frame 745, although the last picture starts at 29.96. After a jump to 30 and a tenth played
    // it reads 29.94, so 30.000 stays on show; after half a second it reads 30.34 and has
    // overtaken the target.
    const struct {
        const char* name;
        bool lengthIsSound;
        double jump;
        double played;        // seconds played after the jump
        const char* frame;    // status panel 0
        const char* position; // panel 2
    } cases[] = {
        {"the length known is the picture's (AVI)", false, 31.5, 0, "{749}{750}", "0:00:30.000"},
        {"the length is the sound's (MP4)", true, 31.5, 0, "{749}{825}", "0:00:31.500"},
        {"just past the last picture's start", true, 29.99, 0, "{749}{825}", "0:00:29.990"},
        {"played on a tenth", false, 30, 0.1, "{749}{750}", "0:00:30.000"},
        {"played on half a second", true, 30, 0.5, "{749}{825}", "0:00:30.340"},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FakeMovie description = movieOf(30);
        description.soundPastPicture = 3;
        description.lengthIsSound = c.lengthIsSound;
        description.soundClockShortAfterSeek = 0.16;
        ASSERT_TRUE(open(movie(QStringLiteral("past%1.avi").arg(++n), description)));
        // Jumps through the program's own seek command and not the player, because the place
        // jumped to has to be remembered for the display.
        FormTavimor->Seek->SeekWithinMovie(c.jump);
        if (c.played > 0) {
            player().Play();
            engine().advance(c.played);
        }
        // Keeps what the jump itself may have shown out of the check, which is about the tick that
        // follows it.
        recorder->calls.clear();
        tick();
        EXPECT_EQ(lastStatus(0), QLatin1String(c.frame));
        EXPECT_EQ(lastStatus(2), QLatin1String(c.position));
        EXPECT_LE(player().CurrentPosition(), player().Duration());
    }
}

TEST(PositionPerMille, GuardsADurationOfZero)
{
    // The result is cut to a whole number: 12.34 of 100 is 123.4, so 123. A length of 0 or one
    // that is not a number gives 0 instead of a division without a usable result.
    EXPECT_EQ(PositionPerMille(0, 100), 0);
    EXPECT_EQ(PositionPerMille(100, 100), 1000);
    EXPECT_EQ(PositionPerMille(12.34, 100), 123);
    EXPECT_EQ(PositionPerMille(5, 0), 0);
    EXPECT_EQ(PositionPerMille(5, std::nan("")), 0);
}

TEST(CrashCheckpoint, ADueCheckpointWaitsForTheFirstTickThatMayWrite)
{
    // Ticks of 100 ms: (may write, due?) in order; a dialog is open during ticks 100 to 102.
    int elapsed = 0;
    int dueAt = -1;
    for (int tick = 1; tick <= 103 && dueAt < 0; ++tick) {
        const bool mayWrite = tick < 100 || tick > 102;
        // The function adds the tick to elapsed, which it changes in place, and sets it back to 0
        // when it reports a checkpoint due.
        if (CrashCheckpointDue(elapsed, 100, mayWrite))
            dueAt = tick;
        else if (tick == 100) {
            // 100 ticks of 100 ms reach the interval while the dialog is open. The time must be
            // kept here; starting again would put the checkpoint off by a whole interval.
            EXPECT_EQ(elapsed, CrashCheckpointInterval); // due but waiting
        }
    }
    EXPECT_EQ(dueAt, 103);
    // Back to 0, with the ticks spent waiting for the dialog not carried over into the next
    // interval.
    EXPECT_EQ(elapsed, 0);
    EXPECT_FALSE(CrashCheckpointDue(elapsed, 100, true)); // the next one a whole interval later
}

TEST(FullScreenPanelTick, ShowsOnALargeMoveClosesWhenResting)
{
    const QRect monitor(0, 0, 1920, 1080);
    const QRect panel(100, 900, 800, 100);
    // The cursor has to move more than 50 pixels between two ticks to open the panel. One pixel
    // still counts as resting and three wake it. A shown panel closes on the third resting tick,
    // unless the cursor is on it or it is blocked, and then the idle count stands still. A last
    // position of (-1, -1) means that none is known yet, so the first tick cannot look like a
    // large move.
    struct {
        const char* name;
        QPoint last;
        QPoint cursor;
        bool shown;
        bool blocked;
        int idle;
        PanelAction action;
        int idleAfter;
    } const cases[] = {
        {"51 pixels open it", {500, 500}, {551, 500}, false, false, 0, PanelAction::Show, 0},
        {"50 pixels do not", {500, 500}, {550, 500}, false, false, 0, PanelAction::None, 0},
        {"first tick never", {-1, -1}, {900, 900}, false, false, 0, PanelAction::None, 0},
        {"at rest outside counts", {500, 500}, {501, 501}, true, false, 0, PanelAction::None, 1},
        {"third resting tick closes", {500, 500}, {500, 500}, true, false, 2, PanelAction::Close, 0},
        {"a move wakes it", {500, 500}, {503, 500}, true, false, 2, PanelAction::None, 0},
        {"resting on the panel", {300, 950}, {300, 950}, true, false, 2, PanelAction::None, 2},
        {"resting on the panel's edge", {900, 1000}, {900, 1000}, true, false, 2, PanelAction::None, 2},
        {"blocked never closes", {500, 500}, {500, 500}, true, true, 2, PanelAction::None, 2},
        {"leaving the monitor closes", {500, 500}, {2500, 500}, true, false, 0, PanelAction::Close, 0},
        {"leaving the monitor, blocked", {500, 500}, {2500, 500}, true, true, 1, PanelAction::None, 1},
    };
    for (const auto& c : cases) {
        FullScreenPanelInput in;
        in.monitor = monitor;
        in.last = c.last;
        in.cursor = c.cursor;
        // A panel rectangle is given only when the panel is shown; leaving it unset is how the
        // input says there is none.
        if (c.shown)
            in.panel = panel;
        in.blocked = c.blocked;
        in.idleTicks = c.idle;
        const FullScreenPanelStep step = FullScreenPanelTick(in);
        // Compared as numbers so that a failed check prints readable values.
        EXPECT_EQ(int(step.action), int(c.action)) << c.name;
        EXPECT_EQ(step.idleTicks, c.idleAfter) << c.name;
    }

    // A move of 300 pixels each way, which would open the panel, so that whatever stops it below
    // is the one condition set.
    FullScreenPanelInput busy;
    busy.monitor = monitor;
    busy.last = {0, 0};
    busy.cursor = {300, 300};
    for (auto block : {&FullScreenPanelInput::videoDragActive, &FullScreenPanelInput::keyboardWalkRunning,
                       &FullScreenPanelInput::playerMinimized}) {
        // A fresh copy each time, so the flags are tried one by one and do not add up.
        FullScreenPanelInput in = busy;
        in.*block = true;
        EXPECT_EQ(int(FullScreenPanelTick(in).action), int(PanelAction::None));
    }
    // A count and not a flag, so it cannot be part of the loop above.
    busy.modalCount = 1;
    EXPECT_EQ(int(FullScreenPanelTick(busy).action), int(PanelAction::None));

    // A dialog opened over the picture keeps a shown panel up; leaving the monitor still
    // closes it.
    FullScreenPanelInput dialog;
    dialog.monitor = monitor;
    dialog.last = dialog.cursor = {500, 500};
    dialog.panel = panel;
    // Two idle ticks and a resting cursor would close the panel on this tick if no dialog were
    // open.
    dialog.idleTicks = 2;
    dialog.modalCount = 1;
    const FullScreenPanelStep kept = FullScreenPanelTick(dialog);
    EXPECT_EQ(int(kept.action), int(PanelAction::None));
    EXPECT_EQ(kept.idleTicks, 2);
    // A dialog is weaker than the blocked state of the table, which keeps the panel even when the
    // cursor has left the monitor.
    dialog.cursor = {2500, 500};
    EXPECT_EQ(int(FullScreenPanelTick(dialog).action), int(PanelAction::Close));
}

TEST_F(MovieCommands, StayOnTopTimerAppliesTheSettingSilentlyOnce)
{
    ini().isStayOnTop = true;
    // Made by hand and not started: the handler is called directly, and it has to find a timer to
    // give up.
    FormTavimor->StayOnTopTimer = new QTimer(FormTavimor);
    FormTavimor->StayOnTopTimerTimer();
    // The silence around the call keeps the setting from being announced as if the user had just
    // changed it.
    EXPECT_EQ(recorder->calls, (QStringList{"silence 1", "setStayOnTop 1", "silence 0"}));
    // The pointer is cleared by the handler, so the setting is applied once and not at each
    // interval.
    EXPECT_EQ(FormTavimor->StayOnTopTimer, nullptr);
}

} // namespace

// Movie facts and times in the windows, and the controls that follow the loaded movie.
#include "playback/moviedisplays.h"
#include "support/fakemoviedisplays.h"

#include <gtest/gtest.h>

namespace {

// Width is the value the tests vary: 0 stands for a movie without a picture, whatever the height
// says. The other facts keep their defaults.
MovieFacts picture(const char* file, int width)
{
    MovieFacts m;
    m.fileName = file;
    m.sourceWidth = width;
    m.sourceHeight = 480;
    return m;
}

TEST(MovieExtensionIndex, TableThenExtraList)
{
    struct {
        const char* name;
        QStringList extra;
        // Zero means an unknown type. A built-in type gives its place in the table, and otherwise
        // the place in the extra list counts from 1, so {"mkv", "XYZ"} gives 2 for clip.xyz. The
        // table is asked first: avi stays 2 even when it is also the first extra type. The two
        // ranges overlap, so the number alone does not tell which list matched. Case is ignored,
        // and just the last suffix of the file name counts, not one in a folder name.
        int index;
    } const cases[] = {
        {"film.AVI", {}, 2},          {"/m/song.Mp3", {}, 20},        {"/m/clip.xyz", {}, 0},
        {"clip.xyz", {"xyz"}, 1},     {"clip.xyz", {"mkv", "XYZ"}, 2}, {"clip.avi", {"avi"}, 2},
        {"noextension", {}, 0},       {"film.avi.bak", {}, 0},         {"/dir.avi/file", {}, 0},
        {"/m/a.wma", {}, 23},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MovieExtensionIndex(c.name, c.extra), c.index) << c.name;
}

// The length in status panel 3 reads in the milliseconds the position reads in (a hair
// below a whole one counting as it, a frame's start as its first whole one), so the
// position at the end reads as the length.
TEST(TimeDisplays, Duration)
{
    // The third case needs the exact ratio. Frame 113 starts at 113 * 1001 / 24000 = 4.71304 s,
    // and the first whole millisecond inside that frame is 4.714, not the nearest one, 4.713.
    const double ntsc = 24000 / 1001.0;
    const struct {
        double seconds;
        double fps;
        const char* shown;
        const char* status;
    } cases[] = {
        {3725.5, 25, "1:02:05", "1:02:05.500"},
        {10.04, 25, "0:00:10", "0:00:10.040"},
        {113 / ntsc, ntsc, "0:00:04", "0:00:04.714"},
    };
    for (const auto& c : cases) {
        FakeMovieDisplays d;
        ShowDuration(c.seconds, c.fps, d);
        // The short form drops the fraction instead of rounding: 3725.5 s is 1 h, 2 min and 5.5 s
        // and reads 1:02:05.
        EXPECT_EQ(d.timeDuration, c.shown);
        EXPECT_EQ(d.labels.value({MovieWindow::ControlPanel, "LabelDuration"}), c.shown);
        EXPECT_EQ(d.statusText.value(StatusPanel::Duration), c.status);
        // The position is set to the duration itself, and its status text must equal the one
        // ShowDuration wrote, although a different function makes it.
        PositionDisplayState end;
        end.movieOpen = true;
        end.fps = c.fps;
        end.duration = c.seconds;
        ShowPlaybackPosition(c.seconds, end, d);
        EXPECT_EQ(d.statusText.value(StatusPanel::Position), c.status);
    }
}

TEST(TimeDisplays, Position)
{
    struct {
        const char* name;
        double x;
        // In these rows the values are: movie open, display mode, duration, the player's own
        // position, the player's own length, full screen. Mode 1 shows elapsed time, while 0 and 2
        // show the time left, written with dashes. At 40 of 100 s that leaves 60 s, "0-01-00"; at
        // 105 s the result of -5 is held at zero. Without an open movie the position counts as 0,
        // so the time left is the whole 100 s, "0-01-40".
        PositionDisplayState state;
        const char* timeDisplay;
        const char* panelLabel;
        const char* statusPanel; // nullptr: left as it was
    } const cases[] = {
        {"Elapsed", 40, {true, 1, 100, 41.5, 99, false}, "0:00:40", "0:00:40", "0:00:40.000"},
        {"Remaining", 40, {true, 2, 100, 41.5, 99, false}, "0-01-00", "0:00:40", "0:00:40.000"},
        {"RemainingNeverNegative", 105, {true, 0, 100, 41.5, 99, false}, "0-00-00", "0:01:45", "0:01:45.000"},
        {"FullScreenLeavesPanel", 40, {true, 1, 100, 41.5, 99, true}, "0:00:40", "0:00:40", nullptr},
        {"NoMovieShowsZero", 40, {false, 2, 100, 41.5, 99, false}, "0-01-40", "0:00:00", "0:00:00.000"},
    };
    for (const auto& c : cases) {
        FakeMovieDisplays d;
        ShowPlaybackPosition(c.x, c.state, d);
        EXPECT_EQ(d.timeCurrent, QString(c.timeDisplay)) << c.name;
        EXPECT_EQ(d.labels.value({MovieWindow::ControlPanel, "LabelCurrent"}), QString(c.panelLabel)) << c.name;
        // Asks whether the key exists, not what it holds: in full screen the panel must not be
        // written at all, and value() would return an empty string for a missing key.
        EXPECT_EQ(d.statusText.contains(StatusPanel::Position), c.statusPanel != nullptr) << c.name;
        if (c.statusPanel) {
            EXPECT_EQ(d.statusText.value(StatusPanel::Position), QString(c.statusPanel)) << c.name;
        }
        // The bar takes the player's own position and duration.
        EXPECT_EQ(d.progressPosition, 41.5) << c.name;
        EXPECT_EQ(d.progressLength, 99) << c.name;
    }
}

TEST(MovieFacts, DetailsAndStatusPanels)
{
    // The two rates differ on purpose: 23.976 is the one displayed and 25.0 the one it is compared
    // with, which turns the panel red. The size comes in two spellings, with a space for the
    // details text and without one for the status panel.
    MovieFacts movie{"/films/film.avi", 512, 384, 23.976, 25.0, "698.4 MB", "698.4MB"};
    EXPECT_EQ(MovieDetailsText("XVID", movie), "     (XVID 512x384  23.976 fps)     698.4 MB");
    // An empty codec takes its separating space with it, so the bracket starts directly with the
    // picture size.
    EXPECT_EQ(MovieDetailsText("", movie), "     (512x384  23.976 fps)     698.4 MB");

    FakeMovieDisplays d;
    ShowMovieStatusPanels("XVID", movie, d);
    EXPECT_EQ(d.statusText.value(StatusPanel::Path), "/films/film.avi");
    EXPECT_EQ(d.statusText.value(StatusPanel::Size), "698.4MB");
    EXPECT_EQ(d.statusText.value(StatusPanel::Codec), "XVID");
    EXPECT_EQ(d.statusText.value(StatusPanel::Picture), "512x384");
    EXPECT_EQ(d.statusText.value(StatusPanel::FrameRate), "23.976fps");
    EXPECT_TRUE(d.statusRed.value(StatusPanel::FrameRate));

    // The same fake still holds red from the call above, so the check for false proves that the
    // mark is cleared, not just left unset. 25.0004 rounds to 25.000 and is displayed as 25.0.
    UpdateFpsStatusPanel(25.0004, 25.0, d); // equal to three decimals
    EXPECT_EQ(d.statusText.value(StatusPanel::FrameRate), "25.0fps");
    EXPECT_FALSE(d.statusRed.value(StatusPanel::FrameRate));
}

TEST(MovieCommands, EnabledWithTheMovie)
{
    const FakeMovieDisplays::Control previous{MovieWindow::Main, "TBXUstawpoprzedninapis1"};
    const FakeMovieDisplays::Control geometric{MovieWindow::Main, "TBXGeometryczneOp"};
    const FakeMovieDisplays::Control stop{MovieWindow::Main, "TBXStop1"};
    const FakeMovieDisplays::Control panelChapters{MovieWindow::ControlPanel, "TBXTBChapters"};

    FakeMovieDisplays d;
    // The arguments are: movie open, subtitles shown, and four times. The first and third times
    // belong to the subtitles, the second and fourth to the movie. Here 1 < 3 and 2 < 4, so both
    // pairs are in order.
    EnableMovieCommands(true, false, {1, 2, 3, 4}, d);
    // The map has one entry per control, so this is the number of distinct controls the call sets.
    // Adding or removing a movie command means changing it.
    EXPECT_EQ(d.enabled.size(), 48);
    EXPECT_TRUE(d.enabled.value(stop));
    EXPECT_TRUE(d.enabled.value(panelChapters));
    EXPECT_FALSE(d.enabled.value(previous)); // subtitles not shown
    EXPECT_TRUE(d.enabled.value(geometric));

    // The first time is now 3, equal to the third. Equal times therefore count as not in order,
    // because two identical points give nothing to scale by.
    EnableMovieCommands(true, true, {3, 2, 3, 4}, d); // subtitle times not in order
    EXPECT_TRUE(d.enabled.value(previous));
    EXPECT_FALSE(d.enabled.value(geometric));
    // Now the movie pair is 4 and 4 while the subtitle pair 1 and 3 is fine, so one bad pair is
    // enough to disable the command.
    EnableMovieCommands(true, true, {1, 4, 3, 4}, d); // movie times not in order
    EXPECT_FALSE(d.enabled.value(geometric));

    // Subtitles are shown and the times are in order, yet without a movie those no longer matter.
    // The map still has the entries from the calls above, so a control this call skipped would
    // show up as enabled.
    EnableMovieCommands(false, true, {1, 2, 3, 4}, d);
    for (auto it = d.enabled.cbegin(); it != d.enabled.cend(); ++it)
        EXPECT_FALSE(it.value()) << it.key().second.toStdString();
}

TEST(PlaybackControls, LogoAndPictures)
{
    // The last two rows differ only in the file name. With no picture width, the extension decides
    // between a sound file, which gets the music image and the logo, and a video whose picture is
    // missing, which gets the no-video image.
    struct {
        const char* name;
        bool enable;
        int width;
        const char* file;
        bool logoPanel, noVideo, music, logo;
    } const cases[] = {
        {"NoMovie", false, 0, "", true, false, false, true},
        {"Picture", true, 640, "/m/film.avi", false, false, false, false},
        {"SoundFile", true, 0, "/m/song.mp3", true, false, true, true},
        {"VideoWithoutPicture", true, 0, "/m/film.avi", true, true, false, false},
    };
    for (const auto& c : cases) {
        FakeMovieDisplays d;
        EnablePlaybackControls(c.enable, picture(c.file, c.width), false, {}, d);
        EXPECT_EQ(d.visible.value({MovieWindow::Player, "PanelTavimorLogo"}), c.logoPanel) << c.name;
        // With a picture the logo panel is hidden and the image inside it is left untouched. That
        // is tested with contains(), since value() gives false both for a hidden control and for
        // one never set.
        if (c.enable && c.width) {
            EXPECT_FALSE(d.visible.contains({MovieWindow::Player, "ImageNoVideo"})) << c.name;
            continue;
        }
        EXPECT_EQ(d.visible.value({MovieWindow::Player, "ImageNoVideo"}), c.noVideo) << c.name;
        EXPECT_EQ(d.visible.value({MovieWindow::Player, "ImageMusic"}), c.music) << c.name;
        EXPECT_EQ(d.visible.value({MovieWindow::Player, "ImageTavimorLogo"}), c.logo) << c.name;
    }
}

TEST(PlaybackControls, EnabledStates)
{
    FakeMovieDisplays d;
    // The third argument tells that the playlist holds several entries; it affects the folder
    // playback commands checked below, not the ordinary controls.
    EnablePlaybackControls(true, picture("/m/film.avi", 640), true, {}, d);
    EXPECT_TRUE(d.enabled.value({MovieWindow::ControlPanel, "TBXItemPause"}));
    EXPECT_TRUE(d.enabled.value({MovieWindow::SliderPanel, "KVTrackBarSubtitlesWidth"}));
    EXPECT_TRUE(d.enabled.value({MovieWindow::Main, "TBXZamknijplikwideo1"}));
    // Folder playback is off while the playlist holds several entries.
    EXPECT_FALSE(d.enabled.value({MovieWindow::Player, "TBXItemContFile"}));
    EXPECT_FALSE(d.enabled.value({MovieWindow::Main, "TBXOdtwarzajWszystkieFilmyWKatalogu"}));
    // Volume is not tied to a loaded movie, so the call must leave this control out altogether
    // instead of setting it to some state.
    EXPECT_FALSE(d.enabled.contains({MovieWindow::SliderPanel, "KVTrackBarVolume"}));

    // Same movie with a single playlist entry: folder playback goes from off to on in the same
    // fake.
    EnablePlaybackControls(true, picture("/m/film.avi", 640), false, {}, d);
    EXPECT_TRUE(d.enabled.value({MovieWindow::Player, "TBXItemContFile"}));
    // Closing the movie switches folder playback off again although the playlist condition still
    // allows it, so both conditions have to hold.
    EnablePlaybackControls(false, MovieFacts(), false, {}, d);
    EXPECT_FALSE(d.enabled.value({MovieWindow::Player, "KVTrackBarTrack"}));
    EXPECT_FALSE(d.enabled.value({MovieWindow::Player, "TBXItemContFile"}));
}

} // namespace

// The open movie's session without a window: a rate in use reaches the program's record
// and gives the frame count over the movie's length.
#include "mainwindow/moviesession.h"
#include "settings/tappinfo.h"

#include <gtest/gtest.h>

namespace {

TEST(MovieSession, ARateInUseReachesTheProgramsRecordAndCountsTheFramesOfTheLength)
{
    TAppInfo info;
    TAppInfo* const saved = AppInfo;
    AppInfo = &info;
    struct Case {
        double duration;
        double fps;
        int frames;
    } cases[] = {{100, 25, 2500}, {100, 23.976, 2397}, {0, 25, 0}, {10, 0, 0}};
    for (const Case& c : cases) {
        MovieSession movie;
        movie.Duration = c.duration;
        movie.FrameCount = -1;
        movie.UseFrameRate(c.fps);
        EXPECT_EQ(movie.Fps, c.fps);
        EXPECT_EQ(info.Fps, c.fps);
        EXPECT_EQ(movie.FrameCount, c.frames) << c.duration << ' ' << c.fps;
    }
    AppInfo = saved;
}

} // namespace

// The open movie: its frame rate in use and the frame count that follows from it.
#include "mainwindow/moviesession.h"

#include "engine/texthelpers.h"
#include "mainwindow/moviecommands.h"
#include "platform/playerbackend.h"
#include "playback/mediaplayernew.h"
#include "settings/tappinfo.h"

void MovieSession::SetFps(double fps)
{
    Fps = fps;
    AppInfo->Fps = fps;
}

void MovieSession::CountFrames()
{
    FrameCount = FrameAtTime(Duration, Fps);
}

void MovieSession::UseFrameRate(double fps)
{
    SetFps(fps);
    CountFrames();
}

double MovieSession::DetectFrameRate(TMediaPlayerNew& player)
{
    // In display mode 1 the player gives the length in frames.
    player.SetDisplayMode(1);
    FrameCount = TruncToInt(player.Duration());
    player.SetDisplayMode(0);
    Duration = player.Duration();
    const double containerFps = player.OpenState() != 0 ? player.backend()->frameRate() : 0.0;
    return MovieFrameRate(containerFps, FrameCount, Duration);
}

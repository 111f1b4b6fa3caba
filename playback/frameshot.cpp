// Frame shots from the player's engine.
#include "playback/frameshot.h"

#include "platform/playerbackend.h"
#include "playback/mediaplayernew.h"

// Holds a playing movie still while the engine's picture is read, then resumes it; a play state
// outside 0 to 2 gives a null image before the engine is asked.
QImage CaptureVideoFrame(TMediaPlayerNew* player)
{
    if (!player || player->OpenState() == PlayerOpenState::Closed || !player->backend())
        return {};
    const int state = player->PlayState();
    if (state < 0 || state > 2)
        return {};
    const bool playing = state == 2;
    if (playing)
        player->Pause();
    QImage image = player->backend()->screenshot();
    if (playing)
        player->Play();
    return image;
}

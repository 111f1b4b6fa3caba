#pragma once
// Whether the player window's control holds an open movie: it exists and its open state is
// not 0. The one test the window and its command objects make of it.

#include "playback/mediaplayernew.h"

inline bool MovieLoaded(const TMediaPlayerNew* player)
{
    return player && player->OpenState() != 0;
}

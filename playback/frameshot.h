#pragma once
// Taking a frame shot of the player's movie.

#include <QImage>

class TMediaPlayerNew;

// The picture at the player's position at the movie's own size. A playing movie is
// paused for the shot and plays again afterwards; a paused or stopped one stays as it
// is. Null without a player, a movie or a picture.
QImage CaptureVideoFrame(TMediaPlayerNew* player);

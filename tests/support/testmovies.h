#pragma once
// Short test movies made at test time with ffmpeg's lavfi sources into the build tree.
// Each is made once and reused by later tests and runs.

#include <QString>

namespace TestMovies {

// A 10-second 320x240 25 fps clip (test picture, numbered frames) with a 440 Hz tone, AVI.
QString clip10s();
// A 100.02-second 320x240 25 fps clip with a tone, AVI.
QString clip100s();
// A clip of the given length, size, rate and container extension ("avi", "mkv", "mp4"),
// with or without sound. Empty when ffmpeg failed.
QString make(const QString& name, double seconds, int width, int height, double fps,
             bool withAudio, const QString& extension = QStringLiteral("avi"));

// The folder the clips are made in.
QString dataDir();

} // namespace TestMovies

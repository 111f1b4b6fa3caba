#pragma once
// Short test movies made at test time with ffmpeg's lavfi sources into the build tree.
// Each is made once and reused by later tests and runs.

#include <QString>

class QImage;

namespace TestMovies {

// A 10-second 320x240 25 fps clip (test picture, numbered frames) with a 440 Hz tone, AVI.
QString clip10s();
// A 100.02-second 320x240 25 fps clip with a tone, AVI.
QString clip100s();
// A clip of the given length, size, rate and container extension ("avi", "mkv", "mp4"),
// with or without sound. Empty when ffmpeg failed.
QString make(const QString& name, double seconds, int width, int height, double fps,
             bool withAudio, const QString& extension = QStringLiteral("avi"));

// The sound of a numbered clip: none, or a 440 Hz tone as PCM or MP3. ffmpeg delays the
// picture of an AVI file by the MP3 encoder's delay of the sound, rounded to a whole frame
// (an empty frame after the first): there frame k (k from 1) shows the number k - 1.
enum class NumberedSound { None, Pcm, Mp3 };
// A 10-second 320x240 25 fps AVI clip whose frames show their number, counted from 0 as
// ffmpeg made them, in ten black or white blocks of 64 x 120 pixels (white: the bit is set;
// bits 0 to 4 in the top row from the left, 5 to 9 below).
QString numbered(NumberedSound sound);
// A numbered clip whose sound runs on past its picture: 750 frames (30 seconds) and a tone
// of 33 seconds, in an MP4 (AAC sound), Matroska (Vorbis) or AVI (PCM) file by the
// extension. The AVI's header gives the picture's length; the others give the sound's.
QString numberedWithLongerSound(const QString& extension);
// The number a picture of a numbered clip shows (the picture scaled to any size); -1 for
// no picture.
int NumberShown(const QImage& picture);

// The folder the clips are made in.
QString dataDir();

} // namespace TestMovies

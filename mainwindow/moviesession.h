#pragma once
// The open movie of the main window: its frame rate, length and frame count, the rate
// detected when it was opened and its codec tag. The player window plays the movie; the
// window owns one session and keeps it with the movie it opens and closes.

#include <QString>

class MovieSession {
public:
    double Fps = 0;        // frame rate in use (0 until known)
    double Duration = 0;   // length in seconds (0 without a movie)
    int FrameCount = 0;
    // The frame rate detected from the open movie; Fps differs from it when the user or
    // the per-movie file chose another.
    double DetectedFps = 0;
    // The codec tag of the open movie's file.
    QString CodecTag;
    // Set while a newly opened movie is applied: the picture transform neither pauses nor
    // draws its guide lines meanwhile.
    bool Opening = false;
};

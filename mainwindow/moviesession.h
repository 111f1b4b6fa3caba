#pragma once
// The open movie of the main window: its frame rate, length and frame count, the rate
// detected when it was opened, its codec tag and the delay measurements taken on it. The
// player window plays the movie; the window owns one session and keeps it with the movie
// it opens and closes.

#include "engine/moviedesc.h"
#include "mainwindow/delaymeasurement.h"

#include <QString>

class TMediaPlayerNew;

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
    // The open movie described as texts (file, tag, resolution, rate, size); built with the
    // movie-information line, written into SAMI exports and the per-movie file.
    TSDesc Desc;
    // Set while a newly opened movie is applied: the picture transform neither pauses nor
    // draws its guide lines meanwhile.
    bool Opening = false;
    // The movie came from a command line (this start's, or one a later start handed over),
    // not from a dialog or a drop: the program may close after it only then, as an option.
    bool OpenedFromCommandLine = false;
    // The delay measurements taken on the movie.
    MeasuredDelays Delays;
    // The main timer paused playback because a modal window was open; closing the movie
    // forgets it.
    bool PausedByModal = false;
    // Timer intervals summed since the last crash-resume checkpoint of the movie's
    // position, in milliseconds.
    int CrashCheckpointElapsed = 0;

    // Makes a rate the frame rate in use, here and in the program's record the dialogs
    // read (TAppInfo::Fps); 0 for none.
    void SetFps(double fps);
    // The frame count the rate in use gives over the movie's length.
    void CountFrames();
    // A rate chosen for the open movie: the rate in use, and the frame count it gives.
    void UseFrameRate(double fps);
    // Reads the length and frame count of the movie the player has just opened and returns
    // the frame rate the open takes (see MovieFrameRate); sets nothing else.
    double DetectFrameRate(TMediaPlayerNew& player);
};

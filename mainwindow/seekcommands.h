#pragma once
// The movie's position and the editor: seeking within the open movie, the movie time
// written into the caret line, and the delay measurements taken at the caret line with
// what the two-point re-timing keeps of its last run.

#include "mainwindow/commandcontext.h"

#include <QPointer>
#include <functional>

class FullScreenController;
class TMediaPlayerNew;

class SeekCommands {
public:
    // What the commands ask of the main window.
    struct WindowServices {
        std::function<bool()> ensureFrameRate;          // a frame rate known or given by the user
        std::function<void()> resyncSubtitles;          // the subtitle scheduler searches again
        std::function<void(bool inOrder)> delayMeasured; // a measurement was taken; both in order or not
    };
    SeekCommands(const CommandContext& context, QPointer<TMediaPlayerNew>& player, const FullScreenController& screen,
                 WindowServices services);

    // The player's position clamped to the open movie and set; nothing without a movie or
    // for a time that is no number.
    void SeekWithinMovie(double seconds);
    // The movie time into the caret line as its start or end (not in full screen).
    void InsertMovieTime(bool asEnd);
    // The start or end delay measured at the caret line against the movie's position; a
    // line that cannot be measured gives a warning.
    void TakeDelayMeasurement(bool isEnd);

    // The re-timing dialog's two "from / to the measured line" boxes, kept for its next run.
    bool RetimeFromMeasuredLine = false;
    bool RetimeToMeasuredLine = false;

private:
    bool movieLoaded() const;

    CommandContext ctx_;
    QPointer<TMediaPlayerNew>& player_;
    const FullScreenController& screen_;
    WindowServices services_;
};

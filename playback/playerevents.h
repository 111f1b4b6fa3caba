#pragma once
// What happens when a movie ends: the next playlist entry, the next file of the folder,
// the next part of a multi-part movie, the power-off countdown, repeat, or closing the
// program, in that order and under the settings; and reopening the last movie at its
// saved position when Play is pressed with no movie loaded.

class PlayerHost;
class TMediaPlayerNew;

class PlayerEvents {
public:
    PlayerEvents(PlayerHost& host, TMediaPlayerNew& player);

    // The player's end-of-stream event; also run when a movie given on the command line
    // did not open and after the playing file was deleted, to go on with the next one.
    void PlayerEndOfStream();
    // Opens the next (or previous) media file of the movie's folder in the folder order,
    // skipping files that do not open; announces the step when it ended on another file.
    // False when the folder held no such file to try (none other, or none before the end
    // without Repeat).
    bool OpenNeighbourFile(bool forward);
    // Opens the next part of a multi-part movie with matching subtitles; false when there
    // is no next part.
    bool OpenNextPart();
    // Closes the program after the movie when the settings ask for it.
    void CloseAfterMovie();
    // Play with no movie loaded: the last movie at its saved position with its subtitles
    // (true), else the movie shown in the status bar (false).
    bool ReopenLastMovie();

private:
    bool movieLoaded() const;

    PlayerHost& host_;
    TMediaPlayerNew& player_;
};

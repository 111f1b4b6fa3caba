#pragma once
// Folder playback: stepping through the playlist or the movie's folder (with a movie the
// next one opens, without one it only becomes the file Play opens), and deleting the
// playing file.

#include "mainwindow/commandcontext.h"

#include <QPointer>
#include <QString>
#include <functional>

class MovieCommands;
class PlayerEvents;
class QLabel;
class TMediaPlayerNew;

class FolderCommands {
public:
    // What the commands ask of the main window.
    struct WindowServices {
        std::function<QLabel*(int)> statusPanel;       // a status-bar panel
        std::function<void(bool)> enablePlayCommands;  // the Play items
        std::function<PlayerEvents&()> events;         // the end of a movie
        std::function<void()> endOfStream;             // the player's end-of-stream handler
    };
    FolderCommands(const CommandContext& context, QPointer<TMediaPlayerNew>& player, MovieCommands& movies,
                   WindowServices services);

    // The next (forward) or previous file of the playlist or the movie's folder; with
    // tellNone, a folder without such a file (of the built-in types or the user's extra
    // ones) is told.
    void StepToNeighbourFile(bool forward, bool tellNone = true);
    // Status panels 4 and 5: the file the next Play opens and its size.
    void ShowFileToPlay(const QString& path);
    // Asks, then moves the playing file to the trash (or deletes it): playback goes on
    // with the next file, and a file that cannot be deleted is opened again where it was.
    void DeletePlayingMovie();

private:
    bool movieLoaded() const;
    // The message of a step that found no next (previous) movie file beside a path: the
    // folder, the types looked for and where the user adds one.
    void tellNoNeighbourFile(const QString& path, bool forward);

    CommandContext ctx_;
    QPointer<TMediaPlayerNew>& player_;
    MovieCommands& movies_;
    WindowServices services_;
};

#pragma once
// What the windows drawn over the picture (the four subtitle windows, the on-screen
// message and the full-screen progress) read of the player window and the main window,
// and where they pass the keys, wheel turns and mouse actions they receive: the ports of
// their roles and, of their own, the movie and the player window. The main window
// implements it; tests use a recording fake.

#include "playback/ports.h"
#include "playback/subtitleplacement.h"

#include <Qt>

class OverlayHost : public virtual MainWindowPort,
                    public virtual VideoLayoutPort,
                    public virtual AppStatePort,
                    public virtual SubtitleDocumentPort,
                    public virtual ControlPanelPort {
public:
    // A player control is attached to the main window.
    virtual bool playerAttached() const = 0;
    // The player's open state is not 0.
    virtual bool movieLoaded() const = 0;
    // Position and length of the open movie in seconds.
    virtual double position() const = 0;
    virtual double duration() const = 0;
    // The player window in the overlays' parent coordinates, its video area and control
    // strip, and whether the movie has a picture.
    virtual PlayerFrame playerFrame() const = 0;
    // Height of the player window's logo panel when that is visible, else of its video area.
    virtual int logoOrVideoHeight() const = 0;
    // Picture height / 256 (1 without a movie).
    virtual double videoHeightScale() const = 0;
    // A font size scaled with the picture like the subtitle font.
    virtual int scaledFontSize(int size) const = 0;

    // Mouse actions go to the player window. `pos` is in the player window's coordinates.
    enum class Mouse { Down, Move, Up, DoubleClick };
    // Over the on-screen message: as over the video.
    virtual void playerMouse(Mouse action, Qt::MouseButton button, Qt::MouseButtons buttons,
                             Qt::KeyboardModifiers shift, QPoint pos) = 0;
    // Over a subtitle: down starts a mouse transformation, move continues it (Alt makes it
    // act on the subtitles), up ends it.
    virtual void subtitleMouse(Mouse action, Qt::MouseButton button, Qt::MouseButtons buttons,
                               Qt::KeyboardModifiers shift, QPoint pos) = 0;
};

#pragma once
// What the windows drawn over the picture (the four subtitle windows and the on-screen
// message) read of the player window and the main window, and where they pass the keys,
// wheel turns and mouse actions they receive. The main window implements it; tests use
// a recording fake.

#include "playback/subtitleplacement.h"

#include <Qt>

class QKeyEvent;
class QWheelEvent;
struct TIni;
struct TAppInfo;

class OverlayHost {
public:
    virtual ~OverlayHost() = default;

    virtual const TIni& ini() const = 0;
    virtual const TAppInfo& appInfo() const = 0;

    // A player control is attached to the main window.
    virtual bool playerAttached() const = 0;
    // The player's open state is not 0.
    virtual bool movieLoaded() const = 0;
    // Position and length of the open movie in seconds.
    virtual double position() const = 0;
    virtual double duration() const = 0;
    virtual bool fullScreen() const = 0;
    // The view is compact (CompactMode not 0).
    virtual bool compactView() const = 0;
    // The player window in the overlays' parent coordinates, its video area and control
    // strip, and whether the movie has a picture.
    virtual PlayerFrame playerFrame() const = 0;
    // Height of the player window's logo panel when that is visible, else of its video area.
    virtual int logoOrVideoHeight() const = 0;
    // Picture height / 256 (1 without a movie).
    virtual double videoHeightScale() const = 0;
    // A font size scaled with the picture like the subtitle font.
    virtual int scaledFontSize(int size) const = 0;
    // The format code of the editor text.
    virtual int subtitleFormat() const = 0;
    // The control panel's sliders are being moved to stored values.
    virtual bool ignoreSliderEvents() const = 0;

    // Keys and wheel turns go to the main window's handlers.
    virtual void hotKey(QKeyEvent* event) = 0;
    virtual void mouseWheel(QWheelEvent* event) = 0;

    // Mouse actions go to the player window. `pos` is in the player window's coordinates.
    enum class Mouse { Down, Move, Up, DoubleClick };
    // Over the on-screen message: as over the video.
    virtual void playerMouse(Mouse action, Qt::MouseButton button, Qt::MouseButtons buttons,
                             Qt::KeyboardModifiers shift, QPoint pos) = 0;
    // Over a subtitle: down starts a mouse transformation, move continues it (Alt makes it
    // act on the subtitles), up ends it.
    virtual void subtitleMouse(Mouse action, Qt::MouseButton button, Qt::MouseButtons buttons,
                               Qt::KeyboardModifiers shift, QPoint pos) = 0;
    // The main window takes the keyboard focus.
    virtual void focusMainWindow() = 0;
    // Switches full screen on or off (not forced).
    virtual void setFullScreen(bool on) = 0;
};

/*
 * Answers the overlays' questions from public fields a test can change at any moment, while
 * settings and the call record come from the ports base. Mouse actions go into the same list as
 * the port commands, so their relative order can be checked.
 */
#pragma once
// An overlay host: the fake ports, the player window's state to set, and the mouse
// actions the overlays pass on recorded as lines.

#include "playback/overlayhost.h"
#include "fakeports.h"

class FakeOverlayHost : public OverlayHost, public FakePorts {
public:
    bool attached = true;
    bool loaded = true;
    double pos = 0.0;
    double length = 100.0;
    PlayerFrame frame{QRect(0, 0, 800, 600), 0, 560, 40, true};
    int logoHeight = 560;
    double heightScale = 1.0;
    Qt::KeyboardModifiers lastShift;

    bool playerAttached() const override { return attached; }
    bool movieLoaded() const override { return loaded; }
    double position() const override { return pos; }
    double duration() const override { return length; }
    PlayerFrame playerFrame() const override { return frame; }
    int logoOrVideoHeight() const override { return logoHeight; }
    double videoHeightScale() const override { return heightScale; }
    // The setting is only a lower bound: with a minimum of 12, size 8 becomes 12 and size 20 stays
    // 20.
    int scaledFontSize(int size) const override { return std::max(size, settings.ScalledFonts_MinSize); }
    // Button, held buttons and point are dropped. lastShift is shared with subtitleMouse, so it
    // holds the modifiers of whichever came last.
    void playerMouse(Mouse action, Qt::MouseButton, Qt::MouseButtons, Qt::KeyboardModifiers shift, QPoint) override
    {
        calls << QStringLiteral("player %1").arg(int(action));
        lastShift = shift;
    }
    void subtitleMouse(Mouse action, Qt::MouseButton, Qt::MouseButtons, Qt::KeyboardModifiers shift,
                       QPoint) override
    {
        calls << QStringLiteral("subtitle %1").arg(int(action));
        lastShift = shift;
    }
};

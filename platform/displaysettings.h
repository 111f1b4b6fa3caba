#pragma once
// The screen's display modes and the monitors: listing the modes of the primary monitor,
// reading the one in effect and switching to another for the time the program shows a
// movie full screen (never stored as the desktop's setting), and the rectangles of the
// monitors, the primary one first. On X11 this is XRandR.
//
// The X server keeps a mode the program set after the program has died, so the Linux
// part restores the mode in effect before the first change when the process ends,
// normally or by a fatal signal, unless the program restored it itself.

#include <QList>
#include <QRect>
#include <QStringList>

struct DisplayMode {
    int width = 0;
    int height = 0;
    int bitsPerPixel = 0;
    int refreshRate = 0; // Hz; 0 when unknown
    bool operator==(const DisplayMode&) const = default;
};

class DisplaySettings {
public:
    virtual ~DisplaySettings() = default;
    // Every mode of the primary monitor, in the order the system lists them.
    virtual QList<DisplayMode> modes() const = 0;
    // The mode in effect on the primary monitor (all 0 when it cannot be read).
    virtual DisplayMode currentMode() const = 0;
    // Switches the primary monitor to the mode; a value of 0 or less keeps the current
    // one. True when the system took the mode. A refused mode leaves the screen as it was.
    virtual bool setMode(const DisplayMode& mode) = 0;
    // The rectangles of the monitors in desktop coordinates, the primary monitor first;
    // never empty while a screen exists.
    virtual QList<QRect> monitors() const = 0;
};

class XRandrDisplaySettings final : public DisplaySettings {
public:
    QList<DisplayMode> modes() const override;
    DisplayMode currentMode() const override;
    bool setMode(const DisplayMode& mode) override;
    QList<QRect> monitors() const override;
};

// Records the mode changes as "setMode WxHxB@R" and keeps the mode in effect; a mode
// whose size is not among the listed modes is refused.
class FakeDisplaySettings final : public DisplaySettings {
public:
    QList<DisplayMode> modes() const override { return listed; }
    DisplayMode currentMode() const override { return current; }
    bool setMode(const DisplayMode& mode) override;
    QList<QRect> monitors() const override { return screens; }

    QList<DisplayMode> listed{{1024, 768, 32, 60}, {800, 600, 32, 60}, {640, 480, 32, 60}};
    DisplayMode current{1024, 768, 32, 60};
    QList<QRect> screens{QRect(0, 0, 1024, 768)};
    QStringList calls;
};

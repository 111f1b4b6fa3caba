#pragma once
// Full screen of the main window: whether it is on, what leaving puts back (the window's
// place and state, its bars and toolbars, the editor), the display mode changed for the
// picture on entering and put back on leaving, the list of the display's modes and the
// mouse cursor hidden over the picture. The main window owns one controller and does the
// window's part around it; the controller knows no window, only the display settings of
// the platform.

#include "mainwindow/displaymodes.h"

#include <QList>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QSize>

class QToolBar;
struct TIni;

class FullScreenController {
public:
    // The window covers a monitor with only the picture shown.
    bool FullScreen = false;

    // What leaving full screen puts back, kept on entering.
    struct WindowedState {
        QRect geometry;
        Qt::WindowStates states;
        bool menuBar = true;
        bool statusBar = true;
        bool editor = true;
        QList<QPointer<QToolBar>> toolBars; // the toolbars that were shown
    } Windowed;
    // The editor setting before full screen switched the editor off.
    bool SavedEditorEnabled = false;
    // The monitor full screen uses (the one chosen may be absent).
    int Monitor = 0;

    // What the main timer's ticks in full screen saw of the mouse: the cursor at the
    // previous tick (an x of -1 for none yet), the ticks it rested outside the panels,
    // and whether the timer showed the cursor because a window was open over the picture.
    QPoint LastCursorPos{-1, -1};
    int PanelIdleTicks = 0;
    bool CursorShownForWindows = false;

    // Whether a switch to `on` goes ahead: entering is refused in embedded mode, while a
    // modal window is open (unless forced) and when full screen is on already (a second
    // switch would overwrite what leaving puts back). Leaving always goes ahead.
    bool MaySwitch(bool on, bool pluginMode, bool force, int modalCount) const;
    // The window's bounds before full screen: those kept on entering, `current` until it
    // ever was.
    QRect BoundsBefore(const QRect& current) const;

    // Every mode of the display, listed on first need; freed at the end. KnownModes: the
    // list as it stands, empty until first needed.
    const DisplayModeList& Modes();
    const DisplayModeList& KnownModes() const { return m_modes; }
    void FreeModes();
    // The mode in effect when full screen started.
    void RememberMode(const DisplayMode& mode) { m_savedMode = mode; }
    const DisplayMode& SavedMode() const { return m_savedMode; }
    // Sets the mode the [Resolution] settings choose for a picture of this size (none
    // without a movie) at this refresh rate; returns the mode in effect after, whether
    // the display took the new one or not.
    DisplayMode ChangeMode(const TIni& ini, QSize picture, int refreshRate);
    // Puts back the mode ChangeMode changed, whatever monitor full screen uses now; false
    // when it changed none.
    bool RestoreMode();

    // The cursor over the picture: true when it was shown (hidden) and the call changes it.
    bool HideCursor();
    bool ShowCursor();

private:
    DisplayModeList m_modes;
    DisplayMode m_savedMode;
    bool m_modeChanged = false;
    bool m_cursorHidden = false;
};

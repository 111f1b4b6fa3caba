#pragma once
// The windows the program shows over its main window (the playlist, the control panel and
// its slider panel) stay above it, the full-screen picture too. A window manager keeps a
// window above the one it belongs to, which Qt names when the native window is mapped, and
// links the two only when both are up. The main window's native window is made anew when
// the picture's surface first comes, so a window shown before that names one that is gone,
// and a window shown in the same turn as the main window is mapped before it.

class QWidget;

// Called when the window is shown: names the window its parent's window is now, and once
// both are up (mapped by the window manager, which may be many turns later on a loaded
// machine) names it again to the window manager and raises the window.
void ShowAboveOwner(QWidget& window);

// The owner's native window was made anew: its shown tool windows are named to it again
// and raised.
void KeepOwnedWindowsAbove(QWidget& owner);

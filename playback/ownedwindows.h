#pragma once
// The windows the program shows over its main window (the playlist, the control panel and
// its slider panel) stay above it, the full-screen picture too. A window manager keeps a
// window above the one it belongs to, which Qt names when the native window is shown. The
// main window's native window is made anew when the picture's surface first comes, so a
// window made before that would name the one that is gone, and a window manager stacks a
// window shown before or below the one with the focus underneath it.

class QWidget;

// Called when the window is shown: names the window its parent's window is now, and has
// the window raised once it is up.
void ShowAboveOwner(QWidget& window);

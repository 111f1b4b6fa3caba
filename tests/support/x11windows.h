#pragma once
// Looking at other programs' windows on the X display: the tests use it to find the
// program's main window and close it as a window manager would (WM_DELETE_WINDOW).

#include <QList>
#include <QSize>
#include <QString>
#include <QStringList>

namespace X11Windows {

struct ShownWindow {
    quint32 id;
    QString title;
};

// Whether a window manager manages the display.
bool windowManagerPresent();

// Every shown top-level window of the display, with its title.
QList<ShownWindow> shownWindows();

// A shown top-level window whose title (_NET_WM_NAME) begins with `prefix`; 0 when none.
quint32 findShownWindow(const QString& prefix);

// Asks the window's program to close it; false without an X display.
bool requestClose(quint32 window);

// The window's size; empty without an X display or such a window.
QSize windowSize(quint32 window);

// Presses the keys named by their X key names ("Control_L", "KP_Divide") in order and lets
// them go in the other order, through the X server as a keyboard does, so the key events
// reach the window with the keyboard focus with their X key codes. False without an X
// display, its XTest extension or a key of such a name.
bool pressKeys(const QStringList& keyNames);

} // namespace X11Windows

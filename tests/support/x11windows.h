#pragma once
// Looking at other programs' windows on the X display: the tests use it to find the
// program's main window and close it as a window manager would (WM_DELETE_WINDOW).

#include <QList>
#include <QRect>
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

// The window's inner area on the screen (root coordinates); empty without an X display or
// such a window.
QRect windowRect(quint32 window);

// The window with the frame the window manager draws around it (its _NET_FRAME_EXTENTS
// around its inner area); the inner area without a frame or a window manager.
QRect frameRect(quint32 window);

// The top-level windows the window manager manages, from the bottom of its stack to the
// top (its _NET_CLIENT_LIST_STACKING); empty without one.
QList<quint32> stackingOrder();

// The window a window names as the one it belongs to (its WM_TRANSIENT_FOR); 0 when none.
quint32 owner(quint32 window);

// Both windows are managed and `upper` lies above `lower` in the window manager's stack.
bool isAbove(quint32 upper, quint32 lower);

// Asks the window manager to bring the window to the front with the keyboard, as a click
// on it or a task bar does (_NET_ACTIVE_WINDOW); false without an X display.
bool activate(quint32 window);

// The window the window manager names active; 0 when none.
quint32 activeWindow();

// The text another program holds on the clipboard (the CLIPBOARD selection as UTF-8), read
// on a connection of its own as any other program reads it; empty when none holds one or
// it does not answer within `boundMs`.
QString clipboardText(int boundMs = 5000);

// The windows that own the clipboard and the primary selection, in that order (0 where
// nobody does); empty without an X display.
QList<quint32> selectionOwners();

// Another program takes the clipboard and the primary selection and ends, leaving both
// without an owner. False without an X display.
bool takeSelectionsAndEnd();

} // namespace X11Windows

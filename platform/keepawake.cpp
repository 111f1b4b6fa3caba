// The Shift tap through XTest on the application's X connection.
#include "platform/keepawake.h"

#include "platform/x11link.h"

#include <QGuiApplication>

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

// Sends a left Shift press and release to the X server, doing nothing when the keyboard map has no
// key for it.
void XTestKeepAwakeKey::tapShift()
{
    Display* display = X11Display();
    if (!display)
        return;
    int eventBase = 0, errorBase = 0, major = 0, minor = 0;
    if (!XTestQueryExtension(display, &eventBase, &errorBase, &major, &minor))
        return;
    const KeyCode shift = XKeysymToKeycode(display, XK_Shift_L);
    if (shift == 0)
        return;
    XTestFakeKeyEvent(display, shift, True, CurrentTime);
    XTestFakeKeyEvent(display, shift, False, CurrentTime);
    // Xlib buffers requests, so without the flush the tap could wait for later traffic.
    XFlush(display);
}

#pragma once
// What the X11 parts of this folder share (for the files of platform/ and the tests' X11
// helpers only: it exposes xcb): the application's connection, atoms and list properties
// by name, and a request to the window manager about a window.

#include "platform/x11link.h"

#include <QList>
#include <array>
#include <xcb/xcb.h>

// The root window of the application's screen (its display's default one).
xcb_window_t X11Root(xcb_connection_t* c);
// The atom of that name; XCB_ATOM_NONE when the server has none.
xcb_atom_t X11Atom(xcb_connection_t* c, const char* name);
// The values of a window's 32-bit list property of that type; empty when it has none.
QList<quint32> X11ListProperty(xcb_connection_t* c, xcb_window_t window, xcb_atom_t property, xcb_atom_t type);
// A window manager manages the display now: its check window names itself (a property
// left by one that ended names a window that is gone).
bool X11WindowManagerRuns(xcb_connection_t* c);
// Sends the window manager a client message of that type about the window, as the
// desktop's specifications ask: to the root window, for whoever redirects its children.
void X11AskWindowManager(xcb_connection_t* c, xcb_window_t window, const char* type,
                         const std::array<quint32, 5>& data = {});

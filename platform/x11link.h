#pragma once
// The application's link with the X server, for the X11 parts of this folder only (the
// rest of the program includes no X11 header). Qt's native interface may name an X
// display on other platforms too (the offscreen platform opens one for OpenGL, or names
// none and answers with a null connection): X11 requests go only where the program runs
// on Qt's X11 platform.

struct _XDisplay;
struct xcb_connection_t;

// Whether the program runs on Qt's X11 platform ("xcb") with a live connection.
bool OnX11();
// The application's Xlib display and xcb connection; nullptr unless OnX11().
_XDisplay* X11Display();
xcb_connection_t* X11Connection();

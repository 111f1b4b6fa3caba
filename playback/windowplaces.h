#pragma once
// The places of the windows the program keeps between runs (the main window, the
// playlist, the subtitle search, the version chooser, the chapters), read and written one
// way for all of them, and held to the screens when they are read or a window is shown.
//
// A kept place is the window's inner area: the top-left corner of what the window shows
// and its size, without the frame a window manager draws around it (Qt's geometry). Qt
// reads and sets that one alike in every state of a window, shown or not yet, with or
// without a window manager, so a window put at the place taken from it stays there: a
// start and a quit leave every stored place as it was.

#include <QList>
#include <QMargins>
#include <QRect>

class QWidget;

// What a window is held to: the area the desktop leaves to windows (the screens without
// the desktop's panels), the monitors, the primary one first, and the frame the window
// manager draws around the window, as far as it is known.
struct DesktopArea {
    QRect available;
    QList<QRect> monitors;
    QMargins frame;
};

// The desktop of the window's screen (the primary screen for nullptr), with the monitors
// of the display settings. The frame is the window's own once it is shown in one, else
// that of the window it belongs to (a dialog's is the main window's), else, for a window
// of its own not yet framed (the main window at the start), the one the window manager
// says it will draw; none for a window without a frame.
DesktopArea CurrentDesktop(const QWidget* window = nullptr);

// The area a window's inner area is held to: the available area without the frame.
QRect InnerArea(const DesktopArea& desktop);

// A stored size no larger than the area; kept as it is without an area.
QSize HeldSize(QSize size, const QRect& area);

// Where a window stored at `stored` is put so that the user can reach it: as stored while
// at least a strip of it lies on one of the monitors; else, no bigger than the first
// (primary) monitor, centred on it. Without monitors the place is kept.
QRect WindowPlaceOnMonitors(const QRect& stored, const QList<QRect>& monitors);

// A stored place no larger than the area: a side that does not fit is cut to the area's
// and laid along it, so the whole window is in sight; a place that fits is kept.
QRect FittedToArea(const QRect& stored, const QRect& area);

// A stored place held to the desktop: fitted to the inner area, then placed on the
// monitors as above.
QRect HeldPlace(const QRect& stored, const DesktopArea& desktop);

// The window's kept place: its inner area in the normal state (for a maximised or
// full-screen window, the place it comes back to).
QRect KeptPlace(const QWidget& window);

// Puts the window at a stored place held to the desktop.
void PutAtKeptPlace(QWidget& window, const QRect& stored, const DesktopArea& desktop);

// Resizes the window to a stored size held to the inner area of the desktop.
void ResizeToKeptSize(QWidget& window, QSize stored, const DesktopArea& desktop);

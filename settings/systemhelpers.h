#pragma once
// Two helpers over the desktop that the main window calls from several places.

#include <QString>

class QWidget;

// Brings the window to the front with the keyboard focus. Unless forced it refuses
// (false) while a modal window or message box is open. True when the window is, or has
// been asked to become, the active window.
bool ForceForegroundWindow(QWidget* window, bool force);

// The selected parts of a file's version (major, minor, release, build, in this order)
// in decimal joined by "."; "N/A" for a file without version information; empty when
// no part is selected.
QString GetFileVersionText(const QString& file, bool major, bool minor, bool release, bool build);

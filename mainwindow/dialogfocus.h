#pragma once
// Where the keys go when a dialog closes: back to the window they came from. Left to
// itself a window manager hands the activation to a window of its own choosing (the main
// window, the last normal window it focused), so that after a dialog of the playlist
// window the main window took the keys and ran its own commands for the playlist's.

class QObject;

// From now on, until `owner` goes, every dialog of the program (its own dialogs, file
// dialogs and message boxes, modal or not) that closes while it holds the activation gives
// the activation, and with it the keyboard focus to the control that had it, back to the
// window that was active when it opened, when that window is still shown. A dialog opened
// as another one closed goes back to where that one came from.
void ReturnFocusAfterDialogs(QObject& owner);

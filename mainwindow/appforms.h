#pragma once
// The program's entry: the application's long-lived windows and the message loop.

#include <QList>

class QApplication;
class QWidget;

// Creates the long-lived windows in their order (the main window first, whose creation
// handler runs before the others exist) and returns them in that order.
QList<QWidget*> CreateLongLivedForms();

// Frees the long-lived windows, the last created first.
void DestroyLongLivedForms();

// Sets the application up, creates the windows, shows the main window and runs the
// message loop until the main window closes. Returns the program's exit code: 0 after a
// close, the main window's Life.ExitStatus when the program ended on a failure (then without
// running the message loop when the failure came during the start).
int RunApplication(QApplication& app);

#pragma once
// The program's life cycle as the main window and its commands see it: whether it is
// closing or quitting, the status it ends with, and the caption its first showing set.

#include <QString>

struct ProgramLife {
    bool Closing = false;     // closing or handing over: player events are ignored
    bool Terminating = false; // this copy quits: the first showing does nothing
    // Told to end (a signal, the session's end, the display gone): the program ends asking
    // nothing, a changed text kept in its recovery copy.
    bool EndingUnasked = false;
    int ExitStatus = 0;       // the program's exit status: not 0 once it must end on a failure
    QString BaseCaption;      // the caption set by the first showing
};

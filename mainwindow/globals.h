#pragma once
// Globals of the main unit that the whole program shares. They are built before main()
// runs and live until the process ends.

#include <QString>

// The build date shown by the about box.
extern const QString BuildDateText;
// Single-instance state: the instance token this copy holds (0 when none), whether the
// arguments were handed over to a running copy, and whether the first showing is due.
extern quint32 InstanceAtom;
extern bool HandOverDone;
extern bool FirstShowPending;
// The program's help file: the contents page of its HTML help.
extern QString HelpFile;

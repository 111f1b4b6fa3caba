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
// The range the last operation of this run took (0 the selection, 1 from the caret line
// to the end, 2 from the first line to the caret line); every operation dialog opens on it.
extern int LastOperationZone;
// The search that Find next repeats: 0 none (it opens the Find dialog), 1 text, 2 briefly
// shown subtitle, 3 gap, 4 unsorted subtitle, 5 long row.
extern int LastFindKind;

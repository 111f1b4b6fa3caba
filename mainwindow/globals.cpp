// Globals of the main unit.
#include "mainwindow/globals.h"

const QString BuildDateText = QStringLiteral("2007-12-27");
quint32 InstanceAtom = 0;
bool HandOverDone = false;
bool FirstShowPending = true;
QString HelpFile;

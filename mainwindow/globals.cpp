// Globals of the main unit.
#include "mainwindow/globals.h"

const QString BuildDateText = QStringLiteral("2007-12-27");

// Globals of the main unit.
#include "mainwindow/globals.h"

const QString BuildDateText = QStringLiteral("2007-12-27");
QString TrayTipBuffer;
QString LoadedMainIconTheme;
QString LoadedNavigatorIconTheme;
QString LoadedPlaylistIconTheme;
int LastOperationZone = 0;
int LastFindKind = 0;

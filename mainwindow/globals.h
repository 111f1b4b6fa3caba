#pragma once
// Globals of the main unit that the whole program shares. They are built before main()
// runs and live until the process ends.

#include <QString>

// The build date shown by the about box.
extern const QString BuildDateText;
// The tool tip of the tray icon.
extern QString TrayTipBuffer;
// Names of the external icon themes already loaded.
extern QString LoadedMainIconTheme;
extern QString LoadedNavigatorIconTheme;
extern QString LoadedPlaylistIconTheme;
// The range the last operation of this run took (0 the selection, 1 from the caret line
// to the end, 2 from the first line to the caret line); every operation dialog opens on it.
extern int LastOperationZone;
// The search that Find next repeats: 0 none (it opens the Find dialog), 1 text, 2 briefly
// shown subtitle, 3 gap, 4 unsorted subtitle, 5 long row.
extern int LastFindKind;

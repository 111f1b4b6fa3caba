#pragma once
// The full-screen display mode and monitor choices, free of the system: the list of
// distinct sizes, the mode chosen for a movie from the [Resolution] settings, the texts
// of sizes in the options dialog and the monitor that full screen uses.

#include "platform/displaysettings.h"

#include <QList>
#include <QRect>
#include <QSize>
#include <QString>

class QComboBox;

// Every mode the system lists and the distinct sizes among them, by width ascending
// (equal widths in listing order). Built on first need.
struct DisplayModeList {
    QList<DisplayMode> modes;
    QList<QSize> sizes;
    bool built = false;
};
DisplayModeList BuildDisplayModeList(const QList<DisplayMode>& modes);

// False when an entry has this size.
bool IsNewDisplaySize(const QList<DisplayMode>& modes, int width, int height);
// The highest bits per pixel among the entries of this size; 0 when none has it.
int HighestDepthForSize(const QList<DisplayMode>& modes, int width, int height);

// What the [Resolution] settings ask for.
struct FullScreenModeRequest {
    int kindOfResChange = 0; // 1 fixed size, 2 the smallest listed size that holds the picture
    QSize fixed{800, 600};
    bool capped = false; // with kind 2: stop at the cap size
    QSize cap{800, 600};
    int kindOfColChange = 0; // 1 the highest depth listed for the chosen size
};

// The mode to set for a picture: the size and depth the request gives, the current ones
// otherwise, and the refresh rate given (the one in effect when full screen started).
DisplayMode ChooseFullScreenMode(const FullScreenModeRequest& request, const DisplayModeList& list, QSize picture,
                                 const DisplayMode& current, int refreshRate);

// The text of a mode as the control panel shows it: 1024x768x32.
QString DisplayModeText(const DisplayMode& mode);

// A size text of width, "x" and height: the digits before the first "x" and after it
// (each 0 when not a number).
QSize ParseResolutionText(const QString& text);
// The combo box's text read as a size.
void ParseResolutionItem(const QComboBox* box, int& width, int& height);
// Selects the item whose text is width + "x" + height; no selection when none is.
void SelectResolutionItem(QComboBox* box, int width, int height);

// What choosing a monitor for full screen gives: the rectangle (monitor 0's when the
// chosen one is absent, or an empty one without any monitor), the checked monitor item
// (0 for the first; the first for an index outside 0..9), and how many items are shown
// (enough to keep the chosen one in sight) and enabled (one per monitor present).
struct MonitorChoice {
    QRect rect;
    int checkedItem = 0;
    int visibleItems = 1;
    int enabledItems = 1;
};
MonitorChoice ChooseFullScreenMonitor(int index, const QList<QRect>& monitors);

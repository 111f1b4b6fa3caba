#pragma once
// The main window's chrome: the status-bar panel widths, the docks and places of the four
// toolbars, which buttons they show, the pictures of every toolbar and menu item, and the
// window's size limits.

#include "mainwindow/iconthemes.h"

#include <QString>
#include <array>
#include <span>

struct TIni;

// Widths of the nine status-bar panels from the [StatusBar] settings; panel 4 (the file
// path) stretches and reads -1, "leave as it is".
std::array<int, 9> StatusPanelWidths(const TIni& ini);

// Minimum size of the main window: small while the editor is hidden or a compact view is
// on.
QSize MainWindowMinimumSize(int compactMode, bool editorShown);

// A toolbar's dock, place in its row and row, as stored in [ToolBar_Pos].
struct ToolbarPlace {
    int dock = 0;
    int position = 0;
    int row = 0;
};
// The dock numbers: 0 the menu bar's dock, 1 top, 2 left, 3 right, 4 bottom.
Qt::ToolBarArea DockArea(int dockIndex);
// A stored dock number; anything outside 1..4 is the menu dock.
int ValidDockIndex(int dockIndex);

// The four toolbars and the [ToolBar_Pos] keys of their places, in settings order.
struct ToolbarKeys {
    const char* toolbar;
    const char* dock;
    const char* position;
    const char* row;
};
std::span<const ToolbarKeys> MainToolbarKeys();

// A toolbar button and the [ToolBar] flag that shows it.
struct ToolbarButtonKey {
    const char* button;
    const char* key;
};
std::span<const ToolbarButtonKey> ToolbarButtonKeys();

// The picture of an item by component name: its icon group and index.
struct ItemImage {
    const char* name;
    IconGroup group;
    int index;
};
std::span<const ItemImage> ItemImages();

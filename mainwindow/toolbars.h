#pragma once
// The main window's chrome: the status-bar panel widths, the docks and places of the four
// toolbars, which buttons they show, the pictures of every toolbar and menu item, and the
// window's size limits.

#include "mainwindow/iconthemes.h"

#include <QList>
#include <QObject>
#include <QString>
#include <Qt>
#include <array>
#include <functional>
#include <optional>
#include <span>
#include <vector>

class QMainWindow;
class QToolBar;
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
// A toolbar's place in the rows of a main window's toolbar area: the offset along its row
// in pixels and its row, counted from the window's edge.
struct ToolbarRowPlace {
    int position = 0;
    int row = 0;
};
// Where a shown toolbar of the window lies now; the rows are counted among the shown
// toolbars of its area that sameDock accepts (all when it is empty). Nothing for a hidden,
// floating or foreign toolbar.
std::optional<ToolbarRowPlace> ReadToolbarPlace(const QMainWindow& window, const QToolBar* bar,
                                                const std::function<bool(const QToolBar*)>& sameDock = {});
// Lays toolbars into a window's areas: within an area by rank (the dock), then row by row,
// each row by place. Every toolbar keeps its shown or hidden state.
struct LaidToolbar {
    QToolBar* bar;
    Qt::ToolBarArea area;
    int rank;
    int row;
    int position;
};
void LayToolbars(QMainWindow& window, std::vector<LaidToolbar> bars);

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

// The style sheet of a toolbar theme ("Default", "OfficeXP", "Stripes", as the options
// offer them; names ignore case): the look of the items of the menu bar and the toolbars.
// Empty for the default look and for a name it does not know.
QString ToolbarThemeStyleSheet(const QString& theme);

// Breakable toolbars: toolbars of these widths in one row of the available width wrap onto
// further rows. The index of every toolbar that starts a new row (never the first).
std::vector<int> ToolbarRowStarts(std::span<const int> widths, int available);

class QWidget;

// The toolbar theme switcher (TBXSwitcher1): the theme the menu bar and the toolbars of its
// window wear.
class ToolbarThemeSwitcher : public QObject {
public:
    explicit ToolbarThemeSwitcher(QObject* parent);
    const QString& theme() const { return m_theme; }
    // Gives the widgets the look of the theme.
    void setTheme(const QString& theme, const QList<QWidget*>& widgets);

private:
    QString m_theme;
};

#pragma once
// The main window's chrome: the status-bar panel widths, the docks and places of the four
// toolbars, which buttons they show, the pictures of every toolbar and menu item, and the
// window's size limits.

#include "mainwindow/iconthemes.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QPixmap>
#include <QString>
#include <Qt>
#include <array>
#include <functional>
#include <optional>
#include <span>
#include <vector>

class QLabel;
class QMainWindow;
class QStyle;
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

// The main window's toolbars and what shows on them: the docks, rows and places of the four
// toolbars (on their own and in the control panel's window), the rows breakable toolbars
// wrap onto, the status-bar panel widths, the pictures of the items from the icon theme in
// use with the slider thumbs taken from it, the toolbar theme and the skin behind the
// docks, and the window's size limits.
class WindowToolbars {
public:
    // toolbar: a toolbar of the window by its component name; statusPanel: a status-bar
    // panel by its number (nullptr past the last); editorArea: the panel of the editor.
    WindowToolbars(QMainWindow& window, TIni& settings, std::function<QToolBar*(const QString&)> toolbar,
                   std::function<QLabel*(int)> statusPanel, QWidget& editorArea);

    // The status-bar panels as wide as the settings say.
    void LayoutStatusPanels();
    // The window's smallest size for the compact view and the editor shown or hidden.
    void UpdateSizeConstraints();
    // The window-size items and the play items enabled or disabled.
    void EnableZoomItems(bool enable);
    void EnablePlayCommands(bool enable);

    // The four main toolbars in the order of their settings.
    QList<QToolBar*> MainToolbars() const;
    // With breakable toolbars ([ToolBar] MenuBreackable) the toolbars of the top dock that
    // do not fit the window's width wrap onto further rows; otherwise their buttons move
    // into each toolbar's chevron menu. Run on every resize.
    void LayoutToolbarRows();
    // Puts the toolbars into their docks, rows and places and shows the buttons the
    // stored settings ask for; a dock number outside 1..4 gives the menu dock.
    void PlaceToolbars(const std::array<ToolbarPlace, 4>& places);
    void ApplyStoredToolbarSettings();
    // The dock number of a toolbar (0 the menu dock, 1 top, 2 left, 3 right, 4 bottom).
    int GetDockIndex(const QToolBar* toolbar) const;
    // A toolbar's place on its dock row and its row, in the main window or another one
    // (the control panel); getting leaves the values as they are when the toolbar cannot
    // tell.
    void SetToolbarDockPlace(QToolBar* bar, int position, int row);
    void GetToolbarDockPlace(const QToolBar* bar, int& position, int& row) const;

    // The icon sets a group uses now, as the settings choose.
    const IconSet& GetMainIcons();
    const IconSet& GetNavigatorIcons();
    const IconSet& GetPlaylistIcons();
    void SetToolbarImages(const IconSet& main, const IconSet& navigator, const IconSet& playlist);
    // The icon theme, the toolbar theme and the skin behind the docks onto every window.
    void ApplyIconTheme();

    // The slider thumbs: icon 17 of the icon theme's normal, disabled, checked and hot
    // lists (the hidden images ImgTrackerPic, ImgTrackerDis, ImgTrackerChk, ImgTrackerHot).
    QPixmap ImgTrackerPic;
    QPixmap ImgTrackerDis;
    QPixmap ImgTrackerChk;
    QPixmap ImgTrackerHot;
    // The toolbar theme switcher; made by the first ApplyIconTheme.
    ToolbarThemeSwitcher* TBXSwitcher1 = nullptr;
    // The skin's picture behind the docks while the option asks for it.
    QPixmap DockBackground;

private:
    // The dock a toolbar lies in: its number in the main window, 1 in any other window.
    int toolbarDockOf(const QMainWindow* window, const QToolBar* bar) const;

    QMainWindow& m_window;
    TIni& m_settings;
    std::function<QToolBar*(const QString&)> m_toolbar;
    std::function<QLabel*(int)> m_statusPanel;
    QWidget& m_editorArea;
    IconThemes m_iconThemes;
    QHash<const QToolBar*, int> m_toolbarDocks;
    QList<QToolBar*> m_wrappedToolbars; // toolbars the breakable layout put on a new row
    QObject* m_toolbarSkin = nullptr;   // paints the skin behind the toolbars that have it
    QStyle* m_menuBarStyle = nullptr;   // paints it behind the whole menu bar
};

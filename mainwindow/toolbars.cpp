// The main window's chrome: status-bar panels, toolbars and their docks, icon themes,
// size limits and the window-size items.
#include "mainwindow/toolbars.h"

#include "mainwindow/skins.h"
#include "playback/formcontrolpanel.h"
#include "playback/formmp.h"
#include "playback/formplaylista.h"
#include "settings/settingkeys.h"
#include "settings/settingsstore.h"
#include "settings/tini.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QMenuBar>
#include <QToolBar>
#include <QLayout>
#include <QMainWindow>
#include <QPainter>
#include <QProxyStyle>
#include <QStyle>
#include <QStyleOptionToolBar>
#include <algorithm>
#include <set>
#include <tuple>

namespace {

// The order matters: MainToolbars returns the bars in it, and PlaceToolbars pairs them by index
// with the places that ApplyStoredToolbarSettings lists as files, editor, movie, app. A reordered
// row here needs the same change there.
const ToolbarKeys toolbarKeys[] = {
    {"TBXToolbarFiles", "TBFilesDock", "TBFilesDockPos", "TBFilesDockRow"},
    {"TBXToolbarEditor", "TBEditorDock", "TBEditorDockPos", "TBEditorDockRow"},
    {"TBXToolbarMovie", "TBMovieDock", "TBMovieDockPos", "TBMovieDockRow"},
    {"TBXToolbarApp", "TBAppDock", "TBAppDockPos", "TBAppDockRow"},
};

// The keys can't be derived from the button names, which is why they are listed: TBXTBNew goes
// with Menu_New, but TBXTBOpenSubs with Menu_OpenSub and TBXTBConfig with Menu_Setup.
const ToolbarButtonKey buttonKeys[] = {
    {"TBXTBOpenVideo", "Menu_OpenVideo"},
    {"TBXTBOpenSubs", "Menu_OpenSub"},
    {"TBXTBOpenSubsWWW", "Menu_OpenSubWWW"},
    {"TBXTBNew", "Menu_New"},
    {"TBXTBSave", "Menu_Save"},
    {"TBXTBShowEditor", "Menu_Editor"},
    {"TBXTBFind", "Menu_Find"},
    {"TBXTBDefaultFormat", "Menu_DefaultFormat"},
    {"TBXTBSubTrace", "Menu_Sub_Tracer"},
    {"TBXTBConvertSubs", "Menu_Sub_Convert"},
    {"TBXTBAddTime", "Menu_Sub_MoveTime"},
    {"TBXTBShowTime", "Menu_Sub_ChangeShowtime"},
    {"TBXTBChapters", "Menu_Chapters"},
    {"TBXItemTransparentSubs", "Menu_TransparentSubs"},
    {"TBXTBShowSubs", "Menu_ShowSubs"},
    {"TBXTBStayOnTop", "Menu_StayOnTop"},
    {"TBXTBFullScreen", "Menu_FS"},
    {"TBXTBShDown", "Menu_ShDown"},
    {"TBXTBShDownTime", "Menu_ShDownTime"},
    {"TBXTBConfig", "Menu_Setup"},
    {"TBXTBClose", "Menu_Close"},
};

using G = IconGroup;

// Pictures of the items of the main window, the player window and the control panel
// (the same name carries the same picture in each).
const ItemImage itemImages[] = {
    // Toolbar buttons.
    {"TBXTBOpenVideo", G::Main, 0},
    {"TBXTBOpenSubs", G::Main, 1},
    {"TBXTBNew", G::Main, 2},
    {"TBXTBSave", G::Main, 3},
    {"TBXTBShowEditor", G::Main, 4},
    {"TBXTBFind", G::Main, 5},
    {"TBXTBDefaultFormat", G::Main, 6},
    {"TBXTBSubTrace", G::Main, 7},
    {"TBXTBConvertSubs", G::Main, 8},
    {"TBXTBAddTime", G::Main, 9},
    {"TBXTBChapters", G::Main, 10},
    {"TBXTBShowTime", G::Main, 11},
    {"TBXTBShDown", G::Main, 12},
    {"TBXTBShDownTime", G::Main, 13},
    {"TBXItemTransparentSubs", G::Main, 14},
    {"TBXTBFullScreen", G::Main, 15},
    {"TBXTBShowSubs", G::Main, 16},
    {"TBXTBConfig", G::Main, 18},
    {"TBXTBClose", G::Main, 19},
    {"TBXTBStayOnTop", G::Main, 20},
    {"TBXItemProgress", G::Main, 21},
    {"TBXItemSliders", G::Main, 22},
    {"TBXTBOpenSubsWWW", G::Main, 23},
    {"TBXItemPlayLista", G::Main, 24},
    {"TBXItemVolume1", G::Main, 25},
    {"TBXItemSpeak", G::Main, 26},
    {"TBXItemVolume2", G::Main, 27},
    // Menu items of the same commands.
    {"TBXOtwrzplikwideo1", G::Main, 0},
    {"TBXOtwzplikwideo1", G::Main, 0},
    {"TBXOpen1", G::Main, 1},
    {"TBXOtwrzplikznapisami1", G::Main, 1},
    {"TBXNowy1", G::Main, 2},
    {"TBXZapisz1", G::Main, 3},
    {"TBXRozdzialy1", G::Main, 10},
    {"TBXWywietlajnapisy1", G::Main, 16},
    {"TBXExit1", G::Main, 19},
    {"TBXItemDownloadSubs", G::Main, 23},
    {"TBXItemPL", G::Main, 24},
    // The navigators and the pause, stop and file items of the menus.
    {"TBXItemPlay", G::Navigator, 0},
    {"TBXItemPause", G::Navigator, 1},
    {"TBXItemStop", G::Navigator, 2},
    {"TBXItemBack", G::Navigator, 3},
    {"TBXItemFFwd", G::Navigator, 4},
    {"TBXItemRepeat", G::Navigator, 5},
    {"TBXItemPrevFile", G::Navigator, 6},
    {"TBXItemNextFile", G::Navigator, 7},
    {"TBXItemContFile", G::Navigator, 8},
    {"TBXPauzaOdtwarzaj1", G::Navigator, 0},
    {"TBXPau1", G::Navigator, 0},
    {"TBXStop1", G::Navigator, 2},
    {"TBXWczytajnastpnyplikzkatalogu2", G::Navigator, 6},
    {"TBXWczytajnastpnyplikzkatalogu1", G::Navigator, 7},
};

// The playlist window's items.
const ItemImage playlistImages[] = {
    {"TBXItemPlay", G::Playlist, 1},      {"TBXItemRandom", G::Playlist, 2},
    {"TBXItemStartBeg", G::Playlist, 3},  {"TBXItemOpenSubs", G::Playlist, 4},
    {"TBXItemSugestSubs", G::Playlist, 5},
};

// Builds one icon from the four picture lists of a set. Without a normal picture at the index the
// result is a null icon, whatever the other lists hold.
QIcon iconOf(const IconSet& set, int index)
{
    QIcon icon;
    const QPixmap normal = set.normal.image(index);
    if (normal.isNull())
        return icon;
    // Missing pictures are left out rather than added empty, so that Qt falls back on the ones the
    // icon does have.
    const auto add = [&icon](const QPixmap& picture, QIcon::Mode mode, QIcon::State state) {
        if (!picture.isNull())
            icon.addPixmap(picture, mode, state);
    };
    add(normal, QIcon::Normal, QIcon::Off);
    add(set.disabled.image(index), QIcon::Disabled, QIcon::Off);
    add(set.hot.image(index), QIcon::Active, QIcon::Off);
    // The checked picture serves both the plain and the hovered state, so a checked button under
    // the mouse keeps its checked look instead of the hot one. A disabled button looks the same
    // checked or not.
    add(set.checked.image(index), QIcon::Normal, QIcon::On);
    add(set.checked.image(index), QIcon::Active, QIcon::On);
    add(set.disabled.image(index), QIcon::Disabled, QIcon::On);
    return icon;
}

// Gives the items of a window their pictures from the sets of their groups.
void setItemImages(QObject* window, std::span<const ItemImage> table, const IconSet* const sets[3])
{
    if (!window)
        return;
    // The search goes through all levels of children, so it reaches menu items as well as toolbar
    // buttons.
    const QList<QAction*> actions = window->findChildren<QAction*>();
    for (QAction* action : actions) {
        const QString name = action->objectName();
        // The first row with the name wins, and the comparison is case-sensitive. An action
        // without a row keeps the icon it has.
        for (const ItemImage& item : table)
            if (name == QLatin1String(item.name)) {
                // The group's numeric value is the index into the array, so the enum must follow
                // the order main, navigator, playlist in which SetToolbarImages fills it. An index
                // without a normal picture clears the action's icon.
                action->setIcon(iconOf(*sets[static_cast<int>(item.group)], item.index));
                break;
            }
    }
}

void setToolbarIconSize(QToolBar* bar, const IconSet& set)
{
    // A set without a size leaves the bar's icon size as it was, instead of shrinking the icons to
    // nothing.
    if (bar && !set.normal.size.isEmpty())
        bar->setIconSize(set.normal.size);
}

// Paints the skin behind a toolbar's buttons. The style fills a toolbar of a main window
// with a shade of its window colour, which a picture has none of (it reads as black), so
// a toolbar whose background is a picture gets the picture here and only its handle from
// the style.
class ToolbarSkinPainter final : public QObject {
public:
    using QObject::QObject;

protected:
    // Returning true ends the paint event here, so the style never fills the bar. The buttons are
    // widgets of their own and still paint themselves. Any other event, or a bar without a
    // picture, returns false and goes its normal way.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* bar = qobject_cast<QToolBar*>(watched);
        if (!bar || event->type() != QEvent::Paint)
            return false;
        // The texture brush put into the palette by setDockBackground is the only sign that a skin
        // is on; there is no separate flag to keep in step.
        const QBrush picture = bar->palette().brush(QPalette::Window);
        if (picture.style() != Qt::TexturePattern)
            return false;
        QPainter painter(bar);
        painter.fillRect(bar->rect(), picture);
        // As the bar's own painting is skipped, the style option for its handle has to be built
        // here. The horizontal flag and the movable feature must be set before the handle's
        // rectangle is asked for, since the style works it out from them.
        QStyleOptionToolBar handle;
        handle.initFrom(bar);
        if (bar->orientation() == Qt::Horizontal)
            handle.state |= QStyle::State_Horizontal;
        handle.features = bar->isMovable() ? QStyleOptionToolBar::Movable : QStyleOptionToolBar::None;
        handle.rect = bar->style()->subElementRect(QStyle::SE_ToolBarHandle, &handle, bar);
        // Without a valid rectangle the bar has no handle to draw.
        if (handle.rect.isValid())
            bar->style()->drawPrimitive(QStyle::PE_IndicatorToolBarHandle, &handle, &painter, bar);
        return true;
    }
};

// The menu bar's style: with a picture as the bar's background, the part of the bar no
// title covers (between the titles and after the last) is that picture too, without the
// line the style draws under it.
class MenuBarSkinStyle final : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override
    {
        // Only the empty area is taken over, and only with a texture in the palette. The titles,
        // and a bar without a skin, go to the base style unchanged.
        if (element == CE_MenuBarEmptyArea && widget) {
            const QBrush picture = widget->palette().brush(QPalette::Window);
            if (picture.style() == Qt::TexturePattern) {
                painter->fillRect(option->rect, picture);
                return;
            }
        }
        QProxyStyle::drawControl(element, option, painter, widget);
    }
};

// A picture as the background of a dock (a toolbar or the menu bar); none clears it.
void setDockBackground(QWidget* dock, const QPixmap& picture)
{
    if (!dock)
        return;
    QPalette palette = dock->palette();
    if (picture.isNull()) {
        // A default palette drops the brushes set earlier, so the widget takes its colours from
        // its surroundings again and the skin painters no longer find a texture.
        dock->setPalette(QPalette());
        dock->setAutoFillBackground(false);
        return;
    }
    // The Window role is what the toolbar painter and the menu bar style look at. The Button role
    // carries the picture as well, for parts drawn with that colour.
    palette.setBrush(QPalette::Window, QBrush(picture));
    palette.setBrush(QPalette::Button, QBrush(picture));
    dock->setPalette(palette);
    dock->setAutoFillBackground(true);
}

} // namespace

// Gives nine widths in panel order, where 0 means hidden and -1 means that the panel's width is
// left alone. The stored scale is a percentage: at 150 the frame panel's 105 becomes 157.5 and is
// cut to 157. At 0 or below, the scaled panels come out as 0 and so are hidden.
std::array<int, 9> StatusPanelWidths(const TIni& ini)
{
    // The scale in single precision, each product cut to whole pixels and held to what a
    // widget can be (a stored scale may be any whole number).
    const float w = float(ini.StatusBarWidth) / 100.0f;
    // The clamp has to come before the cast, because turning a float beyond the range of int into
    // an int is undefined.
    const auto width = [w](bool shown, int base) {
        return shown ? int(std::clamp(float(base) * w, 0.0f, float(QWIDGETSIZE_MAX))) : 0;
    };
    const bool time = ini.ShowTimeStatus;
    // One setting governs six of the panels, those at 2, 3 and 5 to 8, so they appear and vanish
    // together.
    return {width(ini.ShowFrameStatus, 105), width(ini.ShowMPL2Status, 93), width(time, 76), width(time, 76), -1,
            width(time, 55), width(time, 35), width(time, 55), width(time, 50)};
}

// Compact mode wins over the editor: any value but 0 gives the small minimum even while the editor
// is shown.
QSize MainWindowMinimumSize(int compactMode, bool editorShown)
{
    return compactMode != 0 || !editorShown ? QSize(210, 150) : QSize(380, 340);
}

// Turns whatever the settings hold into a dock number from 0 to 4. Both 7 and -1 become 0, the
// menu dock.
int ValidDockIndex(int dockIndex)
{
    return dockIndex >= 1 && dockIndex <= 4 ? dockIndex : 0;
}

Qt::ToolBarArea DockArea(int dockIndex)
{
    switch (ValidDockIndex(dockIndex)) {
    case 2: return Qt::LeftToolBarArea;
    case 3: return Qt::RightToolBarArea;
    case 4: return Qt::BottomToolBarArea;
    default: return Qt::TopToolBarArea; // the menu dock and the top dock share the top
    }
}

std::span<const ToolbarKeys> MainToolbarKeys()
{
    // The span points at a static table, so callers may keep it for as long as the program runs.
    return toolbarKeys;
}

std::span<const ToolbarButtonKey> ToolbarButtonKeys()
{
    return buttonKeys;
}

// Covers the main window, the player window and the control panel; the playlist's pictures are in
// a table of their own.
std::span<const ItemImage> ItemImages()
{
    return itemImages;
}

// --- The window's toolbars -------------------------------------------------------------------

WindowToolbars::WindowToolbars(QMainWindow& window, TIni& settings, std::function<QToolBar*(const QString&)> toolbar,
                               std::function<QLabel*(int)> statusPanel, QWidget& editorArea)
    : m_window(window)
    , m_settings(settings)
    , m_toolbar(std::move(toolbar))
    , m_statusPanel(std::move(statusPanel))
    , m_editorArea(editorArea)
{
}

// Brings the labels in line with the current settings. A panel that does not exist or has the
// width -1 is skipped whole, its visibility included; a width of 0 hides the panel.
void WindowToolbars::LayoutStatusPanels()
{
    const std::array<int, 9> widths = StatusPanelWidths(m_settings);
    for (int i = 0; i < int(widths.size()); ++i) {
        QLabel* panel = m_statusPanel(i);
        if (!panel || widths[i] < 0)
            continue;
        panel->setFixedWidth(widths[i]);
        panel->setVisible(widths[i] > 0);
    }
}

void WindowToolbars::UpdateSizeConstraints()
{
    // The menu item's check mark decides when the item exists, and the editor area itself is asked
    // only without it.
    const QAction* editorItem = m_window.findChild<QAction*>(QStringLiteral("TBXPokazujedytor1"));
    // isHidden tells only whether the area was hidden on purpose. isVisible would also be false
    // while the main window is not on screen yet, and would give the smaller minimum.
    const bool editorShown = editorItem ? editorItem->isChecked() : !m_editorArea.isHidden();
    m_window.setMinimumSize(MainWindowMinimumSize(m_settings.CompactMode, editorShown));
}

void WindowToolbars::EnableZoomItems(bool enable)
{
    // The window-size items join the view menu with the sizing commands.
    for (const char* name : {"TBXPow50", "TBXPow100", "TBXPow200"})
        if (QAction* item = m_window.findChild<QAction*>(QLatin1String(name)))
            item->setEnabled(enable);
}

// Play sits in up to three places: the player window, the control panel and the menus. Those not
// created yet are passed over, so the call has to be repeated once they exist.
void WindowToolbars::EnablePlayCommands(bool enable)
{
    if (FormMP && FormMP->TBXItemPlay)
        FormMP->TBXItemPlay->setEnabled(enable);
    if (FormControlPanel && FormControlPanel->TBXItemPlay)
        FormControlPanel->TBXItemPlay->setEnabled(enable);
    // The pause/play items arrive with the playback menu.
    for (const char* name : {"TBXPauzaOdtwarzaj1", "TBXPau1"})
        if (QAction* item = m_window.findChild<QAction*>(QLatin1String(name)))
            item->setEnabled(enable);
}

// Keeps the order of the table and leaves out bars the lookup does not find, so the list can be
// shorter than the table.
QList<QToolBar*> WindowToolbars::MainToolbars() const
{
    QList<QToolBar*> bars;
    for (const ToolbarKeys& keys : toolbarKeys)
        if (QToolBar* bar = m_toolbar(QLatin1String(keys.toolbar)))
            bars << bar;
    return bars;
}

// Qt knows four areas, but the menu dock 0 and the top dock 1 share one, so the area alone can't
// tell them apart. The remembered dock is used as long as it fits the present area. A bar
// remembered in dock 0 reports 0 at the top, 2 once dragged to the left, and 0 again when dragged
// back.
int WindowToolbars::GetDockIndex(const QToolBar* toolbar) const
{
    if (!toolbar)
        return 0;
    const Qt::ToolBarArea area = m_window.toolBarArea(toolbar);
    if (m_toolbarDocks.contains(toolbar) && area == DockArea(m_toolbarDocks.value(toolbar)))
        return m_toolbarDocks.value(toolbar);
    switch (area) {
    case Qt::TopToolBarArea: return 1;
    case Qt::LeftToolBarArea: return 2;
    case Qt::RightToolBarArea: return 3;
    case Qt::BottomToolBarArea: return 4;
    default: return 0;
    }
}

// Qt appends a toolbar to the end of its area, so an order is set by taking all the bars out and
// adding them again, sorted by area, dock, row and position. Bars that tie keep the order in which
// they were passed.
void LayToolbars(QMainWindow& window, std::vector<LaidToolbar> bars)
{
    std::stable_sort(bars.begin(), bars.end(), [](const LaidToolbar& a, const LaidToolbar& b) {
        return std::tuple(int(a.area), a.rank, a.row, a.position) < std::tuple(int(b.area), b.rank, b.row, b.position);
    });
    std::vector<bool> hidden;
    for (const LaidToolbar& t : bars) {
        // Noted before the removal, because removeToolBar hides the bar; the state is put back
        // once the bar has been added again.
        hidden.push_back(t.bar->isHidden());
        window.removeToolBar(t.bar);
    }
    const LaidToolbar* previous = nullptr;
    for (std::size_t i = 0; i < bars.size(); ++i) {
        const LaidToolbar& t = bars[i];
        // Row numbers are compared, not counted: rows 0 and 2 of one dock end up directly below
        // each other with a single break. A change of dock also breaks the row, so the menu dock
        // and the top dock don't run together.
        if (previous && previous->area == t.area && (previous->row != t.row || previous->rank != t.rank))
            window.addToolBarBreak(t.area);
        window.addToolBar(t.area, t.bar);
        t.bar->setHidden(hidden[i]);
        previous = &t;
    }
}

// Works out the row from where the bars lie on screen. With bars at y 24, 24 and 60 in the top
// area, the distinct lines are 24 and 60, so the last bar is in row 1 and its position is its x. A
// bar that is null, hidden, floating or in another window has no place.
std::optional<ToolbarRowPlace> ReadToolbarPlace(const QMainWindow& window, const QToolBar* bar,
                                                const std::function<bool(const QToolBar*)>& sameDock)
{
    if (!bar || bar->isHidden() || bar->parentWidget() != &window || bar->isFloating())
        return std::nullopt;
    // Pending layout changes are carried out first, otherwise the coordinates read below could be
    // those from before the last change.
    if (QLayout* layout = window.layout())
        layout->activate();
    const Qt::ToolBarArea area = window.toolBarArea(bar);
    const bool horizontal = area == Qt::TopToolBarArea || area == Qt::BottomToolBarArea;
    // Rows are stacked downwards in the top and bottom areas and sideways in the left and right
    // ones, so the axis that tells them apart changes.
    const auto line = [horizontal](const QToolBar* b) { return horizontal ? b->y() : b->x(); };
    std::set<int> lines;
    for (const QToolBar* other : window.findChildren<QToolBar*>(Qt::FindDirectChildrenOnly))
        if (!other->isHidden() && !other->isFloating() && window.toolBarArea(other) == area &&
            (other == bar || !sameDock || sameDock(other)))
            lines.insert(line(other));
    // The bar itself always passes the filter above, even when sameDock would refuse it, so the
    // find succeeds and the distance is a valid row.
    const int row = int(std::distance(lines.begin(), lines.find(line(bar))));
    return ToolbarRowPlace{horizontal ? bar->x() : bar->y(), row};
}

void WindowToolbars::PlaceToolbars(const std::array<ToolbarPlace, 4>& places)
{
    const QList<QToolBar*> bars = MainToolbars();
    std::vector<LaidToolbar> laid;
    for (int i = 0; i < bars.size() && i < 4; ++i) {
        const int dock = ValidDockIndex(places[i].dock);
        // The menu dock comes before the top dock; within a dock row by row, then by place.
        laid.push_back({bars[i], DockArea(dock), dock, places[i].row, places[i].position});
        // Remembered for GetDockIndex, which could not tell dock 0 from dock 1 by the area
        // afterwards.
        m_toolbarDocks.insert(bars[i], dock);
        // Shown before the laying, because LayToolbars gives a bar back the hidden state it finds.
        bars[i]->show();
    }
    LayToolbars(m_window, std::move(laid));
}

void WindowToolbars::ApplyStoredToolbarSettings()
{
    const TIni& ini = m_settings;
    // Listed in the order of toolbarKeys, since PlaceToolbars matches places and bars by index
    // alone.
    const std::array<ToolbarPlace, 4> places = {ToolbarPlace{ini.TBFilesDock, ini.TBFilesDockPos, ini.TBFilesDockRow},
                                                {ini.TBEditorDock, ini.TBEditorDockPos, ini.TBEditorDockRow},
                                                {ini.TBMovieDock, ini.TBMovieDockPos, ini.TBMovieDockRow},
                                                {ini.TBAppDock, ini.TBAppDockPos, ini.TBAppDockRow}};
    PlaceToolbars(places);
}

// The toolbars of the main window lie in numbered docks, two of which share the top area;
// a dock of any other window is one dock.
int WindowToolbars::toolbarDockOf(const QMainWindow* window, const QToolBar* bar) const
{
    return window == &m_window ? GetDockIndex(bar) : 1;
}

// Moves one bar by laying its whole area anew: the others come in with the places they have now
// and the moved bar with the one asked for. A bar outside a main window is ignored.
void WindowToolbars::SetToolbarDockPlace(QToolBar* bar, int position, int row)
{
    auto* window = bar ? qobject_cast<QMainWindow*>(bar->parentWidget()) : nullptr;
    if (!window)
        return;
    const Qt::ToolBarArea area = window->toolBarArea(bar);
    std::vector<LaidToolbar> laid;
    for (QToolBar* other : window->findChildren<QToolBar*>(Qt::FindDirectChildrenOnly)) {
        // Floating bars and those of other areas are not in the list, so the new laying does not
        // touch them.
        if (other->isFloating() || window->toolBarArea(other) != area)
            continue;
        int p = position;
        int r = row;
        // Where no place can be read, as with a hidden bar, p and r keep the values asked for the
        // moved bar, and the stable sort settles the order between the two.
        if (other != bar)
            GetToolbarDockPlace(other, p, r);
        laid.push_back({other, area, toolbarDockOf(window, other), r, p});
    }
    LayToolbars(*window, std::move(laid));
}

// Leaves position and row untouched when there is no place to read, so callers must fill them
// beforehand.
void WindowToolbars::GetToolbarDockPlace(const QToolBar* bar, int& position, int& row) const
{
    const auto* window = bar ? qobject_cast<const QMainWindow*>(bar->parentWidget()) : nullptr;
    if (!window)
        return;
    // Rows are counted within one dock only. With the menu dock at y 20 and the top dock's first
    // row at y 50, a bar at 50 is in row 0 of its own dock, not in row 1.
    const int dock = toolbarDockOf(window, bar);
    const auto place = ReadToolbarPlace(*window, bar, [&](const QToolBar* other) {
        return toolbarDockOf(window, other) == dock;
    });
    if (place) {
        position = place->position;
        row = place->row;
    }
}

// The theme is read from the settings on each call, so a changed theme takes effect at the next
// ApplyIconTheme. That method goes on using this reference after fetching the other two sets, so
// it has to stay valid across those calls.
const IconSet& WindowToolbars::GetMainIcons()
{
    return m_iconThemes.icons(IconGroup::Main, m_settings.IconsTheme, m_settings.ExternalIconTheme);
}

const IconSet& WindowToolbars::GetNavigatorIcons()
{
    return m_iconThemes.icons(IconGroup::Navigator, m_settings.IconsTheme, m_settings.ExternalIconTheme);
}

const IconSet& WindowToolbars::GetPlaylistIcons()
{
    return m_iconThemes.icons(IconGroup::Playlist, m_settings.IconsTheme, m_settings.ExternalIconTheme);
}

void WindowToolbars::SetToolbarImages(const IconSet& main, const IconSet& navigator, const IconSet& playlist)
{
    // The order here is the one setItemImages relies on when it uses a group as an index.
    const IconSet* const sets[3] = {&main, &navigator, &playlist};
    setItemImages(&m_window, itemImages, sets);
    for (QToolBar* bar : MainToolbars())
        setToolbarIconSize(bar, main);
    if (FormMP) {
        setItemImages(FormMP, itemImages, sets);
        setToolbarIconSize(FormMP->TBXToolbarNavigators, navigator);
        // The volume and speaker items belong to the main group, so their bar takes its icon size
        // from that set and not from the navigator's.
        setToolbarIconSize(FormMP->TBXToolbarVolume, main);
    }
    if (FormControlPanel) {
        setItemImages(FormControlPanel, itemImages, sets);
        setToolbarIconSize(FormControlPanel->TBXToolbarFSNavigators, navigator);
        setToolbarIconSize(FormControlPanel->TBXToolbarFS, main);
        // Called after both bars have their new icon sizes, so the panel is laid out with those.
        FormControlPanel->FormResize();
    }
    if (FormPlayLista) {
        // The playlist needs its own table because item names repeat: TBXItemPlay is picture 0 of
        // the navigator set elsewhere and picture 1 of the playlist set here.
        setItemImages(FormPlayLista, playlistImages, sets);
        setToolbarIconSize(FormPlayLista->TBXToolbaPL, playlist);
    }
}

// Applies icons, slider thumbs, theme, captions and skin from the settings, and can be run again
// after any of them changes. The switcher, the paint filter and the menu bar style are made on the
// first run and used again later.
void WindowToolbars::ApplyIconTheme()
{
    const IconSet& main = GetMainIcons();
    ImgTrackerPic = main.normal.image(MainIcon::SliderThumb);
    ImgTrackerDis = main.disabled.image(MainIcon::SliderThumb);
    ImgTrackerChk = main.checked.image(MainIcon::SliderThumb);
    ImgTrackerHot = main.hot.image(MainIcon::SliderThumb);
    // The hot picture goes before the checked one here, unlike in the assignments above.
    SetTrackerPictures(ImgTrackerPic, ImgTrackerDis, ImgTrackerHot, ImgTrackerChk);

    SetToolbarImages(main, GetNavigatorIcons(), GetPlaylistIcons());

    // The toolbar theme of the menu bar and the toolbars; breakable toolbars wrap onto
    // further rows, others move what does not fit into their chevron menus.
    if (!TBXSwitcher1)
        TBXSwitcher1 = new ToolbarThemeSwitcher(&m_window);
    // Only the menu bar and the main toolbars get the theme's style sheet; the bars of the other
    // windows join further down, for the skin alone.
    QList<QWidget*> themed{m_window.menuBar()};
    for (QToolBar* bar : MainToolbars())
        themed << bar;
    TBXSwitcher1->setTheme(m_settings.Theme, themed);
    for (QToolBar* bar : MainToolbars()) {
        bar->setToolButtonStyle(m_settings.ToolBarCaptions ? Qt::ToolButtonTextUnderIcon : Qt::ToolButtonIconOnly);
        // A toolbar shows while at least one of its buttons does.
        const QList<QAction*> items = bar->actions();
        // Separators don't count, so a bar with nothing else to show, or with no actions at all,
        // is hidden.
        const bool anyShown = std::any_of(items.begin(), items.end(),
                                          [](const QAction* a) { return !a->isSeparator() && a->isVisible(); });
        bar->setVisible(anyShown);
    }

    // The skin as the background of the docks.
    if (m_settings.UseSkinOnMenu && FormMP && FormMP->ImageControl)
        DockBackground = FormMP->ImageControl->pixmap();
    else
        DockBackground = QPixmap();
    // With the skin switched off the picture is null, and the same loop then clears the background
    // of all these bars, so turning the setting off needs no code of its own.
    QList<QWidget*> docks{m_window.menuBar()};
    for (QToolBar* bar : MainToolbars())
        docks << bar;
    if (FormControlPanel)
        docks << FormControlPanel->TBXToolbarFS << FormControlPanel->TBXToolbarFSNavigators;
    if (FormMP)
        docks << FormMP->TBXToolbarNavigators << FormMP->TBXToolbarVolume;
    if (FormPlayLista)
        docks << FormPlayLista->TBXToolbaPL;
    if (!m_toolbarSkin)
        m_toolbarSkin = new ToolbarSkinPainter(&m_window);
    // A proxy style takes ownership of the style it is given. Passing the application's own object
    // would take it away from the application, so a second instance is made from its name.
    if (!m_menuBarStyle) {
        // The application's own style, once more, for the menu bar alone.
        m_menuBarStyle = new MenuBarSkinStyle(QApplication::style()->name());
        // QWidget::setStyle does not take ownership, so the window is made the parent to see the
        // style deleted.
        m_menuBarStyle->setParent(&m_window);
        m_window.menuBar()->setStyle(m_menuBarStyle);
    }
    // The paint filter is for the toolbars only; the menu bar gets its picture through its style.
    // Null entries do no harm, as setDockBackground returns at once and the cast gives null.
    for (QWidget* dock : docks) {
        setDockBackground(dock, DockBackground);
        if (qobject_cast<QToolBar*>(dock))
            dock->installEventFilter(m_toolbarSkin); // once: a second install only moves it first
    }

    // Comes last because the rows depend on the bars' widths and visibility, which the icons,
    // captions, theme and hiding above have just changed.
    LayoutToolbarRows();
    if (FormMP)
        FormMP->TBXToolbarNavigatorsResize();
}

void WindowToolbars::LayoutToolbarRows()
{
    // Only the breaks added by an earlier run are taken out. Those that come from the stored
    // places or from the user are not in this list and stay.
    for (QToolBar* bar : std::as_const(m_wrappedToolbars))
        m_window.removeToolBarBreak(bar);
    m_wrappedToolbars.clear();
    // Tested after the clean-up, so switching the setting off also removes the breaks it had
    // caused.
    if (!m_settings.MenuBreackable)
        return;
    // The two lists run in parallel, and the starts computed below are indexes into both. Hidden
    // bars and those in other areas take no width in the top rows.
    QList<QToolBar*> row;
    std::vector<int> widths;
    for (QToolBar* bar : MainToolbars())
        if (m_window.toolBarArea(bar) == Qt::TopToolBarArea && !bar->isHidden()) {
            row << bar;
            widths.push_back(bar->sizeHint().width());
        }
    // A bar that already has a break before it is not recorded, otherwise the next run would
    // remove a break this method did not add.
    for (int start : ToolbarRowStarts(widths, m_window.width()))
        if (!m_window.toolBarBreak(row[start])) {
            m_window.insertToolBarBreak(row[start]);
            m_wrappedToolbars << row[start];
        }
}

QString ToolbarThemeStyleSheet(const QString& theme)
{
    static const struct {
        const char* name;
        const char* styleSheet;
    } themes[] = {
        {"Default", ""},
        {"OfficeXP",
         "QToolButton { border: 1px solid transparent; padding: 2px; }"
         "QToolButton:hover { background: #c1d2ee; border-color: #316ac5; }"
         "QToolButton:checked, QToolButton:pressed { background: #98b5e2; border-color: #316ac5; }"
         "QMenuBar::item { padding: 3px 7px; border: 1px solid transparent; }"
         "QMenuBar::item:selected { background: #c1d2ee; border-color: #316ac5; }"},
        {"Stripes",
         "QToolButton { border: 1px solid transparent; border-radius: 3px; padding: 2px; }"
         "QToolButton:hover { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #ffffff, stop:1 #c8c8c8);"
         " border-color: #7f7f7f; }"
         "QToolButton:checked, QToolButton:pressed { background: qlineargradient(x1:0, y1:0, x2:0, y2:1,"
         " stop:0 #c8c8c8, stop:1 #ffffff); border-color: #7f7f7f; }"
         "QMenuBar::item { padding: 3px 7px; border-radius: 3px; }"
         "QMenuBar::item:selected { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #ffffff,"
         " stop:1 #c8c8c8); }"},
    };
    // Case is ignored, so "stripes" finds "Stripes". An unknown name falls through and gives no
    // style sheet.
    for (const auto& t : themes)
        if (theme.compare(QLatin1String(t.name), Qt::CaseInsensitive) == 0)
            return QLatin1String(t.styleSheet);
    return {};
}

// Fills the rows greedily and returns the indexes at which a new row begins. Widths of 300, 300,
// 300 and 500 in 800 give 2: the third bar would reach 900, while the last one makes exactly 800
// and still fits.
std::vector<int> ToolbarRowStarts(std::span<const int> widths, int available)
{
    std::vector<int> starts;
    int used = 0;
    for (size_t i = 0; i < widths.size(); ++i) {
        // The first bar never starts a new row, since a break before it would leave an empty one.
        // A bar wider than the space still gets a row to itself.
        if (i > 0 && used + widths[i] > available) {
            starts.push_back(int(i));
            used = 0;
        }
        used += widths[i];
    }
    return starts;
}

ToolbarThemeSwitcher::ToolbarThemeSwitcher(QObject* parent)
    : QObject(parent)
{
    setObjectName(QStringLiteral("TBXSwitcher1"));
}

void ToolbarThemeSwitcher::setTheme(const QString& theme, const QList<QWidget*>& widgets)
{
    m_theme = theme;
    const QString styleSheet = ToolbarThemeStyleSheet(theme);
    // Null widgets are skipped, and a style sheet that is already set is not set again, because Qt
    // would restyle the widget and its children for nothing.
    for (QWidget* widget : widgets)
        if (widget && widget->styleSheet() != styleSheet)
            widget->setStyleSheet(styleSheet);
}

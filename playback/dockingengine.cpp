// The docking engine.
#include "playback/dockingengine.h"

#include "playback/windowplaces.h"
#include "settings/tappinfo.h"

#include <QEvent>

#include <cstdlib>
#include <functional>

// Moves the control panel, slider panel and playlist, snaps them to the monitor and, in full
// screen, to each other, and keeps their places and docks in the layout it was given. A drag is
// BeginMove, then MoveWindow for the mouse moves, then EndMove, which stores the dock that
// MoveWindow left in m_snap. MoveDockedWindows carries docked followers along with the control
// panel. Full-screen places are relative to m_origin, so MoveOrigin must come before
// SetFullScreenMode for the windows to land on the right monitor.
TDockingEngine* DockingEngine = nullptr;

namespace {

// True for a direct dock only; a follower that hangs on the other follower does not count here.
bool hangsOnPanel(const TDockInfo& dock) { return dock.Docked && dock.DockedTo == DockTarget::ControlPanel; }

// Tells of every move and change of size of one window.
class PlaceWatch : public QObject {
public:
    PlaceWatch(QWidget& window, std::function<void()> placed) : m_placed(std::move(placed))
    {
        window.installEventFilter(this);
    }

protected:
    // The window has its new geometry by the time these events arrive, so the callback can read
    // it. Returning false lets the window handle the event as well.
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Move || event->type() == QEvent::Resize)
            m_placed();
        return false;
    }

private:
    std::function<void()> m_placed;
};

} // namespace

QPoint SnapToMonitor(QPoint position, QSize size, const QRect& monitor)
{
    int x = position.x();
    int y = position.y();
    // Edges are computed as left plus width because QRect::right() is one pixel less.
    const int right = monitor.left() + monitor.width();
    const int bottom = monitor.top() + monitor.height();
    if (std::abs(x - monitor.left()) <= MonitorSnapDistance)
        x = monitor.left();
    if (std::abs(y - monitor.top()) <= MonitorSnapDistance)
        y = monitor.top();
    // Tested after the left edge and on the adjusted x, so the right edge wins when a window is
    // close to both.
    if (std::abs(x + size.width() - right) <= MonitorSnapDistance)
        x = right - size.width();
    if (std::abs(y + size.height() - bottom) <= MonitorSnapDistance)
        y = bottom - size.height();
    return {x, y};
}

WindowSnapResult SnapToWindow(QPoint position, QSize size, const QRect& target, bool resizing)
{
    // While resizing, the strict comparison with 1 accepts only edges that already touch, so a
    // resize does not pull the window.
    const int d = resizing ? 1 : WindowSnapDistance;
    const auto near = [d](int a, int b) { return std::abs(a - b) < d; };
    const int w = size.width();
    const int h = size.height();
    const int left = target.left();
    const int top = target.top();
    const int right = left + target.width();
    const int bottom = top + target.height();
    int x = position.x();
    int y = position.y();
    WindowSnapResult r;
    // Stacking needs the two windows to overlap horizontally, or to miss each other by less than
    // the snap distance.
    if (x + w > left - d && x < right + d) {
        if (near(y, bottom)) {
            y = bottom;
            r.stacked = true;
        }
        if (near(y + h, top)) {
            y = top - h;
            r.stacked = true;
        }
    }
    // Uses the y that stacking may have just changed, so a window at a corner can be both stacked
    // and beside.
    if (y + h > top - d && y < bottom + d) {
        if (near(x, right)) {
            x = right;
            r.beside = true;
        }
        if (near(x + w, left)) {
            x = left - w;
            r.beside = true;
        }
    }
    // A stacked window also lines up its sides: against a target from 100 to 400, a window 200
    // wide whose right edge is near 400 moves to x 200.
    if (r.stacked) {
        if (near(x + w, right))
            x = right - w;
        if (near(x, left))
            x = left;
    }
    if (r.beside) {
        if (near(y + h, bottom))
            y = bottom - h;
        if (near(y, top))
            y = top;
    }
    r.position = {x, y};
    return r;
}

// Keeps at least margin pixels of the window inside the monitor: with a monitor starting at 0, a
// margin of 50 and a width of 300, a left of -280 becomes -250.
QPoint KeepOnMonitor(const QRect& window, const QRect& monitor, int margin)
{
    int left = window.left();
    int top = window.top();
    if (left + window.width() < monitor.left() + margin)
        left = monitor.left() + margin - window.width();
    if (top + window.height() < monitor.top() + margin)
        top = monitor.top() + margin - window.height();
    if (left > monitor.left() + monitor.width() - margin)
        left = monitor.left() + monitor.width() - margin;
    if (top > monitor.top() + monitor.height() - margin)
        top = monitor.top() + monitor.height() - margin;
    return {left, top};
}

TDockingEngine::TDockingEngine(QWidget* controlPanel, QWidget* sliderPanel, QWidget* playlist,
                               TDockedWindows& layout)
    : m_controlPanel(controlPanel)
    , m_sliderPanel(sliderPanel)
    , m_playlist(playlist)
    , m_layout(layout)
{
    // The callback uses this engine, which owns the watch through m_playlistWatch.
    if (playlist)
        m_playlistWatch = std::make_unique<PlaceWatch>(*playlist, [this] { playlistPlaced(); });
}

TDockingEngine::~TDockingEngine() = default;

void TDockingEngine::playlistPlaced()
{
    // A hidden window is placed only by the program, at the place of its mode; the window
    // manager moves shown ones.
    if (!m_playlist || !m_playlist->isVisible())
        return;
    // Writes the place of the current mode, so the places for full screen and for the normal
    // window stay apart.
    recordPlace(m_fullScreen ? m_layout.PlayListaFS : m_layout.PlayListaWin, m_playlist, m_fullScreen);
}

QRect TDockingEngine::monitor() const
{
    // The empty rectangle is not valid, which holdStoredPlaces takes as the sign to use the
    // desktop's size.
    if (!AppInfo)
        return {};
    return {AppInfo->MonitorLeft, AppInfo->MonitorTop, AppInfo->MonitorWidth, AppInfo->MonitorHeight};
}

QWidget* TDockingEngine::TargetWindow(int number) const
{
    switch (number) {
    case DockTarget::ControlPanel: return m_controlPanel;
    case DockTarget::SliderPanel: return m_sliderPanel;
    case DockTarget::Playlist: return m_playlist;
    default: return nullptr;
    }
}

int TDockingEngine::TargetNumber(const QWidget* window) const
{
    // Without this test a null window would equal a panel that was not given and get that panel's
    // number.
    if (!window)
        return DockTarget::None;
    if (window == m_controlPanel)
        return DockTarget::ControlPanel;
    if (window == m_sliderPanel)
        return DockTarget::SliderPanel;
    if (window == m_playlist)
        return DockTarget::Playlist;
    return DockTarget::None;
}

const TDockPlace* TDockingEngine::fullScreenPlace(const QWidget* window) const
{
    switch (TargetNumber(window)) {
    case DockTarget::ControlPanel: return &m_layout.CTRLPanelFS;
    case DockTarget::SliderPanel: return &m_layout.CTRLPanelCtrlFS;
    case DockTarget::Playlist: return &m_layout.PlayListaFS;
    default: return nullptr;
    }
}

TDockPlace* TDockingEngine::fullScreenPlace(const QWidget* window)
{
    // Shares the lookup of the const overload; the cast only gives back the write access this
    // overload has anyway.
    return const_cast<TDockPlace*>(std::as_const(*this).fullScreenPlace(window));
}

// Bit 1 the slider panel, bit 2 the playlist.
TDockPlace* TDockingEngine::followerPlace(int bit)
{
    return bit == 1 ? &m_layout.CTRLPanelCtrlFS : &m_layout.PlayListaFS;
}

QWidget* TDockingEngine::follower(int bit) const { return bit == 1 ? m_sliderPanel : m_playlist; }

// The point where the window was grabbed; MoveWindow measures the mouse from it, so both must use
// the same coordinates.
void TDockingEngine::BeginMove(int x, int y) { m_down = {x, y}; }

QPoint TDockingEngine::snapAgainst(QWidget* target, QPoint candidate, QSize size, bool resizing)
{
    if (!target || !target->isVisible())
        return candidate;
    const WindowSnapResult r = SnapToWindow(candidate, size, target->geometry(), resizing);
    const QPoint panel = m_controlPanel ? m_controlPanel->pos() : QPoint();
    // The first target that catches the window becomes its dock. Offsets are measured from the
    // control panel even when the target is another window, so MoveDockedWindows can place a
    // follower without knowing where its target is.
    if (!m_snap.Docked && (r.stacked || r.beside)) {
        m_snap.Docked = true;
        m_snap.DockedTo = TargetNumber(target);
        m_snap.DockedXPos = r.position.x() - panel.x();
        m_snap.DockedYPos = r.position.y() - panel.y();
    }
    // A later target can still move the window along one axis, so that offset is brought up to
    // date while DockedTo keeps the first target.
    if (r.beside)
        m_snap.DockedXPos = r.position.x() - panel.x();
    if (r.stacked)
        m_snap.DockedYPos = r.position.y() - panel.y();
    return r.position;
}

void TDockingEngine::MoveWindow(QWidget* window, int mouseX, int mouseY, bool resizing)
{
    if (!window)
        return;
    // A window at x 100, grabbed at 10 with the mouse now at 25, goes to 115.
    QPoint candidate = window->pos() + QPoint(mouseX, mouseY) - m_down;
    if (!resizing)
        candidate = SnapToMonitor(candidate, window->size(), monitor());
    const QPoint start = candidate;
    QPoint final = candidate;
    const bool earlierDock = m_snap.Docked;
    // The dock is found afresh on each move, so dragging a window away drops it. Outside full
    // screen it stays empty, and EndMove then stores no dock for the playlist.
    m_snap = {};

    if (m_fullScreen) {
        // Each target starts from the same point; a coordinate it changed wins over the
        // earlier targets.
        const auto against = [&](QWidget* target) {
            const QPoint p = snapAgainst(target, start, window->size(), resizing);
            if (p.x() != start.x())
                final.setX(p.x());
            if (p.y() != start.y())
                final.setY(p.y());
        };
        const bool isPanel = window == m_controlPanel;
        // The control panel is tried first, so a follower touching both it and the other follower
        // docks to the panel.
        if (!isPanel)
            against(m_controlPanel);
        // Followers already docked are left out when the panel moves, since they travel with it
        // and would hold it back.
        if (window == m_playlist || (isPanel && !IsDocked(m_sliderPanel)))
            against(m_sliderPanel);
        if (window == m_sliderPanel || (isPanel && !IsDocked(m_playlist)))
            against(m_playlist);
        // A follower dragged away takes nothing along with it.
        if (window == m_sliderPanel && m_layout.PlayListaFS.Dock.DockedTo == DockTarget::SliderPanel)
            m_layout.PlayListaFS.Dock = {};
        if (window == m_playlist && m_layout.CTRLPanelCtrlFS.Dock.DockedTo == DockTarget::Playlist)
            m_layout.CTRLPanelCtrlFS.Dock = {};
        // A resize can keep a dock but not create one.
        if (resizing)
            m_snap.Docked = earlierDock && m_snap.Docked;
    }

    window->move(final);
    // Comes after the move because the followers are placed from the panel's new position.
    if (m_fullScreen && window == m_controlPanel)
        MoveDockedWindows();
}

void TDockingEngine::recordPlace(TDockPlace& place, const QWidget* window, bool fullScreenPlace)
{
    if (!window)
        return;
    // Full-screen places are stored without the origin, so they still hold when MoveOrigin names
    // another monitor.
    const QPoint origin = fullScreenPlace ? m_origin : QPoint();
    place.Left = window->x() - origin.x();
    place.Top = window->y() - origin.y();
    place.Width = window->width();
    place.Height = window->height();
}

void TDockingEngine::EndMove(QWidget* window)
{
    if (!m_fullScreen) {
        // Outside full screen the playlist is the only window whose place is kept.
        if (window && window == m_playlist) {
            recordPlace(m_layout.PlayListaWin, window, false);
            m_layout.PlayListaWin.Dock = m_snap;
        }
        return;
    }
    TDockPlace* place = fullScreenPlace(window);
    if (!place)
        return;
    place->Dock = m_snap;
    // Moving the panel may have carried its followers along, so the three places are recorded
    // together; a follower's move changes only its own.
    if (window == m_controlPanel) {
        recordPlace(m_layout.CTRLPanelFS, m_controlPanel, true);
        recordPlace(m_layout.CTRLPanelCtrlFS, m_sliderPanel, true);
        recordPlace(m_layout.PlayListaFS, m_playlist, true);
    } else {
        recordPlace(*place, window, true);
    }
}

void TDockingEngine::MoveDockedWindows()
{
    if (!m_fullScreen || !m_controlPanel)
        return;
    for (const int bit : {1, 2}) {
        QWidget* window = follower(bit);
        if (!window)
            continue;
        const TDockInfo& dock = followerPlace(bit)->Dock;
        // Bits are 1 and 2, so 3 - bit is the other follower.
        const TDockInfo& other = followerPlace(3 - bit)->Dock;
        const int otherNumber = bit == 1 ? DockTarget::Playlist : DockTarget::SliderPanel;
        // A follower moves if it hangs on the panel or on the other follower that hangs on the
        // panel. Two followers docked only to each other stay where they are.
        if (dock.DockedTo == DockTarget::ControlPanel ||
            (dock.Docked && dock.DockedTo == otherNumber && other.DockedTo == DockTarget::ControlPanel))
            window->move(m_controlPanel->pos() + QPoint(dock.DockedXPos, dock.DockedYPos));
    }
}

bool TDockingEngine::IsDocked(const QWidget* window) const
{
    if (!m_fullScreen || !window)
        return false;
    int bit = 0;
    if (window == m_sliderPanel)
        bit = 1;
    else if (window == m_playlist)
        bit = 2;
    else
        return false;
    const TDockInfo& dock = bit == 1 ? m_layout.CTRLPanelCtrlFS.Dock : m_layout.PlayListaFS.Dock;
    const TDockInfo& other = bit == 1 ? m_layout.PlayListaFS.Dock : m_layout.CTRLPanelCtrlFS.Dock;
    // Follows the same chain of at most one follower in between as MoveDockedWindows, so a
    // playlist docked to a slider panel on the control panel counts as docked.
    return dock.Docked &&
           (dock.DockedTo == DockTarget::ControlPanel || (other.Docked && other.DockedTo == DockTarget::ControlPanel));
}

// Bits of the followers lying against the control panel at the offset of that size.
int TDockingEngine::followersAt(int TDockInfo::*offset, int size) const
{
    // The member pointer chooses the axis to compare, so one function serves both the width and
    // the height question.
    int bits = 0;
    if (m_layout.CTRLPanelCtrlFS.Dock.*offset == size && hangsOnPanel(m_layout.CTRLPanelCtrlFS.Dock))
        bits |= 1;
    if (m_layout.PlayListaFS.Dock.*offset == size && hangsOnPanel(m_layout.PlayListaFS.Dock))
        bits |= 2;
    return bits;
}

int TDockingEngine::DockedSameWidth() const
{
    // A horizontal offset equal to the panel's width means the follower starts at its right edge;
    // the result is 3 when both do.
    return m_fullScreen && m_controlPanel ? followersAt(&TDockInfo::DockedXPos, m_controlPanel->width()) : 0;
}

int TDockingEngine::DockedSameHeight() const
{
    // The stored offsets are enough here, so this also answers outside full screen: with a panel
    // 60 high, an offset of 60 means directly below it.
    return m_controlPanel ? followersAt(&TDockInfo::DockedYPos, m_controlPanel->height()) : 0;
}

void TDockingEngine::SetFollowerOffsetX(int bit, int width)
{
    // This is the offset DockedSameWidth compares, so passing the panel's new width keeps the
    // follower at its right edge.
    followerPlace(bit)->Dock.DockedXPos = width;
    if (QWidget* window = follower(bit); window && m_controlPanel)
        window->move(m_controlPanel->x() + width, window->y());
}

void TDockingEngine::SetFollowerBelow(int bit, int height)
{
    // In full screen the panel's real position counts, less the origin; otherwise the stored top
    // does, as the panel is not placed from the layout then.
    const int panelTop = m_fullScreen && m_controlPanel ? m_controlPanel->y() - m_origin.y() : m_layout.CTRLPanelFS.Top;
    TDockPlace* place = followerPlace(bit);
    place->Top = panelTop + height;
    place->Dock.DockedYPos = height;
    // The origin is added back for the real window: with the origin at 1080, the panel at 1900 and
    // a height of 60, the stored top is 880 and the window goes to 1960.
    if (QWidget* window = follower(bit); window && m_fullScreen)
        window->move(window->x(), panelTop + m_origin.y() + height);
}

void TDockingEngine::SetFullScreenMode(bool on)
{
    // Set before any window is placed, because placing a visible playlist calls playlistPlaced,
    // which picks the place to write by this flag.
    m_fullScreen = on;
    // Stored places are fitted first, so the windows below are placed from the corrected values.
    holdStoredPlaces();
    const auto place = [](QWidget* window, const TDockPlace& p, QPoint origin, bool size) {
        if (!window)
            return;
        if (size)
            window->setGeometry(p.Left + origin.x(), p.Top + origin.y(), p.Width, p.Height);
        else
            window->move(p.Left + origin.x(), p.Top + origin.y());
    };
    if (on) {
        if (m_controlPanel) {
            const TDockPlace& p = m_layout.CTRLPanelFS;
            // Only the width comes from the layout; the panel keeps its present height.
            m_controlPanel->setGeometry(p.Left + m_origin.x(), p.Top + m_origin.y(), p.Width, m_controlPanel->height());
        }
        // The slider panel is moved without being resized, while the playlist also takes its
        // stored size.
        place(m_sliderPanel, m_layout.CTRLPanelCtrlFS, m_origin, false);
        place(m_playlist, m_layout.PlayListaFS, m_origin, true);
    } else {
        place(m_playlist, m_layout.PlayListaWin, QPoint(), true);
    }
}

void TDockingEngine::holdStoredPlaces()
{
    // The full-screen places are relative to the full-screen monitor (the desktop before
    // one is chosen).
    const QRect desktop = CurrentDesktop(m_playlist).available;
    const QRect fullScreen(QPoint(0, 0), monitor().isValid() ? monitor().size() : desktop.size());
    const auto hold = [](TDockPlace& p, const QRect& area, bool height) {
        // Without height the rectangle is fitted with height 0, and only left and width are
        // written back; the control panel's stored top and height stay as they were.
        const QRect held = FittedToArea(QRect(p.Left, p.Top, p.Width, height ? p.Height : 0), area);
        p.Left = held.left();
        p.Width = held.width();
        if (height) {
            p.Top = held.top();
            p.Height = held.height();
        }
    };
    hold(m_layout.CTRLPanelFS, fullScreen, false);
    hold(m_layout.PlayListaFS, fullScreen, true);
    // The windowed place is in desktop coordinates, so it is fitted to the desktop itself, not to
    // an area starting at 0.
    hold(m_layout.PlayListaWin, desktop, true);
}

// Moves no window by itself; the new origin counts from the next placing or recording.
void TDockingEngine::MoveOrigin(int x, int y) { m_origin = {x, y}; }

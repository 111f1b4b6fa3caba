#pragma once
// Keeps the full-screen control panel, its slider window and the playlist snapped to
// each other and to the edges of the full-screen monitor while they are dragged, moves
// the windows docked to the control panel along with it, and keeps their places per
// mode: in full screen all three, in the windowed mode the playlist.
//
// The stored full-screen places are always relative to the full-screen monitor; the
// engine adds the monitor's top-left (the origin) when it places a window and takes it
// off when it records one, so a save at any moment writes monitor-relative places.
//
// The playlist's place of the mode in use is where the shown playlist is, whatever moved
// or sized it last: a drag of its own, the engine, the window manager (a move of its frame,
// a key of the window manager). The place it has is the place it gets back.

#include "settings/tini.h"

#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QWidget>

#include <memory>

// Distances of the snapping: to the monitor's edges within this many pixels, to another
// window's edges when closer than WindowSnapDistance (only on exact contact while
// resizing).
inline constexpr int MonitorSnapDistance = 10;
inline constexpr int WindowSnapDistance = 11;

// The window numbers of the stored records.
namespace DockTarget {
enum : int { None = 0, ControlPanel = 1, SliderPanel = 2, Playlist = 3 };
}

// A top-left position snapped to the monitor's edges (left, top, right, bottom in this
// order, each test with the values as changed so far).
QPoint SnapToMonitor(QPoint position, QSize size, const QRect& monitor);

// A position snapped against another window's edges: stacked above or below it, or
// beside it, with the edges along the contact aligned.
struct WindowSnapResult {
    QPoint position;
    bool stacked = false;
    bool beside = false;
};
WindowSnapResult SnapToWindow(QPoint position, QSize size, const QRect& target, bool resizing);

// The top-left that keeps at least `margin` pixels of a window on the monitor in each
// direction.
QPoint KeepOnMonitor(const QRect& window, const QRect& monitor, int margin = 40);

class TDockingEngine {
public:
    // The three windows live at least as long as the engine; the layout is the settings
    // record the loader fills and the saver writes.
    TDockingEngine(QWidget* controlPanel, QWidget* sliderPanel, QWidget* playlist, TDockedWindows& layout);
    ~TDockingEngine();

    // A drag: the grab point in the dragged control's coordinates, then placements with
    // the pointer in the same coordinates, then the drop.
    void BeginMove(int x, int y);
    void MoveWindow(QWidget* window, int mouseX, int mouseY, bool resizing);
    void EndMove(QWidget* window);

    // Switches the layout and puts the windows at their places of that mode.
    void SetFullScreenMode(bool on);
    bool FullScreenMode() const { return m_fullScreen; }
    // The full-screen places are measured from this point from now on: the full-screen
    // monitor's top-left in full screen, (0, 0) outside it.
    void MoveOrigin(int x, int y);
    QPoint Origin() const { return m_origin; }
    // In full screen, moves the windows that follow the control panel.
    void MoveDockedWindows();
    // The slider panel or the playlist hangs on the control panel, directly or through
    // the other follower (full screen only).
    bool IsDocked(const QWidget* window) const;
    // Bit 1 the slider panel, bit 2 the playlist: the follower lies against the control
    // panel's right (bottom) edge.
    int DockedSameWidth() const;
    int DockedSameHeight() const;
    // The slider panel changed its layout; nothing depends on it.
    void Update() {}

    // The control panel changed its size; bit 1 the slider panel, bit 2 the playlist. A
    // follower against its right edge moves to the new edge and gets the new width as its
    // offset. A follower against its bottom edge gets the new height as its offset and
    // the stored top below the panel, and moves there in full screen; outside full screen
    // the panel's top is its stored one.
    void SetFollowerOffsetX(int bit, int width);
    void SetFollowerBelow(int bit, int height);

    // The snap found by the last placement.
    const TDockInfo& CurrentSnap() const { return m_snap; }
    // The window of a stored number; nullptr for none or any other number.
    QWidget* TargetWindow(int number) const;
    // The number of one of the three windows; DockTarget::None for any other.
    int TargetNumber(const QWidget* window) const;

private:
    QRect monitor() const;
    TDockPlace* fullScreenPlace(const QWidget* window);
    const TDockPlace* fullScreenPlace(const QWidget* window) const;
    TDockPlace* followerPlace(int bit);
    QWidget* follower(int bit) const;
    int followersAt(int TDockInfo::*offset, int size) const;
    // Snaps the candidate against one target and records the dock; returns the position.
    QPoint snapAgainst(QWidget* target, QPoint candidate, QSize size, bool resizing);
    void recordPlace(TDockPlace& place, const QWidget* window, bool fullScreenPlace);
    // The stored sizes held to the full-screen monitor and to the desktop: a side that
    // does not fit is cut and laid along it.
    void holdStoredPlaces();
    // The shown playlist moved or changed its size: its place of the mode in use follows.
    void playlistPlaced();

    QPointer<QWidget> m_controlPanel;
    QPointer<QWidget> m_sliderPanel;
    QPointer<QWidget> m_playlist;
    TDockedWindows& m_layout;
    TDockInfo m_snap;
    QPoint m_down;
    QPoint m_origin;
    bool m_fullScreen = false;
    std::unique_ptr<QObject> m_playlistWatch;
};

// The docking engine; created by the main window's first showing.
extern TDockingEngine* DockingEngine;

#pragma once
// Keeps the full-screen control panel, its slider window and the playlist snapped to
// each other and to the screen edges, with their places per mode.

#include <QPointer>
#include <QWidget>

class TDockingEngine {
public:
    TDockingEngine(QWidget* controlPanel, QWidget* sliderWindow, QWidget* playlist);

    // Stores the mode and moves the windows to their places of that mode.
    void SetFullScreenMode(bool on);
    bool FullScreenMode() const { return m_fullScreen; }
    // Shifts the stored full-screen places by a change of the desktop origin.
    void MoveOrigin(int dx, int dy);

private:
    QPointer<QWidget> m_controlPanel;
    QPointer<QWidget> m_sliderWindow;
    QPointer<QWidget> m_playlist;
    bool m_fullScreen = false;
};

// The docking engine; created by the main window's first showing.
extern TDockingEngine* DockingEngine;

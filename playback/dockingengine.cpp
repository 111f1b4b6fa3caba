// The docking engine.
#include "playback/dockingengine.h"

TDockingEngine* DockingEngine = nullptr;

TDockingEngine::TDockingEngine(QWidget* controlPanel, QWidget* sliderWindow, QWidget* playlist)
    : m_controlPanel(controlPanel)
    , m_sliderWindow(sliderWindow)
    , m_playlist(playlist)
{
}

void TDockingEngine::SetFullScreenMode(bool on)
{
    m_fullScreen = on; // the windows keep their places until docking is built
}

void TDockingEngine::MoveOrigin(int, int)
{
    // No full-screen places are stored until docking is built.
}

#pragma once
// The main window as the full-screen control panel sees it.

class ControlPanelHost;
class QObject;
class TFormTavimor;

// The control panel's host over the main window, owned by owner (the panel).
ControlPanelHost* CreateMainWindowPanelHost(TFormTavimor& main, QObject* owner);

#pragma once
// The main window as the full-screen control panel sees it.

class ControlPanelHost;

// The one host of the control panel; it works on the main window FormTavimor.
ControlPanelHost* MainWindowPanelHost();

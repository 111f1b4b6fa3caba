#pragma once
// The slider panel's host: the main window, the control panel and the player as the
// slider panel sees them.

class SliderPanelHost;
class TFormControlPanelControls;
class TFormTavimor;

// A host owned by the slider panel.
SliderPanelHost* CreateMainWindowSliderPanelHost(TFormTavimor& main, TFormControlPanelControls& panel);

#pragma once
// The options command: the options dialog filled from the settings, and after OK the
// settings taken from it and applied to every window, the engine and the settings store.

#include "mainwindow/commandcontext.h"

#include <memory>

class FullScreenController;
class QLabel;
class QTimer;
class SettingsCommands;
class TFormUstawienia;

// What applying the options needs of the main window beyond its widget.
class OptionsWindow {
public:
    virtual ~OptionsWindow() = default;
    // The hidden label whose font is the subtitle font.
    virtual QLabel& SubtitleFontLabel() const = 0;
    // The subtitle font onto the subtitle windows, which are placed again.
    virtual void ApplySubtitleFont() = 0;
    // The hold after a position change before a subtitle shows.
    virtual QTimer& NewTextTimer() const = 0;
    virtual QTimer& AutoSaveTimer() const = 0;
    virtual void UpdateUserRewindCaptions() = 0;
    virtual void LayoutStatusPanels() = 0;
    virtual void ApplyIconTheme() = 0;
    // The tray icon again, shown or not.
    virtual void ShowTrayIcon(bool shown) = 0;
    // The subtitle display searches the lines again from the top.
    virtual void ResyncSubtitles() = 0;
    // The player window, its overlays and the picture placed again.
    virtual void LayoutVideoWindow() = 0;
};

class OptionsCommands {
public:
    OptionsCommands(CommandContext context, FullScreenController& screen, SettingsCommands& settings,
                    std::unique_ptr<OptionsWindow> window);
    ~OptionsCommands();

    // The options dialog (not in full screen); with fontPageOnly only its subtitle-font
    // page.
    void ShowDialog(bool fontPageOnly);
    // Every control of the dialog from the settings, and after OK the settings from the
    // controls, applied to the windows, the engine and the store.
    void FillOptionsDialog(TFormUstawienia& dialog);
    void ApplyOptionsDialog(const TFormUstawienia& dialog);
    // The auto-save timer as the settings say.
    void ApplyAutoSaveTimer();

private:
    CommandContext m_context;
    FullScreenController& m_screen;
    SettingsCommands& m_settings;
    std::unique_ptr<OptionsWindow> m_window;
};

class TFormTavimor;
// The main window's object; the window's Settings exist already.
std::unique_ptr<OptionsCommands> MakeWindowOptionsCommands(TFormTavimor& window);

#pragma once
// Full screen, the window's part (its state is FullScreenController): the picture over a
// whole monitor, the cursor, the display modes, the monitor choice and stay on top.
//
// In full screen the main window itself covers the chosen monitor with only the player
// window shown (menus, toolbars, status bar, editor and the control strip hidden), so it
// keeps the keyboard focus and the windows over the picture stay where they are; leaving
// puts every part and the window's place back.

#include "mainwindow/commandcontext.h"
#include "platform/displaysettings.h"

#include <QPointer>
#include <QRect>
#include <QString>
#include <functional>

class FullScreenController;
class HostLink;
class MovieCommands;
class PictureLayout;
class QAction;
class QMainWindow;
class QMenu;
class QTimer;
class SubtitleDisplay;
class SystemCommands;
class TMediaPlayerNew;

class FullScreenCommands {
public:
    // What the full-screen commands need of the window beyond the context.
    struct WindowServices {
        std::function<QAction*(const QString&)> item;               // an item by its component name
        std::function<QMenu*(const QString&)> menu;                 // a menu by its component name
        std::function<void(bool show, bool relayout)> showEditor;   // the editor area shown or hidden
        std::function<void()> caretToMovieTime;                     // the caret to the line of the movie time
        std::function<void()> newTextHoldOver;                      // the subtitles searched again at once
        std::function<void()> resyncSubtitles;                      // the subtitle scheduler searches again
        std::function<void()> updateActionStates;                   // the commands' conditions read again
    };
    // window: the main window, whose place, state and bars full screen changes (the same
    // widget as the context's); mainTimer: ticks faster in full screen.
    FullScreenCommands(CommandContext context, WindowServices services, QMainWindow& window, QWidget& editorArea,
                       QTimer& mainTimer, FullScreenController& screen, const HostLink& host,
                       const QPointer<TMediaPlayerNew>& player, PictureLayout& picture, SubtitleDisplay& display,
                       MovieCommands& movies, SystemCommands& system);

    // Full screen on or off; force enters it even while a modal window is open.
    void SetFullScreen(bool on, bool force);
    // Full screen switched over (not forced).
    void Toggle();
    // The monitor full screen uses: its items checked, shown and enabled, its rectangle
    // the program's monitor.
    void SelectFullScreenMonitor(int monitor);
    // The monitor item k (monitor k - 1) chosen as the default, full screen toggled on it.
    void ChooseMonitor(int item);
    // The monitor list opened in the middle of the window's screen (not in full screen).
    void OpenMonitorList();
    // The window's bounds before it entered full screen; its own until it ever did.
    QRect BoundsBeforeFullScreen() const;

    // Display modes: the one in effect (also shown on the control panel), the one chosen
    // for the movie on entering full screen, and the one before full screen put back.
    DisplayMode ShowCurrentDisplayMode();
    void ChangeFullScreenMode(const DisplayMode& saved);
    void RestoreSavedDisplayMode();

    // The mouse cursor over the window and what lies on it.
    void ShowMouseCursor();
    void HideMouseCursor();

    // Stay on top, with its two items and an announcement.
    void SetStayOnTop(bool on);

private:
    void enterFullScreen();
    void leaveFullScreen(bool wasFullScreen);

    CommandContext m_context;
    WindowServices m_services;
    QMainWindow& m_window;
    QWidget& m_editorArea;
    QTimer& m_mainTimer;
    FullScreenController& m_screen;
    const HostLink& m_host;
    const QPointer<TMediaPlayerNew>& m_player;
    PictureLayout& m_picture;
    SubtitleDisplay& m_display;
    MovieCommands& m_movies;
    SystemCommands& m_system;
};

#pragma once
// The tray icon and minimising: the program minimised to the taskbar or to the tray and
// brought back with the windows beside it, and the movie paused while the program is
// minimised or in the background when the options ask for it. The window's minimise,
// restore, activation and deactivation handlers call it.

#include "mainwindow/commandcontext.h"

#include <QIcon>
#include <QPointer>
#include <QString>
#include <functional>

class FullScreenController;
class HostLink;
class TMediaPlayerNew;
struct MovieFacts;

class SystemCommands {
public:
    // player: the player control (set at the first showing); movieFacts: what the tray's
    // tip tells of the open movie; appIcon: the icon the tray shows.
    SystemCommands(CommandContext context, const QPointer<TMediaPlayerNew>& player,
                   std::function<MovieFacts()> movieFacts, QIcon appIcon, const FullScreenController& screen,
                   HostLink& host);

    // The tray icon with the window's caption and the open movie in its tip, the
    // window's taskbar entry hidden; and both undone.
    void AddTrayIcon();
    void RemoveTrayIcon();
    // The tip the tray icon was last given (at most 1023 characters; the tray shows
    // the start of it).
    const QString& TrayTip() const { return m_trayTip; }
    void ClearTrayTip() { m_trayTip.clear(); }

    // Minimises the program (the window's minimise), or brings it back.
    void MinimizeApplication();
    void RestoreApplication();
    // What the window's minimise and restore do: the tray icon as the options say, the
    // movie paused or played again, the windows beside the main window hidden or shown.
    void Minimized();
    void Restored();
    // The program became active or inactive: embedded, the host is told; otherwise the
    // movie pauses and plays again as the options say.
    void Activated();
    void Deactivated();

    bool MinimizedByHotKey = false;
    // Minimising paused a playing movie, deactivation paused it; each mark is used once.
    bool PausedByMinimize = false;
    bool PausedByDeactivate = false;
    // The control panel and its slider panel were shown before minimising.
    bool SavedControlPanelVisible = false;
    bool SavedSliderPanelVisible = false;

private:
    bool movieLoaded() const;

    CommandContext m_context;
    const QPointer<TMediaPlayerNew>& m_player;
    std::function<MovieFacts()> m_movieFacts;
    QIcon m_appIcon;
    const FullScreenController& m_screen;
    HostLink& m_host;
    QString m_trayTip;
    bool m_minimized = false;  // minimised, until the restore has run
    bool m_minimizing = false; // inside Minimized
    bool m_restoring = false;  // inside Restored
};

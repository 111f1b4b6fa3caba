#pragma once
// The commands of the link with a host program that embeds the player (the link itself is
// HostLink): the hook of embedded mode and the watch of the host's window, the greeting
// with this window's handle, the frames the host sends relayed and handed on, a new host
// window taken, and the player window on the host's rectangle.

#include "mainwindow/commandcontext.h"

#include <QByteArray>
#include <QPointer>
#include <QtGlobal>
#include <atomic>
#include <functional>
#include <memory>

class HostLink;
class QObject;
class QTimer;
struct InstanceFrame;

class HostCommands {
public:
    // What the host commands need of the window.
    struct WindowServices {
        std::function<qint64()> windowHandle; // the handle the host addresses this window by
        // A command of the host (message 55210): its code and value.
        std::function<void(qint64 code, qint64 value)> remoteControl;
        // A list of files from the host.
        std::function<void(qint64 wParam, qint64 tag, const QByteArray& payload)> hostFiles;
        std::function<void()> hostWatchTick; // the host watch's tick (the timer HostWatchTimer)
    };
    HostCommands(CommandContext context, HostLink& link, WindowServices window);

    // Embedded mode begins: the hook that sees every event of the application, the
    // host's frames taken, the watch of the host's window started, the link made, and
    // other copies' arguments taken only while the host's window exists (a copy without a
    // host would swallow them; it ends instead). Once however often it runs.
    void InstallPluginAppMessage();
    // The hook goes (before the window that owns it is torn down); the copy takes no more
    // arguments of other copies.
    void RemovePluginAppMessage();

    // Tells the host this window's handle.
    void GreetHost();
    // A frame from the host (embedded mode only): relayed, then handled.
    void FrameArrived(const InstanceFrame& frame);
    // A second start named a new host window: taken when it names a window of this
    // display, then greeted.
    void RetargetHost(qint64 window);
    // The player window as a window of its own on the host's rectangle.
    void PlaceVideoInHost();

private:
    CommandContext m_context;
    HostLink& m_link;
    WindowServices m_window;
    QPointer<QObject> m_hook;
    QPointer<QTimer> m_watch;
    // The host's window as the instance channel's thread reads it.
    std::shared_ptr<std::atomic<qint64>> m_gateWindow = std::make_shared<std::atomic<qint64>>(0);
};

// The link with a host program that embeds the player.
#include "mainwindow/hostlink.h"

#include "platform/hostchannel.h"
#include "platform/instancechannel.h"
#include "platform/services.h"

#include <QEvent>
#include <QWidget> // the host channel's fake keeps its windows
#include <algorithm>

namespace {

// Keeps what an embedding host has set (mode, window id, video rectangle, visibility) and turns it
// into numbered messages and answers to the caller. Start-up values and later commands both pass
// through SetRectangle, so the rectangle they store is bounded to the screens. Connect tests the
// window id that TakeArguments stored, so it has to run after it. The reports leave through Send,
// and the static tests sort incoming frames by message number.
constexpr quint32 RemoteControlMessage = 55210;
// Messages in this range that reach the program are sent back to the host.
constexpr quint32 FirstRelayedMessage = 199901;
constexpr quint32 LastRelayedMessage = 199999;

} // namespace

HostRectangle BoundHostRectangle(qint64 left, qint64 top, qint64 width, qint64 height, const QRect& screens)
{
    // An empty or invalid screen rectangle counts as size 0; a negative size would give std::clamp
    // a lower bound above its upper one, which is undefined.
    const qint64 w = std::max(0, screens.width());
    const qint64 h = std::max(0, screens.height());
    // Clamping happens in 64 bits, before the narrowing to int. With screens of 1920x1080 at 0,0,
    // a left of 5000 becomes 1920, a left of -3000 becomes -1920 and a width of 5000 becomes 1920.
    return {int(std::clamp<qint64>(left, screens.x() - w, screens.x() + w)),
            int(std::clamp<qint64>(top, screens.y() - h, screens.y() + h)), int(std::clamp<qint64>(width, 0, w)),
            int(std::clamp<qint64>(height, 0, h))};
}

QString HostStartProblem(const QStringList& args)
{
    const std::optional<HostArguments> host = ReadHostArguments(args);
    if (!host || !host->pluginMode || Platform().host->isWindow(host->window))
        return QString();
    // This test also keeps args[2] below within the list.
    if (args.size() < 3)
        return QStringLiteral("--plugin needs the X11 id of the host's window: "
                              "tavimor --plugin <window> [<left> <top> <width> <height> <visible>]");
    return QStringLiteral("--plugin: \"%1\" is no window of this display; "
                          "the host's window must exist before the host starts the player")
        .arg(args[2]);
}

void HostLink::TakeArguments(const HostArguments& host, const QRect& screens)
{
    Window = host.window;
    PluginMode = host.pluginMode;
    SetRectangle(host.left, host.top, host.width, host.height, screens);
    Visible = host.visible;
}

void HostLink::SetRectangle(qint64 left, qint64 top, qint64 width, qint64 height, const QRect& screens)
{
    Rectangle = BoundHostRectangle(left, top, width, height, screens);
}

bool HostLink::TakeVideoCommand(qint64 code, qint64 value, const QRect& screens)
{
    // A code carries one side only, so the other three go back in as stored: Width 800 turns
    // 100,50,600,400 into 100,50,800,400.
    const HostRectangle r = Rectangle;
    switch (code) {
    case HostCommand::Visible: Visible = value != 0; return true;
    case HostCommand::Left: SetRectangle(value, r.top, r.width, r.height, screens); return true;
    case HostCommand::Top: SetRectangle(r.left, value, r.width, r.height, screens); return true;
    case HostCommand::Width: SetRectangle(r.left, r.top, value, r.height, screens); return true;
    case HostCommand::Height: SetRectangle(r.left, r.top, r.width, value, screens); return true;
    default: return false;
    }
}

QRect HostLink::VideoGeometry() const
{
    // The stored size may be 0; only the returned copy is raised to 1.
    return QRect(Rectangle.left, Rectangle.top, std::max(1, Rectangle.width), std::max(1, Rectangle.height));
}

void HostLink::Connect()
{
    HostChannel* host = Platform().host;
    if (!host->isWindow(Window)) {
        // With 0 stored, Send drops every report and HostGone is true in embedded mode.
        Window = 0;
        return;
    }
    host->connectTo(Window);
}

bool HostLink::Retarget(qint64 window)
{
    HostChannel* host = Platform().host;
    // Unlike Connect, a refusal here leaves the present host in place.
    if (!host->isWindow(window))
        return false;
    Window = window;
    host->connectTo(window);
    return true;
}

bool HostLink::HostGone() const
{
    return PluginMode && (Window == 0 || !Platform().host->isWindow(Window));
}

void HostLink::Send(int code, qint64 value) const
{
    if (!PluginMode || Window == 0)
        return;
    // The message names no receiver: it goes through the channel that Connect or Retarget pointed
    // at the host.
    Platform().host->send({RemoteControlMessage, code, value, QByteArray()});
}

void HostLink::Greet(qint64 programWindow) const
{
    Send(HostReport::Greeting, programWindow);
}

void HostLink::ReportVolume(int volume) const
{
    Send(HostReport::Volume, volume);
}

void HostLink::ReportOpenFailure() const
{
    Send(HostReport::Event, HostReport::EventOpenFailed);
}

bool HostLink::Relayed(const InstanceFrame& frame)
{
    // Both ends belong to the range: 199901 and 199999 pass, 199900 does not, nor does the
    // remote-control number 55210.
    return frame.message >= FirstRelayedMessage && frame.message <= LastRelayedMessage;
}

bool HostLink::IsRemoteControl(const InstanceFrame& frame)
{
    return frame.message == RemoteControlMessage;
}

bool HostLink::IsHostFiles(const InstanceFrame& frame)
{
    return frame.message == InstanceMessage::CopyData && frame.lParam == InstanceMessage::HostFilesTag;
}

bool HostLink::TakesEvent(QEvent* event) const
{
    if (!PluginMode)
        return false;
    switch (event->type()) {
    case QEvent::ShortcutOverride:
        // Taken here, so no shortcut fires; the key press that follows is dropped too.
        event->accept();
        return true;
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Shortcut:
        return true;
    default:
        return false;
    }
}

// The link with a host program that embeds the player: the host's commands, the reports
// to it, the player window on the host's rectangle and the filter of embedded mode.
#include "mainwindow/formtavimor.h"

#include "platform/hostchannel.h"
#include "platform/instancechannel.h"
#include "platform/services.h"
#include "playback/formcontrolpanel.h"
#include "playback/formmp.h"
#include "playback/mediaplayernew.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QTimer>
#include <algorithm>

namespace {

constexpr quint32 RemoteControlMessage = 55210;
// Messages in this range that reach the program are sent back to the host.
constexpr quint32 FirstRelayedMessage = 199901;
constexpr quint32 LastRelayedMessage = 199999;

// Host to program.
namespace HostCommand {
constexpr qint64 Program = 199902;      // 1 exit, 2 hello, 3 volume query
constexpr qint64 Movie = 199950;        // close, play, pause, stop, folder steps, 5-second steps
constexpr qint64 Repeat = 199951;
constexpr qint64 FolderPlayback = 199952;
constexpr qint64 Seek = 199954;         // per mille of the movie
constexpr qint64 Volume = 199955;       // slider units, -100 .. 0
constexpr qint64 Visible = 199903;
constexpr qint64 Left = 199920;
constexpr qint64 Top = 199921;
constexpr qint64 Width = 199922;
constexpr qint64 Height = 199923;
} // namespace HostCommand

// Program to host.
constexpr int ReportGreeting = 199901;
constexpr int ReportEvent = 199912;
constexpr int ReportVolume = 199914;
constexpr qint64 EventOpenFailed = 50;

// How often an embedded copy looks whether its host's window still exists.
constexpr int HostWatchMs = 1000;

// Sees every event of the application while the program runs embedded.
class PluginMessageHook final : public QObject {
public:
    explicit PluginMessageHook(TFormTavimor* window)
        : QObject(window)
        , m_window(window)
    {
        setObjectName(QStringLiteral("PluginMessageHook"));
    }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        return m_window->PluginAppMessage(event) || QObject::eventFilter(watched, event);
    }

private:
    TFormTavimor* m_window;
};

} // namespace

HostRectangle BoundHostRectangle(qint64 left, qint64 top, qint64 width, qint64 height, const QRect& screens)
{
    const qint64 w = std::max(0, screens.width());
    const qint64 h = std::max(0, screens.height());
    return {int(std::clamp<qint64>(left, screens.x() - w, screens.x() + w)),
            int(std::clamp<qint64>(top, screens.y() - h, screens.y() + h)), int(std::clamp<qint64>(width, 0, w)),
            int(std::clamp<qint64>(height, 0, h))};
}

void TFormTavimor::SetHostRectangle(qint64 left, qint64 top, qint64 width, qint64 height)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    const HostRectangle r = BoundHostRectangle(left, top, width, height, screen ? screen->virtualGeometry() : QRect());
    HostLeft = r.left;
    HostTop = r.top;
    HostWidth = r.width;
    HostHeight = r.height;
}

void TFormTavimor::ReportOpenFailureToHost()
{
    SendToHost(ReportEvent, EventOpenFailed);
}

void TFormTavimor::CheckHostAlive()
{
    // An embedded copy holds the single-instance lock; once its host is gone, nobody
    // drives it and it would swallow every later start.
    if (PluginMode && HostWindow != 0 && !Platform().host->isWindow(HostWindow))
        Exit1Click();
}

void TFormTavimor::SendToHost(int code, qint64 value)
{
    if (!PluginMode || HostWindow == 0)
        return;
    Platform().host->send({RemoteControlMessage, code, value, QByteArray()});
}

void TFormTavimor::InstallPluginAppMessage()
{
    RemovePluginAppMessage(); // one hook, however often the link is made
    qApp->installEventFilter(new PluginMessageHook(this));
    HostChannel* host = Platform().host;
    connect(host, &HostChannel::frameArrived, this, &TFormTavimor::HostFrameArrived, Qt::UniqueConnection);
    if (findChildren<QTimer*>(QStringLiteral("HostWatchTimer"), Qt::FindDirectChildrenOnly).isEmpty())
        makeTimer("HostWatchTimer", HostWatchMs, &TFormTavimor::CheckHostAlive)->start();
    // Only a window of this display can be a host: its id names the host's socket and
    // owns the video window.
    if (!host->isWindow(HostWindow)) {
        HostWindow = 0;
        return;
    }
    host->connectTo(HostWindow);
}

void TFormTavimor::RemovePluginAppMessage()
{
    // A hook sees the events the window's own destruction sends, when the window is no
    // longer whole: the hooks go first.
    qDeleteAll(findChildren<QObject*>(QStringLiteral("PluginMessageHook"), Qt::FindDirectChildrenOnly));
}

void TFormTavimor::GreetHost()
{
    SendToHost(ReportGreeting, qint64(winId()));
}

void TFormTavimor::RetargetHost(qint64 window)
{
    HostChannel* host = Platform().host;
    if (!host->isWindow(window))
        return;
    HostWindow = window;
    host->connectTo(window);
    if (FormMP && FormMP->isWindow())
        host->setOwner(FormMP, window);
    GreetHost();
}

bool TFormTavimor::PluginAppMessage(QEvent* event)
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

void TFormTavimor::HostFrameArrived(const InstanceFrame& frame)
{
    if (!PluginMode)
        return;
    if (frame.message >= FirstRelayedMessage && frame.message <= LastRelayedMessage)
        Platform().host->send(frame);
    if (frame.message == RemoteControlMessage)
        WMRemoteControl(frame.wParam, frame.lParam);
    else if (frame.message == InstanceMessage::CopyData && frame.lParam == InstanceMessage::HostFilesTag)
        WMCopyData(frame.wParam, frame.lParam, frame.payload);
}

void TFormTavimor::WMRemoteControl(qint64 code, qint64 value)
{
    using namespace HostCommand;
    switch (code) {
    case Program:
        if (value == 1)
            Exit1Click();
        else if (value == 2)
            GreetHost();
        else if (value == 3)
            SendToHost(ReportVolume, Ini.Volume);
        return;
    case HostCommand::Movie:
        if (!isMovieLoaded())
            return;
        switch (value) {
        case 2: CloseVideoFile(false); break;
        case 10: ZatrzymajOdtwarzaj1Click(this); break; // plays in embedded mode
        case 11: ZatrzymajOdtwarzaj1Click(nullptr); break; // pauses in embedded mode
        case 12:
            Player->Stop();
            Player->SetCurrentPosition(0);
            break;
        case 13: Wczytajnastpnyplikzkatalogu2Click(); break;
        case 14: Wczytajnastpnyplikzkatalogu1Click(); break;
        case 15: Wsteczo501Click(); break;
        case 16: DoPrzodu1Click(); break;
        default: break;
        }
        return;
    case Repeat:
        if (FormControlPanel && FormControlPanel->TBXItemRepeat) {
            FormControlPanel->TBXItemRepeat->setChecked(value != 0);
            FormControlPanel->SpeedButtonRepeatClick();
        }
        return;
    case FolderPlayback:
        if (FormMP && FormMP->TBXItemContFile) {
            FormMP->TBXItemContFile->setChecked(value != 0);
            FormMP->SpeedButtonContinueFileClick();
        }
        return;
    case Seek:
        if (isMovieLoaded())
            Player->SetCurrentPosition(Player->Duration() * double(std::clamp<qint64>(value, 0, 1000)) / 1000.0);
        return;
    case HostCommand::Volume:
        if (isMovieLoaded() && FormControlPanel)
            FormControlPanel->SetVolume(int(std::clamp<qint64>(value, -100, 0)), 1);
        return;
    case Visible: HostVisible = value != 0; break;
    case Left: SetHostRectangle(value, HostTop, HostWidth, HostHeight); break;
    case Top: SetHostRectangle(HostLeft, value, HostWidth, HostHeight); break;
    case Width: SetHostRectangle(HostLeft, HostTop, value, HostHeight); break;
    case Height: SetHostRectangle(HostLeft, HostTop, HostWidth, value); break;
    default: return;
    }
    LayoutVideoWindow(false);
}

void TFormTavimor::PlaceVideoInHost()
{
    if (!FormMP)
        return;
    if (!FormMP->isWindow()) {
        // Out of the hidden main window: the video is a frameless window of its own that
        // belongs to the host's window (a tool window keeps its owner when shown again).
        FormMP->setParent(nullptr, Qt::Tool | Qt::FramelessWindowHint);
        if (HostWindow != 0)
            Platform().host->setOwner(FormMP, HostWindow);
    }
    FormMP->setGeometry(HostLeft, HostTop, std::max(1, HostWidth), std::max(1, HostHeight));
    FormMP->setVisible(HostVisible);
}

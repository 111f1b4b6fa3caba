// The commands of the link with a host program (see hostcommands.h); the window's
// handlers of the host's commands and of the watch of its window.
#include "mainwindow/hostcommands.h"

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

// How often an embedded copy looks whether its host's window still exists.
constexpr int HostWatchMs = 1000;

QRect ScreensRectangle()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->virtualGeometry() : QRect();
}

// Sees every event of the application while the program runs embedded.
class PluginMessageHook final : public QObject {
public:
    PluginMessageHook(QObject* owner, HostLink& link)
        : QObject(owner)
        , m_link(link)
    {
        setObjectName(QStringLiteral("PluginMessageHook"));
    }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        return m_link.TakesEvent(event) || QObject::eventFilter(watched, event);
    }

private:
    HostLink& m_link;
};

} // namespace

HostCommands::HostCommands(CommandContext context, HostLink& link, WindowServices window)
    : m_context(context)
    , m_link(link)
    , m_window(std::move(window))
{
}

void HostCommands::InstallPluginAppMessage()
{
    delete m_hook; // one hook, however often the link is made
    m_hook = new PluginMessageHook(&m_context.window, m_link);
    qApp->installEventFilter(m_hook);
    // The frames go with the hook, so a second install takes them once.
    QObject::connect(Platform().host, &HostChannel::frameArrived, m_hook,
                     [this](const InstanceFrame& frame) { FrameArrived(frame); });
    if (!m_watch) {
        m_watch = new QTimer(&m_context.window);
        m_watch->setObjectName(QStringLiteral("HostWatchTimer"));
        m_watch->setInterval(HostWatchMs);
        QObject::connect(m_watch, &QTimer::timeout, m_watch, [this] { m_window.hostWatchTick(); });
        m_watch->start();
    }
    m_link.Connect();
    m_gateWindow->store(m_link.Window);
    // A starting copy is taken only while the host's window exists, asked when it comes;
    // one that is not makes the watch look at once, and this copy ends.
    InstanceChannel* copies = Platform().instances;
    copies->setHandOverGate([host = Platform().host, window = m_gateWindow] {
        const qint64 id = window->load();
        return id != 0 && host->isWindow(id);
    });
    QObject::connect(copies, &InstanceChannel::handOverRefused, m_hook, [this] { m_window.hostWatchTick(); });
}

void HostCommands::RemovePluginAppMessage()
{
    // A hook sees the events the window's own destruction sends, when the window is no
    // longer whole: the hook goes first.
    if (m_hook)
        Platform().instances->setHandOverGate([] { return false; });
    delete m_hook;
}

void HostCommands::GreetHost()
{
    m_link.Greet(m_window.windowHandle());
}

void HostCommands::RetargetHost(qint64 window)
{
    if (!m_link.Retarget(window))
        return;
    m_gateWindow->store(window);
    if (FormMP && FormMP->isWindow())
        Platform().host->setOwner(FormMP, window);
    GreetHost();
}

void HostCommands::FrameArrived(const InstanceFrame& frame)
{
    if (!m_link.PluginMode)
        return;
    if (HostLink::Relayed(frame))
        Platform().host->send(frame);
    if (HostLink::IsRemoteControl(frame))
        m_window.remoteControl(frame.wParam, frame.lParam);
    else if (HostLink::IsHostFiles(frame))
        m_window.hostFiles(frame.wParam, frame.lParam, frame.payload);
}

void HostCommands::PlaceVideoInHost()
{
    if (!FormMP)
        return;
    if (!FormMP->isWindow()) {
        // Out of the hidden main window: the video is a frameless window of its own that
        // belongs to the host's window (a tool window keeps its owner when shown again).
        FormMP->setParent(nullptr, Qt::Tool | Qt::FramelessWindowHint);
        if (m_link.Window != 0)
            Platform().host->setOwner(FormMP, m_link.Window);
    }
    FormMP->setGeometry(m_link.VideoGeometry());
    FormMP->setVisible(m_link.Visible);
}

// --- The window's handlers -------------------------------------------------------------------

void TFormTavimor::HostWatchTimerTimer()
{
    // An embedded copy holds the single-instance lock; once its host is gone, nobody
    // drives it and it would swallow every later start.
    if (!Life.Closing && Host.HostGone())
        Exit1Click();
}

void TFormTavimor::WMRemoteControl(qint64 code, qint64 value)
{
    using namespace HostCommand;
    switch (code) {
    case Program:
        if (value == 1)
            Exit1Click();
        else if (value == 2)
            Hosting->GreetHost();
        else if (value == 3)
            Host.ReportVolume(Ini.Volume);
        return;
    case HostCommand::Movie:
        if (!isMovieLoaded())
            return;
        switch (value) {
        case 2: Movies->CloseVideoFile(false); break;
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
    case HostCommand::Seek:
        if (isMovieLoaded())
            Player->SetCurrentPosition(Player->Duration() * double(std::clamp<qint64>(value, 0, 1000)) / 1000.0);
        return;
    case HostCommand::Volume:
        if (isMovieLoaded() && FormControlPanel)
            FormControlPanel->SetVolume(int(std::clamp<qint64>(value, -100, 0)), 1);
        return;
    default:
        if (!Host.TakeVideoCommand(code, value, ScreensRectangle()))
            return;
        break;
    }
    Picture->LayoutVideoWindow(false);
}

// The window's part of the link with a host program that embeds the player (the link
// itself is HostLink): the host's commands run, the player window on the host's
// rectangle and the hook of embedded mode.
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

void TFormTavimor::ReportOpenFailureToHost()
{
    Host.ReportOpenFailure();
}

void TFormTavimor::CheckHostAlive()
{
    // An embedded copy holds the single-instance lock; once its host is gone, nobody
    // drives it and it would swallow every later start.
    if (Host.HostGone())
        Exit1Click();
}

void TFormTavimor::SendToHost(int code, qint64 value)
{
    Host.Send(code, value);
}

void TFormTavimor::InstallPluginAppMessage()
{
    RemovePluginAppMessage(); // one hook, however often the link is made
    qApp->installEventFilter(new PluginMessageHook(this));
    connect(Platform().host, &HostChannel::frameArrived, this, &TFormTavimor::HostFrameArrived, Qt::UniqueConnection);
    if (findChildren<QTimer*>(QStringLiteral("HostWatchTimer"), Qt::FindDirectChildrenOnly).isEmpty())
        makeTimer("HostWatchTimer", HostWatchMs, &TFormTavimor::CheckHostAlive)->start();
    Host.Connect();
}

void TFormTavimor::RemovePluginAppMessage()
{
    // A hook sees the events the window's own destruction sends, when the window is no
    // longer whole: the hooks go first.
    qDeleteAll(findChildren<QObject*>(QStringLiteral("PluginMessageHook"), Qt::FindDirectChildrenOnly));
}

void TFormTavimor::GreetHost()
{
    Host.Greet(qint64(winId()));
}

void TFormTavimor::RetargetHost(qint64 window)
{
    if (!Host.Retarget(window))
        return;
    if (FormMP && FormMP->isWindow())
        Platform().host->setOwner(FormMP, window);
    GreetHost();
}

bool TFormTavimor::PluginAppMessage(QEvent* event)
{
    return Host.TakesEvent(event);
}

void TFormTavimor::HostFrameArrived(const InstanceFrame& frame)
{
    if (!Host.PluginMode)
        return;
    if (HostLink::Relayed(frame))
        Platform().host->send(frame);
    if (HostLink::IsRemoteControl(frame))
        WMRemoteControl(frame.wParam, frame.lParam);
    else if (HostLink::IsHostFiles(frame))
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

void TFormTavimor::PlaceVideoInHost()
{
    if (!FormMP)
        return;
    if (!FormMP->isWindow()) {
        // Out of the hidden main window: the video is a frameless window of its own that
        // belongs to the host's window (a tool window keeps its owner when shown again).
        FormMP->setParent(nullptr, Qt::Tool | Qt::FramelessWindowHint);
        if (Host.Window != 0)
            Platform().host->setOwner(FormMP, Host.Window);
    }
    FormMP->setGeometry(Host.VideoGeometry());
    FormMP->setVisible(Host.Visible);
}

// A small host program that embeds the player and drives it over the host socket, the
// way a host author's program would:
//
//   tavimor_testhost PROGRAM MOVIE [--hold]
//
// It shows a window of its own, listens on the host socket named after that window,
// starts PROGRAM with "--plugin <window> 10 20 320 240 1", and then runs its script:
// greeting, file list, pause and seek, play, volume, relay, close and exit. Every frame
// it receives is written to the standard output; the exit code is 0 when every step got
// the answer it waits for. Each wait is bounded only to keep a broken run from hanging.
// With "--hold" it keeps the greeted program embedded, writes "embedded", and once its
// window is closed checks that the program ends with it.
#include "platform/hostchannel.h"
#include "platform/instancechannel.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QProcess>
#include <QThread>
#include <QWidget>
#include <QWindow>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <sys/stat.h>
#include <xcb/xcb.h>

namespace {

constexpr quint32 RemoteControl = 55210;
constexpr int WaitMs = 60000;
constexpr int HoldMs = 280000; // the bound of a hold, for the test that closes the window

class TestHost {
public:
    bool listen(qint64 window)
    {
        const QString folder = ProgramRuntimeFolder();
        QDir().mkpath(folder);
        ::chmod(QFile::encodeName(folder).constData(), 0700);
        const QString path = HostSocketPath(window);
        QLocalServer::removeServer(path);
        m_server.setSocketOptions(QLocalServer::UserAccessOption);
        return m_server.listen(path);
    }

    // Lets events run until the condition holds; false after the bound.
    bool waitUntil(const std::function<bool()>& condition, int boundMs = WaitMs)
    {
        QDeadlineTimer deadline(boundMs);
        while (!condition()) {
            if (deadline.hasExpired())
                return false;
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            if (m_socket && m_socket->state() == QLocalSocket::UnconnectedState && m_socket->bytesAvailable() == 0) {
                m_socket->deleteLater(); // the program ended: a later start links anew
                m_socket = nullptr;
                m_buffer.clear();
            }
            if (!m_socket && m_server.hasPendingConnections()) {
                m_socket = m_server.nextPendingConnection();
                if (!PeerHasUser(int(m_socket->socketDescriptor()), geteuid())) {
                    m_socket->abort();
                    m_socket = nullptr;
                }
            }
            if (m_socket)
                readFrames();
            QThread::msleep(5);
        }
        return true;
    }

    void send(quint32 message, qint64 wParam, qint64 lParam, const QByteArray& payload = QByteArray())
    {
        if (!m_socket)
            return;
        m_socket->write(EncodeFrame({message, wParam, lParam, payload}));
        m_socket->flush();
    }
    void command(qint64 code, qint64 value) { send(RemoteControl, code, value); }

    // Waits for the next frame of `message` with wParam `code` received after `from`;
    // its index, or -1.
    qsizetype next(quint32 message, qint64 code, qsizetype from)
    {
        qsizetype found = -1;
        waitUntil([&] {
            for (qsizetype i = from; i < frames.size(); ++i)
                if (frames[i].message == message && frames[i].wParam == code) {
                    found = i;
                    return true;
                }
            return false;
        });
        return found;
    }

    QList<InstanceFrame> frames;

private:
    void readFrames()
    {
        m_buffer += m_socket->readAll();
        InstanceFrame frame;
        while (TakeFrame(m_buffer, frame) == FrameRead::Complete) {
            std::printf("frame %u %lld %lld\n", frame.message, qlonglong(frame.wParam), qlonglong(frame.lParam));
            std::fflush(stdout);
            frames << frame;
        }
    }

    QLocalServer m_server;
    QLocalSocket* m_socket = nullptr;
    QByteArray m_buffer;
};

// The top-level window of the display whose owner (WM_TRANSIENT_FOR) is `owner`; 0 when none.
quint32 ownedWindow(quint32 owner)
{
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* c = x11 ? x11->connection() : nullptr;
    if (!c)
        return 0;
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    xcb_query_tree_reply_t* tree = xcb_query_tree_reply(c, xcb_query_tree(c, root), nullptr);
    quint32 owned = 0;
    if (tree) {
        const xcb_window_t* children = xcb_query_tree_children(tree);
        for (int i = 0; i < xcb_query_tree_children_length(tree) && owned == 0; ++i) {
            xcb_get_property_reply_t* p = xcb_get_property_reply(
                c, xcb_get_property(c, 0, children[i], XCB_ATOM_WM_TRANSIENT_FOR, XCB_ATOM_WINDOW, 0, 1), nullptr);
            if (p && xcb_get_property_value_length(p) == 4 &&
                *static_cast<const xcb_window_t*>(xcb_get_property_value(p)) == owner)
                owned = children[i];
            std::free(p);
        }
        std::free(tree);
    }
    return owned;
}

int failed(const char* step)
{
    std::printf("FAILED: %s\n", step);
    std::fflush(stdout);
    return 1;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    const bool hold = args.size() == 4 && args[3] == QLatin1String("--hold");
    if (args.size() != 3 && !hold) {
        std::fprintf(stderr, "usage: tavimor_testhost PROGRAM MOVIE [--hold]\n");
        return 2;
    }

    QWidget window;
    window.setWindowTitle(QStringLiteral("Tavimor test host"));
    window.setGeometry(0, 0, 400, 300);
    window.show();
    const qint64 id = qint64(window.winId());

    TestHost host;
    if (!host.listen(id))
        return failed("listen on the host socket");

    QProcess program;
    program.setProcessChannelMode(QProcess::ForwardedChannels);
    program.start(args[1], {QStringLiteral("--plugin"), QString::number(id), QStringLiteral("10"),
                            QStringLiteral("20"), QStringLiteral("320"), QStringLiteral("240"), QStringLiteral("1")});
    if (!program.waitForStarted())
        return failed("start the program");
    const auto stop = [&program](int code) {
        program.kill();
        program.waitForFinished();
        return code;
    };
    // The host's window goes: the program ends by itself, cleanly, and the script is over.
    const auto endWithTheHostWindow = [&] {
        window.windowHandle()->destroy();
        if (!host.waitUntil([&program] { return program.state() == QProcess::NotRunning; }))
            return stop(failed("end with the host window"));
        if (program.exitStatus() != QProcess::NormalExit || program.exitCode() != 0)
            return failed("clean end with the host window");
        std::printf("all steps passed\n");
        return 0;
    };

    // The greeting carries the program's window; the video window is ours.
    qsizetype at = host.next(RemoteControl, 199901, 0);
    if (at < 0)
        return stop(failed("greeting"));
    if (!host.waitUntil([id] { return ownedWindow(quint32(id)) != 0; }))
        return stop(failed("video window owned by the host"));
    if (hold) {
        std::printf("embedded\n");
        std::fflush(stdout);
        if (!host.waitUntil([&window] { return !window.isVisible(); }, HoldMs))
            return stop(failed("window closed"));
        return endWithTheHostWindow();
    }

    // A file of the list that does not exist is reported, as a movie that cannot be opened.
    host.send(InstanceMessage::CopyData, 0, InstanceMessage::HostFilesTag, QByteArray("/no/such/film.avi*"));
    if (!host.waitUntil([&host] {
            for (const InstanceFrame& f : host.frames)
                if (f.message == RemoteControl && f.wParam == 199912 && f.lParam == 50)
                    return true;
            return false;
        }))
        return stop(failed("missing file reported"));
    // Once: every report of the list comes before the answer to a hello sent after it.
    const qsizetype helloAt = host.frames.size();
    host.command(199902, 2);
    if (host.next(RemoteControl, 199901, helloAt) < 0)
        return stop(failed("greeting after the missing file"));
    qsizetype missingReports = 0;
    for (const InstanceFrame& f : host.frames)
        missingReports += f.message == RemoteControl && f.wParam == 199912 && f.lParam == 50;
    if (missingReports != 1)
        return stop(failed("missing file reported once"));

    // The file list: paths separated by "*", the last one may go without it.
    host.send(InstanceMessage::CopyData, 0, InstanceMessage::HostFilesTag, args[2].toUtf8());
    at = host.next(RemoteControl, 199913, at + 1);
    if (at < 0)
        return stop(failed("position reports of the open movie"));

    // The movie plays on its own once open; pause it, then seek to the middle: the
    // reports settle near 500 and stay there.
    const auto isPosition = [&host](qsizetype k) {
        return host.frames[k].message == RemoteControl && host.frames[k].wParam == 199913;
    };
    if (!host.waitUntil([&] {
            for (qsizetype i = at; i < host.frames.size(); ++i)
                if (isPosition(i) && host.frames[i].lParam > 0)
                    return true;
            return false;
        }))
        return stop(failed("playing after the open"));
    // The picture's surface came with the movie and Qt made the video window anew: it
    // is still the host's.
    if (!host.waitUntil([id] { return ownedWindow(quint32(id)) != 0; }))
        return stop(failed("video window owned by the host after the open"));
    host.command(199950, 11);
    const qsizetype seekAt = host.frames.size();
    host.command(199954, 500);
    qsizetype settled = -1;
    if (!host.waitUntil([&] {
            qsizetype run = 0;
            qint64 last = -1;
            for (qsizetype i = seekAt; i < host.frames.size(); ++i) {
                if (!isPosition(i))
                    continue;
                const qint64 value = host.frames[i].lParam;
                run = (value == last) ? run + 1 : 1;
                last = value;
                if (run == 4 && value >= 490 && value <= 510) {
                    settled = i;
                    return true;
                }
            }
            return false;
        }))
        return stop(failed("paused near 500 per mille"));
    const qint64 pausedAt = host.frames[settled].lParam;

    // Play: the position moves on.
    host.command(199950, 10);
    if (!host.waitUntil([&] {
            for (qsizetype i = settled; i < host.frames.size(); ++i)
                if (isPosition(i) && host.frames[i].lParam > pausedAt)
                    return true;
            return false;
        }))
        return stop(failed("playing on after the pause"));

    // Volume, then the volume query.
    host.command(199955, -40);
    host.command(199902, 3);
    at = host.next(RemoteControl, 199914, 0);
    if (at < 0 || std::abs(host.frames[at].lParam + 40) > 1)
        return stop(failed("volume -40 reported"));

    // Messages of the host's range come back to it.
    host.send(199930, 7, 8);
    at = host.next(199930, 7, 0);
    if (at < 0 || host.frames[at].lParam != 8)
        return stop(failed("relayed message"));

    // Close: once the program answered a hello after it, no position comes any more.
    host.command(199950, 2);
    host.command(199902, 2);
    qsizetype greeting = host.next(RemoteControl, 199901, at + 1);
    host.command(199954, 900); // no movie: ignored
    host.command(199902, 2);
    const qsizetype second = greeting < 0 ? -1 : host.next(RemoteControl, 199901, greeting + 1);
    if (second < 0)
        return stop(failed("greetings after close"));
    for (qsizetype i = greeting; i < host.frames.size(); ++i)
        if (host.frames[i].message == RemoteControl && host.frames[i].wParam == 199913)
            return stop(failed("no position after close"));

    // Exit.
    host.command(199902, 1);
    if (!host.waitUntil([&program] { return program.state() == QProcess::NotRunning; }))
        return stop(failed("exit"));
    if (program.exitStatus() != QProcess::NormalExit || program.exitCode() != 0)
        return failed("clean exit");

    // Started again, the program ends on its own once the host's window is gone.
    program.start(args[1], {QStringLiteral("--plugin"), QString::number(id)});
    if (!program.waitForStarted())
        return failed("start the program again");
    if (host.next(RemoteControl, 199901, host.frames.size()) < 0)
        return stop(failed("greeting of the second start"));
    return endWithTheHostWindow();
}

// The channel between copies of the program: frames, the peer check, the lock file and
// the local socket.
#include "platform/instancechannel.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QLocalSocket>
#include <QLockFile>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <optional>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

constexpr int HeaderSize = 4 + 8 + 8 + 4;
// How long a starting copy waits for the running copy's answer; its thread of the
// channel answers at once.
constexpr int AnswerWaitMs = 500;
// The pause between two tries of a starting copy.
constexpr int RetryPauseMs = 50;
// How long the running copy rests when it cannot take a peer in (the system has no file or
// memory to spare) before it tries again; the peer waits in the listener's queue.
constexpr int AcceptPauseMs = 100;

// The lock and the socket of the running copy of a kind: embedded copies have theirs
// beside those of the user's own.
QString lockPath(const QString& folder, bool embedded)
{
    return folder + (embedded ? QStringLiteral("/embedded.lock") : QStringLiteral("/instance.lock"));
}

QString socketPath(const QString& folder, bool embedded)
{
    return folder + (embedded ? QStringLiteral("/embedded") : QStringLiteral("/instance"));
}

// What stands at a path: its device, inode and type.
struct FileId {
    dev_t device = 0;
    ino_t inode = 0;
    mode_t type = 0; // none when nothing stands there
    bool operator==(const FileId&) const = default;
};

// What stands at `path` itself: a link is not followed.
FileId IdAt(const QByteArray& path)
{
    struct stat info {};
    if (::lstat(path.constData(), &info) != 0)
        return {};
    return {info.st_dev, info.st_ino, mode_t(info.st_mode & S_IFMT)};
}

// Makes room for a socket at `path`: what stands there goes, a link itself (never what it
// points to) and an empty folder too. A folder that holds anything stays, and then no socket
// is made there.
void ClearPath(const QByteArray& path)
{
    if (::unlink(path.constData()) != 0 && errno == EISDIR)
        ::rmdir(path.constData());
}

// The numbers of the frame whose header starts `buffer` (at least HeaderSize bytes), and
// the size of its payload; false when that is more than a frame carries.
bool readHeader(const QByteArray& buffer, InstanceFrame& frame, qint64& size)
{
    QDataStream in(buffer);
    in.setByteOrder(QDataStream::LittleEndian);
    quint32 bytes = 0;
    in >> frame.message >> frame.wParam >> frame.lParam >> bytes;
    size = bytes;
    return size <= MaxFramePayload;
}

// Reads one whole frame from `socket`, waiting at most until `deadline`.
bool readFrame(QLocalSocket& socket, QByteArray& buffer, InstanceFrame& frame, QDeadlineTimer deadline)
{
    for (;;) {
        // What came before the other side closed is still read: a running copy that turns
        // a start away answers and closes at once.
        buffer += socket.readAll();
        switch (TakeFrame(buffer, frame)) {
        case FrameRead::Complete:
            return true;
        case FrameRead::Bad:
            return false;
        case FrameRead::Incomplete:
            break;
        }
        if (deadline.hasExpired() || socket.state() != QLocalSocket::ConnectedState)
            return false;
        socket.waitForReadyRead(int(deadline.remainingTime()));
    }
}

// Writes a short frame straight to the connection's descriptor. The running copy may have
// answered and closed before it comes (it turns away a start while it holds as many
// connections as it may); the write then fails, and the socket layer, which drops what it
// has read when one of its own writes fails, keeps the answer. False when the frame could
// not be written whole.
bool sendShortFrame(QLocalSocket& socket, const QByteArray& frame)
{
    const int fd = int(socket.socketDescriptor());
    qsizetype sent = 0;
    while (fd >= 0 && sent < frame.size()) {
        const ssize_t n = ::send(fd, frame.constData() + sent, size_t(frame.size() - sent), MSG_NOSIGNAL);
        if (n > 0)
            sent += n;
        else if (n < 0 && errno == EINTR)
            continue;
        else if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
            return socket.write(frame.mid(sent)) == frame.size() - sent; // the layer sends the rest
        else
            return false;
    }
    return sent == frame.size();
}

} // namespace

QByteArray EncodeFrame(const InstanceFrame& frame)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out << frame.message << frame.wParam << frame.lParam << quint32(frame.payload.size());
    bytes += frame.payload;
    return bytes;
}

FrameRead TakeFrame(QByteArray& buffer, InstanceFrame& frame)
{
    if (buffer.size() < HeaderSize)
        return FrameRead::Incomplete;
    qint64 size = 0;
    if (!readHeader(buffer, frame, size))
        return FrameRead::Bad;
    if (buffer.size() < HeaderSize + size)
        return FrameRead::Incomplete;
    frame.payload = buffer.mid(HeaderSize, size);
    buffer.remove(0, HeaderSize + size);
    return FrameRead::Complete;
}

QByteArray JoinHandOverArguments(const QStringList& args)
{
    QByteArray text;
    for (const QString& arg : args)
        text += arg.toUtf8() + '*';
    text += '\0';
    return text;
}

QStringList SplitHandOverArguments(const QByteArray& payload)
{
    const qsizetype zero = payload.indexOf('\0');
    QString text = QString::fromUtf8(zero < 0 ? payload : payload.left(zero));
    QStringList list = text.split(QLatin1Char('*'));
    list.removeLast(); // the rest after the last "*" (empty when the text ends with one)
    return list;
}

QByteArray EncodeArgumentList(const QStringList& args)
{
    QByteArray bytes;
    for (const QString& arg : args)
        bytes += arg.toUtf8() + '\0';
    return bytes;
}

QStringList DecodeArgumentList(const QByteArray& payload)
{
    QStringList list;
    for (const QByteArray& part : payload.split('\0'))
        list << QString::fromUtf8(part);
    list.removeLast(); // the rest after the last zero byte (empty when the list is whole)
    return list;
}

InstanceStart InstanceChannel::start(const QStringList& args, bool embedded, int waitMs)
{
    const QDeadlineTimer deadline(waitMs);
    std::optional<InstanceStart> refused; // what the running copy last said when it took nothing
    for (;;) {
        if (claim(embedded))
            return InstanceStart::Claimed;
        switch (handOver(args, embedded)) {
        case HandOverResult::Taken:
            return InstanceStart::HandedOver;
        case HandOverResult::Declined:
            return InstanceStart::Alone;
        case HandOverResult::TooLarge:
            return InstanceStart::TooLarge; // no later try carries them either
        case HandOverResult::NotKept:
            refused = InstanceStart::NotKept;
            break;
        case HandOverResult::Crowded:
            refused = InstanceStart::Crowded;
            break;
        case HandOverResult::NoAnswer:
            break;
        }
        // The copy that holds the lock may not listen yet, or it is ending and lets the
        // lock go: try again for a while. Where it refused to keep the arguments, or was
        // busy with other connections, this copy does not run beside it.
        if (!lockHeldElsewhere() || deadline.hasExpired())
            return refused.value_or(InstanceStart::Alone);
        QThread::msleep(RetryPauseMs);
    }
}

void InstanceChannel::setHandOverGate(HandOverGate gate)
{
    const QMutexLocker lock(&m_gateLock);
    m_gate = std::move(gate);
}

bool InstanceChannel::passes(const std::function<bool()>& gate) const
{
    std::function<bool()> asked;
    {
        const QMutexLocker lock(&m_gateLock);
        asked = gate;
    }
    // Asked outside the lock: the gate may take its time, and a new one may be set meanwhile.
    return !asked || asked();
}

bool InstanceChannel::takesHandOvers() const
{
    return passes(m_gate);
}

void InstanceChannel::setKeepGate(KeepGate gate)
{
    const QMutexLocker lock(&m_gateLock);
    m_keepGate = std::move(gate);
}

bool InstanceChannel::keepsHandOvers() const
{
    if (!passes(m_keepGate))
        return false;
    const QMutexLocker lock(&m_roomLock);
    return m_waiting.lists + m_arriving.lists < MostWaitingHandOvers
           && m_waiting.bytes + m_arriving.bytes < MostWaitingHandOverBytes;
}

void InstanceChannel::setWaiting(qsizetype lists, qint64 bytes)
{
    const QMutexLocker lock(&m_roomLock);
    m_waiting = {lists, bytes};
}

bool InstanceChannel::takeRoom(qint64 bytes)
{
    if (!passes(m_keepGate))
        return false;
    const QMutexLocker lock(&m_roomLock);
    if (m_waiting.lists + m_arriving.lists >= MostWaitingHandOvers
        || m_waiting.bytes + m_arriving.bytes + bytes > MostWaitingHandOverBytes)
        return false;
    ++m_arriving.lists;
    m_arriving.bytes += bytes;
    return true;
}

void InstanceChannel::giveRoom(qint64 bytes)
{
    const QMutexLocker lock(&m_roomLock);
    --m_arriving.lists;
    m_arriving.bytes -= bytes;
}

bool PeerHasUser(int fd, uid_t uid)
{
    struct ucred credentials {};
    socklen_t size = sizeof credentials;
    if (getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &credentials, &size) != 0 || size != sizeof credentials)
        return false;
    return credentials.uid == uid;
}

QString ProgramRuntimeFolder()
{
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    return runtime.isEmpty() ? QString() : runtime + QStringLiteral("/tavimor");
}

// What the running copy reads of one peer: the frame on its way in. Only a list the
// channel took room for is held; any other payload is passed over as it comes, so a peer
// makes the process hold no more than the bound of the lists, whatever it sends.
struct PeerFrames {
    explicit PeerFrames(InstanceChannel& channel)
        : channel(channel)
    {
    }
    ~PeerFrames()
    {
        if (roomTaken)
            channel.giveRoom(size); // a list cut short
    }
    PeerFrames(const PeerFrames&) = delete;
    PeerFrames& operator=(const PeerFrames&) = delete;

    InstanceChannel& channel;
    QByteArray header;        // the frame's header as far as it came
    InstanceFrame frame;      // its numbers, and its payload when it is held
    qint64 size = 0;          // the bytes of its payload
    qint64 arrived = 0;       // of which have come
    bool roomTaken = false;   // the payload is a list the channel took room for
    bool greeted = false;     // the peer's greeting was answered: its lists may be kept
};

// The running copy's end of the channel, on the channel's own thread. It listens on a
// socket of its own rather than a QLocalServer, which stops listening for good (and
// removes its socket) at the first connection it fails to take in: this one goes on
// listening whatever a connection meets, and holds no more peers than its bound.
class InstanceServer final : public QObject {
    Q_OBJECT
public:
    InstanceServer(InstanceChannel& channel, const ChannelTimes& times)
        : m_channel(channel)
        , m_times(times)
    {
    }
    ~InstanceServer() override
    {
        if (m_listener >= 0)
            ::close(m_listener);
        // Only this copy's own socket: what another put in its place stays.
        if (m_socket.type != 0 && IdAt(m_path) == m_socket)
            ::unlink(m_path.constData());
        if (m_reserve >= 0)
            ::close(m_reserve);
    }
    InstanceServer(const InstanceServer&) = delete;
    InstanceServer& operator=(const InstanceServer&) = delete;

    // Listens at `path` while this copy holds the lock at `lock` (taken already): whatever
    // stood at the path, left by a copy that ended without removing it, goes.
    bool listen(const QString& path, const QString& lock)
    {
        m_path = QFile::encodeName(path);
        m_lockPath = QFile::encodeName(lock);
        m_lock = IdAt(m_lockPath);
        if (!listenAtPath())
            return false;
        m_reserve = openReserve();
        rlimit files{};
        if (::getrlimit(RLIMIT_NOFILE, &files) == 0 && files.rlim_cur != RLIM_INFINITY)
            m_mostPeers = int(std::clamp<rlim_t>(files.rlim_cur / 8, 1, MostHeldPeers));
        auto* check = new QTimer(this);
        check->callOnTimeout(this, &InstanceServer::keepReachable);
        check->start(m_times.socketCheckMs);
        return true;
    }

signals:
    void copyData(qint64 wParam, qint64 tag, const QByteArray& payload);
    void handOverRefused();

private:
    // A socket made anew at the path, in place of whatever stood there, takes the listener's
    // place; the peers that came to the one before are taken in first. False (the listener as
    // it was) when none could be made.
    bool listenAtPath()
    {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        if (m_path.size() >= qsizetype(sizeof address.sun_path))
            return false;
        std::memcpy(address.sun_path, m_path.constData(), size_t(m_path.size()));
        ClearPath(m_path);
        const int listener = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
        if (listener < 0)
            return false;
        // Only the user may connect: the socket is made with no access for anyone else.
        if (::fchmod(listener, S_IRWXU) != 0
            || ::bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
            ::close(listener);
            return false;
        }
        m_socket = IdAt(m_path);
        if (::listen(listener, SOMAXCONN) != 0) {
            ::close(listener);
            ::unlink(m_path.constData());
            return false;
        }
        if (m_listener >= 0) {
            acceptPeers();
            ::close(m_listener);
        }
        m_listener = listener;
        delete m_notifier;
        m_notifier = new QSocketNotifier(qintptr(m_listener), QSocketNotifier::Read, this);
        connect(m_notifier, &QSocketNotifier::activated, this, &InstanceServer::acceptPeers);
        return true;
    }

    // Looked at every few seconds: a socket removed, or something else put in its place, would
    // leave every later start to run as a second copy. While the lock is this copy's, it listens
    // at the path again (else another copy may be the running one now, and the path is its).
    void keepReachable()
    {
        if (IdAt(m_path) != m_socket && IdAt(m_lockPath) == m_lock)
            listenAtPath();
    }

    // A file held only to be let go when the process may open no other: it makes room to
    // take a peer in and tell it that the copy is busy with other connections.
    static int openReserve() { return ::open("/dev/null", O_RDONLY | O_CLOEXEC); }

    void acceptPeers()
    {
        for (;;) {
            const int fd = ::accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
            if (fd >= 0) {
                takePeer(fd);
                continue;
            }
            if (errno == EAGAIN || errno == EWOULDBLOCK)
                return;
            if (errno == EINTR || errno == ECONNABORTED)
                continue;
            if ((errno == EMFILE || errno == ENFILE) && m_reserve >= 0) {
                // No file is left to take a peer in (whether one waits or not): the reserve
                // makes room to turn the one that waits away.
                ::close(m_reserve);
                const int refused = ::accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
                const int error = errno;
                if (refused >= 0)
                    refuse(refused);
                m_reserve = openReserve();
                if (refused >= 0)
                    continue;
                if (error == EAGAIN || error == EWOULDBLOCK)
                    return;
            }
            pauseAccepting();
            return;
        }
    }

    void takePeer(int fd)
    {
        if (m_peers >= m_mostPeers) {
            refuse(fd);
            return;
        }
        if (!PeerHasUser(fd, geteuid())) {
            ::close(fd);
            return;
        }
        auto* socket = new QLocalSocket(this);
        socket->setSocketDescriptor(fd);
        ++m_peers;
        connect(socket, &QObject::destroyed, this, [this] { --m_peers; });
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        // A peer silent for too long is let go, and so is one held too long whatever it
        // sends, and a list it left unfinished with it.
        QTimer* silence = letGoAfter(socket, m_times.silenceMs);
        letGoAfter(socket, m_times.heldMs);
        // Goes with the socket: a list cut short gives its room back.
        auto frames = std::make_shared<PeerFrames>(m_channel);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket, silence, frames] {
            silence->start();
            readFrames(socket, *frames);
        });
    }

    // Lets `peer` go once `ms` have passed; the timer starts again with start().
    static QTimer* letGoAfter(QLocalSocket* peer, int ms)
    {
        auto* timer = new QTimer(peer);
        timer->setSingleShot(true);
        timer->callOnTimeout(peer, [peer] { letGo(peer); });
        timer->start(ms);
        return timer;
    }

    static void letGo(QLocalSocket* peer)
    {
        peer->abort();
        peer->deleteLater();
    }

    // Tells a peer of the user that the copy is busy with other connections (a copy that
    // takes no hand-over says nothing), and lets it go.
    void refuse(int fd)
    {
        if (PeerHasUser(fd, geteuid()) && m_channel.takesHandOvers()) {
            const QByteArray busy = answerFrame(InstanceMessage::Crowded, kind());
            ::send(fd, busy.constData(), size_t(busy.size()), MSG_NOSIGNAL | MSG_DONTWAIT);
        }
        ::close(fd);
    }

    // No peer could be taken in (the system has no file or memory to spare, and there is no
    // reserve to let go): the listener rests a moment rather than being asked again at once.
    void pauseAccepting()
    {
        m_notifier->setEnabled(false);
        QTimer::singleShot(AcceptPauseMs, this, [this] {
            if (m_reserve < 0)
                m_reserve = openReserve();
            m_notifier->setEnabled(true);
        });
    }

    void readFrames(QLocalSocket* peer, PeerFrames& in)
    {
        const QByteArray bytes = peer->readAll();
        qsizetype at = 0;
        while (at < bytes.size()) {
            if (in.header.size() < HeaderSize) {
                const qsizetype part = std::min(HeaderSize - in.header.size(), bytes.size() - at);
                in.header += bytes.mid(at, part);
                at += part;
                if (in.header.size() < HeaderSize)
                    return;
                if (!beginFrame(peer, in))
                    return;
            }
            const qint64 part = std::min(in.size - in.arrived, qint64(bytes.size() - at));
            if (in.roomTaken)
                in.frame.payload += bytes.mid(at, part);
            in.arrived += part;
            at += part;
            if (in.arrived == in.size && !endFrame(peer, in))
                return;
        }
    }

    // The header has come: whether the payload is held (a list with room for it) or
    // passed over. False when the peer was let go.
    bool beginFrame(QLocalSocket* peer, PeerFrames& in)
    {
        in.frame = {};
        in.arrived = 0;
        if (!readHeader(in.header, in.frame, in.size)) {
            letGo(peer);
            return false;
        }
        in.roomTaken = in.frame.message == InstanceMessage::CopyData && in.greeted && m_channel.takeRoom(in.size);
        if (in.roomTaken)
            in.frame.payload.reserve(in.size);
        return true;
    }

    // A whole frame has come: it is answered. False when the peer was let go.
    bool endFrame(QLocalSocket* peer, PeerFrames& in)
    {
        const InstanceFrame frame = std::move(in.frame);
        const bool kept = in.roomTaken;
        in.header.clear();
        in.frame = {};
        in.size = in.arrived = 0;
        in.roomTaken = false;
        if (frame.message == InstanceMessage::Handshake && frame.wParam == InstanceMessage::Request) {
            if (!m_channel.takesHandOvers()) {
                // No answer: the starting copy waits for the lock and runs on its own.
                letGo(peer);
                emit handOverRefused();
                return false;
            }
            // A copy that keeps no files now says so: the starting copy ends saying it.
            in.greeted = m_channel.keepsHandOvers();
            answer(peer, in.greeted ? InstanceMessage::Answer : InstanceMessage::Busy, kind());
        } else if (frame.message == InstanceMessage::CopyData) {
            // A list is kept only from a copy that was told it would be, and within the
            // bound; its room goes back once the window's thread keeps it.
            if (kept)
                emit copyData(frame.wParam, frame.lParam, frame.payload); // queued to the window's thread
            answer(peer, kept ? InstanceMessage::Kept : InstanceMessage::Busy, QByteArray());
        }
        // A peer that leaves its answers unread is read no more: they would only pile up.
        if (peer->bytesToWrite() > MostUnreadAnswerBytes) {
            letGo(peer);
            return false;
        }
        return true;
    }

    // What an answer to a greeting carries: the kind of copy that answers.
    QByteArray kind() const
    {
        return m_channel.embedded() ? QByteArray(InstanceMessage::EmbeddedCopy) : QByteArray();
    }

    static QByteArray answerFrame(qint64 what, const QByteArray& payload)
    {
        return EncodeFrame({InstanceMessage::Handshake, what, qint64(::getpid()), payload});
    }

    static void answer(QLocalSocket* peer, qint64 what, const QByteArray& payload)
    {
        peer->write(answerFrame(what, payload));
        peer->flush();
    }

    InstanceChannel& m_channel;
    const ChannelTimes m_times;
    int m_listener = -1;
    QByteArray m_path;     // where the socket stands
    FileId m_socket;       // the socket this copy made there last
    QByteArray m_lockPath; // the lock this copy holds
    FileId m_lock;         // as it stood when this copy began listening
    int m_reserve = -1;    // the file held in reserve
    QSocketNotifier* m_notifier = nullptr;
    int m_mostPeers = MostHeldPeers;
    int m_peers = 0; // the peers held now
};

LocalInstanceChannel::LocalInstanceChannel(const QString& folder)
    : m_folder(folder)
{
    if (m_folder.isEmpty())
        m_folder = ProgramRuntimeFolder();
}

LocalInstanceChannel::~LocalInstanceChannel()
{
    stopServer();
}

void LocalInstanceChannel::stopServer()
{
    if (!m_thread)
        return;
    m_thread->quit();
    m_thread->wait();
    delete m_thread;
    m_thread = nullptr;
    m_server = nullptr; // deleted with its thread's end
    m_lock.reset();
}

bool LocalInstanceChannel::ensureFolder()
{
    if (m_folder.isEmpty())
        return false;
    const QByteArray path = QFile::encodeName(m_folder);
    ::mkdir(path.constData(), 0700);
    // Only a folder of our own that nobody else can enter holds the lock and the socket.
    struct stat info {};
    if (::lstat(path.constData(), &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != geteuid())
        return false;
    if ((info.st_mode & 0777) != 0700 && ::chmod(path.constData(), 0700) != 0)
        return false;
    return true;
}

bool LocalInstanceChannel::claim(bool embedded)
{
    if (m_thread)
        return true;
    m_lockHeldElsewhere = false;
    if (!ensureFolder())
        return false;
    auto lock = std::make_unique<QLockFile>(lockPath(m_folder, embedded));
    lock->setStaleLockTime(0); // a lock is stale only when its process is gone
    m_lockHeldElsewhere = false;
    if (!lock->tryLock(0)) {
        m_lockHeldElsewhere = lock->error() == QLockFile::LockFailedError;
        return false;
    }
    const QString path = socketPath(m_folder, embedded);
    const QString held = lockPath(m_folder, embedded);
    setEmbedded(embedded);
    auto* thread = new QThread;
    thread->setObjectName(QStringLiteral("InstanceChannel"));
    auto* server = new InstanceServer(*this, m_times);
    server->moveToThread(thread);
    connect(thread, &QThread::finished, server, &QObject::deleteLater);
    // A list is counted as arriving until the window's thread has taken or kept it.
    connect(server, &InstanceServer::copyData, this, [this](qint64 wParam, qint64 tag, const QByteArray& payload) {
        emit copyData(wParam, tag, payload);
        giveRoom(payload.size());
    });
    connect(server, &InstanceServer::handOverRefused, this, &InstanceChannel::handOverRefused);
    thread->start();
    bool listening = false;
    QMetaObject::invokeMethod(server, [server, path, held] { return server->listen(path, held); },
                              Qt::BlockingQueuedConnection, &listening);
    m_thread = thread;
    m_server = server;
    m_lock = std::move(lock);
    if (!listening) {
        stopServer();
        return false;
    }
    // A copy that ends lets the next start become the running copy at once.
    if (QCoreApplication::instance())
        connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, this, &LocalInstanceChannel::stopServer,
                Qt::UniqueConnection);
    return true;
}

HandOverResult LocalInstanceChannel::handOver(const QStringList& args, bool embedded)
{
    if (m_folder.isEmpty())
        return HandOverResult::NoAnswer;
    QLocalSocket socket;
    socket.connectToServer(socketPath(m_folder, embedded));
    if (!socket.waitForConnected(AnswerWaitMs))
        return HandOverResult::NoAnswer;
    // The running copy must be ours: the folder is, and so must be the process.
    if (!PeerHasUser(int(socket.socketDescriptor()), geteuid()))
        return HandOverResult::NoAnswer;
    sendShortFrame(socket, EncodeFrame({InstanceMessage::Handshake, InstanceMessage::Request, qint64(::getpid()), QByteArray()}));
    QByteArray buffer;
    InstanceFrame answer;
    if (!readFrame(socket, buffer, answer, QDeadlineTimer(AnswerWaitMs)) ||
        answer.message != InstanceMessage::Handshake ||
        (answer.wParam != InstanceMessage::Answer && answer.wParam != InstanceMessage::Busy &&
         answer.wParam != InstanceMessage::Crowded))
        return HandOverResult::NoAnswer;
    if (!TakesStart(answer.payload == InstanceMessage::EmbeddedCopy, embedded)) {
        socket.disconnectFromServer();
        return HandOverResult::Declined;
    }
    const QByteArray list = EncodeArgumentList(args);
    if (list.size() > MaxFramePayload || answer.wParam != InstanceMessage::Answer) {
        socket.disconnectFromServer();
        if (list.size() > MaxFramePayload)
            return HandOverResult::TooLarge;
        return answer.wParam == InstanceMessage::Crowded ? HandOverResult::Crowded : HandOverResult::NotKept;
    }
    socket.write(EncodeFrame({InstanceMessage::CopyData, InstanceMessage::CopyDataSender, InstanceMessage::HandOverTag,
                              list}));
    socket.flush();
    while (socket.bytesToWrite() > 0 && socket.waitForBytesWritten(AnswerWaitMs)) {
    }
    // The running copy says it keeps them. One that ends (or breaks the connection)
    // first did not; one of an earlier build, which says nothing and stays connected, took
    // them as it always did.
    InstanceFrame kept;
    const bool said = readFrame(socket, buffer, kept, QDeadlineTimer(AnswerWaitMs));
    const bool connected = socket.state() == QLocalSocket::ConnectedState;
    socket.disconnectFromServer();
    if (said)
        return kept.message == InstanceMessage::Handshake && kept.wParam == InstanceMessage::Kept
                   ? HandOverResult::Taken
                   : HandOverResult::NotKept;
    return connected ? HandOverResult::Taken : HandOverResult::NotKept;
}

#include "instancechannel.moc"

// The channel between copies of the program: frames, the peer check, the lock file and
// the local socket.
#include "platform/instancechannel.h"

#include <QDataStream>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QPointer>
#include <QStandardPaths>

#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int HeaderSize = 4 + 8 + 8 + 4;
// How long a starting copy waits for the running copy's answer.
constexpr int AnswerWaitMs = 500;

QString lockPath(const QString& folder)
{
    return folder + QStringLiteral("/instance.lock");
}

QString socketPath(const QString& folder)
{
    return folder + QStringLiteral("/instance");
}

// Reads one whole frame from `socket`, waiting at most until `deadline`.
bool readFrame(QLocalSocket& socket, QByteArray& buffer, InstanceFrame& frame, QDeadlineTimer deadline)
{
    for (;;) {
        switch (TakeFrame(buffer, frame)) {
        case FrameRead::Complete:
            return true;
        case FrameRead::Bad:
            return false;
        case FrameRead::Incomplete:
            break;
        }
        if (deadline.hasExpired() || !socket.waitForReadyRead(int(deadline.remainingTime())))
            return false;
        buffer += socket.readAll();
    }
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
    QDataStream in(buffer);
    in.setByteOrder(QDataStream::LittleEndian);
    quint32 size = 0;
    in >> frame.message >> frame.wParam >> frame.lParam >> size;
    if (size > quint32(MaxFramePayload))
        return FrameRead::Bad;
    if (buffer.size() < HeaderSize + qsizetype(size))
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

LocalInstanceChannel::LocalInstanceChannel(const QString& folder)
    : m_folder(folder)
{
    if (m_folder.isEmpty())
        m_folder = ProgramRuntimeFolder();
}

LocalInstanceChannel::~LocalInstanceChannel() = default;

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

bool LocalInstanceChannel::claim()
{
    if (!ensureFolder())
        return false;
    m_lock = std::make_unique<QLockFile>(lockPath(m_folder));
    m_lock->setStaleLockTime(0); // a lock is stale only when its process is gone
    if (!m_lock->tryLock(0)) {
        m_lock.reset();
        return false;
    }
    QLocalServer::removeServer(socketPath(m_folder));
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!m_server->listen(socketPath(m_folder))) {
        delete m_server;
        m_server = nullptr;
        return false;
    }
    connect(m_server, &QLocalServer::newConnection, this, &LocalInstanceChannel::acceptPeers);
    return true;
}

void LocalInstanceChannel::acceptPeers()
{
    while (QLocalSocket* socket = m_server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        if (!PeerHasUser(int(socket->socketDescriptor()), geteuid())) {
            socket->abort();
            continue;
        }
        auto buffer = std::make_shared<QByteArray>();
        connect(socket, &QLocalSocket::readyRead, this, [this, socket, buffer] {
            const QPointer<QLocalSocket> peer(socket);
            const std::shared_ptr<QByteArray> pending = buffer;
            *pending += peer->readAll();
            InstanceFrame frame;
            for (;;) {
                const FrameRead read = TakeFrame(*pending, frame);
                if (read == FrameRead::Bad) {
                    peer->abort();
                    return;
                }
                if (read == FrameRead::Incomplete)
                    return;
                if (frame.message == InstanceMessage::Handshake && frame.wParam == InstanceMessage::Request) {
                    peer->write(EncodeFrame(
                        {InstanceMessage::Handshake, InstanceMessage::Answer, qint64(::getpid()), QByteArray()}));
                    peer->flush();
                } else if (frame.message == InstanceMessage::CopyData) {
                    // Opening what the frame names runs an event loop, in which the peer
                    // may go and its socket be deleted: the frame is handled after this
                    // signal of the socket is over.
                    QMetaObject::invokeMethod(this, [this, frame] { emit copyData(frame.wParam, frame.lParam, frame.payload); },
                                              Qt::QueuedConnection);
                }
            }
        });
    }
}

bool LocalInstanceChannel::handOver(const QStringList& args)
{
    if (m_folder.isEmpty())
        return false;
    QLocalSocket socket;
    socket.connectToServer(socketPath(m_folder));
    if (!socket.waitForConnected(AnswerWaitMs))
        return false;
    // The running copy must be ours: the folder is, and so must be the process.
    if (!PeerHasUser(int(socket.socketDescriptor()), geteuid()))
        return false;
    socket.write(EncodeFrame({InstanceMessage::Handshake, InstanceMessage::Request, qint64(::getpid()), QByteArray()}));
    QByteArray buffer;
    InstanceFrame answer;
    if (!readFrame(socket, buffer, answer, QDeadlineTimer(AnswerWaitMs)) ||
        answer.message != InstanceMessage::Handshake || answer.wParam != InstanceMessage::Answer)
        return false;
    socket.write(EncodeFrame({InstanceMessage::CopyData, InstanceMessage::CopyDataSender, InstanceMessage::HandOverTag,
                              JoinHandOverArguments(args)}));
    socket.flush();
    while (socket.bytesToWrite() > 0 && socket.waitForBytesWritten(AnswerWaitMs)) {
    }
    socket.disconnectFromServer();
    return true;
}

#pragma once
// The channel between copies of the program of one user: the first copy holds a lock
// file and listens on a local socket in the user's runtime folder; a later copy finds
// the lock taken, connects and hands its arguments over. Copies of the user's own and
// copies embedded in a host program each have a lock and a socket of their kind, so a
// start only ever meets a running copy of its kind. Only peers of the same user id are
// served. Both sides speak frames of the window-message protocol: message number,
// wParam, lParam and a byte payload.

#include <QByteArray>
#include <QList>
#include <QMutex>
#include <QObject>
#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>
#include <memory>
#include <sys/types.h>

struct InstanceFrame {
    quint32 message = 0;
    qint64 wParam = 0;
    qint64 lParam = 0;
    QByteArray payload;
    bool operator==(const InstanceFrame&) const = default;
};

// Message numbers and tags of the hand-over.
namespace InstanceMessage {
constexpr quint32 Handshake = 55010;  // wParam Request or Answer, lParam the sender's id
constexpr quint32 CopyData = 74;      // lParam carries the data tag
constexpr qint64 Request = 123456;
constexpr qint64 Answer = 123457;
constexpr qint64 CopyDataSender = 123458;
constexpr qint64 HandOverTag = 123456; // data tag: a starting copy's arguments
constexpr qint64 HostFilesTag = 199950; // data tag: the host's file list
// Answers of the running copy beyond the handshake's: to the request, that it keeps no
// files now (it is closing, or too many wait for it); to a starting copy's arguments,
// that it keeps them (they open once no dialog holds the program).
constexpr qint64 Busy = 123459;
constexpr qint64 Kept = 123460;
// Said to a connection the running copy does not take in, before it reads anything: it
// holds as many connections as it may now (other processes are connected to it).
constexpr qint64 Crowded = 123461;
// The payload of an embedded copy's answer (a copy of its own answers with none).
inline constexpr char EmbeddedCopy[] = "embedded";
} // namespace InstanceMessage

// The largest payload taken from a peer; a longer frame closes the connection.
constexpr qsizetype MaxFramePayload = 16 * 1024 * 1024;

// What a running copy holds of the lists other copies hand it, those it keeps until it
// can open them (during its start, while a dialog is open, while it opens another) and
// those still arriving: at most this many lists, of at most so many bytes in all. A list
// beyond them is not kept, and its start is told so.
inline constexpr qsizetype MostWaitingHandOvers = 1000;
inline constexpr qint64 MostWaitingHandOverBytes = 64LL << 20;

// The peers whose connections a running copy holds at once: at most this many, and at
// most an eighth of the files the process may open, so that peers never take the files the
// program needs. A peer beyond them, and one that comes when the process can open no more
// files, is told that the copy is busy with other connections (Crowded) and let go at once;
// its start tries again, as it does where lists wait.
inline constexpr int MostHeldPeers = 64;
// How long a peer may stay silent, between frames or in the middle of one, before it is let
// go: a list that stops arriving gives its room in the bound back.
inline constexpr int PeerSilenceMs = 10000;
// How long a peer is held at most, whatever it sends: a starting copy says all it has to say
// within a second or two, so a list that trickles in (or greetings sent again and again)
// keeps its place among the peers, and a list its room, no longer than this.
inline constexpr int PeerHeldMs = 30000;
// The answers a peer may leave unread: one whose unwritten answers pass this (it sends and
// never reads) is read no more and let go, so what it sends cannot grow the process.
inline constexpr qint64 MostUnreadAnswerBytes = 64 * 1024;
// How often the running copy looks whether its socket still stands at its path; when it was
// removed or something else stands there, no later start would reach it, so it listens
// there again.
inline constexpr int SocketCheckMs = 2000;

// The times the running copy's end of the channel keeps to.
struct ChannelTimes {
    int silenceMs = PeerSilenceMs;
    int heldMs = PeerHeldMs;
    int socketCheckMs = SocketCheckMs;
};

QByteArray EncodeFrame(const InstanceFrame& frame);

enum class FrameRead { Complete, Incomplete, Bad };
// Takes the first whole frame off the front of `buffer`.
FrameRead TakeFrame(QByteArray& buffer, InstanceFrame& frame);

// The host's file list: every argument followed by "*".
QByteArray JoinHandOverArguments(const QStringList& args);
// The arguments of a host's file list: the text ends at its first zero byte; every part
// before a "*" is one entry (empty ones too), a rest after the last "*" is dropped.
QStringList SplitHandOverArguments(const QByteArray& payload);

// The arguments a starting copy hands over: every argument followed by a zero byte, the
// one byte no file name and no argument can hold, so any path arrives whole.
QByteArray EncodeArgumentList(const QStringList& args);
// The arguments of a hand-over: every part before a zero byte; a rest after the last one
// is dropped.
QStringList DecodeArgumentList(const QByteArray& payload);

// Whether the process at the other end of the connected local socket `fd` runs under
// the user id `uid` (the kernel's peer credentials). False when they cannot be read.
bool PeerHasUser(int fd, uid_t uid);

// The program's folder in the user's runtime folder ("tavimor"), where the lock, the
// running copy's socket and the sockets of embedding hosts live; empty when the user has
// no runtime folder.
QString ProgramRuntimeFolder();

enum class InstanceStart {
    Claimed,    // this copy is the running one and listens for others
    HandedOver, // a running copy took the arguments; this copy ends
    Alone,      // no running copy answered in time, or the one that answered is of the
                // other kind: this copy runs without listening
    NotKept,    // the running copy did not keep the arguments (it is closing or too many
                // wait for it, or it ended before it said it kept them): this copy ends,
                // saying so
    Crowded,    // the running copy was busy with other connections for as long as this copy
                // tried: this copy ends, saying so
    TooLarge,   // the arguments are more than a frame carries: no running copy of this
                // kind takes them at once, so this copy ends, saying so
};

// What became of the arguments a starting copy offered the running copy.
enum class HandOverResult {
    Taken,    // the running copy took them
    NoAnswer, // no running copy answered (none listens, or it takes no hand-over now)
    Declined, // the running copy answered, but it is of the other kind: nothing was sent
    NotKept,  // the running copy answered that it keeps no files now, or that it did not
              // keep these, or it ended before it said it kept them
    Crowded,  // the running copy holds as many connections as it may now: nothing was sent
    TooLarge, // the running copy would take them, but they are more than a frame carries:
              // nothing was sent
};

class InstanceChannel : public QObject {
    Q_OBJECT
public:
    // How long a starting copy keeps trying to reach a running copy that holds the lock
    // (it may be between taking the lock and listening).
    static constexpr int StartWaitMs = 5000;

    // Becomes the running copy of its kind or hands `args` over to the one that runs.
    // Copies started at the same moment end as one running copy that receives every
    // other one's arguments. A running copy that does not keep them is asked again while
    // it holds the lock, for a while (one that is closing lets it go), and so is one busy
    // with other connections. An embedded start
    // (`embedded`: a host program's) is handed only to an embedded copy, which takes it as
    // its new host; the user's start only to a copy of the user's own, which opens its
    // files. Beside a running copy of the other kind a start becomes the running copy of
    // its own kind.
    InstanceStart start(const QStringList& args, bool embedded = false, int waitMs = StartWaitMs);

    // Tries to become the one running copy of its kind (`embedded` or the user's own);
    // true when this copy now listens for others of that kind, and its answers say which.
    virtual bool claim(bool embedded) = 0;
    // Offers `args` to the running copy of the start's kind, sending them when the copy
    // that answers takes a start of this kind (TakesStart).
    virtual HandOverResult handOver(const QStringList& args, bool embedded) = 0;
    // Whether a running copy (embedded or not) takes a start (embedded or not): only one
    // of its own kind. A copy of the user's own would never connect to the host, and an
    // embedded copy opens no file for the user.
    static bool TakesStart(bool runningEmbedded, bool embeddedStart) { return runningEmbedded == embeddedStart; }
    // Whether the last claim failed because another living copy holds the lock (and so
    // may answer in a moment); false when the channel cannot be used at all.
    virtual bool lockHeldElsewhere() const = 0;

    // Whether the running copy takes a starting copy's arguments, asked on the channel's
    // own thread for every starting copy (so it must be safe on any thread). A copy that
    // takes none does not answer: the starting copy waits, as for a copy that is ending,
    // and starts on its own once the lock is free. Without a gate every one is taken.
    using HandOverGate = std::function<bool()>;
    void setHandOverGate(HandOverGate gate);
    // The gate's answer now; true without a gate.
    bool takesHandOvers() const;
    // Whether the running copy keeps a starting copy's arguments now, asked like the gate
    // once the gate let it in, and again for every list that comes: one it does not keep
    // is told so (Busy) and ends saying so. Without a keep gate every one is kept that
    // stays within the bound of what waits (MostWaitingHandOvers and
    // MostWaitingHandOverBytes, counting the lists still arriving); a list is kept only
    // from a copy whose greeting was answered that it is. Once a list has come whole and
    // is kept, the running copy says so (Kept): from then on it is its to open.
    using KeepGate = std::function<bool()>;
    void setKeepGate(KeepGate gate);
    // The keep gate's answer, and room for one more list now.
    bool keepsHandOvers() const;
    // What the program keeps of the lists handed to it and not yet opened: later lists
    // count against the bound with them. Safe on any thread.
    void setWaiting(qsizetype lists, qint64 bytes);
    // Whether this copy runs embedded in a host program; its answers to starting copies
    // say so. A claim sets it. Safe on any thread.
    void setEmbedded(bool embedded) { m_embedded = embedded; }
    bool embedded() const { return m_embedded; }

signals:
    // A copy-data frame from an accepted peer: its data tag and payload. A list the
    // program does not open at once it keeps and counts (setWaiting) before this returns:
    // until then the channel counts it as arriving.
    void copyData(qint64 wParam, qint64 tag, const QByteArray& payload);
    // A starting copy was not taken (the gate said no).
    void handOverRefused();

protected:
    // Room for a list of `bytes` on its way in, taken when the keep gate says yes and the
    // list stays within the bound with what waits and what arrives; false (nothing taken)
    // otherwise. What is taken is given back once the list is kept or lost.
    bool takeRoom(qint64 bytes);
    void giveRoom(qint64 bytes);

private:
    friend class InstanceServer;
    friend struct PeerFrames;
    // The answer of a gate (true without one), taken under the gates' lock.
    bool passes(const std::function<bool()>& gate) const;

    mutable QMutex m_gateLock;
    HandOverGate m_gate;
    KeepGate m_keepGate;
    std::atomic<bool> m_embedded = false;
    // The lists the program keeps and those on their way in, with their bytes.
    struct Held {
        qsizetype lists = 0;
        qint64 bytes = 0;
    };
    mutable QMutex m_roomLock;
    Held m_waiting;
    Held m_arriving;
};

class QLockFile;
class QThread;
class InstanceServer;

// The running copy answers other copies on a thread of its own, so a starting copy gets
// its answer at once even while the window's thread is busy; the arguments reach the
// window's thread as copyData.
class LocalInstanceChannel final : public InstanceChannel {
    Q_OBJECT
public:
    // `folder` empty: "tavimor" in the user's runtime folder.
    explicit LocalInstanceChannel(const QString& folder = QString());
    ~LocalInstanceChannel() override;
    bool claim(bool embedded) override;
    HandOverResult handOver(const QStringList& args, bool embedded) override;
    bool lockHeldElsewhere() const override { return m_lockHeldElsewhere; }
    // How long peers may stay silent and be held, and how often the socket's path is looked
    // at; the next claim listens with them.
    void setTimes(const ChannelTimes& times) { m_times = times; }

private:
    bool ensureFolder();
    void stopServer();

    QString m_folder;
    std::unique_ptr<QLockFile> m_lock;
    QThread* m_thread = nullptr;
    InstanceServer* m_server = nullptr;
    bool m_lockHeldElsewhere = false;
    ChannelTimes m_times;
};

// Records hand-overs; deliver() plays a frame from another copy.
class FakeInstanceChannel final : public InstanceChannel {
    Q_OBJECT
public:
    bool claim(bool embedded) override
    {
        if (claimable)
            setEmbedded(embedded);
        return claimable;
    }
    HandOverResult handOver(const QStringList& args, bool embedded) override
    {
        if (!runningCopyAnswers)
            return HandOverResult::NoAnswer;
        if (!TakesStart(runningCopyEmbedded, embedded))
            return HandOverResult::Declined;
        if (EncodeArgumentList(args).size() > MaxFramePayload)
            return HandOverResult::TooLarge;
        if (runningCopyCrowded)
            return HandOverResult::Crowded;
        if (!runningCopyKeeps)
            return HandOverResult::NotKept;
        handedOver << args;
        return HandOverResult::Taken;
    }
    bool lockHeldElsewhere() const override { return false; }
    // A starting copy asks to hand `args` over: delivered when the gate takes it.
    bool offer(const QStringList& args)
    {
        if (!takesHandOvers()) {
            emit handOverRefused();
            return false;
        }
        deliver(InstanceMessage::HandOverTag, args);
        return true;
    }
    void deliver(qint64 tag, const QStringList& args)
    {
        emit copyData(InstanceMessage::CopyDataSender, tag,
                      tag == InstanceMessage::HandOverTag ? EncodeArgumentList(args) : JoinHandOverArguments(args));
    }

    bool claimable = true;
    bool runningCopyAnswers = false;
    bool runningCopyEmbedded = false; // the copy that answers runs embedded
    bool runningCopyKeeps = true;     // the copy that answers keeps the arguments
    bool runningCopyCrowded = false;  // the copy that answers is busy with other connections
    QList<QStringList> handedOver;    // the arguments the running copy took
};

// Frames, payloads and the peer check of the channel between copies of the program.
#include "platform/instancechannel.h"
#include "support/tempdir.h"
#include "support/waituntil.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include <linux/sockios.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <sys/un.h>
#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer runtime's count of the heap in use (its header is not always installed).
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace {

using namespace Qt::StringLiterals;

// A peer of the running copy that keeps to no protocol, on a plain socket of its own: its
// frames go as they are written, its answers are read as they come.
class RawPeer {
public:
    explicit RawPeer(const QString& runFolder)
        : m_fd(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0))
    {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const QByteArray path = QFile::encodeName(runFolder + u"/instance"_s);
        std::strncpy(address.sun_path, path.constData(), sizeof address.sun_path - 1);
        connected = ::connect(m_fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
        const timeval bound{10, 0};
        ::setsockopt(m_fd, SOL_SOCKET, SO_RCVTIMEO, &bound, sizeof bound);
        ::setsockopt(m_fd, SOL_SOCKET, SO_SNDTIMEO, &bound, sizeof bound);
    }
    ~RawPeer() { ::close(m_fd); }
    RawPeer(const RawPeer&) = delete;
    RawPeer& operator=(const RawPeer&) = delete;

    // `times` greetings at once.
    bool greet(int times = 1)
    {
        return send(EncodeFrame({InstanceMessage::Handshake, InstanceMessage::Request, 1, {}}).repeated(times));
    }
    // A starting copy's list of `size` bytes: its header, then `sent` bytes of it.
    bool sendList(qint64 size, qint64 sent)
    {
        QByteArray header = EncodeFrame({InstanceMessage::CopyData, InstanceMessage::CopyDataSender,
                                         InstanceMessage::HandOverTag, {}});
        const quint32 bytes = quint32(size);
        std::memcpy(header.data() + header.size() - 4, &bytes, 4); // little-endian, as the frames are
        if (!send(header))
            return false;
        static const QByteArray chunk(1 << 20, 'x');
        for (qint64 left = sent; left > 0; left -= chunk.size())
            if (!send(chunk.left(qsizetype(std::min<qint64>(left, chunk.size())))))
                return false;
        return true;
    }
    // One more byte of what it sends (of a list on its way, say); false once it was let go.
    bool trickle() { return send(QByteArray(1, 'x')); }
    // The running copy's next answer (Answer, Busy, Crowded or Kept); 0 when none came.
    qint64 answer()
    {
        InstanceFrame frame;
        while (TakeFrame(m_buffer, frame) != FrameRead::Complete) {
            char bytes[4096];
            const ssize_t got = ::recv(m_fd, bytes, sizeof bytes, 0);
            if (got <= 0)
                return 0;
            m_buffer.append(bytes, got);
        }
        return frame.message == InstanceMessage::Handshake ? frame.wParam : 0;
    }
    // The running copy has read every byte sent.
    bool allRead() const
    {
        int queued = 0;
        return ::ioctl(m_fd, SIOCOUTQ, &queued) == 0 && queued == 0;
    }

    bool connected = false;

private:
    bool send(const QByteArray& bytes)
    {
        for (qsizetype at = 0; at < bytes.size();) {
            const ssize_t sent = ::send(m_fd, bytes.constData() + at, size_t(bytes.size() - at), MSG_NOSIGNAL);
            if (sent <= 0)
                return false;
            at += sent;
        }
        return true;
    }

    int m_fd;
    QByteArray m_buffer;
};

// The memory the process holds. Under AddressSanitizer the pages say little (freed blocks
// wait in its quarantine, and it keeps shadow memory), so there it is the heap in use.
qint64 ResidentBytes()
{
#if defined(__SANITIZE_ADDRESS__)
    return qint64(__sanitizer_get_current_allocated_bytes());
#else
    QFile statm(u"/proc/self/statm"_s);
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    return statm.readAll().split(' ').value(1).toLongLong() * ::sysconf(_SC_PAGESIZE);
#endif
}

// A later start with one file, film.avi, beside the running copy in `runFolder`: what it
// said ("handed" when the running copy took the file, "alone" when it started as a second
// copy ...) and its exit status, once it has ended. `meanwhile` runs again and again while
// it lasts.
struct Start {
    QByteArray said;
    int status = -1;
};
Start StartWithAFile(const QString& runFolder, const std::function<void()>& meanwhile = [] {})
{
    QProcess starting;
    starting.start(QStringLiteral(TAVIMOR_BINARY_DIR "/tavimor_startpeer"), {runFolder, u"0"_s, u"0"_s, u"film.avi"_s});
    const auto ended = [&] {
        meanwhile();
        return starting.state() == QProcess::NotRunning;
    };
    if (!starting.waitForStarted() || !WaitUntil(ended, 20000))
        return {"still running", -1};
    return {starting.readAll().trimmed(), starting.exitCode()};
}

// A running copy in a folder of its own, keeping to `times`, and the lists it receives.
struct RunningCopy {
    explicit RunningCopy(const ChannelTimes& times = {})
    {
        channel.setTimes(times);
        claimed = channel.claim(false);
    }
    QString runFolder() const { return folder.filePath(u"run"_s); }
    // The file of StartWithAFile has come.
    bool tookTheFile()
    {
        return (!received.isEmpty() || received.wait(20000))
               && DecodeArgumentList(received[0][2].toByteArray()) == QStringList{u"film.avi"_s};
    }

    QTemporaryDir folder;
    LocalInstanceChannel channel{folder.filePath(u"run"_s)};
    QSignalSpy received{&channel, &InstanceChannel::copyData};
    bool claimed = false;
};

// The files a process holds open ("self": this one).
qsizetype OpenFiles(const QString& process)
{
    return QDir(u"/proc/%1/fd"_s.arg(process)).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot).size();
}

TEST(InstanceChannel, FramesSurviveTheirEncodingOneAfterAnother)
{
    const InstanceFrame first{55010, 123456, -7, QByteArray()};
    const InstanceFrame second{74, 123458, 199950, QByteArray("a.avi*b.txt*\0", 13)};
    QByteArray buffer = EncodeFrame(first) + EncodeFrame(second);
    const QByteArray whole = buffer;

    InstanceFrame frame;
    ASSERT_EQ(TakeFrame(buffer, frame), FrameRead::Complete);
    EXPECT_EQ(frame, first);
    ASSERT_EQ(TakeFrame(buffer, frame), FrameRead::Complete);
    EXPECT_EQ(frame, second);
    EXPECT_TRUE(buffer.isEmpty());

    QByteArray part = whole.left(whole.size() - 1); // the last byte still on its way
    ASSERT_EQ(TakeFrame(part, frame), FrameRead::Complete);
    EXPECT_EQ(TakeFrame(part, frame), FrameRead::Incomplete);
}

TEST(InstanceChannel, OversizedFrameIsRefused)
{
    QByteArray buffer = EncodeFrame({74, 0, 0, QByteArray()});
    buffer[20] = '\xff'; // payload size far above the limit
    buffer[23] = '\x7f';
    InstanceFrame frame;
    EXPECT_EQ(TakeFrame(buffer, frame), FrameRead::Bad);
}

TEST(InstanceChannel, PayloadsSplitAtEveryStar)
{
    struct Case {
        QByteArray payload;
        QStringList args;
    };
    const Case cases[] = {
        {QByteArray("a.avi*b.avi*\0", 13), {u"a.avi"_s, u"b.avi"_s}},
        {"a.avi*b.avi", {u"a.avi"_s}},             // a rest after the last "*" is dropped
        {"a.avi**", {u"a.avi"_s, QString()}},      // an empty entry stays
        {QByteArray("x*\0y*", 5), {u"x"_s}},       // the text ends at the zero byte
        {"", {}},
        {"żółw.avi*", {u"żółw.avi"_s}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SplitHandOverArguments(c.payload), c.args) << c.payload.constData();
    EXPECT_EQ(SplitHandOverArguments(JoinHandOverArguments({u"--STARTAT=5"_s, u"/f/ä.avi"_s})),
              (QStringList{u"--STARTAT=5"_s, u"/f/ä.avi"_s}));
}

TEST(InstanceChannel, HandedOverListsCarryAnyFileName)
{
    const QStringList cases[] = {
        {},
        {u"/films/a*b.avi"_s, u"/films/*"_s},        // "*" is a file name's character here
        {QString(), u"--STARTAT=5"_s, u"/f/ä ö.avi"_s}, // empty entries and blanks stay
        {u"/films/line\nbreak.avi"_s, u"/films/tab\t.srt"_s},
    };
    for (const QStringList& args : cases)
        EXPECT_EQ(DecodeArgumentList(EncodeArgumentList(args)), args) << args.join(u'|').toStdString();
    // A list cut short keeps only its whole entries.
    EXPECT_EQ(DecodeArgumentList(QByteArray("a\0b", 3)), QStringList{u"a"_s});
}

// Copies started together, each with one file, in a folder of their own: exactly one
// runs and receives every other one's file, although it takes no event during its busy
// start.
TEST(InstanceChannel, CopiesStartedTogetherEndAsOneRunningCopy)
{
    const struct {
        const char* name;
        int copies;
        bool oneAfterTheOther; // each waits until the one before it has started
    } cases[] = {{"three at once", 3, false}, {"second during the first's start", 2, true}};
    for (const auto& c : cases) {
        QTemporaryDir folder;
        ASSERT_TRUE(folder.isValid());
        std::vector<std::unique_ptr<QProcess>> copies;
        for (int i = 0; i < c.copies; ++i) {
            auto copy = std::make_unique<QProcess>();
            copy->start(QStringLiteral(TAVIMOR_BINARY_DIR "/tavimor_startpeer"),
                        {folder.filePath(u"run"_s), u"1500"_s, u"1500"_s, u"/films/file %1*.avi"_s.arg(i)});
            ASSERT_TRUE(copy->waitForStarted()) << c.name;
            if (c.oneAfterTheOther) {
                ASSERT_TRUE(copy->waitForReadyRead(10000)) << c.name;
            }
            copies.push_back(std::move(copy));
        }
        int claimed = 0;
        QStringList received, handed;
        for (int i = 0; i < c.copies; ++i) {
            ASSERT_TRUE(Ended(*copies[i], 20000)) << c.name;
            const QStringList lines = QString::fromUtf8(copies[i]->readAll()).split(u'\n', Qt::SkipEmptyParts);
            ASSERT_FALSE(lines.isEmpty()) << c.name;
            if (lines[0] == u"claimed"_s) {
                ++claimed;
                for (const QString& line : lines.mid(1))
                    received << line;
            } else {
                EXPECT_EQ(lines, QStringList{u"handed"_s}) << c.name;
                handed << u"got /films/file %1*.avi"_s.arg(i);
            }
        }
        EXPECT_EQ(claimed, 1) << c.name;
        received.sort();
        EXPECT_EQ(received, handed) << c.name;
    }
}

// A running copy whose gate says no (an embedded copy without its host) does not take a
// starting copy's arguments: the starting copy waits for the lock and, once the running
// copy has ended, runs on its own.
TEST(InstanceChannel, ARunningCopyThatTakesNoHandOverLetsTheStartingCopyRunAlone)
{
    for (const bool takes : {true, false}) {
        QTemporaryDir folder;
        ASSERT_TRUE(folder.isValid());
        auto running = std::make_unique<LocalInstanceChannel>(folder.filePath(u"run"_s));
        ASSERT_TRUE(running->claim(false));
        running->setHandOverGate([takes] { return takes; });
        QSignalSpy received(running.get(), &InstanceChannel::copyData);
        QSignalSpy refused(running.get(), &InstanceChannel::handOverRefused);

        QProcess starting;
        starting.start(QStringLiteral(TAVIMOR_BINARY_DIR "/tavimor_startpeer"),
                       {folder.filePath(u"run"_s), u"0"_s, u"0"_s, u"film.avi"_s});
        ASSERT_TRUE(starting.waitForStarted()) << takes;
        if (takes) {
            ASSERT_TRUE(received.wait(20000)) << "the arguments did not arrive";
            EXPECT_EQ(DecodeArgumentList(received[0][2].toByteArray()), QStringList{u"film.avi"_s});
        } else {
            ASSERT_TRUE(refused.wait(20000)) << "the starting copy was not refused";
            running.reset(); // the running copy ends and lets the lock go
        }
        ASSERT_TRUE(Ended(starting, 20000)) << takes;
        EXPECT_EQ(starting.readAll().trimmed(), takes ? "handed" : "claimed");
        EXPECT_EQ(received.size(), takes ? 1 : 0);
    }
}

// A running copy that keeps no files now (it is closing, or too many wait) says so: the
// starting copy gets nothing across, tries again while the running copy lasts, and ends
// saying so with a status of its own; one that keeps them says it once they came.
TEST(InstanceChannel, AStartWhoseFilesTheRunningCopyDoesNotKeepEndsSayingSo)
{
    for (const bool keeps : {true, false}) {
        QTemporaryDir folder;
        ASSERT_TRUE(folder.isValid());
        LocalInstanceChannel running(folder.filePath(u"run"_s));
        ASSERT_TRUE(running.claim(false));
        running.setKeepGate([keeps] { return keeps; });
        QSignalSpy received(&running, &InstanceChannel::copyData);

        QProcess starting;
        starting.start(QStringLiteral(TAVIMOR_BINARY_DIR "/tavimor_startpeer"),
                       {folder.filePath(u"run"_s), u"0"_s, u"0"_s, u"film.avi"_s});
        ASSERT_TRUE(starting.waitForStarted()) << keeps;
        ASSERT_TRUE(Ended(starting, 20000)) << keeps;
        EXPECT_EQ(starting.readAll().trimmed(), keeps ? "handed" : "not kept");
        EXPECT_EQ(starting.exitCode(), keeps ? 0 : 3);
        if (keeps) {
            ASSERT_TRUE(!received.isEmpty() || received.wait(20000)) << "the arguments did not arrive";
        }
        QCoreApplication::processEvents();
        EXPECT_EQ(received.size(), keeps ? 1 : 0);
    }
}

// Every list counts against the bound of what the running copy holds, however it comes:
// one from a copy whose greeting was answered Busy, or that did not greet, is not kept,
// and neither is one beyond the bound while the others wait; each peer hears which of its
// lists were kept.
TEST(InstanceChannel, EveryListCountsAgainstTheBoundOfWhatWaits)
{
    const int fitting = int(MostWaitingHandOverBytes / MaxFramePayload); // lists as large as a frame
    const struct {
        const char* name;
        bool greets;
        bool keepsAtGreeting;
        int lists;
        int kept; // the first ones
    } cases[] = {
        {"lists after a Busy answer", true, false, 2, 0},
        {"lists without a greeting", false, true, 2, 0},
        {"lists beyond the bound", true, true, fitting + 1, fitting},
    };
    for (const auto& c : cases) {
        QTemporaryDir folder;
        ASSERT_TRUE(folder.isValid());
        LocalInstanceChannel running(folder.filePath(u"run"_s));
        ASSERT_TRUE(running.claim(false));
        bool keeps = c.keepsAtGreeting;
        running.setKeepGate([&keeps] { return keeps; });
        // The program keeps every list it is handed: they wait (a dialog is open).
        qsizetype waitingLists = 0;
        qint64 waitingBytes = 0;
        QObject::connect(&running, &InstanceChannel::copyData, &running, [&](qint64, qint64, const QByteArray& list) {
            running.setWaiting(++waitingLists, waitingBytes += list.size());
        });

        RawPeer peer(folder.filePath(u"run"_s));
        ASSERT_TRUE(peer.connected) << c.name;
        if (c.greets) {
            ASSERT_TRUE(peer.greet()) << c.name;
            EXPECT_EQ(peer.answer(), c.keepsAtGreeting ? InstanceMessage::Answer : InstanceMessage::Busy) << c.name;
        }
        keeps = true;
        for (int i = 0; i < c.lists; ++i) {
            ASSERT_TRUE(peer.sendList(MaxFramePayload, MaxFramePayload)) << c.name;
            EXPECT_EQ(peer.answer(), i < c.kept ? InstanceMessage::Kept : InstanceMessage::Busy) << c.name << " " << i;
        }
        EXPECT_TRUE(WaitUntil([&] { return waitingLists >= c.kept; })) << c.name;
        QCoreApplication::processEvents();
        EXPECT_EQ(waitingLists, c.kept) << c.name;
        EXPECT_EQ(running.keepsHandOvers(), c.kept < fitting) << c.name;
    }
}

// What a peer sends that is not kept is not held either: lists on their way in count
// against the bound from their first byte, so copies sending lists they never finish
// grow the running copy no further than the bound, and give their room back when they go.
TEST(InstanceChannel, ListsOnTheirWayInHoldNoMoreThanTheBound)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    LocalInstanceChannel running(folder.filePath(u"run"_s));
    ASSERT_TRUE(running.claim(false));
    const qint64 before = ResidentBytes();
    constexpr int Peers = 10;
    constexpr qint64 Sent = 14 << 20; // of lists as large as a frame
    std::vector<std::unique_ptr<RawPeer>> peers;
    for (int i = 0; i < Peers; ++i) {
        peers.push_back(std::make_unique<RawPeer>(folder.filePath(u"run"_s)));
        ASSERT_TRUE(peers.back()->connected && peers.back()->greet());
        ASSERT_EQ(peers.back()->answer(), InstanceMessage::Answer);
    }
    for (const auto& peer : peers)
        ASSERT_TRUE(peer->sendList(MaxFramePayload, Sent));
    ASSERT_TRUE(WaitUntil([&] {
        return std::all_of(peers.begin(), peers.end(), [](const auto& peer) { return peer->allRead(); });
    }));
    // A later start is told that the running copy keeps no files now.
    RawPeer later(folder.filePath(u"run"_s));
    ASSERT_TRUE(later.connected && later.greet());
    EXPECT_EQ(later.answer(), InstanceMessage::Busy);
    const qint64 grown = ResidentBytes() - before;
    EXPECT_LT(grown, MostWaitingHandOverBytes + (32 << 20)) << grown / (1 << 20) << " MiB";

    peers.clear();
    EXPECT_TRUE(WaitUntil([&] { return running.keepsHandOvers(); }));
}

// A local process that opens more connections to the running copy than it may open files
// does not stop it listening: it holds only a few of them, those beyond (and a start among
// them) are told it is busy with other connections, and once they have closed a start
// hands its files over, and no second copy runs.
TEST(InstanceChannel, ABurstOfConnectionsLeavesTheRunningCopyListening)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QProcess running;
    running.setChildProcessModifier([] {
        rlimit files{};
        ::getrlimit(RLIMIT_NOFILE, &files);
        files.rlim_cur = std::min<rlim_t>(files.rlim_max, 64);
        ::setrlimit(RLIMIT_NOFILE, &files);
    });
    running.start(QStringLiteral(TAVIMOR_BINARY_DIR "/tavimor_startpeer"), {folder.filePath(u"run"_s), u"0"_s, u"60000"_s});
    ASSERT_TRUE(running.waitForReadyRead(10000)); // it has claimed
    {
        std::vector<std::unique_ptr<RawPeer>> burst;
        int crowded = 0, other = 0;
        for (int i = 0; i < 200; ++i) {
            burst.push_back(std::make_unique<RawPeer>(folder.filePath(u"run"_s)));
            burst.back()->greet();
            // The running copy has taken the connection in, or says it is busy with others.
            const qint64 answer = burst.back()->answer();
            crowded += answer == InstanceMessage::Crowded;
            other += answer != InstanceMessage::Crowded && answer != InstanceMessage::Answer;
        }
        EXPECT_GT(crowded, 0);
        EXPECT_EQ(other, 0);
        // Held connections take no more than a small part of what the copy may open.
        EXPECT_LT(OpenFiles(QString::number(running.processId())), 32);
        // Starts meanwhile hear that the running copy is busy with other connections, also
        // those it answers and lets go before they have said a word.
        for (int i = 0; i < 20; ++i)
            EXPECT_EQ(LocalInstanceChannel(folder.filePath(u"run"_s)).handOver({u"film.avi"_s}, false),
                      HandOverResult::Crowded);
    }
    const Start start = StartWithAFile(folder.filePath(u"run"_s));
    EXPECT_EQ(start.said, "handed");
    EXPECT_EQ(start.status, 0);
    running.kill();
    running.waitForFinished();
}

// A connection that comes when the running copy has no file left to open is told it is
// busy with other connections, and the copy goes on listening: once files are free again a
// start hands over.
TEST(InstanceChannel, AConnectionBeyondTheOpenFilesLeavesTheRunningCopyListening)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    LocalInstanceChannel running(folder.filePath(u"run"_s));
    ASSERT_TRUE(running.claim(false));
    rlimit files{};
    ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &files), 0);
    rlimit fewer = files;
    fewer.rlim_cur = OpenFiles(u"self"_s) + 8;
    ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &fewer), 0);
    std::vector<int> taken; // every file the process may open, but one for the peer
    for (int fd; (fd = ::dup(STDERR_FILENO)) >= 0;)
        taken.push_back(fd);
    ::close(taken.back());
    taken.pop_back();
    qint64 answer = 0;
    {
        RawPeer peer(folder.filePath(u"run"_s));
        peer.greet();
        answer = peer.answer();
    }
    for (const int fd : taken)
        ::close(fd);
    ::setrlimit(RLIMIT_NOFILE, &files);
    EXPECT_EQ(answer, InstanceMessage::Crowded);
    LocalInstanceChannel starting(folder.filePath(u"run"_s));
    EXPECT_EQ(starting.handOver({u"film.avi"_s}, false), HandOverResult::Taken);
}

// Lists that stop arriving hold their room only for a while: four copies that announce
// lists as large as a frame and fall silent fill the bound of what waits, and a start is
// kept once they have been let go.
TEST(InstanceChannel, ListsThatStopArrivingGiveTheirRoomBack)
{
    RunningCopy running({.silenceMs = 1000});
    ASSERT_TRUE(running.claimed);
    std::vector<std::unique_ptr<RawPeer>> stalled;
    for (int i = 0; i < int(MostWaitingHandOverBytes / MaxFramePayload); ++i) {
        stalled.push_back(std::make_unique<RawPeer>(running.runFolder()));
        ASSERT_TRUE(stalled.back()->greet());
        ASSERT_EQ(stalled.back()->answer(), InstanceMessage::Answer);
        ASSERT_TRUE(stalled.back()->sendList(MaxFramePayload, 0));
    }
    ASSERT_TRUE(WaitUntil([&] { return !running.channel.keepsHandOvers(); }));

    ASSERT_EQ(StartWithAFile(running.runFolder()).said, "handed");
    EXPECT_TRUE(running.tookTheFile());
}

// Peers that fill the bound of connections and keep sending a list a byte at a time, never
// silent for long, are let go once they have been held for the time a peer is held at most:
// a start that came while they trickled hands its file over, and no second copy runs.
TEST(InstanceChannel, PeersThatTrickleAreLetGoOnceHeldTheirTime)
{
    RunningCopy running({.heldMs = 1000});
    ASSERT_TRUE(running.claimed);
    // As many peers as the running copy holds: the next one is told it is busy with them.
    std::vector<std::unique_ptr<RawPeer>> trickling;
    for (int i = 0; i <= MostHeldPeers; ++i) {
        auto peer = std::make_unique<RawPeer>(running.runFolder());
        ASSERT_TRUE(peer->connected);
        peer->greet(); // one turned away may be gone before its greeting
        const qint64 answer = peer->answer();
        if (answer == InstanceMessage::Crowded)
            break;
        ASSERT_EQ(answer, InstanceMessage::Answer);
        ASSERT_TRUE(peer->sendList(1 << 20, 1));
        trickling.push_back(std::move(peer));
    }

    // A byte more from each peer still held; true once none is.
    std::vector<bool> letGo(trickling.size(), false);
    const auto trickle = [&] {
        for (size_t i = 0; i < trickling.size(); ++i)
            letGo[i] = letGo[i] || !trickling[i]->trickle();
        return std::all_of(letGo.begin(), letGo.end(), [](bool gone) { return gone; });
    };
    const Start start = StartWithAFile(running.runFolder(), trickle);
    ASSERT_EQ(start.said, "handed");
    EXPECT_EQ(start.status, 0);
    EXPECT_TRUE(running.tookTheFile());
    EXPECT_TRUE(WaitUntil(trickle)); // the others too, whatever they send
}

// A peer that sends greetings again and again and never reads the answers is let go once
// they pile up beyond a small bound, rather than growing the running copy with what it
// sends; a start then hands its file over.
TEST(InstanceChannel, APeerThatNeverReadsItsAnswersIsLetGo)
{
    RunningCopy running;
    ASSERT_TRUE(running.claimed);
    const qint64 before = ResidentBytes();
    constexpr int Greetings = 4096; // 96 KiB of them at a time
    constexpr qint64 Sent = 32 << 20;
    qint64 sent = 0;
    {
        RawPeer peer(running.runFolder());
        ASSERT_TRUE(peer.connected);
        while (sent < Sent && peer.greet(Greetings))
            sent += Greetings * 24;
        EXPECT_LT(sent, Sent) << "the peer was never let go";
        const qint64 grown = ResidentBytes() - before;
        EXPECT_LT(grown, 8 << 20) << grown / (1 << 20) << " MiB";
    }
    const Start start = StartWithAFile(running.runFolder());
    ASSERT_EQ(start.said, "handed");
    EXPECT_EQ(start.status, 0);
    EXPECT_TRUE(running.tookTheFile());
}

// The running copy's socket removed, or something else put in its place, while it runs:
// it listens at its path again (what stood there goes, a link itself and never what it
// points to), so a later start hands its file over rather than running as a second copy.
TEST(InstanceChannel, ASocketRemovedOrReplacedIsListenedAtAgain)
{
    const struct {
        const char* name;
        bool (*replace)(const QString& socket, const QString& elsewhere);
    } cases[] = {
        {"removed", [](const QString& socket, const QString&) { return QFile::remove(socket); }},
        {"a file in its place",
         [](const QString& socket, const QString&) { return QFile::remove(socket) && TestFiles::writeBytes(socket, "x"); }},
        {"a link in its place",
         [](const QString& socket, const QString& elsewhere) {
             return QFile::remove(socket) && QFile::link(elsewhere, socket);
         }},
        {"an empty folder in its place",
         [](const QString& socket, const QString&) { return QFile::remove(socket) && QDir().mkdir(socket); }},
    };
    for (const auto& c : cases) {
        RunningCopy running({.socketCheckMs = 50});
        ASSERT_TRUE(running.claimed) << c.name;
        const QString elsewhere = running.folder.filePath(u"kept.txt"_s); // what a link points to
        ASSERT_TRUE(TestFiles::writeBytes(elsewhere, "kept"));
        ASSERT_TRUE(c.replace(running.runFolder() + u"/instance"_s, elsewhere)) << c.name;

        const Start start = StartWithAFile(running.runFolder());
        ASSERT_EQ(start.said, "handed") << c.name;
        EXPECT_EQ(start.status, 0) << c.name;
        EXPECT_TRUE(running.tookTheFile()) << c.name;
        EXPECT_EQ(TestFiles::readBytes(elsewhere), "kept") << c.name;
    }
}

// A list larger than a frame carries is not sent: the start hears that it is too large,
// not that the running copy keeps no files now.
TEST(InstanceChannel, AListLargerThanAFrameIsToldAsTooLarge)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    LocalInstanceChannel running(folder.filePath(u"run"_s));
    ASSERT_TRUE(running.claim(false));
    QSignalSpy received(&running, &InstanceChannel::copyData);
    LocalInstanceChannel starting(folder.filePath(u"run"_s));
    const QStringList tooMany(int(MaxFramePayload / 100000) + 1, u"/films/"_s + QString(100000, u'a'));
    EXPECT_EQ(starting.handOver(tooMany, false), HandOverResult::TooLarge);
    EXPECT_EQ(starting.handOver({u"/films/a.avi"_s}, false), HandOverResult::Taken);
    ASSERT_TRUE(WaitUntil([&] { return !received.isEmpty(); }));
    EXPECT_EQ(DecodeArgumentList(received[0][2].toByteArray()), QStringList{u"/films/a.avi"_s});
    QCoreApplication::processEvents();
    EXPECT_EQ(received.size(), 1);
}

// Each start goes only to a running copy of its kind: a host's start ("--plugin" first) to
// an embedded copy, which takes it as its new host, the user's start to a copy of the
// user's own, which opens its files. Beside a copy of the other kind a start becomes the
// running copy of its own kind at once; a copy that answers as one of the other kind
// where its kind listens (an earlier build) gets nothing, and the start runs alone.
TEST(InstanceChannel, EachStartGoesOnlyToARunningCopyOfItsKind)
{
    const struct {
        const char* name;
        bool runningEmbedded;   // the kind the running copy claimed
        bool answersAsEmbedded; // what its answers say
        QStringList args;
        QByteArray outcome;
    } cases[] = {
        {"a host's start beside a copy of the user's own", false, false, {u"--plugin"_s, u"42"_s}, "claimed"},
        {"a host's start to an embedded copy", true, true, {u"--plugin"_s, u"42"_s}, "handed"},
        {"the user's start to a copy of the user's own", false, false, {u"film.avi"_s}, "handed"},
        {"the user's start beside an embedded copy", true, true, {u"film.avi"_s}, "claimed"},
        {"the user's start where an embedded copy answers", false, true, {u"film.avi"_s}, "alone"},
        {"a host's start where a copy of the user's own answers", true, false, {u"--plugin"_s, u"42"_s}, "alone"},
    };
    for (const auto& c : cases) {
        QTemporaryDir folder;
        ASSERT_TRUE(folder.isValid());
        LocalInstanceChannel running(folder.filePath(u"run"_s));
        ASSERT_TRUE(running.claim(c.runningEmbedded)) << c.name;
        EXPECT_EQ(running.embedded(), c.runningEmbedded) << c.name;
        running.setEmbedded(c.answersAsEmbedded);
        QSignalSpy received(&running, &InstanceChannel::copyData);

        QProcess starting;
        starting.start(QStringLiteral(TAVIMOR_BINARY_DIR "/tavimor_startpeer"),
                       QStringList{folder.filePath(u"run"_s), u"0"_s, u"0"_s} + c.args);
        ASSERT_TRUE(starting.waitForStarted()) << c.name;
        ASSERT_TRUE(Ended(starting, 20000)) << c.name;
        EXPECT_EQ(starting.readAll().trimmed(), c.outcome) << c.name;
        if (c.outcome == "handed") {
            ASSERT_TRUE(!received.isEmpty() || received.wait(20000)) << c.name;
            EXPECT_EQ(DecodeArgumentList(received[0][2].toByteArray()), c.args) << c.name;
        } else {
            QCoreApplication::processEvents();
            EXPECT_TRUE(received.isEmpty()) << c.name;
        }
    }
}

TEST(InstanceChannel, OnlyPeersOfTheSameUserAreAccepted)
{
    int fds[2];
    ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM, 0, fds), 0);
    EXPECT_TRUE(PeerHasUser(fds[0], geteuid()));
    EXPECT_FALSE(PeerHasUser(fds[0], geteuid() + 1));
    close(fds[0]);
    close(fds[1]);
    EXPECT_FALSE(PeerHasUser(-1, geteuid())); // no socket, no credentials
}

} // namespace

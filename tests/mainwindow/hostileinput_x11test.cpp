// The real program given files a careless or hostile user might give it: each run ends
// with the program answering, with a message or the file shown; none crashes or hangs.
#include "support/ownuser.h"
#include "support/sanitizerexit.h"
#include "support/tempdir.h"
#include "support/testmovies.h"
#include "support/waituntil.h"
#include "support/x11windows.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSet>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

namespace {

const QString MainTitle = QStringLiteral("Tavimor-Player  b.");
// The most memory of its own (heap and private mappings) a run may take. A build with
// AddressSanitizer maps terabytes of shadow memory at its start: it runs unbounded.
constexpr rlim_t MostDataBytes = rlim_t(1) << 30;
#if defined(__SANITIZE_ADDRESS__)
constexpr bool BoundedRun = false;
#else
constexpr bool BoundedRun = true;
#endif
// Titles of the program's messages in English, the language of a first run.
const QStringList MessageTitles = {"Question", "Error", "Warning", "Information"};

// A message of any kind; a warning (what the program left out of a file it read); either a
// message or the file shown.
enum class Expect { Message, Warning, Either };

struct Case {
    const char* name;
    // Makes the file in the folder and returns the argument given to the program; an
    // empty argument starts the program without one.
    std::function<QString(const QDir&)> make;
    Expect expect;
    // The settings store the run starts with.
    QByteArray store = "[Settings]\nFirstStart=0\nLanguageFile=english.slg\n";
};

QString write(const QDir& dir, const QString& name, const QByteArray& bytes)
{
    const QString path = dir.filePath(name);
    TestFiles::writeBytes(path, bytes);
    return path;
}

QList<Case> cases()
{
    return {
        {"empty", [](const QDir& d) { return write(d, "empty.txt", ""); }, Expect::Either},
        {"binary", [](const QDir& d) { return write(d, "binary.txt", TestFiles::noise(200000)); }, Expect::Either},
        {"ten megabyte line", [](const QDir& d) { return write(d, "long.txt", "{1}{25}" + QByteArray(10 << 20, 'x')); },
         Expect::Either},
        {"invalid UTF-8 with NULs",
         [](const QDir& d) {
             static const char text[] = "{1}{25}ab\xff\xfe\xc3\0\0cd\n{30}{50}\x80\x80";
             return write(d, "bad.txt", QByteArray(text, sizeof text - 1));
         },
         Expect::Either},
        {"odd name", [](const QDir& d) { return write(d, "-a name with \"quotes\", 'ticks' and\na line break.txt", "{1}{25}Hi\n"); },
         Expect::Either},
        {"folder", [](const QDir& d) { d.mkpath("folder.txt"); return d.filePath("folder.txt"); }, Expect::Message},
        {"missing", [](const QDir& d) { return d.filePath("missing.txt"); }, Expect::Message},
        {"pipe", [](const QDir& d) {
             const QString path = d.filePath("pipe.txt");
             mkfifo(QFile::encodeName(path).constData(), 0600);
             return path;
         }, Expect::Message},
        {"link loop", [](const QDir& d) {
             QFile::link(d.filePath("loop-b.txt"), d.filePath("loop-a.txt"));
             QFile::link(d.filePath("loop-a.txt"), d.filePath("loop-b.txt"));
             return d.filePath("loop-a.txt");
         }, Expect::Message},
        {"endless device", [](const QDir& d) {
             QFile::link("/dev/zero", d.filePath("zero.txt"));
             return d.filePath("zero.txt");
         }, Expect::Message},
        {"truncated movie", [](const QDir& d) {
             QFile movie(TestMovies::clip10s());
             movie.open(QIODevice::ReadOnly);
             return write(d, "truncated.avi", movie.read(movie.size() / 3));
         }, Expect::Either},
        {"garbage movie", [](const QDir& d) { return write(d, "garbage.avi", TestFiles::noise(300000)); }, Expect::Either},
        {"playlist line with a NUL", [](const QDir& d) { return write(d, "nul.lzp", QByteArray("/\0x\r\n", 5)); },
         Expect::Warning},
        // One line larger than the memory a run may take: the file is read through, the line
        // passed over unread.
        {"playlist of one line of one and a half gigabytes",
         [](const QDir& d) {
             QFile file(d.filePath("huge.lzp"));
             file.open(QIODevice::WriteOnly);
             file.resize(qint64(3) << 29); // sparse: no disk is taken
             file.seek(file.size());
             file.write("x\r\n");
             return file.fileName();
         },
         Expect::Warning},
        {"garbage settings", [](const QDir&) { return QString(); }, Expect::Either,
         "[Settings]\nFirstStart=0\nLanguageFile=english.slg\nZoom=2147483647\nWindowState=2147483647\nVolume=-2147483648\n"
         "MovieCount=2147483647\n[PlayList]\nCount=2147483647\n\xff\xfe\x00[\n=\n" + TestFiles::noise(5000)},
    };
}

class HostileInputX11 : public ::testing::TestWithParam<int> {};

TEST_P(HostileInputX11, TheProgramAnswersWithAMessageOrTheFile)
{
    const Case c = cases().at(GetParam());
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    // The support window was put away for this build: only the program's answers show.
    QByteArray store = c.store;
    store.replace("[Settings]\n", "[Settings]\nLastTavimorVersion=" + QByteArray::number(TAVIMOR_BUILD_NUMBER) +
                                       "\nLastTavimorVersionDontShow=1\n");
    ASSERT_TRUE(TestFiles::writeBytes(home.filePath(".config/tavimor/registry.ini"), store));
    const QDir files(home.filePath("files"));
    files.mkpath(".");
    const QString argument = c.make(files);

    const QProcessEnvironment env = OwnUserEnvironment(home);

    // What the display shows before the program starts is not the program's.
    QSet<quint32> before;
    for (const X11Windows::ShownWindow& w : X11Windows::shownWindows())
        before.insert(w.id);

    QProcess program;
    program.setProcessEnvironment(env);
    // What a run may take: an input that makes the program grab memory without end ends
    // it here (and the test fails) long before the machine is short of memory.
    if (BoundedRun)
        program.setChildProcessModifier([] {
            const rlimit bound{MostDataBytes, MostDataBytes};
            setrlimit(RLIMIT_DATA, &bound);
        });
    program.setProcessChannelMode(QProcess::ForwardedChannels);
    program.start(QStringLiteral(TAVIMOR_BINARY_DIR "/tavimor"), argument.isEmpty() ? QStringList() : QStringList{argument});
    ASSERT_TRUE(program.waitForStarted());

    quint32 main = WaitForShownWindow(MainTitle, program, 90000);
    ASSERT_NE(main, 0u) << c.name << ": the main window did not appear";

    const auto messages = [&](const QStringList& titles) {
        QList<quint32> found;
        for (const X11Windows::ShownWindow& w : X11Windows::shownWindows())
            if (!before.contains(w.id) && titles.contains(w.title))
                found.append(w.id);
        return found;
    };
    if (c.expect != Expect::Either) {
        const QStringList titles = c.expect == Expect::Warning ? QStringList{"Warning"} : MessageTitles;
        EXPECT_TRUE(WaitUntil([&] { return !messages(titles).isEmpty() || program.state() == QProcess::NotRunning; },
                              30000))
            << c.name << ": no message";
    }
    else
        WaitUntil([&] { return program.state() == QProcess::NotRunning; }, 3000);
    ASSERT_EQ(program.state(), QProcess::Running) << c.name << ": the program ended";

    // It answers: its messages close, then the main window closes and the program ends.
    QElapsedTimer sinceAsked;
    EXPECT_TRUE(WaitUntil([&] {
        if (!sinceAsked.isValid() || sinceAsked.elapsed() > 500) {
            const QList<quint32> open = messages(MessageTitles);
            for (quint32 w : open)
                X11Windows::requestClose(w);
            // Found again each time: the window is made anew when the movie's picture
            // takes its place.
            if (open.isEmpty())
                X11Windows::requestClose(X11Windows::findShownWindow(MainTitle));
            sinceAsked.start();
        }
        return program.state() == QProcess::NotRunning;
    }, 90000)) << c.name << ": the program did not close";
    if (program.state() != QProcess::NotRunning) {
        program.kill();
        program.waitForFinished();
    }
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit) << c.name;
    EXPECT_NE(program.exitCode(), SanitizerExitCode) << c.name << ": a sanitizer finding";
}

INSTANTIATE_TEST_SUITE_P(Files, HostileInputX11, ::testing::Range(0, int(cases().size())), [](const auto& info) {
    QString name = QString::fromLatin1(cases().at(info.param).name);
    name.replace(u' ', u'_').replace(u'-', u'_');
    return name.toStdString();
});

} // namespace

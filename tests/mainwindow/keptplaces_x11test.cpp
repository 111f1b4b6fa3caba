// The real program under a window manager: every window place it keeps comes back at the
// next start as it was stored, so starts and quits leave the store's places as they were;
// a store holding the largest sizes starts with its windows, frames and title bars too,
// within the screen, at a normal cost of memory, and loses no other setting; the playlist
// shown at the start stays above the main window.
#include "platform/core/inifile.h"
#include "support/ownuser.h"
#include "support/tempdir.h"
#include "support/testmovies.h"
#include "support/waituntil.h"
#include "support/windowmanager.h"
#include "support/x11windows.h"

#include <QFile>
#include <QGuiApplication>
#include <QProcessEnvironment>
#include <QScreen>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <functional>
#include <memory>
#include <spawn.h>
#include <sys/wait.h>
#include <vector>

namespace {

constexpr int WaitMs = 60000;

// Kept places and sizes of the windows, by section and key.
const struct {
    const char* section;
    const char* key;
} PlaceKeys[] = {
    {"Window", "Left"},
    {"Window", "Top"},
    {"Window", "Width"},
    {"Window", "Height"},
    {"Window", "WindowState"},
    {"DockedWindows", "CTRLPanelFS_Left"},
    {"DockedWindows", "CTRLPanelFS_Top"},
    {"DockedWindows", "CTRLPanelFS_Width"},
    {"DockedWindows", "CTRLPanelCtrlFS_Left"},
    {"DockedWindows", "CTRLPanelCtrlFS_Top"},
    {"DockedWindows", "PlayListaFS_Left"},
    {"DockedWindows", "PlayListaFS_Top"},
    {"DockedWindows", "PlayListaFS_Width"},
    {"DockedWindows", "PlayListaFS_Height"},
    {"DockedWindows", "PlayListaWin_Left"},
    {"DockedWindows", "PlayListaWin_Top"},
    {"DockedWindows", "PlayListaWin_Width"},
    {"DockedWindows", "PlayListaWin_Height"},
    {"SubtitlesBrowser", "WindowLeft"},
    {"SubtitlesBrowser", "WindowTop"},
    {"SubtitlesBrowser", "WindowWidth"},
    {"SubtitlesBrowser", "WindowHeight"},
    {"SubtitlesVersionWindow", "Width"},
    {"SubtitlesVersionWindow", "Height"},
    {"Chapters", "WindowWidth"},
    {"Chapters", "WindowHeight"},
};

class KeptPlacesX11 : public ::testing::Test {
protected:
    void SetUp() override
    {
        windowManager = std::make_unique<RunningWindowManager>();
        ASSERT_TRUE(windowManager->running()) << "no window manager (openbox) could be started";
        ASSERT_TRUE(home.isValid());
    }

    QString storePath() const { return home.filePath(".config/tavimor/registry.ini"); }
    // The settled user's store with `more` after it.
    void store(const QByteArray& more)
    {
        ASSERT_TRUE(WriteSettledSettings(home));
        const QByteArray settled = TestFiles::readBytes(storePath());
        ASSERT_TRUE(TestFiles::writeBytes(storePath(), settled + more));
    }
    QString stored(const char* section, const char* key) const
    {
        return IniFile(storePath()).readString(QString::fromUtf8(section), QString::fromUtf8(key), QStringLiteral("?"));
    }
    QStringList storedPlaces() const
    {
        QStringList values;
        for (const auto& k : PlaceKeys)
            values << QStringLiteral("%1.%2=%3").arg(k.section, k.key, stored(k.section, k.key));
        return values;
    }

    // Starts the program and waits for its main window; `whileShown` looks at the running
    // program; then the window is closed as the window manager closes it. The program's
    // peak of resident memory, in MB, as last seen before it ended.
    long run(const std::function<void(quint32 mainWindow)>& whileShown = {}, const QStringList& arguments = {})
    {
        // A child of this process of its own, so that what it used can be read when it ends.
        QList<QByteArray> environment;
        for (const QString& variable : OwnUserEnvironment(home).toStringList())
            environment << variable.toLocal8Bit();
        std::vector<char*> envp;
        for (QByteArray& variable : environment)
            envp.push_back(variable.data());
        envp.push_back(nullptr);
        QList<QByteArray> args{TAVIMOR_BINARY_DIR "/tavimor"};
        for (const QString& argument : arguments)
            args << QFile::encodeName(argument);
        std::vector<char*> argv;
        for (QByteArray& argument : args)
            argv.push_back(argument.data());
        argv.push_back(nullptr);
        pid_t pid = 0;
        if (posix_spawn(&pid, args[0].constData(), nullptr, nullptr, argv.data(), envp.data()) != 0) {
            ADD_FAILURE() << "the program did not start";
            return -1;
        }
        // The peak is read from the running program: what the system counts for a child
        // ended also holds what this test process had when it started the child.
        long peakKb = 0;
        const QString statusFile = QStringLiteral("/proc/%1/status").arg(pid);
        int status = 0;
        bool ended = false;
        const auto end = [&] {
            if (!ended) {
                QFile file(statusFile);
                if (file.open(QIODevice::ReadOnly))
                    for (const QByteArray& line : file.readAll().split('\n'))
                        if (line.startsWith("VmHWM:"))
                            peakKb = std::max(peakKb, line.mid(6).trimmed().split(' ').value(0).toLong());
            }
            ended = ended || waitpid(pid, &status, WNOHANG) == pid;
            return ended;
        };
        quint32 window = 0;
        WaitUntil([&] {
            window = X11Windows::findShownWindow(QStringLiteral("Tavimor-Player  b."));
            return window != 0 || end();
        }, WaitMs);
        EXPECT_NE(window, 0u) << "the main window did not appear";
        if (window != 0) {
            // The window manager has framed and placed it.
            WaitUntil([&] { return X11Windows::windowRect(window).isValid(); }, WaitMs);
            if (whileShown)
                whileShown(window);
            // The window as it is now (the first movie's picture makes it anew).
            window = X11Windows::findShownWindow(QStringLiteral("Tavimor-Player  b."));
            EXPECT_TRUE(X11Windows::requestClose(window));
        }
        if (!WaitUntil(end, WaitMs)) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            ADD_FAILURE() << "the program did not end";
            return -1;
        }
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
        return peakKb / 1024;
    }

    std::unique_ptr<RunningWindowManager> windowManager;
    QTemporaryDir home;
};

// Also a main window stored with its inner area at the desktop's corner, where a window
// manager places a window itself unless the program insists.
TEST_F(KeptPlacesX11, StartsAndQuitsLeaveEveryKeptPlaceAsItWas)
{
    for (const QRect& main : {QRect(200, 150, 700, 500), QRect(0, 0, 640, 480)}) {
        SCOPED_TRACE(testing::PrintToString(main));
        store(QStringLiteral("[Window]\nLeft=%1\nTop=%2\nWidth=%3\nHeight=%4\nWindowState=0\n")
                  .arg(main.left())
                  .arg(main.top())
                  .arg(main.width())
                  .arg(main.height())
                  .toUtf8()
              + "[DockedWindows]\nCTRLPanelFS_Left=150\nCTRLPanelFS_Top=10\nCTRLPanelFS_Width=420\n"
                "CTRLPanelCtrlFS_Left=150\nCTRLPanelCtrlFS_Top=137\n"
                "PlayListaFS_Left=570\nPlayListaFS_Top=137\nPlayListaFS_Width=230\nPlayListaFS_Height=260\n"
                "PlayListaWin_Left=930\nPlayListaWin_Top=120\nPlayListaWin_Width=250\nPlayListaWin_Height=420\n"
                "[PlayLista]\nShow=1\n"
                "[SubtitlesBrowser]\nWindowLeft=90\nWindowTop=80\nWindowWidth=660\nWindowHeight=470\n"
                "[SubtitlesVersionWindow]\nWidth=640\nHeight=320\n"
                "[Chapters]\nWindowWidth=360\nWindowHeight=450\n");
        const QStringList before = storedPlaces();
        for (int start = 1; start <= 2; ++start) {
            SCOPED_TRACE(start);
            run([&](quint32 window) {
                // Where the store says, as the window manager shows it.
                EXPECT_TRUE(WaitUntil([&] { return X11Windows::windowRect(window) == main; }, 5000))
                    << testing::PrintToString(X11Windows::windowRect(window));
                quint32 playlist = 0;
                EXPECT_TRUE(
                    WaitUntil([&] { return (playlist = X11Windows::findShownWindow("Playlist")) != 0; }, WaitMs));
                EXPECT_EQ(X11Windows::windowRect(playlist), QRect(930, 120, 250, 420));
                // Shown with the main window, above it.
                EXPECT_TRUE(WaitUntil([&] { return X11Windows::isAbove(playlist, window); }, WaitMs));
            });
            EXPECT_EQ(storedPlaces(), before);
        }
    }
}

TEST_F(KeptPlacesX11, AStoreWithTheLargestSizesStartsWithinTheScreenAndKeepsEveryOtherSetting)
{
    store("EditorFontSize=13\nSubtitlesWidth=2147483647\n"
          "[Fonts]\nSize=30\n"
          "[Window]\nLeft=60\nTop=70\nWidth=2147483647\nHeight=2147483647\nWindowState=0\n"
          "[DockedWindows]\nCTRLPanelFS_Width=2147483647\nPlayListaFS_Width=2147483647\n"
          "PlayListaFS_Height=2147483647\nPlayListaWin_Width=2147483647\nPlayListaWin_Height=2147483647\n"
          "[PlayLista]\nShow=1\nRandomSelect=1\n"
          "[SubtitlesBrowser]\nWindowLeft=90\nWindowTop=80\nWindowWidth=2147483647\nWindowHeight=2147483647\n"
          "[SubtitlesVersionWindow]\nWidth=2147483647\nHeight=2147483647\n"
          "[Chapters]\nWindowWidth=2147483647\nWindowHeight=2147483647\n"
          "[StatusBar]\nWidth=2147483647\n"
          "[TrackerWidth]\nSettingsTracker=2147483647\nVideoSeekTracker=2147483647\n");
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    const long peakMb = run([&](quint32 window) {
        // The whole window, its frame and title bar too, once the window manager framed it.
        EXPECT_TRUE(WaitUntil([&] { return X11Windows::frameRect(window) != X11Windows::windowRect(window); }, 5000));
        EXPECT_TRUE(screen.contains(X11Windows::frameRect(window))) << testing::PrintToString(X11Windows::frameRect(window));
        quint32 playlist = 0;
        EXPECT_TRUE(WaitUntil([&] { return (playlist = X11Windows::findShownWindow("Playlist")) != 0; }, WaitMs));
        EXPECT_TRUE(screen.contains(X11Windows::windowRect(playlist)))
            << testing::PrintToString(X11Windows::windowRect(playlist));
    });
    EXPECT_GT(peakMb, 0);
    EXPECT_LT(peakMb, 300) << "MB at the most";
    // The sizes written back are those of the screen; nothing else was lost.
    for (const char* key : {"PlayListaWin_Width", "PlayListaFS_Width", "CTRLPanelFS_Width"})
        EXPECT_LE(stored("DockedWindows", key).toInt(), screen.width()) << key;
    for (const char* key : {"PlayListaWin_Height", "PlayListaFS_Height"})
        EXPECT_LE(stored("DockedWindows", key).toInt(), screen.height()) << key;
    EXPECT_LE(stored("Window", "Width").toInt(), screen.width());
    EXPECT_LE(stored("Window", "Height").toInt(), screen.height());
    EXPECT_EQ(stored("Settings", "EditorFontSize"), "13");
    EXPECT_EQ(stored("Fonts", "Size"), "30");
    EXPECT_EQ(stored("PlayLista", "RandomSelect"), "1");
    EXPECT_EQ(stored("PlayLista", "Show"), "1");
    EXPECT_EQ(stored("SubtitlesBrowser", "WindowLeft"), "90");
}

// The playlist shown at the start stays above the main window when the first movie's
// picture makes the main window's native window anew and the window comes to the front.
// On a loaded machine the program names the new window to the window manager a while
// after it is shown (and the window manager may take its time to manage it): the playlist
// is the program's one that names it, once it does.
TEST_F(KeptPlacesX11, ThePlaylistShownAtTheStartStaysAboveTheMainWindow)
{
    store("AutoFullScreen=0\nAutoPlayMovie=0\n[PlayLista]\nShow=1\n");
    run([](quint32 first) {
        // The movie of the command line comes with the window made anew.
        quint32 window = 0;
        ASSERT_TRUE(WaitUntil([&] {
            window = X11Windows::findShownWindow(QStringLiteral("Tavimor-Player  b."));
            return window != 0 && window != first;
        }, WaitMs)) << "the main window was not made anew";
        quint32 playlist = 0;
        ASSERT_TRUE(WaitUntil([&] {
            for (const X11Windows::ShownWindow& shown : X11Windows::shownWindows())
                if (shown.title.startsWith(QStringLiteral("Playlist")) && X11Windows::owner(shown.id) == window)
                    playlist = shown.id;
            return playlist != 0;
        }, WaitMs)) << "no playlist names the main window made anew";
        ASSERT_TRUE(X11Windows::activate(window));
        ASSERT_TRUE(WaitUntil([&] { return X11Windows::activeWindow() == window; }, WaitMs));
        EXPECT_TRUE(WaitUntil([&] { return X11Windows::isAbove(playlist, window); }, WaitMs));
        // Brought to the front once more, the main window still has the playlist above it.
        ASSERT_TRUE(X11Windows::activate(window));
        EXPECT_TRUE(WaitUntil([&] { return X11Windows::isAbove(playlist, window); }, WaitMs));
    }, {TestMovies::clip10s()});
}

} // namespace

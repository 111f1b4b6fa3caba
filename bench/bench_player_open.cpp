// Opening a movie in the player control: time from the open call to the first decoded
// frame and the process's memory with one movie open, beside the same figures for the
// mpv command-line player (mpv --vo=null --ao=null --frames=1) on the same clip.
#include "benchsupport.h"
#include "platform/mpvlibrary.h"
#include "platform/mpvplayerbackend.h"
#include "playback/mediaplayernew.h"
#include "support/testmovies.h"

#include <QApplication>
#include <QEventLoop>
#include <QFile>
#include <QTimer>
#include <benchmark/benchmark.h>
#include <clocale>
#include <fcntl.h>
#include <memory>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

namespace {

constexpr int kWaitMs = 30000;

double baselineMiB = 0.0; // resident memory before any player existed

TMediaPlayerNew* newPlayer()
{
    MpvPlayerBackend::Config config;
    config.videoOutput = false; // pictures are decoded but shown nowhere, as with --vo=null
    config.audioOutput = false;
    return new TMediaPlayerNew(new MpvPlayerBackend(config));
}

// Opens the clip and returns once its first frame is decoded.
void openToFirstFrame(TMediaPlayerNew& player, const QString& clip, benchmark::State& state)
{
    bool framed = false;
    QEventLoop loop;
    const auto connection = QObject::connect(player.backend(), &PlayerBackend::frameReady, &loop, [&] {
        framed = true;
        loop.quit();
    });
    player.SetFileName(clip);
    if (!framed && player.OpenState() != PlayerOpenState::Closed) {
        QTimer::singleShot(kWaitMs, &loop, &QEventLoop::quit);
        loop.exec();
    }
    QObject::disconnect(connection);
    if (!framed)
        state.SkipWithError("the clip did not open");
}

// The open call to the first decoded frame, in a player that exists already.
void BM_OpenToFirstFrame(benchmark::State& state)
{
    const QString clip = TestMovies::clip10s();
    std::unique_ptr<TMediaPlayerNew> player(newPlayer());
    // Its engine started, as the program's is once its window is up.
    MpvLibrary::system().preload().waitForFinished();
    player->PrepareEngine();
    QCoreApplication::processEvents();
    for (auto _ : state) {
        openToFirstFrame(*player, clip, state);
        state.PauseTiming();
        player->SetFileName(QString());
        state.ResumeTiming();
    }
    openToFirstFrame(*player, clip, state);
    state.counters["rss_MiB"] = ResidentMiB();
    state.counters["rss_without_player_MiB"] = baselineMiB;
}
BENCHMARK(BM_OpenToFirstFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

// A new player (libmpv started) through the first decoded frame of the clip.
void BM_NewPlayerOpenToFirstFrame(benchmark::State& state)
{
    const QString clip = TestMovies::clip10s();
    for (auto _ : state) {
        std::unique_ptr<TMediaPlayerNew> player(newPlayer());
        openToFirstFrame(*player, clip, state);
        state.PauseTiming();
        player.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_NewPlayerOpenToFirstFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

// The mpv command-line player decoding one frame of the same clip: the whole process,
// with its peak memory.
void BM_MpvCommandLineOneFrame(benchmark::State& state)
{
    const QByteArray clip = QFile::encodeName(TestMovies::clip10s());
    const char* argv[] = {"mpv", "--vo=null", "--ao=null", "--frames=1", clip.constData(), nullptr};
    long peakKiB = 0;
    for (auto _ : state) {
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        pid_t pid = 0;
        const int spawned = posix_spawnp(&pid, "mpv", &actions, nullptr, const_cast<char**>(argv), environ);
        posix_spawn_file_actions_destroy(&actions);
        int status = 0;
        rusage usage{};
        if (spawned != 0 || wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("mpv did not run");
            break;
        }
        peakKiB = std::max(peakKiB, usage.ru_maxrss);
    }
    state.counters["max_rss_MiB"] = peakKiB / 1024.0;
}
BENCHMARK(BM_MpvCommandLineOneFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

} // namespace

int main(int argc, char** argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C"); // libmpv requires it
    TestMovies::clip10s();
    baselineMiB = ResidentMiB();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

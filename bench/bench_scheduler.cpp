// The subtitle scheduler over a 100 000-line document: 10 000 ticks of 100 ms while
// playback moves forward, and 10 000 ticks with a random seek (and the search it asks
// for) every 100 ticks. Reports the time and the editor lines read per tick.
#include "engine/memoryeditor.h"
#include "platform/fakeplayerbackend.h"
#include "playback/formnapis.h"
#include "playback/mediaplayernew.h"
#include "playback/overlayhost.h"
#include "playback/subtitlescheduler.h"
#include "settings/tappinfo.h"
#include "settings/tini.h"

#include <QApplication>
#include <QRandomGenerator>
#include <benchmark/benchmark.h>
#include <clocale>

namespace {

constexpr int DocumentLines = 100000;
constexpr int Ticks = 10000;
constexpr double SubtitleSpacing = 2.0; // seconds
const QString Movie = QStringLiteral("/bench/movie.avi");

// Counts the lines the scheduler reads.
class CountingEditor : public MemoryEditor {
public:
    using MemoryEditor::MemoryEditor;
    QString line(int index) const override
    {
        ++reads;
        return MemoryEditor::line(index);
    }
    mutable long reads = 0;
};

class BenchOverlay : public OverlayHost {
public:
    TIni settings;
    TAppInfo app;
    const TIni& ini() const override { return settings; }
    const TAppInfo& appInfo() const override { return app; }
    bool playerAttached() const override { return true; }
    bool movieLoaded() const override { return true; }
    double position() const override { return 0; }
    double duration() const override { return 0; }
    bool fullScreen() const override { return false; }
    bool compactView() const override { return false; }
    PlayerFrame playerFrame() const override { return {QRect(0, 0, 800, 600), 0, 560, 40, true}; }
    int logoOrVideoHeight() const override { return 560; }
    double videoHeightScale() const override { return 1.0; }
    int scaledFontSize(int size) const override { return size; }
    int subtitleFormat() const override { return 3; }
    bool ignoreSliderEvents() const override { return false; }
    void hotKey(QKeyEvent*) override {}
    void mouseWheel(QWheelEvent*) override {}
    void playerMouse(Mouse, Qt::MouseButton, Qt::MouseButtons, Qt::KeyboardModifiers, QPoint) override {}
    void subtitleMouse(Mouse, Qt::MouseButton, Qt::MouseButtons, Qt::KeyboardModifiers, QPoint) override {}
    void focusMainWindow() override {}
    void setFullScreen(bool) override {}
};

class BenchHost : public SubtitleSchedulerHost {
public:
    bool resync = true;
    double fps() const override { return 25.0; }
    bool resyncRequested() const override { return resync; }
    void clearResyncRequest() override { resync = false; }
    bool holdActive() const override { return false; }
    bool displayOn() const override { return true; }
    bool trackingOn() const override { return false; }
    bool editorReadOnly() const override { return true; }
    bool pluginMode() const override { return false; }
    void setSubtitleTimerEnabled(bool) override {}
    void showNotSortedNotice() override {}
    void speakText(const QString&) override {}
};

QStringList Document()
{
    QStringList lines;
    lines.reserve(DocumentLines);
    for (int i = 0; i < DocumentLines; ++i) {
        const int start = int(i * SubtitleSpacing * 25);
        lines << QStringLiteral("{%1}{%2}Subtitle number %3|second row").arg(start).arg(start + 30).arg(i);
    }
    return lines;
}

struct Bench {
    BenchOverlay overlay;
    BenchHost host;
    FakePlayerBackend* fake = new FakePlayerBackend;
    TMediaPlayerNew player{fake};
    CountingEditor editor{Document()};
    QWidget playerWindow;
    TFormNapis1* w1 = new TFormNapis1(&playerWindow);
    SubtitleScheduler scheduler{host, player, editor, *w1, overlay.settings};

    Bench()
    {
        new TFormNapis2(&playerWindow, w1);
        new TFormNapis3(&playerWindow, w1);
        new TFormNapis4(&playerWindow, w1);
        w1->SetHost(&overlay);
        FakeMovie movie;
        movie.duration = DocumentLines * SubtitleSpacing + 10;
        fake->addMovie(Movie, movie);
        player.SetFileName(Movie);
        player.Play();
    }
};

void BM_TicksMovingForward(benchmark::State& state)
{
    Bench bench;
    long reads = 0;
    for (auto _ : state) {
        bench.player.SetCurrentPosition(1000.0);
        bench.host.resync = true;
        bench.scheduler.Tick(); // the search is not counted
        bench.editor.reads = 0;
        for (int i = 0; i < Ticks; ++i) {
            bench.fake->advance(0.1);
            bench.scheduler.Tick();
        }
        reads += bench.editor.reads;
        QCoreApplication::processEvents();
    }
    state.counters["time_per_tick"] =
        benchmark::Counter(double(Ticks) * state.iterations(), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["lines_per_tick"] = double(reads) / (double(Ticks) * state.iterations());
}

void BM_TicksWithRandomSeeks(benchmark::State& state)
{
    Bench bench;
    QRandomGenerator random(11);
    long reads = 0;
    long seeks = 0;
    for (auto _ : state) {
        bench.editor.reads = 0;
        for (int i = 0; i < Ticks; ++i) {
            if (i % 100 == 0) {
                bench.player.SetCurrentPosition(random.bounded(DocumentLines * SubtitleSpacing));
                bench.host.resync = true;
                ++seeks;
            } else {
                bench.fake->advance(0.1);
            }
            bench.scheduler.Tick();
        }
        reads += bench.editor.reads;
        QCoreApplication::processEvents();
    }
    const double ticks = double(Ticks) * state.iterations();
    state.counters["time_per_tick"] = benchmark::Counter(ticks, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["lines_per_tick"] = double(reads) / ticks;
    state.counters["lines_per_search"] = double(reads) / double(seeks);
}

} // namespace

BENCHMARK(BM_TicksMovingForward)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TicksWithRandomSeeks)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

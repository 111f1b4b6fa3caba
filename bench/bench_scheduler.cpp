// The subtitle scheduler over a 100 000-line document: 10 000 ticks of 100 ms while
// playback moves forward, and 10 000 ticks with a random seek (and the search it asks
// for) every 100 ticks. Reports the time and the editor lines read per tick.
#include "benchsupport.h"
#include "engine/memoryeditor.h"
#include "platform/fakeplayerbackend.h"
#include "playback/formnapis.h"
#include "playback/mediaplayernew.h"
#include "playback/subtitlescheduler.h"
#include "support/fakeoverlayhost.h"
#include "support/fakeschedulerhost.h"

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
    FakeOverlayHost overlay;
    FakeSchedulerHost host;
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
    return RunWidgetBenchmarks(argc, argv);
}

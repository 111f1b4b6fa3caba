// Showing one subtitle in the four subtitle windows over the picture: laying it out over
// the rows (codes, markers, the wrapping of wide rows), sizing the labels and their
// outline copies, painting them, and taking the subtitle off again. A normal subtitle, and
// very long rows as hostile or broken files carry them: a SubRip row of n nested italic
// tags as the import leaves it, a row of n words, and a row of 10 MB. The times of the
// long rows stay flat as they grow.
//
//   build/bench_subtitle_display
#include "benchsupport.h"
#include "playback/formnapis.h"
#include "support/fakeoverlayhost.h"

#include <memory>

namespace {

// The four windows over an 800 x 600 player, transparent (each row drawn with its eight
// outline copies), as the program shows them.
struct Display {
    FakeOverlayHost host;
    QWidget player;
    TFormNapis1* first = new TFormNapis1(&player);

    Display()
    {
        new TFormNapis2(&player, first);
        new TFormNapis3(&player, first);
        new TFormNapis4(&player, first);
        player.resize(800, 600);
        first->SetHost(&host);
        first->FntFormat.FontName = QStringLiteral("DejaVu Sans");
        first->FntFormat.Size = 20;
        first->SetColors(0xFFFFFF, 0x000000, true);
        player.show();
    }

    // The subtitle comes on screen and is painted, then goes off.
    void showAndHide(const QString& text)
    {
        first->ShowSubtitle(text, true, true, true, true, true, true);
        first->SetSubtitlesVisible(true);
        benchmark::DoNotOptimize(player.grab());
        first->SetSubtitlesVisible(false);
        first->ShowSubtitle(QString(), true, true, true, true, true, true);
    }
};

void run(benchmark::State& state, const QString& text)
{
    Display display;
    for (auto _ : state)
        display.showAndHide(text);
    state.counters["chars"] = double(text.size());
}

void BM_ShowNormalSubtitle(benchmark::State& state)
{
    run(state, QStringLiteral("{y:i}Where were you|last night, /Anna/?"));
}
BENCHMARK(BM_ShowNormalSubtitle)->Unit(benchmark::kMillisecond);

// A wide one-row subtitle whose words move up into the rows above.
void BM_ShowWrappedSubtitle(benchmark::State& state)
{
    run(state, QStringLiteral("Nobody told me the train would leave before the sun came up over the hills, "
                              "so I slept on the bench until the guard woke me."));
}
BENCHMARK(BM_ShowWrappedSubtitle)->Unit(benchmark::kMillisecond);

void sizes(benchmark::internal::Benchmark* b)
{
    b->RangeMultiplier(2)->Range(25000, 200000)->Unit(benchmark::kMillisecond);
}

// A SubRip row of n nested <i> tags as the import writes it: n italic codes and a word.
void BM_ShowNestedCodesRow(benchmark::State& state)
{
    run(state, QStringLiteral("{y:i}").repeated(state.range(0)) + QStringLiteral("x"));
}
BENCHMARK(BM_ShowNestedCodesRow)->Apply(sizes);

// One row of n short words, wider than any screen.
void BM_ShowRowOfWords(benchmark::State& state)
{
    run(state, QStringLiteral("word ").repeated(state.range(0)) + QStringLiteral("end"));
}
BENCHMARK(BM_ShowRowOfWords)->Apply(sizes);

// A row of 10 MB: words, and one with NUL bytes among them.
void BM_ShowTenMegabyteRow(benchmark::State& state)
{
    const QString piece = state.range(0) ? QString::fromUtf16(u"ab\0cd ", 6) : QStringLiteral("abcde ");
    run(state, piece.repeated(10 * 1024 * 1024 / piece.size()));
}
BENCHMARK(BM_ShowTenMegabyteRow)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Painting the windows again while a subtitle stays on screen (a normal one, then the
// row of 200 000 nested italic tags).
void BM_RepaintShownSubtitle(benchmark::State& state)
{
    Display display;
    const QString text = state.range(0) ? QStringLiteral("{y:i}").repeated(200000) + QStringLiteral("x")
                                        : QStringLiteral("{y:i}Where were you|last night, /Anna/?");
    display.first->ShowSubtitle(text, true, true, true, true, true, true);
    display.first->SetSubtitlesVisible(true);
    for (auto _ : state)
        benchmark::DoNotOptimize(display.player.grab());
}
BENCHMARK(BM_RepaintShownSubtitle)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return RunWidgetBenchmarks(argc, argv);
}

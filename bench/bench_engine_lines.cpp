// Reading and rewriting a 100 000-line document through ParseSubtitleLine and putline, one
// run per line format (time lines, MicroDVD, MPL2, SubStation Alpha); reports lines per second and the allocations made while reading.
#include "engine/memoryeditor.h"
#include "engine/ssaheader.h"
#include "engine/subtitleline.h"

#include <QStringList>
#include <benchmark/benchmark.h>
#include <atomic>
#include <cstdlib>

namespace {

std::atomic<long> allocations{0};

constexpr int DocumentLines = 100000;
constexpr double Fps = 23.976;

QStringList document(EngineContext& engine, int code)
{
    if (code == FormatSsa) {
        // Dialogue lines read at the positions of the program's own header.
        MemoryEditor header;
        int first = 0, last = 0;
        WriteSsaHeader(engine, header, first, last);
        ScanSsaStyles(engine, header, true);
    }
    QStringList lines;
    lines.reserve(DocumentLines);
    for (int i = 0; i < DocumentLines; ++i) {
        const double start = i * 3.7;
        const QString text = QStringLiteral("Subtitle number %1|with a second row").arg(i);
        QString line;
        putline(engine, code, Fps, start, code == FormatTimeH ? 0 : start + 2.5, text, line);
        lines << line;
    }
    return lines;
}

void BM_ReadAndRewriteLines(benchmark::State& state)
{
    EngineContext engine;
    const QStringList lines = document(engine, int(state.range(0)));
    long readAllocations = 0;
    for (auto _ : state) {
        int code;
        double start, end;
        QString text;
        for (const QString& line : lines) {
            const long before = allocations.load(std::memory_order_relaxed);
            ParseSubtitleLine(engine, line, Fps, code, start, end, text);
            readAllocations += allocations.load(std::memory_order_relaxed) - before;
            QString written = line; // rewritten in place, as the operations do
            putline(engine, code, Fps, start, end, text, written);
            benchmark::DoNotOptimize(written);
        }
    }
    const double lineCount = double(state.iterations()) * lines.size();
    state.SetItemsProcessed(int64_t(lineCount));
    state.counters["lines/s"] = benchmark::Counter(lineCount, benchmark::Counter::kIsRate);
    state.counters["allocations/read"] = readAllocations / lineCount;
}

BENCHMARK(BM_ReadAndRewriteLines)
    ->ArgName("format")
    ->Arg(FormatTimeH)
    ->Arg(FormatMicroDvd)
    ->Arg(FormatMpl2)
    ->Arg(FormatSsa)
    ->Unit(benchmark::kMillisecond);

} // namespace

// Counts every heap allocation of the program (Qt's strings included), so the benchmark
// can report those made while reading; the work is done by the C library's allocator.
extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_realloc(void* p, std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);

void* malloc(std::size_t size)
{
    allocations.fetch_add(1, std::memory_order_relaxed);
    return __libc_malloc(size);
}

void* realloc(void* p, std::size_t size)
{
    allocations.fetch_add(1, std::memory_order_relaxed);
    return __libc_realloc(p, size);
}

void* calloc(std::size_t count, std::size_t size)
{
    allocations.fetch_add(1, std::memory_order_relaxed);
    return __libc_calloc(count, size);
}
}

BENCHMARK_MAIN();

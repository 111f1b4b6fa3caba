// A large subtitle file through the program: a generated 100 000-line MicroDVD document in
// UTF-8 with Polish letters and CRLF breaks (about 7 MB) read and decoded, split into
// lines, exported to every format, written back, and opened through the main window's
// open command into the subtitle editor widget (offscreen, shown).
//
//   build/bench_subtitle_file
//   build/bench_subtitle_file --write_document=PATH   (writes the document and ends)
//   BENCH_FRESH_MEMORY=1 build/bench_subtitle_file    (every iteration on memory fresh from the system)
#include "benchsupport.h"
#include "engine/engine.h"
#include "mainwindow/formtavimor.h"
#include "mainwindow/globals.h"
#include "mainwindow/subtitleeditor.h"
#include "platform/core/textfile.h"
#include "support/fakecrashresumeentry.h"
#include "support/fakeplatform.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <memory>

namespace {

constexpr int DocumentLines = 100000;
constexpr double Fps = 23.976;

QTemporaryDir& folder()
{
    static QTemporaryDir dir;
    return dir;
}

// One subtitle every 3 s, two rows with Polish letters.
QByteArray generatedFile()
{
    QByteArray bytes;
    bytes.reserve(DocumentLines * 80);
    const EngineContext engine;
    QString line;
    for (int i = 0; i < DocumentLines; ++i) {
        const double start = i * 3.0;
        const QString text =
            QStringLiteral("Zażółć gęślą jaźń, napis %1|Źdźbło łąki, ćma i żółw nr %2").arg(i).arg(i % 977);
        putline(engine, FormatMicroDvd, Fps, start, start + 2.5, text, line);
        bytes += line.toUtf8();
        bytes += "\r\n";
    }
    return bytes;
}

const QString& documentPath()
{
    static const QString path = [] {
        const QString p = folder().filePath(QStringLiteral("large.txt"));
        QFile f(p);
        if (f.open(QIODevice::WriteOnly))
            f.write(generatedFile());
        return p;
    }();
    return path;
}

const QString& documentText()
{
    static const QString text = [] {
        QString t;
        TextFormat format;
        TextFile::read(documentPath(), t, format);
        return t;
    }();
    return text;
}

const QStringList& documentLines()
{
    static const QStringList lines = TextFile::splitLines(documentText());
    return lines;
}

void BM_ReadAndDecode(benchmark::State& state)
{
    const QString& path = documentPath();
    for (auto _ : state) {
        QString text;
        TextFormat format;
        if (!TextFile::read(path, text, format))
            state.SkipWithError("the file could not be read");
        benchmark::DoNotOptimize(text);
    }
    state.SetBytesProcessed(state.iterations() * QFile(path).size());
}
BENCHMARK(BM_ReadAndDecode)->Unit(benchmark::kMillisecond);

void BM_SplitLines(benchmark::State& state)
{
    const QString& text = documentText();
    for (auto _ : state) {
        QStringList lines = TextFile::splitLines(text);
        benchmark::DoNotOptimize(lines);
    }
}
BENCHMARK(BM_SplitLines)->Unit(benchmark::kMillisecond);

void BM_ExportSubRip(benchmark::State& state)
{
    EngineContext engine;
    const MemoryEditor editor(documentLines());
    for (auto _ : state) {
        QString text = ExportSrtText(engine, editor, Fps, nullptr);
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK(BM_ExportSubRip)->Unit(benchmark::kMillisecond);

void BM_ExportSami(benchmark::State& state)
{
    EngineContext engine;
    const MemoryEditor editor(documentLines());
    SamiExportNotes notes;
    notes.caption = QStringLiteral("Tavimor");
    for (auto _ : state) {
        QStringList list;
        ExportSami(engine, editor, list, Fps, nullptr, QStringLiteral("Napisy"), QStringLiteral("PLPL"),
                   QStringLiteral("Polish"), QStringLiteral("pl-PL"), true, notes);
        benchmark::DoNotOptimize(list);
    }
}
BENCHMARK(BM_ExportSami)->Unit(benchmark::kMillisecond);

// Conversion of the whole document to one of the line formats, on the in-memory editor.
void BM_ConvertLines(benchmark::State& state)
{
    EngineContext engine;
    MemoryEditor editor;
    const int target = int(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        editor.setLines(documentLines());
        engine.SubtitleFormat = FormatMicroDvd;
        state.ResumeTiming();
        int first = 0, last = editor.lineCount();
        ConvertSubtitles(engine, editor, Fps, target, first, last, nullptr, true);
    }
}
BENCHMARK(BM_ConvertLines)
    ->ArgName("format")
    ->Arg(FormatTimeHH)
    ->Arg(FormatTimeH)
    ->Arg(FormatMpl2)
    ->Arg(FormatSsa)
    ->Unit(benchmark::kMillisecond);

// Writing the SubRip text of the document (about 5 MB) as a new text: UTF-8, CRLF.
void BM_WriteSubRip(benchmark::State& state)
{
    EngineContext engine;
    const QString text = ExportSrtText(engine, MemoryEditor(documentLines()), Fps, nullptr);
    const QString path = folder().filePath(QStringLiteral("large.srt"));
    for (auto _ : state) {
        if (!TextFile::write(path, text, TextFormat::newText()))
            state.SkipWithError("the file could not be written");
    }
    state.SetBytesProcessed(state.iterations() * QFile(path).size());
}
BENCHMARK(BM_WriteSubRip)->Unit(benchmark::kMillisecond);

// The main window's open command with the file, through the events that follow (layout
// and painting of the editor).
void BM_OpenIntoEditor(benchmark::State& state)
{
    ScopedFakePlatform platform;
    FakeCrashResumeEntry crashEntry;
    const QString& path = documentPath();
    const std::unique_ptr<TFormTavimor> form = MainWindowShownAlone();
    for (auto _ : state) {
        form->Files->OpenSubtitleFile(path, false, false, false, true);
        QApplication::processEvents();
    }
    state.counters["lines"] = form->SynEdit->lineCount();
    form->SynEdit->setModified(false);
}
BENCHMARK(BM_OpenIntoEditor)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The settings the main window reads and writes go to a folder of this run.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(folder().filePath(QStringLiteral("config"))));
    // Large buffers stay with the process between iterations, so that the figures are those
    // of the work: on some virtual machines the first write to memory fresh from the system
    // costs more than the work itself (about 7 ms a MiB).
    if (!qEnvironmentVariableIsSet("BENCH_FRESH_MEMORY")) {
        mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
        mallopt(M_TRIM_THRESHOLD, 512 * 1024 * 1024);
    }
    QApplication app(argc, argv);
    const QString writeOption = QStringLiteral("--write_document=");
    for (const QString& arg : QApplication::arguments()) {
        if (arg.startsWith(writeOption)) {
            QFile f(arg.mid(writeOption.size()));
            return f.open(QIODevice::WriteOnly) && f.write(generatedFile()) >= 0 ? 0 : 1;
        }
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

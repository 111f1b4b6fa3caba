// Style tags and codes in one very long subtitle row: a SubRip row of n nested <i> tags
// (as hostile files carry them) through every step that handles tags or style codes on
// its way in and out, and the whole opening of such a file in the main window. Each is
// run for several n: the times grow with n, never with its square.
//
//   build/bench_style_tags
#include "benchsupport.h"
#include "engine/engine.h"
#include "mainwindow/dialogs/formpytanie09okreslfps.h"
#include "mainwindow/formtavimor.h"
#include "mainwindow/subtitleeditor.h"
#include "playback/displaycodes.h"
#include "support/fakecrashresumeentry.h"
#include "support/fakeplatform.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <benchmark/benchmark.h>
#include <clocale>
#include <memory>

namespace {

constexpr double Fps = 25;

QTemporaryDir& folder()
{
    static QTemporaryDir dir;
    return dir;
}

// n opening tags, a word, n closing tags.
QString nested(qsizetype n, const QString& open, const QString& close)
{
    return open.repeated(n) + QStringLiteral("x") + close.repeated(n);
}

QString nestedItalics(qsizetype n)
{
    return nested(n, QStringLiteral("<i>"), QStringLiteral("</i>"));
}

QStringList srtBlock(const QString& row)
{
    return {QStringLiteral("1"), QStringLiteral("00:00:01,000 --> 00:00:04,000"), row, QString()};
}

void sizes(benchmark::internal::Benchmark* b)
{
    b->RangeMultiplier(2)->Range(25000, 200000)->Unit(benchmark::kMillisecond);
}

void BM_SrtTagsToCodes(benchmark::State& state)
{
    const QString row = nestedItalics(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(SrtTagsToCodes(row));
}
BENCHMARK(BM_SrtTagsToCodes)->Apply(sizes);

void BM_ImportSrt(benchmark::State& state)
{
    EngineContext engine;
    const QStringList lines = srtBlock(nestedItalics(state.range(0)));
    MemoryEditor editor;
    for (auto _ : state) {
        state.PauseTiming();
        editor.setLines(lines);
        state.ResumeTiming();
        ImportSrt(engine, editor, Fps, FormatMicroDvd, nullptr);
    }
}
BENCHMARK(BM_ImportSrt)->Apply(sizes);

void BM_ExportSrt(benchmark::State& state)
{
    EngineContext engine;
    const MemoryEditor editor({QStringLiteral("{25}{100}") + QStringLiteral("{y:i}").repeated(state.range(0)) +
                               QStringLiteral("x")});
    for (auto _ : state)
        benchmark::DoNotOptimize(ExportSrtText(engine, editor, Fps, nullptr));
}
BENCHMARK(BM_ExportSrt)->Apply(sizes);

void BM_SamiTagsToMarks(benchmark::State& state)
{
    const QString text = nestedItalics(state.range(0)) + QStringLiteral(" <br> ").repeated(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(SamiTagsToMarks(text));
}
BENCHMARK(BM_SamiTagsToMarks)->Apply(sizes);

void BM_StripSamiCodes(benchmark::State& state)
{
    const QString text = nested(state.range(0), QStringLiteral("<font color=red>&nbsp;"), QStringLiteral("</font>"));
    for (auto _ : state)
        benchmark::DoNotOptimize(StripSamiCodes(text));
}
BENCHMARK(BM_StripSamiCodes)->Apply(sizes);

// A Dialogue line under the program's own header, read and written back changed.
void BM_SsaLine(benchmark::State& state)
{
    EngineContext engine;
    MemoryEditor editor;
    int first = 0, last = 0;
    WriteSsaHeader(engine, editor, first, last);
    ScanSsaStyles(engine, editor, true);
    const QString text = QStringLiteral("{\\i1}").repeated(state.range(0)) + QStringLiteral("x\\N") +
                         QStringLiteral("{y:i}").repeated(state.range(0));
    const QString line = QStringLiteral("Dialogue: Marked=0,0:00:01.00,0:00:04.00,NORMAL,00,0000,0000,0000,,") + text;
    for (auto _ : state) {
        int code;
        double start, end;
        QString read;
        ParseSubtitleLine(engine, line, Fps, code, start, end, read);
        QString written = line;
        putline(engine, FormatSsa, Fps, start + 1, end + 1, QStringLiteral("/") + read + QStringLiteral("/"), written);
        benchmark::DoNotOptimize(written);
    }
}
BENCHMARK(BM_SsaLine)->Apply(sizes);

// The display codes of the four rows of one shown subtitle.
void BM_DisplayCodes(benchmark::State& state)
{
    const QString row = QStringLiteral("{y:i}{c:$FA0530}{s:20}{f:Arial}{b:$000000}").repeated(state.range(0) / 5);
    for (auto _ : state) {
        SubtitleRows rows;
        for (SubtitleRow& each : rows)
            each.caption = row;
        ApplyStyleCodes(rows);
        ApplyColorCodes(rows);
        ApplyBackgroundCodes(rows);
        ApplySizeCodes(rows, [](int size) { return size; });
        ApplyFontCodes(rows);
        benchmark::DoNotOptimize(rows);
    }
}
BENCHMARK(BM_DisplayCodes)->Apply(sizes);

// The main window's open command with a SubRip file of one such block, converted without
// a question, through the events that follow.
void BM_OpenSubRipFile(benchmark::State& state)
{
    ScopedFakePlatform platform;
    FakeCrashResumeEntry crashEntry;
    const QString path = folder().filePath(QStringLiteral("nested%1.srt").arg(state.range(0)));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(srtBlock(nestedItalics(state.range(0))).join(u'\n').toUtf8()) < 0)
        state.SkipWithError("the file could not be written");
    file.close();
    const std::unique_ptr<TFormTavimor> form = MainWindowShownAlone();
    // Opened without a movie, the text asks for the frame rate of its conversion: the rate
    // the question offers is taken.
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [] {
        if (auto* question = qobject_cast<TFormPytanie09OkreslFPS*>(QApplication::activeModalWidget()))
            question->Button1Click();
    });
    answer.start(1);
    for (auto _ : state) {
        form->Files->OpenSubtitleFile(path, false, false, false, true);
        QApplication::processEvents();
    }
    state.counters["lines"] = form->SynEdit->lineCount();
    form->SynEdit->setModified(false);
}
BENCHMARK(BM_OpenSubRipFile)->Apply(sizes)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    // The settings the main window reads and writes go to a folder of this run.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(folder().filePath(QStringLiteral("config"))));
    return RunWidgetBenchmarks(argc, argv);
}

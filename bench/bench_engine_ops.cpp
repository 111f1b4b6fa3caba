// Every range operation of the engine over a generated 100 000-line document, once on the
// in-memory editor and once on the program's subtitle editor widget (offscreen, shown), each
// run inside one undo block with redraw frozen and the change handler doing nothing, as
// the bulk-operation frame runs them. The time covers the operation, closing the undo
// block, thawing the redraw and the events that follow; setting up the document is not
// timed. The widget runs report progress into a label repainted at once, as the status bar.
#include "engine/engine.h"
#include "mainwindow/subtitleeditor.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QRandomGenerator>
#include <QVBoxLayout>
#include <QWidget>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <functional>
#include <memory>

namespace {

constexpr int DocumentLines = 100000;
constexpr double Fps = 23.976;

// A subtitle every 3 s in MicroDVD lines: texts with punctuation to repair, dialogue
// dashes, Polish letters and rows too long; every tenth shown too briefly and every
// fiftieth repeating the one before it.
QStringList generatedDocument()
{
    const EngineContext engine;
    QStringList lines;
    lines.reserve(DocumentLines);
    QString text;
    for (int i = 0; i < DocumentLines; ++i) {
        const double start = i * 3.0;
        const double end = start + (i % 10 == 9 ? 0.3 : 2.5);
        if (i % 50 != 49) {
            switch (i % 4) {
            case 0:
                text = QStringLiteral("Line %1 , with a comma .And more|second row here").arg(i);
                break;
            case 1:
                text = QStringLiteral("-Dialogue one %1|-  Dialogue two").arg(i);
                break;
            case 2:
                text = QStringLiteral("Zażółć gęślą jaźń %1").arg(i);
                break;
            default:
                text = QStringLiteral("This is a rather long subtitle row number %1 that needs to be split up").arg(i);
            }
        }
        QString line;
        putline(engine, FormatMicroDvd, Fps, start, end, text, line);
        lines << line;
    }
    return lines;
}

QStringList shuffledDocument()
{
    QStringList lines = generatedDocument();
    QRandomGenerator random(15);
    for (qsizetype i = lines.size() - 1; i > 0; --i)
        lines.swapItemsAt(i, random.bounded(i + 1));
    return lines;
}

const QStringList& document()
{
    static const QStringList lines = generatedDocument();
    return lines;
}

// The status bar's first panel: a new text is set and painted at once.
class LabelProgress : public ProgressSink {
public:
    explicit LabelProgress(QLabel* label) : m_label(label) {}
    void ShowProgress(const QString& text, quint32) override
    {
        if (!m_label || m_label->text() == text)
            return;
        m_label->setText(text);
        m_label->repaint();
    }

private:
    QLabel* m_label;
};

// The widget editor in a shown window with a status label; made once.
struct EditorWindow {
    QWidget window;
    SubtitleEditor* editor;
    QLabel* status;

    EditorWindow()
    {
        auto* layout = new QVBoxLayout(&window);
        editor = new SubtitleEditor(&window);
        status = new QLabel(&window);
        layout->addWidget(editor);
        layout->addWidget(status);
        window.resize(1000, 700);
        window.show();
        QApplication::processEvents();
    }
};

// Made once and never destroyed: a static widget would be destroyed after the application.
EditorWindow& editorWindow()
{
    static EditorWindow* const window = new EditorWindow;
    return *window;
}

enum EditorKind { Memory = 0, Widget = 1 };

using Operation = std::function<void(EditorInterface&, ProgressSink*)>;

// Runs the operation on a fresh copy of the document in the chosen editor, timing it as the
// bulk-operation frame would run it.
void runOperation(benchmark::State& state, const QStringList& lines, const Operation& operation)
{
    const bool widget = state.range(0) == Widget;
    MemoryEditor memory;
    EditorInterface* editor = &memory;
    LabelProgress progress(widget ? editorWindow().status : nullptr);
    for (auto _ : state) {
        if (widget) {
            editorWindow().editor->setLines(lines);
            editor = editorWindow().editor;
            QApplication::processEvents();
        } else {
            memory.setLines(lines);
        }
        editor->setChangeHandler([] {}); // the main window's handler returns at once meanwhile
        QElapsedTimer timer;
        timer.start();
        editor->beginUndoBlock();
        editor->setRedrawFrozen(true);
        operation(*editor, &progress);
        editor->setRedrawFrozen(false);
        editor->endUndoBlock();
        if (widget)
            QApplication::processEvents();
        state.SetIterationTime(timer.nsecsElapsed() * 1e-9);
        editor->setChangeHandler({});
    }
    state.counters["lines"] = editor->lineCount();
}

void registerOperation(const char* name, const QStringList& (*lines)(), Operation operation)
{
    benchmark::RegisterBenchmark(name, [lines, operation](benchmark::State& state) {
        runOperation(state, lines(), operation);
    })
        ->ArgName("widget")
        ->Arg(Memory)
        ->Arg(Widget)
        ->UseManualTime()
        ->Iterations(1)
        ->Unit(benchmark::kMillisecond);
}

const QStringList& shuffled()
{
    static const QStringList lines = shuffledDocument();
    return lines;
}

void registerAll()
{
    registerOperation("Shift", document, [](EditorInterface& e, ProgressSink* p) {
        EngineContext engine;
        ShiftSubtitles(engine, e, Fps, 1.5, true, true, 0, e.lineCount(), p, true);
    });
    registerOperation("Retime", document, [](EditorInterface& e, ProgressSink* p) {
        EngineContext engine;
        RetimeLinear(engine, e, Fps, 0, e.lineCount(), 10, 290000, 12, 300000, p);
    });
    registerOperation("DisplayTimes", document, [](EditorInterface& e, ProgressSink* p) {
        EngineContext engine;
        SetDisplayTimes(engine, e, Fps, 3.0, true, true, true, false, 0, e.lineCount(), p, ProgressColourBlue);
    });
    registerOperation("FrameRate", document, [](EditorInterface& e, ProgressSink* p) {
        EngineContext engine;
        ChangeSubtitlesFps(engine, e, Fps, 25.0, 0, e.lineCount(), p);
    });
    registerOperation("ConvertToMpl2", document, [](EditorInterface& e, ProgressSink* p) {
        EngineContext engine;
        engine.SubtitleFormat = FormatMicroDvd;
        int first = 0, last = e.lineCount();
        ConvertSubtitles(engine, e, Fps, FormatMpl2, first, last, p, true);
    });
    registerOperation("ConvertToSsa", document, [](EditorInterface& e, ProgressSink* p) {
        EngineContext engine;
        engine.SubtitleFormat = FormatMicroDvd;
        int first = 0, last = e.lineCount();
        ConvertSubtitles(engine, e, Fps, FormatSsa, first, last, p, true);
    });
    registerOperation("ReplaceAllLines", document, [](EditorInterface& e, ProgressSink*) {
        e.replaceLines(0, e.lineCount(), shuffled());
    });
    registerOperation("Sort", shuffled, [](EditorInterface& e, ProgressSink* p) {
        EngineContext engine;
        SortSubtitles(engine, e, Fps, 0, e.lineCount(), p);
    });
    registerOperation("Join", document, [](EditorInterface& e, ProgressSink* p) {
        EngineContext engine;
        int end = e.lineCount();
        JoinFastSubtitles(engine, e, Fps, 2.0, 4.0, 2.0, 110, false, 3, 0, end, p);
    });
    registerOperation("LimitRows", document, [](EditorInterface& e, ProgressSink* p) {
        EngineContext engine;
        LimitRows(engine, e, Fps, 1, 0, e.lineCount(), p);
    });
    registerOperation("SplitRows", document, [](EditorInterface& e, ProgressSink* p) {
        EngineContext engine;
        SplitLongRows(engine, e, Fps, true, false, false, 40, 3, 0, e.lineCount(), p);
    });
    registerOperation("Repair", document, [](EditorInterface& e, ProgressSink* p) {
        EngineContext engine;
        RepairSubtitles(engine, e, Fps, 0, e.lineCount(), p, RepairOptions{});
    });
    registerOperation("PolishLetters", document, [](EditorInterface& e, ProgressSink* p) {
        EngineContext engine;
        int first = 0, end = e.lineCount();
        ConvertPolishLetters(engine, e, Fps, 0, 1, first, end, p);
    });
    registerOperation("SubRipExport", document, [](EditorInterface& e, ProgressSink* p) {
        EngineContext engine;
        QString text = ExportSrtText(engine, e, Fps, p);
        benchmark::DoNotOptimize(text);
    });
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    registerAll();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

// The subtitle editor holding one 10 MB line among ordinary ones (a file that was never
// a subtitle file, read as text): the repaint a caret blink asks for, a full repaint with
// the line on screen and one character typed on an ordinary line beside it, each of which
// must cost about what it costs on an ordinary text, not time proportional to the long
// line; and taking the whole text in and showing it, as opening such a file does.
#include "benchsupport.h"
#include "mainwindow/subtitleeditor.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTest>
#include <benchmark/benchmark.h>
#include <clocale>

namespace {

constexpr int LongLineLength = 10 * 1024 * 1024;

struct LongLine {
    // The text: the long line between two ordinary ones.
    static QStringList lines()
    {
        QString longLine;
        longLine.reserve(LongLineLength);
        while (longLine.size() < LongLineLength)
            longLine += QStringLiteral("{1}{25}Ala ma kota|a kot ma Ale ");
        longLine.truncate(LongLineLength);
        return {QStringLiteral("{0}{10}First"), longLine, QStringLiteral("{30}{40}Last")};
    }

    LongLine()
    {
        editor.resize(900, 700);
        editor.show();
        if (!QTest::qWaitForWindowExposed(&editor))
            qFatal("The editor did not come on screen");
        editor.setLines(lines());
        editor.setCaret({5, 2});
        editor.setFocus();
        editor.viewport()->repaint();
    }
    void press(int key, const QString& text)
    {
        QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier, text);
        QApplication::sendEvent(&editor, &down);
        QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier, text);
        QApplication::sendEvent(&editor, &up);
    }
    SubtitleEditor editor;
};

void BM_LongLineCaretBlink(benchmark::State& state)
{
    LongLine l;
    for (auto _ : state)
        l.editor.viewport()->repaint(l.editor.cursorRect().adjusted(-2, -2, 2, 2));
}
BENCHMARK(BM_LongLineCaretBlink)->Unit(benchmark::kMicrosecond);

void BM_LongLineFullRepaint(benchmark::State& state)
{
    LongLine l;
    for (auto _ : state)
        l.editor.viewport()->repaint();
}
BENCHMARK(BM_LongLineFullRepaint)->Unit(benchmark::kMicrosecond);

void BM_LongLineTypeBeside(benchmark::State& state)
{
    LongLine l;
    l.editor.setCaret({3, 1});
    for (auto _ : state) {
        l.press(Qt::Key_X, QStringLiteral("x"));
        l.editor.viewport()->repaint();
        state.PauseTiming();
        l.press(Qt::Key_Backspace, QString());
        l.editor.viewport()->repaint();
        state.ResumeTiming();
    }
    if (l.editor.line(1).size() != LongLineLength)
        state.SkipWithError("the long line changed");
}
BENCHMARK(BM_LongLineTypeBeside)->Unit(benchmark::kMicrosecond);

// Taking the text in and showing it, as opening such a file does in the editor.
void BM_LongLineSetText(benchmark::State& state)
{
    LongLine l;
    const QStringList lines = LongLine::lines();
    for (auto _ : state) {
        l.editor.setLines(lines);
        l.editor.viewport()->repaint();
    }
}
BENCHMARK(BM_LongLineSetText)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv)
{
    return RunWidgetBenchmarks(argc, argv);
}

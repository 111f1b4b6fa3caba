// Typing in the subtitle editor of the main window holding a 100 000-line document with
// every line colour on: one key press (the change handler with the status labels runs)
// followed by the repaint of the editor (the colours of the lines on screen). Also the
// repaint alone after scrolling to another place.
#include "benchsupport.h"
#include "mainwindow/formtavimor.h"
#include "mainwindow/subtitleeditor.h"
#include "settings/tappinfo.h"
#include "support/fakeplatform.h"

#include <QApplication>
#include <QKeyEvent>
#include <QScrollBar>
#include <QTest>
#include <benchmark/benchmark.h>
#include <clocale>
#include <memory>

namespace {

constexpr int DocumentLines = 100000;

QString Document()
{
    QStringList lines;
    lines.reserve(DocumentLines);
    for (int i = 0; i < DocumentLines; ++i) {
        const int start = i * 50;
        // Every seventh subtitle is brief, every eleventh out of order, every thirteenth
        // line no subtitle at all.
        if (i % 13 == 5)
            lines << QStringLiteral("-- note %1").arg(i);
        else
            lines << QStringLiteral("{%1}{%2}Napis numer %3|drugi wiersz")
                         .arg(i % 11 == 3 ? start - 100 : start)
                         .arg(i % 7 == 2 ? start + 5 : start + 40)
                         .arg(i);
    }
    return lines.join(u'\n');
}

struct Editing {
    Editing()
    {
        form = std::make_unique<TFormTavimor>();
        form->Movie.Fps = 25;
        editor = form->SynEdit;
        // The editor alone on screen, still wired to the window's handlers.
        editor->setParent(nullptr);
        editor->resize(900, 700);
        editor->show();
        if (!QTest::qWaitForWindowExposed(editor))
            qFatal("The editor did not come on screen");
        editor->setText(Document());
        editor->setCaret({12, DocumentLines / 2});
        editor->ensureCaretVisible();
        editor->viewport()->repaint();
    }
    ~Editing()
    {
        editor->setModified(false);
        editor->setParent(form.get());
    }
    void press(int key, const QString& text)
    {
        QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier, text);
        QApplication::sendEvent(editor, &down);
        QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier, text);
        QApplication::sendEvent(editor, &up);
    }
    ScopedFakePlatform platform;
    std::unique_ptr<TFormTavimor> form;
    SubtitleEditor* editor = nullptr;
};

void BM_TypeOneCharacter(benchmark::State& state)
{
    Editing e;
    for (auto _ : state) {
        e.press(Qt::Key_X, QStringLiteral("x"));
        e.editor->viewport()->repaint();
        state.PauseTiming();
        e.press(Qt::Key_Backspace, QString());
        e.editor->viewport()->repaint();
        state.ResumeTiming();
    }
    if (e.editor->lineCount() != DocumentLines)
        state.SkipWithError("the document changed its length");
    if (e.editor->extraSelections().isEmpty())
        state.SkipWithError("no line colours were painted");
}
BENCHMARK(BM_TypeOneCharacter)->Unit(benchmark::kMicrosecond);

void BM_RepaintAfterScrolling(benchmark::State& state)
{
    Editing e;
    int top = 1;
    for (auto _ : state) {
        top = (top + 7919) % DocumentLines;
        e.editor->setTopLine(top);
        e.editor->viewport()->repaint();
    }
}
BENCHMARK(BM_RepaintAfterScrolling)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    return RunWidgetBenchmarks(argc, argv);
}

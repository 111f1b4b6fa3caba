// Any text, as editor lines, goes through the timing, row and conversion operations over
// any range without crashing; the timing and row operations keep the number of lines and
// each operation is undone in one step. The row-break helpers take any text and position.
// The first bytes pick the frame rate, the operation, its numbers and the range.
#include "engine/engine.h"
#include "fuzz/fuzzing.h"

#include <QString>
#include <cmath>
#include <cstdint>
#include <limits>

namespace {

void runOperation(EngineContext& engine, MemoryEditor& editor, uint8_t op, double fps, int number, int first, int last)
{
    switch (op % 9) {
    case 0:
        ShiftSubtitles(engine, editor, fps, number * 0.37, op & 16, op & 32, first, last, nullptr, false);
        break;
    case 1:
        RetimeLinear(engine, editor, fps, first, last, 10, number, 12, number % 7, nullptr);
        break;
    case 2:
        SetDisplayTimes(engine, editor, fps, number * 0.1, op & 16, op & 32, op & 64, op & 128, first, last, nullptr,
                        ProgressColourBlue);
        break;
    case 3:
        ChangeSubtitlesFps(engine, editor, fps, number, first, last, nullptr);
        break;
    case 4:
        LimitRows(engine, editor, fps, number, first, last, nullptr);
        break;
    case 5:
        SplitLongRows(engine, editor, fps, op & 16, op & 32, op & 64, number, number % 5, first, last, nullptr);
        break;
    default:
        engine.SubtitleFormat = op & 16 ? FormatSsa : FormatMicroDvd;
        ConvertSubtitles(engine, editor, fps, 1 + std::abs(number) % 5, first, last, nullptr, true);
        break;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 6)
        return 0;
    const double fps = FuzzFrameRate(data[0]);
    const uint8_t op = data[1];
    const int number = int8_t(data[2]);
    const QString input = QString::fromUtf8(reinterpret_cast<const char*>(data + 6), qsizetype(size - 6));

    const QStringList lines = input.split(u'\n');
    const int first = int(data[3] % (lines.size() + 2)) - 1;
    const int last = int(data[4] % (lines.size() + 2));
    EngineContext engine;
    engine.Options.LetItalic = data[5] & 1;
    engine.Options.HideTimeDifferent = int8_t(data[5]) >> 1;
    engine.TreatUnknownAsText = data[5] & 128;

    MemoryEditor editor(lines);
    ScanSsaStyles(engine, editor, true);
    runOperation(engine, editor, op, fps, number, first, last);
    if (op % 9 < 6)
        check(editor.lineCount() == lines.size());
    check(editor.undoSteps() <= 1);
    editor.undo();
    check(editor.lines() == (lines.isEmpty() ? QStringList{QString()} : lines));

    int caret = number;
    InsertRowBreak(input, number, caret);
    RemoveRowBreak(input, number, caret);
    QString text = input;
    RemoveRowBreaks(text, op & 1);
    SpreadRowBreaks(text, number);
    NearestFreeBreak(input, number, {number});
    FindRowBounds(number, input);

    return 0;
}

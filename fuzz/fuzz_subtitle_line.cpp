// Any line, of any length or content, reads as a subtitle or as "not a subtitle line" and
// writes back in every format without crashing; any text scans for SubStation Alpha
// styles and fields, after which its Dialogue lines read and rewrite the same way, and the
// line check walks it. The first byte picks the frame rate, the second how the rest is
// decoded and which scan and answers are used.
#include "engine/engine.h"
#include "fuzz/fuzzing.h"

#include <QString>
#include <cmath>
#include <cstdint>
#include <limits>

namespace {

QString decode(const uint8_t* data, size_t size, bool utf16)
{
    if (utf16)
        return QString::fromUtf16(reinterpret_cast<const char16_t*>(data), qsizetype(size / 2));
    return QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
}

void readAndRewrite(EngineContext& engine, const QString& line, double fps)
{
    int code = 0;
    double start = 0, end = 0;
    QString text;
    const bool recognised = ParseSubtitleLine(engine, line, fps, code, start, end, text) == 1;
    check(recognised == IsSubtitleLine(engine, line));
    for (int format = FormatTimeHH; format <= FormatSsa; ++format) {
        QString written = line;
        check(putline(engine, format, fps, start, end, text, written) == 1);
        int again = 0;
        double againStart = 0, againEnd = 0;
        QString againText;
        const bool read = ParseSubtitleLine(engine, written, fps, again, againStart, againEnd, againText) == 1;
        if (format == FormatMicroDvd || format == FormatMpl2)
            check(read && again == format && againText == text);
        // A Dialogue line rewritten with its own fields stays a Dialogue line at the same times.
        if (format == FormatSsa && code == FormatSsa && written != FormatSsaDialogue(engine, start, end, text)) {
            check(read && again == FormatSsa);
            if (start >= 0 && start < 1e6)
                check(std::fabs(againStart - start) <= 0.005 + 1e-9);
        }
    }
    MemoryEditor editor({line});
    MoveCaretToSubtitleText(engine, editor);
    check(editor.caret().column >= 1 && editor.caret().column <= line.size() + 1);
}

// Answers the line check with the answer the input picks.
class FixedAnswer : public LineErrorQuestion {
public:
    explicit FixedAnswer(LineErrorAnswer answer) : m_answer(answer) {}
    bool BreakAllowed() override { return true; }
    bool Ask(int, bool, bool, LineErrorAnswer& answer) override
    {
        answer = m_answer;
        return true;
    }
    bool RevealEditor() override { return false; }

private:
    LineErrorAnswer m_answer;
};

void scanAndCheck(EngineContext& engine, const QString& input, double fps, uint8_t flags)
{
    MemoryEditor editor(input.split(u'\n'));
    ScanSsaStyles(engine, editor, flags & 2);
    for (int i = 0; i < editor.lineCount(); ++i)
        readAndRewrite(engine, editor.line(i), fps);
    int first = 0, last = editor.lineCount();
    if (flags & 4) {
        WriteSsaHeader(engine, editor, first, last);
        ScanSsaStyles(engine, editor, true);
        check(last <= editor.lineCount());
    }
    FixedAnswer answer(LineErrorAnswer((flags >> 3) % 4));
    SetLineErrorQuestion(&answer);
    engine.SubtitleFormat = flags & 32 ? FormatSsa : FormatMicroDvd;
    CheckSubtitleLines(engine, editor, first, last, nullptr, true);
    check(last <= editor.lineCount());
    SetLineErrorQuestion(nullptr);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2)
        return 0;
    const double fps = FuzzFrameRate(data[0]);
    const QString input = decode(data + 2, size - 2, data[1] & 1);

    EngineContext engine;
    readAndRewrite(engine, input, fps);
    scanAndCheck(engine, input, fps, data[1]);
    StripBraceCodes(input);
    ReplaceAllNoCase(input, QStringLiteral("\\N"), QStringLiteral("|"));
    StrToIntDef(input, -1);
    CStrToInt(input);
    return 0;
}

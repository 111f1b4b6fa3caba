// Any line, of any length or content, reads as a subtitle or as "not a subtitle line" and
// writes back in every format without crashing. The first byte picks the frame rate,
// the second how the rest is decoded.
#include "engine/engine.h"

#include <QString>
#include <cmath>
#include <cstdint>
#include <limits>

namespace {

void check(bool condition)
{
    if (!condition)
        __builtin_trap();
}

QString decode(const uint8_t* data, size_t size, bool utf16)
{
    if (utf16)
        return QString::fromUtf16(reinterpret_cast<const char16_t*>(data), qsizetype(size / 2));
    return QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
}

void readAndRewrite(const QString& line, double fps)
{
    int code = 0;
    double start = 0, end = 0;
    QString text;
    const bool recognised = ParseSubtitleLine(line, fps, code, start, end, text) == 1;
    check(recognised == IsSubtitleLine(line));
    for (int format = FormatTimeHH; format <= FormatMpl2; ++format) {
        QString written = line;
        check(putline(format, fps, start, end, text, written) == 1);
        int again = 0;
        double againStart = 0, againEnd = 0;
        QString againText;
        const bool read = ParseSubtitleLine(written, fps, again, againStart, againEnd, againText) == 1;
        if (format == FormatMicroDvd || format == FormatMpl2)
            check(read && again == format && againText == text);
    }
    MemoryEditor editor({line});
    MoveCaretToSubtitleText(editor);
    check(editor.caret().column >= 1 && editor.caret().column <= line.size() + 1);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2)
        return 0;
    static const double rates[] = {0, 1, 23.976, 25, 29.97, 1e-300, -25, 1e300,
                                   std::numeric_limits<double>::infinity(), std::nan("")};
    const double fps = rates[data[0] % std::size(rates)];
    const QString input = decode(data + 2, size - 2, data[1] & 1);

    readAndRewrite(input, fps);
    StripBraceCodes(input);
    ReplaceAllNoCase(input, QStringLiteral("\\N"), QStringLiteral("|"));
    StrToIntDef(input, -1);
    CStrToInt(input);
    return 0;
}

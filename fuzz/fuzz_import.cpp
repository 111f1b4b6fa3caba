// Any text, loaded as a SubRip or SAMI file, imports into every line format and exports
// again without crashing or hanging. The first byte picks the reader, the target format
// and the frame rate; the second the SAMI class and options and the Polish standards.
#include "engine/engine.h"
#include "fuzz/fuzzing.h"

#include <QString>
#include <QStringList>
#include <cmath>
#include <cstdint>

namespace {

void checkSrtTimes(const QStringList& lines)
{
    for (const QString& line : lines) {
        double seconds = 0;
        // Below 100 hours, where the hours keep their two digits.
        if (!ParseSrtTime(line.section(u' ', 0, 0), seconds) || !(seconds >= 0 && seconds < 360000))
            continue;
        double again = -1;
        check(ParseSrtTime(FormatSrtTime(seconds), again) && std::abs(again - seconds) <= 0.0005 + 1e-6);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2)
        return 0;
    static const double rates[] = {0, 23.976, 25, 1e-300, -25};
    const bool sami = data[0] & 1;
    const int target = FormatTimeHH + (data[0] >> 1) % 4;
    const double fps = rates[(data[0] >> 3) % std::size(rates)];
    const uint8_t options = data[1];
    const QStringList lines =
        QString::fromUtf8(reinterpret_cast<const char*>(data + 2), qsizetype(size - 2)).split(u'\n');

    EngineContext engine;
    MemoryEditor editor(lines);
    bool written = true; // an import that writes nothing leaves the loaded text
    if (sami) {
        QStringList names, titles;
        QString title;
        check(ScanSamiClasses(editor, names, titles, title));
        check(names.size() == titles.size());
        ImportSami(engine, editor, fps, target, nullptr, (options & 3) - 1, options & 4, options & 8, options & 16,
                   &written);
    } else {
        checkSrtTimes(lines);
        check(ImportSrt(engine, editor, fps, target, nullptr, &written));
        check(written || editor.lines() == lines);
    }
    if (written && (target == FormatMicroDvd || target == FormatMpl2))
        for (const QString& line : editor.lines())
            check(IsSubtitleLine(engine, line));

    QStringList srt;
    ExportSrt(engine, editor, srt, fps, nullptr);
    QStringList smi;
    ExportSami(engine, editor, smi, fps, nullptr, lines.value(0), lines.value(1), lines.value(2), lines.value(3),
               options & 32, SamiExportNotes{});

    QString text = lines.join(u'\n');
    RecodePolishLetters(text, options % 12, (options >> 4) % 12);
    return 0;
}

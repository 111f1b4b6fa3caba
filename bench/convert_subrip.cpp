// A whole conversion as a process of its own over the engine, for its time and peak memory
// (scripts/measure-start.sh runs it on the benchmarks' 100 000-line file):
//
//   build/convert_subrip IN OUT [FPS]
//
// reads the subtitle file IN, splits it into lines, exports them as SubRip at FPS (23.976
// when not given) and writes the text to OUT as a new text (UTF-8, CRLF), each subtitle
// encoded into the file as it is made. The file is decoded straight into lines.
#include "engine/memoryeditor.h"
#include "engine/subrip.h"
#include "platform/core/textfile.h"

#include <QString>
#include <cstdio>

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: convert_subrip IN OUT [FPS]\n");
        return 2;
    }
    const QString in = QString::fromLocal8Bit(argv[1]);
    const QString out = QString::fromLocal8Bit(argv[2]);
    const double fps = argc > 3 ? QString::fromLocal8Bit(argv[3]).toDouble() : 23.976;
    MemoryEditor editor;
    {
        QStringList lines;
        TextFormat format;
        QString error;
        if (!TextFile::readLines(in, lines, format, &error, TextFile::MaxSubtitleFileBytes)) {
            std::fprintf(stderr, "%s\n", qPrintable(error));
            return 1;
        }
        editor.setLines(lines);
    }
    QString error;
    const EngineContext engine;
    const auto subRip = [&](const TextFile::PieceSink& put) { ExportSrtPieces(engine, editor, fps, nullptr, put); };
    if (!TextFile::writePieces(out, TextFormat::newText(), subRip, &error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    return 0;
}

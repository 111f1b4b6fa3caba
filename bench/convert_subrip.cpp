// A whole conversion as a process of its own over the engine, for its time and peak memory
// (scripts/measure-start.sh runs it on the benchmarks' 100 000-line file):
//
//   build/convert_subrip IN OUT [FPS]
//
// reads the subtitle file IN a block of lines at a time, exports each block's subtitles as
// SubRip at FPS (23.976 when not given) and writes the text to OUT as a new text (UTF-8,
// CRLF), each subtitle encoded into the file as it is made: only a block of the file is
// held at a time, never the whole of it or of its lines.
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
    const EngineContext engine;
    QString error;
    const auto subRip = [&](const TextFile::PieceSink& put, QString* readError) {
        TextFile::LineReader reader;
        if (!reader.open(in, readError, TextFile::MaxSubtitleFileBytes))
            return false;
        SrtExportStream stream(engine, fps, put);
        QStringList lines;
        while (reader.next(lines))
            stream.add(lines);
        if (!reader.error().isEmpty()) {
            *readError = reader.error();
            return false;
        }
        stream.finish();
        if (stream.leftOut() > 0)
            std::fprintf(stderr, "%d subtitle(s) ending before 0 s left out\n", stream.leftOut());
        return true;
    };
    if (!TextFile::writeCheckedPieces(out, TextFormat::newText(), subRip, &error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    return 0;
}

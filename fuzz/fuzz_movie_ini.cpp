// Any bytes as a movie's own settings file read into the settings and the chapter table
// within their ranges, and what is written from them is a fixed point: reading it and
// writing it again gives the same bytes. The file is read and written in memory, through
// the same code as the file on disk.
#include "fuzz/fuzzing.h"
#include "platform/core/inifile.h"
#include "platform/core/textfile.h"
#include "playback/chapters.h"
#include "playback/movieini.h"
#include "tests/support/fakemovieinihost.h"

#include <cmath>
#include <cstdint>

namespace {

// Reads the bytes of a file as the program does when the movie opens, then gives the
// bytes of a new file written from what was read.
QByteArray readThenWrite(const QByteArray& bytes)
{
    TextFormat format;
    IniFile from;
    from.setText(TextFile::decode(bytes, format));
    from.setFormat(format);

    FakeMovieIniHost host;
    host.settings.UseIndividualMovieIniFile = true;
    host.movie = QStringLiteral("/movies/film.avi");
    ReadMovieIni(from, host);
    ReadChapters(from, Chapters);
    check(Chapters.Count >= 0 && Chapters.Count <= TChapters::Capacity);
    for (int i = 0; i < Chapters.Count; ++i)
        check(Chapters.Items[i].Position >= 0 && !Chapters.Items[i].Name.isEmpty());
    for (double fps : host.frameRates)
        check(std::isfinite(fps) && fps > 0);
    check(std::isfinite(host.settings.MoviePosition));

    IniFile to;
    to.setText(QString());
    WriteMovieIni(to, host);
    return TextFile::encode(to.toText(), to.format());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray first = readThenWrite(QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size)));
    check(readThenWrite(first) == first);
    return 0;
}

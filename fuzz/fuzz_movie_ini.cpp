// Any bytes as a movie's own settings file read into the settings and the chapter table
// within their ranges, and what is written from them is a fixed point: reading it and
// writing it again gives the same file.
#include "fuzz/fuzzing.h"
#include "playback/chapters.h"
#include "playback/movieini.h"
#include "tests/support/fakemovieinihost.h"

#include <QFile>
#include <QTemporaryDir>
#include <cmath>
#include <cstdint>

namespace {

QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Reads a file as the program does when the movie opens, then writes it to a new file.
void readThenWrite(const QString& from, const QString& to)
{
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
    QFile::remove(to);
    check(WriteMovieIni(to, host));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static QTemporaryDir folder(FuzzScratchFolder());
    const QString input = folder.filePath(QStringLiteral("input.ini"));
    const QString first = folder.filePath(QStringLiteral("first.ini"));
    const QString second = folder.filePath(QStringLiteral("second.ini"));
    QFile file(input);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return 0;
    file.write(reinterpret_cast<const char*>(data), qint64(size));
    file.close();

    readThenWrite(input, first);
    readThenWrite(first, second);
    check(contents(first) == contents(second));
    return 0;
}

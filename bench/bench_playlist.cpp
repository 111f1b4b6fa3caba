// A large playlist: a playlist file of 1 000 000 entries read into the playlist window,
// the list saved with the settings, and the list cleared (as at the end of the program);
// a playlist file of one line of a gigabyte read through. Reports the time of each and the
// process's resident memory with the list open (the file read).
#include "benchsupport.h"
#include "playback/formplaylista.h"
#include "platform/core/textfile.h"
#include "settings/settingsio.h"
#include "settings/tappinfo.h"
#include "settings/tini.h"
#include "support/fakeplaylisthost.h"
#include "support/tempsettings.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <clocale>

namespace {

constexpr int Entries = 1000000;

// A playlist file of relative names, read from its own folder (the files need not exist).
QString writePlaylist(const QTemporaryDir& dir)
{
    QStringList lines;
    lines.reserve(Entries);
    for (int i = 0; i < Entries; ++i)
        lines << QStringLiteral("m%1.avi").arg(i);
    const QString path = dir.filePath(QStringLiteral("big.lzp"));
    TextFile::writeLines(path, lines, TextFormat::newText());
    return path;
}

// Loads `playlist` into `window`; the resident memory the load took, in MiB.
double LoadMeasured(TFormPlayLista& window, const QString& playlist)
{
    const double before = ResidentMiB();
    window.LoadFromFile(playlist);
    return ResidentMiB() - before;
}

void BM_OpenLargePlaylist(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString playlist = writePlaylist(dir);
    FakePlaylistHost host;
    double grown = 0;
    for (auto _ : state) {
        TFormPlayLista window;
        window.SetHost(&host);
        grown = LoadMeasured(window, playlist);
        state.PauseTiming();
        window.ClearList();
        state.ResumeTiming();
    }
    state.counters["entries"] = Entries;
    state.counters["resident_MiB_grown"] = grown;
}

void BM_ClearLargePlaylist(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString playlist = writePlaylist(dir);
    FakePlaylistHost host;
    TFormPlayLista window;
    window.SetHost(&host);
    for (auto _ : state) {
        state.PauseTiming();
        window.LoadFromFile(playlist);
        state.ResumeTiming();
        window.ClearList();
    }
}

// A playlist file of one line of a gigabyte (sparse, so it takes no disk) and one path: the
// file is read through and the line passed over; the memory the reading took stays small.
void BM_OpenPlaylistOfAGigabyteLine(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString playlist = dir.filePath(QStringLiteral("huge.lzp"));
    QFile file(playlist);
    if (!file.open(QIODevice::WriteOnly) || !file.resize(qint64(1) << 30) || !file.seek(file.size())
        || file.write("\r\n/m/a.avi\r\n") != 12) {
        state.SkipWithError("the playlist file could not be made");
        return;
    }
    file.close();
    FakePlaylistHost host;
    double grown = 0;
    int entries = 0;
    for (auto _ : state) {
        TFormPlayLista window;
        window.SetHost(&host);
        grown = LoadMeasured(window, playlist);
        entries = window.Count();
    }
    state.counters["entries"] = entries;
    state.counters["resident_MiB_grown"] = grown;
}

void BM_SaveSettingsWithLargePlaylist(benchmark::State& state)
{
    TempSettingsFolders folders;
    TIni ini;
    TAppInfo app;
    ini.Keep_Settings_in_system_Registry = true;
    ini.PlayListaContains.reserve(Entries);
    for (int i = 0; i < Entries; ++i)
        ini.PlayListaContains << QStringLiteral("/home/someone/Movies/a folder of films/m%1.avi").arg(i);
    for (auto _ : state)
        SaveSettings(ini, app, true, true, false);
}

} // namespace

BENCHMARK(BM_OpenLargePlaylist)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_ClearLargePlaylist)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_OpenPlaylistOfAGigabyteLine)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_SaveSettingsWithLargePlaylist)->Unit(benchmark::kMillisecond)->Iterations(1);

int main(int argc, char** argv)
{
    return RunWidgetBenchmarks(argc, argv);
}

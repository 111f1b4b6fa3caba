// The per-movie INI file and the persistence of chapters.
#include "playback/movieini.h"

#include "engine/moviedesc.h"
#include "platform/core/inifile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>
#include <variant>

QString MovieIniPath;
int AudioStreamNumber = 0;

namespace {

const QString MovieInfo = QStringLiteral("MovieInfo");
const QString Fonts = QStringLiteral("Fonts");
const QString ChaptersSection = QStringLiteral("Chapters");

// Subtitle font sizes the font slider offers.
constexpr int MinFontSize = 10;
constexpr int MaxFontSize = 72;

// Where a value of the settings sections lives in memory.
using Field = std::variant<int TIni::*, bool TIni::*, float TIni::*, double TIni::*, int*>;

enum class OutOfRange {
    Clamp,  // the nearest bound
    Ignore, // the default
};

struct MovieIniKey {
    const char* section;
    const char* key;
    Field field;
    double def;
    double min;
    double max;
    OutOfRange outOfRange = OutOfRange::Clamp;
};

constexpr double Unbounded = std::numeric_limits<double>::infinity();

// The keys after "Fonts", in the order they are read and written; the bounds are those
// of the sliders that set them. The audio stream's upper bound is the stream count.
const MovieIniKey settingsKeys[] = {
    {"Settings", "SubtitlesElevationFS", &TIni::SubtitlesElevation, 5, -350, 350},
    {"Settings", "Zoom", &TIni::Zoom, 5, -150, 150},
    {"Settings", "MovieElevation", &TIni::MovieElevation, 0, -251, 250},
    {"LastMovie", "MoviePosition", &TIni::MoviePosition, 0, 0, Unbounded, OutOfRange::Ignore},
    {"LastMovie", "RestorePosition", &TIni::RestorePosition, 1, 0, 1},
    {"Settings", "MovieHeightRatio", &TIni::MovieHeightRatio, 1.0, 0.1, 1.9},
    {"Settings", "MovieHorizontalPosition", &TIni::MovieHorizontalPosition, 0, -251, 250},
    {"Settings", "SubtitlesWidth", &TIni::SubtitlesWidth, 95, 50, 100},
    {"Settings", "AudioStreamNumber", &AudioStreamNumber, 0, 0, Unbounded, OutOfRange::Ignore},
    {"Settings", "SubtitlesAnchorKind", &TIni::SubtitlesAnchorKind, 0, 0, 3},
    {"Settings", "SubtitlesAlignedToBottom", &TIni::SubtitlesAlignedToBottom, 1, 0, 1},
    {"Settings", "VideoPlayingSpeed", &TIni::VideoPlayingSpeed, 1.0, 0.2, 2.0},
};

// A value checked against its bounds.
double checked(const MovieIniKey& k, double value, double max)
{
    if (!std::isfinite(value))
        return k.def;
    if (value >= k.min && value <= max)
        return value;
    return k.outOfRange == OutOfRange::Ignore ? k.def : std::clamp(value, k.min, max);
}

// Decimal text of up to 15 significant digits, "." as separator.
QString decimalText(double value) { return QString::number(value, 'g', 15); }

// A single-precision value in its shortest text, so that it reads back the same.
QString decimalText(float value)
{
    char buffer[32];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    return QString::fromLatin1(buffer, end - buffer);
}

void readKey(const IniFile& file, const MovieIniKey& k, TIni& ini, int streamCount)
{
    const QString section = QLatin1String(k.section);
    const QString key = QLatin1String(k.key);
    const double max = std::holds_alternative<int*>(k.field) ? streamCount - 1 : k.max;
    std::visit(
        [&](auto field) {
            using F = decltype(field);
            if constexpr (std::is_same_v<F, int*>)
                *field = int(checked(k, file.readInteger(section, key, int(k.def)), max));
            else if constexpr (std::is_same_v<F, int TIni::*>)
                ini.*field = int(checked(k, file.readInteger(section, key, int(k.def)), max));
            else if constexpr (std::is_same_v<F, bool TIni::*>)
                ini.*field = file.readBool(section, key, k.def != 0);
            else if constexpr (std::is_same_v<F, float TIni::*>)
                ini.*field = float(checked(k, float(file.readFloat(section, key, k.def)), max));
            else
                ini.*field = checked(k, file.readFloat(section, key, k.def), max);
        },
        k.field);
}

void writeKey(IniFile& file, const MovieIniKey& k, const TIni& ini)
{
    const QString section = QLatin1String(k.section);
    const QString key = QLatin1String(k.key);
    std::visit(
        [&](auto field) {
            using F = decltype(field);
            if constexpr (std::is_same_v<F, int*>)
                file.writeInteger(section, key, *field);
            else if constexpr (std::is_same_v<F, int TIni::*>)
                file.writeInteger(section, key, ini.*field);
            else if constexpr (std::is_same_v<F, bool TIni::*>)
                file.writeBool(section, key, ini.*field);
            else
                file.writeString(section, key, decimalText(ini.*field));
        },
        k.field);
}


// Reads a per-movie file that is to be changed; a file that exists but cannot be read
// is not replaced, so its other sections are not lost. A read-only file is made
// writable first, as the program owns it.
bool openForChange(const QString& path, IniFile& file, QString* error)
{
    if (!QFileInfo::exists(path)) {
        file.setText(QString());
        file.setFileName(path);
        return true;
    }
    QFile f(path);
    if (!(f.permissions() & QFileDevice::WriteOwner))
        f.setPermissions(f.permissions() | QFileDevice::WriteOwner);
    return file.load(path, error);
}

// Whether the folder of a path takes new files: every save goes through a temporary file
// there and a rename.
bool folderTakesFiles(const QString& path)
{
    QTemporaryFile probe(QFileInfo(path).absolutePath() + QStringLiteral("/.tavimor-XXXXXX"));
    return probe.open();
}

// Writes a per-movie file as the loaders test it: the write succeeds and the folder
// takes new files.
bool writeTest(const QString& path, MovieIniHost& host)
{
    return WriteMovieIni(path, host) && folderTakesFiles(path);
}

// A file of that name in the subtitles folder; empty without a folder.
QString inSubtitlesFolder(const QString& subtitlesFolder, const QString& fileName)
{
    return subtitlesFolder.size() < 2 ? QString() : QDir(subtitlesFolder).filePath(fileName);
}

// Whether the settings sections are written for the open movie: per-movie files are on
// and the movie is long enough.
bool settingsKept(MovieIniHost& host)
{
    return host.ini().UseIndividualMovieIniFile
           && host.movieDuration() / 60.0 >= double(host.ini().MinLengthToIndividualMovieIniFile);
}

// Reads a per-movie file's settings sections (see ReadMovieIni); nothing when per-movie
// files are off or the file is missing or cannot be read, else whether it holds a position.
std::optional<bool> readMovieIniFile(const QString& path, MovieIniHost& host)
{
    if (!host.ini().UseIndividualMovieIniFile || path.isEmpty() || !QFileInfo(path).isFile())
        return std::nullopt;
    IniFile file;
    if (!file.load(path))
        return std::nullopt;
    return ReadMovieIni(file, host);
}

} // namespace

QString MovieIniPathBeside(const QString& movieFile) { return movieFile + QStringLiteral(".ini"); }

QString MovieIniPathInFolder(const QString& subtitlesFolder, const QString& movieFile)
{
    return inSubtitlesFolder(subtitlesFolder, QFileInfo(movieFile).fileName() + QStringLiteral(".ini"));
}

bool LoadMovieSettings(QString& path, MovieIniHost& host, bool* read)
{
    bool fileRead = false;
    const auto readFrom = [&](const QString& file) {
        const std::optional<bool> held = readMovieIniFile(file, host);
        fileRead = held.has_value();
        return held.value_or(false);
    };
    const auto result = [&](bool held) {
        if (read)
            *read = fileRead;
        return held;
    };
    const QString folderPath = MovieIniPathInFolder(host.ini().SubtitlesFolder, host.movieFileName());
    if (host.ini().CreateIniOnlyInSubsDir) {
        path = folderPath;
        return result(readFrom(path));
    }
    path = MovieIniPathBeside(host.movieFileName());
    const bool held = readFrom(path);
    // The probe write gives a file without a position of its own the start, not the
    // position of another movie.
    float& position = host.ini().MoviePosition;
    const float last = std::exchange(position, held ? position : 0.0f);
    const bool writable = writeTest(path, host);
    position = last;
    if (writable)
        return result(held);
    path = folderPath;
    return result(readFrom(path));
}

void LoadMovieChapters(QString& path, MovieIniHost& host)
{
    const QString folderPath = MovieIniPathInFolder(host.ini().SubtitlesFolder, host.movieFileName());
    if (host.ini().CreateIniOnlyInSubsDir) {
        path = folderPath;
        ReadChapters(path);
        return;
    }
    const QString beside = MovieIniPathBeside(host.movieFileName());
    path = beside;
    ReadChapters(path);
    const bool existed = QFileInfo::exists(path);
    const bool writable = writeTest(path, host);
    if (!existed)
        QFile::remove(path);
    if (!writable) {
        path = folderPath;
        ReadChapters(path);
        if (Chapters.Count == 0)
            ReadChapters(beside);
    }
}

bool ReadMovieIni(const QString& path, MovieIniHost& host)
{
    return readMovieIniFile(path, host).value_or(false);
}

bool ReadMovieIni(const IniFile& file, MovieIniHost& host)
{
    TIni& ini = host.ini();
    QString rate = file.readString(MovieInfo, QStringLiteral("Frame Rate"), QStringLiteral("0"));
    rate.chop(3);
    rate.replace(u',', u'.');
    bool ok = false;
    const double fps = rate.trimmed().toDouble(&ok);
    if (ok && std::isfinite(fps) && fps > 0)
        host.setFrameRate(fps);

    ini.TransparentFonts = file.readBool(Fonts, QStringLiteral("TransparentFonts"), true);
    host.setSubtitleFontSize(std::clamp(file.readInteger(Fonts, QStringLiteral("Size"), 24), MinFontSize, MaxFontSize));
    host.toggleTransparentSubtitles();
    host.toggleTransparentSubtitles();

    const int streams = host.streamCount();
    const float lastPosition = ini.MoviePosition;
    for (const MovieIniKey& k : settingsKeys)
        readKey(file, k, ini, streams);
    // A file without a usable position leaves the last movie's in place.
    const float held = float(file.readFloat(QStringLiteral("LastMovie"), QStringLiteral("MoviePosition"), -1.0));
    if (std::isfinite(held) && held >= 0)
        return true;
    ini.MoviePosition = lastPosition;
    return false;
}

bool WriteMovieIni(const QString& path, MovieIniHost& host, QString* error)
{
    if (path.isEmpty() || !(Chapters.Count > 0 || settingsKept(host)))
        return true;
    IniFile file;
    if (!openForChange(path, file, error))
        return false;
    WriteMovieIni(file, host);
    return file.save(error);
}

void WriteMovieIni(IniFile& file, MovieIniHost& host)
{
    if (Chapters.Count > 0)
        WriteChapters(file, Chapters);
    if (!settingsKept(host))
        return;
    const TIni& ini = host.ini();
    const TSDesc movie = host.movieDescription();
    file.writeString(MovieInfo, QStringLiteral("File Name"), QFileInfo(movie.FileName).fileName());
    file.writeString(MovieInfo, QStringLiteral("File Size"), movie.FileSize);
    file.writeString(MovieInfo, QStringLiteral("Resolution"), movie.Resolution);
    file.writeString(MovieInfo, QStringLiteral("Frame Rate"), movie.FrameRate);
    file.writeString(MovieInfo, QStringLiteral("AviTag"), movie.AviTag);
    file.writeBool(Fonts, QStringLiteral("TransparentFonts"), ini.TransparentFonts);
    file.writeInteger(Fonts, QStringLiteral("Size"), host.subtitleFontSize());
    for (const MovieIniKey& k : settingsKeys)
        writeKey(file, k, ini);
    // "CreateHiddenINIFiles" has nothing to do here: Linux hides only names that begin with
    // a dot, and the file's name is fixed by the movie's.
}

void ReadChapters(const QString& path, TChapters& chapters)
{
    chapters.Count = 0;
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return;
    ReadChapters(IniFile(path), chapters);
}

void ReadChapters(const IniFile& file, TChapters& chapters)
{
    chapters.Count = 0;
    for (int i = 0; i < TChapters::Capacity; ++i) {
        const QString n = QString::number(i);
        TChapter& entry = chapters.Items[i];
        // The name as it is written back: control characters as blanks, blanks around it
        // dropped. A name made only of them ends the table here, as it would once saved;
        // kept, it would be written as blanks and end the table, losing what follows, only
        // on the next read.
        entry.Name = IniFile::cleanValue(file.readString(ChaptersSection, u'n' + n)).trimmed();
        if (entry.Name.isEmpty())
            return;
        entry.Position = file.readInteger(ChaptersSection, u'p' + n, -1);
        if (entry.Position < 0)
            return;
        chapters.Count = i + 1;
    }
}

bool WriteChapters(const QString& path, const TChapters& chapters, QString* error)
{
    if (path.isEmpty() || (chapters.Count <= 0 && !QFileInfo::exists(path)))
        return true;
    IniFile file;
    if (!openForChange(path, file, error))
        return false;
    WriteChapters(file, chapters);
    return file.save(error);
}

void WriteChapters(IniFile& file, const TChapters& chapters)
{
    const int count = std::clamp(chapters.Count, 0, TChapters::Capacity);
    for (int i = 0; i < count; ++i) {
        const QString n = QString::number(i);
        file.writeString(ChaptersSection, u'n' + n, chapters.Items[i].Name);
        file.writeInteger(ChaptersSection, u'p' + n, chapters.Items[i].Position);
    }
    const QString n = QString::number(count);
    file.writeString(ChaptersSection, u'n' + n, QString());
    file.writeInteger(ChaptersSection, u'p' + n, 0);
}

bool SaveMovieIni(QString& path, MovieIniHost& host)
{
    const auto writeBoth = [&host](const QString& p) {
        const bool settings = WriteMovieIni(p, host);
        return WriteChapters(p) && settings;
    };
    if (writeBoth(path))
        return true;
    const QString folderPath = inSubtitlesFolder(host.ini().SubtitlesFolder, QFileInfo(path).fileName());
    if (folderPath.isEmpty() || folderPath == path)
        return false;
    path = folderPath;
    return writeBoth(path);
}

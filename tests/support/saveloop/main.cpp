// Saves one kind of file over and over, two contents in turn, until it is killed; the
// killed-save test kills it at random moments and looks at what is left on disk.
//
//   tavimor_saveloop subtitles|playlist|settings FOLDER
//
// Before the loop it saves both contents under FOLDER/first and FOLDER/second (the
// settings under their own configuration folders), then writes "ready" to the standard
// output. The file saved in the loop is FOLDER/subject (with its numbered backups for
// subtitles) and, for the settings, FOLDER/config/tavimor/registry.ini.
#include "mainwindow/subtitlefiles.h"
#include "platform/core/textfile.h"
#include "playback/formplaylista.h"
#include "settings/settingsstore.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QStringList>
#include <cstdio>
#include <functional>
#include <memory>

namespace {

QString subtitles(int version)
{
    // About 8 MB, so that a kill often lands while the file is being written.
    QStringList lines;
    for (int i = 0; i < 150000; ++i)
        lines << QStringLiteral("{%1}{%2}Version %3, line %4 of a long subtitle file")
                     .arg(i * 10)
                     .arg(i * 10 + 8)
                     .arg(version)
                     .arg(i);
    return TextFile::joinLines(lines);
}

bool saveSubtitles(const QString& path, const QString& text, bool backup)
{
    if (!backup && QFile::exists(path))
        return true; // a reference from an earlier run

    if (backup)
        BackupSubtitleFile(path, 3);
    return TextFile::write(path, text, TextFormat::newText());
}

std::unique_ptr<TFormPlayLista> playlist(const QString& folder, int version)
{
    auto form = std::make_unique<TFormPlayLista>();
    QDir().mkpath(folder);
    QStringList movies;
    for (int i = 0; i < (version == 1 ? 20 : 2000); ++i) {
        const QString movie = QDir(folder).filePath(QStringLiteral("movie number %1 of version %2.avi").arg(i).arg(version));
        QFile(movie).open(QIODevice::WriteOnly);
        movies << movie;
    }
    form->AddFiles(movies);
    return form;
}

bool saveSettings(const QString& configHome, int version)
{
    qputenv("XDG_CONFIG_HOME", configHome.toLocal8Bit());
    QDir().mkpath(configHome + QStringLiteral("/tavimor"));
    SettingsStore store(true);
    for (int i = 0; i < 5000; ++i)
        store.StoreWriteString(QStringLiteral("Section%1").arg(i / 100), QStringLiteral("Key%1").arg(i),
                               QStringLiteral("value %1 of version %2").arg(i).arg(version));
    return store.flush();
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc != 3)
        return 2;
    const QString kind = QString::fromLocal8Bit(argv[1]);
    const QDir folder(QString::fromLocal8Bit(argv[2]));
    const QString subject = folder.filePath(QStringLiteral("subject"));

    std::function<bool(int)> save;
    if (kind == QLatin1String("subtitles")) {
        const QString texts[] = {subtitles(1), subtitles(2)};
        if (!saveSubtitles(folder.filePath(QStringLiteral("first")), texts[0], false) ||
            !saveSubtitles(folder.filePath(QStringLiteral("second")), texts[1], false))
            return 1;
        save = [=](int i) { return saveSubtitles(subject, texts[i % 2], true); };
    } else if (kind == QLatin1String("playlist")) {
        std::shared_ptr<TFormPlayLista> forms[] = {playlist(folder.filePath(QStringLiteral("movies")), 1),
                                                   playlist(folder.filePath(QStringLiteral("movies")), 2)};
        if (!forms[0]->SaveToFile(folder.filePath(QStringLiteral("first"))) ||
            !forms[1]->SaveToFile(folder.filePath(QStringLiteral("second"))))
            return 1;
        save = [=](int i) { return forms[i % 2]->SaveToFile(subject); };
    } else if (kind == QLatin1String("settings")) {
        if (!saveSettings(folder.filePath(QStringLiteral("first")), 1) ||
            !saveSettings(folder.filePath(QStringLiteral("second")), 2))
            return 1;
        const QString config = folder.filePath(QStringLiteral("config"));
        save = [=](int i) { return saveSettings(config, i % 2 + 1); };
    } else {
        return 2;
    }
    if (!save(0))
        return 1;
    std::puts("ready");
    std::fflush(stdout);
    for (int i = 1;; ++i)
        if (!save(i))
            return 1;
}

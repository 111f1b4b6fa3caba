// Test movies from ffmpeg's lavfi sources.
#include "support/testmovies.h"

#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QProcess>

namespace TestMovies {

QString dataDir()
{
    const QString dir = QStringLiteral(TAVIMOR_TEST_DATA_DIR);
    QDir().mkpath(dir);
    return dir;
}

QString make(const QString& name, double seconds, int width, int height, double fps, bool withAudio,
             const QString& extension)
{
    const QString path = QDir(dataDir()).filePath(name + QLatin1Char('.') + extension);
    // Test programs may run in parallel: one makes the clip, the others wait.
    QLockFile lock(path + QStringLiteral(".lock"));
    lock.setStaleLockTime(120000);
    lock.lock();
    if (QFileInfo(path).size() > 0)
        return path;

    const QString duration = QString::number(seconds, 'f', 3);
    QStringList args{QStringLiteral("-y"), QStringLiteral("-loglevel"), QStringLiteral("error"),
                     QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                     QStringLiteral("testsrc=size=%1x%2:rate=%3:duration=%4")
                         .arg(width).arg(height).arg(fps, 0, 'f', 3).arg(duration)};
    if (withAudio)
        args << QStringLiteral("-f") << QStringLiteral("lavfi") << QStringLiteral("-i")
             << QStringLiteral("sine=frequency=440:sample_rate=44100:duration=%1").arg(duration);
    args << QStringLiteral("-t") << duration;
    if (extension == QLatin1String("avi"))
        args << QStringLiteral("-c:v") << QStringLiteral("mpeg4") << QStringLiteral("-q:v") << QStringLiteral("5");
    else
        args << QStringLiteral("-c:v") << QStringLiteral("libx264") << QStringLiteral("-preset")
             << QStringLiteral("ultrafast") << QStringLiteral("-pix_fmt") << QStringLiteral("yuv420p");
    if (withAudio)
        args << QStringLiteral("-c:a") << QStringLiteral("libmp3lame") << QStringLiteral("-b:a") << QStringLiteral("64k");
    const QString tmp = QDir(dataDir()).filePath(name + QStringLiteral(".part.") + extension);
    args << tmp;

    QProcess ff;
    ff.start(QStringLiteral("ffmpeg"), args);
    if (!ff.waitForFinished(120000) || ff.exitStatus() != QProcess::NormalExit || ff.exitCode() != 0) {
        QFile::remove(tmp);
        return QString();
    }
    QFile::remove(path);
    if (!QFile::rename(tmp, path))
        return QString();
    return path;
}

QString clip10s() { return make(QStringLiteral("clip10s"), 10.0, 320, 240, 25.0, true); }

QString clip100s() { return make(QStringLiteral("clip100s"), 100.02, 320, 240, 25.0, true); }

} // namespace TestMovies

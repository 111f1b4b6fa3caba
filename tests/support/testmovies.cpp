// Test movies from ffmpeg's lavfi sources.
#include "support/testmovies.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QLockFile>
#include <QProcess>
#include <algorithm>

namespace TestMovies {

// Creates the folder on demand, so callers can put locks and clips in it at once; mkpath also
// succeeds when it is already there.
QString dataDir()
{
    const QString dir = QStringLiteral(TAVIMOR_TEST_DATA_DIR);
    QDir().mkpath(dir);
    return dir;
}

namespace {

// A clip of a lavfi video source, with a tone in the sound codec or without sound (no codec).
// The tone lasts soundSeconds when given (above 0), else as long as the picture.
QString makeFrom(const QString& name, const QString& videoSource, double seconds, const QString& soundCodec,
                 const QString& extension, double soundSeconds = 0)
{
    // The name and extension alone identify a clip: a file already there is returned whatever
    // size, length or codec is asked for, so a changed recipe needs a new name or an emptied
    // folder.
    const QString path = QDir(dataDir()).filePath(name + QLatin1Char('.') + extension);
    // Test programs may run in parallel: one makes the clip, the others wait.
    QLockFile lock(path + QStringLiteral(".lock"));
    // Longer than QLockFile's default of 30 seconds, since a waiting program may take an older
    // lock for an abandoned one; it equals the time ffmpeg gets below.
    lock.setStaleLockTime(120000);
    lock.lock();
    // Looked up only under the lock, so a program that waited finds the finished clip. The size is
    // 0 for a missing file too, so an empty leftover is made again.
    if (QFileInfo(path).size() > 0)
        return path;

    // The limit for the whole output must cover the longer stream: with a picture of 30 and a tone
    // of 33 seconds it is 33.000, and the tone is not cut.
    const QString duration = QString::number(std::max(seconds, soundSeconds), 'f', 3);
    const QString soundDuration = QString::number(soundSeconds > 0 ? soundSeconds : seconds, 'f', 3);
    QStringList args{QStringLiteral("-y"), QStringLiteral("-loglevel"), QStringLiteral("error"),
                     QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"), videoSource};
    const bool withAudio = !soundCodec.isEmpty();
    if (withAudio)
        args << QStringLiteral("-f") << QStringLiteral("lavfi") << QStringLiteral("-i")
             << QStringLiteral("sine=frequency=440:sample_rate=44100:duration=%1").arg(soundDuration);
    args << QStringLiteral("-t") << duration;
    if (extension == QLatin1String("avi"))
        args << QStringLiteral("-c:v") << QStringLiteral("mpeg4") << QStringLiteral("-q:v") << QStringLiteral("5");
    else
        args << QStringLiteral("-c:v") << QStringLiteral("libx264") << QStringLiteral("-preset")
             << QStringLiteral("ultrafast") << QStringLiteral("-pix_fmt") << QStringLiteral("yuv420p");
    if (soundCodec == QLatin1String("libmp3lame"))
        args << QStringLiteral("-c:a") << soundCodec << QStringLiteral("-b:a") << QStringLiteral("64k");
    else if (withAudio)
        args << QStringLiteral("-c:a") << soundCodec;
    // The extension stays last because ffmpeg picks the container by it. Writing under another
    // name keeps a half-written clip from passing the size check above.
    const QString tmp = QDir(dataDir()).filePath(name + QStringLiteral(".part.") + extension);
    args << tmp;

    QProcess ff;
    ff.start(QStringLiteral("ffmpeg"), args);
    // Also fails when ffmpeg cannot be started; the caller then gets an empty path.
    if (!ff.waitForFinished(120000) || ff.exitStatus() != QProcess::NormalExit || ff.exitCode() != 0) {
        QFile::remove(tmp);
        return QString();
    }
    // QFile::rename does not overwrite, so an empty leftover has to go first.
    QFile::remove(path);
    if (!QFile::rename(tmp, path))
        return QString();
    return path;
}

} // namespace

QString make(const QString& name, double seconds, int width, int height, double fps, bool withAudio,
             const QString& extension)
{
    const QString source = QStringLiteral("testsrc=size=%1x%2:rate=%3:duration=%4")
                               .arg(width)
                               .arg(height)
                               .arg(fps, 0, 'f', 3)
                               .arg(seconds, 0, 'f', 3);
    return makeFrom(name, source, seconds, withAudio ? QStringLiteral("libmp3lame") : QString(), extension);
}

namespace {

// Frames of `seconds` at 25 a second showing their numbers: block b (64 x 120 pixels, five
// to a row) is white when bit b of the frame's number is set.
QString numberedSource(double seconds)
{
    // Frame 5 (binary 101) has blocks 0 and 2 white. Ten blocks count to 1023, which at 25 frames
    // a second is enough for about 40 seconds.
    return QStringLiteral("color=c=black:size=320x240:rate=25:duration=%1,format=gray,"
                          "geq=lum='255*mod(floor(N/pow(2,floor(X/64)+5*floor(Y/120))),2)'")
        .arg(seconds, 0, 'f', 3);
}

} // namespace

QString numberedWithLongerSound(const QString& extension)
{
    const QString codec = extension == QLatin1String("avi")   ? QStringLiteral("pcm_s16le")
                          : extension == QLatin1String("mkv") ? QStringLiteral("libvorbis")
                                                              : QStringLiteral("aac");
    return makeFrom(QStringLiteral("numbered_longer_sound"), numberedSource(30), 30, codec, extension, 33);
}

// Each sound has a clip name of its own, as a shared one would return whichever was made first.
QString numbered(NumberedSound sound)
{
    const QString source = numberedSource(10);
    switch (sound) {
    case NumberedSound::None: return makeFrom(QStringLiteral("numbered"), source, 10.0, {}, QStringLiteral("avi"));
    case NumberedSound::Pcm:
        return makeFrom(QStringLiteral("numbered_pcm"), source, 10.0, QStringLiteral("pcm_s16le"),
                        QStringLiteral("avi"));
    case NumberedSound::Mp3: break;
    }
    return makeFrom(QStringLiteral("numbered_mp3"), source, 10.0, QStringLiteral("libmp3lame"), QStringLiteral("avi"));
}

// Reads back the number drawn by numberedSource, at any picture size; -1 for a null picture.
int NumberShown(const QImage& picture)
{
    if (picture.isNull())
        return -1;
    const QImage gray = picture.convertToFormat(QImage::Format_Grayscale8);
    int number = 0;
    for (int bit = 0; bit < 10; ++bit) {
        // The middle of the block, averaged over a few pixels.
        const int cx = ((bit % 5) * 64 + 32) * gray.width() / 320;
        // Block 7 is in column 2, row 1: its middle is (160, 180) at 320x240 and (320, 360) at
        // 640x480.
        const int cy = ((bit / 5) * 120 + 60) * gray.height() / 240;
        int sum = 0;
        int count = 0;
        for (int y = cy - 3; y <= cy + 3; ++y)
            for (int x = cx - 3; x <= cx + 3; ++x)
                if (gray.rect().contains(x, y)) {
                    sum += qGray(gray.pixel(x, y));
                    ++count;
                }
        if (count == 0)
            return -1;
        // Half brightness decides, so grey noise from lossy compression does not flip a bit.
        if (sum / count > 128)
            number |= 1 << bit;
    }
    return number;
}

QString clip10s() { return make(QStringLiteral("clip10s"), 10.0, 320, 240, 25.0, true); }

QString clip100s() { return make(QStringLiteral("clip100s"), 100.02, 320, 240, 25.0, true); }

} // namespace TestMovies

// Frame shots: taken from the player's engine (scripted and real), written as JPEG and
// BMP files and read back.
#include "platform/fakeplayerbackend.h"
#include "platform/frameshotfiles.h"
#include "platform/mpvplayerbackend.h"
#include "playback/frameshot.h"
#include "playback/mediaplayernew.h"
#include "support/otheruser.h"
#include "support/testmovies.h"

#include <QFile>
#include <QImage>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

// The loop runs one player in two states, because a capture must leave it as it was found: a
// playing movie is paused, shot and started again, while a paused one is shot without touching the
// pause.
TEST(FrameShot, PausesAPlayingMovieOnlyForTheShot)
{
    // The raw pointer stays in use after the player has taken the backend, to script movies and to
    // read back the calls. The test doesn't delete it.
    auto* fake = new FakePlayerBackend;
    // The path must match the one given to SetFileName below, and the size is what the shot is
    // expected to have.
    fake->addMovie(QStringLiteral("/movies/a.avi"), FakeMovie{10.0, QSize(64, 48)});
    TMediaPlayerNew player(fake);
    EXPECT_TRUE(CaptureVideoFrame(&player).isNull()); // no movie
    EXPECT_TRUE(CaptureVideoFrame(nullptr).isNull());
    player.SetFileName(QStringLiteral("/movies/a.avi"));

    for (bool playing : {true, false}) {
        playing ? player.Play() : player.Pause();
        // Drops the calls that loading and Play or Pause have made, so the list compared below
        // holds those of the capture alone.
        fake->clearCalls();
        const QImage shot = CaptureVideoFrame(&player);
        EXPECT_EQ(shot.size(), QSize(64, 48));
        EXPECT_EQ(player.PlayState(), playing ? PlayerPlayState::Playing : PlayerPlayState::Paused);
        // The whole list is compared, so a wrong order fails, and so does a needless "pause 0",
        // which would start a paused movie.
        const QStringList expected = playing ? QStringList{"pause 1", "screenshot", "pause 0"} : QStringList{"screenshot"};
        EXPECT_EQ(fake->calls(), expected);
    }
}

TEST(FrameShot, WritesJpegAndBmpAtThePictureSize)
{
    QImage picture(90, 70, QImage::Format_RGB32);
    picture.fill(QColor(200, 40, 40));
    QTemporaryDir dir;
    // The loop leaves shot.jpg in the folder, and the marker checks after it read that file again.
    const std::pair<FrameShotFormat, const char*> cases[] = {{FrameShotFormat::Jpeg, "shot.jpg"},
                                                             {FrameShotFormat::Bmp, "shot.bmp"}};
    for (const auto& [format, name] : cases) {
        const QString path = dir.filePath(QLatin1String(name));
        QString error;
        ASSERT_TRUE(SaveFrameShot(picture, path, format, &error)) << error.toStdString();
        // A file that can't be decoded gives a null image of size 0 x 0, so the size check also
        // catches a broken file.
        const QImage back(path);
        EXPECT_EQ(back.size(), picture.size()) << name;
        // The middle pixel of the 90 x 70 picture. JPEG is lossy, so red may come back as 192 to
        // 208.
        EXPECT_NEAR(back.pixelColor(45, 35).red(), 200, 8) << name;
    }
    // JPEG: a baseline frame (SOF0) and not a progressive one.
    QFile jpeg(dir.filePath(QStringLiteral("shot.jpg")));
    ASSERT_TRUE(jpeg.open(QIODevice::ReadOnly));
    const QByteArray bytes = jpeg.readAll();
    EXPECT_TRUE(bytes.startsWith("\xFF\xD8"));
    // Searching the whole file works because JPEG follows an FF inside the compressed data with 00
    // or a restart marker, so FF C0 and FF C2 don't turn up there by chance.
    EXPECT_TRUE(bytes.contains("\xFF\xC0"));
    EXPECT_FALSE(bytes.contains("\xFF\xC2"));
}

TEST(FrameShot, AFileThatCannotBeWrittenIsReportedAndTheOldOneKept)
{
    QImage picture(8, 8, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    QTemporaryDir dir;
    QString error;
    // The parent folders don't exist. The save has to fail with a message, not create them.
    EXPECT_FALSE(SaveFrameShot(picture, dir.filePath(QStringLiteral("missing/folder/shot.jpg")), FrameShotFormat::Jpeg,
                               &error));
    EXPECT_FALSE(error.isEmpty());
    // A null image has nothing to encode. It must be refused without leaving an empty file behind.
    EXPECT_FALSE(SaveFrameShot(QImage(), dir.filePath(QStringLiteral("empty.bmp")), FrameShotFormat::Bmp, &error));
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("empty.bmp"))));
}

// A shot saved over another user's picture (by the superuser) leaves the file his, with
// its permissions.
TEST(FrameShot, AShotOverAnotherUsersPictureLeavesItHis)
{
    // The chown below needs superuser rights. Without them the test counts as skipped, not as
    // failed.
    if (!OtherUser::available())
        GTEST_SKIP() << "only the superuser can make a file of another user";
    QImage picture(8, 8, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("shot.jpg"));
    // The first save only creates the file; it then gets a foreign owner and narrower permissions
    // before the second save goes over it.
    ASSERT_TRUE(SaveFrameShot(picture, path, FrameShotFormat::Jpeg));
    // The POSIX calls need the path as bytes in the file system's encoding. The array is kept in a
    // variable so that constData() stays valid for all of them.
    const QByteArray name = QFile::encodeName(path);
    ASSERT_EQ(::chown(name.constData(), OtherUser::Id, OtherUser::Group), 0);
    // 0640 differs from the 0644 that a new file gets under the common umask 022, so a file simply
    // created afresh would be noticed.
    ASSERT_EQ(::chmod(name.constData(), 0640), 0);
    // Another colour than in the first save, so the last check proves that the new picture was
    // really written.
    picture.fill(Qt::red);
    ASSERT_TRUE(SaveFrameShot(picture, path, FrameShotFormat::Jpeg));
    struct stat st {};
    ASSERT_EQ(::stat(name.constData(), &st), 0);
    EXPECT_EQ(st.st_uid, OtherUser::Id);
    EXPECT_EQ(st.st_gid, OtherUser::Group);
    // The mask removes the file type bits from st_mode and keeps the permissions with the setuid,
    // setgid and sticky bits.
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    EXPECT_GT(QImage(path).pixelColor(4, 4).red(), 200);
}

TEST(FrameShot, TakesTheDecodedPictureOfAGeneratedClip)
{
    const QString clip = TestMovies::make(QStringLiteral("clip1s_160x120"), 1.0, 160, 120, 25.0, true);
    ASSERT_FALSE(clip.isEmpty());
    // Both outputs are off, yet frames are still decoded and can be captured.
    MpvPlayerBackend::Config config;
    config.videoOutput = false;
    config.audioOutput = false;
    TMediaPlayerNew player(new MpvPlayerBackend(config));
    // The spy must exist before the file is opened, or a frame reported during SetFileName would
    // be missed.
    QSignalSpy frame(player.backend(), &PlayerBackend::frameReady);
    player.SetFileName(clip);
    ASSERT_EQ(player.OpenState(), PlayerOpenState::Open);
    // wait() only sees signals that arrive after it starts, so the count is looked at first.
    // Otherwise a frame that was already there would cost 30 seconds and a failure.
    ASSERT_TRUE(frame.count() > 0 || frame.wait(30000));

    const QImage shot = CaptureVideoFrame(&player);
    ASSERT_EQ(shot.size(), QSize(160, 120));
    QTemporaryDir dir;
    for (const auto& [format, name] : {std::pair{FrameShotFormat::Jpeg, "f.jpg"}, std::pair{FrameShotFormat::Bmp, "f.bmp"}}) {
        const QString path = dir.filePath(QLatin1String(name));
        ASSERT_TRUE(SaveFrameShot(shot, path, format));
        EXPECT_EQ(QImage(path).size(), QSize(160, 120)) << name;
    }
    EXPECT_FALSE(player.backend()->properties().isEmpty());
}

} // namespace

// The player control on the real libmpv engine, with generated clips.
#include "platform/mpvlibrary.h"
#include "platform/mpvplayerbackend.h"
#include "playback/mediaplayernew.h"
#include "support/playerlog.h"
#include "support/tempdir.h"
#include "support/testmovies.h"

#include <QOpenGLWidget>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>
#include <cmath>
#include <gtest/gtest.h>

namespace {

// Runs the player control on a real libmpv engine and checks its properties, event order,
// positions and sound with small generated clips. A test builds a control, usually with
// silentPlayer, opens a clip and waits in the Qt event loop for a signal, since frames and the end
// of a movie arrive through that loop. Where event order matters, a PlayerLog is attached after
// the opening, so it holds just what the test itself sets off. The sound test lets the engine
// write WAV files and measures their peaks with stereoPeaks.
constexpr int kWaitMs = 30000; // upper bound of every wait for the engine

using Options = QList<std::pair<QByteArray, QByteArray>>;

// A control whose engine shows no picture and, unless options say otherwise, plays no sound.
TMediaPlayerNew* silentPlayer(const Options& options = {})
{
    MpvPlayerBackend::Config config;
    config.videoOutput = false;
    config.audioOutput = false;
    config.extraOptions = options;
    return new TMediaPlayerNew(new MpvPlayerBackend(config));
}

QString shortClip()
{
    return TestMovies::make(QStringLiteral("clip1s_160x120"), 1.0, 160, 120, 25.0, true);
}

// Opens a file and waits until its first picture is decoded.
bool openAndWaitForFrame(TMediaPlayerNew& player, const QString& path)
{
    // The spy must exist before SetFileName, because the first frame may be ready before that call
    // returns.
    QSignalSpy frame(player.backend(), &PlayerBackend::frameReady);
    player.SetFileName(path);
    // A failed open returns false at once instead of after 30 s. The count is looked at first
    // because wait() answers only to a new signal and would miss a frame that has already come.
    return player.OpenState() != PlayerOpenState::Closed && (frame.count() > 0 || frame.wait(kWaitMs));
}

bool waitForFrame(TMediaPlayerNew& player)
{
    // Counts only frames that arrive from here on. Call it straight after the seek or stop, with
    // no event loop run in between, or the frame may already have passed.
    QSignalSpy frame(player.backend(), &PlayerBackend::frameReady);
    return frame.wait(kWaitMs);
}

TEST(MpvPlayer, OpensTheClipWithItsLengthSizeAndStreams)
{
    const QString clip = TestMovies::clip10s();
    ASSERT_FALSE(clip.isEmpty());
    std::unique_ptr<TMediaPlayerNew> p(silentPlayer());
    p->SetFileName(clip);

    EXPECT_EQ(p->GetProperty(PlayerDispId::OpenState).toInt(), PlayerOpenState::Open);
    EXPECT_EQ(p->GetProperty(PlayerDispId::FileName).toString(), clip);
    EXPECT_EQ(p->GetProperty(PlayerDispId::ErrorDescription).toString(), QString());
    EXPECT_EQ(p->GetProperty(PlayerDispId::PlayState).toInt(), PlayerPlayState::Stopped);
    EXPECT_EQ(p->GetProperty(PlayerDispId::CurrentPosition).toDouble(), 0.0);
    EXPECT_NEAR(p->GetProperty(PlayerDispId::Duration).toDouble(), 10.0, 0.1);
    EXPECT_EQ(p->GetProperty(PlayerDispId::SourceWidth).toInt(), 320);
    EXPECT_EQ(p->GetProperty(PlayerDispId::SourceHeight).toInt(), 240);
    ASSERT_EQ(p->GetProperty(PlayerDispId::StreamCount).toInt(), 2);
    EXPECT_EQ(p->StreamGroup(0), TMediaPlayerNew::streamGroupCode("vids"));
    EXPECT_EQ(p->StreamGroup(1), TMediaPlayerNew::streamGroupCode("auds"));
    EXPECT_TRUE(p->StreamSelected(0));
    EXPECT_TRUE(p->StreamSelected(1));
    EXPECT_FALSE(p->StreamName(1).isEmpty());

    // The frame rate is the frame count over the length, as counted in display mode 1.
    const double seconds = p->Duration();
    // The length in seconds is read before the switch, since Duration counts frames afterwards. A
    // length of 10.02 s would give 250.5, cut to 250, and 250 / 10.02 is 24.95, still within 0.1
    // of 25.
    p->SetDisplayMode(1);
    EXPECT_NEAR(std::trunc(p->Duration()) / seconds, 25.0, 0.1);
}

TEST(MpvPlayer, ASoundFileWithCoverArtHasNoPicture)
{
    QTemporaryDir dir;
    const QString song = dir.filePath(QStringLiteral("song.mp3"));
    QProcess ffmpeg;
    // The file gets a sine tone and one red 64x64 frame. The attached_pic mark makes that frame
    // cover art, which the control must not take for a movie picture: the source size stays 0
    // instead of 64.
    ffmpeg.start(QStringLiteral("ffmpeg"),
                 {"-loglevel", "error", "-f", "lavfi", "-i", "sine=duration=1", "-f", "lavfi", "-i",
                  "color=red:size=64x64:duration=1", "-map", "0", "-map", "1", "-frames:v", "1", "-c:v", "mjpeg",
                  "-disposition:v", "attached_pic", song});
    ASSERT_TRUE(ffmpeg.waitForFinished(60000) && ffmpeg.exitCode() == 0);

    std::unique_ptr<TMediaPlayerNew> p(silentPlayer());
    p->SetFileName(song);
    ASSERT_EQ(p->OpenState(), PlayerOpenState::Open);
    EXPECT_EQ(p->SourceWidth(), 0);
    EXPECT_EQ(p->SourceHeight(), 0);
    EXPECT_NEAR(p->Duration(), 1.0, 0.1);
    ASSERT_EQ(p->StreamGroup(0), TMediaPlayerNew::streamGroupCode("auds"));
    EXPECT_TRUE(p->StreamSelected(0));
}

TEST(MpvPlayer, PlayPauseSeekAndStop)
{
    std::unique_ptr<TMediaPlayerNew> p(silentPlayer());
    ASSERT_TRUE(openAndWaitForFrame(*p, TestMovies::clip10s()));
    PlayerLog log(*p);

    p->Play();
    EXPECT_EQ(p->PlayState(), PlayerPlayState::Playing);
    EXPECT_TRUE(QTest::qWaitFor([&] { return p->CurrentPosition() > 0.2; }, kWaitMs));

    p->Pause();
    EXPECT_EQ(p->PlayState(), PlayerPlayState::Paused);
    const double held = p->CurrentPosition();
    QTest::qWait(200);
    EXPECT_EQ(p->CurrentPosition(), held);

    // A seek reads its target at once and lands on it exactly.
    p->SetCurrentPosition(5.0);
    // Nothing has waited for the engine since the seek, so this is the requested target. Once the
    // frame is there, 0.02 is half the 0.04 s between frames at 25 a second, which rules out the
    // neighbours at 4.96 and 5.04.
    EXPECT_EQ(p->CurrentPosition(), 5.0);
    ASSERT_TRUE(waitForFrame(*p));
    EXPECT_NEAR(p->CurrentPosition(), 5.0, 0.02);

    p->SetCurrentPosition(100.0);
    // 100 s is cut to the length of about 10 s. The last frame begins a little before the end, so
    // once it is shown the position may be lower, but not higher.
    EXPECT_EQ(p->CurrentPosition(), p->Duration());
    ASSERT_TRUE(waitForFrame(*p));
    EXPECT_LE(p->CurrentPosition(), p->Duration());

    p->Stop();
    EXPECT_EQ(p->PlayState(), PlayerPlayState::Stopped);
    EXPECT_EQ(p->CurrentPosition(), 0.0);
    ASSERT_TRUE(waitForFrame(*p));
    EXPECT_NEAR(p->CurrentPosition(), 0.0, 0.02);

    EXPECT_EQ(log.lines.first(), QStringLiteral("PlayStateChange 2"));
    EXPECT_EQ(log.lines.mid(1, 2), QStringList({"PlayStateChange 1", QStringLiteral("PositionChange %1 5").arg(held)}));
    EXPECT_EQ(log.lines.last(), QStringLiteral("PlayStateChange 0"));
}

TEST(MpvPlayer, SoundAndSpeedPropertiesReadBackWhatWasWritten)
{
    struct Case {
        int id;
        QVariant value;
    };
    // Values next to the limits, such as -9999 and -1, would expose rounding in the engine's
    // volume. Each property ends on its neutral value, so the round with a movie starts from
    // there.
    const Case cases[] = {
        {PlayerDispId::Volume, -10000}, {PlayerDispId::Volume, -9999}, {PlayerDispId::Volume, -5000},
        {PlayerDispId::Volume, -1},     {PlayerDispId::Volume, 0},     {PlayerDispId::Balance, -10000},
        {PlayerDispId::Balance, -1234}, {PlayerDispId::Balance, 1},    {PlayerDispId::Balance, 10000},
        {PlayerDispId::Balance, 0},     {PlayerDispId::Rate, 0.2},     {PlayerDispId::Rate, 2.0},
        {PlayerDispId::Rate, 1.0},      {PlayerDispId::Mute, true},    {PlayerDispId::Mute, false},
    };
    std::unique_ptr<TMediaPlayerNew> p(silentPlayer());
    for (bool withMovie : {false, true}) {
        if (withMovie)
            p->SetFileName(TestMovies::clip10s());
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << c.id << " = " << c.value.toString().toStdString());
            EXPECT_TRUE(p->SetProperty(c.id, c.value));
            EXPECT_EQ(p->GetProperty(c.id), c.value);
        }
    }
}

TEST(MpvPlayer, EndOfStreamStopsAtTheDurationAndPlayStartsAgain)
{
    std::unique_ptr<TMediaPlayerNew> p(silentPlayer());
    ASSERT_TRUE(openAndWaitForFrame(*p, shortClip()));
    PlayerLog log(*p);
    QSignalSpy end(p.get(), &TMediaPlayerNew::EndOfStream);
    p->Play();
    ASSERT_TRUE(end.wait(kWaitMs));
    // The stopped state is reported before EndOfStream, so a handler of that signal already finds
    // the control stopped.
    EXPECT_EQ(log.lines, QStringList({"PlayStateChange 2", "PlayStateChange 0", "EndOfStream"}));
    EXPECT_EQ(p->PlayState(), PlayerPlayState::Stopped);
    EXPECT_EQ(p->CurrentPosition(), p->Duration());

    p->Play();
    EXPECT_EQ(p->PlayState(), PlayerPlayState::Playing);
    // Play at the end goes back to the start. Nothing waits between the two calls and the clip
    // lasts 1 s, so a value under 0.5 means the rewind was made at once.
    EXPECT_LT(p->CurrentPosition(), 0.5);
    ASSERT_TRUE(end.wait(kWaitMs)); // and it plays through again
}

// On a platform that never draws OpenGL windows (the tests' offscreen one) the engine
// makes no OpenGL picture: the shown control plays the movie to its end without one, and
// says nothing, since nobody sees it.
TEST(MpvPlayer, WhereNoPictureCanBeDrawnTheMoviePlaysToItsEndWithoutOne)
{
    MpvPlayerBackend::Config config;
    config.audioOutput = false; // the picture as the program asks for it
    TMediaPlayerNew p(new MpvPlayerBackend(config));
    p.resize(320, 240);
    p.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&p));
    ASSERT_TRUE(openAndWaitForFrame(p, shortClip()));
    ASSERT_NE(p.picture(), nullptr);
    EXPECT_EQ(qobject_cast<QOpenGLWidget*>(p.picture()), nullptr);
    EXPECT_FALSE(p.backend()->pictureUnavailable());
    EXPECT_EQ(p.picture()->findChild<QWidget*>(QStringLiteral("NoPictureNotice")), nullptr);
    QSignalSpy end(&p, &TMediaPlayerNew::EndOfStream);
    p.Play();
    ASSERT_TRUE(end.wait(kWaitMs)); // the window painted meanwhile
    EXPECT_EQ(p.CurrentPosition(), p.Duration());
}

TEST(MpvPlayer, APlayerDeletedByItsEndOfStreamHandlerGoesQuietly)
{
    // A QPointer, because the handler deletes the control: it turns null by itself, while a
    // unique_ptr would delete a second time.
    QPointer<TMediaPlayerNew> p = silentPlayer();
    ASSERT_TRUE(openAndWaitForFrame(*p, shortClip()));
    // The slot runs inside the signal's own emission, so the control is gone when the emitting
    // code resumes. Whatever follows the emit must not touch the control.
    QObject::connect(p.data(), &TMediaPlayerNew::EndOfStream, p.data(), [&p] { delete p.data(); });
    p->Play();
    EXPECT_TRUE(QTest::qWaitFor([&] { return p.isNull(); }, kWaitMs));
}

TEST(MpvPlayer, AMovieOpenedByTheEndOfStreamHandlerOpens)
{
    std::unique_ptr<TMediaPlayerNew> p(silentPlayer());
    ASSERT_TRUE(openAndWaitForFrame(*p, shortClip()));
    const QString next = TestMovies::clip10s();
    bool opened = false;
    QObject::connect(p.get(), &TMediaPlayerNew::EndOfStream, p.get(), [&] {
        p->SetOpenTimeout(kWaitMs);
        p->SetFileName(next);
        opened = p->OpenState() != PlayerOpenState::Closed;
    });
    // Connected after the handler. Qt calls slots in the order of connection, so the spy counts
    // the signal once the handler has returned and opened is set.
    QSignalSpy end(p.get(), &TMediaPlayerNew::EndOfStream);
    p->Play();
    ASSERT_TRUE(end.wait(kWaitMs));
    EXPECT_TRUE(opened) << p->ErrorDescription().toStdString();
    EXPECT_EQ(p->FileName(), next);
}

TEST(MpvPlayer, FilesThatDoNotOpenLeaveAnErrorAndNoMovie)
{
    QTemporaryDir dir;
    const QString clip = TestMovies::clip10s();
    const QString text = dir.filePath(QStringLiteral("notes.avi"));
    const QString playlist = dir.filePath(QStringLiteral("list.avi"));
    const QString folder = dir.filePath(QStringLiteral("folder.avi"));
    ASSERT_TRUE(TestFiles::writeBytes(text, "These are not the frames you are looking for.\n"));
    // The .avi ending gives nothing away about the content. The playlist names a good clip, and
    // mpv can follow playlists, yet the control must treat it as a file that does not open.
    ASSERT_TRUE(TestFiles::writeBytes(playlist, "#EXTM3U\n" + clip.toUtf8() + "\n"));
    ASSERT_TRUE(QDir().mkpath(folder));

    std::unique_ptr<TMediaPlayerNew> p(silentPlayer());
    for (const QString& path : {dir.filePath(QStringLiteral("missing.avi")), text, playlist, folder}) {
        SCOPED_TRACE(path.toStdString());
        // Each round starts from a playing movie, so the failed open must also stop and unload the
        // old one.
        p->SetFileName(clip);
        p->Play();
        p->SetFileName(path);
        EXPECT_EQ(p->OpenState(), PlayerOpenState::Closed);
        EXPECT_EQ(p->PlayState(), PlayerPlayState::Stopped);
        EXPECT_EQ(p->FileName(), QString());
        EXPECT_FALSE(p->ErrorDescription().isEmpty());
        EXPECT_EQ(p->StreamCount(), 0);
    }
    EXPECT_TRUE(openAndWaitForFrame(*p, clip));
}

TEST(MpvPlayer, SecondMovieReplacesAPlayingOne)
{
    std::unique_ptr<TMediaPlayerNew> p(silentPlayer());
    ASSERT_TRUE(openAndWaitForFrame(*p, TestMovies::clip10s()));
    p->Play();
    ASSERT_TRUE(QTest::qWaitFor([&] { return p->CurrentPosition() > 0.2; }, kWaitMs));
    PlayerLog log(*p);

    const QString second = shortClip();
    ASSERT_TRUE(openAndWaitForFrame(*p, second));
    // The log was attached during play, so it shows the replacement alone: one stop, with no
    // PositionChange and no EndOfStream for the movie cut off.
    EXPECT_EQ(log.lines, QStringList{"PlayStateChange 0"});
    EXPECT_EQ(p->FileName(), second);
    EXPECT_EQ(p->SourceWidth(), 160);
    EXPECT_NEAR(p->Duration(), 1.0, 0.1);
    EXPECT_NEAR(p->CurrentPosition(), 0.0, 0.02);
    EXPECT_EQ(p->PlayState(), PlayerPlayState::Stopped);
}

// Peak sample of the left and right channel of a 16-bit stereo WAV file.
std::pair<int, int> stereoPeaks(const QString& path)
{
    const QByteArray wav = TestFiles::readBytes(path);
    // Samples begin 8 bytes after the start of the chunk name: 4 for the name and 4 for the size.
    // With the name at byte 36 they start at 44. Without a data chunk the index is -1, the loop is
    // skipped and both peaks are 0.
    const qsizetype data = wav.indexOf("data");
    int left = 0;
    int right = 0;
    for (qsizetype at = data + 8; data >= 0 && at + 4 <= wav.size(); at += 4) {
        // Widened to int before abs, since 32768, the size of the lowest sample, does not fit in a
        // qint16. A step is 4 bytes, left sample first, then right.
        left = std::max(left, std::abs(int(qFromLittleEndian<qint16>(wav.constData() + at))));
        right = std::max(right, std::abs(int(qFromLittleEndian<qint16>(wav.constData() + at + 2))));
    }
    return {left, right};
}

TEST(MpvPlayer, SettingsMadeBeforeTheEngineStartsReachIt)
{
    std::unique_ptr<TMediaPlayerNew> p(silentPlayer());
    p->SetRate(2.0);
    p->SetVolume(-5000);
    p->SetMute(true);
    ASSERT_TRUE(openAndWaitForFrame(*p, shortClip()));
    // Read back from the started engine now.
    EXPECT_EQ(p->Rate(), 2.0);
    EXPECT_EQ(p->Volume(), -5000);
    EXPECT_TRUE(p->GetProperty(PlayerDispId::Mute).toBool());
}

TEST(MpvPlayer, AnEnginePreparedAheadOpensTheFirstMovie)
{
    std::unique_ptr<TMediaPlayerNew> p(silentPlayer());
    p->PrepareEngine();
    ASSERT_TRUE(openAndWaitForFrame(*p, shortClip()));
    EXPECT_TRUE(p->EngineUnavailableReason().isEmpty());
}

TEST(MpvPlayer, WithoutItsLibraryNoMovieOpensAndTheReasonIsGiven)
{
    MpvLibrary missing(QStringLiteral("libtavimor-no-such-player.so.0"));
    MpvPlayerBackend::Config config;
    config.library = &missing;
    TMediaPlayerNew player(new MpvPlayerBackend(config));
    EXPECT_TRUE(player.EngineUnavailableReason().isEmpty()); // not needed yet
    for (bool prepared : {false, true}) {
        SCOPED_TRACE(prepared);
        if (prepared) {
            player.PrepareEngine();
            // The second round lets the background load fail first and handles the events it left,
            // so the opening meets a failure that has already happened.
            missing.preload().waitForFinished();
            QCoreApplication::processEvents();
        }
        player.SetFileName(shortClip());
        EXPECT_EQ(player.OpenState(), PlayerOpenState::Closed);
        EXPECT_TRUE(player.ErrorDescription().contains(QStringLiteral("libtavimor-no-such-player.so.0")))
            << player.ErrorDescription().toStdString();
        EXPECT_EQ(player.EngineUnavailableReason(), player.ErrorDescription());
        // The settings still read back; nothing plays.
        player.SetVolume(-600);
        EXPECT_EQ(player.Volume(), -600);
        player.Play();
        EXPECT_EQ(player.PlayState(), PlayerPlayState::Stopped);
    }
}

TEST(MpvPlayer, VolumeBalanceAndMuteReachTheSound)
{
    struct Case {
        int volume;
        int balance;
        bool mute;
        double left; // peak relative to full volume at the centre
        double right;
    };
    const double minus6dB = std::pow(10.0, -6.0 / 20.0);
    // Volume and balance are in hundredths of a decibel: -600 is -6 dB, an amplitude of 10^(-6/20)
    // = 0.501. A positive balance lowers the left side, a negative one the right. The case at full
    // volume must stay first, as the others are measured against it.
    const Case cases[] = {
        {0, 0, false, 1.0, 1.0},          {0, 10000, false, 0.0, 1.0}, {0, -10000, false, 1.0, 0.0},
        {0, 600, false, minus6dB, 1.0},   {-600, 0, false, minus6dB, minus6dB}, {0, 0, true, 0.0, 0.0},
    };
    QTemporaryDir dir;
    std::pair<int, int> full{0, 0};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.volume << " " << c.balance << " " << c.mute);
        const QString out = dir.filePath(QStringLiteral("%1_%2_%3.wav").arg(c.volume).arg(c.balance).arg(c.mute));
        {
            // The inner block destroys the player before the WAV file is read, so the engine has
            // finished writing it. Format s16 and two channels give the layout that stereoPeaks
            // expects.
            std::unique_ptr<TMediaPlayerNew> p(silentPlayer({{"ao", "pcm"},
                                                             {"ao-pcm-file", QFile::encodeName(out)},
                                                             {"audio-format", "s16"},
                                                             {"audio-channels", "stereo"}}));
            p->SetVolume(c.volume);
            p->SetBalance(c.balance);
            p->SetMute(c.mute);
            ASSERT_TRUE(openAndWaitForFrame(*p, shortClip()));
            QSignalSpy end(p.get(), &TMediaPlayerNew::EndOfStream);
            p->Play();
            ASSERT_TRUE(end.wait(kWaitMs));
        }
        const auto [left, right] = stereoPeaks(out);
        // Still 0 only in the first case, which becomes the reference. The lower bound of 1000
        // ends the test on a silent recording, which would otherwise lead to a division by zero
        // below.
        if (full.first == 0) {
            full = {left, right};
            ASSERT_GT(left, 1000);
            ASSERT_GT(right, 1000);
        }
        EXPECT_NEAR(left / double(full.first), c.left, 0.03);
        EXPECT_NEAR(right / double(full.second), c.right, 0.03);
    }
}

// Takes the whole range in steps of 0.01 dB through float and back. If two neighbouring steps fell
// on the same float, one of them would come back wrong.
TEST(MpvEngine, VolumeMappingIsExactBothWays)
{
    // mpv keeps its volume in single precision.
    for (int attenuation = PlayerBackend::SilentVolume; attenuation <= 0; ++attenuation)
        ASSERT_EQ(MpvPlayerBackend::attenuationFor(float(MpvPlayerBackend::mpvVolumeFor(attenuation))), attenuation);
    EXPECT_EQ(MpvPlayerBackend::mpvVolumeFor(0), 100.0);
    EXPECT_EQ(MpvPlayerBackend::mpvVolumeFor(PlayerBackend::SilentVolume), 0.0);
    // mpv's volume scale is cubic: 10 of 100 gives 0.1 cubed, which is 0.001.
    EXPECT_NEAR(MpvPlayerBackend::mpvVolumeFor(-6000), 10.0, 1e-9); // -60 dB is 1/1000 of the amplitude
}

} // namespace

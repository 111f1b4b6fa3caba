// The player control's contract, driven through the scripted engine.
#include "language/langstr.h"
#include "platform/fakeplayerbackend.h"
#include "playback/mediaplayernew.h"
#include "support/playerlog.h"

#include <QApplication>
#include <QFocusEvent>
#include <QImage>
#include <QScopeGuard>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Checks the control's contract against a scripted engine whose clock moves only when a test
// advances it, so positions are exact and no media files are needed. Player bundles the fake
// engine, a control on top of it and a log of the control's signals. Commands go into the control,
// the fake answers or stays silent as the test has set it, and the test compares the log, the
// state and the properties. A table of scripts covers playing and seeking; separate tests cover
// opening, the picture, numbered properties, streams and input.
const QString kMovieA = QStringLiteral("/movies/a.avi");
const QString kMovieB = QStringLiteral("/movies/b.avi");

// The member order matters: the control takes the engine and the log takes the control, so the log
// is destroyed before the control it watches. Player does not delete the fake, which it has handed
// to the control.
struct Player {
    FakePlayerBackend* fake = new FakePlayerBackend;
    TMediaPlayerNew control{fake};
    PlayerLog log{control};

    Player()
    {
        // Movie A keeps the FakeMovie defaults, which the tests below read as 10 s, 320x240, 25
        // frames a second and two streams. Movie B differs in length and size, so a test can tell
        // which one is open.
        fake->addMovie(kMovieA);
        FakeMovie b;
        b.duration = 20.0;
        b.size = QSize(640, 360);
        fake->addMovie(kMovieB, b);
    }

    // Runs one step of a script: "open <path>", "close", "play", "pause", "stop",
    // "seek <s>", "advance <s>", "rate <x>", "autostart", "break <error>".
    void run(const QString& step)
    {
        const QString verb = step.section(QLatin1Char(' '), 0, 0);
        // Everything after the first space is the argument, so "break decoder error" passes on
        // "decoder error". A step without a space gives an empty argument, and a number that
        // cannot be read counts as 0.
        const QString arg = step.section(QLatin1Char(' '), 1);
        if (verb == QLatin1String("open"))
            control.SetFileName(arg);
        else if (verb == QLatin1String("close"))
            control.SetFileName(QString());
        else if (verb == QLatin1String("play"))
            control.Play();
        else if (verb == QLatin1String("pause"))
            control.Pause();
        else if (verb == QLatin1String("stop"))
            control.Stop();
        else if (verb == QLatin1String("seek"))
            control.SetCurrentPosition(arg.toDouble());
        else if (verb == QLatin1String("advance"))
            fake->advance(arg.toDouble());
        else if (verb == QLatin1String("rate"))
            control.SetRate(arg.toDouble());
        else if (verb == QLatin1String("autostart"))
            control.SetAutoStart(true);
        else if (verb == QLatin1String("break"))
            fake->failPlaying(arg);
        else
            ADD_FAILURE() << "unknown step " << step.toStdString();
    }
};

// The name becomes part of the test's name, so it has to be unique and made of letters and digits.
// The events are the full list in order. In playState 0 is stopped, 1 paused and 2 playing.
struct ScriptCase {
    const char* name;
    QStringList steps;
    QStringList events;
    int openState;
    int playState;
    double position;
};

class ControlScript : public ::testing::TestWithParam<ScriptCase> {};

TEST_P(ControlScript, EmitsEventsAndEndsInState)
{
    const ScriptCase& c = GetParam();
    Player p;
    for (const QString& step : c.steps)
        p.run(step);
    EXPECT_EQ(p.log.lines, c.events);
    EXPECT_EQ(p.control.OpenState(), c.openState);
    EXPECT_EQ(p.control.PlayState(), c.playState);
    EXPECT_DOUBLE_EQ(p.control.CurrentPosition(), c.position);
    EXPECT_EQ(p.control.GetProperty(PlayerDispId::OpenState).toInt(), c.openState);
    EXPECT_EQ(p.control.GetProperty(PlayerDispId::PlayState).toInt(), c.playState);
}

const QString A = QStringLiteral("open ") + kMovieA;
constexpr int kOpen = PlayerOpenState::Open;
constexpr int kClosed = PlayerOpenState::Closed;

// A jump logs its old and new position before the state that follows. In
// PlayAfterTheEndStartsAgain the 10 s movie is advanced by 11 and stops at 10; Play then logs
// PositionChange 10 0 before PlayStateChange 2, and one more second ends at 1. At rate 2, 2 s of
// clock give 4 s of movie. Closing or replacing a playing movie logs the stop but no jump and no
// EndOfStream, while a decoder error does log EndOfStream and leaves the control closed.
INSTANTIATE_TEST_SUITE_P(
    Fake, ControlScript,
    ::testing::Values(
        ScriptCase{"OpenLeavesItStoppedAtStart", {A}, {}, kOpen, 0, 0.0},
        ScriptCase{"PlayMovesWithTheClock", {A, "play", "advance 3"}, {"PlayStateChange 2"}, kOpen, 2, 3.0},
        ScriptCase{"PauseHolds", {A, "play", "advance 3", "pause", "advance 2"},
                   {"PlayStateChange 2", "PlayStateChange 1"}, kOpen, 1, 3.0},
        ScriptCase{"PauseTwiceReportsOnce", {A, "pause", "pause"}, {"PlayStateChange 1"}, kOpen, 1, 0.0},
        ScriptCase{"StopSeeksToStartBeforeItsState", {A, "play", "advance 3", "stop"},
                   {"PlayStateChange 2", "PositionChange 3 0", "PlayStateChange 0"}, kOpen, 0, 0.0},
        ScriptCase{"EndStopsAtTheDuration", {A, "play", "advance 11"},
                   {"PlayStateChange 2", "PlayStateChange 0", "EndOfStream"}, kOpen, 0, 10.0},
        ScriptCase{"PlayAfterTheEndStartsAgain", {A, "play", "advance 11", "play", "advance 1"},
                   {"PlayStateChange 2", "PlayStateChange 0", "EndOfStream", "PositionChange 10 0",
                    "PlayStateChange 2"},
                   kOpen, 2, 1.0},
        ScriptCase{"SeekBeyondTheEndIsClamped", {A, "seek 50"}, {"PositionChange 0 10"}, kOpen, 0, 10.0},
        ScriptCase{"SeekBeforeTheStartIsClamped", {A, "seek 4", "seek -5"},
                   {"PositionChange 0 4", "PositionChange 4 0"}, kOpen, 0, 0.0},
        ScriptCase{"RateSpeedsTheClock", {A, "rate 2", "play", "advance 2"}, {"PlayStateChange 2"}, kOpen, 2,
                   4.0},
        ScriptCase{"CommandsWithoutAMovieDoNothing", {"play", "pause", "stop", "seek 3"}, {}, kClosed, 0, 0.0},
        ScriptCase{"CloseStopsAndUnloads", {A, "play", "advance 2", "close"},
                   {"PlayStateChange 2", "PlayStateChange 0"}, kClosed, 0, 0.0},
        ScriptCase{"SecondMovieReplacesAPlayingOne", {A, "play", "advance 2", QStringLiteral("open ") + kMovieB},
                   {"PlayStateChange 2", "PlayStateChange 0"}, kOpen, 0, 0.0},
        ScriptCase{"MovieBreakingWhilePlayingEndsItsStream", {A, "play", "break decoder error"},
                   {"PlayStateChange 2", "PlayStateChange 0", "EndOfStream"}, kClosed, 0, 0.0},
        ScriptCase{"AutoStartPlaysOnOpen", {"autostart", A}, {"PlayStateChange 2"}, kOpen, 2, 0.0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PlayerControl, OpenSetsFileNameAndMovieProperties)
{
    Player p;
    p.control.SetFileName(kMovieB);
    EXPECT_EQ(p.control.FileName(), kMovieB);
    EXPECT_EQ(p.control.GetProperty(PlayerDispId::FileName).toString(), kMovieB);
    EXPECT_EQ(p.control.GetProperty(PlayerDispId::Duration).toDouble(), 20.0);
    EXPECT_EQ(p.control.GetProperty(PlayerDispId::SourceWidth).toInt(), 640);
    EXPECT_EQ(p.control.GetProperty(PlayerDispId::SourceHeight).toInt(), 360);
    EXPECT_EQ(p.control.GetProperty(PlayerDispId::ErrorDescription).toString(), QString());

    p.control.SetFileName(QString());
    EXPECT_EQ(p.control.FileName(), QString());
    EXPECT_EQ(p.control.Duration(), 0.0);
    EXPECT_EQ(p.control.SourceWidth(), 0);
    EXPECT_EQ(p.control.StreamCount(), 0);
}

TEST(PlayerControl, ThePictureIsMadeWhenTheFirstMovieOpens)
{
    Player p;
    EXPECT_EQ(p.control.picture(), nullptr);
    p.control.SetFileName(QString());
    p.control.SetFileName(QStringLiteral("movies/relative.avi")); // refused before the engine
    EXPECT_EQ(p.control.picture(), nullptr);

    p.control.SetFileName(kMovieA);
    QWidget* picture = p.control.picture();
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->parentWidget(), p.control.videoSurface());
    EXPECT_TRUE(picture->testAttribute(Qt::WA_TransparentForMouseEvents)); // input stays with the surface
    p.control.SetFileName(kMovieB);
    EXPECT_EQ(p.control.picture(), picture);
}

// Where the user sees the window but the display draws no picture, the picture's place
// says why, in the language of the moment; elsewhere it holds nothing.
TEST(PlayerControl, APictureTheDisplayCannotDrawLeavesANoticeInItsPlace)
{
    // LangStr is shared by the whole test program. The guard puts the text back on every return,
    // including the early one of a failed ASSERT.
    const QString before = LangStr[LangId::PictureUnavailable];
    const auto restore = qScopeGuard([before] { LangStr[LangId::PictureUnavailable] = before; });
    LangStr[LangId::PictureUnavailable] = QStringLiteral("No picture here");
    for (const bool unavailable : {false, true}) {
        Player p;
        // Set before the opening, because the picture and its notice are made with the first
        // movie; each round therefore needs a new Player.
        p.fake->setPictureUnavailable(unavailable);
        p.control.SetFileName(kMovieA);
        ASSERT_NE(p.control.picture(), nullptr);
        const auto* notice = p.control.picture()->findChild<QWidget*>(QStringLiteral("NoPictureNotice"));
        EXPECT_EQ(notice != nullptr, unavailable);
        if (!notice)
            continue;
        EXPECT_TRUE(notice->testAttribute(Qt::WA_TransparentForMouseEvents)); // input stays with the surface
        p.control.resize(320, 240);
        // grab() paints the control without showing it. The text is changed between the two grabs,
        // so the notice must look it up at each painting; a copy kept from its creation would give
        // two equal images.
        const QImage first = p.control.grab().toImage();
        LangStr[LangId::PictureUnavailable] = QStringLiteral("Brak obrazu");
        const QImage second = p.control.grab().toImage();
        EXPECT_NE(first, second) << "the notice does not follow the language";
        // Two different images could still include an empty one, so each is searched for a pixel
        // that is not black.
        for (const QImage& shown : {first, second}) {
            bool drawn = false;
            for (int y = 0; y < shown.height() && !drawn; ++y)
                for (int x = 0; x < shown.width() && !drawn; ++x)
                    drawn = shown.pixelColor(x, y) != QColor(Qt::black);
            EXPECT_TRUE(drawn) << "the notice is not drawn";
        }
    }
}

TEST(PlayerControl, RefusedOrFailedOpensLeaveNoMovieAndSayWhy)
{
    for (const QString& path : {QStringLiteral("/movies/missing.avi"), QStringLiteral("movies/a.avi"),
                                QStringLiteral("http://example.com/a.avi"), QStringLiteral("file:///movies/a.avi")}) {
        SCOPED_TRACE(path.toStdString());
        Player p;
        p.control.SetFileName(kMovieA);
        p.control.SetProperty(PlayerDispId::FileName, path);
        EXPECT_EQ(p.control.OpenState(), PlayerOpenState::Closed);
        EXPECT_EQ(p.control.FileName(), QString());
        EXPECT_FALSE(p.control.ErrorDescription().isEmpty());
        // Only absolute local paths reach the engine.
        const bool loaded = p.fake->calls().contains(QStringLiteral("load ") + path);
        EXPECT_EQ(loaded, path.startsWith(QLatin1Char('/')));

        p.control.SetFileName(kMovieA); // the next good file opens and clears the error
        EXPECT_EQ(p.control.OpenState(), PlayerOpenState::Open);
        EXPECT_EQ(p.control.ErrorDescription(), QString());
    }
}

TEST(PlayerControl, OpenGivesUpWhenTheEngineNeverAnswers)
{
    Player p;
    p.fake->setAnswersLoads(false);
    // SetFileName waits for the engine's answer, and 20 ms keeps that wait short. When it gives
    // up, the control also sends an unload, so the engine is not left with a load nobody waits
    // for.
    p.control.SetOpenTimeout(20);
    p.control.SetFileName(kMovieA);
    EXPECT_EQ(p.control.OpenState(), PlayerOpenState::Closed);
    EXPECT_FALSE(p.control.ErrorDescription().isEmpty());
    EXPECT_EQ(p.fake->calls(), QStringList({QStringLiteral("load ") + kMovieA, QStringLiteral("unload")}));
}

TEST(PlayerControl, OpenStartedWhileAnotherWaitsWins)
{
    Player p;
    p.fake->setAnswersLoads(false);
    // The timer fires inside the wait of SetFileName(kMovieA) below. The inner call opens B and
    // returns first; the outer one must then notice that a newer opening has taken over and leave
    // B alone, rather than time out and close it.
    QTimer::singleShot(0, &p.control, [&p] {
        p.fake->setAnswersLoads(true);
        p.control.SetFileName(kMovieB);
    });
    p.control.SetFileName(kMovieA);
    EXPECT_EQ(p.control.OpenState(), PlayerOpenState::Open);
    EXPECT_EQ(p.control.FileName(), kMovieB);
    EXPECT_EQ(p.control.Duration(), 20.0);
}

TEST(PlayerControl, DestroyedWhileOpeningReturnsSafely)
{
    auto* fake = new FakePlayerBackend;
    fake->setAnswersLoads(false);
    QPointer<TMediaPlayerNew> control = new TMediaPlayerNew(fake);
    // Fires while SetFileName is waiting, so the control is destroyed under its own running
    // method. After the wait that method must find out whether the object still exists before it
    // touches a member.
    QTimer::singleShot(0, [&control] { delete control; });
    control->SetFileName(kMovieA);
    EXPECT_TRUE(control.isNull());
}

// accepted tells whether the write was taken, not whether the value was kept unchanged: a volume
// of 300 is accepted and reads 0. read is checked after refused writes too, where the old value
// must remain.
struct PropertyCase {
    int id;
    QVariant written;
    bool accepted;
    QVariant read;
};

TEST(PlayerControl, PropertiesByNumberReadBackWhatWasWrittenWithinRange)
{
    // Volume is held to -10000..0 and balance to -10000..10000, while a rate of 0 falls back to 1
    // and display mode 5 to 0. Refused are values of the wrong type, writes to read-only
    // properties and the unknown number 9999, which reads as an invalid QVariant.
    const PropertyCase cases[] = {
        {PlayerDispId::Volume, -2500, true, -2500},
        {PlayerDispId::Volume, -20000, true, -10000},
        {PlayerDispId::Volume, 300, true, 0},
        {PlayerDispId::Volume, QStringLiteral("loud"), false, 0},
        {PlayerDispId::Balance, 10000, true, 10000},
        {PlayerDispId::Balance, -12000, true, -10000},
        {PlayerDispId::Rate, 1.5, true, 1.5},
        {PlayerDispId::Rate, 0.0, true, 1.0},
        {PlayerDispId::Mute, -1, true, true}, // a word bool's true
        {PlayerDispId::Mute, 0, true, false},
        {PlayerDispId::Mute, true, true, true},
        {PlayerDispId::EnableContextMenu, true, true, true},
        {PlayerDispId::AutoStart, true, true, true},
        {PlayerDispId::ShowControls, true, true, true},
        {PlayerDispId::DisplayMode, 1, true, 1},
        {PlayerDispId::DisplayMode, 5, true, 0},
        {PlayerDispId::CurrentPosition, 4.5, true, 4.5},
        {PlayerDispId::CurrentPosition, QStringLiteral("x"), false, 0.0},
        {PlayerDispId::OpenState, 0, false, PlayerOpenState::Open},
        {PlayerDispId::PlayState, 2, false, 0},
        {PlayerDispId::Duration, 1.0, false, 10.0},
        {PlayerDispId::SourceWidth, 1, false, 320},
        {PlayerDispId::SourceHeight, 1, false, 240},
        {PlayerDispId::ErrorDescription, QStringLiteral("x"), false, QString()},
        {PlayerDispId::StreamCount, 9, false, 2},
        {PlayerDispId::FileName, 7, false, kMovieA},
        {9999, 1, false, QVariant()},
    };
    for (const PropertyCase& c : cases) {
        SCOPED_TRACE(c.id);
        // A new control for each case, so a refused write is compared with the defaults and not
        // with what an earlier case left behind.
        Player p;
        p.control.SetFileName(kMovieA);
        EXPECT_EQ(p.control.SetProperty(c.id, c.written), c.accepted);
        EXPECT_EQ(p.control.GetProperty(c.id), c.read);
    }
}

TEST(PlayerControl, DisplayModeOneCountsInFrames)
{
    Player p;
    p.control.SetFileName(kMovieA);
    // At 25 frames a second 2 s is frame 50 and 10 s is 250 frames; going to frame 75 and back to
    // seconds gives 3. The event carries the unit in force at the jump, so it says 50 75 although
    // the mode has changed since.
    p.control.SetCurrentPosition(2.0);
    p.control.SetDisplayMode(1);
    EXPECT_DOUBLE_EQ(p.control.Duration(), 250.0);
    EXPECT_DOUBLE_EQ(p.control.CurrentPosition(), 50.0);
    p.control.SetCurrentPosition(75.0);
    p.control.SetDisplayMode(0);
    EXPECT_DOUBLE_EQ(p.control.CurrentPosition(), 3.0);
    EXPECT_EQ(p.log.lines.last(), QStringLiteral("PositionChange 50 75"));
}

TEST(PlayerControl, StreamsOfTheOpenMovie)
{
    Player p;
    FakeMovie movie;
    movie.streams = {{PlayerStream::Kind::Video, QStringLiteral("picture"), true},
                     {PlayerStream::Kind::Audio, QStringLiteral("Polish"), true},
                     {PlayerStream::Kind::Audio, QStringLiteral("English"), false},
                     {PlayerStream::Kind::Text, QStringLiteral("subs"), false}};
    p.fake->addMovie(QStringLiteral("/movies/dual.mkv"), movie);
    p.control.SetFileName(QStringLiteral("/movies/dual.mkv"));

    EXPECT_EQ(p.control.StreamCount(), 4);
    EXPECT_EQ(p.control.GetProperty(PlayerDispId::StreamCount).toInt(), 4);
    // The last entry, 0, is for index 4, one past the end: there the group reads as 0, the name as
    // empty and the selection as false.
    const quint32 groups[] = {TMediaPlayerNew::streamGroupCode("vids"), TMediaPlayerNew::streamGroupCode("auds"),
                              TMediaPlayerNew::streamGroupCode("auds"), TMediaPlayerNew::streamGroupCode("txts"), 0};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(p.control.StreamGroup(i), groups[i]) << i;
    EXPECT_EQ(TMediaPlayerNew::streamGroupCode("auds"), 0x73647561u); // 'a','u','d','s' in memory order
    EXPECT_EQ(p.control.StreamName(2), QStringLiteral("English"));
    EXPECT_EQ(p.control.StreamName(4), QString());

    // Selecting a stream replaces the one of its own kind: English turns Polish off, and the
    // picture stays selected.
    p.control.StreamSelect(2);
    EXPECT_TRUE(p.control.StreamSelected(0));
    EXPECT_FALSE(p.control.StreamSelected(1));
    EXPECT_TRUE(p.control.StreamSelected(2));
    EXPECT_FALSE(p.control.StreamSelected(4));
}

struct InputCase {
    const char* name;
    void (*act)(QWidget* surface);
    QStringList events;
};

TEST(PlayerControl, InputOnThePictureBecomesControlEvents)
{
    // The number after b is 1 for the left button, 2 for the right and 0 for none. MouseUp comes
    // before Click. The second press of a double click arrives as DblClick instead of MouseDown,
    // and its release gives a MouseUp but no Click.
    const InputCase cases[] = {
        {"click", [](QWidget* s) { QTest::mouseClick(s, Qt::LeftButton, Qt::ShiftModifier, QPoint(5, 6)); },
         {"MouseDown b1 shift 5,6", "MouseUp b1 shift 5,6", "Click b1 shift 5,6"}},
        {"right click",
         [](QWidget* s) { QTest::mouseClick(s, Qt::RightButton, {}, QPoint(7, 8)); },
         {"MouseDown b2 7,8", "MouseUp b2 7,8", "Click b2 7,8"}},
        {"release outside is no click",
         [](QWidget* s) {
             QTest::mousePress(s, Qt::LeftButton, {}, QPoint(5, 5));
             QTest::mouseRelease(s, Qt::LeftButton, {}, QPoint(500, 500));
         },
         {"MouseDown b1 5,5", "MouseUp b1 500,500"}},
        {"double click",
         [](QWidget* s) {
             QTest::mouseClick(s, Qt::LeftButton, {}, QPoint(3, 4));
             QTest::mouseDClick(s, Qt::LeftButton, {}, QPoint(3, 4));
             QTest::mouseRelease(s, Qt::LeftButton, {}, QPoint(3, 4));
         },
         {"MouseDown b1 3,4", "MouseUp b1 3,4", "Click b1 3,4", "DblClick b1 3,4", "MouseUp b1 3,4"}},
        {"move", [](QWidget* s) { QTest::mouseMove(s, QPoint(9, 10)); }, {"MouseMove b0 9,10"}},
        {"key", [](QWidget* s) { QTest::keyClick(s, Qt::Key_Space); }, {"KeyDown 32"}},
        {"focus",
         [](QWidget* s) {
             QFocusEvent focus(QEvent::FocusIn, Qt::MouseFocusReason);
             QApplication::sendEvent(s, &focus);
         },
         {"Enter"}},
    };
    for (const InputCase& c : cases) {
        SCOPED_TRACE(c.name);
        Player p;
        p.control.resize(320, 240);
        p.control.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&p.control));
        // Showing the window may log events of its own, such as Enter when it gets the focus, so
        // the log is emptied just before the input.
        p.log.lines.clear();
        c.act(p.control.videoSurface());
        EXPECT_EQ(p.log.lines, c.events);
    }
}

} // namespace

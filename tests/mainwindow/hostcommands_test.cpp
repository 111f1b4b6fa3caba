// Embedded mode with a recording host link: the host's commands, the reports to it, the
// video window on the host's rectangle, the relay and the keys the program ignores.
#include "platform/hostchannel.h"
#include "playback/formcontrolpanel.h"
#include "playback/formmp.h"
#include "support/movietestwindow.h"

#include <QAction>
#include <QApplication>
#include <QScreen>
#include <QKeyEvent>
#include <gtest/gtest.h>

namespace {

// Plays the part of an embedding host against the running program: frames put into a fake platform
// reach the program's own handlers, and the tests then read the windows, the fake engine and the
// frames sent back. The fixture has to make the host's window id known before it links, since
// linking to an unknown id leaves the program without a host. Sent frames and the video rectangle
// add up within a test, so the order of its commands matters.
constexpr quint32 RemoteControl = 55210;
constexpr qint64 Host = 0x2a00007;

class HostLinkWindow : public MovieWindowTest {
protected:
    void SetUp() override
    {
        MovieWindowTest::SetUp();
        // These ids must be known before InstallPluginAppMessage runs, which sets Host.Window to 0
        // for an id not in the set. Host + 1 is a second valid window for the tests that name
        // another host.
        platform.host.windows = {Host, Host + 1};
        startProgram();
        FormTavimor->Host.PluginMode = true;
        FormTavimor->Host.Window = Host;
        FormTavimor->Hosting->InstallPluginAppMessage();
        platform.host.sent.clear();
    }
    void TearDown() override
    {
        if (FormTavimor)
            FormTavimor->Host.PluginMode = false;
        MovieWindowTest::TearDown();
    }

    void command(qint64 code, qint64 value) { platform.host.deliver({RemoteControl, code, value, QByteArray()}); }
    QList<std::pair<qint64, qint64>> reports() const
    {
        QList<std::pair<qint64, qint64>> list;
        for (const InstanceFrame& f : platform.host.sent)
            if (f.message == RemoteControl)
                list << std::make_pair(f.wParam, f.lParam);
        return list;
    }
    // A failed ASSERT_EQ in here ends this helper but not the calling test, which goes on without
    // its movie.
    void openMovie(double duration)
    {
        const QString path = movie(QStringLiteral("film.avi"), FakeMovie{duration});
        // Here 199950 is the lParam that marks a list of files; as the wParam of a RemoteControl
        // frame the same number is a command, with value 12 to stop and 2 to close.
        platform.host.deliver({74, 0, 199950, path.toUtf8()}); // the host's list without a final "*"
        ASSERT_EQ(player().FileName(), path);
    }
};

TEST_F(HostLinkWindow, TheProgramLinksToAWindowOfTheDisplayOnly)
{
    EXPECT_EQ(platform.host.connectedTo, QList<qint64>{Host});
    FormTavimor->Host.Window = 4242; // no window of this display
    FormTavimor->Hosting->InstallPluginAppMessage();
    EXPECT_EQ(FormTavimor->Host.Window, 0);
    EXPECT_EQ(platform.host.connectedTo, QList<qint64>{Host});
    FormTavimor->Host.Send(199912, 1);
    EXPECT_TRUE(platform.host.sent.isEmpty()); // no host, no report
}

TEST_F(HostLinkWindow, HelloAndVolumeQueryAreAnsweredAtOnce)
{
    command(199902, 2);
    command(199902, 3);
    const QList<std::pair<qint64, qint64>> expected{{199901, qint64(FormTavimor->winId())},
                                                    {199914, FormTavimor->Ini.Volume}};
    EXPECT_EQ(reports(), expected);
}

TEST_F(HostLinkWindow, MovieCommandsWaitForAMovie)
{
    // The start may already have called the engine; after the clearing, an empty list proves that
    // none of the three commands reached it.
    engine().clearCalls();
    command(199954, 500);
    command(199955, -40);
    command(199950, 12);
    EXPECT_TRUE(engine().calls().isEmpty());

    openMovie(7200);
    // The value is a share of the duration in thousandths: 7200 s * 500 / 1000 = 3600 s.
    command(199954, 500);
    EXPECT_DOUBLE_EQ(player().CurrentPosition(), 3600);
    struct Case {
        qint64 perMille;
        double seconds;
    };
    for (const Case c : {Case{1500, 7200}, Case{-5, 0}, Case{1, 7.2}}) { // clamped to 0 .. 1000
        command(199954, c.perMille);
        EXPECT_DOUBLE_EQ(player().CurrentPosition(), c.seconds) << c.perMille;
    }

    // The volume is held to -100 .. 0, so 25 becomes 0 and -500 becomes -100. Reports add up over
    // the loop, so each round asks again with 199902 and reads the last one.
    for (const auto& [value, slider] : {std::pair{-40, -40}, {25, 0}, {-500, -100}}) {
        command(199955, value);
        command(199902, 3);
        EXPECT_EQ(reports().last(), std::make_pair(qint64(199914), qint64(slider))) << value;
        EXPECT_EQ(FormControlPanel->GetVolumePosition(), slider) << value;
    }

    // Moves away from the start first, so that position 0 afterwards must come from the stop.
    command(199954, 500);
    command(199950, 12); // stop
    EXPECT_EQ(player().PlayState(), PlayerPlayState::Stopped);
    EXPECT_DOUBLE_EQ(player().CurrentPosition(), 0);

    command(199950, 2); // close
    EXPECT_FALSE(FormTavimor->isMovieLoaded());
}

TEST_F(HostLinkWindow, RepeatAndFolderPlaybackFollowTheHost)
{
    // On comes first so that off is a real change. The value 5 shows that repeat does not need
    // exactly 1 to be on.
    for (const bool on : {true, false}) {
        command(199951, on ? 5 : 0);
        EXPECT_EQ(FormControlPanel->TBXItemRepeat->isChecked(), on);
        EXPECT_EQ(FormMP->TBXItemRepeat->isChecked(), on);
        command(199952, on ? 1 : 0);
        EXPECT_EQ(FormMP->TBXItemContFile->isChecked(), on);
    }
}

TEST_F(HostLinkWindow, TheVideoWindowTakesTheHostsRectangleOwnedByTheHost)
{
    command(199920, 10);
    EXPECT_TRUE(FormMP->isWindow());
    EXPECT_EQ(FormMP->geometry().topLeft(), QPoint(10, 50));
    // Each command replaces one value and keeps the other three: the starting top 50 and height
    // 400 last until 199921 and 199923 change them.
    command(199922, 320);
    EXPECT_EQ(FormMP->geometry(), QRect(10, 50, 320, 400));
    command(199921, 20);
    command(199923, 200);
    EXPECT_EQ(FormMP->geometry(), QRect(10, 20, 320, 200));
    EXPECT_TRUE(FormMP->isVisible());
    command(199903, 0);
    EXPECT_FALSE(FormMP->isVisible());
    command(199903, 1);
    EXPECT_TRUE(FormMP->isVisible());
    ASSERT_FALSE(platform.host.owners.isEmpty());
    EXPECT_EQ(platform.host.owners.last().first, FormMP);
    EXPECT_EQ(platform.host.owners.last().second, Host);
}

TEST_F(HostLinkWindow, TheRectangleIsKeptToTheScreens)
{
    const QRect screens = QGuiApplication::primaryScreen()->virtualGeometry();
    // Each row starts from the rectangle the row before it left, so rows cannot be reordered
    // alone. A position may lie up to one screen width or height either side of the screens'
    // origin, and a size stays between 1 and that of the screens. INT_MAX + 1 has to be clamped as
    // a 64-bit number: cut to int it would turn negative and give height 1.
    const struct {
        qint64 code, value;
        QRect geometry;
    } cases[] = {
        {199922, INT_MAX, QRect(100, 50, screens.width(), 400)},
        {199923, qint64(INT_MAX) + 1, QRect(100, 50, screens.width(), screens.height())},
        {199920, INT_MIN, QRect(screens.x() - screens.width(), 50, screens.width(), screens.height())},
        {199921, INT_MAX, QRect(screens.x() - screens.width(), screens.y() + screens.height(), screens.width(),
                                screens.height())},
        {199922, -5, QRect(screens.x() - screens.width(), screens.y() + screens.height(), 1, screens.height())},
    };
    for (const auto& c : cases) {
        command(c.code, c.value);
        EXPECT_EQ(FormMP->geometry(), c.geometry) << c.code << " " << c.value;
    }
}

TEST_F(HostLinkWindow, AMissingFileOfTheHostsListIsReportedToIt)
{
    platform.host.deliver({74, 0, 199950, QByteArray("/no/such/film.avi*")});
    EXPECT_EQ(reports(), (QList<std::pair<qint64, qint64>>{{199912, 50}}));
}

TEST_F(HostLinkWindow, TheProgramEndsWhenItsHostWindowIsGone)
{
    // Calls the timer's handler directly instead of waiting for the timer; the first look, with
    // the host still there, must leave the program running.
    FormTavimor->HostWatchTimerTimer();
    EXPECT_FALSE(FormTavimor->Life.Closing);
    platform.host.windows.remove(Host);
    FormTavimor->HostWatchTimerTimer();
    EXPECT_TRUE(FormTavimor->Life.Closing);
}

// Another start hands its arguments over only while the host's window exists: a copy
// whose host is gone (or never was) refuses them, so they open in a copy of their own,
// and ends at once rather than at the watch's next look.
struct HostGateCase {
    const char* name;
    qint64 window; // the host the copy has
    bool hostExists;
};
const HostGateCase HostGateCases[] = {{"host_here", Host, true}, {"host_window_gone", Host, false},
                                      {"no_host_ever", 0, false}};

void PrintTo(const HostGateCase& c, std::ostream* out)
{
    *out << c.name;
}

class HostGate : public HostLinkWindow, public ::testing::WithParamInterface<HostGateCase> {};

TEST_P(HostGate, ACopyWithoutItsHostTakesNoHandOverAndEnds)
{
    const HostGateCase& c = GetParam();
    FormTavimor->Host.Window = c.window;
    // Links while Host is still a known window; removing it afterwards makes a host that vanished,
    // unlike the row with 0, which had none.
    FormTavimor->Hosting->InstallPluginAppMessage();
    if (!c.hostExists)
        platform.host.windows.remove(Host);
    // Host + 1 is a known window, so a refusal is due to the copy's own host, not to the one the
    // new start names.
    EXPECT_EQ(platform.instances.offer({QStringLiteral("--plugin"), QString::number(Host + 1)}), c.hostExists);
    EXPECT_EQ(FormTavimor->Life.Closing, !c.hostExists);
}

INSTANTIATE_TEST_SUITE_P(Hosts, HostGate, ::testing::ValuesIn(HostGateCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(HostLinkWindow, MessagesOfTheHostsRangeGoBackToIt)
{
    const InstanceFrame relayed{199930, 7, 8, QByteArray()};
    platform.host.deliver(relayed);
    platform.host.deliver({199900, 1, 2, QByteArray()}); // outside the range
    // Comparing whole frames shows that wParam 7 and lParam 8 come back unchanged, and just once.
    EXPECT_EQ(platform.host.sent, QList<InstanceFrame>{relayed});
}

TEST_F(HostLinkWindow, KeysAreIgnored)
{
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
    QKeyEvent shortcut(QEvent::ShortcutOverride, Qt::Key_L, Qt::ControlModifier);
    QEvent other(QEvent::Paint);
    EXPECT_TRUE(FormTavimor->Host.TakesEvent(&press));
    EXPECT_TRUE(FormTavimor->Host.TakesEvent(&release));
    EXPECT_TRUE(FormTavimor->Host.TakesEvent(&shortcut));
    EXPECT_FALSE(FormTavimor->Host.TakesEvent(&other));
    FormTavimor->Host.PluginMode = false;
    EXPECT_FALSE(FormTavimor->Host.TakesEvent(&press));
}

TEST_F(HostLinkWindow, ASecondStartRetargetsOnlyToAWindowOfTheDisplay)
{
    // Unlike InstallPluginAppMessage, a refused retarget keeps the present host, and it sends
    // nothing.
    FormTavimor->Hosting->RetargetHost(4242);
    EXPECT_EQ(FormTavimor->Host.Window, Host);
    EXPECT_TRUE(reports().isEmpty());
    FormTavimor->WMCopyData(123458, 123456, EncodeArgumentList({QStringLiteral("--plugin"),
                                                                   QString::number(Host + 1)}));
    EXPECT_EQ(FormTavimor->Host.Window, Host + 1);
    EXPECT_EQ(platform.host.connectedTo.last(), Host + 1);
    EXPECT_EQ(reports(), (QList<std::pair<qint64, qint64>>{{199901, qint64(FormTavimor->winId())}}));
}

} // namespace

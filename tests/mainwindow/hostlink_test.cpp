// The link with an embedding host without a window: the host's rectangle and visibility,
// the reports that reach only a host of this display, and what embedded mode takes.
#include "mainwindow/hostlink.h"
#include "platform/instancechannel.h"
#include "support/fakeplatform.h"

#include <QKeyEvent>
#include <climits>
#include <gtest/gtest.h>

namespace {

// Drives a HostLink directly and checks its fields, its return values and the frames that arrive
// at a fake host channel. Start arguments and video commands are clamped to the same limits and
// end in one rectangle. Reports go out once embedded mode is on and the link has a known window as
// its host. The check of a start's command line needs no link, just the list of arguments.
const QRect Screens(0, 0, 1920, 1080);
constexpr qint64 HostWindow = 0x2a00007;

TEST(HostLink, TheArgumentsAndTheVideoCommandsKeepTheRectangleToTheScreens)
{
    HostLink link;
    // Left -10000 stops at -1920, one screen width before the origin, and width INT_MAX at the
    // screens' 1920; 20 and 300 fit and are kept.
    link.TakeArguments({true, HostWindow, -10000, 20, qint64(INT_MAX), 300, false}, Screens);
    EXPECT_TRUE(link.PluginMode);
    EXPECT_EQ(link.Window, HostWindow);
    EXPECT_EQ(link.Rectangle, (HostRectangle{-1920, 20, 1920, 300}));
    EXPECT_FALSE(link.Visible);

    // The rows share one link, so each geometry includes the rows before it: width 0 becomes 1 and
    // stays so to the end. Visible takes 3 as true.
    const struct {
        qint64 code, value;
        QRect geometry;
        bool visible;
    } cases[] = {
        {HostCommand::Left, 10, QRect(10, 20, 1920, 300), false},
        {HostCommand::Width, 0, QRect(10, 20, 1, 300), false}, // the window keeps a pixel
        {HostCommand::Top, -5000, QRect(10, -1080, 1, 300), false},
        {HostCommand::Height, 200, QRect(10, -1080, 1, 200), false},
        {HostCommand::Visible, 3, QRect(10, -1080, 1, 200), true},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(link.TakeVideoCommand(c.code, c.value, Screens)) << c.code;
        EXPECT_EQ(link.VideoGeometry(), c.geometry) << c.code;
        EXPECT_EQ(link.Visible, c.visible) << c.code;
    }
    for (const qint64 other : {HostCommand::Program, HostCommand::Seek, qint64(0)})
        EXPECT_FALSE(link.TakeVideoCommand(other, 7, Screens)) << other;
    // Commands that return false must leave the rectangle as the last row set it.
    EXPECT_EQ(link.VideoGeometry(), QRect(10, -1080, 1, 200));
}

TEST(HostLink, ReportsReachOnlyAHostWindowOfTheDisplay)
{
    ScopedFakePlatform platform;
    platform.host.windows = {HostWindow, HostWindow + 1};
    HostLink link;
    link.Window = HostWindow;
    link.Greet(5); // not embedded
    EXPECT_TRUE(platform.host.sent.isEmpty());

    link.PluginMode = true;
    link.Window = 4242; // no window of this display
    // Connect sets an unknown id to 0, so the failure report that follows goes nowhere.
    link.Connect();
    EXPECT_EQ(link.Window, 0);
    link.ReportOpenFailure();
    EXPECT_TRUE(platform.host.sent.isEmpty());
    EXPECT_TRUE(platform.host.connectedTo.isEmpty());

    // Retarget checks the id and connects by itself; no call of Connect is needed after it.
    EXPECT_FALSE(link.Retarget(4242));
    EXPECT_TRUE(link.Retarget(HostWindow));
    EXPECT_EQ(platform.host.connectedTo, QList<qint64>{HostWindow});
    link.Greet(5);
    link.ReportVolume(-40);
    link.ReportOpenFailure();
    const QList<InstanceFrame> expected{{55210, 199901, 5, {}}, {55210, 199914, -40, {}}, {55210, 199912, 50, {}}};
    EXPECT_EQ(platform.host.sent, expected);

    EXPECT_FALSE(link.HostGone());
    platform.host.windows.remove(HostWindow);
    EXPECT_TRUE(link.HostGone());
    // Id 0 counts as a host that is gone while embedded mode is on; with the mode off HostGone is
    // false even for this id.
    link.Window = 0; // embedded without any host
    EXPECT_TRUE(link.HostGone());
    link.PluginMode = false;
    EXPECT_FALSE(link.HostGone());
}

// An embedded start must name a window of the display as its host; any other start
// goes on.
TEST(HostLink, AnEmbeddedStartWithoutAHostWindowIsAStartError)
{
    ScopedFakePlatform platform;
    platform.host.windows = {HostWindow};
    // The 4242 of the second row passes because it does not follow --plugin; 44040199 is 0x2a00007
    // in decimal, the one known window.
    const struct {
        const char* line;
        const char* problem; // the start of the text, empty for none
    } cases[] = {
        {"tavimor", ""},
        {"tavimor film.avi 4242", ""},
        {"tavimor --plugin 44040199 10 20 300 200 1", ""}, // HostWindow
        {"tavimor --plugin", "--plugin needs the X11 id of the host's window"},
        {"tavimor --plugin 4242", "--plugin: \"4242\" is no window of this display"},
        {"tavimor --plugin 0 10 20", "--plugin: \"0\" is no window of this display"},
        {"tavimor --plugin window", "--plugin: \"window\" is no window of this display"},
    };
    for (const auto& c : cases) {
        const QString problem = HostStartProblem(QString::fromUtf8(c.line).split(u' '));
        // An empty expectation needs its own branch, since startsWith with an empty text is true
        // for any problem.
        if (*c.problem == 0)
            EXPECT_TRUE(problem.isEmpty()) << c.line << ": " << problem.toStdString();
        else
            EXPECT_TRUE(problem.startsWith(QLatin1String(c.problem))) << c.line << ": " << problem.toStdString();
    }
}

TEST(HostLink, EmbeddedModeTakesKeysAndShortcutsAndRelaysTheHostsRange)
{
    HostLink link;
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
    QKeyEvent shortcut(QEvent::ShortcutOverride, Qt::Key_L, Qt::ControlModifier);
    QEvent paint(QEvent::Paint);
    EXPECT_FALSE(link.TakesEvent(&press));
    link.PluginMode = true;
    EXPECT_TRUE(link.TakesEvent(&press));
    // A new event starts out accepted, so it is ignored first; otherwise isAccepted would hold
    // without TakesEvent doing anything.
    shortcut.ignore();
    EXPECT_TRUE(link.TakesEvent(&shortcut));
    EXPECT_TRUE(shortcut.isAccepted()); // no shortcut fires
    EXPECT_FALSE(link.TakesEvent(&paint));

    // Both ends, 199901 and 199999, belong to the range; their neighbours 199900 and 200000 do
    // not.
    for (const auto& [message, relayed] :
         {std::pair{199900u, false}, {199901u, true}, {199999u, true}, {200000u, false}, {55210u, false}})
        EXPECT_EQ(HostLink::Relayed({message, 0, 0, {}}), relayed) << message;
    EXPECT_TRUE(HostLink::IsRemoteControl({55210, 1, 2, {}}));
    EXPECT_TRUE(HostLink::IsHostFiles({InstanceMessage::CopyData, 0, InstanceMessage::HostFilesTag, {}}));
    EXPECT_FALSE(HostLink::IsHostFiles({InstanceMessage::CopyData, 0, InstanceMessage::HostFilesTag + 1, {}}));
}

} // namespace

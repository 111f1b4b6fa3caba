// Power actions by kind, the kind chosen in the options and the shutdown timer's steps.
#include "platform/powercontrol.h"
#include "settings/poweractions.h"
#include "support/fakeplatform.h"

#include <gtest/gtest.h>

namespace {

TEST(PowerActions, KindOfShutDownMapsToItsActionAndStrayValuesMeanPowerOff)
{
    // The number chosen in the options is not the kind DoPowerAction takes: choice 0 means
    // PowerOff, while kind 0 is LogOff and PowerOff is kind 2. The word "force" comes from the
    // true passed first.
    const struct {
        int chosen;
        const char* action;
    } cases[] = {
        {0, "PowerOff force"}, {1, "LogOff force"},     {2, "Reboot force"},   {3, "Suspend force"},
        {4, "Hibernate force"}, {5, "MonitorOff force"}, {6, "PowerOff force"}, {-1, "PowerOff force"},
        {1000, "PowerOff force"},
    };
    for (const auto& c : cases) {
        // A new fake for each case starts with no calls, so comparing with a one-entry list also
        // proves that no second action was made.
        ScopedFakePlatform platform;
        DoPowerAction(true, PowerKindOfShutDown(c.chosen));
        EXPECT_EQ(platform.power.calls, QStringList{QString::fromLatin1(c.action)}) << c.chosen;
    }
}

TEST(PowerActions, TheOptionsKeepThePreviousKindWhenNothingIsSelected)
{
    // -1 is no selection and 6 lies past the last choice, 5; both give back the previous kind.
    const struct {
        int selected;
        int previous;
        int stored;
    } cases[] = {{0, 3, 0}, {5, 3, 5}, {2, 0, 2}, {-1, 3, 3}, {6, 4, 4}};
    for (const auto& c : cases)
        EXPECT_EQ(ChosenKindOfShutDown(c.selected, c.previous), c.stored) << c.selected;
}

TEST(PowerActions, RefusedActionsReportFailureButMonitorOffAlwaysSucceeds)
{
    // Here a stray kind such as 200 ends at MonitorOff, not at PowerOff as a stray choice in the
    // options does.
    const struct {
        std::uint8_t kind;
        const char* action;
        bool result;
    } cases[] = {
        {0, "LogOff", false},   {1, "LogOff", false},     {2, "PowerOff", false},    {3, "Reboot", false},
        {4, "Suspend", false},  {5, "Hibernate", false},  {6, "MonitorOff", true},   {200, "MonitorOff", true},
    };
    for (const auto& c : cases) {
        ScopedFakePlatform platform;
        platform.power.result = false;
        EXPECT_EQ(DoPowerAction(false, c.kind), c.result) << int(c.kind);
        EXPECT_EQ(platform.power.calls, QStringList{QString::fromLatin1(c.action)}) << int(c.kind);
    }
}

TEST(PowerActions, TimerPressesStartAtTheFirstStepAndStepDownOnlyWhileTheMessageShows)
{
    // While the message shows, a press goes to the next lower multiple of 15: 120 and 119 both
    // give 105, and 3 gives 0. At 0 the timer starts at 120, message or not; any other value
    // without the message stays.
    const struct {
        int minutes;
        bool showing;
        int after;
    } cases[] = {
        {0, false, 120}, {0, true, 120},  {120, true, 105}, {119, true, 105}, {105, true, 90},
        {15, true, 0},   {3, true, 0},    {120, false, 120}, {7, false, 7},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NextShutdownTimerMinutes(c.minutes, c.showing), c.after) << c.minutes << ' ' << c.showing;
}

} // namespace

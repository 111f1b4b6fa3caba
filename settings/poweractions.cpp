// Power actions and the shutdown timer's steps.
#include "settings/poweractions.h"

#include "platform/powercontrol.h"
#include "platform/services.h"

// Turns numeric power kinds into platform actions and steps the shutdown timer. A stored choice
// has to go through PowerKindOfShutDown before its kind reaches DoPowerAction, since the two
// numberings differ.
bool DoPowerAction(bool force, std::uint8_t kind)
{
    PowerAction action = PowerAction::MonitorOff;
    switch (kind) {
    case 0:
    case PowerKind::LogOff: action = PowerAction::LogOff; break;
    case PowerKind::PowerOff: action = PowerAction::PowerOff; break;
    case PowerKind::Reboot: action = PowerAction::Reboot; break;
    case PowerKind::Suspend: action = PowerAction::Suspend; break;
    case PowerKind::Hibernate: action = PowerAction::Hibernate; break;
    default: break;
    }
    const bool done = Platform().power->perform(action, force);
    return action == PowerAction::MonitorOff || done;
}

std::uint8_t PowerKindOfShutDown(int kindOfShutDown)
{
    if (kindOfShutDown < 1 || kindOfShutDown > 5)
        return PowerKind::PowerOff;
    if (kindOfShutDown == 1)
        return PowerKind::LogOff;
    // Choices 2 to 5 lie one below their kinds: 2, restart, becomes Reboot, 3.
    return std::uint8_t(kindOfShutDown + 1);
}

int ChosenKindOfShutDown(int selectedIndex, int previous)
{
    return selectedIndex >= 0 && selectedIndex <= 5 ? selectedIndex : previous;
}

int NextShutdownTimerMinutes(int minutes, bool messageShowing)
{
    if (minutes <= 0)
        return ShutdownTimerSteps[0];
    if (!messageShowing)
        return minutes;
    // The steps descend, so the first one below minutes is the nearest: 50 gives 45, and 15 gives
    // 0, off.
    for (const int step : ShutdownTimerSteps)
        if (step < minutes)
            return step;
    return 0;
}

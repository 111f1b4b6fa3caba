#pragma once
// Power actions and the steps of the shutdown timer.

#include <cstdint>

// Power-action kinds: 0 and 1 log off, 2 power off, 3 restart, 4 suspend, 5 hibernate,
// 6 and above turn the monitor off.
namespace PowerKind {
enum : std::uint8_t { LogOff = 1, PowerOff = 2, Reboot = 3, Suspend = 4, Hibernate = 5, MonitorOff = 6 };
}

// Performs a power action of the given kind through the platform's power control. True
// when the system took it; monitor off always counts as done.
bool DoPowerAction(bool force, std::uint8_t kind);

// The power-action kind of the choice in the options ([Settings] KindOfShutDown: 0
// power off, 1 log off, 2 restart, 3 suspend, 4 hibernate, 5 monitor off). A stored
// value outside 0 to 5 means the default, power off.
std::uint8_t PowerKindOfShutDown(int kindOfShutDown);

// The KindOfShutDown the options store for the list's selected item: its index, or the
// previous value when nothing (or no item of the six) is selected.
int ChosenKindOfShutDown(int selectedIndex, int previous);

// The steps of the shutdown timer in minutes, from the longest down to off.
inline constexpr int ShutdownTimerSteps[] = {120, 105, 90, 75, 60, 45, 30, 15, 0};

// The minutes after a press of the timer command: off goes to the first step; a running
// timer steps down to the next step below its minutes only while the timer's message is
// showing (otherwise the press only shows the minutes left).
int NextShutdownTimerMinutes(int minutes, bool messageShowing);

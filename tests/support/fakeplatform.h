/*
 * Swaps in a whole set of fakes on construction and puts the previous set back on destruction,
 * with each fake open to the test as a member. Nested objects must end in reverse order, since
 * each one restores the set it found.
 */
#pragma once
// Fresh recording fakes of the desktop services for one test; the services in use
// before come back when it ends.

#include "platform/crashresumeentry.h"
#include "platform/displaysettings.h"
#include "platform/filetypes.h"
#include "platform/globalhotkey.h"
#include "platform/hostchannel.h"
#include "platform/instancechannel.h"
#include "platform/powercontrol.h"
#include "platform/processpriority.h"
#include "platform/screensaver.h"
#include "platform/services.h"
#include "platform/speechlink.h"
#include "platform/trayicon.h"
#include "platform/windowcontrol.h"
// Keep-awake key and address opener.
#include "platform/keepawake.h"
#include "platform/urlopener.h"

struct ScopedFakePlatform {
    ScopedFakePlatform()
    {
        // The pointers are matched by position, so their order has to follow PlatformServices. The
        // fakes are already constructed when this body runs.
        m_old = SetPlatformServices({&screenSaver, &hotKey, &fileTypes, &priority, &windows, &crashResume, &instances,
                                     &speech, &power, &trayIcon, &displays, &host,
                                     &keepAwake, &urls});
    }
    // Runs before the members are destroyed, so the services in use stop pointing at these fakes
    // while they still exist.
    ~ScopedFakePlatform() { SetPlatformServices(m_old); }
    ScopedFakePlatform(const ScopedFakePlatform&) = delete;
    ScopedFakePlatform& operator=(const ScopedFakePlatform&) = delete;

    FakeScreenSaverInhibitor screenSaver;
    FakeGlobalHotKey hotKey;
    FakeFileTypeRegistry fileTypes;
    FakeProcessPriority priority;
    FakeWindowControl windows;
    FakeCrashResumeEntry crashResume;
    FakeInstanceChannel instances;
    FakeSpeechLink speech;
    FakePowerControl power;
    FakeTrayIcon trayIcon;
    FakeDisplaySettings displays;
    FakeHostChannel host;
    FakeKeepAwakeKey keepAwake;
    FakeUrlOpener urls;

private:
    PlatformServices m_old;
};

// The table of desktop services.
#include "platform/services.h"

#include "platform/crashresumeentry.h"
#include "platform/displaysettings.h"
#include "platform/filetypes.h"
#include "platform/globalhotkey.h"
#include "platform/hostchannel.h"
#include "platform/instancechannel.h"
#include "platform/powercontrol.h"
#include "platform/processpriority.h"
#include "platform/screensaver.h"
#include "platform/speechlink.h"
#include "platform/trayicon.h"
#include "platform/windowcontrol.h"
// Keep-awake key and address opener.
#include "platform/keepawake.h"
#include "platform/urlopener.h"

namespace {

PlatformServices& table()
{
    static FakeScreenSaverInhibitor screenSaver;
    static FakeGlobalHotKey hotKey;
    static FakeFileTypeRegistry fileTypes;
    static FakeProcessPriority priority;
    static FakeWindowControl windows;
    static FakeCrashResumeEntry crashResume;
    static FakeInstanceChannel instances;
    static FakeSpeechLink speech;
    static FakePowerControl power;
    static FakeTrayIcon trayIcon;
    static FakeDisplaySettings displays;
    static FakeHostChannel host;
    static FakeKeepAwakeKey keepAwake;
    static FakeUrlOpener urls;
    static PlatformServices services{&screenSaver, &hotKey,      &fileTypes, &priority, &windows,
                                     &crashResume, &instances, &speech,    &power, &trayIcon, &displays,
                                     &host,        &keepAwake, &urls};
    return services;
}

template <typename T>
void take(T*& slot, T* service)
{
    if (service)
        slot = service;
}

} // namespace

PlatformServices& Platform()
{
    return table();
}

PlatformServices SetPlatformServices(const PlatformServices& services)
{
    PlatformServices& current = table();
    const PlatformServices old = current;
    take(current.screenSaver, services.screenSaver);
    take(current.hotKey, services.hotKey);
    take(current.fileTypes, services.fileTypes);
    take(current.priority, services.priority);
    take(current.windows, services.windows);
    take(current.crashResume, services.crashResume);
    take(current.instances, services.instances);
    take(current.speech, services.speech);
    take(current.power, services.power);
    take(current.trayIcon, services.trayIcon);
    take(current.displays, services.displays);
    take(current.host, services.host);
    take(current.keepAwake, services.keepAwake);
    take(current.urls, services.urls);
    return old;
}

void UseLinuxPlatformServices()
{
    // They live until the process ends and are never destroyed: the display and bus
    // connections they use are gone by then. The screen saver's hold is released by the
    // main window at close, and by the bus when the process dies; the X server drops
    // the key grab with the connection.
    SetPlatformServices({new DBusScreenSaverInhibitor, new XcbGlobalHotKey, new XdgFileTypeRegistry,
                         new LinuxProcessPriority, new X11WindowControl, new XdgCrashResumeEntry,
                         new LocalInstanceChannel, new TextToSpeechLink, new LogindPowerControl, new QtTrayIcon, new XRandrDisplaySettings,
                         new LocalHostChannel, new XTestKeepAwakeKey, new DesktopUrlOpener});
}

#pragma once
// The desktop services the program uses, reached through one table so that tests run
// the program against recording fakes. Until main() installs the real services the
// table holds fakes: nothing in a test inhibits the screen saver, grabs a key, writes
// the user's file types or autostart entries, changes the process priority, speaks or
// powers off for real.
//
// A new facility: an interface with its Linux implementation and a recording fake in
// platform/, one entry here (its fake in the default table, its Linux part in
// UseLinuxPlatformServices), and its fake in tests/support/fakeplatform.h.

class CrashResumeEntry;
class DisplaySettings;
class FileTypeRegistry;
class GlobalHotKey;
class HostChannel;
class InstanceChannel;
class PowerControl;
class ProcessPriority;
class ScreenSaverInhibitor;
class SpeechChannel;
class TrayIcon;
class WindowControl;
// Keep-awake key and the desktop's address opener.
class KeepAwakeKey;
class UrlOpener;

struct PlatformServices {
    ScreenSaverInhibitor* screenSaver = nullptr;
    GlobalHotKey* hotKey = nullptr;
    FileTypeRegistry* fileTypes = nullptr;
    ProcessPriority* priority = nullptr;
    WindowControl* windows = nullptr;
    CrashResumeEntry* crashResume = nullptr;
    InstanceChannel* instances = nullptr;
    SpeechChannel* speech = nullptr;
    PowerControl* power = nullptr;
    // The notification-area icon and the taskbar entry.
    TrayIcon* trayIcon = nullptr;
    DisplaySettings* displays = nullptr;
    // The link with a program that embeds the player.
    HostChannel* host = nullptr;
    // The keep-awake Shift tap and the opener of help pages, web and mail addresses.
    KeepAwakeKey* keepAwake = nullptr;
    UrlOpener* urls = nullptr;
};

// The services in use; every entry is set.
PlatformServices& Platform();

// Replaces the table (entries left null keep the current service). Returns the old table.
PlatformServices SetPlatformServices(const PlatformServices& services);

// The real Linux services; main() installs them once, after the application object.
void UseLinuxPlatformServices();

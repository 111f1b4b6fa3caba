#pragma once
// The desktop services the program uses, reached through one table so that tests run
// the program against recording fakes. Until main() installs the real services the
// table holds fakes: nothing in a test inhibits the screen saver, grabs a key, writes
// the user's file types, changes the process priority, speaks or powers off for real.

class FileTypeRegistry;
class GlobalHotKey;
class PowerControl;
class ProcessPriority;
class ScreenSaverInhibitor;
class SpeechLink;
class WindowControl;

struct PlatformServices {
    ScreenSaverInhibitor* screenSaver = nullptr;
    GlobalHotKey* hotKey = nullptr;
    FileTypeRegistry* fileTypes = nullptr;
    ProcessPriority* priority = nullptr;
    WindowControl* windows = nullptr;
    SpeechLink* speech = nullptr;
    PowerControl* power = nullptr;
};

// The services in use; every entry is set.
PlatformServices& Platform();

// Replaces the table (entries left null keep the current service). Returns the old table.
PlatformServices SetPlatformServices(const PlatformServices& services);

// The real Linux services; main() installs them once, after the application object.
void UseLinuxPlatformServices();

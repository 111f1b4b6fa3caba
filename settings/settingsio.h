#pragma once
// Loading all settings into the records and saving them back. Every key of the key
// table that a record member holds is read with its default (a missing store gives the
// defaults) or written by its save class.

#include "engine/enginehost.h"
#include "platform/core/textfile.h"

#include <QString>

struct TAppInfo;
struct TIni;

// The key under which the settings live; the first showing sets it before the load.
extern QString SettingsRegistryKey;

// What the loader found of the store's file.
struct StoreReading {
    QString path;
    // Why it could not be read: None when it was, Missing when there is none (a first
    // start); any other problem means the store was refused and its defaults are in use.
    TextFile::ReadProblem problem = TextFile::ReadProblem::None;
    bool refused() const;
};

// Reads every setting from the store chosen by ini.Keep_Settings_in_system_Registry
// into the records and hands the engine its options; the run count goes up by one. The
// names of the language file and the icon theme must be plain file names and the skin
// must lie in the skins folder; any other stored name reads as none. A store whose file
// is refused gives the defaults, as a missing one does; the result says so.
StoreReading LoadSettings(TIni& ini, TAppInfo& app);
// The same, then the engine's options from the loaded records (ApplyEngineOptions).
StoreReading LoadSettings(TIni& ini, TAppInfo& app, EngineOptions& engineOptions);

// A stored file name that names a file inside its folder (no folder part, not "." or
// ".."), else empty.
QString PlainFileName(const QString& stored);
// A stored skin: the plain name of a file in the skins folder, given alone or with the
// folder "skins" in front (as another install may have stored it); else empty.
QString SkinName(const QString& stored);

// The engine's options from the settings records.
EngineOptions EngineOptionsFrom(const TIni& ini, const TAppInfo& app);
// Hands the engine's options (held by their owner, the main window) the values of the
// settings records. Loading the settings calls it; so does anything else that changes one
// of them (the options window), so a changed option always reaches the engine.
void ApplyEngineOptions(EngineOptions& options, const TIni& ini, const TAppInfo& app);

// Why the settings could not be written: the store's file, and the cause the system gave
// or the program's text from ini.LanguageFile.
struct SettingsNotSaved {
    QString path;
    QString cause;
};

// Writes the settings back: the state of the run always, the preferences only with
// saveAll (those the options dialog does not own only when not fromOptions), the
// picture and subtitle-layout values only with saveVideo. The window bounds are written
// only when ini.WindowState is 0 (normal), a top above -2500 as top + 5000. In embedded
// mode nothing is written. False, saying why in *failure, when the store could not be
// written; it then keeps its previous contents. A store file the program could not read is
// never written over, and a store larger than the program reads back
// (TextFile::MaxTextFileBytes) is never written.
bool SaveSettings(const TIni& ini, const TAppInfo& app, bool saveAll, bool saveVideo, bool fromOptions,
                  SettingsNotSaved* failure = nullptr);

// The save of the state of the run (nothing in embedded mode); errors are only logged.
void SaveSessionSettings(const TIni& ini, const TAppInfo& app);
// Writes a failed save of the settings to the program's log.
void LogSettingsNotSaved(const SettingsNotSaved& failure);

// Loading and saving all settings.
#include "settings/settingsio.h"

#include "settings/settingsstore.h"

QString SettingsRegistryKey;

namespace {

bool savedNow(SaveClass saved, bool saveAll, bool saveVideo, bool fromOptions)
{
    switch (saved) {
    case SaveClass::Always:
    case SaveClass::AlwaysNeverRead: return true;
    case SaveClass::All: return saveAll;
    case SaveClass::Video: return saveVideo;
    case SaveClass::AllAndVideo: return saveAll || saveVideo;
    case SaveClass::AllMenuOnly: return saveAll && !fromOptions;
    }
    return false;
}

} // namespace

void LoadSettings(TIni& ini, TAppInfo& app)
{
    const SettingsStore store(ini.Keep_Settings_in_system_Registry);
    for (const SettingKey& key : settingKeys())
        store.load(key, ini, app);
    app.ExecuteCount = QString::number(app.ExecuteCount.trimmed().toLongLong() + 1);
    ApplyEngineOptions(ini, app);
}

EngineOptions EngineOptionsFrom(const TIni& ini, const TAppInfo& app)
{
    EngineOptions options;
    options.LetItalic = ini.LetItalic;
    options.LetItalicAster = ini.LetItalicAster;
    options.LetItalicHash = ini.LetItalicHash;
    options.Among50Chars = ini.Among50Chars;
    options.AdditionalPlus = ini.AdditionalPlus;
    options.HideTimeDifferent = ini.HideTimeDifferent;
    options.SAMIIgnoreEmptyLines = app.SAMIIgnoreEmptyLines;
    options.SAMIDeleteSAMICodes = app.SAMIDeleteSAMICodes;
    options.SAMIhideTimeAsEmptyLine = app.SAMIhideTimeAsEmptyLine;
    return options;
}

void ApplyEngineOptions(const TIni& ini, const TAppInfo& app)
{
    engineOptions = EngineOptionsFrom(ini, app);
}

bool SaveSettings(const TIni& ini, const TAppInfo& app, bool saveAll, bool saveVideo, bool fromOptions,
                  QString* error)
{
    SettingsStore store(ini.Keep_Settings_in_system_Registry);
    for (const SettingKey& key : settingKeys())
        if (savedNow(key.saved, saveAll, saveVideo, fromOptions))
            store.save(key, ini, app);
    // The version stored is the one running now, whatever was loaded. FirstStart is written
    // from the record: it stays set until the first start has offered the file associations.
    store.StoreWriteString(QStringLiteral("Settings"), QStringLiteral("LastTavimorVersion"), app.BuildVersion);
    // The running time of this run is added only to what is stored, so repeated saves do
    // not count it twice.
    store.StoreWriteFloat(QStringLiteral("Statistics"), QStringLiteral("WorkingTime"),
                          app.WorkingTime + double(app.RunSeconds()));
    return store.flush(error);
}

void SaveSessionSettings(const TIni& ini, const TAppInfo& app)
{
    // Run by the program itself (checkpoints, closing): a failure is only logged.
    QString error;
    if (!app.PluginMode && !SaveSettings(ini, app, false, false, false, &error))
        qWarning("Settings not saved: %s", qPrintable(error));
}

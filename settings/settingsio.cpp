// Loading and saving all settings.
#include "settings/settingsio.h"

#include "language/fileproblem.h"
#include "settings/settingsstore.h"
#include "settings/statistics.h"

#include <QDir>
#include <algorithm>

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

// The four keys of the main window's bounds.
bool isWindowBound(const SettingKey& key)
{
    if (qstrcmp(key.section, "Window") != 0)
        return false;
    for (const char* bound : {"Left", "Top", "Height", "Width"})
        if (qstrcmp(key.key, bound) == 0)
            return true;
    return false;
}

} // namespace

QString PlainFileName(const QString& stored)
{
    const bool plain = !stored.contains(u'/') && !stored.contains(u'\\') && stored != QLatin1String(".")
                       && stored != QLatin1String("..")
                       && std::none_of(stored.begin(), stored.end(), [](QChar c) { return c.unicode() < 0x20; });
    return plain ? stored : QString();
}

QString SkinName(const QString& stored)
{
    // A skin named with its folder ("skins\blue.bmp", or a full path from another
    // install) stands for the file of that name in the skins folder.
    QStringList parts = QString(stored).replace(u'\\', u'/').split(u'/');
    const QString name = parts.takeLast();
    if (!parts.isEmpty() && parts.last().compare(QLatin1String("skins"), Qt::CaseInsensitive) != 0)
        return QString();
    return PlainFileName(name);
}

bool StoreReading::refused() const
{
    return SettingsStore::refused(problem);
}

StoreReading LoadSettings(TIni& ini, TAppInfo& app)
{
    const SettingsStore store(ini.Keep_Settings_in_system_Registry);
    for (const SettingKey& key : settingKeys())
        if (key.saved != SaveClass::AlwaysNeverRead)
            store.load(key, ini, app);
    // File names stay inside their folders; anything else is no choice at all.
    ini.LanguageFile = PlainFileName(ini.LanguageFile);
    ini.ExternalIconTheme = PlainFileName(ini.ExternalIconTheme);
    ini.SkinFileName = SkinName(ini.SkinFileName);
    app.ExecuteCount = CountedOnce(app.ExecuteCount);
    return {store.fileName(), store.readProblem()};
}

StoreReading LoadSettings(TIni& ini, TAppInfo& app, EngineOptions& engineOptions)
{
    const StoreReading reading = LoadSettings(ini, app);
    ApplyEngineOptions(engineOptions, ini, app);
    return reading;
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

void ApplyEngineOptions(EngineOptions& options, const TIni& ini, const TAppInfo& app)
{
    options = EngineOptionsFrom(ini, app);
}

bool SaveSettings(const TIni& ini, const TAppInfo& app, bool saveAll, bool saveVideo, bool fromOptions,
                  SettingsNotSaved* failure)
{
    // Embedded in a host, the program leaves the user's settings as they are.
    if (app.PluginMode)
        return true;
    SettingsStore store(ini.Keep_Settings_in_system_Registry);
    const auto fail = [&](const QString& cause) {
        if (failure)
            *failure = {store.fileName(), cause};
        return false;
    };
    const auto refuse = [&](const char* why) { return fail(MainWindowText(why, ini.LanguageFile)); };
    // A store that could not be read (kept for the user to look at) is not replaced.
    if (SettingsStore::refused(store.readProblem()))
        return refuse("StoreKeptUnread");
    // The bounds are those of the normal state: a maximized or minimized window leaves
    // the stored ones as they are.
    const bool normalWindow = ini.WindowState == 0;
    for (const SettingKey& key : settingKeys())
        if (savedNow(key.saved, saveAll, saveVideo, fromOptions) && (normalWindow || !isWindowBound(key)))
            store.save(key, ini, app);
    // A window parked far above the screen (embedded mode puts it at -5000) is stored
    // back where it came from.
    if (normalWindow && ini.WindowTop < -2500)
        store.StoreWriteInteger(QStringLiteral("Window"), QStringLiteral("Top"), ini.WindowTop + 5000);
    // The version stored is the one running now, whatever was loaded. FirstStart is written
    // from the record: it stays set until the first start has offered the file associations.
    store.StoreWriteString(QStringLiteral("Settings"), QStringLiteral("LastTavimorVersion"), app.BuildVersion);
    // The running time of this run is added only to what is stored, so repeated saves do
    // not count it twice.
    store.StoreWriteFloat(QStringLiteral("Statistics"), QStringLiteral("WorkingTime"),
                          app.WorkingTime + double(app.RunSeconds()));
    // A store the next start would refuse to read is not written at all.
    if (store.savedSize() > TextFile::MaxTextFileBytes)
        return refuse("StoreTooLarge");
    QString cause;
    return store.flush(&cause) || fail(cause);
}

void SaveSessionSettings(const TIni& ini, const TAppInfo& app)
{
    // Run by the program itself (checkpoints, closing): a failure is only logged.
    SettingsNotSaved failure;
    if (!SaveSettings(ini, app, false, false, false, &failure))
        LogSettingsNotSaved(failure);
}

void LogSettingsNotSaved(const SettingsNotSaved& failure)
{
    qWarning("Settings not saved: %s: %s", qPrintable(QDir::toNativeSeparators(failure.path)),
             qPrintable(failure.cause));
}

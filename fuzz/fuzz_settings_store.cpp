// Any bytes as the user's settings store load into the settings record without harm,
// and what is saved from the record is a fixed point: loading and saving it again
// changes no value (ranges are clamped once, on the first reading).
#include "fuzz/fuzzing.h"
#include "settings/settingkeys.h"
#include "settings/settingsstore.h"
#include "settings/tappinfo.h"
#include "settings/tini.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QVariant>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace {

void loadAll(const SettingsStore& store, TIni& ini, TAppInfo& app)
{
    for (const SettingKey& key : settingKeys())
        store.load(key, ini, app);
}

void saveAll(SettingsStore& store, const TIni& ini, const TAppInfo& app)
{
    for (const SettingKey& key : settingKeys())
        store.save(key, ini, app);
}

std::vector<QVariant> values(const SettingsStore& store)
{
    std::vector<QVariant> out;
    for (const SettingKey& key : settingKeys())
        out.push_back(store.read(key));
    return out;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static QTemporaryDir config(FuzzScratchFolder());
    static const bool placed = qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit()) &&
                               QDir().mkpath(QFileInfo(SettingsStore::registryFilePath()).absolutePath());
    check(placed);

    QFile file(SettingsStore::registryFilePath());
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return 0;
    file.write(reinterpret_cast<const char*>(data), qint64(size));
    file.close();

    SettingsStore store(true);
    TIni ini;
    TAppInfo app;
    loadAll(store, ini, app);
    saveAll(store, ini, app);
    const std::vector<QVariant> first = values(store);

    TIni ini2;
    TAppInfo app2;
    loadAll(store, ini2, app2);
    saveAll(store, ini2, app2);
    check(values(store) == first);
    return 0;
}

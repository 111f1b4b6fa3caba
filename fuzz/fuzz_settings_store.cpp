// Any bytes as the user's settings store load into the settings record without harm,
// and what is saved from the record is a fixed point: loading and saving it again
// changes no value (ranges are clamped once, on the first reading). Each run takes the
// keys its text holds and a share of the others.
#include "fuzz/fuzzing.h"
#include "platform/core/inifile.h"
#include "platform/core/textfile.h"
#include "settings/settingkeys.h"
#include "settings/settingsstore.h"
#include "settings/tappinfo.h"
#include "settings/tini.h"

#include <QHash>
#include <QVariant>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace {

// The keys a run goes through: those the text holds, and every stride-th other one from
// the first byte on, so that each run stays short and every key is taken over many runs.
std::vector<const SettingKey*> keysOf(const QString& text, uint8_t pick)
{
    // The table's keys by lower-case section name, made once.
    static const QHash<QString, std::vector<size_t>> bySection = [] {
        QHash<QString, std::vector<size_t>> out;
        const auto table = settingKeys();
        for (size_t i = 0; i < table.size(); ++i)
            out[QString::fromLatin1(table[i].section).toLower()].push_back(i);
        return out;
    }();
    const auto table = settingKeys();
    std::vector<bool> taken(table.size());
    const int stride = 16 + pick % 16;
    for (size_t i = 0; i < table.size(); ++i)
        taken[i] = int(i) % stride == pick % stride;
    IniFile file;
    file.setText(text);
    for (const QString& section : file.sections())
        for (size_t i : bySection.value(section.toLower()))
            taken[i] = taken[i] || file.valueExists(section, QString::fromLatin1(table[i].key));
    std::vector<const SettingKey*> keys;
    for (size_t i = 0; i < table.size(); ++i)
        if (taken[i])
            keys.push_back(&table[i]);
    return keys;
}

void loadAll(const SettingsStore& store, const std::vector<const SettingKey*>& keys, TIni& ini, TAppInfo& app)
{
    for (const SettingKey* key : keys)
        store.load(*key, ini, app);
}

void saveAll(SettingsStore& store, const std::vector<const SettingKey*>& keys, const TIni& ini, const TAppInfo& app)
{
    for (const SettingKey* key : keys)
        store.save(*key, ini, app);
}

std::vector<QVariant> values(const SettingsStore& store, const std::vector<const SettingKey*>& keys)
{
    std::vector<QVariant> out;
    for (const SettingKey* key : keys)
        out.push_back(store.read(*key));
    return out;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The store's file is read the way the text layer reads it, then kept in memory: the
    // disk is left out so that a run costs the parsing, not a write and a rename.
    TextFormat format;
    const QString text = TextFile::decode(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)), format);
    SettingsStore store(true, text);
    const std::vector<const SettingKey*> keys = keysOf(text, size ? data[0] : 0);
    TIni ini;
    TAppInfo app;
    loadAll(store, keys, ini, app);
    saveAll(store, keys, ini, app);
    const std::vector<QVariant> first = values(store, keys);

    TIni ini2;
    TAppInfo app2;
    loadAll(store, keys, ini2, app2);
    saveAll(store, keys, ini2, app2);
    check(values(store, keys) == first);
    return 0;
}

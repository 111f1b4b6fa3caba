#pragma once
// The table of every key of the settings store: its section, name, type, default, when
// the saver writes it, the range its value must lie in (where it has one) and the member
// of TIni or TAppInfo that holds it at run time (where one does). The store
// (settingsstore.h) is the one piece of code that reads this table.

#include "settings/tappinfo.h"
#include "settings/tini.h"

#include <QString>
#include <QStringList>
#include <QAnyStringView>
#include <QVariant>
#include <span>
#include <variant>

enum class SettingType { String, Integer, Flag, Float };

// When the saver writes a key.
enum class SaveClass {
    Always,          // at every save: the state of the run
    All,             // only when all preferences are saved
    Video,           // only when the video settings are saved
    AllAndVideo,     // in both of these cases
    AllMenuOnly,     // when all preferences are saved by the menu command, not by the options dialog
    AlwaysNeverRead, // at every save; nothing reads it
};

// The record member that holds a key's value: a function that returns a reference to it.
template <class T>
using SettingAccessor = T& (*)(TIni&, TAppInfo&);
using SettingMember = std::variant<std::monostate, SettingAccessor<bool>, SettingAccessor<int>,
                                   SettingAccessor<float>, SettingAccessor<double>,
                                   SettingAccessor<QString>, SettingAccessor<QStringList>>;

// The values a key may hold; the options dialog accepts only these, and the loader brings
// a stored value outside them back in. Integer keys: inclusive bounds; a value read
// outside them is clamped to them, or, for keys whose values are codes or counts, reads
// as one fixed value. Float keys: only numbers above 0 where aboveZero is set; any
// other reads as the default.
struct SettingRange {
    bool limited = false;
    int min = 0;
    int max = 0;
    bool codes = false;
    int outside = 0; // what a code outside the bounds reads as
    bool aboveZero = false;
};

// Whether the value lies in the range; an unlimited range holds every value.
bool InSettingRange(const SettingRange& range, double value);

struct SettingKey {
    const char* section;
    const char* key;
    SettingType type;
    double number;    // default of integer, flag and float keys
    const char* text; // default of string keys; nullptr stands for today's date
    SaveClass saved;
    SettingMember member;
    SettingRange range;

    bool hasMember() const { return !std::holds_alternative<std::monostate>(member); }
};

// Every named key, section by section in the order the loader first reads them.
std::span<const SettingKey> settingKeys();

// The key of that section and name (both matched ignoring case); nullptr when none.
const SettingKey* findSettingKey(QAnyStringView section, QAnyStringView key);

// The range of the key of that section and name; an unlimited one for an unknown key.
SettingRange settingRange(QAnyStringView section, QAnyStringView key);

// The value a key takes when the store does not hold it: QString, int, bool or double.
QVariant settingDefault(const SettingKey& key);

// Sections that hold numbered entries beside their named keys: the stored playlist
// ("p0", "p1", ...) and the user's extra movie extensions ("0", "1", ...).
struct NumberedEntries {
    const char* section;
    const char* prefix;
    std::span<const char* const> defaults; // defaults of the first entries; later ones are empty
    bool erasedOnSave;                     // the section is written anew by every save
};
extern const NumberedEntries PlaylistEntries;
extern const NumberedEntries AssociationEntries;

// Key and default of entry n.
QString numberedKey(const NumberedEntries& entries, int n);
QString numberedDefault(const NumberedEntries& entries, int n);

#pragma once
// Values for every key of the settings table that differ from their defaults, and the
// record members that hold them, shared by the tests of the settings store and of the options.

#include "settings/settingkeys.h"

#include <QVariant>
#include <type_traits>
#include <variant>

// A value of the key's type that differs from its default and lies in its range.
inline QVariant otherValue(const SettingKey& k)
{
    const QVariant def = settingDefault(k);
    switch (k.type) {
    case SettingType::String:
        return QString::fromUtf8("%1 \u017C\u00F3\u0142w \\ $x %y \"z\"").arg(QLatin1String(k.key));
    case SettingType::Integer:
        if (k.range.limited)
            return def.toInt() == k.range.max ? k.range.min : k.range.max;
        return def.toInt() + 7;
    case SettingType::Flag:
        return !def.toBool();
    case SettingType::Float:
        return def.toDouble() + 0.25;
    }
    return {};
}

// Sets the member that holds a key to a value other than its default.
inline void changeMember(const SettingKey& k, TIni& ini, TAppInfo& app)
{
    std::visit(
        [&](auto member) {
            if constexpr (!std::is_same_v<decltype(member), std::monostate>) {
                auto& value = member(ini, app);
                using T = std::remove_reference_t<decltype(value)>;
                if constexpr (std::is_same_v<T, QStringList>)
                    value = QStringList{"mkv", "webm", "a b"};
                else if constexpr (std::is_same_v<T, QString>)
                    value = k.type == SettingType::Integer ? QStringLiteral("41") : otherValue(k).toString();
                else
                    value = otherValue(k).value<T>();
            }
        },
        k.member);
}

// The member's value as a variant, for comparing records.
inline QVariant memberValue(const SettingKey& k, const TIni& ini, const TAppInfo& app)
{
    return std::visit(
        [&](auto member) -> QVariant {
            if constexpr (std::is_same_v<decltype(member), std::monostate>)
                return {};
            else
                return QVariant::fromValue(member(const_cast<TIni&>(ini), const_cast<TAppInfo&>(app)));
        },
        k.member);
}

inline QVariant asStored(const SettingKey& k, const QVariant& v)
{
    // Float members hold single precision; compare in the key's own type.
    return k.type == SettingType::Float ? QVariant(v.toDouble()) : v;
}


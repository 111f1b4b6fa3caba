// The settings store over the program's INI codec.
#include "settings/settingsstore.h"

#include "language/fileproblem.h"
#include "platform/core/programpaths.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <functional>
#include <cmath>
#include <limits>
#include <set>
#include <type_traits>
#include <vector>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString StartSection = QStringLiteral("START_SETTINGS");
const QString StoreChoiceKey = QStringLiteral("Keep_Settings_in_system_Registry");

// The section and key names of the whole table as texts, made once: a load or a save of
// the settings goes through every key.
struct KeyNames {
    QString section;
    QString key;
};

const KeyNames* tableNames(const SettingKey& key)
{
    static const std::vector<KeyNames> names = [] {
        std::vector<KeyNames> out;
        for (const SettingKey& k : settingKeys())
            out.push_back({QLatin1String(k.section), QLatin1String(k.key)});
        return out;
    }();
    const auto table = settingKeys();
    const std::less<const SettingKey*> before;
    if (before(&key, table.data()) || !before(&key, table.data() + table.size()))
        return nullptr;
    return &names[size_t(&key - table.data())];
}

QString section(const SettingKey& key)
{
    const KeyNames* names = tableNames(key);
    return names ? names->section : QString(QLatin1String(key.section));
}

QString name(const SettingKey& key)
{
    const KeyNames* names = tableNames(key);
    return names ? names->key : QString(QLatin1String(key.key));
}

const NumberedEntries* numberedEntriesOf(const SettingKey& key)
{
    for (const NumberedEntries* e : {&PlaylistEntries, &AssociationEntries})
        if (qstrcmp(e->section, key.section) == 0)
            return e;
    return nullptr;
}

// A failure to write a file of the settings: the file, then the cause.
void sayFailure(QString* error, const QString& path, const QString& cause)
{
    if (error)
        *error = QDir::toNativeSeparators(path) + u'\n' + cause;
}

// Writes a file of the settings, in a folder made for it when there is none; false with
// the system's cause.
bool saveFile(IniFile& file, QString* cause)
{
    if (!TextFile::makeFolderOf(file.fileName(), cause) || !file.save(cause))
        return false;
    // Only its owner may change the settings: a store that others can write is not read.
    QFile saved(file.fileName());
    saved.setPermissions(saved.permissions() & ~(QFileDevice::WriteGroup | QFileDevice::WriteOther));
    return true;
}

// Why a settings file is not trusted; nothing for a file that belongs to this user (or
// to root) and that nobody else can write.
std::optional<IgnoredSettingsFile::Reason> distrust(const QFileInfo& file)
{
    using Reason = IgnoredSettingsFile::Reason;
    if (!file.isFile())
        return Reason::NotAFile;
    const uint owner = file.ownerId();
    if (owner != ::getuid() && owner != 0)
        return Reason::OtherOwner;
    if (file.permissions() & (QFileDevice::WriteGroup | QFileDevice::WriteOther))
        return Reason::WritableByOthers;
    return std::nullopt;
}

// The INI file beside the program, whether it is there or not.
QString iniFileBesideProgram()
{
    return QDir(ProgramPaths::executableDir()).filePath(QStringLiteral("tavimor.ini"));
}

} // namespace

QString SettingsStore::registryFilePath()
{
    return QDir(ProgramPaths::configDir()).filePath(QStringLiteral("registry.ini"));
}

QString SettingsStore::iniFilePath()
{
    // The file beside the program (a portable install) when it is there and trusted, or
    // when it can be created there; otherwise the one in the user's settings folder.
    const QString beside = iniFileBesideProgram();
    const QFileInfo besideInfo(beside);
    const bool useBeside = besideInfo.exists() ? !distrust(besideInfo)
                                               : ProgramPaths::writableProgramDir() == ProgramPaths::executableDir();
    return useBeside ? beside : QDir(ProgramPaths::configDir()).filePath(QStringLiteral("tavimor.ini"));
}

std::optional<IgnoredSettingsFile> SettingsStore::ignoredIniFile()
{
    const QString beside = iniFileBesideProgram();
    const QFileInfo info(beside);
    if (!info.exists()) // as iniFilePath() sees it
        return std::nullopt;
    const std::optional<IgnoredSettingsFile::Reason> reason = distrust(info);
    if (!reason)
        return std::nullopt;
    return IgnoredSettingsFile{beside, *reason};
}

bool SettingsStore::readStoreChoice()
{
    return IniFile(iniFilePath()).readInteger(StartSection, StoreChoiceKey, 1) != 0;
}

bool SettingsStore::writeStoreChoice(bool oldKeepInRegistry, bool newKeepInRegistry, QString* error,
                                     const QString& languageFile)
{
    if (oldKeepInRegistry && newKeepInRegistry)
        return true;
    IniFile file;
    TextFile::ReadProblem problem = TextFile::ReadProblem::None;
    file.load(iniFilePath(), nullptr, &problem);
    // Only the choice would be written: a file that could not be read would lose the rest.
    if (refused(problem)) {
        sayFailure(error, file.fileName(), MainWindowText("StoreKeptUnread", languageFile));
        return false;
    }
    file.writeInteger(StartSection, StoreChoiceKey, newKeepInRegistry ? 1 : 0);
    QString cause;
    if (saveFile(file, &cause))
        return true;
    sayFailure(error, file.fileName(), WriteCauseText(cause, languageFile));
    return false;
}

bool SettingsStore::refused(TextFile::ReadProblem problem)
{
    return problem != TextFile::ReadProblem::None && problem != TextFile::ReadProblem::Missing;
}

QString SettingsStore::keepAside(const QString& path, QString* error)
{
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    const QByteArray from = QFile::encodeName(path);
    for (int n = 1;; ++n) {
        const QString target = path + QStringLiteral(".refused-") + stamp + (n > 1 ? u'-' + QString::number(n) : QString());
        const QByteArray to = QFile::encodeName(target);
        int result = ::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE);
        if (result != 0 && (errno == EINVAL || errno == ENOSYS)) {
            // A file system that cannot keep a name in use from being replaced: the name is
            // checked first.
            struct stat st {};
            if (::lstat(to.constData(), &st) == 0) {
                errno = EEXIST;
            } else {
                result = ::rename(from.constData(), to.constData());
            }
        }
        if (result == 0) {
            TextFile::syncFolderOf(target);
            return target;
        }
        if (errno != EEXIST || n >= 100) {
            if (error)
                *error = qt_error_string(errno);
            return QString();
        }
    }
}

SettingsStore::SettingsStore(bool keepInRegistry)
    : m_registry(keepInRegistry)
{
    m_file.load(keepInRegistry ? registryFilePath() : iniFilePath(), nullptr, &m_readProblem);
}

SettingsStore::SettingsStore(bool keepInRegistry, const QString& text)
    : m_registry(keepInRegistry)
{
    m_file.setText(text);
}

QString SettingsStore::StoreReadString(const QString& section, const QString& key, const QString& def) const
{
    return m_file.readString(section, key, def);
}

namespace {

// An integer read for a key of the table, held to the range the key allows.
int inRange(const SettingKey* k, int value)
{
    if (!k || k->type != SettingType::Integer || !k->range.limited)
        return value;
    if (k->range.codes)
        return InSettingRange(k->range, value) ? value : k->range.outside;
    return std::clamp(value, k->range.min, k->range.max);
}

} // namespace

int SettingsStore::StoreReadInteger(const QString& section, const QString& key, int def) const
{
    return inRange(findSettingKey(section, key), m_file.readInteger(section, key, def));
}

bool SettingsStore::StoreReadBool(const QString& section, const QString& key, bool def) const
{
    return StoreReadInteger(section, key, def ? 1 : 0) != 0;
}

double SettingsStore::StoreReadFloat(const QString& section, const QString& key, double def) const
{
    return readFloat(findSettingKey(section, key), section, key, def);
}

double SettingsStore::readFloat(const SettingKey* k, const QString& section, const QString& key, double def) const
{
    // "2,5" is no number here: only "." separates decimals in the store.
    if (m_file.readString(section, key).contains(u','))
        return def;
    const double value = m_file.readFloat(section, key, def);
    return !k || k->type != SettingType::Float || InSettingRange(k->range, value) ? value : def;
}

void SettingsStore::StoreWriteString(const QString& section, const QString& key, const QString& value)
{
    m_file.writeString(section, key, value);
}

void SettingsStore::StoreWriteInteger(const QString& section, const QString& key, int value)
{
    m_file.writeInteger(section, key, value);
}

void SettingsStore::StoreWriteBool(const QString& section, const QString& key, bool value)
{
    StoreWriteInteger(section, key, value ? 1 : 0);
}

void SettingsStore::StoreWriteFloat(const QString& section, const QString& key, double value)
{
    m_file.writeFloat(section, key, value);
}

void SettingsStore::StoreEraseSection(const QString& section) { m_file.eraseSection(section); }

QVariant SettingsStore::read(const SettingKey& key) const
{
    const QVariant def = settingDefault(key);
    switch (key.type) {
    case SettingType::String:
        return StoreReadString(section(key), name(key), def.toString());
    // The key is at hand: no search of the table for its range.
    case SettingType::Integer:
        return inRange(&key, m_file.readInteger(section(key), name(key), def.toInt()));
    case SettingType::Flag:
        return m_file.readInteger(section(key), name(key), def.toBool() ? 1 : 0) != 0;
    case SettingType::Float:
        return readFloat(&key, section(key), name(key), def.toDouble());
    }
    return def;
}

void SettingsStore::write(const SettingKey& key, const QVariant& value)
{
    switch (key.type) {
    case SettingType::String:
        StoreWriteString(section(key), name(key), value.toString());
        break;
    case SettingType::Integer:
        StoreWriteInteger(section(key), name(key), value.toInt());
        break;
    case SettingType::Flag:
        StoreWriteBool(section(key), name(key), value.toBool());
        break;
    case SettingType::Float:
        StoreWriteFloat(section(key), name(key), value.toDouble());
        break;
    }
}

bool SettingsStore::load(const SettingKey& key, TIni& ini, TAppInfo& app) const
{
    return std::visit(
        [&](auto member) {
            if constexpr (std::is_same_v<decltype(member), std::monostate>) {
                return false;
            } else {
                auto& value = member(ini, app);
                using T = std::remove_reference_t<decltype(value)>;
                if constexpr (std::is_same_v<T, QStringList>) {
                    value = readNumberedList(key, *numberedEntriesOf(key));
                } else if constexpr (std::is_same_v<T, float>) {
                    // A double beyond the range of a float is no value for this member.
                    const double d = read(key).toDouble();
                    value = std::fabs(d) <= std::numeric_limits<float>::max() ? float(d) : float(key.number);
                } else {
                    value = read(key).value<T>(); // an integer key held as text takes its decimal text
                }
                return true;
            }
        },
        key.member);
}

bool SettingsStore::save(const SettingKey& key, const TIni& ini, const TAppInfo& app)
{
    // The accessors hand out references for loading too; saving only reads through them.
    TIni& iniRef = const_cast<TIni&>(ini);
    TAppInfo& appRef = const_cast<TAppInfo&>(app);
    return std::visit(
        [&](auto member) {
            if constexpr (std::is_same_v<decltype(member), std::monostate>) {
                return false;
            } else {
                const auto& value = member(iniRef, appRef);
                using T = std::remove_cvref_t<decltype(value)>;
                if constexpr (std::is_same_v<T, QStringList>) {
                    writeNumberedList(key, *numberedEntriesOf(key), value);
                } else if constexpr (std::is_same_v<T, QString>) {
                    if (key.type == SettingType::Integer) {
                        // An integer kept as text that the user may have edited.
                        bool ok = false;
                        const int n = value.trimmed().toInt(&ok);
                        write(key, ok ? n : int(key.number));
                    } else {
                        write(key, value);
                    }
                } else if constexpr (std::is_floating_point_v<T>) {
                    writeDecimal(key, double(value), std::is_same_v<T, float>);
                } else {
                    write(key, QVariant::fromValue(value));
                }
                return true;
            }
        },
        key.member);
}

void SettingsStore::writeDecimal(const SettingKey& key, double value, bool single)
{
    // A stored value the run left as it was keeps its text, in whatever digits it was
    // written ("0.10000000000000001"; "3.1" or "2.2999999999999998" read into a
    // single-precision member): a save changes no value the user did not.
    const QString s = section(key);
    const QString k = name(key);
    if (!m_file.readString(s, k).contains(u',')) {
        const double stored = m_file.readFloat(s, k, std::numeric_limits<double>::quiet_NaN());
        const bool sameSingle = std::fabs(stored) <= std::numeric_limits<float>::max() && float(stored) == float(value);
        if (single ? sameSingle : stored == value)
            return;
    }
    if (single)
        m_file.writeString(s, k, IniFile::formatSingle(float(value)));
    else
        m_file.writeFloat(s, k, value);
}

QStringList SettingsStore::readNumberedList(const SettingKey& countKey, const NumberedEntries& entries) const
{
    // Entry n for every n below the count, kept when it holds more than blanks (control
    // characters count as blanks: they are written as blanks, so a kept entry of nothing
    // else would be lost, and the count change, on the next reading). Only the
    // entries with a default and those stored can hold anything, so only they are read:
    // a huge count costs nothing.
    const int count = read(countKey).toInt();
    std::set<int> candidates;
    for (int n = 0; n < int(entries.defaults.size()); ++n)
        candidates.insert(n);
    const QString prefix = QLatin1String(entries.prefix);
    for (const QString& k : m_file.keys(section(countKey))) {
        bool ok = false;
        const int n = k.startsWith(prefix, Qt::CaseInsensitive) ? k.mid(prefix.size()).toInt(&ok) : -1;
        if (ok && n >= 0)
            candidates.insert(n);
    }
    QStringList list;
    for (int n : candidates) {
        if (n >= count)
            break;
        const QString entry = StoreReadString(section(countKey), numberedKey(entries, n), numberedDefault(entries, n));
        if (!IniFile::cleanValue(entry).trimmed().isEmpty())
            list.append(entry);
    }
    return list;
}

void SettingsStore::writeNumberedList(const SettingKey& countKey, const NumberedEntries& entries,
                                      const QStringList& list)
{
    if (entries.erasedOnSave)
        StoreEraseSection(section(countKey));
    // The playlist only as far as its share of the store goes.
    const qsizetype kept = &entries == &PlaylistEntries ? StoredPlaylistLength(list) : list.size();
    write(countKey, int(kept));
    for (int n = 0; n < kept; ++n)
        StoreWriteString(section(countKey), numberedKey(entries, n), list[n]);
}

bool SettingsStore::flush(QString* cause) { return saveFile(m_file, cause); }

qint64 StoredPlaylistLineBytes(int n, QStringView path, QStringView name)
{
    // "p" and the number, "=", the path and CR LF.
    return 1 + TextFile::utf8Length(QString::number(n)) + 1 + TextFile::utf8Length(path) + TextFile::utf8Length(name) + 2;
}

qsizetype StoredPlaylistLength(const QStringList& paths)
{
    qint64 bytes = 0;
    for (qsizetype n = 0; n < paths.size(); ++n) {
        bytes += StoredPlaylistLineBytes(int(n), paths[n]);
        if (bytes > StoredPlaylistBytes)
            return n;
    }
    return paths.size();
}

#pragma once
// The settings store. Every setting and the state of the last run live in one of two
// files, each written with the program's INI codec:
//  - the per-user store ("registry"): registry.ini in $XDG_CONFIG_HOME/tavimor, one
//    section per subkey of the settings key;
//  - the INI file named after the program: tavimor.ini beside the executable (a portable
//    install) when it is there, belongs to this user or to root and nobody else can write
//    it, or, when there is none, when that folder is writable; else the one in
//    $XDG_CONFIG_HOME/tavimor. Saves leave the files writable by their owner only.
// Which one is used is kept in section START_SETTINGS of tavimor.ini and read once, when
// the main window is built. The loader and the saver each open the chosen store, read or
// write every value through the typed operations below and close it again; no store
// object lives between two loads or saves.
//
// Reading never fails: a missing file, section or key, or a value that does not convert
// to its type, gives the default; a value outside the range its key allows (the key
// table) is brought back into it as the table says. A file the text layer refuses (too
// large, not an ordinary file, unreadable) reads as an empty store too, and readProblem()
// says why: such a file is never written over. Writing changes the file in memory only;
// flush() writes the whole file atomically, so a failed save leaves the previous store
// as it was.
//
// The stored playlist has a share of the store: only its first entries whose lines take
// at most StoredPlaylistBytes are written, so the store stays far below the size the
// program reads back, whatever the length of the list.

#include "platform/core/inifile.h"
#include "settings/settingkeys.h"

#include <QString>
#include <QStringView>
#include <QVariant>
#include <optional>

// The INI file beside the program when it is there but not read, and why.
struct IgnoredSettingsFile {
    enum class Reason {
        NotAFile,         // a folder or a device
        OtherOwner,       // it belongs to another user (root's counts as the program's own)
        WritableByOthers, // the group or others may change it
    };
    QString path;
    Reason reason = Reason::WritableByOthers;
};

// The bytes the stored playlist may take: its lines ("p<N>=", the path and the line
// break), counted in UTF-8 as the store is written.
inline constexpr qint64 StoredPlaylistBytes = 4LL << 20;
// The bytes entry n of the playlist takes in the store, its path given whole or as folder
// and name.
qint64 StoredPlaylistLineBytes(int n, QStringView path, QStringView name = {});
// How many of the list's first entries the store keeps.
qsizetype StoredPlaylistLength(const QStringList& paths);

class SettingsStore {
public:
    static QString registryFilePath();
    static QString iniFilePath();
    // The INI file beside the program that iniFilePath() passes over; nothing when there
    // is no such file or it is used.
    static std::optional<IgnoredSettingsFile> ignoredIniFile();

    // The store choice as the main window's constructor reads it: the integer
    // "Keep_Settings_in_system_Registry" of START_SETTINGS in tavimor.ini, default 1;
    // anything but 0 means the per-user store.
    static bool readStoreChoice();
    // Records a changed choice in tavimor.ini at once, keeping everything else in that
    // file; nothing is written when both the old and the new choice are the per-user
    // store. Nothing is copied between the stores. False with a message (the file and the
    // cause, the program's texts from the language file of that name) when the file cannot
    // be written or could not be read.
    static bool writeStoreChoice(bool oldKeepInRegistry, bool newKeepInRegistry, QString* error = nullptr,
                                 const QString& languageFile = QString());

    // A store the program refused to read, moved aside to a name beside it that says so
    // (registry.ini.refused-<date>-<time>, never over another file): the new path, or
    // empty with the system's cause in *error when it could not be moved.
    static QString keepAside(const QString& path, QString* error = nullptr);

    // Opens the store the choice names and reads its file whole (a missing file is an
    // empty store).
    explicit SettingsStore(bool keepInRegistry);
    // A store of the given text, read as its file would be; it has no file, so flush()
    // fails. Lets a whole store be checked without touching the disk.
    SettingsStore(bool keepInRegistry, const QString& text);

    bool isRegistry() const { return m_registry; }
    QString fileName() const { return m_file.fileName(); }
    // Why the store's file could not be read: None when it was, Missing when there is none.
    TextFile::ReadProblem readProblem() const { return m_readProblem; }
    // Whether the text layer refuses the file (a missing file is no refusal).
    static bool refused(TextFile::ReadProblem problem);
    // The bytes flush() writes.
    qint64 savedSize() const { return m_file.savedSize(); }

    QString StoreReadString(const QString& section, const QString& key, const QString& def) const;
    // Decimal, or hexadecimal after "0x" or "$".
    int StoreReadInteger(const QString& section, const QString& key, int def) const;
    // An integer; anything but 0 is true.
    bool StoreReadBool(const QString& section, const QString& key, bool def) const;
    // A decimal number with "."; a text with "," or no number at all gives the default.
    double StoreReadFloat(const QString& section, const QString& key, double def) const;

    // Creates the section when needed and sets the key. Line breaks and other control
    // characters of a value are written as blanks.
    void StoreWriteString(const QString& section, const QString& key, const QString& value);
    void StoreWriteInteger(const QString& section, const QString& key, int value);
    void StoreWriteBool(const QString& section, const QString& key, bool value); // 0 or 1
    void StoreWriteFloat(const QString& section, const QString& key, double value);
    // Removes a section with all its keys; a missing section is no error.
    void StoreEraseSection(const QString& section);

    // A key of the table with its own default: QString, int, bool or double.
    QVariant read(const SettingKey& key) const;
    void write(const SettingKey& key, const QVariant& value);

    // Moves a key's value between the store and the record member that holds it.
    // False, doing nothing, for a key that no member holds.
    bool load(const SettingKey& key, TIni& ini, TAppInfo& app) const;
    bool save(const SettingKey& key, const TIni& ini, const TAppInfo& app);

    // Writes the whole store to its file (temporary file, then rename). False with the
    // system's cause when that fails; the file then keeps its previous contents.
    bool flush(QString* cause = nullptr);

private:
    // StoreReadFloat for a key whose table entry (or none) is at hand.
    double readFloat(const SettingKey* k, const QString& section, const QString& key, double def) const;
    QStringList readNumberedList(const SettingKey& countKey, const NumberedEntries& entries) const;
    void writeNumberedList(const SettingKey& countKey, const NumberedEntries& entries, const QStringList& list);
    // Writes a decimal member (single-precision when `single`) unless the stored text
    // already reads as its value.
    void writeDecimal(const SettingKey& key, double value, bool single);

    bool m_registry;
    IniFile m_file;
    TextFile::ReadProblem m_readProblem = TextFile::ReadProblem::None;
};

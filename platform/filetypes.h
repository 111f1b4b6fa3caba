#pragma once
// Registering the program as the opener of a file type. On Linux a type lives in the
// XDG databases of the user: a shared-mime-info package that defines the type by its
// extension (~/.local/share/mime/packages), the program's one desktop entry that lists
// every type it opens (~/.local/share/applications), and the default application of each
// type set with xdg-mime. An extension the system already knows (avi: video/x-msvideo)
// keeps its type and is only listed in our entry and given our default; an unknown one
// gets a package of ours. The default each type had before is kept in a file of ours
// (~/.local/share/tavimor/previous-defaults.ini) and comes back when the type is given
// back; the entry and that file go with the last type.

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

class QThread;

// One change of a batch: the type of the extension is made ours or given back.
struct FileTypeChange {
    QString extension;
    bool registered = true;
};

class FileTypeRegistry {
public:
    virtual ~FileTypeRegistry() = default;
    // True when files with the extension (no dot) open with the program at programPath.
    virtual bool isRegistered(const QString& extension, const QString& programPath) const = 0;
    // Makes files with the extension a type described by `description` that opens with
    // the program; false when the databases could not be written.
    virtual bool registerType(const QString& extension, const QString& description,
                              const QString& programPath) = 0;
    // Gives the type back to the application that opened it before; true when nothing of
    // ours is left for it.
    virtual bool unregisterType(const QString& extension) = 0;
    // The file type of the desktop that files with the extension have. Extensions of one
    // type (avi and divx are both video/x-msvideo) open with one program: registering or
    // giving back one of them does so for all.
    virtual QString fileTypeOf(const QString& extension) const = 0;
    // The changes in their order, a registered type described as `descriptionPrefix` and
    // the extension; the desktop's databases are brought up to date once, at the end. May
    // run on any thread, one batch at a time.
    virtual bool changeTypes(const QList<FileTypeChange>& changes, const QString& descriptionPrefix,
                             const QString& programPath)
    {
        bool ok = true;
        for (const FileTypeChange& change : changes)
            ok = (change.registered ? registerType(change.extension, descriptionPrefix + change.extension, programPath)
                                    : unregisterType(change.extension)) &&
                 ok;
        return ok;
    }
    // changeTypes registering every extension.
    bool registerTypes(const QStringList& extensions, const QString& descriptionPrefix, const QString& programPath)
    {
        QList<FileTypeChange> changes;
        for (const QString& extension : extensions)
            changes.append({extension, true});
        return changeTypes(changes, descriptionPrefix, programPath);
    }
};

// Longest extension that becomes a file type, without its dot.
inline constexpr int MaxExtensionLength = 16;

// The one rule for an extension that becomes a file and type name: 1 to 16 ASCII letters,
// digits, "+", "_" or "-", the first a letter or digit; no dot.
bool IsUsableExtension(const QString& extension);
// An extension as the user types it, without its one optional leading dot (".mkv" is
// "mkv"); the rest is taken as it stands.
QString WithoutExtensionDot(const QString& typed);

class XdgFileTypeRegistry final : public FileTypeRegistry {
public:
    bool isRegistered(const QString& extension, const QString& programPath) const override;
    bool registerType(const QString& extension, const QString& description, const QString& programPath) override;
    bool unregisterType(const QString& extension) override;
    bool changeTypes(const QList<FileTypeChange>& changes, const QString& descriptionPrefix,
                     const QString& programPath) override;
    QString fileTypeOf(const QString& extension) const override { return typeOfExtension(extension); }

    // The program's desktop entry.
    static const QString DesktopId;
    // Names the program gives a type in the databases.
    static QString mimeTypeFor(const QString& extension);
    // The type files with the extension have: the system's, or ours when it knows none.
    static QString typeOfExtension(const QString& extension);
    // The shared-mime-info package that defines the type.
    static QString mimePackageText(const QString& extension, const QString& description);
    // The Exec line of the desktop entry that opens files with the program; empty for a
    // path that a desktop entry cannot carry.
    static QString execLine(const QString& programPath);
};

// Remembers registrations in memory.
class FakeFileTypeRegistry final : public FileTypeRegistry {
public:
    bool isRegistered(const QString& extension, const QString& programPath) const override;
    bool registerType(const QString& extension, const QString& description, const QString& programPath) override;
    bool unregisterType(const QString& extension) override;
    // The type of `sharedTypes`, else one of the extension's own.
    QString fileTypeOf(const QString& extension) const override;

    QStringList calls; // "register <extension> <description> <program>", "unregister <extension>"
    QStringList types; // "<extension> <program>" of the registered types
    QMap<QString, QString> sharedTypes; // extension (lower case) -> the type it shares with others
    QList<const QThread*> callThreads; // the thread of each call
};

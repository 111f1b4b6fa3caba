#pragma once
// Registering the program as the opener of a file type. On Linux a type lives in the
// XDG databases of the user: a shared-mime-info package that defines the type by its
// extension (~/.local/share/mime/packages), a desktop entry that opens files with the
// program (~/.local/share/applications), and the default application of the type set
// with xdg-mime.

#include <QString>
#include <QStringList>

class FileTypeRegistry {
public:
    virtual ~FileTypeRegistry() = default;
    // True when files with the extension (no dot) open with the program at programPath.
    virtual bool isRegistered(const QString& extension, const QString& programPath) const = 0;
    // Makes files with the extension a type described by `description` that opens with
    // the program; false when the databases could not be written.
    virtual bool registerType(const QString& extension, const QString& description,
                              const QString& programPath) = 0;
};

class XdgFileTypeRegistry final : public FileTypeRegistry {
public:
    bool isRegistered(const QString& extension, const QString& programPath) const override;
    bool registerType(const QString& extension, const QString& description, const QString& programPath) override;

    // Names the program gives a type in the databases.
    static QString mimeTypeFor(const QString& extension);
    static QString desktopIdFor(const QString& extension);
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

    QStringList calls; // "register <extension> <description> <program>"
    QStringList types; // "<extension> <program>" of the registered types
};

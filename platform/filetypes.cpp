// File types in the XDG databases of the user.
#include "platform/filetypes.h"

#include "platform/core/inifile.h"
#include "platform/crashresumeentry.h"
#include "platform/core/textfile.h"

#include <QDir>
#include <QFile>
#include <QMimeDatabase>
#include <QProcess>
#include <QStandardPaths>
#include <algorithm>

namespace {

constexpr int ToolTimeoutMs = 10000;
const QString EntrySection = QStringLiteral("Desktop Entry");
const QString DefaultsSection = QStringLiteral("Default Applications");
// Key of our desktop entry that keeps the default the type had before.
const QString PreviousKey = QStringLiteral("X-Tavimor-Previous-Default");

QString dataHome()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
}

QString mimeDir()
{
    return dataHome() + QStringLiteral("/mime");
}

QString packagePath(const QString& extension)
{
    return mimeDir() + QStringLiteral("/packages/tavimor-") + extension.toLower() + QStringLiteral(".xml");
}

QString entryPath(const QString& desktopId)
{
    return dataHome() + QStringLiteral("/applications/") + desktopId;
}

QString desktopPath(const QString& extension)
{
    return entryPath(XdgFileTypeRegistry::desktopIdFor(extension));
}


bool fileHolds(const QString& path, const QString& expected)
{
    QString text;
    TextFormat format;
    return TextFile::read(path, text, format) && text == expected;
}

bool writeUnixText(const QString& path, const QString& text)
{
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    TextFormat format = TextFormat::newText();
    format.crlf = false;
    return TextFile::write(path, text, format);
}

bool runTool(const QString& program, const QStringList& arguments)
{
    QProcess tool;
    tool.start(program, arguments);
    return tool.waitForFinished(ToolTimeoutMs) && tool.exitStatus() == QProcess::NormalExit && tool.exitCode() == 0;
}

QString defaultsList()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/mimeapps.list");
}

QString defaultApplication(const QString& mimeType)
{
    const IniFile apps(defaultsList());
    return apps.readString(DefaultsSection, mimeType).section(u';', 0, 0).trimmed();
}

// Whether the desktop entry is one of ours (one per extension; extensions that share a
// type share its default too).
bool ourEntry(const QString& desktopId)
{
    return desktopId.startsWith(QStringLiteral("tavimor-")) && desktopId.endsWith(QStringLiteral(".desktop"));
}

bool ownType(const QString& mimeType)
{
    return mimeType.startsWith(QStringLiteral("application/x-tavimor-"));
}

bool setDefaultApplication(const QString& desktopId, const QString& mimeType)
{
    return runTool(QStringLiteral("xdg-mime"), {QStringLiteral("default"), desktopId, mimeType});
}

// Takes our entry out of the user's defaults; the system's default then holds again.
bool dropDefaultApplication(const QString& mimeType)
{
    IniFile apps;
    if (!QFileInfo::exists(defaultsList()))
        return true;
    if (!apps.load(defaultsList()))
        return false;
    apps.deleteKey(DefaultsSection, mimeType);
    return apps.save();
}

} // namespace

bool IsUsableExtension(const QString& extension)
{
    const auto alphanumeric = [](char16_t u) {
        return (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z') || (u >= u'0' && u <= u'9');
    };
    if (extension.isEmpty() || extension.size() > MaxExtensionLength || !alphanumeric(extension.front().unicode()))
        return false;
    return std::all_of(extension.begin(), extension.end(), [&](QChar c) {
        const char16_t u = c.unicode();
        return alphanumeric(u) || u == u'+' || u == u'_' || u == u'-';
    });
}

QString WithoutExtensionDot(const QString& typed)
{
    return typed.startsWith(u'.') ? typed.mid(1) : typed;
}

QString XdgFileTypeRegistry::typeOfExtension(const QString& extension)
{
    const QMimeType known = QMimeDatabase().mimeTypeForFile(QStringLiteral("x.") + extension.toLower(),
                                                            QMimeDatabase::MatchExtension);
    if (!known.isValid() || known.isDefault() || ownType(known.name()))
        return mimeTypeFor(extension);
    return known.name();
}

QString XdgFileTypeRegistry::mimeTypeFor(const QString& extension)
{
    return QStringLiteral("application/x-tavimor-") + extension.toLower();
}

QString XdgFileTypeRegistry::desktopIdFor(const QString& extension)
{
    return QStringLiteral("tavimor-") + extension.toLower() + QStringLiteral(".desktop");
}

QString XdgFileTypeRegistry::mimePackageText(const QString& extension, const QString& description)
{
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                          "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
                          "  <mime-type type=\"%1\">\n"
                          "    <comment>%2</comment>\n"
                          "    <glob pattern=\"*.%3\"/>\n"
                          "  </mime-type>\n"
                          "</mime-info>")
        .arg(mimeTypeFor(extension), description.toHtmlEscaped(), extension.toLower());
}

QString XdgFileTypeRegistry::execLine(const QString& programPath)
{
    const QString program = XdgCrashResumeEntry::execValue(programPath);
    return program.isEmpty() ? QString() : program + QStringLiteral(" %f");
}

bool XdgFileTypeRegistry::isRegistered(const QString& extension, const QString& programPath) const
{
    if (!IsUsableExtension(extension))
        return false;
    // The type opens with the program when its default is an entry of ours that runs the
    // program, whichever extension of the type made it; the package text does not depend
    // on the program.
    const QString exec = execLine(programPath);
    const QString type = typeOfExtension(extension);
    const QString entry = defaultApplication(type);
    if (exec.isEmpty() || !ourEntry(entry) ||
        IniFile(entryPath(entry)).readString(EntrySection, QStringLiteral("Exec")) != exec)
        return false;
    if (ownType(type)) {
        QString package;
        TextFormat format;
        if (!TextFile::read(packagePath(extension), package, format) ||
            !package.contains(QStringLiteral("type=\"%1\"").arg(type)))
            return false;
    }
    return true;
}

bool XdgFileTypeRegistry::registerType(const QString& extension, const QString& description,
                                       const QString& programPath)
{
    bool packageWritten = false;
    bool ok = writeRegistration(extension, description, programPath, packageWritten);
    if (packageWritten)
        ok = runTool(QStringLiteral("update-mime-database"), {mimeDir()}) && ok;
    return ok;
}

bool XdgFileTypeRegistry::registerTypes(const QStringList& extensions, const QString& descriptionPrefix,
                                        const QString& programPath)
{
    bool packageWritten = false;
    bool ok = true;
    for (const QString& extension : extensions)
        ok = writeRegistration(extension, descriptionPrefix + extension, programPath, packageWritten) && ok;
    if (packageWritten)
        ok = runTool(QStringLiteral("update-mime-database"), {mimeDir()}) && ok;
    return ok;
}

bool XdgFileTypeRegistry::writeRegistration(const QString& extension, const QString& description,
                                            const QString& programPath, bool& packageWritten)
{
    const QString exec = execLine(programPath);
    if (!IsUsableExtension(extension) || exec.isEmpty())
        return false;
    bool ok = true;
    const QString type = typeOfExtension(extension);
    if (ownType(type)) {
        const QString package = mimePackageText(extension, description);
        if (!fileHolds(packagePath(extension), package)) {
            ok = writeUnixText(packagePath(extension), package);
            packageWritten = true;
        }
    }
    // The default before ours is kept across registrations, so a second one does not
    // remember ourselves.
    QString previous = defaultApplication(type);
    if (ourEntry(previous))
        previous = IniFile(entryPath(previous)).readString(EntrySection, PreviousKey);
    IniFile desktop;
    TextFormat format = TextFormat::newText();
    format.crlf = false;
    desktop.setFormat(format);
    desktop.setFileName(desktopPath(extension));
    desktop.writeString(EntrySection, QStringLiteral("Type"), QStringLiteral("Application"));
    desktop.writeString(EntrySection, QStringLiteral("Name"), QStringLiteral("Tavimor-Player"));
    desktop.writeString(EntrySection, QStringLiteral("Comment"), description);
    desktop.writeString(EntrySection, QStringLiteral("Exec"), exec);
    desktop.writeString(EntrySection, QStringLiteral("MimeType"), type + u';');
    desktop.writeString(EntrySection, QStringLiteral("NoDisplay"), QStringLiteral("true"));
    if (!previous.isEmpty())
        desktop.writeString(EntrySection, PreviousKey, previous);
    ok = QDir().mkpath(QFileInfo(desktop.fileName()).absolutePath()) && desktop.save() && ok;
    ok = setDefaultApplication(desktopIdFor(extension), type) && ok;
    return ok;
}

bool XdgFileTypeRegistry::unregisterType(const QString& extension)
{
    if (!IsUsableExtension(extension))
        return false;
    const QString type = typeOfExtension(extension);
    const QString entry = desktopPath(extension);
    bool ok = true;
    // The type goes back to its default before ours, also when another extension of the
    // type made our entry its default.
    if (const QString current = defaultApplication(type); ourEntry(current)) {
        const QString previous = IniFile(entryPath(current)).readString(EntrySection, PreviousKey);
        ok = previous.isEmpty() ? dropDefaultApplication(type) : setDefaultApplication(previous, type);
    }
    if (QFileInfo::exists(entry))
        ok = QFile::remove(entry) && ok;
    if (ownType(type) && QFileInfo::exists(packagePath(extension))) {
        ok = QFile::remove(packagePath(extension)) && ok;
        ok = runTool(QStringLiteral("update-mime-database"), {mimeDir()}) && ok;
    }
    return ok;
}

bool FakeFileTypeRegistry::isRegistered(const QString& extension, const QString& programPath) const
{
    return types.contains(extension + u' ' + programPath);
}

bool FakeFileTypeRegistry::registerType(const QString& extension, const QString& description,
                                        const QString& programPath)
{
    calls << QStringLiteral("register %1 %2 %3").arg(extension, description, programPath);
    if (!types.contains(extension + u' ' + programPath))
        types << extension + u' ' + programPath;
    return true;
}

bool FakeFileTypeRegistry::unregisterType(const QString& extension)
{
    calls << QStringLiteral("unregister %1").arg(extension);
    types.removeIf([&](const QString& t) { return t.section(u' ', 0, 0) == extension; });
    return true;
}

// File types in the XDG databases of the user.
#include "platform/filetypes.h"

#include "platform/core/inifile.h"
#include "platform/crashresumeentry.h"
#include "platform/core/textfile.h"

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

namespace {

constexpr int ToolTimeoutMs = 10000;
const QString EntrySection = QStringLiteral("Desktop Entry");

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

QString desktopPath(const QString& extension)
{
    return dataHome() + QStringLiteral("/applications/") + XdgFileTypeRegistry::desktopIdFor(extension);
}

// Extensions name files and types in the databases: only plain characters are taken.
bool usableExtension(const QString& extension)
{
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9][A-Za-z0-9+_-]*$"));
    return plain.match(extension).hasMatch();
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

QString defaultApplication(const QString& mimeType)
{
    const QString list =
        QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/mimeapps.list");
    const IniFile apps(list);
    return apps.readString(QStringLiteral("Default Applications"), mimeType).section(u';', 0, 0).trimmed();
}

} // namespace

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
    if (!usableExtension(extension))
        return false;
    // Only the desktop entry names the program; the package text does not depend on it.
    const QString exec = execLine(programPath);
    if (exec.isEmpty() || IniFile(desktopPath(extension)).readString(EntrySection, QStringLiteral("Exec")) != exec)
        return false;
    QString package;
    TextFormat format;
    if (!TextFile::read(packagePath(extension), package, format) ||
        !package.contains(QStringLiteral("type=\"%1\"").arg(mimeTypeFor(extension))))
        return false;
    return defaultApplication(mimeTypeFor(extension)) == desktopIdFor(extension);
}

bool XdgFileTypeRegistry::registerType(const QString& extension, const QString& description,
                                       const QString& programPath)
{
    const QString exec = execLine(programPath);
    if (!usableExtension(extension) || exec.isEmpty())
        return false;
    bool ok = true;
    const QString package = mimePackageText(extension, description);
    if (!fileHolds(packagePath(extension), package)) {
        ok = writeUnixText(packagePath(extension), package) &&
             runTool(QStringLiteral("update-mime-database"), {mimeDir()});
    }
    IniFile desktop;
    TextFormat format = TextFormat::newText();
    format.crlf = false;
    desktop.setFormat(format);
    desktop.setFileName(desktopPath(extension));
    desktop.writeString(EntrySection, QStringLiteral("Type"), QStringLiteral("Application"));
    desktop.writeString(EntrySection, QStringLiteral("Name"), QStringLiteral("Tavimor-Player"));
    desktop.writeString(EntrySection, QStringLiteral("Comment"), description);
    desktop.writeString(EntrySection, QStringLiteral("Exec"), exec);
    desktop.writeString(EntrySection, QStringLiteral("MimeType"), mimeTypeFor(extension) + u';');
    desktop.writeString(EntrySection, QStringLiteral("NoDisplay"), QStringLiteral("true"));
    ok = QDir().mkpath(QFileInfo(desktop.fileName()).absolutePath()) && desktop.save() && ok;
    ok = runTool(QStringLiteral("xdg-mime"), {QStringLiteral("default"), desktopIdFor(extension),
                                              mimeTypeFor(extension)}) && ok;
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

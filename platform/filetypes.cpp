// File types in the XDG databases of the user.
#include "platform/filetypes.h"

#include "platform/core/inifile.h"
#include "platform/core/textfile.h"

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

namespace {

constexpr int ToolTimeoutMs = 10000;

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

QString XdgFileTypeRegistry::desktopEntryText(const QString& extension, const QString& description,
                                              const QString& programPath)
{
    return QStringLiteral("[Desktop Entry]\n"
                          "Type=Application\n"
                          "Name=Tavimor-Player\n"
                          "Comment=%1\n"
                          "Exec=%2 %f\n"
                          "MimeType=%3;\n"
                          "NoDisplay=true\n"
                          "Terminal=false")
        .arg(IniFile::cleanValue(description), execArgument(programPath), mimeTypeFor(extension));
}

QString XdgFileTypeRegistry::execArgument(const QString& path)
{
    // Quoted as one argument: inside the quotes ", `, $ and \ take a backslash.
    QString quoted;
    for (const QChar c : path) {
        if (c == u'"' || c == u'`' || c == u'$' || c == u'\\')
            quoted += u'\\';
        quoted += c;
    }
    quoted = u'"' + quoted + u'"';
    // The Exec value is a string of the desktop entry: its own escapes come on top, and a
    // literal percent sign is written twice so that it is no field code.
    QString value;
    for (const QChar c : std::as_const(quoted)) {
        switch (c.unicode()) {
        case '\\': value += QStringLiteral("\\\\"); break;
        case '\n': value += QStringLiteral("\\n"); break;
        case '\t': value += QStringLiteral("\\t"); break;
        case '\r': value += QStringLiteral("\\r"); break;
        case '%': value += QStringLiteral("%%"); break;
        default: value += c;
        }
    }
    return value;
}

bool XdgFileTypeRegistry::isRegistered(const QString& extension, const QString& programPath) const
{
    if (!usableExtension(extension))
        return false;
    // Only the desktop entry names the program; the package text does not depend on it.
    QString desktop;
    TextFormat format;
    if (!TextFile::read(desktopPath(extension), desktop, format))
        return false;
    const QString exec = QStringLiteral("\nExec=") + execArgument(programPath) + QStringLiteral(" %f\n");
    if (!desktop.contains(exec))
        return false;
    QString package;
    if (!TextFile::read(packagePath(extension), package, format) ||
        !package.contains(QStringLiteral("type=\"%1\"").arg(mimeTypeFor(extension))))
        return false;
    return defaultApplication(mimeTypeFor(extension)) == desktopIdFor(extension);
}

bool XdgFileTypeRegistry::registerType(const QString& extension, const QString& description,
                                       const QString& programPath)
{
    if (!usableExtension(extension))
        return false;
    bool ok = true;
    const QString package = mimePackageText(extension, description);
    if (!fileHolds(packagePath(extension), package)) {
        ok = writeUnixText(packagePath(extension), package) &&
             runTool(QStringLiteral("update-mime-database"), {mimeDir()});
    }
    ok = writeUnixText(desktopPath(extension), desktopEntryText(extension, description, programPath)) && ok;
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

// Program folders after the XDG base-directory rules.
#include "platform/core/programpaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {
// While this is non-empty it wins over the real executable folder, so the data and writable
// folders follow it too.
QString g_exeDirOverride;

// The fallback is a base folder, so both cases gain the program's subfolder:
// XDG_CONFIG_HOME=/tmp/c gives /tmp/c/tavimor, while unset, empty or relative values give
// ~/.config/tavimor.
QString xdgDir(const char* var, const QString& fallback)
{
    const QString v = qEnvironmentVariable(var);
    return QDir(v.isEmpty() || !QDir::isAbsolutePath(v) ? fallback : v).filePath(QStringLiteral("tavimor"));
}
} // namespace

namespace ProgramPaths {

QString executableDir()
{
    if (!g_exeDirOverride.isEmpty())
        return g_exeDirOverride;
    // Qt knows the application's folder only once the application object exists; before that the
    // current folder stands in.
    if (QCoreApplication::instance())
        return QCoreApplication::applicationDirPath();
    return QDir::currentPath();
}

QString dataDir()
{
    const QString exe = executableDir();
    if (QFileInfo(QDir(exe).filePath(QStringLiteral("language"))).isDir())
        return exe;
    // Resolves the ".." textually, so /usr/bin gives /usr/share/tavimor; whether that folder
    // exists is not checked.
    return QDir::cleanPath(exe + QStringLiteral("/../share/tavimor"));
}

QString configDir()
{
    return xdgDir("XDG_CONFIG_HOME", QDir::homePath() + QStringLiteral("/.config"));
}

QString writableProgramDir()
{
    const QString exe = executableDir();
    const QFileInfo fi(exe);
    if (fi.isDir() && fi.isWritable())
        return exe;
    return userDataDir();
}

QString userDataDir()
{
    return xdgDir("XDG_DATA_HOME", QDir::homePath() + QStringLiteral("/.local/share"));
}

QString findFileIgnoringCase(const QString& dir, const QString& name)
{
    // Backslashes count as separators too: "skins\Blue.ini" is looked up as "Blue.ini".
    const QString bare = QFileInfo(QString(name).replace(u'\\', u'/')).fileName();
    if (bare.isEmpty() || bare == QLatin1String(".") || bare == QLatin1String(".."))
        return QString();
    QDir d(dir);
    // An exact spelling wins over names differing only in case.
    if (QFileInfo(d.filePath(bare)).isFile())
        return d.filePath(bare);
    const QStringList entries = d.entryList(QDir::Files | QDir::Hidden);
    for (const QString& e : entries)
        if (e.compare(bare, Qt::CaseInsensitive) == 0)
            return d.filePath(e);
    return QString();
}

// An empty dir ends the override.
void setExecutableDirForTesting(const QString& dir) { g_exeDirOverride = dir; }

} // namespace ProgramPaths

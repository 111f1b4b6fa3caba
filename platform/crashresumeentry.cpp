// The crash-resume entry as an XDG autostart desktop entry.
#include "platform/crashresumeentry.h"

#include "platform/core/inifile.h"
#include "platform/core/programpaths.h"
#include "platform/services.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {
const QString EntrySection = QStringLiteral("Desktop Entry");
} // namespace

CrashResumeEntry& CrashResumeEntry::current()
{
    return *Platform().crashResume;
}

XdgCrashResumeEntry::XdgCrashResumeEntry(const QString& programPath)
    : m_programPath(programPath)
{
}

QString XdgCrashResumeEntry::filePath()
{
    // The autostart folder sits beside the program's own folder in $XDG_CONFIG_HOME.
    const QDir configHome = QFileInfo(ProgramPaths::configDir()).dir();
    return configHome.filePath(QStringLiteral("autostart/tavimor-resume.desktop"));
}

QString XdgCrashResumeEntry::execValue(const QString& programPath)
{
    for (QChar c : programPath)
        if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            return QString();
    // Inside a quoted argument '"', '`', '$' and '\' take a backslash; then the value,
    // being a string, doubles every backslash, and '%' is written "%%" (field codes).
    QString quoted;
    for (QChar c : programPath) {
        if (c == u'"' || c == u'`' || c == u'$' || c == u'\\')
            quoted += u'\\';
        quoted += c;
    }
    quoted = u'"' + quoted + u'"';
    quoted.replace(u'\\', QStringLiteral("\\\\"));
    quoted.replace(u'%', QStringLiteral("%%"));
    return quoted;
}

bool XdgCrashResumeEntry::set()
{
    const QString program = m_programPath.isEmpty() ? QCoreApplication::applicationFilePath() : m_programPath;
    const QString exec = execValue(program);
    if (program.isEmpty() || exec.isEmpty())
        return false;
    IniFile entry;
    TextFormat format = TextFormat::newText();
    format.crlf = false; // desktop entries end their lines with LF alone
    entry.setFormat(format);
    entry.setFileName(filePath());
    entry.setPlainValues(true); // the quotes around the program path are the command's own
    entry.writeString(EntrySection, QStringLiteral("Type"), QStringLiteral("Application"));
    entry.writeString(EntrySection, QStringLiteral("Name"), QStringLiteral("Tavimor-Player"));
    entry.writeString(EntrySection, QStringLiteral("Comment"),
                      QStringLiteral("Resumes the movie that was playing when the last session ended"));
    entry.writeString(EntrySection, QStringLiteral("Exec"), exec);
    entry.writeString(EntrySection, QStringLiteral("NoDisplay"), QStringLiteral("true"));
    QDir().mkpath(QFileInfo(filePath()).absolutePath());
    return entry.save();
}

bool XdgCrashResumeEntry::remove()
{
    QFile file(filePath());
    return !file.exists() || file.remove();
}

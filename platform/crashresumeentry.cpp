// The crash-resume entry as an XDG autostart desktop entry.
#include "platform/crashresumeentry.h"

#include "platform/core/inifile.h"
#include "platform/core/programpaths.h"
#include "platform/services.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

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
    // An argument holding a reserved character is quoted; inside the quotes '"', '`', '$'
    // and '\' take a backslash. Then the value, being a string, doubles every backslash,
    // and '%' is written "%%" (field codes).
    static const QString reserved = QStringLiteral(" \"'\\><~|&;$*?#()`");
    const bool needsQuotes = std::any_of(programPath.begin(), programPath.end(),
                                         [](QChar c) { return reserved.contains(c); });
    QString argument;
    for (QChar c : programPath) {
        if (needsQuotes && (c == u'"' || c == u'`' || c == u'$' || c == u'\\'))
            argument += u'\\';
        argument += c;
    }
    if (needsQuotes)
        argument = u'"' + argument + u'"';
    argument.replace(u'\\', QStringLiteral("\\\\"));
    argument.replace(u'%', QStringLiteral("%%"));
    return argument;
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

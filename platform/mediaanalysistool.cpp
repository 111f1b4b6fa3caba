// Starting the media analysis tool.
#include "platform/mediaanalysistool.h"

#include <QFileInfo>
#include <QProcess>

// Hands the tool and movie to the given starter, or to QProcess without one.
bool RunMediaAnalysisTool(const QString& tool, const QString& moviePath, const ProgramStarter& starter)
{
    // isFile() also turns away a directory.
    if (tool.isEmpty() || moviePath.isEmpty() || !QFileInfo(tool).isFile())
        return false;
    const QStringList arguments{moviePath};
    if (starter)
        return starter(tool, arguments);
    return QProcess::startDetached(tool, arguments);
}

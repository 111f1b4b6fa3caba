// Version information of the program's own file.
#include "platform/fileversion.h"

#include <QCoreApplication>
#include <QFileInfo>

FileVersion BuildFileVersion()
{
    return {TAVIMOR_VERSION_MAJOR, TAVIMOR_VERSION_MINOR, TAVIMOR_VERSION_PATCH, TAVIMOR_BUILD_NUMBER};
}

std::optional<FileVersion> ReadFileVersion(const QString& path)
{
    // Finding the program's own path needs the application object.
    if (!QCoreApplication::instance() || path.isEmpty())
        return std::nullopt;
    const QFileInfo file(path);
    const QFileInfo self(QCoreApplication::applicationFilePath());
    // Canonical paths resolve symbolic links, so another spelling of the program's path still
    // matches. A missing file has an empty canonical path, hence the separate existence test.
    if (!file.exists() || file.canonicalFilePath() != self.canonicalFilePath())
        return std::nullopt;
    return BuildFileVersion();
}

// Bringing a window to the front and file version texts.
#include "settings/systemhelpers.h"

#include "platform/fileversion.h"
#include "platform/services.h"
#include "platform/windowcontrol.h"
#include "settings/tappinfo.h"

#include <QStringList>

// Raises a window through the platform's window control, and builds version texts from the parts a
// caller selects. An unforced raise gives way to open modal windows, counted in
// AppInfo->ModalCount.
bool ForceForegroundWindow(QWidget* window, bool force)
{
    if (!window)
        return false;
    // Before AppInfo exists there is no count to ask, so the window may be raised.
    if (!force && AppInfo && AppInfo->ModalCount > 0)
        return false;
    WindowControl& windows = *Platform().windows;
    if (windows.isActive(window))
        return true;
    windows.activate(window);
    return true;
}

QString GetFileVersionText(const QString& file, bool major, bool minor, bool release, bool build)
{
    const std::optional<FileVersion> version = ReadFileVersion(file);
    if (!version)
        return QStringLiteral("N/A");
    const bool selected[4] = {major, minor, release, build};
    QStringList parts;
    for (int i = 0; i < 4; ++i)
        if (selected[i])
            parts << QString::number((*version)[i]);
    return parts.join(u'.');
}

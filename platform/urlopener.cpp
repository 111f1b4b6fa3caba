// Addresses opened by the desktop's default programs.
#include "platform/urlopener.h"

#include <QDesktopServices>

bool DesktopUrlOpener::open(const QUrl& url)
{
    return QDesktopServices::openUrl(url);
}

// The names of controls still to be built, and the warning for a name nothing has.
#include "mainwindow/componentnames.h"

#include <QObject>
#include <algorithm>

namespace {

const char* const pendingNames[] = {
    "Powtarzaj",
};

} // namespace

std::span<const char* const> PendingComponentNames()
{
    return pendingNames;
}

bool IsPendingComponentName(const QString& name)
{
    return std::any_of(std::begin(pendingNames), std::end(pendingNames),
                       [&](const char* pending) { return name == QLatin1String(pending); });
}

void ReportMissingComponent(const QString& name, const QObject* window)
{
    if (IsPendingComponentName(name))
        return;
    qWarning("No control named \"%s\" in %s", qPrintable(name),
             window ? qPrintable(window->objectName()) : "the program");
}

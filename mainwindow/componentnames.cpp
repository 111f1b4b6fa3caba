// The names of controls still to be built, and the warning for a name nothing has.
#include "mainwindow/componentnames.h"

#include <QObject>
#include <algorithm>

namespace {

const char* const pendingNames[] = {
    "Powtarzaj", "TBXGeometryczneOp", "TBXOdtwarzajWszystkieFilmyWKatalogu",
    "TBXOdtwarzajfilmodklatki1", "TBXPau1", "TBXPauzaOdtwarzaj1", "TBXPrzewinicieuytkownikawprzd1", "TBXPrzewinicieuytkownikawstecz1", "TBXSkoczdoklatki1", "TBXSkokdoliniizaktualnklatkfilmu1", "TBXSkokdopocztkufilmu1", "TBXSkokdoprzoduo50klatek1", "TBXSkokdowybranejklatkifilmu1", "TBXSkoknakoniecfilmu1", "TBXSkokwsteczo50klatek1", "TBXStop1",
    "TBXUstawnastpnynapis1", "TBXUstawpoprzedninapis1", "TBXUsuaktualnieodtwarzanyfilm1",
    "TBXWstawklatkfilmudoliniijakoklatkkocow1", "TBXWstawklatkfilmudoliniijakoklatkpoczrkow1",
    "TBXWstawklatkinnyskrt1", "TBXZmierzkocoweopnienienapisw1", "TBXZmierzopnienielinii1",
    "TBXZmierzpocztkoweopnienienapisw1",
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

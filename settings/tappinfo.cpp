// The application-state record.
#include "settings/tappinfo.h"

#include <QDate>

QString todaysDateText()
{
    return QDate::currentDate().toString(QStringLiteral("yy-MM-dd"));
}

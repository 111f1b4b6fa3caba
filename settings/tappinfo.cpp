// The application-state record.
#include "settings/tappinfo.h"

#include <QDate>
#include <cmath>

// Supplies two texts for the state record: today's date as the statistics store it, and byte
// counts scaled to a readable unit.
QString todaysDateText()
{
    return QDate::currentDate().toString(QStringLiteral("yy-MM-dd"));
}

QString TAppInfo::FormatSize(double bytes, bool noBlank)
{
    const QString sep = noBlank ? QString() : QStringLiteral(" ");
    // Infinity and NaN are shown as 0 bytes.
    if (!std::isfinite(bytes))
        bytes = 0;
    if (bytes < 1024)
        return QString::number(std::trunc(bytes), 'f', 0) + sep + QStringLiteral("B");
    struct Unit {
        double size;
        const char* name;
    };
    static const Unit units[] = {{1024.0, "kB"}, {1048576.0, "MB"}, {1073741824.0, "GB"}, {1099511627776.0, "TB"}};
    // Stays at TB when no unit below fits, so larger sizes just get more digits.
    const Unit* unit = &units[3];
    for (const Unit& u : units) {
        if (bytes < u.size * 1024.0) {
            unit = &u;
            break;
        }
    }
    const double whole = std::trunc(bytes / unit->size);
    // Truncated, so 1048575 bytes read "1023.9 kB" and never "1024.0 kB".
    const int tenth = static_cast<int>(std::trunc((bytes - whole * unit->size) / unit->size * 10.0));
    return QString::number(whole, 'f', 0) + u'.' + QString::number(tenth) + sep +
           QLatin1String(unit->name);
}

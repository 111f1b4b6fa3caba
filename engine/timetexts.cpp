// Time and number texts.
#include "engine/timetexts.h"

#include <cmath>

namespace {

QString twoDigits(qint64 n)
{
    QString t = QString::number(n);
    return t.size() == 1 ? u'0' + t : t;
}

} // namespace

QString FormatTime(double x, QChar separator, bool padHours, bool withMilliseconds, QChar millisecondSeparator)
{
    // Infinity and NaN have no integer value, so they are replaced before the conversions below.
    if (!std::isfinite(x))
        x = 0;
    // The parts stay doubles until they are printed: 3725.5 gives 1, 2 and 5 with 500 milliseconds
    // left, shown as "1:02:05.500" with the default separators.
    const double h = std::trunc(x / 3600);
    const double r = x - h * 3600;
    const double m = std::trunc(r / 60);
    const double s = std::trunc(r - m * 60);
    QString hours = QString::number(qint64(h));
    if (padHours && hours.size() == 1)
        hours.prepend(u'0');
    QString text = hours + separator + twoDigits(qint64(m)) + separator + twoDigits(qint64(s));
    if (withMilliseconds) {
        QString ms = QString::number(qint64(std::trunc((r - m * 60 - s) * 1000)));
        if (ms.size() < 3)
            ms = QString(3 - ms.size(), u'0') + ms;
        text += millisecondSeparator + ms;
    }
    return text;
}

QString FormatFloatDot(double value, int maxDecimals)
{
    QString text = QString::number(value, 'f', qMax(1, maxDecimals));
    // At least one decimal is requested, so a finite number has a point here; infinity and NaN
    // have none and pass unchanged.
    if (text.contains(u'.')) {
        // Stops at the zero right behind the point: "25.000" becomes "25.0".
        while (text.endsWith(u'0') && text.at(text.size() - 2) != u'.')
            text.chop(1);
    }
    return text;
}

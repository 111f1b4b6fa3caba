/*
 * Converts between the text of dialog fields and numbers, and between seconds and frames. Lenient
 * readers turn unusable text into 0 or a fallback, while the strict one returns nothing. The two
 * mirror functions chain these steps: read one field's text, convert it by the frame rate, and
 * write the partner's text.
 */
#include "mainwindow/dialogs/dialognumbers.h"

#include "engine/texthelpers.h"
#include "engine/timetexts.h"
#include "settings/tappinfo.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace {

bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t';
}

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

qsizetype skipBlanks(const QString& text)
{
    qsizetype i = 0;
    while (i < text.size() && isBlank(text[i]))
        ++i;
    return i;
}

} // namespace

double ReadDecimal(const QString& typed)
{
    const QString text = TAppInfo::CommaToDotString(typed);
    qsizetype i = skipBlanks(text);
    bool negative = false;
    // The sign is taken here because from_chars accepts no leading "+". A second sign then fails
    // the digit test below, so "--5" reads 0.
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-'))
        negative = text[i++] == u'-';
    // A number begins with a digit, or with "." and a digit; "inf" and "nan" are words.
    const bool starts = i < text.size() &&
                        (isDigit(text[i]) || (text[i] == u'.' && i + 1 < text.size() && isDigit(text[i + 1])));
    if (!starts)
        return 0.0;
    // from_chars reads the longest prefix that is a number ("1e" reads 1, "1e5x" 100000).
    const QByteArray rest = text.mid(i).toLatin1();
    double value = 0.0;
    const auto [end, error] = std::from_chars(rest.constData(), rest.constData() + rest.size(), value,
                                              std::chars_format::general);
    // A number outside the range of a double, such as "1e999", ends here as 0.
    if (error != std::errc() || !std::isfinite(value))
        return 0.0;
    return negative ? -value : value;
}

std::optional<double> ReadStrictDecimal(const QString& text)
{
    return TAppInfo::StrToFloatDot(text);
}

int ReadLeadingWhole(const QString& text)
{
    return CStrToInt(text);
}

int ReadWhole(const QString& text, int fallback)
{
    qsizetype i = skipBlanks(text);
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-'))
        ++i;
    // A sign alone, or nothing but blanks, has no digits to read.
    if (i >= text.size())
        return fallback;
    for (qsizetype k = i; k < text.size(); ++k)
        if (!isDigit(text[k]))
            return fallback;
    return StrToIntDef(text, fallback);
}

QString WriteGeneral(double value)
{
    // Negative zero also equals 0.0, so it is written without a sign.
    if (!std::isfinite(value) || value == 0.0)
        return QStringLiteral("0");
    const double magnitude = std::fabs(value);
    if (magnitude >= 1e-4 && magnitude < 1e15)
        return QString::number(value, 'g', 15);
    // Exponent form: the mantissa without trailing zeros, "E", the exponent's sign only
    // when negative and no leading zeros ("1E-5", "1.5E20").
    QString text = QString::number(value, 'e', 14);
    const qsizetype e = text.indexOf(u'e');
    QString mantissa = text.left(e);
    // Reading the exponent as a number drops its plus sign and leading zeros: 0.00001 formats as
    // "1.00000000000000e-05" and ends as "1E-5".
    const int exponent = text.mid(e + 1).toInt();
    if (mantissa.contains(u'.')) {
        while (mantissa.endsWith(u'0'))
            mantissa.chop(1);
        if (mantissa.endsWith(u'.'))
            mantissa.chop(1);
    }
    return mantissa + u'E' + QString::number(exponent);
}

QString WriteFrames(qint64 frames)
{
    return QString::number(frames);
}

QString WriteMeasured(double value)
{
    if (!std::isfinite(value))
        value = 0.0;
    QString text = FormatFloatDot(value, 4);
    if (text == QLatin1String("-0.0"))
        text.remove(0, 1);
    return text;
}

qint64 SecondsToFrames(double seconds, double rate)
{
    // Written as a negated comparison so that a NaN rate is rejected as well.
    if (!(rate > 0.0) || !std::isfinite(seconds) || !std::isfinite(rate))
        return 0;
    // Rounding the magnitude and restoring the sign at the end makes negative times mirror
    // positive ones.
    const double frames = RoundTimeUnits(std::fabs(seconds) * rate);
    // Beyond 2^62 frames the exact value means nothing; saturate there.
    constexpr double limit = 4611686018427387904.0;
    // The limit is tested before the cast because converting a double too large for qint64 is
    // undefined; a product that overflowed to infinity saturates here too.
    const qint64 whole = frames >= limit ? std::numeric_limits<qint64>::max() / 2 : qint64(frames);
    return seconds < 0 ? -whole : whole;
}

// "2,5" at a rate of 24 gives "60".
QString MirrorSecondsToFrames(const QString& secondsText, double rate)
{
    return WriteFrames(SecondsToFrames(ReadDecimal(secondsText), rate));
}

// "60" at a rate of 24 gives "2.5".
std::optional<QString> MirrorFramesToSeconds(const QString& framesText, double rate)
{
    if (!(rate > 0.0) || !std::isfinite(rate))
        return std::nullopt;
    return WriteGeneral(ReadDecimal(framesText) / rate);
}

/*
 * Takes bracketed subtitle lines apart and builds them; splitting yields views into the caller's
 * string, which must outlive them, and whether the parts are numbers is not checked.
 */
#include "engine/bracketline.h"

bool SplitBracketLine(QStringView line, char16_t open, char16_t close, QStringView& start,
                      QStringView& end, QStringView& text)
{
    const qsizetype n = line.size();
    if (n < 2 || line[0] != open || line[1] == close)
        return false;
    const qsizetype firstClose = line.indexOf(QChar(close), 2);
    // The bound is tested before the index, so "{1}{" is refused without reading past its end.
    if (firstClose < 0 || firstClose + 2 >= n || line[firstClose + 1] != open)
        return false;
    const qsizetype secondClose = line.indexOf(QChar(close), firstClose + 2);
    if (secondClose < 0)
        return false;
    // For "{25}{}Hi" the closings are at 3 and 5: start "25", end empty, text "Hi".
    start = line.mid(1, firstClose - 1);
    end = line.mid(firstClose + 2, secondClose - firstClose - 2);
    text = line.mid(secondClose + 1);
    return true;
}

QString BracketLinePart(const QString& line, char16_t open, char16_t close, BracketPart part)
{
    QStringView parts[3];
    if (!SplitBracketLine(line, open, close, parts[0], parts[1], parts[2]))
        return QString();
    // The order of BracketPart must match the order of the views filled above.
    return parts[int(part)].toString();
}

void AppendNumber(QString& out, qint64 value)
{
    char digits[24];
    int i = sizeof digits;
    const bool negative = value < 0;
    // Negated as unsigned, since -value would overflow for the lowest qint64.
    quint64 magnitude = negative ? 0 - quint64(value) : quint64(value);
    // Digits fill the buffer from its back; the body runs once even for 0, giving "0".
    do {
        digits[--i] = char('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude);
    if (negative)
        digits[--i] = '-';
    out += QLatin1StringView(digits + i, qsizetype(sizeof digits) - i);
}

QString FormatBracketLine(char16_t open, char16_t close, int start, int end, const QString& text)
{
    QString line;
    line.reserve(text.size() + 24);
    line += QChar(open);
    AppendNumber(line, start);
    line += QChar(close);
    line += QChar(open);
    if (end != 0)
        AppendNumber(line, end);
    line += QChar(close);
    line += text;
    return line;
}

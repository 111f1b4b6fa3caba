/*
 * Reads and writes subtitle lines that carry only a start time in whole seconds. Reading splits
 * the line into fields with ParseTimeLine and joins them with TimeLineSeconds, which needs the
 * original line as well, because the sign of "-0" is lost once the hours are a number. Writing
 * goes the other way: the start is rounded, split by SplitSeconds and put together by
 * FormatTimeLine, with the sign added last.
 */
#include "engine/timeline.h"

#include "engine/bracketline.h"
#include "engine/texthelpers.h"

#include <cstdlib>

namespace {

bool isSecondsSeparator(QChar c)
{
    switch (c.unicode()) {
    case u':': case u'=': case u' ': case u'.': case u',': case u'_': case u'/': case u'|':
        return true;
    default:
        return false;
    }
}

void appendTwoDigits(QString& out, int value)
{
    if (value >= 0 && value < 10)
        out += u'0';
    AppendNumber(out, value);
}

} // namespace

bool ParseTimeLine(QStringView line, int& code, int& hours, int& minutes, int& seconds,
                   QStringView& text)
{
    // A "-" before the hours negates the whole time; the code looks past it.
    const qsizetype sign = line.startsWith(u'-') ? 1 : 0;
    code = line.size() > sign + 1 && line[sign + 1] == u':' ? 2 : 1;
    // Set before the first return, so a line with too few colons leaves invalid fields and an
    // empty text instead of a caller's old values.
    hours = minutes = seconds = TimeLineInvalidField;
    text = QStringView();
    const qsizetype first = line.indexOf(u':');
    if (first < 0)
        return false;
    hours = StrToIntDef(line.left(first), TimeLineInvalidField);
    const qsizetype second = line.indexOf(u':', first + 1);
    if (second < 0)
        return false;
    minutes = StrToIntDef(line.mid(first + 1, second - first - 1), TimeLineInvalidField);
    qsizetype end = second + 1;
    while (end < line.size() && !isSecondsSeparator(line[end]))
        ++end;
    seconds = StrToIntDef(line.mid(second + 1, end - second - 1), TimeLineInvalidField);
    // Exactly one separator is dropped, so a blank after it stays in the text; when the seconds
    // run to the end of the line the text stays empty.
    if (end < line.size())
        text = line.mid(end + 1);
    return hours != TimeLineInvalidField && minutes != TimeLineInvalidField
        && seconds != TimeLineInvalidField;
}

bool ParseTimeLine(QStringView line, int& code, int& hours, int& minutes, int& seconds,
                   QString& text)
{
    QStringView view;
    const bool valid = ParseTimeLine(line, code, hours, minutes, seconds, view);
    text = view.toString();
    return valid;
}

bool ParseTimeLine(QStringView line, int& code, int& hours, int& minutes, int& seconds)
{
    QStringView text;
    return ParseTimeLine(line, code, hours, minutes, seconds, text);
}

double TimeLineSeconds(QStringView line, int hours, int minutes, int seconds)
{
    // The minutes and seconds must count away from zero along with the hours: "-1:30:00" gives
    // 3600 + 1800 = 5400, negated to -5400, where a plain sum of the fields would give -1800. The
    // 64-bit sums cannot overflow before the clamp.
    const qint64 magnitude = std::abs(qint64(hours)) * 3600 + qint64(minutes) * 60 + seconds;
    // Trimmed because the conversion of the hours also skips leading blanks.
    const bool negative = line.trimmed().startsWith(u'-');
    return ClampToInt(negative ? -magnitude : qint64(hours) * 3600 + qint64(minutes) * 60 + seconds);
}

bool IsTimeLine(const QString& line)
{
    int code, hours, minutes, seconds;
    return line.isEmpty() || ParseTimeLine(line, code, hours, minutes, seconds);
}

bool FormatTimeLine(int code, int hours, int minutes, int seconds, const QString& text,
                    QString& line)
{
    if (code != 1 && code != 2)
        return false;
    // Built aside and assigned at the end, so text may be the same string as line.
    QString out;
    out.reserve(text.size() + 16);
    if (code == 1)
        appendTwoDigits(out, hours);
    else
        AppendNumber(out, hours);
    out += u':';
    appendTwoDigits(out, minutes);
    out += u':';
    appendTwoDigits(out, seconds);
    out += u':';
    out += text;
    line = out;
    return true;
}

void SplitSeconds(double seconds, int& h, int& m, int& s, int& cc)
{
    // Each step takes the whole part off what the one before left: 3725.5 gives 1 hour and 125.5,
    // then 2 minutes and 5.5, then 5 seconds and 50 hundredths.
    h = TruncToInt(seconds / 3600);
    double rest = seconds - h * 3600.0;
    m = TruncToInt(rest / 60);
    rest -= m * 60.0;
    s = TruncToInt(rest);
    cc = TruncToInt((rest - s) * 100);
}

bool ReadTimeLine(const QString& line, double, int& code, double& start, double& end, QString& text)
{
    // Parsed into locals first, so the caller's values stay as they were when the line is refused.
    int timeCode, hours, minutes, seconds;
    QStringView rest;
    if (!ParseTimeLine(line, timeCode, hours, minutes, seconds, rest))
        return false;
    code = timeCode;
    start = TimeLineSeconds(line, hours, minutes, seconds);
    end = 0;
    text = rest.toString();
    return true;
}

void WriteTimeLine(int code, double, double start, double, const QString& text, QString& line)
{
    // A negative time is written with a "-" before the hours, which negates the whole
    // time when it is read back.
    const int whole = TimeInUnits(start, 1);
    int h, m, s, cc;
    // Split without its sign, so that no field gets a "-" of its own. A start of -0.4 rounds to 0
    // and is written without a sign.
    SplitSeconds(whole < 0 ? -double(whole) : double(whole), h, m, s, cc);
    FormatTimeLine(code, h, m, s, text, line);
    if (whole < 0)
        line.prepend(u'-');
}

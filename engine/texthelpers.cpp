#include "engine/texthelpers.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr qint64 IntMax = std::numeric_limits<int>::max();
constexpr qint64 IntMin = std::numeric_limits<int>::min();
// Accumulators stop growing here: far beyond the 32-bit range, far below overflow.
constexpr qint64 AccumulatorCap = qint64(1) << 40;

bool isCSpace(QChar c)
{
    const char16_t u = c.unicode();
    return u == ' ' || (u >= '\t' && u <= '\r');
}

int digitValue(QChar c, int base)
{
    const char16_t u = c.unicode();
    if (u >= '0' && u <= '9')
        return u - '0';
    if (base == 16 && u >= 'a' && u <= 'f')
        return u - 'a' + 10;
    if (base == 16 && u >= 'A' && u <= 'F')
        return u - 'A' + 10;
    return -1;
}

qint64 accumulate(qint64 value, int base, int digit)
{
    return value >= AccumulatorCap ? value : value * base + digit;
}

// The text is read once into the result, whose end is where a match is looked for: a
// match found there is taken off and its replacement read next, before the rest of the
// text, so that a match the replacement forms with what stands before it is found too.
// A replacement holding the pattern is put in whole, and no match begins inside it.
QString replaceAll(const QString& text, const QString& pattern, const QString& replacement,
                   bool ignoreCase, bool& replaced)
{
    replaced = false;
    const qsizetype m = pattern.size();
    if (m == 0)
        return text;
    // What is compared: the upper-cased copies when the case is ignored.
    const QString upperText = ignoreCase ? UpperSameLength(text) : QString();
    const QString& compared = ignoreCase ? upperText : text;
    const qsizetype firstMatch = compared.indexOf(pattern);
    if (firstMatch < 0)
        return text;
    replaced = true;
    const QString upperReplacement = ignoreCase ? UpperSameLength(replacement) : QString();
    const QString& comparedReplacement = ignoreCase ? upperReplacement : replacement;
    const bool endless = comparedReplacement.contains(pattern);
    const QChar last = pattern.back();

    QString out = text.left(firstMatch);
    QString outCompared = ignoreCase ? upperText.left(firstMatch) : QString();
    out.reserve(text.size() + replacement.size());
    QString& ending = ignoreCase ? outCompared : out; // where a match is looked for
    qsizetype barrier = 0; // no match begins before this place of the result
    // Characters still to read before the rest of the text, the next one last.
    QString pending;
    QString pendingCompared;
    qsizetype next = firstMatch;
    for (;;) {
        QChar c, cc;
        if (!pending.isEmpty()) {
            c = pending.back();
            cc = ignoreCase ? pendingCompared.back() : c;
            pending.chop(1);
            if (ignoreCase)
                pendingCompared.chop(1);
        } else if (next < text.size()) {
            c = text[next];
            cc = compared[next];
            ++next;
        } else {
            break;
        }
        out += c;
        if (ignoreCase)
            outCompared += cc;
        if (cc != last || ending.size() - m < barrier || !QStringView(ending).endsWith(pattern))
            continue;
        out.chop(m);
        if (ignoreCase)
            outCompared.chop(m);
        if (endless) {
            out += replacement;
            if (ignoreCase)
                outCompared += upperReplacement;
            barrier = out.size();
        } else {
            for (qsizetype k = replacement.size() - 1; k >= 0; --k) {
                pending += replacement[k];
                if (ignoreCase)
                    pendingCompared += upperReplacement[k];
            }
        }
    }
    return out;
}

} // namespace

int ClampToInt(qint64 value)
{
    return int(qBound(IntMin, value, IntMax));
}

double RoundTimeUnits(double units)
{
    // Times are whole milliseconds at the finest (or frames), frame rates have three
    // decimals at most, so a count of frames, milliseconds or tenths that is no tie lies a
    // millionth of a unit or more from the half (ten and more for the usual rates). The
    // error of a count held as a double is a few hundred-millionths at most (ten hours
    // counted in milliseconds): a count closer below the half than a ten-millionth is a tie.
    constexpr double tieTolerance = 1e-7;
    const double size = std::fabs(units);
    const double whole = std::floor(size);
    const double rounded = size - whole >= 0.5 - tieTolerance ? whole + 1 : whole; // NaN stays NaN
    return units < 0 ? -rounded : rounded;
}

int TimeInUnits(double seconds, double unitsPerSecond)
{
    return TruncToInt(RoundTimeUnits(seconds * unitsPerSecond));
}

int TruncToInt(double value)
{
    if (std::isnan(value))
        return 0;
    if (value >= double(IntMax))
        return int(IntMax);
    if (value <= double(IntMin))
        return int(IntMin);
    return int(value);
}

int FrameAtTime(double seconds, double fps)
{
    // Far above the rounding error of a double time, far below any real part of a frame.
    constexpr double tolerance = 1e-6;
    const double frames = seconds * fps;
    return TruncToInt(frames < 0 ? frames - tolerance : frames + tolerance);
}

int LastFrameOf(double seconds, double fps)
{
    // The tolerance of FrameAtTime, so a frame's start a hair off counts as that start.
    constexpr double tolerance = 1e-6;
    const double frames = seconds * fps;
    if (!(frames > tolerance) || !std::isfinite(frames))
        return 0;
    return std::max(0, TruncToInt(std::ceil(frames - tolerance)) - 1);
}

ShownPosition PositionShown(double seconds, double fps)
{
    // Far above the rounding error of a double time in milliseconds, far below a millisecond.
    constexpr double tolerance = 1e-6;
    // Ten thousand hours: beyond any movie, within every conversion below.
    constexpr double longest = 36e6;
    const double position = seconds > 0 ? std::min(seconds, longest) : 0.0; // NaN gives 0 too
    const bool rated = fps > 0 && std::isfinite(fps);
    double milliseconds = std::floor(position * 1000 + tolerance);
    if (rated)
        milliseconds = std::max(milliseconds, std::ceil(double(FrameAtTime(position, fps)) * 1000 / fps - tolerance));
    ShownPosition shown;
    shown.milliseconds = qint64(milliseconds);
    shown.frame = rated ? FrameAtTime(milliseconds / 1000, fps) : 0;
    return shown;
}

int CStrToInt(QStringView text)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && isCSpace(text[i]))
        ++i;
    bool negative = false;
    if (i < n && (text[i] == u'+' || text[i] == u'-'))
        negative = text[i++] == u'-';
    qint64 value = 0;
    for (int d; i < n && (d = digitValue(text[i], 10)) >= 0; ++i)
        value = accumulate(value, 10, d);
    return ClampToInt(negative ? -value : value);
}

int StrToIntDef(QStringView text, int fallback)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && text[i] == u' ')
        ++i;
    bool negative = false;
    if (i < n && (text[i] == u'+' || text[i] == u'-'))
        negative = text[i++] == u'-';
    int base = 10;
    if (i < n && (text[i] == u'$' || text[i] == u'x' || text[i] == u'X')) {
        base = 16;
        ++i;
    } else if (i + 1 < n && text[i] == u'0' && (text[i + 1] == u'x' || text[i + 1] == u'X')) {
        base = 16;
        i += 2;
    }
    if (i >= n)
        return fallback;
    qint64 value = 0;
    for (; i < n; ++i) {
        const int d = digitValue(text[i], base);
        if (d < 0)
            return fallback;
        value = accumulate(value, base, d);
    }
    return ClampToInt(negative ? -value : value);
}

QString UpperSameLength(QStringView text)
{
    QString upper(text.size(), Qt::Uninitialized);
    QChar* out = upper.data();
    for (QChar c : text)
        *out++ = c.toUpper();
    return upper;
}

QString ReplaceAllNoCase(const QString& text, const QString& pattern, const QString& replacement)
{
    bool replaced;
    return replaceAll(text, pattern, replacement, true, replaced);
}

QString ReplaceAllReport(const QString& text, const QString& pattern, const QString& replacement,
                         bool& replaced)
{
    return replaceAll(text, pattern, replacement, false, replaced);
}

QString StripBraceCodes(const QString& text)
{
    QString result;
    qsizetype i = 0;
    for (;;) {
        const qsizetype open = text.indexOf(u'{', i);
        const qsizetype close = open < 0 ? -1 : text.indexOf(u'}', open + 1);
        if (close < 0) {
            result += QStringView(text).mid(i);
            return result;
        }
        result += QStringView(text).mid(i, open - i);
        i = close + 1;
    }
}

QStringView TrimControlsView(QStringView text, qsizetype* leading)
{
    qsizetype from = 0;
    qsizetype to = text.size();
    while (from < to && text[from].unicode() <= u' ')
        ++from;
    while (to > from && text[to - 1].unicode() <= u' ')
        --to;
    if (leading)
        *leading = from;
    return text.sliced(from, to - from);
}

QString TrimControls(const QString& text, int* leading)
{
    qsizetype from = 0;
    const qsizetype size = TrimControlsView(text, &from).size();
    if (leading)
        *leading = int(from);
    return text.mid(from, size);
}

std::array<QString, 4> SplitAtFirstThreeBars(const QString& text)
{
    std::array<QString, 4> rows;
    qsizetype from = 0;
    for (int i = 0; i < 3; ++i) {
        const qsizetype bar = text.indexOf(u'|', from);
        if (bar < 0) {
            rows[size_t(i)] = text.mid(from);
            return rows;
        }
        rows[size_t(i)] = text.mid(from, bar - from);
        from = bar + 1;
    }
    rows[3] = text.mid(from);
    return rows;
}

/*
 * Handles subtitle lines timed in tenths of a second, using the shared bracket-line helpers with
 * square brackets. The unit is fixed, so the frame rate that the reader and writer receive is
 * ignored and plays no part in the times.
 */
#include "engine/mpl2.h"

#include "engine/bracketline.h"
#include "engine/subtitleline.h"
#include "engine/texthelpers.h"

bool IsMpl2Line(const QString& line)
{
    QStringView start, end, text;
    return line.isEmpty() || SplitBracketLine(line, u'[', u']', start, end, text);
}

QString Mpl2Start(const QString& line) { return BracketLinePart(line, u'[', u']', BracketPart::Start); }
QString Mpl2End(const QString& line) { return BracketLinePart(line, u'[', u']', BracketPart::End); }
QString Mpl2Text(const QString& line) { return BracketLinePart(line, u'[', u']', BracketPart::Text); }

QString FormatMpl2Line(int startTenths, int endTenths, const QString& text)
{
    return FormatBracketLine(u'[', u']', startTenths, endTenths, text);
}

// "[15][32]Hi" gives 1.5 and 3.2 seconds. The split comes first, so a refused line leaves code,
// times and text as the caller had them.
bool ReadMpl2Line(const QString& line, double, int& code, double& start, double& end, QString& text)
{
    QStringView first, second, rest;
    if (!SplitBracketLine(line, u'[', u']', first, second, rest))
        return false;
    code = FormatMpl2;
    start = CStrToInt(first) * 0.1;
    end = CStrToInt(second) * 0.1;
    text = rest.toString();
    return true;
}

void WriteMpl2Line(int, double, double start, double end, const QString& text, QString& line)
{
    line = FormatMpl2Line(TimeInUnits(start, 10), TimeInUnits(end, 10), text);
}

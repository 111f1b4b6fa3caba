/*
 * Handles subtitle lines timed in frames by passing the brace pair to the shared bracket-line
 * helpers, which do the splitting and joining. Reading divides the frames by fps to get seconds;
 * writing turns seconds back into frames with the same fps, so both directions need the same rate.
 * No state is kept between calls.
 */
#include "engine/microdvd.h"

#include "engine/bracketline.h"
#include "engine/subtitleline.h"
#include "engine/texthelpers.h"

bool IsMicroDvdLine(const QString& line)
{
    QStringView start, end, text;
    return line.isEmpty() || SplitBracketLine(line, u'{', u'}', start, end, text);
}

QString MicroDvdStart(const QString& line) { return BracketLinePart(line, u'{', u'}', BracketPart::Start); }
QString MicroDvdEnd(const QString& line) { return BracketLinePart(line, u'{', u'}', BracketPart::End); }
QString MicroDvdText(const QString& line) { return BracketLinePart(line, u'{', u'}', BracketPart::Text); }

QString FormatMicroDvdLine(int startFrame, int endFrame, const QString& text)
{
    return FormatBracketLine(u'{', u'}', startFrame, endFrame, text);
}

// With fps 25, "{50}{100}Hi" gives 2.0 and 4.0 seconds. An empty line is accepted without a split
// and yields empty text. On false the output arguments are left untouched.
bool ReadMicroDvdLine(const QString& line, double fps, int& code, double& start, double& end, QString& text)
{
    QStringView first, second, rest;
    if (!line.isEmpty() && !SplitBracketLine(line, u'{', u'}', first, second, rest))
        return false;
    code = FormatMicroDvd;
    start = CStrToInt(first) / fps;
    end = CStrToInt(second) / fps;
    text = rest.toString();
    return true;
}

void WriteMicroDvdLine(int, double fps, double start, double end, const QString& text, QString& line)
{
    line = FormatMicroDvdLine(TimeInUnits(start, fps), TimeInUnits(end, fps), text);
}

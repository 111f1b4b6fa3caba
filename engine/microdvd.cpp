#include "engine/microdvd.h"

#include "engine/bracketline.h"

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

#include "engine/mpl2.h"

#include "engine/bracketline.h"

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

#include "engine/ssaline.h"

#include "engine/bracketline.h"
#include "engine/enginehost.h"
#include "engine/subtitleline.h"
#include "engine/texthelpers.h"

#include <QStringList>
#include <QVarLengthArray>
#include <algorithm>
#include <cmath>
#include <iterator>


namespace {

const QString DialoguePrefix = QStringLiteral("Dialogue:");

// Where a character first stands in a text from a position on; -1 when nowhere. A plain
// scan: the texts are short, and QStringView::indexOf costs more per call than that.
qsizetype findUnit(QStringView text, char16_t c, qsizetype from = 0)
{
    if (from < 0 || from >= text.size())
        return -1;
    const char16_t* const begin = text.utf16();
    const char16_t* const end = begin + text.size();
    const char16_t* const at = std::find(begin + from, end, c);
    return at == end ? -1 : at - begin;
}

bool equalNoCase(QStringView a, QStringView b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        const char16_t x = a[i].unicode();
        const char16_t y = b[i].unicode();
        if (x == y)
            continue;
        // Two ASCII letters differ by case alone or not at all; any other character may
        // have an upper case outside ASCII or in it (the dotless i), so Unicode decides.
        if (x < 0x80 && y < 0x80) {
            if ((x | 0x20) != (y | 0x20) || (x | 0x20) < u'a' || (x | 0x20) > u'z')
                return false;
        } else if (QChar(x).toUpper() != QChar(y).toUpper()) {
            return false;
        }
    }
    return true;
}

// Where the list behind the prefix begins, when the line begins with the prefix after
// leading blanks; -1 otherwise.
qsizetype prefixEnd(QStringView line, QStringView prefix)
{
    prefix = prefix.trimmed();
    qsizetype i = 0;
    while (i < line.size() && line[i].isSpace())
        ++i;
    if (line.size() - i < prefix.size() || !equalNoCase(line.mid(i, prefix.size()), prefix))
        return -1;
    return i + prefix.size();
}

// The list from field n on (0-based), untrimmed; null when the list has fewer fields.
QStringView fromField(QStringView list, int n)
{
    if (n < 0)
        return QStringView();
    qsizetype from = 0;
    for (int k = 0; k < n; ++k) {
        const qsizetype comma = findUnit(list, u',', from);
        if (comma < 0)
            return QStringView();
        from = comma + 1;
    }
    return list.mid(from);
}

QStringView nthField(QStringView list, int n)
{
    const QStringView rest = fromField(list, n);
    const qsizetype comma = findUnit(rest, u',');
    return (comma < 0 ? rest : rest.left(comma)).trimmed();
}

QStringView fieldBehindPrefix(QStringView line, QStringView prefix, int n, bool toEnd)
{
    const qsizetype at = prefixEnd(line, prefix);
    if (at < 0)
        return QStringView();
    const QStringView list = line.mid(at).trimmed();
    return toEnd ? fromField(list, n).trimmed() : nthField(list, n);
}

bool parseSsaTime(QStringView text, double& seconds)
{
    const qsizetype first = findUnit(text, u':');
    const qsizetype second = first < 0 ? -1 : findUnit(text, u':', first + 1);
    const qsizetype dot = second < 0 ? -1 : findUnit(text, u'.', second + 1);
    if (dot < 0)
        return false;
    const QStringView fraction = text.mid(dot + 1);
    // A "-" before the hours negates the whole time; the hours are read without it.
    QStringView hours = text.left(first);
    while (hours.startsWith(u' '))
        hours = hours.mid(1);
    const bool negative = hours.startsWith(u'-');
    if (negative)
        hours = hours.mid(1);
    const int parts[] = {StrToIntDef(hours, -1),
                         StrToIntDef(text.mid(first + 1, second - first - 1), -1),
                         StrToIntDef(text.mid(second + 1, dot - second - 1), -1),
                         StrToIntDef(fraction, -1)};
    for (int part : parts) {
        if (part == -1)
            return false;
    }
    // The fraction counts by its digits: the characters behind blanks and sign.
    qsizetype digits = fraction.size();
    for (QChar c : fraction) {
        if (c != u' ' && c != u'+' && c != u'-')
            break;
        --digits;
    }
    // The usual counts of digits from a table: the same exact powers the function gives.
    static constexpr double powersOfTen[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9};
    const double scale = digits >= 0 && digits < qsizetype(std::size(powersOfTen)) ? powersOfTen[digits]
                                                                                    : std::pow(10.0, double(digits));
    const double magnitude = parts[2] + parts[0] * 3600.0 + parts[1] * 60.0 + parts[3] / scale;
    seconds = negative ? -magnitude : magnitude;
    return true;
}

// Where the fields of a comma list begin, up to a given field: one walk over the list for
// all the fields a line is read for.
class ListFields {
public:
    ListFields(QStringView list, int last) : m_list(list)
    {
        if (last < 0)
            return;
        m_starts.append(0);
        for (qsizetype from = 0; m_starts.size() <= last;) {
            const qsizetype comma = findUnit(list, u',', from);
            if (comma < 0)
                break;
            from = comma + 1;
            m_starts.append(from);
        }
    }

    // Whether the list has field n.
    bool has(int n) const { return n >= 0 && n < m_starts.size(); }
    // Field n as it stands, blanks included; the list must have it.
    QStringView segment(int n) const
    {
        const qsizetype end = n + 1 < m_starts.size() ? m_starts[n + 1] - 1 : m_list.size();
        return m_list.mid(m_starts[n], end - m_starts[n]);
    }
    // As fromField and nthField over the whole list.
    QStringView from(int n) const { return n < 0 || n >= m_starts.size() ? QStringView() : m_list.mid(m_starts[n]); }
    QStringView field(int n) const
    {
        const QStringView rest = from(n);
        const qsizetype comma = findUnit(rest, u',');
        return (comma < 0 ? rest : rest.left(comma)).trimmed();
    }

private:
    QStringView m_list;
    QVarLengthArray<qsizetype, 16> m_starts;
};

// Start, end, style and the raw text field of a Dialogue line at the scanned positions.
bool readDialogue(const EngineContext& engine, QStringView line, double& start, double& end, QStringView& style,
                  QStringView& text)
{
    const TssaDesc& d = engine.Ssa;
    if (d.StartField < 0 || d.EndField < 0 || d.TextField < 0)
        return false;
    const qsizetype at = prefixEnd(line, DialoguePrefix);
    if (at < 0)
        return false;
    const ListFields fields(line.mid(at).trimmed(), std::max({d.StartField, d.EndField, d.StyleField, d.TextField}));
    double lineStart, lineEnd;
    if (!parseSsaTime(fields.field(d.StartField), lineStart) || !parseSsaTime(fields.field(d.EndField), lineEnd))
        return false;
    start = lineStart;
    end = lineEnd;
    style = fields.field(d.StyleField);
    text = fields.from(d.TextField).trimmed();
    return true;
}

// "\N" and "\n" turned into "|" in one walk (a replacement never forms a new "\N").
void rowBreaksToBars(QString& text)
{
    qsizetype at = findUnit(text, u'\\');
    if (at < 0)
        return;
    char16_t* const begin = reinterpret_cast<char16_t*>(text.data());
    const char16_t* const end = begin + text.size();
    char16_t* d = begin + at;
    for (const char16_t* p = d; p < end; ++p) {
        if (*p == u'\\' && p + 1 < end && (p[1] == u'N' || p[1] == u'n')) {
            *d++ = u'|';
            ++p;
        } else {
            *d++ = *p;
        }
    }
    text.truncate(d - begin);
}

void appendTwoDigits(QString& out, qint64 value)
{
    if (value < 10)
        out += u'0';
    AppendNumber(out, value);
}

// Appends an SSA time «h:mm:ss.cc», rounded to hundredths.
void appendSsaTime(QString& text, double seconds)
{
    if (std::isnan(seconds))
        seconds = 0;
    qint64 rest = qint64(RoundTimeUnits(qMin(std::abs(seconds), 1e13) * 100));
    const qint64 hundredths = rest % 100;
    rest /= 100;
    const qint64 secs = rest % 60;
    rest /= 60;
    if (seconds < 0 && hundredths + secs + rest > 0)
        text += u'-';
    AppendNumber(text, rest / 60);
    text += u':';
    appendTwoDigits(text, rest % 60);
    text += u':';
    appendTwoDigits(text, secs);
    text += u'.';
    appendTwoDigits(text, hundredths);
}

struct DialogueText {
    QString text;
    bool italic = false;
};

// Rows joined by "\N"; with `readerMarks`, the "/" markers an italic style reads with are
// taken off the start and end of each row first.
QString rowsText(const QString& text, bool readerMarks)
{
    QString out;
    out.reserve(text.size() + 8);
    qsizetype from = 0;
    for (;;) {
        const qsizetype bar = text.indexOf(u'|', from);
        QStringView row = QStringView(text).mid(from, (bar < 0 ? text.size() : bar) - from);
        if (readerMarks) {
            if (row.startsWith(u'/'))
                row = row.sliced(1);
            if (row.endsWith(u'/'))
                row.chop(1);
        }
        out += row;
        if (bar < 0)
            return out;
        out += QLatin1StringView("\\N");
        from = bar + 1;
    }
}

// The text as a Dialogue line holds it, and whether it asks for the italic style.
DialogueText dialogueText(const EngineContext& engine, const QString& subtitle)
{
    DialogueText result{subtitle};
    QString& text = result.text;
    const struct {
        char16_t marker;
        bool on;
    } markers[] = {{u'/', engine.Options.LetItalic},
                   {u'*', engine.Options.LetItalicAster},
                   {u'#', engine.Options.LetItalicHash}};
    for (const auto& m : markers) {
        if (m.on && text.startsWith(m.marker)) {
            result.italic = true;
            text.remove(0, 1);
            if (text.endsWith(m.marker))
                text.chop(1);
        }
    }
    // Every code begins with "{": a text without one has nothing to take off.
    if (text.contains(u'{')) {
        bool rowCode, wholeCode;
        text = ReplaceAllReport(text, QStringLiteral("{Y:i}"), QString(), wholeCode);
        text = ReplaceAllReport(text, QStringLiteral("{y:i}"), QString(), rowCode);
        result.italic = result.italic || rowCode || wholeCode;
    }
    // A "/" that begins or ends a row marks it italic; any other "/" is text.
    text = rowsText(text, engine.Options.LetItalic);
    return result;
}

// A Dialogue line with the fields of the program's own header, built in one buffer.
QString ownDialogue(double start, double end, bool italic, QStringView text)
{
    QString out;
    out.reserve(80 + text.size());
    out += QLatin1StringView("Dialogue: Marked=0,");
    appendSsaTime(out, start);
    out += u',';
    appendSsaTime(out, end);
    out += italic ? QLatin1StringView(",ITALIC,00,0000,0000,0000,,") : QLatin1StringView(",NORMAL,00,0000,0000,0000,,");
    out += text;
    return out;
}

// The text of a Dialogue line with the style and text fields read, as the reader gives it.
QString readerText(const EngineContext& engine, QStringView style, QStringView field)
{
    QString text = field.toString();
    rowBreaksToBars(text);
    return SsaTextAsRead(engine, style.toString(), text);
}

} // namespace

bool StartsWithNoCase(const QString& text, const QString& prefix)
{
    return prefixEnd(text, prefix) >= 0;
}

QString FirstListField(const QString& list)
{
    return nthField(list, 0).toString();
}

QString NthListField(const QString& list, int n)
{
    return nthField(list, n).toString();
}

QString NthListFieldToEnd(const QString& list, int n)
{
    return fromField(list, n).trimmed().toString();
}

int FieldIndexInList(const QString& list, const QString& name)
{
    const QStringView wanted = QStringView(name).trimmed();
    int index = 0;
    for (QStringView field : QStringView(list).tokenize(u',')) {
        if (equalNoCase(field.trimmed(), wanted))
            return index;
        ++index;
    }
    return -1;
}

int SsaFieldIndex(const QString& line, const QString& prefix, const QString& name)
{
    const qsizetype at = prefixEnd(line, prefix);
    return at < 0 ? -1 : FieldIndexInList(line.mid(at).trimmed(), name);
}

QString SsaFieldValue(const QString& line, const QString& prefix, int n)
{
    return fieldBehindPrefix(line, prefix, n, false).toString();
}

QString SsaFieldValueToEnd(const QString& line, const QString& prefix, int n)
{
    return fieldBehindPrefix(line, prefix, n, true).toString();
}

bool ParseSsaTime(const QString& text, double& seconds)
{
    return parseSsaTime(text, seconds);
}

QString SsaTimeText(double seconds)
{
    QString text;
    text.reserve(24); // room for the longest time: one allocation
    appendSsaTime(text, seconds);
    return text;
}

bool IsSsaDialogueLine(const EngineContext& engine, const QString& line)
{
    double start, end;
    QStringView style, text;
    return readDialogue(engine, line, start, end, style, text);
}

bool ReadSsaDialogue(const EngineContext& engine, const QString& line, double& start, double& end, QString& style,
                     QString& text)
{
    QStringView styleField, textField;
    if (!readDialogue(engine, line, start, end, styleField, textField))
        return false;
    style = styleField.toString();
    text = textField.toString();
    rowBreaksToBars(text);
    return true;
}

QString SsaTextAsRead(const EngineContext& engine, const QString& style, const QString& text)
{
    if (!engine.Options.LetItalic || !SsaStyleIsItalic(engine, style))
        return text;
    QString rows = text;
    return u'/' + rows.replace(u'|', QStringLiteral("/|/")) + u'/';
}

bool SsaStyleIsItalic(const EngineContext& engine, const QString& style)
{
    for (int i = 0; i <= engine.Ssa.LastStyle && i < TssaDesc::MaxStyles; ++i) {
        if (engine.Ssa.StyleItalic[i] && engine.Ssa.StyleName[i] == style)
            return true;
    }
    return false;
}

QString FormatSsaDialogue(const EngineContext& engine, double start, double end, const QString& text)
{
    const DialogueText dialogue = dialogueText(engine, text);
    return ownDialogue(start, end, dialogue.italic, dialogue.text);
}

QString SsaDialogueWithOwnFields(const EngineContext& engine, const QString& line, double start, double end)
{
    double lineStart, lineEnd;
    QStringView style, text;
    if (!readDialogue(engine, line, lineStart, lineEnd, style, text))
        return QString();
    return ownDialogue(start, end, SsaStyleIsItalic(engine, style.toString()), text);
}

namespace {

// A Dialogue line in the fields of `original` (see FormatSsaDialogue); with `ownText` the
// text's markers are the program's own and are always written as its own lines have them.
QString dialogueInFields(const EngineContext& engine, double start, double end, const QString& text,
                         const QString& original, bool ownText)
{
    const int textField = engine.Ssa.TextField;
    double originalStart, originalEnd;
    QStringView originalStyle, originalText;
    if (!readDialogue(engine, original, originalStart, originalEnd, originalStyle, originalText)
        || engine.Ssa.StartField >= textField
        || engine.Ssa.EndField >= textField)
        return FormatSsaDialogue(engine, start, end, text);
    // The fields behind the prefix as they stand, blanks included.
    const qsizetype listStart = prefixEnd(original, DialoguePrefix);
    const QStringView list = QStringView(original).mid(listStart);
    const ListFields fields(list, textField);
    if (!fields.has(textField))
        return FormatSsaDialogue(engine, start, end, text);
    const QString startText = SsaTimeText(start);
    const QString endText = SsaTimeText(end);
    // Field k before Text, with the new times.
    const auto field = [&](int k) -> QStringView {
        if (k == engine.Ssa.EndField)
            return endText;
        if (k == engine.Ssa.StartField)
            return startText;
        return fields.segment(k);
    };

    const int styleField = engine.Ssa.StyleField;
    const bool hasStyle = styleField >= 0 && styleField < textField;
    const bool italicStyle = hasStyle && SsaStyleIsItalic(engine, field(styleField).trimmed().toString());
    const QString readText = readerText(engine, originalStyle, originalText);
    // The fields from Text on are the text, commas and all; they stay as they are when the
    // text written is the text read.
    QString newStyle;
    QString newText;
    const bool changed = ownText || text != readText;
    if (changed) {
        // The italic state of the text as read (an italic style reads with "/" markers)
        // against that of the text written: only a real change switches the style and
        // takes the markers off; otherwise the markers the reader put in come off and the
        // rest is text.
        const DialogueText written = dialogueText(engine, text);
        if (ownText) {
            // Markers off; the style changes only where it does not already say the same.
            newText = written.text;
            if (hasStyle && written.italic != italicStyle)
                newStyle = written.italic ? QStringLiteral("ITALIC") : QStringLiteral("NORMAL");
        } else if (hasStyle && written.italic != dialogueText(engine, readText).italic) {
            newStyle = written.italic ? QStringLiteral("ITALIC") : QStringLiteral("NORMAL");
            newText = written.text;
        } else {
            newText = rowsText(text, italicStyle && engine.Options.LetItalic);
        }
    }
    // Nothing to change but the times: the line stands when they read as they are written.
    if (!changed) {
        const auto timeStands = [&](int k) {
            return QStringView(k == engine.Ssa.EndField ? endText : startText) == fields.segment(k);
        };
        if (timeStands(engine.Ssa.StartField) && timeStands(engine.Ssa.EndField))
            return original;
    }
    QString out;
    out.reserve(original.size() + 16);
    out += QStringView(original).left(listStart);
    for (int k = 0; k < textField; ++k) {
        out += k == styleField && !newStyle.isNull() ? QStringView(newStyle) : field(k);
        out += u',';
    }
    out += changed ? QStringView(newText) : fields.from(textField);
    return out;
}

} // namespace

QString FormatSsaDialogue(const EngineContext& engine, double start, double end, const QString& text,
                          const QString& original)
{
    return dialogueInFields(engine, start, end, text, original, false);
}

QString FormatOwnSsaDialogue(const EngineContext& engine, double start, double end, const QString& text,
                             const QString& original)
{
    return dialogueInFields(engine, start, end, text, original, true);
}

bool ReadSsaLine(const EngineContext& engine, const QString& line, double, int& code, double& start, double& end,
                 QString& text)
{
    double ssaStart, ssaEnd;
    QString style, ssaText;
    if (!ReadSsaDialogue(engine, line, ssaStart, ssaEnd, style, ssaText))
        return false;
    code = FormatSsa;
    start = ssaStart;
    end = ssaEnd;
    // Rows of an italic style read with the "/" italic marker, when that is on.
    text = SsaTextAsRead(engine, style, ssaText);
    return true;
}

void WriteSsaLine(const EngineContext& engine, int, double, double start, double end, const QString& text,
                  QString& line)
{
    line = FormatSsaDialogue(engine, start, end, text, line);
}

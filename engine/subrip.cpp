// SubRip import and export.
#include "engine/subrip.h"

#include "engine/bracketline.h"
#include "engine/enginehost.h"
#include "engine/importexport.h"
#include "engine/memoryeditor.h"
#include "engine/startorder.h"
#include "engine/subtitleline.h"
#include "engine/texthelpers.h"
#include "language/langstr.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// A time line is read from this many characters at most.
constexpr int TimeLineWidth = 29;

// The line begins with a time: the text before its first blank is one.
bool startsWithTime(const QString& line, double& seconds)
{
    const int blank = line.indexOf(u' ');
    return blank > 0 && ParseSrtTime(line.left(blank), seconds);
}

// Of the line's first 29 characters, the text before the first blank is the start and
// the text after the last blank the end; the "-" of a negative start or end widens them
// by one character each.
bool isTimeLine(const QString& line, double& start, double& end)
{
    int width = TimeLineWidth;
    if (line.startsWith(u'-'))
        ++width;
    const int negativeEnd = line.indexOf(QLatin1StringView("> -"));
    if (negativeEnd >= 0 && negativeEnd + 2 < width)
        ++width;
    const QString head = line.left(width);
    return startsWithTime(head, start) && ParseSrtTime(head.mid(head.lastIndexOf(u' ') + 1), end);
}

// Lines a reader passes over without losing anything: blank lines and block numbers.
bool isSeparatorLine(const QString& line)
{
    const QString trimmed = line.trimmed();
    for (QChar ch : trimmed)
        if (ch < u'0' || ch > u'9')
            return false;
    return true;
}

void warn(const QString& text)
{
    EngineMessageBox(text, EngineMessage(LangId::CaptionWarning), MessageBoxIconWarning);
}

// The text cut at its first three "|" into four trimmed rows; the last keeps further "|".
std::array<QString, 4> fourRows(const QString& text)
{
    std::array<QString, 4> rows = SplitAtFirstThreeBars(text);
    for (QString& row : rows)
        row = row.trimmed();
    return rows;
}

} // namespace

bool ParseSrtTime(const QString& signedText, double& seconds)
{
    // A "-" before the hours negates the whole time, as other programs write times before
    // the movie's start.
    const bool negative = signedText.startsWith(u'-');
    const QString text = negative ? signedText.mid(1) : signedText;
    if (text.size() < 3 || text[2] != u':')
        return false;
    const int first = text.indexOf(u':');
    const int second = text.indexOf(u':', first + 1);
    if (second < 0)
        return false;
    const QStringView rest = QStringView(text).mid(second + 1);
    qsizetype separator = -1;
    for (qsizetype i = 0; i < rest.size() && separator < 0; ++i)
        if (rest[i] == u',' || rest[i] == u':' || rest[i] == u'.')
            separator = i;
    if (separator < 0)
        return false;

    const int hours = StrToIntDef(QStringView(text).left(first), -1);
    const int minutes = StrToIntDef(QStringView(text).mid(first + 1, second - first - 1), -1);
    const int secs = StrToIntDef(rest.left(separator), -1);
    if (hours == -1 || minutes == -1 || secs == -1)
        return false;

    // The fraction counts by its digits: ",5" is 0.5 s, ",005" 0.005 s.
    const QStringView digits = rest.mid(separator + 1);
    if (digits.isEmpty())
        return false;
    double fraction = 0;
    double unit = 0.1;
    for (QChar ch : digits) {
        if (ch < u'0' || ch > u'9')
            return false;
        fraction += (ch.unicode() - u'0') * unit;
        unit *= 0.1;
    }
    seconds = secs + hours * 3600.0 + minutes * 60.0 + fraction;
    if (negative)
        seconds = -seconds;
    return true;
}

namespace {

// Appends «hh:mm:ss,mmm» of a time rounded to the nearest millisecond (0 for a negative
// time); hours have at least two digits.
void appendSrtTime(QString& out, double seconds)
{
    double ms = RoundTimeUnits(seconds * 1000.0);
    if (!(ms > 0))
        ms = 0; // negative or not a number
    const qint64 total = qint64(std::min(ms, 9.0e15));
    const qint64 hours = total / 3600000;
    if (hours >= 100)
        out += QString::number(hours);
    else
        out += QStringView(std::array<char16_t, 2>{char16_t(u'0' + hours / 10), char16_t(u'0' + hours % 10)});
    const int minutes = int(total / 60000 % 60);
    const int secs = int(total / 1000 % 60);
    const int millis = int(total % 1000);
    const char16_t digits[] = {u':',
                               char16_t(u'0' + minutes / 10),
                               char16_t(u'0' + minutes % 10),
                               u':',
                               char16_t(u'0' + secs / 10),
                               char16_t(u'0' + secs % 10),
                               u',',
                               char16_t(u'0' + millis / 100),
                               char16_t(u'0' + millis / 10 % 10),
                               char16_t(u'0' + millis % 10)};
    out += QStringView(digits, 10);
}

} // namespace

QString FormatSrtTime(double seconds)
{
    QString out;
    out.reserve(12);
    appendSrtTime(out, seconds);
    return out;
}

bool ReadSrtBlock(const EditorInterface& editor, int& index, double& start, double& end, QString& text,
                  int* skipped)
{
    text.clear();
    const int count = editor.lineCount();
    int timeLine = qMax(index, 0);
    int passedOver = 0;
    double first = 0;
    double last = 0;
    for (; timeLine < count; ++timeLine) {
        const QString line = editor.line(timeLine);
        if (isTimeLine(line, first, last))
            break;
        if (!isSeparatorLine(line))
            ++passedOver;
    }
    if (skipped)
        *skipped = passedOver;
    if (timeLine >= count) {
        index = count;
        return false;
    }
    start = first;
    end = last;

    // The rows end two lines before the next time (its empty line and number line);
    // the next read starts on that number line, or right after this time line.
    int rowsEnd = count;
    index = count;
    double next;
    for (int k = timeLine + 1; k < count; ++k) {
        if (startsWithTime(editor.line(k), next)) {
            rowsEnd = k - 2;
            index = qMax(k - 1, timeLine + 1);
            break;
        }
    }
    // A row where the blank line before the next number should stand (the blank line is
    // missing) is lost: it counts among the skipped lines.
    if (skipped) {
        for (int r = qMax(rowsEnd, timeLine + 1); r < index; ++r) {
            if (!editor.line(r).trimmed().isEmpty())
                ++*skipped;
        }
    }
    for (int r = timeLine + 1; r < rowsEnd; ++r) {
        const QString row = editor.line(r);
        if (row.trimmed().isEmpty())
            continue;
        if (r != timeLine + 1)
            text += u'|';
        text += row;
    }
    return true;
}

QString SrtTagsToCodes(const QString& text)
{
    QString result = ReplaceAllNoCase(text, QStringLiteral("<I>"), QStringLiteral("{y:i}"));
    result = ReplaceAllNoCase(result, QStringLiteral("</I>"), QString());
    result = ReplaceAllNoCase(result, QStringLiteral("<U>"), QStringLiteral("{y:u}"));
    result = ReplaceAllNoCase(result, QStringLiteral("</U>"), QString());
    result = ReplaceAllNoCase(result, QStringLiteral("<B>"), QStringLiteral("{y:b}"));
    return ReplaceAllNoCase(result, QStringLiteral("</B>"), QString());
}

bool ImportSrt(EngineContext& engine, EditorInterface& editor, double fps, int target, ProgressSink* statusBar,
               bool* written)
{
    if (written)
        *written = false;
    if (target < FormatTimeHH || target > FormatSsa)
        return false;
    const int count = editor.lineCount();
    StartOrderCheck order;
    QStringList output;
    int index = 0;
    int blocks = 0;
    int skippedLines = 0;
    while (index < count) {
        if (blocks % 10 == 0)
            ShowProgressPercent(statusBar, index, count, ProgressColourBlue);
        double start = 0;
        double end = 0;
        QString text;
        int skipped = 0;
        const bool found = ReadSrtBlock(editor, index, start, end, text, &skipped);
        skippedLines += skipped;
        if (!found)
            break;
        order.add(start);
        QString line;
        putline(engine, target, fps, start, end, SrtTagsToCodes(text), line);
        output << line;
        ++blocks;
    }
    // Without a block the text was no SubRip text: it stays as it was loaded.
    if (blocks == 0) {
        warn(EngineMessage(LangId::SrtNoTimeLine));
        return true;
    }
    PutImportedLines(engine, editor, output, target);
    if (written)
        *written = true;

    if (skippedLines > 0)
        warn(EngineMessage(LangId::SrtLinesSkipped).arg(skippedLines));
    order.warn();
    return true;
}

QString WrapRowInItalic(const QString& row, QChar marker)
{
    QString result = row.trimmed();
    bool removed = false;
    if (result.startsWith(marker)) {
        result.remove(0, 1);
        removed = true;
    }
    if (result.endsWith(marker)) {
        result.chop(1);
        removed = true;
    }
    return removed ? QStringLiteral("<i>") + result + QStringLiteral("</i>") : result;
}

namespace {

// Hands put the blocks of the subtitle lines first to last - 1, numbered on from number;
// returns how many subtitles were left out (ForEachSubtitleToExport).
int exportSrtBlocks(const EngineContext& engine, const EditorInterface& editor, double fps, ProgressSink* statusBar,
                    int first, int last, int& number, const std::function<void(QStringView piece)>& put)
{
    const QString markers = ItalicMarkers(engine);
    QString block; // one buffer for every block: its room stays from one to the next
    return ForEachSubtitleToExport(engine, editor, fps, statusBar, [&](double start, double end, const QString& text) {
        block.truncate(0);
        if (number > 0)
            block += u'\n'; // the empty line that ends the block before
        AppendNumber(block, ++number);
        block += u'\n';
        appendSrtTime(block, start);
        block += QLatin1StringView(" --> ");
        appendSrtTime(block, end);
        block += u'\n';
        std::array<QString, 4> rows = fourRows(text);
        // The rows are trimmed already: only one with the marker at an end changes.
        for (QChar marker : markers)
            for (QString& row : rows)
                if (row.startsWith(marker) || row.endsWith(marker))
                    row = WrapRowInItalic(row, marker);
        StyleCodesToTags(rows);
        for (const QString& row : rows) {
            if (!row.isEmpty()) {
                block += row;
                block += u'\n';
            }
        }
        put(block);
    }, first, last);
}

} // namespace

int ExportSrtPieces(const EngineContext& engine, const EditorInterface& editor, double fps, ProgressSink* statusBar,
                    const std::function<void(QStringView piece)>& put)
{
    int number = 0;
    return exportSrtBlocks(engine, editor, fps, statusBar, 0, editor.lineCount(), number, put);
}

SrtExportStream::SrtExportStream(const EngineContext& engine, double fps, std::function<void(QStringView piece)> put)
    : m_engine(engine), m_fps(fps), m_put(std::move(put))
{
}

void SrtExportStream::add(const QStringList& lines)
{
    m_lines += lines;
    if (m_lines.size() > ExportLinesAhead)
        exportLines(int(m_lines.size()) - ExportLinesAhead);
}

void SrtExportStream::finish()
{
    exportLines(int(m_lines.size()));
}

void SrtExportStream::exportLines(int count)
{
    {
        const MemoryEditor window(m_lines);
        m_leftOut += exportSrtBlocks(m_engine, window, m_fps, nullptr, 0, count, m_number, m_put);
    }
    m_lines.remove(0, count);
}

QString ExportSrtText(const EngineContext& engine, const EditorInterface& editor, double fps, ProgressSink* statusBar)
{
    // Room for every line's text and its number, times and breaks, so that the buffer is
    // not copied while it grows (a tag or two more only rarely needs a second block).
    qsizetype room = 0;
    for (int i = 0, count = editor.lineCount(); i < count; ++i)
        room += editor.line(i).size() + 48;
    QString out;
    out.reserve(room);
    ExportSrtPieces(engine, editor, fps, statusBar, [&](QStringView piece) { out += piece; });
    return out;
}

void ExportSrt(const EngineContext& engine, const EditorInterface& editor, QStringList& list, double fps,
               ProgressSink* statusBar)
{
    const QString text = ExportSrtText(engine, editor, fps, statusBar);
    if (!text.isEmpty())
        list += text.split(u'\n');
}

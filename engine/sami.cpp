// SAMI import and export.
#include "engine/sami.h"

#include "engine/enginehost.h"
#include "engine/importexport.h"
#include "engine/subtitleline.h"
#include "engine/texthelpers.h"
#include "engine/timetexts.h"
#include "language/langstr.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace {

// Where a tag (given in upper case) stands in the line, found in its upper-cased copy.
qsizetype findTag(const QString& line, QLatin1StringView tag)
{
    return UpperSameLength(line).indexOf(tag);
}

// Removes the tag at its first place; true when it was there.
bool takeTag(QString& line, QLatin1StringView tag)
{
    const qsizetype at = findTag(line, tag);
    if (at < 0)
        return false;
    line.remove(at, tag.size());
    return true;
}

// Removes everything up to and including the first ">" (all of it when there is none).
void dropThroughFirstGt(QString& text)
{
    const qsizetype gt = text.indexOf(u'>');
    if (gt < 0)
        text.clear();
    else
        text.remove(0, gt + 1);
}

// The text before the first of the characters, trimmed.
QString cutBefore(const QString& text, QStringView stops)
{
    qsizetype cut = text.size();
    for (QChar stop : stops) {
        const qsizetype at = text.indexOf(stop);
        if (at >= 0 && at < cut)
            cut = at;
    }
    return text.left(cut).trimmed();
}

// The state a SAMI reader keeps from line to line.
class SamiScanner {
public:
    enum class Section { None, Head, Body };
    enum class Tag { None, Title, Style, Sync };

    // The class scan looks only at the head; the import also follows SYNC and P tags.
    explicit SamiScanner(bool importing)
        : m_importing(importing)
    {
    }

    // Handles the tags of one line and returns what is left of it.
    QString process(const QString& rawLine);

    Section section = Section::None;
    Tag tag = Tag::None;
    int syncTime = 0;   // -1 without START, -2 without "=", -3 when no number follows
    int syncCount = 0;  // SYNC tags seen so far
    QString paragraphClass;
    bool bodyEnded = false;
    QString title;
    QStringList classNames;
    QStringList classTitles;

private:
    void readSyncStart(QString rest);
    void readClassLine(const QString& line);

    bool m_importing;
};

QString SamiScanner::process(const QString& rawLine)
{
    // The tags of a line apply in the order they appear: a head closed before the body
    // opens on the same line is handled as two lines.
    if (m_importing) {
        const qsizetype headEnd = findTag(rawLine, QLatin1StringView("</HEAD>"));
        if (headEnd >= 0 && findTag(rawLine, QLatin1StringView("<BODY>")) > headEnd) {
            const qsizetype cut = headEnd + 7;
            const QString head = process(rawLine.left(cut));
            return head + process(rawLine.mid(cut));
        }
    }
    QString line = rawLine.trimmed();
    if (takeTag(line, QLatin1StringView("<HEAD>")))
        section = Section::Head;
    if (takeTag(line, QLatin1StringView("<BODY>")))
        section = Section::Body;
    if (takeTag(line, QLatin1StringView("<TITLE>")))
        tag = Tag::Title;
    if (takeTag(line, QLatin1StringView("<STYLE"))) {
        tag = Tag::Style;
        dropThroughFirstGt(line);
    }
    const qsizetype sync = m_importing ? findTag(line, QLatin1StringView("<SYNC ")) : -1;
    if (sync >= 0) {
        line.remove(sync, 5); // "<SYNC" without its blank
        tag = Tag::Sync;
        ++syncCount;
        readSyncStart(line);
        dropThroughFirstGt(line);
    }

    if (section == Section::Head) {
        if (tag == Tag::Title) {
            QString text = line;
            const qsizetype end = findTag(text, QLatin1StringView("</TITLE>"));
            if (end >= 0) {
                text.truncate(end);
                tag = Tag::None;
            }
            text = text.trimmed();
            if (!text.isEmpty())
                title = text;
        } else if (tag == Tag::Style && line.trimmed().startsWith(u'.')) {
            readClassLine(line.trimmed());
        }
    }

    if (m_importing && section == Section::Body && tag == Tag::Sync) {
        const qsizetype p = findTag(line, QLatin1StringView("<P"));
        if (p >= 0) {
            line = line.mid(p + 2).trimmed();
            const qsizetype gt = line.indexOf(u'>');
            const qsizetype cls = findTag(line, QLatin1StringView("CLASS"));
            if (cls >= 0 && (gt < 0 || cls < gt)) {
                QString value = line.mid(cls + 5).trimmed();
                if (value.startsWith(u'='))
                    value = value.mid(1).trimmed();
                paragraphClass = cutBefore(value, u"> ");
            }
            dropThroughFirstGt(line);
        }
    }

    if (m_importing && takeTag(line, QLatin1StringView("</HEAD>")))
        section = Section::None;
    if (takeTag(line, QLatin1StringView("</BODY>"))) {
        section = Section::None;
        bodyEnded = true;
    }
    if (takeTag(line, QLatin1StringView("</TITLE>")))
        tag = Tag::None;
    if (takeTag(line, QLatin1StringView("</STYLE>")))
        tag = Tag::None;
    return line;
}

void SamiScanner::readSyncStart(QString rest)
{
    const qsizetype start = findTag(rest, QLatin1StringView("START"));
    if (start < 0) {
        syncTime = -1;
        return;
    }
    rest = rest.mid(start + 5).trimmed();
    if (!rest.startsWith(u'=')) {
        syncTime = -2;
        return;
    }
    rest = rest.mid(1).trimmed();
    qsizetype digits = 0;
    while (digits < rest.size() && rest[digits] >= u'0' && rest[digits] <= u'9')
        ++digits;
    syncTime = StrToIntDef(QStringView(rest).left(digits), -3);
}

// «.ENUSCC {Name: English; lang: en-US; SAMIType: CC;}» declares ENUSCC titled English.
void SamiScanner::readClassLine(const QString& line)
{
    const QString text = line.mid(1);
    qsizetype cut = text.indexOf(u'{');
    const qsizetype blank = text.indexOf(u' ');
    if (cut < 0 || (blank >= 0 && blank < cut))
        cut = blank;
    const QString name = cut < 0 ? text : text.left(cut);
    QString declaration = cut < 0 ? QString() : text.mid(cut + 1);

    const qsizetype at = findTag(declaration, QLatin1StringView("NAME"));
    if (at >= 0) {
        QString value = declaration.mid(at + 4).trimmed();
        if (value.startsWith(u':'))
            value = value.mid(1).trimmed();
        value = cutBefore(value, u"}");
        value = cutBefore(value, u";");
        if (value.startsWith(u'\''))
            value.remove(0, 1);
        if (value.startsWith(u'"'))
            value.remove(0, 1);
        if (value.endsWith(u'\''))
            value.chop(1);
        else if (value.endsWith(u'"'))
            value.chop(1);
        declaration = value;
    }
    classNames << name;
    classTitles << declaration;
}

bool hasContent(const QString& text)
{
    return !StripSamiCodes(text.trimmed()).trimmed().isEmpty();
}

// Texts written into the markup: "&", "<" and ">" as character references.
QString escaped(const QString& text)
{
    QString result = text;
    result.replace(u'&', QStringLiteral("&amp;"));
    result.replace(u'<', QStringLiteral("&lt;"));
    result.replace(u'>', QStringLiteral("&gt;"));
    return result;
}

// Texts written inside a comment, which "--" would end or spoil.
QString commentText(const QString& text)
{
    QString result = escaped(text);
    while (result.contains(QStringLiteral("--")))
        result.remove(QStringLiteral("--"));
    return result;
}

// A class name of letters, digits, "_" and "-" only (others become "_"), fit for a comment.
QString safeClassName(const QString& name)
{
    QString result = name;
    for (QChar& ch : result) {
        const char16_t c = ch.unicode();
        const bool kept = (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9') ||
                          c == u'_' || c == u'-';
        if (!kept)
            ch = u'_';
    }
    return commentText(result);
}

// A SYNC time: milliseconds rounded; a negative time is written as 0.
qint64 syncMilliseconds(double seconds)
{
    return TimeInUnits(qMax(seconds, 0.0), 1000);
}

// An italic marker at the start (after blanks and dashes) or the end of a row becomes
// <I> and </I>; a row marked at one side only gets the other tag too.
QString italicRow(QString row, QChar marker)
{
    qsizetype first = 0;
    while (first < row.size() && (row[first] == u' ' || row[first] == u'-'))
        ++first;
    bool began = false;
    if (first < row.size() && row[first] == marker) {
        row.replace(first, 1, QStringLiteral("<I>"));
        began = true;
    }
    bool ended = false;
    if (row.endsWith(marker)) {
        row.chop(1);
        row += QStringLiteral("</I>");
        ended = true;
    }
    if (began && !ended)
        row += QStringLiteral("</I>");
    if (ended && !began)
        row.insert(first, QStringLiteral("<I>"));
    return row;
}

// What an SSA override block (the text between "{" and "}") does to italics: its last \i
// tag switches them on (\i1, or any number but 0) or off (\i0, or \i alone); other tags
// that begin so, such as \iclip, are none. Nothing without one.
std::optional<bool> italicOverride(QStringView block)
{
    std::optional<bool> italic;
    for (qsizetype at = block.indexOf(u"\\i"); at >= 0; at = block.indexOf(u"\\i", at + 2)) {
        qsizetype end = at + 2;
        while (end < block.size() && block[end].isDigit())
            ++end;
        if (end < block.size() && block[end] != u'\\')
            continue;
        const QStringView value = block.mid(at + 2, end - at - 2);
        italic = !value.isEmpty() && value.toInt() != 0;
    }
    return italic;
}

// The SSA override blocks that switch italics on and off ("{\i1}", "{\i0}") as <i> and
// </i>; italics still on at the end of the text are closed there.
QString ssaItalicsToTags(const QString& text)
{
    if (!text.contains(QLatin1StringView("{\\")))
        return text;
    QString result;
    bool italic = false;
    qsizetype from = 0;
    for (;;) {
        const qsizetype open = text.indexOf(QLatin1StringView("{\\"), from);
        const qsizetype close = open < 0 ? -1 : text.indexOf(u'}', open);
        if (close < 0)
            break;
        result += QStringView(text).mid(from, open - from);
        const std::optional<bool> turned = italicOverride(QStringView(text).mid(open + 1, close - open - 1));
        if (turned && *turned != italic) {
            italic = *turned;
            result += italic ? QLatin1StringView("<i>") : QLatin1StringView("</i>");
        } else {
            result += QStringView(text).mid(open, close - open + 1); // goes with the other codes
        }
        from = close + 1;
    }
    result += QStringView(text).mid(from);
    if (italic)
        result += QLatin1StringView("</i>");
    return result;
}

// A subtitle's text as a paragraph of the export: the markup's characters escaped, its
// italics and styles as tags (the style codes as the SubRip export writes them, the italic
// markers as <I> and </I>), other brace codes left out, the rows joined by <br>.
QString paragraphText(const EngineContext& engine, const QString& text)
{
    QStringList rows = ssaItalicsToTags(escaped(text)).split(u'|');
    StyleCodesToTags(rows);
    const QString markers = ItalicMarkers(engine);
    for (QString& row : rows) {
        row = StripBraceCodes(row);
        for (QChar marker : markers)
            row = italicRow(row, marker);
    }
    return rows.join(QStringLiteral(" <br> "));
}

} // namespace

QString SamiTagsToMarks(const QString& text)
{
    QString result = ReplaceAllNoCase(text, QStringLiteral("<I>"), QStringLiteral("/"));
    result = ReplaceAllNoCase(result, QStringLiteral("</I>"), QStringLiteral("/"));
    result = ReplaceAllNoCase(result, QStringLiteral(" <BR>"), QStringLiteral("|"));
    result = ReplaceAllNoCase(result, QStringLiteral("<BR> "), QStringLiteral("|"));
    result = ReplaceAllNoCase(result, QStringLiteral("<BR>"), QStringLiteral("|"));
    QString before;
    do {
        before = result;
        result = ReplaceAllNoCase(result, QStringLiteral(" |"), QStringLiteral("|"));
        result = ReplaceAllNoCase(result, QStringLiteral("| "), QStringLiteral("|"));
    } while (result != before);
    return result;
}

QString StripSamiCodes(const QString& text)
{
    QString result = text;
    for (const char* code : {"&NBSP;", "NBSP;", "&NBSP", "NBSP"})
        result = ReplaceAllNoCase(result, QString::fromLatin1(code), QString());
    // Each tag goes while the first "<" comes before the first ">"; what stands before a
    // tag holds neither, so the next ones are looked for after it.
    QString kept;
    qsizetype from = 0;
    for (;;) {
        const qsizetype lt = result.indexOf(u'<', from);
        const qsizetype gt = lt < 0 ? -1 : result.indexOf(u'>', from);
        if (lt < 0 || gt < lt)
            break;
        kept += QStringView(result).mid(from, lt - from);
        from = gt + 1;
    }
    if (from > 0)
        result = kept.append(QStringView(result).mid(from));
    // The characters the export escapes come back as themselves ("&amp;" last, so
    // "&amp;lt;" stays the text "&lt;").
    result = ReplaceAllNoCase(result, QStringLiteral("&LT;"), QStringLiteral("<"));
    result = ReplaceAllNoCase(result, QStringLiteral("&GT;"), QStringLiteral(">"));
    result = ReplaceAllNoCase(result, QStringLiteral("&QUOT;"), QStringLiteral("\""));
    return ReplaceAllNoCase(result, QStringLiteral("&AMP;"), QStringLiteral("&"));
}

bool ScanSamiClasses(const EditorInterface& editor, QStringList& classNames, QStringList& classTitles,
                     QString& title)
{
    SamiScanner scan(false);
    bool inHead = false;
    for (int i = 0; i < editor.lineCount(); ++i) {
        scan.process(editor.line(i));
        if (scan.section == SamiScanner::Section::Head)
            inHead = true;
        else if (inHead)
            break;
    }
    classNames = scan.classNames;
    classTitles = scan.classTitles;
    title = scan.title;
    return true;
}

bool ImportSami(EngineContext& engine, EditorInterface& editor, double fps, int target, ProgressSink* statusBar,
                int classIndex, bool dropEmpty, bool removeCodes, bool hideTimeAsEmptyLine, bool* written)
{
    if (written)
        *written = false;
    if (target < FormatTimeHH || target > FormatSsa)
        return false;
    SamiScanner scan(true);
    QStringList output;
    QString pendingText;
    int pendingStart = 0;
    int pendingEnd = 0;
    int pendingSync = -1; // the SYNC whose text the pending subtitle holds last
    int previousSyncTime = 0;
    int failedLine = -1;

    const auto write = [&] {
        QString text = SamiTagsToMarks(pendingText.trimmed());
        if (removeCodes)
            text = StripSamiCodes(text);
        if (text.startsWith(u'|'))
            text.remove(0, 1);
        if (text.endsWith(u'|'))
            text.chop(1);
        if (!(dropEmpty && text.isEmpty())) {
            const int end = pendingEnd > pendingStart ? pendingEnd : 0;
            QString line;
            if (putline(engine, target, fps, pendingStart * 0.001, end * 0.001, text, line) == 1)
                output << line;
        }
        pendingText.clear();
    };

    // One step past the last line, which reads as empty, ends a body left open.
    const int count = editor.lineCount();
    for (int i = 0; i <= count; ++i) {
        const QString rest = scan.process(editor.line(i)).trimmed();
        bool collected = false;
        if (scan.section == SamiScanner::Section::Body && scan.tag == SamiScanner::Tag::Sync) {
            if (classIndex < 0 || classIndex >= scan.classNames.size()) {
                failedLine = i;
                break;
            }
            if (scan.paragraphClass == scan.classNames[classIndex]) {
                const bool empty = !hasContent(rest);
                // A new SYNC with text ends the subtitle pending before it.
                if (!empty && pendingSync != scan.syncCount && hasContent(pendingText)) {
                    pendingEnd = scan.syncTime;
                    write();
                }
                pendingText += u' ' + rest;
                if (empty) {
                    pendingEnd = scan.syncTime;
                } else {
                    pendingStart = scan.syncTime;
                    pendingEnd = 0;
                    pendingSync = scan.syncCount;
                    collected = true;
                }
            }
        }
        if (pendingEnd != 0 || (collected && !hideTimeAsEmptyLine && pendingStart != previousSyncTime) ||
            scan.bodyEnded) {
            scan.bodyEnded = false;
            write();
        }
        previousSyncTime = scan.syncTime;
        pendingEnd = 0;
    }

    // An import that wrote no subtitle leaves the loaded text as it was.
    if (!output.isEmpty())
        PutImportedLines(engine, editor, output, target);
    if (written)
        *written = !output.isEmpty();
    if (failedLine >= 0) {
        EngineMessageBox(EngineMessage(LangId::SamiNoClass)
                             .arg(classIndex + 1)
                             .arg(scan.classNames.size())
                             .arg(failedLine + 1),
                         QString(), 0);
        return false;
    }
    if (output.isEmpty()) {
        EngineMessageBox(EngineMessage(LangId::SamiNothingImported), EngineMessage(LangId::CaptionWarning),
                         MessageBoxIconWarning);
        return false;
    }
    if (!hideTimeAsEmptyLine)
        FillEndsAfterImport(engine, editor, fps, statusBar);
    return true;
}

int ExportSami(const EngineContext& engine, const EditorInterface& editor, QStringList& list, double fps,
               ProgressSink* statusBar, const QString& title, const QString& className, const QString& languageName,
               const QString& languageCode, bool hideTimeAsEmptyLine, const SamiExportNotes& notes)
{
    const QString cls = safeClassName(className);
    const QString movieName = notes.movieFileName.section(u'/', -1).section(u'\\', -1);
    list << QStringLiteral("<SAMI>") << QStringLiteral("  <HEAD>")
         << QStringLiteral("    <TITLE>") + escaped(title) + QStringLiteral("</TITLE>")
         << QStringLiteral("    <STYLE TYPE = \"text/css\">") << QStringLiteral("    <!--")
         << QStringLiteral("      P {font-family: arial, tahoma, sans-serif; color:white; background-color: black;}")
         << QStringLiteral("      .") + cls + QStringLiteral(" {Name: '") + commentText(languageName) +
                QStringLiteral("'; lang: ") + commentText(languageCode) + QStringLiteral("; SAMIType: CC;}")
         << QStringLiteral("    -->") << QStringLiteral("    </STYLE>") << QStringLiteral("    <!--")
         << QStringLiteral("      File created with ") + commentText(notes.caption)
         << QStringLiteral("      Tavimor - movie player with a subtitle editor")
         << QStringLiteral("      on ") + notes.created.toString(QStringLiteral("yy-MM-dd")) + QStringLiteral("  ") +
                notes.created.toString(QStringLiteral("HH:mm:ss"))
         << QStringLiteral("      movie info:")
         << QStringLiteral("        filename   : ") + commentText(movieName)
         << QStringLiteral("        filesize   : ") + commentText(notes.movieFileSize)
         << QStringLiteral("        avitag     : ") + commentText(notes.movieAviTag)
         << QStringLiteral("        resolution : ") + commentText(notes.movieResolution)
         << QStringLiteral("        fps        : ") +
                (notes.movieFrameRate.isEmpty() ? FormatFloatDot(fps) : commentText(notes.movieFrameRate))
         << QStringLiteral("    -->") << QStringLiteral("  </HEAD>") << QStringLiteral("  <BODY>");

    // A SAMI player shows one paragraph of a class at a time, each SYNC's in place of the
    // one before. So the body holds a SYNC at every change of what is on screen, with all
    // the texts then shown (in time order, subtitles that start together in the order of
    // the text), and, when the hide time is written as an empty line, &nbsp; when none is.
    struct Shown {
        qint64 start; // milliseconds, as the SYNC holds them
        qint64 end;
        QString text;
    };
    std::vector<Shown> subtitles; // in time order
    const int leftOut =
        ForEachSubtitleToExport(engine, editor, fps, statusBar, [&](double start, double end, const QString& text) {
            subtitles.push_back({syncMilliseconds(start), syncMilliseconds(end), paragraphText(engine, text)});
        });
    const size_t count = subtitles.size();
    std::vector<size_t> byEnd(count);
    for (size_t k = 0; k < count; ++k)
        byEnd[k] = k;
    std::stable_sort(byEnd.begin(), byEnd.end(), [&](size_t a, size_t b) { return subtitles[a].end < subtitles[b].end; });

    const QString paragraph = QStringLiteral("        <P Class=") + cls + u'>';
    std::vector<size_t> onScreen; // in time order
    std::vector<size_t> shown;    // what the last SYNC shows
    size_t started = 0;
    size_t ended = 0;
    while (started < count || ended < count) {
        qint64 at = ended < count ? subtitles[byEnd[ended]].end : subtitles[started].start;
        if (started < count)
            at = std::min(at, subtitles[started].start);
        for (; ended < count && subtitles[byEnd[ended]].end <= at; ++ended)
            std::erase(onScreen, byEnd[ended]);
        for (; started < count && subtitles[started].start <= at; ++started)
            if (subtitles[started].end > at) // one that lasts no time is never on screen
                onScreen.push_back(started);
        if (onScreen == shown || (onScreen.empty() && !hideTimeAsEmptyLine))
            continue;
        QStringList texts;
        for (size_t k : onScreen)
            texts << subtitles[k].text;
        list << QStringLiteral("    <SYNC Start=") + QString::number(at) + u'>'
             << paragraph + (texts.isEmpty() ? QStringLiteral("&nbsp;") : texts.join(QStringLiteral(" <br> ")));
        shown = onScreen;
    }
    list << QStringLiteral("  </BODY>") << QStringLiteral("</SAMI>");
    return leftOut;
}

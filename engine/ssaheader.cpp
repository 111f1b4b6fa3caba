#include "engine/ssaheader.h"

#include "engine/editorlines.h"
#include "engine/enginehost.h"
#include "engine/ssaline.h"
#include "engine/subtitleline.h"
#include "engine/texthelpers.h"
#include "language/langstr.h"

namespace {

// The last line index each pass of a scan looks at, and whether the scan warns.
struct ScanReach {
    int styles;
    int events;
    int dialogue;
    bool warn;
};

// The quiet scan looks at the first lines (styles up to line 50, events and Dialogue lines
// up to line 100) and shows nothing; the other reads every line and warns.
ScanReach reachOf(const EditorInterface& editor, bool quiet)
{
    if (quiet)
        return {50, 100, 100, false};
    const int last = editor.lineCount() - 1;
    return {last, last, last, true};
}

// Lines a pass looks at: up to the given index.
int passEnd(const EditorInterface& editor, int lastIndex)
{
    return int(qMin<qint64>(editor.lineCount(), qint64(lastIndex) + 1));
}

// Shows `visit` the lines of a pass until it returns false or, once the section with the
// given header has begun, a line beginning with "[" ends it. The header line is skipped.
template <typename Visit>
void walkPass(const EditorInterface& editor, int lastIndex, QLatin1StringView header, Visit visit)
{
    bool inSection = false;
    for (int i = 0, end = passEnd(editor, lastIndex); i < end; ++i) {
        const QString line = editor.line(i);
        // Only a line of the header's length can be the header: a long line is not
        // upper-cased whole to find out.
        const QStringView trimmed = QStringView(line).trimmed();
        if (trimmed.size() == header.size() && UpperSameLength(trimmed) == header) {
            inSection = true;
            continue;
        }
        if ((inSection && line.startsWith(u'[')) || !visit(line))
            return;
    }
}

void scanStyles(EngineContext& engine, const EditorInterface& editor, int lastIndex, bool warn)
{
    const QString format = QStringLiteral("Format:");
    const QString style = QStringLiteral("Style:");
    int namePosition = -1, italicPosition = -1;
    walkPass(editor, lastIndex, QLatin1StringView("[V4 STYLES]"), [&](const QString& line) {
        if (const int at = SsaFieldIndex(line, format, QStringLiteral("Name")); at != -1)
            namePosition = at;
        if (const int at = SsaFieldIndex(line, format, QStringLiteral("Italic")); at != -1)
            italicPosition = at;
        if (!StartsWithNoCase(line, style))
            return true;
        if (namePosition == -1 || italicPosition == -1) {
            if (warn)
                EngineMessageBox(EngineMessage(LangId::EdSSANoLegend),
                                 EngineMessage(LangId::CaptionWarning), MessageBoxIconWarning);
            return false;
        }
        const int n = ++engine.Ssa.LastStyle;
        engine.Ssa.StyleName[n] = SsaFieldValue(line, style, namePosition);
        engine.Ssa.StyleItalic[n] = SsaFieldValue(line, style, italicPosition) == u"1";
        return n + 1 < TssaDesc::MaxStyles;
    });
}

void scanEventFields(EngineContext& engine, const EditorInterface& editor, int lastIndex)
{
    const QString format = QStringLiteral("Format:");
    const struct {
        const char* name;
        int TssaDesc::*field;
    } fields[] = {{"Start", &TssaDesc::StartField},
                  {"End", &TssaDesc::EndField},
                  {"Style", &TssaDesc::StyleField},
                  {"Text", &TssaDesc::TextField}};
    walkPass(editor, lastIndex, QLatin1StringView("[EVENTS]"), [&](const QString& line) {
        bool allKnown = true;
        for (const auto& f : fields) {
            if (const int at = SsaFieldIndex(line, format, QString::fromLatin1(f.name)); at != -1)
                engine.Ssa.*f.field = at;
            allKnown = allKnown && engine.Ssa.*f.field != -1;
        }
        return !allKnown;
    });
}

bool eventFieldsKnown(const TssaDesc& ssa)
{
    return ssa.StartField != -1 && ssa.EndField != -1 && ssa.TextField != -1;
}

void scan(EngineContext& engine, const EditorInterface& editor, const ScanReach& reach)
{
    engine.Ssa = TssaDesc{};
    scanStyles(engine, editor, reach.styles, reach.warn);
    scanEventFields(engine, editor, reach.events);
    const QString dialogue = QStringLiteral("Dialogue:");
    for (int i = 0, end = passEnd(editor, reach.dialogue); i < end; ++i) {
        if (StartsWithNoCase(editor.line(i), dialogue)) {
            engine.Ssa.FirstDialogueLine = i;
            break;
        }
    }
    if (reach.warn && !eventFieldsKnown(engine.Ssa)) {
        const QString message = EngineMessage(LangId::EdSSALegendError);
        EngineMessageBox(message, message, MessageBoxIconError);
    }
}

} // namespace

bool ScanSsaStyles(EngineContext& engine, const EditorInterface& editor, bool quiet)
{
    scan(engine, editor, reachOf(editor, quiet));
    return true;
}

bool ReadSsaHeader(EngineContext& engine, const EditorInterface& editor)
{
    // Where the header would end: the first Dialogue line, unless a subtitle line of
    // another format comes first.
    const QString dialogue = QStringLiteral("Dialogue:");
    int firstDialogue = -1;
    bool otherFormat = false;
    for (int i = 0, count = editor.lineCount(); i < count && firstDialogue < 0 && !otherFormat; ++i) {
        const QString line = editor.line(i);
        if (StartsWithNoCase(line, dialogue))
            firstDialogue = i;
        else
            otherFormat = !line.isEmpty() && IsSubtitleLine(engine, line);
    }
    // The quiet scan's first lines, and a header above a Dialogue line however long it is.
    const ScanReach quiet = reachOf(editor, true);
    scan(engine, editor, {qMax(quiet.styles, firstDialogue), qMax(quiet.events, firstDialogue), -1, false});
    const bool held = !otherFormat && eventFieldsKnown(engine.Ssa);
    engine.Ssa.FirstDialogueLine = held ? firstDialogue : -1;
    return held;
}

bool WriteSsaHeader(const EngineContext& engine, EditorInterface& editor, int& first, int& last)
{
    const EngineContext& c = engine;
    const QString styleFields = u',' + c.SsaFont + u',' + c.SsaFontSize + QStringLiteral(",16777215,65535,65535,0,1,");
    const QString styleTail = QStringLiteral(",1,") + c.SsaOutline + u',' + c.SsaShadow
        + QStringLiteral(",2,30,30,") + c.SsaMarginV + QStringLiteral(",0,238");
    const QString header[] = {
        QStringLiteral("[Script Info]"),
        QStringLiteral("PlayResY: ") + c.SsaPlayResY,
        QString(),
        QStringLiteral("[V4 Styles]"),
        QStringLiteral("Format: Name, Fontname, Fontsize, PrimaryColour, SecondaryColour, "
                       "TertiaryColour, BackColour, Bold, Italic, BorderStyle, Outline, Shadow, "
                       "Alignment, MarginL, MarginR, MarginV, AlphaLevel, Encoding"),
        QStringLiteral("Style: NORMAL") + styleFields + u'0' + styleTail,
        QStringLiteral("Style: ITALIC") + styleFields + u'1' + styleTail,
        QString(),
        QStringLiteral("[Events]"),
        QStringLiteral("Format: Marked, Start, End, Style, Name, MarginL, MarginR, MarginV, Effect, Text"),
    };
    int n = 0;
    for (const QString& line : header)
        InsertEditorLine(editor, n++, line);
    if (first > 0)
        first += n;
    last = int(qMin<qint64>(qint64(last) + n, editor.lineCount()));
    return true;
}

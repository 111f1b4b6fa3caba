#include "engine/ssaheader.h"

#include "engine/editorlines.h"
#include "engine/enginehost.h"
#include "engine/ssaline.h"
#include "engine/texthelpers.h"
#include "language/langstr.h"

namespace {

// Lines a pass looks at: all of them, or in quiet mode up to the given index.
int passEnd(const EditorInterface& editor, bool quiet, int quietLastIndex)
{
    return quiet ? qMin(editor.lineCount(), quietLastIndex + 1) : editor.lineCount();
}

// Shows `visit` the lines of a pass until it returns false or, once the section with the
// given header has begun, a line beginning with "[" ends it. The header line is skipped.
template <typename Visit>
void walkPass(const EditorInterface& editor, bool quiet, int quietLastIndex, QLatin1StringView header,
              Visit visit)
{
    bool inSection = false;
    for (int i = 0, end = passEnd(editor, quiet, quietLastIndex); i < end; ++i) {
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

void scanStyles(EngineContext& engine, const EditorInterface& editor, bool quiet)
{
    const QString format = QStringLiteral("Format:");
    const QString style = QStringLiteral("Style:");
    int namePosition = -1, italicPosition = -1;
    walkPass(editor, quiet, 50, QLatin1StringView("[V4 STYLES]"), [&](const QString& line) {
        if (const int at = SsaFieldIndex(line, format, QStringLiteral("Name")); at != -1)
            namePosition = at;
        if (const int at = SsaFieldIndex(line, format, QStringLiteral("Italic")); at != -1)
            italicPosition = at;
        if (!StartsWithNoCase(line, style))
            return true;
        if (namePosition == -1 || italicPosition == -1) {
            if (!quiet)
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

void scanEventFields(EngineContext& engine, const EditorInterface& editor, bool quiet)
{
    const QString format = QStringLiteral("Format:");
    const struct {
        const char* name;
        int TssaDesc::*field;
    } fields[] = {{"Start", &TssaDesc::StartField},
                  {"End", &TssaDesc::EndField},
                  {"Style", &TssaDesc::StyleField},
                  {"Text", &TssaDesc::TextField}};
    walkPass(editor, quiet, 100, QLatin1StringView("[EVENTS]"), [&](const QString& line) {
        bool allKnown = true;
        for (const auto& f : fields) {
            if (const int at = SsaFieldIndex(line, format, QString::fromLatin1(f.name)); at != -1)
                engine.Ssa.*f.field = at;
            allKnown = allKnown && engine.Ssa.*f.field != -1;
        }
        return !allKnown;
    });
}

} // namespace

bool ScanSsaStyles(EngineContext& engine, const EditorInterface& editor, bool quiet)
{
    engine.Ssa = TssaDesc{};
    scanStyles(engine, editor, quiet);
    scanEventFields(engine, editor, quiet);
    const QString dialogue = QStringLiteral("Dialogue:");
    for (int i = 0, end = passEnd(editor, quiet, 100); i < end; ++i) {
        if (StartsWithNoCase(editor.line(i), dialogue)) {
            engine.Ssa.FirstDialogueLine = i;
            break;
        }
    }
    if (!quiet && (engine.Ssa.StartField == -1 || engine.Ssa.EndField == -1 || engine.Ssa.TextField == -1)) {
        const QString message = EngineMessage(LangId::EdSSALegendError);
        EngineMessageBox(message, message, MessageBoxIconError);
    }
    return true;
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

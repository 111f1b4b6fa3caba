#include "engine/subtitleline.h"

#include "engine/bracketline.h"
#include "engine/enginehost.h"
#include "engine/microdvd.h"
#include "engine/mpl2.h"
#include "engine/ssaline.h"
#include "engine/texthelpers.h"
#include "engine/timeline.h"
#include "language/langstr.h"

bool IsSubtitleLine(const QString& line)
{
    return line.isEmpty() || IsMicroDvdLine(line) || IsMpl2Line(line) || IsTimeLine(line)
        || IsSsaDialogueLine(line);
}

int ParseSubtitleLine(const QString& line, double fps, int& code, double& start, double& end,
                      QString& text)
{
    if (fps == 0)
        fps = 1.0;
    QStringView first, second, rest;
    if (line.isEmpty() || SplitBracketLine(line, u'{', u'}', first, second, rest)) {
        code = FormatMicroDvd;
        start = CStrToInt(first) / fps;
        end = CStrToInt(second) / fps;
        text = rest.toString();
        return 1;
    }
    if (SplitBracketLine(line, u'[', u']', first, second, rest)) {
        code = FormatMpl2;
        start = CStrToInt(first) * 0.1;
        end = CStrToInt(second) * 0.1;
        text = rest.toString();
        return 1;
    }
    int timeCode, hours, minutes, seconds;
    if (ParseTimeLine(line, timeCode, hours, minutes, seconds, rest)) {
        code = timeCode;
        start = TimeLineSeconds(line, hours, minutes, seconds);
        end = 0;
        text = rest.toString();
        return 1;
    }
    double ssaStart, ssaEnd;
    QString style, ssaText;
    if (ReadSsaDialogue(line, ssaStart, ssaEnd, style, ssaText)) {
        code = FormatSsa;
        start = ssaStart;
        end = ssaEnd;
        // Rows of an italic style read with the "/" italic marker, when that is on.
        text = SsaTextAsRead(style, ssaText);
        return 1;
    }
    code = FormatNone;
    return -1;
}

bool ParseFilledSubtitleLine(const QString& line, double fps, int& code, double& start, double& end,
                             QString& text)
{
    // The parser accepts exactly the lines IsSubtitleLine does.
    return !line.isEmpty() && ParseSubtitleLine(line, fps, code, start, end, text) == 1;
}

int putline(int code, double fps, double start, double end, const QString& text, QString& line)
{
    if (fps == 0)
        fps = 1.0;
    switch (code) {
    case FormatTimeHH:
    case FormatTimeH: {
        // A negative time is written with a "-" before the hours, which negates the whole
        // time when it is read back.
        const int whole = RoundToInt(start);
        int h, m, s, cc;
        SplitSeconds(whole < 0 ? -double(whole) : double(whole), h, m, s, cc);
        FormatTimeLine(code, h, m, s, text, line);
        if (whole < 0)
            line.prepend(u'-');
        return 1;
    }
    case FormatMicroDvd:
        line = FormatMicroDvdLine(RoundToInt(start * fps), RoundToInt(end * fps), text);
        return 1;
    case FormatMpl2:
        line = FormatMpl2Line(RoundToInt(start * 10), RoundToInt(end * 10), text);
        return 1;
    case FormatSsa:
        line = FormatSsaDialogue(start, end, text, line);
        return 1;
    default:
        EngineMessageBox(QStringLiteral("putline(): 'format' parametr error!!!"),
                         EngineMessage(LangId::CaptionError), MessageBoxIconError);
        return -1;
    }
}

void MoveCaretToSubtitleText(EditorInterface& editor)
{
    EditorPos caret = editor.caret();
    const QString line = editor.line(caret.line - 1);
    caret.column = 1;
    int code;
    double start, end;
    QString text;
    if (IsSubtitleLine(line) && ParseSubtitleLine(line, 1.0, code, start, end, text) == 1)
        caret.column = qMax(1, int(line.size() - text.size()) + 1);
    editor.setCaret(caret);
}

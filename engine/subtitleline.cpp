/*
 * Reads, recognises and writes single subtitle lines by handing them to the entries of the line
 * format table. Reading tries the entries in table order and the first reader that accepts decides
 * the code; writing goes straight to the entry of the given code. No state is kept between calls.
 */
#include "engine/subtitleline.h"

#include "engine/enginehost.h"
#include "engine/subtitleformats.h"
#include "language/langstr.h"

bool IsSubtitleLine(const EngineContext& engine, const QString& line)
{
    if (line.isEmpty())
        return true;
    for (const LineFormat& format : LineFormats())
        if (format.recognises && format.recognises(engine, line))
            return true;
    return false;
}

int ParseSubtitleLine(const EngineContext& engine, const QString& line, double fps, int& code, double& start,
                      double& end, QString& text)
{
    // Readers need a rate above 0; only an exact 0 is replaced here, a negative one passes
    // through.
    if (fps == 0)
        fps = 1.0;
    for (const LineFormat& format : LineFormats())
        if (format.read && format.read(engine, line, fps, code, start, end, text))
            return 1;
    // Only the code is reset on failure, so callers must check the result before using start, end
    // or text.
    code = FormatNone;
    return -1;
}

bool ParseFilledSubtitleLine(const EngineContext& engine, const QString& line, double fps, int& code, double& start,
                             double& end, QString& text)
{
    // The parser accepts exactly the lines IsSubtitleLine does.
    return !line.isEmpty() && ParseSubtitleLine(engine, line, fps, code, start, end, text) == 1;
}

int putline(const EngineContext& engine, int code, double fps, double start, double end, const QString& text,
            QString& line)
{
    if (fps == 0)
        fps = 1.0;
    if (const LineFormat* format = LineFormatOf(code)) {
        format->write(engine, code, fps, start, end, text, line);
        return 1;
    }
    // For a code without an entry, such as FormatNone, the line stays untouched.
    EngineMessageBox(QStringLiteral("putline(engine): 'format' parametr error!!!"), EngineMessage(LangId::CaptionError),
                     MessageBoxIconError);
    return -1;
}

void MoveCaretToSubtitleText(const EngineContext& engine, EditorInterface& editor)
{
    EditorPos caret = editor.caret();
    const QString line = editor.line(caret.line - 1);
    caret.column = 1;
    int code;
    double start, end;
    QString text;
    // The text is taken as the line's tail: 20 characters with a text of 8 give column 13. The
    // times are discarded, so any positive rate serves.
    if (IsSubtitleLine(engine, line) && ParseSubtitleLine(engine, line, 1.0, code, start, end, text) == 1)
        caret.column = qMax(1, int(line.size() - text.size()) + 1);
    editor.setCaret(caret);
}

#include "engine/importexport.h"

#include "engine/endtimes.h"
#include "engine/enginehost.h"
#include "engine/ssaheader.h"
#include "engine/subtitleline.h"
#include "engine/timing.h"

namespace {

void replaceEditorText(EditorInterface& editor, const QStringList& lines)
{
    editor.beginUndoBlock();
    // Deleting from the bottom keeps each deletion cheap; one line always stays.
    for (int n = editor.lineCount(); n > 1; --n) {
        editor.setCaret({1, n});
        editor.deleteLine();
    }
    editor.setCaret({1, 1});
    editor.deleteToLineEnd();
    editor.insertText(lines.join(u'\n'));
    editor.endUndoBlock();
    editor.setCaret({1, 1});
    editor.setModified(true);
    editor.runChangeHandler();
}

} // namespace

void PutImportedLines(EngineContext& engine, EditorInterface& editor, const QStringList& lines, int target)
{
    editor.beginUndoBlock();
    replaceEditorText(editor, lines);
    if (target == FormatSsa) {
        int first = 0;
        int last = editor.lineCount();
        WriteSsaHeader(engine, editor, first, last);
        ScanSsaStyles(engine, editor, true);
    }
    editor.endUndoBlock();
}

void FillEndsAfterImport(const EngineContext& engine, EditorInterface& editor, double fps, ProgressSink* statusBar)
{
    SetDisplayTimes(engine, editor, fps, engine.Options.Among50Chars, false, true, true, false, 0, editor.lineCount(),
                    statusBar, ProgressColourBlue);
}

void ForEachSubtitleToExport(const EngineContext& engine, const EditorInterface& editor, double fps, ProgressSink* statusBar,
                             const std::function<void(double start, double end, const QString& text)>& write,
                             int first, int last)
{
    const int count = last < 0 ? editor.lineCount() : qMin(last, editor.lineCount());
    const double readFps = fps == 0 ? 25.0 : fps;
    for (int i = qMax(first, 0); i < count; ++i) {
        if (i % 10 == 0)
            ShowProgressPercent(statusBar, i, count, ProgressColourBlue);
        // Each line read once: the same as ReadSubtitleAt on a line that is a subtitle.
        int code;
        double start = 0;
        double end = 0;
        QString text;
        if (!ParseFilledSubtitleLine(engine, editor.line(i), readFps, code, start, end, text))
            continue;
        int at = i;
        CompleteSubtitleEnd(engine, editor, readFps, at, start, end, text, ExportLinesAhead - 2);
        write(start, end, text);
    }
}

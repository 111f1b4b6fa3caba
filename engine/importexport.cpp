#include "engine/importexport.h"

#include "engine/endtimes.h"
#include "engine/ssaheader.h"
#include "engine/subtitleline.h"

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

void PutImportedLines(EditorInterface& editor, const QStringList& lines, int target)
{
    editor.beginUndoBlock();
    replaceEditorText(editor, lines);
    if (target == FormatSsa) {
        int first = 0;
        int last = editor.lineCount();
        WriteSsaHeader(editor, first, last);
        ScanSsaStyles(editor, true);
    }
    editor.endUndoBlock();
}

void FillEndsAfterImport(EditorInterface& editor, double fps, ProgressSink* statusBar)
{
    // Waits for the display-time operation over a range of lines.
    Q_UNUSED(editor);
    Q_UNUSED(fps);
    Q_UNUSED(statusBar);
}

void ForEachSubtitleToExport(const EditorInterface& editor, double fps, ProgressSink* statusBar,
                             const std::function<void(double start, double end, const QString& text)>& write)
{
    const int count = editor.lineCount();
    for (int i = 0; i < count; ++i) {
        if (i % 10 == 0)
            ShowProgressPercent(statusBar, i, count, ProgressColourBlue);
        const QString line = editor.line(i);
        if (line.isEmpty() || !IsSubtitleLine(line))
            continue;
        int code;
        int at = i;
        double start;
        double end;
        QString text;
        ReadSubtitleAt(editor, fps, code, at, start, end, text, 10);
        write(start, end, text);
    }
}

#include "engine/linewalk.h"

#include "engine/subtitleline.h"

void RewriteSubtitleLines(EditorInterface& editor, double readFps, double writeFps, int first, int last,
                          ProgressSink* statusBar, quint32 colour, UnknownLines unknown,
                          const std::function<void(int index, SubtitleValues& subtitle)>& change)
{
    EditorUndoBlock undo(editor);
    for (int i = first; i < last; ++i) {
        if (i % 10 == 0)
            ShowProgressPercent(statusBar, i - first, last - first, colour);
        if (i < 0 || i >= editor.lineCount())
            continue;
        QString line = editor.line(i);
        if (line.isEmpty())
            continue;
        SubtitleValues subtitle;
        if (ParseSubtitleLine(line, readFps, subtitle.code, subtitle.start, subtitle.end, subtitle.text) != 1) {
            if (unknown == UnknownLines::Skip)
                continue;
            subtitle = SubtitleValues{FormatNone, 0, 0, line};
        }
        change(i, subtitle);
        if (subtitle.code == FormatNone)
            line = subtitle.text;
        else if (putline(subtitle.code, writeFps, subtitle.start, subtitle.end, subtitle.text, line) != 1)
            continue;
        ReplaceEditorLine(editor, line, i);
    }
}

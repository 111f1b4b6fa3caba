#include "engine/linewalk.h"

#include "engine/subtitleline.h"

void RewriteSubtitleLines(EditorInterface& editor, double readFps, double writeFps, int first, int last,
                          ProgressSink* statusBar, quint32 colour, UnknownLines unknown,
                          const std::function<void(int index, SubtitleValues& subtitle)>& change)
{
    // The lines are rewritten into a list and written back at the end, only those that
    // came out different.
    const int begin = qBound(0, first, editor.lineCount());
    const int stop = qBound(begin, last, editor.lineCount());
    QStringList old, written;
    old.reserve(stop - begin);
    written.reserve(stop - begin);
    bool rewritten = false;
    for (int i = first; i < last; ++i) {
        if (i % 10 == 0)
            ShowProgressPercent(statusBar, i - first, last - first, colour);
        if (i < begin || i >= stop)
            continue;
        QString line = editor.line(i);
        old << line;
        written << line;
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
        written.last() = line;
        rewritten = true;
    }
    if (!rewritten)
        return;
    WriteChangedLines(editor, begin, old, written);
    // A line written back marks the text modified even when it came out the same.
    editor.setModified(true);
    editor.runChangeHandler();
}

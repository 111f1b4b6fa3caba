#include "engine/linewalk.h"

#include "engine/subtitleline.h"

void RewriteSubtitleLines(const EngineContext& engine, EditorInterface& editor, double readFps, double writeFps,
                          int first, int last, ProgressSink* statusBar, quint32 colour, UnknownLines unknown,
                          const std::function<void(int index, SubtitleValues& subtitle)>& change)
{
    // The lines that come out different are kept in runs of neighbouring lines and
    // written back at the end, each run as one replacement.
    struct Run {
        int first;
        QStringList lines;
    };
    QList<Run> runs;
    const int count = editor.lineCount();
    bool rewritten = false;
    for (int i = first; i < last; ++i) {
        if (i % 10 == 0)
            ShowProgressPercent(statusBar, i - first, last - first, colour);
        if (i < 0 || i >= count)
            continue;
        const QString read = editor.line(i);
        if (read.isEmpty())
            continue;
        SubtitleValues subtitle;
        if (ParseSubtitleLine(engine, read, readFps, subtitle.code, subtitle.start, subtitle.end, subtitle.text) != 1) {
            if (unknown == UnknownLines::Skip)
                continue;
            subtitle = SubtitleValues{FormatNone, 0, 0, read};
        }
        change(i, subtitle);
        QString line = read;
        if (subtitle.code == FormatNone)
            line = subtitle.text;
        else if (putline(engine, subtitle.code, writeFps, subtitle.start, subtitle.end, subtitle.text, line) != 1)
            continue;
        rewritten = true;
        if (line == read)
            continue;
        if (runs.isEmpty() || runs.last().first + runs.last().lines.size() != i)
            runs.append(Run{i, {}});
        runs.last().lines << line;
    }
    if (!rewritten)
        return;
    {
        // From the last run up, so that each is addressed as it stands.
        EditorUndoBlock undo(editor);
        for (auto run = runs.crbegin(); run != runs.crend(); ++run)
            editor.replaceLines(run->first, int(run->lines.size()), run->lines);
    }
    // A line written back marks the text modified even when it came out the same.
    editor.setModified(true);
    editor.runChangeHandler();
}

#include "engine/linewalk.h"

#include "engine/subtitleline.h"

void LineReadAhead::readLine(const EngineContext& engine, const EditorInterface& editor, int lineIndex, double fps)
{
    index = lineIndex;
    read = editor.line(lineIndex);
    values = SubtitleValues{};
    parsed = read.isEmpty() ? 0 : ParseSubtitleLine(engine, read, fps, values.code, values.start, values.end, values.text);
}

void RewriteSubtitleLines(const EngineContext& engine, EditorInterface& editor, double readFps, double writeFps, int first, int last,
                          ProgressSink* statusBar, quint32 colour, UnknownLines unknown,
                          const std::function<void(int index, SubtitleValues& subtitle)>& change,
                          LineReadAhead* ahead)
{
    // The lines that come out different are kept in runs of neighbouring lines, each in
    // one text, and written back at the end, each run as one replacement.
    struct Run {
        int first;
        int count;
        QString text;
    };
    QList<Run> runs;
    const int count = editor.lineCount();
    bool rewritten = false;
    for (int i = first; i < last; ++i) {
        if (i % 10 == 0)
            ShowProgressPercent(statusBar, i - first, last - first, colour);
        if (i < 0 || i >= count)
            continue;
        const bool readAhead = ahead && ahead->index == i;
        const QString read = readAhead ? std::move(ahead->read) : editor.line(i);
        if (readAhead)
            ahead->index = -1;
        if (read.isEmpty())
            continue;
        SubtitleValues subtitle;
        int parsed;
        if (readAhead) {
            subtitle = std::move(ahead->values);
            parsed = ahead->parsed;
        } else {
            parsed = ParseSubtitleLine(engine, read, readFps, subtitle.code, subtitle.start, subtitle.end, subtitle.text);
        }
        if (parsed != 1) {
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
        if (runs.isEmpty() || runs.last().first + runs.last().count != i)
            runs.append(Run{i, 0, {}});
        Run& run = runs.last();
        if (run.count++ > 0)
            run.text += u'\n';
        run.text += line;
    }
    if (!rewritten)
        return;
    {
        // From the last run up, so that each is addressed as it stands.
        EditorUndoBlock undo(editor);
        for (auto run = runs.crbegin(); run != runs.crend(); ++run)
            editor.replaceLinesText(run->first, run->count, run->text, run->count);
    }
    // A line written back marks the text modified even when it came out the same.
    editor.setModified(true);
    editor.runChangeHandler();
}

#include "engine/importexport.h"

#include "engine/endtimes.h"
#include "engine/enginehost.h"
#include "engine/ssaheader.h"
#include "engine/subtitleline.h"
#include "engine/timing.h"

#include <algorithm>
#include <cmath>
#include <vector>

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

int ForEachSubtitleToExport(const EngineContext& engine, const EditorInterface& editor, double fps, ProgressSink* statusBar,
                            const std::function<void(double start, double end, const QString& text)>& write,
                            int first, int last)
{
    const int lineCount = editor.lineCount();
    const int count = last < 0 ? lineCount : qMin(last, lineCount);
    const double readFps = fps == 0 ? 25.0 : fps;

    // First the times of the subtitle lines, in the order of the text: those of the range,
    // then those after it within reach of the range's ends. Only they are held; each text
    // is read again as it is written.
    struct SubtitleAt {
        int line;
        double start;
        bool neighbour; // can end the subtitle before it
    };
    std::vector<SubtitleAt> subtitles;
    std::vector<int> order; // of the range's subtitles, by start
    const int reach = count + qMin(ExportLinesAhead, lineCount - count);
    for (int i = qMax(first, 0); i < reach; ++i) {
        if (i < count && i % 10 == 0)
            ShowProgressPercent(statusBar, i, 2 * count, ProgressColourBlue);
        int code;
        double start = 0;
        double end = 0;
        QString text;
        if (!ParseFilledSubtitleLine(engine, editor.line(i), readFps, code, start, end, text))
            continue;
        if (i < count)
            order.push_back(int(subtitles.size()));
        subtitles.push_back({i, start, IsNeighbourSubtitle(1, start, text)});
    }
    const auto earlier = [&](int a, int b) { return subtitles[a].start < subtitles[b].start; };
    if (!std::is_sorted(order.begin(), order.end(), earlier))
        std::stable_sort(order.begin(), order.end(), earlier);

    int leftOut = 0;
    const int total = int(order.size());
    for (int n = 0; n < total; ++n) {
        if (n % 10 == 0)
            ShowProgressPercent(statusBar, total + n, 2 * total, ProgressColourBlue);
        const int k = order[n];
        const SubtitleAt& subtitle = subtitles[k];
        int code;
        double start = 0;
        double end = 0;
        QString text;
        ParseFilledSubtitleLine(engine, editor.line(subtitle.line), readFps, code, start, end, text);
        // The next neighbour in the text that starts at another time, as far ahead as
        // ReadSubtitleAt looks for it. Only a later start cuts the end back: subtitles that
        // start together (two speakers, the movie information over the first subtitle) each
        // keep their own end, as does one followed by an earlier start.
        double next = NoNextSubtitleTime;
        for (size_t m = k + 1; m < subtitles.size() && subtitles[m].line <= subtitle.line + ExportLinesAhead; ++m) {
            if (subtitles[m].neighbour && std::abs(subtitles[m].start - start) > TimeTolerance) {
                next = subtitles[m].start;
                break;
            }
        }
        if (next < start)
            next = NoNextSubtitleTime;
        end = CompletedEnd(engine, start, end, text, next);
        if (start < 0 && end <= TimeTolerance) {
            ++leftOut;
            continue;
        }
        write(qMax(start, 0.0), end, text);
    }
    return leftOut;
}

#include "engine/importexport.h"

#include "engine/endtimes.h"
#include "engine/enginehost.h"
#include "engine/ssaheader.h"
#include "engine/subtitleline.h"
#include "engine/texthelpers.h"
#include "engine/timing.h"

#include <algorithm>
#include <optional>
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

// Style codes of a row and of the whole subtitle, and the tags they become.
struct StyleTags {
    const char* rowCode;
    const char* wholeCode;
    const char* open;
    const char* close;
};

const StyleTags kStyleTags[] = {
    {"{y:i}", "{Y:i}", "<i>", "</i>"},
    {"{y:b}", "{Y:b}", "<b>", "</b>"},
    {"{y:u}", "{Y:u}", "<u>", "</u>"},
};

} // namespace

QString ItalicMarkers(const EngineContext& engine)
{
    QString markers;
    if (engine.Options.LetItalic)
        markers += u'/';
    if (engine.Options.LetItalicAster)
        markers += u'*';
    if (engine.Options.LetItalicHash)
        markers += u'#';
    return markers;
}

void StyleCodesToTags(std::span<QString> rows)
{
    // Every code begins with "{": rows without one have nothing to replace.
    if (rows.empty() || std::none_of(rows.begin(), rows.end(), [](const QString& row) { return row.contains(u'{'); }))
        return;
    for (const StyleTags& tags : kStyleTags) {
        const QString open = QString::fromLatin1(tags.open);
        const QString close = QString::fromLatin1(tags.close);
        bool replaced;
        for (QString& row : rows) {
            row = ReplaceAllReport(row, QString::fromLatin1(tags.rowCode), open, replaced);
            if (replaced)
                row += close;
        }
        // A whole-subtitle code stands in the first row; its end goes behind the last row.
        rows[0] = ReplaceAllReport(rows[0], QString::fromLatin1(tags.wholeCode), open, replaced);
        if (replaced) {
            size_t last = rows.size() - 1;
            while (last > 0 && rows[last].isEmpty())
                --last;
            rows[last] += close;
        }
    }
}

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
        // The neighbours that follow in the text, as far ahead as ReadSubtitleAt looks.
        size_t m = k + 1;
        const double next = CuttingStartAmong(start, [&]() -> std::optional<double> {
            for (; m < subtitles.size() && subtitles[m].line <= subtitle.line + ExportLinesAhead; ++m)
                if (subtitles[m].neighbour)
                    return subtitles[m++].start;
            return std::nullopt;
        });
        end = CompletedEnd(engine, start, end, text, next);
        if (start < 0 && end <= TimeTolerance) {
            ++leftOut;
            continue;
        }
        write(qMax(start, 0.0), end, text);
    }
    return leftOut;
}

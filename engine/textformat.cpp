/*
 * Decides which line format an editor text is in: a SubStation Alpha header settles it, and
 * without one the first subtitle near the top is parsed for its code.
 */
#include "engine/textformat.h"

#include "engine/endtimes.h"
#include "engine/ssaheader.h"
#include "engine/subtitleline.h"

int FirstSubtitleFormat(const EngineContext& engine, const EditorInterface& editor, double fps)
{
    int index = 0;
    int code = FormatNone;
    double start = 0, end = 0;
    QString text;
    // On success index is one past the found line, hence index - 1.
    if (FindNextSubtitle(engine, editor, fps, index, start, end, text, 30) != 1
        || ParseSubtitleLine(engine, editor.line(index - 1), fps, code, start, end, text) != 1)
        return FormatNone;
    return code;
}

int ReadTextFormat(EngineContext& engine, const EditorInterface& editor, double fps)
{
    if (ReadSsaHeader(engine, editor))
        return FormatSsa;
    return FirstSubtitleFormat(engine, editor, fps);
}

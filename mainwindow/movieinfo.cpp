// The movie-information subtitle of saved subtitle files.
#include "mainwindow/movieinfo.h"

#include "engine/editorlines.h"
#include "engine/endtimes.h"
#include "engine/ssaline.h"
#include "engine/subtitleline.h"
#include "engine/timetexts.h"
#include "playback/moviefiles.h"
#include "settings/tappinfo.h"

// Builds the two-row movie information subtitle and puts it into the editor's text. DescribeMovie
// gathers the movie's texts, MovieInfoText joins them with the signature, and InsertMovieInfoLine
// writes the result in the format of the text's first subtitle. IsMovieInfoLine finds an earlier
// line again by words of the signature, so the signature's wording and that test must change
// together.
QString MovieInfoSignature(const QString& buildNumber)
{
    return QStringLiteral("/Tavimor b.") + buildNumber + QStringLiteral(" (") + QLatin1String(ProgramWebAddress) +
           QStringLiteral(")/");
}

TSDesc DescribeMovie(const QString& fileName, int width, int height, double fps)
{
    TSDesc d;
    d.FileName = fileName;
    d.AviTag = GetAviTag(fileName).toUpper();
    if (!d.AviTag.isEmpty())
        d.AviTag += u' ';
    d.Resolution = QString::number(width) + u'x' + QString::number(height);
    d.FrameRate = FormatFloatDot(fps) + QStringLiteral("fps");
    d.FileSize = TAppInfo::FormatSize(double(TAppInfo::FileSize(fileName)), false);
    return d;
}

QString MovieInfoText(const TSDesc* movie, double fps, const QString& signature)
{
    const QString head = QStringLiteral("movie info: ");
    // With a movie the rate comes from its description, and fps is not read; the '|' starts the
    // second row.
    if (movie)
        return head + movie->AviTag + u' ' + movie->Resolution + u' ' + movie->FrameRate + u' ' + movie->FileSize +
               u'|' + signature;
    if (fps != 0)
        return head + FormatFloatDot(fps) + QStringLiteral("fps|") + signature;
    return signature;
}

bool IsMovieInfoLine(const QString& line)
{
    // The tests are case-sensitive: the capital T of "Tavimor b." does not satisfy "tavimor",
    // which the web address has to supply.
    return line.contains(QLatin1String("Tavimor b.")) && line.contains(QLatin1String("http")) &&
           line.contains(QLatin1String("tavimor"));
}

void InsertMovieInfoLine(const EngineContext& engine, EditorInterface& editor, int target, double fps,
                         const QString& info)
{
    // The rate must not be 0 below, where 1.0 / fps gives a MicroDVD start; at 25 that is 0.04 s.
    if (fps == 0)
        fps = 25;
    const EditorPos caret = editor.caret();
    const int top = editor.topLine();

    editor.beginUndoBlock();
    // The old line goes before the search, so the format is taken from a remaining subtitle and
    // not from the old information line.
    const bool replaced = IsMovieInfoLine(editor.line(target)) && DeleteEditorLine(editor, target);

    int index = 0;
    double start = 0, end = 0;
    QString text;
    int code = 0;
    bool inserted = false;
    if (FindNextSubtitle(engine, editor, fps, index, start, end, text, editor.lineCount() + 1) == 1) {
        QString line = editor.line(index - 1);
        // Only the format code is needed from this parse; start is set anew below, and the end is
        // a fixed 3 seconds.
        ParseSubtitleLine(engine, line, fps, code, start, end, text);
        if (code != FormatNone) {
            start = code == FormatMicroDvd ? 1.0 / fps : code == FormatMpl2 ? 0.1 : 1.0;
            // Its italic markers are the program's own: a Dialogue line gets them as its
            // writer writes italics, whatever the style of the line whose fields it takes.
            if (code == FormatSsa) {
                line = FormatOwnSsaDialogue(engine, start, 3.0, info, line);
                inserted = InsertEditorLine(editor, target, line);
            } else {
                inserted =
                    putline(engine, code, fps, start, 3.0, info, line) == 1 && InsertEditorLine(editor, target, line);
            }
        }
    }
    editor.endUndoBlock();

    if (inserted && !replaced) {
        editor.setCaret({caret.column, caret.line + 1});
        editor.setTopLine(top + 1);
    } else {
        editor.setCaret(caret);
        editor.setTopLine(top);
    }
}

// The movie-information subtitle: its text and its place in each line format.
#include "engine/memoryeditor.h"
#include "mainwindow/movieinfo.h"

#include <gtest/gtest.h>

namespace {

const QString Sig = MovieInfoSignature("7");

TEST(MovieInfo, TextWithMovieFrameRateOrSignatureAlone)
{
    EXPECT_EQ(Sig, "/Tavimor b.7 (https://tavimor.example)/");
    const TSDesc movie{"/m/film.avi", "XVID ", "512x384", "23.976fps", "698.4 MB"};
    EXPECT_EQ(MovieInfoText(&movie, 23.976, Sig), "movie info: XVID  512x384 23.976fps 698.4 MB|" + Sig);
    EXPECT_EQ(MovieInfoText(nullptr, 25, Sig), "movie info: 25.0fps|" + Sig);
    EXPECT_EQ(MovieInfoText(nullptr, 0, Sig), Sig);
    EXPECT_TRUE(IsMovieInfoLine("{1}{72}" + Sig));
    EXPECT_FALSE(IsMovieInfoLine("{1}{72}Tavimor b.7 http://example/"));
}

TEST(MovieInfo, InsertedInTheFormatOfTheFirstSubtitleAndReplacedNextTime)
{
    EngineContext engine;
    const struct {
        const char* name;
        double fps;
        QStringList lines;
        QString infoLine; // "" when none is written
    } cases[] = {
        {"MicroDvd", 23.976, {"{100}{200}Hello", "{300}{400}World"}, "{1}{72}" + Sig},
        {"Mpl2", 0, {"[10][20]Hello", ""}, "[1][30]" + Sig},
        {"TimeLine", 25, {"0:00:05:Hello"}, "0:00:01:" + Sig},
        {"NoSubtitle", 25, {"just text", ""}, ""},
    };
    for (const auto& c : cases) {
        MemoryEditor editor(c.lines);
        editor.setCaret({3, 1});
        InsertMovieInfoLine(engine, editor, 0, c.fps, Sig);
        const QStringList once = editor.lines();
        InsertMovieInfoLine(engine, editor, 0, c.fps, Sig); // a second save replaces it
        if (c.infoLine.isEmpty()) {
            EXPECT_EQ(editor.lines(), c.lines) << c.name;
            EXPECT_EQ(editor.caret(), (EditorPos{3, 1})) << c.name;
            continue;
        }
        EXPECT_EQ(once, QStringList{c.infoLine} + c.lines) << c.name;
        EXPECT_EQ(editor.lines(), once) << c.name;
        EXPECT_EQ(editor.caret(), (EditorPos{3, 2})) << c.name;
        EXPECT_EQ(editor.undoSteps(), 2) << c.name;
        editor.undo();
        editor.undo();
        EXPECT_EQ(editor.lines(), c.lines) << c.name;
    }
}

} // namespace

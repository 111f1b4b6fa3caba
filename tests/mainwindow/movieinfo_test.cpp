// The movie-information subtitle: its text and its place in each line format.
#include "engine/memoryeditor.h"
#include "engine/ssaheader.h"
#include "engine/ssaline.h"
#include "engine/subtitleline.h"
#include "mainwindow/movieinfo.h"

#include <gtest/gtest.h>

namespace {

// Checks the text of the movie-information subtitle, then writes it into in-memory editors as a
// save does. InsertMovieInfoLine follows the format of the subtitles already there and runs twice
// per case, so the second call has to find and replace the line of the first. For SubStation Alpha
// text ScanSsaStyles runs before each insertion, which takes its row from the engine. The tests
// share Sig, whose slashes are italic markers.
const QString Sig = MovieInfoSignature("7");

TEST(MovieInfo, TextWithMovieFrameRateOrSignatureAlone)
{
    EXPECT_EQ(Sig, "/Tavimor b.7 (https://tavimor.example)/");
    const TSDesc movie{"/m/film.avi", "XVID ", "512x384", "23.976fps", "698.4 MB"};
    EXPECT_EQ(MovieInfoText(&movie, 23.976, Sig), "movie info: XVID  512x384 23.976fps 698.4 MB|" + Sig);
    // Without a movie description only the frame rate is left to report; a rate of 0 leaves the
    // signature alone, with no prefix and no row break.
    EXPECT_EQ(MovieInfoText(nullptr, 25, Sig), "movie info: 25.0fps|" + Sig);
    EXPECT_EQ(MovieInfoText(nullptr, 0, Sig), Sig);
    EXPECT_TRUE(IsMovieInfoLine("{1}{72}" + Sig));
    EXPECT_FALSE(IsMovieInfoLine("{1}{72}Tavimor b.7 http://example/"));
}

TEST(MovieInfo, InsertedInTheFormatOfTheFirstSubtitleAndReplacedNextTime)
{
    EngineContext engine;
    // Where the format stores an end, the line ends 3 s into the film: 3 × 23.976 = 71.93 gives
    // frame 72, and 30 is 3 s in Mpl2's tenths, which need no frame rate. Text without subtitles
    // gives no format to follow, so nothing is written.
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

// In SubStation Alpha text the line stands above the first Dialogue line in that line's
// fields, with the italic markers written the way Dialogue lines write italics; the next
// save finds it there and puts the new one in its place.
TEST(MovieInfo, ASubStationAlphaLineWritesItsItalicsAsDialogueLinesDo)
{
    const QString twoRows = MovieInfoText(nullptr, 25, Sig);
    const QString signatureText = "Tavimor b.7 (https://tavimor.example)";
    const QStringList foreignHeader{
        "[V4 Styles]",
        "Format: Name, Fontname, Fontsize, PrimaryColour, SecondaryColour, TertiaryColour, BackColour, Bold, "
        "Italic, BorderStyle, Outline, Shadow, Alignment, MarginL, MarginR, MarginV, AlphaLevel, Encoding",
        "Style: Default,Arial,20,16777215,65535,65535,0,-1,0,1,3,0,2,30,30,30,0,0",
        "Style: Slanted,Arial,20,16777215,65535,65535,0,-1,1,1,3,0,2,30,30,30,0,0",
        "",
        "[Events]",
        "Format: Layer, Start, End, Style, Name, MarginL, MarginR, MarginV, Effect, Text",
    };
    const QString foreign = "Dialogue: 0,0:00:05.00,0:00:07.00,%1,,0000,0000,0000,,Hello";
    // The style field carries the italics when the whole text is italic, hence ITALIC for the
    // signature alone. Of two rows only one is italic, so an upright style is used: Default is
    // kept from the first line, but Slanted has Italic set to -1 and gives way to NORMAL.
    const struct {
        const char* name;
        QStringList lines;
        QString info;
        QString expected;
    } cases[] = {
        {"the program's own header", {}, twoRows,
         "Dialogue: Marked=0,0:00:01.00,0:00:03.00,NORMAL,00,0000,0000,0000,,movie info: 25.0fps\\N" + signatureText},
        {"its own header, the signature alone", {}, Sig,
         "Dialogue: Marked=0,0:00:01.00,0:00:03.00,ITALIC,00,0000,0000,0000,," + signatureText},
        {"another program's header", foreignHeader + QStringList{foreign.arg("Default")}, twoRows,
         "Dialogue: 0,0:00:01.00,0:00:03.00,Default,,0000,0000,0000,,movie info: 25.0fps\\N" + signatureText},
        {"another program's header, an italic first line", foreignHeader + QStringList{foreign.arg("Slanted")},
         twoRows, "Dialogue: 0,0:00:01.00,0:00:03.00,NORMAL,,0000,0000,0000,,movie info: 25.0fps\\N" + signatureText},
        {"another program's header, the signature alone", foreignHeader + QStringList{foreign.arg("Default")}, Sig,
         "Dialogue: 0,0:00:01.00,0:00:03.00,ITALIC,,0000,0000,0000,," + signatureText},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EngineContext engine;
        MemoryEditor editor(c.lines.isEmpty() ? QStringList{FormatSsaDialogue(engine, 5, 7, "Hello")} : c.lines);
        // An empty list stands for the program's own header, which is written around a single
        // Dialogue line made beforehand.
        if (c.lines.isEmpty()) {
            int first = 0, last = 1;
            WriteSsaHeader(engine, editor, first, last);
        }
        const QStringList text = editor.lines();
        for (int save = 0; save < 2; ++save) {
            ScanSsaStyles(engine, editor, true);
            InsertMovieInfoLine(engine, editor, engine.Ssa.FirstDialogueLine, 25, c.info);
        }
        // The one Dialogue line is the last, so its old index is where the new line belongs.
        // Comparing the whole rest after it also rules out a second information line.
        const int target = int(text.size()) - 1;
        EXPECT_EQ(editor.lines().mid(0, target), text.mid(0, target));
        EXPECT_EQ(editor.line(target), c.expected);
        EXPECT_TRUE(IsMovieInfoLine(editor.line(target)));
        EXPECT_EQ(editor.lines().mid(target + 1), text.mid(target));
    }
}

} // namespace

// SAMI import and export: the tag scanner on small files, classes, the import options,
// broken files, and the exported text with its escaping.
#include "engine/memoryeditor.h"
#include "engine/sami.h"
#include "support/enginefakes.h"

#include <gtest/gtest.h>

namespace {

// A head declaring the classes ENUSCC (English) and PLPLCC (Polski), then the body lines.
QStringList samiFile(const QStringList& body)
{
    // The head takes indices 0 to 11, with ENUSCC at 6, PLPLCC at 7 and the closing comment mark
    // at 8, so the body starts at 12. A test below inserts a rule at index 8, so a line added
    // above that place would shift it. ENUSCC is class index 0 and PLPLCC is 1; one name is bare
    // and the other quoted, to cover both forms.
    QStringList lines = {"<SAMI>",
                         "<HEAD>",
                         "<TITLE>Film</TITLE>",
                         "<STYLE TYPE=\"text/css\">",
                         "<!--",
                         "P { font-family: Arial; }",
                         ".ENUSCC {Name: English; lang: en-US; SAMIType: CC;}",
                         ".PLPLCC {Name: \"Polski\"; lang: pl-PL;}",
                         "-->",
                         "</STYLE>",
                         "</HEAD>",
                         "<BODY>"};
    return lines << body << "</BODY>" << "</SAMI>";
}

// The cases fill this by position, as in {0, true, true, false}, and leave the rest to the
// defaults. Three neighbouring fields are bool, so swapping two of them would still compile and
// quietly change what the cases test.
struct ImportOptions {
    int classIndex = 0;
    bool dropEmpty = true;
    bool removeCodes = true;
    bool hideTimeAsEmptyLine = true;
};

// Returns the editor's text after the import, whether it worked or not; a caller that needs to
// tell the two apart passes result. At the default 25 fps a frame lasts 40 ms, so a SYNC at 1000
// becomes frame 25 and one at 3000 becomes frame 75.
QStringList imported(EngineContext& engine, const QStringList& sami, ImportOptions o, double fps = 25,
                     bool* result = nullptr)
{
    // One editor is both source and target: it is loaded with the SAMI text, and a successful
    // import replaces that text with subtitle lines.
    MemoryEditor editor(sami);
    const bool ok = ImportSami(engine, editor, fps, 3, nullptr, o.classIndex, o.dropEmpty, o.removeCodes,
                               o.hideTimeAsEmptyLine);
    if (result)
        *result = ok;
    return editor.lines();
}

SamiExportNotes fixedNotes()
{
    // movieFrameRate is left unset on purpose: the export then writes the rate it was called with,
    // which gives the "25.0" in the expected head.
    SamiExportNotes notes;
    notes.caption = "Tavimor";
    // A fixed time with one-digit month, day, minutes and seconds, so the expected "24-03-05
    // 14:07:09" also checks the padding with zeros.
    notes.created = QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9));
    notes.movieFileName = "/films/Film.avi";
    notes.movieFileSize = "700MB";
    notes.movieAviTag = "XVID";
    notes.movieResolution = "640x272";
    return notes;
}

// With hide set, the end of a subtitle gets its own SYNC holding "&nbsp;"; without it only the
// starts are written. The calls that compare the whole head rely on the default notes.
QStringList exported(EngineContext& engine, const QStringList& lines, bool hide = true,
                     const SamiExportNotes& notes = fixedNotes(), double fps = 25)
{
    MemoryEditor editor(lines);
    QStringList list;
    ExportSami(engine, editor, list, fps, nullptr, "Film", "SUBS", "Polski", "pl-PL", hide, notes);
    return list;
}

// The SYNC lines of an export, without its head and closing lines.
QStringList body(const QStringList& list)
{
    // indexOf compares whole strings, so the two leading blanks matter. In the 28 lines of
    // ExportWritesHeadAndSyncs the tag is at 21, from is 22, and 28 - 22 - 2 leaves the four SYNC
    // lines without the two closing tags.
    const qsizetype from = list.indexOf("  <BODY>") + 1;
    return list.mid(from, list.size() - from - 2);
}

TEST(Sami, CodesAndMarks)
{
    EXPECT_EQ(SamiTagsToMarks("<i>Hi</i> <br> there"), "/Hi/|there");
    EXPECT_EQ(SamiTagsToMarks("a  <BR>  b<br>c"), "a|b|c");
    // The code and the tag are both removed with nothing put in their place, so A and B close up.
    EXPECT_EQ(StripSamiCodes("A&nbsp;<font color=red>B</font>"), "AB");
    EXPECT_EQ(StripSamiCodes("nbsp;a > b <i>"), "a > b <i>"); // a ">" before every "<" ends it
    // Entities are decoded once: "&amp;lt;" ends as "&lt;" and not as "<". Decoding "&amp;" ahead
    // of the others would turn it into a tag bracket.
    EXPECT_EQ(StripSamiCodes("Tom &amp; Jerry &lt;3 &amp;lt;"), "Tom & Jerry <3 &lt;");
}

// Tags nested deep or left open read as a few do; the last case is a row of hostile length.
TEST(Sami, NestedAndUnbalancedTags)
{
    // 20000 pairs make 7 * 20000 + 1 = 140001 characters, long enough for a scan that starts again
    // from the front at each tag to become very slow.
    const qsizetype deep = 20000;
    const QString nested = QStringLiteral("<i>").repeated(deep) + "x" + QStringLiteral("</i>").repeated(deep);
    // Only italic and break tags become marks, in either case of letters, while stripping removes
    // other closed tags too. In "x<y>z> <br>" the tag <y> goes first; then the next ">" stands
    // before the next "<", which ends the stripping and leaves the breaks. An unclosed "<b" stays
    // in both results. In "<<i>>>" stripping cuts from the first "<" to the first ">", leaving
    // ">>".
    const struct {
        QString text;
        QString marks;    // SamiTagsToMarks
        QString stripped; // StripSamiCodes
    } cases[] = {
        {"<i><B><i>x</i></b></I>", "/<B>/x/</b>/", "x"},
        {"<i>a</i></i><b", "/a//<b", "a<b"},
        {"x<y>z> <br><br> <br>w", "x<y>z>|||w", "xz> <br><br> <br>w"},
        {"<b>a</b> <br> <i>b", "<b>a</b>|/b", "a  b"},
        {"a > <b>c</b>", "a > <b>c</b>", "a > <b>c</b>"},
        {"<<i>>>", "</>>", ">>"},
        {nested, QString(deep, u'/') + "x" + QString(deep, u'/'), "x"},
    };
    for (const auto& c : cases) {
        // Only the first 40 characters are printed on a failure, since the nested case would
        // otherwise flood the log.
        EXPECT_EQ(SamiTagsToMarks(c.text), c.marks) << c.text.left(40).toStdString();
        EXPECT_EQ(StripSamiCodes(c.text), c.stripped) << c.text.left(40).toStdString();
    }
}

TEST(Sami, ScanListsTheClassesOfTheHead)
{
    // The class LATE occurs only in the body, so its absence from the expected names shows that
    // the scan takes classes from the head's rules alone.
    QStringList sami = samiFile({"<SYNC Start=1000><P Class=LATE>x"});
    // A rule without a Name. It is still listed, and the text in braces serves as its title, so
    // names and titles stay the same length and share one index.
    sami.insert(8, ".NONAME {lang: xx;}");
    MemoryEditor editor(sami);
    QStringList names, titles;
    QString title;
    ASSERT_TRUE(ScanSamiClasses(editor, names, titles, title));
    EXPECT_EQ(title, "Film");
    EXPECT_EQ(names, (QStringList{"ENUSCC", "PLPLCC", "NONAME"}));
    EXPECT_EQ(titles, (QStringList{"English", "Polski", "{lang: xx;}"})); // the name ends at the blank
}

TEST(Sami, ImportCollectsTheChosenClass)
{
    EngineContext engine;
    // The second line starts with the break, so the text of one subtitle runs over two file lines
    // and must be gathered until the next SYNC of the class.
    const QStringList part = {"<SYNC Start=1000><P Class=ENUSCC>Hello", "<br>World",
                              "<SYNC Start=3000><P Class=ENUSCC>&nbsp;"};
    // Where an end is missing, the expected ends fit two seconds plus 0.06 s per character: B at
    // 75 gets 51.5 frames and ends at 127, the empty text after it gets 50 and ends at 125. The A
    // before them would run past the next start at 75, so it ends at 71. A time between frames is
    // rounded: 1500 ms is 37.5 frames and gives 38.
    const struct {
        const char* name;
        QStringList body;
        ImportOptions options;
        QStringList lines;
    } cases[] = {
        {"row break, codes removed", part, {}, {"{25}{75}Hello|World "}},
        {"time not hidden: written at the SYNC, missing ends filled in", part, {0, true, true, false},
         {"{25}{83}Hello", "{25}{75}World "}}, // starting together, each keeps its own end
        {"codes kept", part, {0, true, false, true}, {"{25}{75}Hello|World &nbsp;"}},
        {"empty subtitles kept", part, {0, false, true, true}, {"{25}{75}Hello|World ", "{25}{}"}},
        {"second class",
         {"<SYNC Start=1000><P Class=ENUSCC>Hello", "<P Class=PLPLCC>Cześć", "<SYNC Start=2000><P Class=ENUSCC>&nbsp;",
          "<P Class=PLPLCC>&nbsp;"},
         {1},
         {"{25}{50}Cześć "}}, // the blank before the removed code stays
        {"consecutive captions stay apart",
         {"<SYNC Start=1000><P Class=ENUSCC>A", "<SYNC Start=2000><P Class=ENUSCC>B",
          "<SYNC Start=3000><P Class=ENUSCC>&nbsp;"},
         {},
         {"{25}{50}A", "{50}{75}B "}},
        {"blank line ends without an end", {"<SYNC Start=1000><P Class=ENUSCC>Hello", ""}, {}, {"{25}{}Hello"}},
        {"italic tags", {"<sync start=1000><p class=ENUSCC><i>Hi</i> <br> there", "<SYNC Start=2000><P Class=ENUSCC>"},
         {},
         {"{25}{50}/Hi/|there"}},
        {"unsorted, no warning",
         {"<SYNC Start=2000><P Class=ENUSCC>A", "<SYNC Start=3000><P Class=ENUSCC>&nbsp;",
          "<SYNC Start=1000><P Class=ENUSCC>B", "<SYNC Start=1500><P Class=ENUSCC>&nbsp;"},
         {},
         {"{50}{75}A ", "{25}{38}B "}},
        {"another class over several lines writes nothing",
         {"<SYNC Start=1000><P Class=ENUSCC>A", "<SYNC Start=2000><P Class=PLPLCC>x", "y",
          "<SYNC Start=3000><P Class=ENUSCC>B"},
         {0, false, true, false},
         {"{25}{71}A", "{75}{127}B", "{75}{125}"}},
    };
    for (const auto& c : cases) {
        // Made anew for each case, so a message box is counted against the case that raised it.
        // The engine is shared, so no import may depend on what the one before it left there.
        RecordingMessages messages;
        EXPECT_EQ(imported(engine, samiFile(c.body), c.options), c.lines) << c.name;
        EXPECT_TRUE(messages.boxes.isEmpty()) << c.name;
    }
}

TEST(Sami, ImportReadsBadSyncTimesAsNegativeCodes)
{
    EngineContext engine;
    // -3 ms: no number after "=", -1 ms: no START, -2 ms: START without "="; at 10000 fps.
    const QStringList body = {"<SYNC Start=abc><P Class=ENUSCC>A", "<SYNC Time=5><P Class=ENUSCC>B",
                              "<SYNC Start 5><P Class=ENUSCC>C"};
    // At 10000 fps one millisecond is ten frames, so -3, -1 and -2 ms stay apart as -30, -10 and
    // -20; at 25 fps they would all round to 0. A ends at the next code, -10. The code after B,
    // -20, lies before B's start, and B is expected without an end.
    EXPECT_EQ(imported(engine, samiFile(body), {}, 10000), (QStringList{"{-30}{-10}A", "{-10}{}B", "{-20}{}C"}));
}

TEST(Sami, ImportWithoutTheClassStopsWithAMessage)
{
    EngineContext engine;
    const QStringList noClasses = {"<SAMI>", "<HEAD>", "<TITLE>x</TITLE>", "</HEAD>", "<BODY>",
                                   "<SYNC Start=1000><P Class=ENUSCC>A", "</BODY>", "</SAMI>"};
    // Two ways to ask for a class that is not there: a head with no style rules, where even index
    // 0 is missing, and a head with two classes asked for index 2, one past the last.
    const struct {
        QStringList sami;
        int classIndex;
    } cases[] = {{noClasses, 0}, {samiFile({"<SYNC Start=1000><P Class=ENUSCC>A"}), 2}};
    for (const auto& c : cases) {
        RecordingMessages messages;
        // Starts as true, so the false expected below can only come from the import.
        bool ok = true;
        // Nothing was written before the stop, so the loaded text stays.
        EXPECT_EQ(imported(engine, c.sami, {c.classIndex}, 25, &ok), c.sami);
        EXPECT_FALSE(ok);
        // ASSERT and not EXPECT, because boxes[0] on an empty list would read out of bounds.
        ASSERT_EQ(messages.boxes.size(), 1);
        EXPECT_EQ(messages.boxes[0].text, "#146");
        EXPECT_EQ(messages.boxes[0].caption, "");
        EXPECT_EQ(messages.boxes[0].flags, 0);
    }
}

TEST(Sami, HeadClosedOnTheLineThatOpensTheBodyImports)
{
    EngineContext engine;
    // The closing head tag is left out here, because each tail brings its own, alone or on one
    // line with what follows it.
    const QStringList head = {"<SAMI>", "<HEAD>", "<STYLE TYPE=\"text/css\">", "<!--",
                              ".ENUSCC {Name: English; lang: en-US;}", "-->", "</STYLE>"};
    // The three tails hold the same subtitle, 1000 to 2000 ms, so they must all give frames 25 to
    // 50. The last one would lose its subtitle if the import dropped the rest of the line that
    // closes the head.
    const struct {
        const char* name;
        QStringList tail;
        QStringList lines;
    } cases[] = {
        {"apart", {"</HEAD>", "<BODY>", "<SYNC Start=1000><P Class=ENUSCC>Hi", "<SYNC Start=2000><P Class=ENUSCC>&nbsp;"},
         {"{25}{50}Hi "}},
        {"one line", {"</HEAD><BODY>", "<SYNC Start=1000><P Class=ENUSCC>Hi", "<SYNC Start=2000><P Class=ENUSCC>&nbsp;"},
         {"{25}{50}Hi "}},
        {"with the first SYNC", {"</HEAD> <BODY><SYNC Start=1000><P Class=ENUSCC>Hi",
                                 "<SYNC Start=2000><P Class=ENUSCC>&nbsp;"},
         {"{25}{50}Hi "}},
    };
    for (const auto& c : cases) {
        RecordingMessages messages;
        bool ok = false;
        EXPECT_EQ(imported(engine, head + c.tail + QStringList{"</BODY>", "</SAMI>"}, {}, 25, &ok), c.lines) << c.name;
        EXPECT_TRUE(ok) << c.name;
        EXPECT_TRUE(messages.boxes.isEmpty()) << c.name;
    }
}

TEST(Sami, ImportThatWritesNothingWarnsAndKeepsTheText)
{
    EngineContext engine;
    // In both cases the chosen class exists in the head, so the import gets past the check behind
    // message 146 and fails only because it has collected nothing. That is why a different
    // message, with a caption and a warning icon, is expected here.
    const QStringList cases[] = {
        samiFile({"<SYNC Start=1000><P Class=\"ENUSCC\">A"}), // a quoted class is another class
        samiFile({}),
    };
    for (const QStringList& sami : cases) {
        RecordingMessages messages;
        bool ok = true;
        EXPECT_EQ(imported(engine, sami, {}, 25, &ok), sami);
        EXPECT_FALSE(ok);
        ASSERT_EQ(messages.boxes.size(), 1);
        EXPECT_EQ(messages.boxes[0].text, "#147");
        EXPECT_EQ(messages.boxes[0].caption, "#80");
        EXPECT_EQ(messages.boxes[0].flags, MessageBoxIconWarning);
    }
}

TEST(Sami, ExportWritesHeadAndSyncs)
{
    EngineContext engine;
    const QStringList expected = {
        "<SAMI>",
        "  <HEAD>",
        "    <TITLE>Film</TITLE>",
        "    <STYLE TYPE = \"text/css\">",
        "    <!--",
        "      P {font-family: arial, tahoma, sans-serif; color:white; background-color: black;}",
        "      .SUBS {Name: 'Polski'; lang: pl-PL; SAMIType: CC;}",
        "    -->",
        "    </STYLE>",
        "    <!--",
        "      File created with Tavimor",
        "      Tavimor - movie player with a subtitle editor",
        "      on 24-03-05  14:07:09",
        "      movie info:",
        "        filename   : Film.avi",
        "        filesize   : 700MB",
        "        avitag     : XVID",
        "        resolution : 640x272",
        "        fps        : 25.0",
        "    -->",
        "  </HEAD>",
        "  <BODY>",
        "    <SYNC Start=1000>",
        "        <P Class=SUBS>- <I>Hello</I> <br> World",
        "    <SYNC Start=2000>",
        "        <P Class=SUBS>&nbsp;",
        "  </BODY>",
        "</SAMI>",
    };
    // Frames 25 and 50 become 1000 and 2000 ms. The slashes turn into italic tags behind the dash,
    // which stays outside them, and the row mark becomes a break tag with a blank on each side.
    EXPECT_EQ(exported(engine, {"{25}{50}- /Hello/|World"}), expected);
}

// Subtitles saved with the movie information before a text that begins before the movie's
// start: SYNC times in order from 0 s, the information with its three seconds shown with
// the subtitle across 0 s while both are on screen, what ends before the movie left out
// and counted.
TEST(Sami, ExportBeginsAtTheMoviesStartInTimeOrder)
{
    EngineContext engine;
    // At 23.976 fps frame 1 is 41.7 ms and gives 42, frame 36 gives 1502, 72 gives 3003, 120 gives
    // 5005 and 180 gives 7508. The lines are out of time order on purpose: the information comes
    // first in the text though two subtitles start before it.
    const MemoryEditor saved({"{1}{72}movie info: 23.976fps|/Tavimor b.7 (https://tavimor.example)/",
                              "{-164}{-109}Before the movie", "{-24}{36}Across its start", "{120}{180}After"});
    QStringList list;
    // The return value is the count of subtitles left out, here the one ending at frame -109. The
    // one from -24 to 36 still reaches past 0, so it is kept and its start written as 0.
    EXPECT_EQ(ExportSami(engine, saved, list, 23.976, nullptr, "Film", "SUBS", "Polski", "pl-PL", true, fixedNotes()), 1);
    const QString info = "movie info: 23.976fps <br> <I>Tavimor b.7 (https://tavimor.example)</I>";
    EXPECT_EQ(body(list), (QStringList{"    <SYNC Start=0>", "        <P Class=SUBS>Across its start",
                                       "    <SYNC Start=42>", "        <P Class=SUBS>Across its start <br> " + info,
                                       "    <SYNC Start=1502>", "        <P Class=SUBS>" + info,
                                       "    <SYNC Start=3003>", "        <P Class=SUBS>&nbsp;",
                                       "    <SYNC Start=5005>", "        <P Class=SUBS>After",
                                       "    <SYNC Start=7508>", "        <P Class=SUBS>&nbsp;"}));
}

TEST(Sami, ExportRows)
{
    EngineContext engine;
    // With hide false a body ends after its text, without a blank SYNC. Italics running over a row
    // mark are closed and reopened in each row, and the lone last slash gives an empty pair of
    // tags. The derived end, 12120 ms, is 2.12 s after the start for the two characters of "Hi".
    const struct {
        const char* name;
        QStringList lines;
        bool hide;
        QStringList body;
    } cases[] = {
        {"italic rows", {"{25}{50}/A|B/|- /C|/"}, false,
         {"    <SYNC Start=1000>", "        <P Class=SUBS><I>A</I> <br> <I>B</I> <br> - <I>C</I> <br> <I></I>"}},
        {"style codes become tags, other codes go, markup is escaped", {"{25}{50}{c:$0000FF}{y:b}Fish & <chips>"}, false,
         {"    <SYNC Start=1000>", "        <P Class=SUBS><b>Fish &amp; &lt;chips&gt;</b>"}},
        {"one that lasts no time is never shown", {"{25}{25}X", "{50}{75}Y"}, true,
         {"    <SYNC Start=2000>", "        <P Class=SUBS>Y", "    <SYNC Start=3000>", "        <P Class=SUBS>&nbsp;"}},
        {"derived end, skipped lines", {"0:00:10:Hi", "", "junk"}, true,
         {"    <SYNC Start=10000>", "        <P Class=SUBS>Hi", "    <SYNC Start=12120>",
          "        <P Class=SUBS>&nbsp;"}},
        {"negative start written as 0", {"{-25}{25}A"}, false, {"    <SYNC Start=0>", "        <P Class=SUBS>A"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(body(exported(engine, c.lines, c.hide)), c.body) << c.name;
}

TEST(Sami, ExportKeepsTheMarkupWhole)
{
    EngineContext engine;
    SamiExportNotes notes = fixedNotes();
    // Two hyphens in a row could end the markup comment that holds these notes, so they are taken
    // out, which leaves two blanks side by side; the angle brackets are escaped.
    notes.caption = "Tavimor -- <x>";
    // Backslashes count as path separators whatever the platform the test runs on, so only the
    // file name is left, and it loses its double hyphen too.
    notes.movieFileName = "C:\\films\\a--b.avi";
    MemoryEditor editor(QStringList{"{25}{50}A"});
    QStringList list;
    // In the class name the blank and the "!" each become an underscore. The language loses only
    // its double hyphen, not the single one in "pl-PL", and then has its ">" escaped.
    ExportSami(engine, editor, list, 25, nullptr, "Tom & Jerry <1>", "en us!", "Pol--ski", "pl-PL-->", false, notes);
    EXPECT_EQ(list[2], "    <TITLE>Tom &amp; Jerry &lt;1&gt;</TITLE>");
    EXPECT_EQ(list[6], "      .en_us_ {Name: 'Polski'; lang: pl-PL&gt;; SAMIType: CC;}");
    EXPECT_EQ(list[10], "      File created with Tavimor  &lt;x&gt;");
    EXPECT_EQ(list[14], "        filename   : ab.avi");
    // The paragraphs must carry the same cleaned class name as the rule in the head, or the two
    // would no longer match.
    EXPECT_EQ(body(list), (QStringList{"    <SYNC Start=1000>", "        <P Class=en_us_>A"}));
}

TEST(Sami, ExportWritesTheFrameRateInUseWhenTheMovieHasNone)
{
    EngineContext engine;
    const struct {
        double fps;
        const char* movieRate;
        const char* line;
    } cases[] = {{25, "", "25.0"}, {23.976, "", "23.976"}, {29.97003, "", "29.97"}, {25, "29.970", "29.970"}};
    for (const auto& c : cases) {
        SamiExportNotes notes = fixedNotes();
        notes.movieFrameRate = c.movieRate;
        // Without subtitles only the head and the closing lines are written, and index 18 is the
        // fps line. A rate taken from the call is cut to three decimals without trailing zeros but
        // keeps at least one decimal, while the movie's own text, "29.970", is copied unchanged.
        EXPECT_EQ(exported(engine, {}, true, notes, c.fps)[18], QString("        fps        : ") + c.line);
    }
}

TEST(Sami, ExportedTextImportsBack)
{
    EngineContext engine;
    // The gaps between the subtitles give each its own blank SYNC, which must come back as an end
    // and not as an empty subtitle. The "&" and "<" of the last line survive only if export and
    // import agree on the escaping.
    const QStringList lines = {"{25}{50}- /Hello/|World", "{75}{100}Zażółć gęślą jaźń", "{125}{150}Tom & Jerry <3"};
    MemoryEditor editor(exported(engine, lines));
    QStringList names, titles;
    QString title;
    ScanSamiClasses(editor, names, titles, title);
    EXPECT_EQ(names, QStringList{"SUBS"});
    EXPECT_EQ(titles, QStringList{"Polski"});
    EXPECT_EQ(title, "Film");
    // The same editor goes through the scan first and the import second, since the import replaces
    // the SAMI text that the scan has to read.
    ASSERT_TRUE(ImportSami(engine, editor, 25, 3, nullptr, 0, true, true, true));
    EXPECT_EQ(editor.lines(), lines);
}

} // namespace

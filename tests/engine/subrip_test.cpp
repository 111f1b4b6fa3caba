// SubRip import and export: time texts both ways, block reading on broken files, tags,
// rows and the order warnings.
#include "engine/memoryeditor.h"
#include "engine/subrip.h"
#include "engine/subtitleline.h"
#include "platform/core/textfile.h"
#include "support/enginefakes.h"
#include "support/tempdir.h"

#include <gtest/gtest.h>

namespace {

// ImportSrt returns true even when it found no block to import, so this check doesn't prove that
// anything changed. The callers compare the lines.
QStringList imported(EngineContext& engine, const QStringList& srt, int target, double fps)
{
    MemoryEditor editor(srt);
    EXPECT_TRUE(ImportSrt(engine, editor, fps, target, nullptr));
    return editor.lines();
}

// The result holds one row per entry, with an empty string closing each block.
QStringList exported(EngineContext& engine, const QStringList& lines, double fps)
{
    MemoryEditor editor(lines);
    QStringList list;
    ExportSrt(engine, editor, list, fps, nullptr);
    return list;
}

TEST(SubRip, TimesReadAndWritten)
{
    // The fraction may follow a comma, a point or a colon, but hours need two digits. A minus
    // before the hours negates the whole time, while a minus inside a field counts for that field
    // alone: -5 minutes are -300 s.
    const struct {
        const char* text;
        bool valid;
        double seconds;
    } reads[] = {
        {"00:00:01,000", true, 1.0},       {"01:02:03.5", true, 3723.5},    // a fraction counts by its digits
        {"00:00:01:25", true, 1.25},       {"00:00:01,005", true, 1.005},
        {"00:-5:00,000", true, -300.0},    {"0:00:01,000", false, 0},       // one-digit hours
        {"00:-1:00,000", false, 0},        {"00:00:01,-5", false, 0},       // -1 is the failure value
        {"00:00:01", false, 0},            {"00:00:01,", false, 0},
        {"00:xx:01,000", false, 0},        {"00:00:01,0-5", false, 0},
        {"00:00", false, 0},               {"", false, 0},
        {"-00:00:06,843", true, -6.843},   {"-00:00:00,000", true, 0},     // a time before the movie
        {"-0:00:01,000", false, 0},        {"--00:00:01,000", false, 0},
    };
    for (const auto& c : reads) {
        double seconds = 0;
        EXPECT_EQ(ParseSrtTime(c.text, seconds), c.valid) << c.text;
        // The value is compared only after a successful read; what a refused text leaves in it is
        // not laid down here.
        if (c.valid) {
            EXPECT_DOUBLE_EQ(seconds, c.seconds) << c.text;
        }
    }

    // Rounding carries over, so 1.9996 s becomes 00:00:02,000. Hours grow to three digits when
    // needed, and a negative time is written as zero although the reader accepts one.
    const struct {
        double seconds;
        const char* text;
    } writes[] = {
        {0, "00:00:00,000"},          {12.12, "00:00:12,120"}, // rounded, not truncated
        {3723.4567, "01:02:03,457"},  {1.9996, "00:00:02,000"},
        {360000, "100:00:00,000"},    {-1, "00:00:00,000"},
        {12 / (24000 / 1001.0), "00:00:00,501"}, // frame 12 at 23.976 is 500.5 ms
    };
    for (const auto& c : writes)
        EXPECT_EQ(FormatSrtTime(c.seconds), c.text) << c.seconds;

    // Every millisecond value survives writing and reading.
    for (const char* text : {"00:00:00,001", "00:00:12,119", "00:59:59,999", "10:00:00,500"}) {
        // Most milliseconds have no exact binary value and may be read as slightly less than
        // written. A writer that cut off the fraction could then lose one, which the values ending
        // in 001, 119 and 999 would show.
        double seconds = 0;
        ASSERT_TRUE(ParseSrtTime(text, seconds));
        EXPECT_EQ(FormatSrtTime(seconds), text);
    }
}

TEST(SubRip, ImportReadsBlocksIntoLines)
{
    EngineContext engine;
    // The target is the line format to write: 3 gives frames in braces, 4 tenths of a second in
    // brackets, 1 a start time alone. Times are rounded, so 5.5 s × 25 = 137.5 becomes frame 138,
    // 7.25 s becomes 181, and 1:01.6 becomes 00:01:02. Below zero a half goes away from zero:
    // -2.85 s is -28.5 tenths, written as -29. An empty row right after the time line is part of
    // the text, and a time line directly after another leaves the first block without text.
    const struct {
        const char* name;
        QStringList srt;
        int target;
        QStringList lines;
    } cases[] = {
        {"two blocks",
         {"1", "00:00:01,000 --> 00:00:04,000", "Hello", "World", "", "2", "00:00:05,500 --> 00:00:07,250",
          "<i>Bye</i>"},
         3,
         {"{25}{100}Hello|World", "{138}{181}{y:i}Bye"}},
        {"tags in any case", {"1", "00:00:01,000 --> 00:00:02,000", "<B>x</b> <U>y</U>"}, 4, {"[10][20]{y:b}x {y:u}y"}},
        {"time line read from 29 characters",
         {"1", "00:00:01,000 --> 00:00:04,000 X1:10", "Hi"},
         3,
         {"{25}{100}Hi"}},
        {"blank first row", {"1", "00:00:01,000 --> 00:00:02,000", "", "Hi"}, 3, {"{25}{50}|Hi"}},
        {"time lines in direct succession",
         {"00:00:01,000 --> 00:00:02,000", "00:00:03,000 --> 00:00:04,000", "C"},
         3,
         {"{25}{50}", "{75}{100}C"}},
        {"negative field", {"1", "00:-5:00,000 --> 00:00:01,000", "A", "", "2", "00:00:02,000 --> 00:00:03,000", "B"},
         4,
         {"[-3000][10]A", "[20][30]B"}},
        {"time line format", {"1", "00:01:01,600 --> 00:01:04,000", "A"}, 1, {"00:01:02:A"}},
        {"negative times of another program",
         {"1", "-00:00:06,843 --> -00:00:02,850", "Before", "", "2", "-00:00:01,000 --> 00:00:01,500", "Across", "",
          "3", "00:00:02,000 --> -00:00:00,500", "Ends before", "", "4", "00:00:03,000 --> 00:00:04,000", "After"},
         4,
         {"[-68][-29]Before", "[-10][15]Across", "[20][-5]Ends before", "[30][40]After"}},
    };
    for (const auto& c : cases) {
        // The recorder has to exist before the import so that it receives the message boxes. None
        // is expected, so even the subtitle that ends before its start is taken over without a
        // warning.
        RecordingMessages messages;
        EXPECT_EQ(imported(engine, c.srt, c.target, 25), c.lines) << c.name;
        EXPECT_TRUE(messages.boxes.isEmpty()) << c.name;
    }
}

// At 25 frames a second every time 20 ms past a multiple of 40 ms lies half a frame from
// two frames: each of the 1 500 of the first minute goes to the later one, whatever binary
// fractions make of its product with the rate.
TEST(SubRip, EveryHalfFrameOfTheFirstMinuteImportsToTheLaterFrame)
{
    EngineContext engine;
    QStringList srt;
    QStringList expected;
    // The loop runs from 20 to 59 980 ms in steps of 40, which makes 1 500 times.
    for (int ms = 20; ms < 60000; ms += 40) {
        const QString time = QStringLiteral("00:00:%1,%2").arg(ms / 1000, 2, 10, QChar(u'0')).arg(ms % 1000, 3, 10, QChar(u'0'));
        // Four rows are added per block, so the list's size divided by 4, plus 1, is the next
        // block number. Start and end are the same time, which puts both through the rounding.
        srt << QString::number(srt.size() / 4 + 1) << time + " --> " + time << "x" << "";
        // The expected frame comes from whole numbers alone, free of binary fractions: 20 ms is
        // frame 0.5 and gives (20 + 20) / 40 = 1, and 60 ms is frame 1.5 and gives 2.
        expected << QStringLiteral("{%1}{%1}x").arg((ms + 20) / 40);
    }
    const QStringList lines = imported(engine, srt, FormatMicroDvd, 25);
    // The loop below indexes both lists alike, so a wrong count has to stop the test here.
    ASSERT_EQ(lines.size(), 1500);
    // Mismatches are collected and compared once, so a failure shows all the wrong frames together
    // instead of stopping at the first.
    QStringList wrong;
    for (int i = 0; i < lines.size(); ++i)
        if (lines[i] != expected[i])
            wrong << lines[i] + " for " + expected[i];
    EXPECT_EQ(wrong, QStringList{});
}

// Tags nested deep or left open become codes as a few do; the last case is a row of
// hostile length.
TEST(SubRip, NestedAndUnbalancedTags)
{
    const qsizetype deep = 20000;
    // Each opening tag becomes its code where it stands, and closing tags vanish whether or not
    // they match, so nothing has to be balanced. Whatever isn't a complete tag stays as text: "<u"
    // without its bracket, or the outer brackets around "<i>".
    const struct {
        QString tags;
        QString codes;
    } cases[] = {
        {"<i><B><i>x</i></b></I>", "{y:i}{y:b}{y:i}x"},
        {"<i>a</i></i></b><u", "{y:i}a<u"},
        {"<<i>i>>", "<{y:i}i>>"},
        {"</<i>i>", "</{y:i}i>"},
        {QStringLiteral("<i>").repeated(deep) + "x" + QStringLiteral("</i>").repeated(deep),
         QStringLiteral("{y:i}").repeated(deep) + "x"},
    };
    // The deep case is 140 001 characters long, so a failure quotes just the first 40.
    for (const auto& c : cases)
        EXPECT_EQ(SrtTagsToCodes(c.tags), c.codes) << c.tags.left(40).toStdString();
}

TEST(SubRip, ImportReportsWhatItCannotRead)
{
    EngineContext engine;
    // Entry 144 reports that no block was found, 145 that something was lost, 134 starts out of
    // order and 135 equal starts. The unsorted case also has two blocks starting at 3 s, yet only
    // 134 appears, so the order warning takes the place of the other. Where the empty line is
    // missing, the row just before the time line is taken as the block number and the one above
    // it, "B", is lost. A block with a broken time line disappears with its text, which isn't
    // added to the block before.
    const struct {
        const char* name;
        QStringList srt;
        QStringList lines;
        QStringList texts; // message-table entries read "#n"
    } cases[] = {
        // A text without a block stays as it was loaded.
        {"no time line", {"1", "0:00:01,000 --> 0:00:04,000", "Hi"}, {"1", "0:00:01,000 --> 0:00:04,000", "Hi"},
         {"#144"}},
        {"empty file", {""}, {""}, {"#144"}},
        {"WebVTT", {"WEBVTT", "", "00:01.000 --> 00:04.000", "Hi"}, {"WEBVTT", "", "00:01.000 --> 00:04.000", "Hi"},
         {"#144"}},
        {"MicroDVD", {"{25}{100}Hi", "{125}{150}there"}, {"{25}{100}Hi", "{125}{150}there"}, {"#144"}},
        {"block with a broken time line",
         {"1", "00:00:01,000 --> 00:00:02,000", "A", "", "2", "00:00:03,000 --> bad", "B", "", "3",
          "00:00:05,000 --> 00:00:06,000", "C"},
         {"{25}{50}A", "{125}{150}C"},
         {"#145"}},
        {"missing empty line loses the last row, which is counted",
         {"1", "00:00:01,000 --> 00:00:02,000", "A", "B", "2", "00:00:03,000 --> 00:00:04,000", "C"},
         {"{25}{50}A", "{75}{100}C"},
         {"#145"}},
        {"unsorted",
         {"00:00:05,000 --> 00:00:06,000", "A", "", "2", "00:00:03,000 --> 00:00:04,000", "B", "", "3",
          "00:00:03,000 --> 00:00:04,000", "C"},
         {"{125}{150}A", "{75}{100}B", "{75}{100}C"},
         {"#134"}},
        {"equal starts",
         {"00:00:01,000 --> 00:00:02,000", "A", "", "2", "00:00:01,000 --> 00:00:03,000", "B"},
         {"{25}{50}A", "{25}{75}B"},
         {"#135"}},
    };
    for (const auto& c : cases) {
        // A new recorder for each case keeps the messages of one import out of the next.
        RecordingMessages messages;
        EXPECT_EQ(imported(engine, c.srt, 3, 25), c.lines) << c.name;
        QStringList texts;
        for (const auto& box : messages.boxes) {
            texts << box.text;
            EXPECT_EQ(box.flags, MessageBoxIconWarning) << c.name;
        }
        // The whole list is compared, so a second box or a missing one fails as well as a wrong
        // text.
        EXPECT_EQ(texts, c.texts) << c.name;
    }
}

TEST(SubRip, ImportIsOneUndoStepAndOneWithoutABlockChangesNothing)
{
    EngineContext engine;
    const QStringList srt = {"1", "00:00:01,000 --> 00:00:02,000", "A", "", "2", "00:00:03,000 --> 00:00:04,000", "B"};
    MemoryEditor editor(srt);
    int changes = 0;
    // Both editors' handlers count in this one variable by reference.
    editor.setChangeHandler([&] { ++changes; });
    bool written = false;
    ASSERT_TRUE(ImportSrt(engine, editor, 25, 3, nullptr, &written));
    EXPECT_TRUE(written);
    EXPECT_TRUE(editor.modified());
    // How often the handler is called is left open, but the undo steps must be exactly one, so
    // that a single undo brings back the whole SubRip text.
    EXPECT_GE(changes, 1);
    EXPECT_EQ(editor.undoSteps(), 1);
    editor.undo();
    EXPECT_EQ(editor.lines(), srt);

    // An import without a block shows message 144, and the recorder takes it.
    RecordingMessages messages;
    const QStringList webVtt = {"WEBVTT", "", "00:01.000 --> 00:04.000", "Hi"};
    MemoryEditor other(webVtt);
    // The counter still holds the first import's changes and must start again from 0.
    changes = 0;
    other.setChangeHandler([&] { ++changes; });
    // The flag is still true from the first import, so finding it false afterwards proves that the
    // call sets it in this case too.
    ASSERT_TRUE(ImportSrt(engine, other, 25, 5, nullptr, &written));
    EXPECT_FALSE(written);
    EXPECT_EQ(other.lines(), webVtt);
    EXPECT_FALSE(other.modified());
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(other.undoSteps(), 0);
}

TEST(SubRip, ExportWritesBlocksWithTags)
{
    EngineContext engine;
    // A code with a capital Y spans the subtitle, so its tag opens in the first row and closes in
    // the last; one with a small y is closed at the end of its own row. Rows past the fourth are
    // joined to it with their bar, giving "d|e". For the negative start the missing end is worked
    // out from the true start and not from the 0 that is written: -1 + 1 × 0.02 × 3.0 + 2.0 = 1.06
    // s.
    const struct {
        const char* name;
        QStringList lines;
        QStringList srt;
    } cases[] = {
        {"italic markers", {"{25}{100}/Hello|World/"}, {"1", "00:00:01,000 --> 00:00:04,000", "<i>Hello</i>", "<i>World</i>", ""}},
        {"whole-subtitle code", {"{25}{50}{Y:b}A|B"}, {"1", "00:00:01,000 --> 00:00:02,000", "<b>A", "B</b>", ""}},
        {"row codes", {"{25}{50}{y:i}A|{y:u}B"}, {"1", "00:00:01,000 --> 00:00:02,000", "<i>A</i>", "<u>B</u>", ""}},
        {"four rows at most", {"{25}{50}a|b|c|d|e"}, {"1", "00:00:01,000 --> 00:00:02,000", "a", "b", "c", "d|e", ""}},
        {"other codes stay, empty rows go", {"{25}{50} {c:red}A | |*B"},
         {"1", "00:00:01,000 --> 00:00:02,000", "{c:red}A", "<i>B</i>", ""}},
        // 10 + 2 × 0.02 × 3.0 + 2.0 = 12.12 s, written rounded.
        {"derived end", {"0:00:10:Hi"}, {"1", "00:00:10,000 --> 00:00:12,120", "Hi", ""}},
        {"skipped lines and numbering", {"{25}{50}A", "", "not a subtitle", "{75}{100}B"},
         {"1", "00:00:01,000 --> 00:00:02,000", "A", "", "2", "00:00:03,000 --> 00:00:04,000", "B", ""}},
        {"negative start written as 0", {"{-25}{}C"}, {"1", "00:00:00,000 --> 00:00:01,060", "C", ""}},
        {"nothing to export", {"not a subtitle"}, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(exported(engine, c.lines, 25), c.srt) << c.name;
    // The text form ends its last line without a break, as the lines are joined for a file.
    EXPECT_EQ(ExportSrtText(engine, MemoryEditor({"{25}{50}A"}), 25, nullptr), "1\n00:00:01,000 --> 00:00:02,000\nA\n");
    EXPECT_EQ(ExportSrtText(engine, MemoryEditor({"none"}), 25, nullptr), "");
}

// A file of another program that begins before the movie's start, imported at 23.976 and
// saved with the movie information put first, exports as a player shows it: the blocks
// in time order and numbered so, the one that straddles 0 s from 0, the information with
// its three seconds, and what ends before the movie left out and counted.
TEST(SubRip, ExportBeginsAtTheMoviesStartInTimeOrder)
{
    EngineContext engine;
    const QStringList srt = {"1", "-00:00:06,843 --> -00:00:04,546", "Before the movie", "",
                             "2", "-00:00:01,001 --> 00:00:01,502", "Across its start", "",
                             "3", "00:00:05,005 --> 00:00:07,508", "After"};
    // The negative times become negative frames, -6.843 s × 23.976 being about -164.07, so the
    // import keeps them and leaves it to the export to drop or shorten them.
    QStringList saved = imported(engine, srt, FormatMicroDvd, 23.976);
    ASSERT_EQ(saved, (QStringList{"{-164}{-109}Before the movie", "{-24}{36}Across its start", "{120}{180}After"}));
    // The information comes first in the document, but its frame 1 lies after the start of "Across
    // its start" at -24. The export therefore has to sort the blocks and can't follow the order of
    // the lines.
    saved.prepend("{1}{72}movie info: 23.976fps|/Tavimor b.7 (https://tavimor.example)/");
    // A subtitle is left out when it ends at 0 s or earlier, and the numbers are given after that,
    // so they have no gaps. Frames turn back into rounded times: 36 / 23.976 is about 1.5015 s,
    // written as 1,502.
    const struct {
        const char* name;
        QStringList lines;
        QString srt;
        int leftOut;
    } cases[] = {
        {"saved with the movie information", saved,
         "1\n00:00:00,000 --> 00:00:01,502\nAcross its start\n\n"
         "2\n00:00:00,042 --> 00:00:03,003\nmovie info: 23.976fps\n<i>Tavimor b.7 (https://tavimor.example)</i>\n\n"
         "3\n00:00:05,005 --> 00:00:07,508\nAfter\n",
         1},
        {"out of order", {"{120}{180}B", "{24}{48}A"},
         "1\n00:00:01,001 --> 00:00:02,002\nA\n\n2\n00:00:05,005 --> 00:00:07,508\nB\n", 0},
        // B's end, derived from its length, is kept before C: it ends at 0 s.
        {"numbered from 1 after those left out", {"{-48}{-24}A", "{-24}{}B", "{0}{24}C"},
         "1\n00:00:00,000 --> 00:00:01,001\nC\n", 2},
    };
    for (const auto& c : cases) {
        QString text;
        // The pieces arrive as views and are joined here into a string; the return value is the
        // count of subtitles left out.
        EXPECT_EQ(ExportSrtPieces(engine, MemoryEditor(c.lines), 23.976, nullptr, [&](QStringView piece) { text += piece; }),
                  c.leftOut)
            << c.name;
        EXPECT_EQ(text, c.srt) << c.name;
    }
}

// The export written block by block into the file gives the bytes of its whole text
// written at once, in each of the document's stored formats.
TEST(SubRip, ExportWrittenBlockByBlockAsItsWholeText)
{
    EngineContext engine;
    // The Polish letters make the encodings produce different bytes. The third document has lines
    // but no subtitle and the last has no lines at all, so the empty export is written too.
    const QStringList documents[] = {
        {QString::fromUtf8("{25}{50}/Żółw|{y:b}gęś"), "", "{75}{}B|*c*", "not a subtitle", QString::fromUtf8("{100}{125}#ą#")},
        {"{25}{50}A"},
        {"none"},
        {},
    };
    TextFormat cp1250Crlf;
    cp1250Crlf.encoding = TextFormat::Encoding::Legacy;
    TextFormat utf8BomLfNotEnded;
    utf8BomLfNotEnded.bom = true;
    utf8BomLfNotEnded.crlf = false;
    // With this off nothing is added after the text's own last break, which differs from the other
    // formats here.
    utf8BomLfNotEnded.finalLineBreak = false;
    QTemporaryDir dir;
    const QString path = dir.filePath("out.srt");
    for (const QStringList& lines : documents) {
        const MemoryEditor editor(lines);
        const QString text = ExportSrtText(engine, editor, 25, nullptr);
        QString pieces;
        ExportSrtPieces(engine, editor, 25, nullptr, [&](QStringView piece) { pieces += piece; });
        // The joined pieces are checked first, so that a difference found in the file below points
        // to the encoding or the line breaks.
        EXPECT_EQ(pieces, text) << lines.join(u'|').toStdString();
        for (const TextFormat& format : {TextFormat::newText(), cp1250Crlf, utf8BomLfNotEnded}) {
            ASSERT_TRUE(TextFile::writePieces(path, format, [&](const TextFile::PieceSink& put) {
                ExportSrtPieces(engine, editor, 25, nullptr, put);
            }));
            EXPECT_EQ(TestFiles::readBytes(path), TextFile::encode(text, format)) << lines.join(u'|').toStdString();
        }
    }
    // Fixed bytes back up the comparison above, which would miss an error shared by the writer and
    // the encoder. The export text ends with a single break after "B"; the format's final line
    // break adds the second, which closes the last block with an empty line.
    ASSERT_TRUE(TextFile::writePieces(path, cp1250Crlf, [&](const TextFile::PieceSink& put) {
        ExportSrtPieces(engine, MemoryEditor({"{25}{50}A", "{75}{100}B"}), 25, nullptr, put);
    }));
    EXPECT_EQ(TestFiles::readBytes(path), "1\r\n00:00:01,000 --> 00:00:02,000\r\nA\r\n\r\n"
                                          "2\r\n00:00:03,000 --> 00:00:04,000\r\nB\r\n\r\n");
}

// Lines given a block at a time give the text of all of them at once, however they are cut:
// ends completed from subtitles in the next block, blocks of blank or other lines only.
TEST(SubRip, ExportOfLinesInBlocksAsOfAllAtOnce)
{
    QStringList lines;
    for (int i = 0; i < 60; ++i) {
        const QString start = QString::number(i * 10);
        if (i % 7 == 3) // the next subtitle as far ahead as an end is completed from
            lines << QStringList(10, QString()) << "not a subtitle";
        // Every third subtitle has no end and needs the next one's start to limit it. Subtitle 9
        // is such a case: eleven filler lines separate it from subtitle 10, so with small blocks
        // the stream must hold it back over several calls.
        lines << (i % 3 == 0 ? "{" + start + "}{}" : "{" + start + "}{" + QString::number(i * 10 + 40) + "}")
                     + QString::fromUtf8("/Żółw %1|*b*").arg(i);
        if (i % 11 == 5)
            lines << QString(20, u' ');
    }
    const EngineContext engine;
    for (const QStringList& document : {lines, QStringList{}, QStringList{"{25}{}A"}, QStringList{"none"}}) {
        const QString whole = ExportSrtText(engine, MemoryEditor(document), 25, nullptr);
        // The long document has 164 lines, so even blocks of 100 cut it. Blocks of one line put a
        // cut at every possible place, and 13 falls out of step with the pattern of the lines.
        for (int blockLines : {1, 2, 13, 100}) {
            QString text;
            SrtExportStream stream(engine, 25, [&](QStringView piece) { text += piece; });
            for (qsizetype from = 0; from < document.size(); from += blockLines)
                stream.add(document.mid(from, blockLines));
            // An empty block must be accepted and change nothing.
            stream.add({});
            // A last subtitle without an end, such as "{25}{}A", has no later one to wait for, so
            // the text is complete only after this call.
            stream.finish();
            EXPECT_EQ(text, whole) << "in blocks of " << blockLines;
        }
    }
}

// Each marker has its own switch: with slash and hash off, both stay in the text as they are,
// while the asterisk still becomes an italic tag.
TEST(SubRip, ExportHonoursTheItalicMarkerSettings)
{
    EngineContext engine;
    engine.Options.LetItalic = false;
    engine.Options.LetItalicHash = false;
    EXPECT_EQ(exported(engine, {"{25}{50}/A/|*B*|#C"}, 25),
              (QStringList{"1", "00:00:01,000 --> 00:00:02,000", "/A/", "<i>B</i>", "#C", ""}));
}

TEST(SubRip, ExportedTextImportsBack)
{
    EngineContext engine;
    // These lines use only forms that the import also produces: whole frames and codes with a
    // small y. Slash markers or a capital Y would come back as small codes in the rows, and the
    // comparison would fail although the look is the same.
    const QStringList lines = {"{25}{50}Hello|World", "{75}{100}{y:i}Bye", "{125}{150}{y:b}x|y{y:u}"};
    MemoryEditor editor(exported(engine, lines, 25));
    ASSERT_TRUE(ImportSrt(engine, editor, 25, 3, nullptr));
    EXPECT_EQ(editor.lines(), lines);
}

} // namespace

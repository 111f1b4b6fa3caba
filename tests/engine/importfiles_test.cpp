// SubRip and SAMI files on disk in their code pages: read through the text-file layer,
// imported, exported and written back.
#include "engine/memoryeditor.h"
#include "engine/polishletters.h"
#include "engine/sami.h"
#include "engine/ssaline.h"
#include "engine/subrip.h"
#include "engine/subtitleline.h"
#include "platform/core/textfile.h"
#include "support/enginefakes.h"
#include "support/tempdir.h"

#include <gtest/gtest.h>

namespace {

// Reads a file of the given bytes into an editor; the format says how it was stored.
MemoryEditor readFile(const QString& path, const QByteArray& bytes, TextFormat& format)
{
    // The bytes go to disk unchanged, so the encoding is detected from them just as for a real
    // file. The checks here don't stop the test, because a fatal assertion can't be used in a
    // function that returns a value.
    EXPECT_TRUE(TestFiles::writeBytes(path, bytes));
    QString text;
    EXPECT_TRUE(TextFile::read(path, text, format));
    return MemoryEditor(TextFile::splitLines(text));
}

// Takes the format that reading filled in, so the file is stored as the source was, and returns
// the raw bytes so that encoding and line ends can be compared too.
QByteArray writeFile(const QString& path, const QStringList& list, const TextFormat& format)
{
    EXPECT_TRUE(TextFile::write(path, TextFile::joinLines(list), format));
    return TestFiles::readBytes(path);
}

// At 25 fps the end 2.5 s is frame 62.5, which is rounded to 63, so the exported end differs from
// the source by 20 ms. All other bytes must come back the same, including the line ends, the
// closing italic tag and the blank line at the end.
TEST(ImportFiles, SubRipInWindows1250RoundTrips)
{
    EngineContext engine;
    QTemporaryDir dir;
    // «Zażółć gęślą» and «<i>jaźń</i>» in windows-1250, CR LF, a blank line at the end.
    const QByteArray srt = "1\r\n00:00:01,000 --> 00:00:02,500\r\nZa\xBF\xF3\xB3\xE6 g\xEA\x9Cl\xB9\r\n"
                           "<i>ja\x9F\xF1</i>\r\n\r\n";
    TextFormat format;
    MemoryEditor editor = readFile(dir.filePath("in.srt"), srt, format);
    // Bytes such as BF at the start of a character can't be UTF-8, so the reader has to fall back
    // to the legacy code page.
    EXPECT_EQ(format.encoding, TextFormat::Encoding::Legacy);

    ASSERT_TRUE(ImportSrt(engine, editor, 25, 3, nullptr));
    EXPECT_EQ(editor.lines(), QStringList{QString::fromUtf8("{25}{63}Zażółć gęślą|{y:i}jaźń")});

    QStringList list;
    ExportSrt(engine, editor, list, 25, nullptr);
    // The end frame 63 is 2.52 s.
    EXPECT_EQ(writeFile(dir.filePath("out.srt"), list, format),
              QByteArray(srt).replace("02,500", "02,520"));
}

// The two code pages agree on the bytes for Ż, ó and ł, but BC and B6, meant as ź and ś, are other
// characters in windows-1250. Only those two letters need mending, and the rest must survive it.
TEST(ImportFiles, SubRipReadInTheWrongCodePageIsMended)
{
    EngineContext engine;
    QTemporaryDir dir;
    // «Żółw źle śpi» in ISO 8859-2, read as windows-1250.
    TextFormat format;
    MemoryEditor editor =
        readFile(dir.filePath("in.srt"), "1\n00:00:01,000 --> 00:00:02,000\n\xAF\xF3\xB3w \xBCle \xB6pi\n", format);
    ASSERT_TRUE(ImportSrt(engine, editor, 25, 3, nullptr));
    // Makes sure the text really is damaged before the repair; otherwise the last check would pass
    // without any conversion.
    EXPECT_NE(editor.line(0), QString::fromUtf8("{25}{50}Żółw źle śpi"));
    int first = 0, end = editor.lineCount();
    ConvertPolishLetters(engine, editor, 25, 2, 1, first, end, nullptr);
    EXPECT_EQ(editor.line(0), QString::fromUtf8("{25}{50}Żółw źle śpi"));
}

TEST(ImportFiles, SamiInUtf8WithTwoClassesRoundTrips)
{
    EngineContext engine;
    QTemporaryDir dir;
    // The letters a and b after an escaped byte are written as escapes themselves, because a hex
    // escape in C++ takes in every hex digit that follows it.
    const QByteArray smi = "\xEF\xBB\xBF<SAMI>\n<HEAD>\n<TITLE>\xC5\xBB\x61\x62\x61</TITLE>\n<STYLE TYPE=\"text/css\">\n"
                           "<!--\n.ENUSCC {Name: English; lang: en-US;}\n.PLPLCC {Name: 'Polski'; lang: pl-PL;}\n"
                           "-->\n</STYLE>\n</HEAD>\n<BODY>\n"
                           "<SYNC Start=1000><P Class=ENUSCC>Frog\n<P Class=PLPLCC><i>\xC5\xBB\x61\x62\x61</i><br>"
                           "\xC5\x82\x61pie\n<SYNC Start=2500><P Class=ENUSCC>&nbsp;\n<P Class=PLPLCC>&nbsp;\n"
                           "</BODY>\n</SAMI>\n";
    TextFormat format;
    MemoryEditor editor = readFile(dir.filePath("in.smi"), smi, format);
    EXPECT_EQ(format.encoding, TextFormat::Encoding::Utf8);
    EXPECT_TRUE(format.bom);

    QStringList names, titles;
    QString title;
    ScanSamiClasses(editor, names, titles, title);
    EXPECT_EQ(title, QString::fromUtf8("Żaba"));
    EXPECT_EQ(titles, (QStringList{"English", "Polski"}));
    // The class is chosen by its place in the scanned list, and only its text may come through,
    // without Frog from the other class. The sync at 2500 ms holds just a blank for this class and
    // so ends the subtitle: 1000 and 2500 ms become 10 and 25 tenths.
    ASSERT_TRUE(ImportSami(engine, editor, 10, 4, nullptr, names.indexOf("PLPLCC"), true, true, true));
    // The blank before the removed "&nbsp;" stays.
    EXPECT_EQ(editor.lines(), QStringList{QString::fromUtf8("[10][25]/Żaba/|łapie ")});

    QStringList list;
    ExportSami(engine, editor, list, 10, nullptr, title, "PLPLCC", "Polski", "pl-PL", true, SamiExportNotes{});
    writeFile(dir.filePath("out.smi"), list, format);
    // Reading fills the format anew, so the byte order mark checked next is the one in the
    // exported file.
    MemoryEditor again = readFile(dir.filePath("out.smi"), TestFiles::readBytes(dir.filePath("out.smi")), format);
    EXPECT_TRUE(format.bom);
    // The export wrote a single class, so its index is now 0 and no longer its place in the
    // source.
    ASSERT_TRUE(ImportSami(engine, again, 10, 4, nullptr, 0, true, true, true));
    EXPECT_EQ(again.lines(), QStringList{QString::fromUtf8("[10][25]/Żaba/|łapie")});
}

} // namespace

namespace {

// Both sources hold the same two subtitles, 1 to 2 s and 3 to 4 s. The result is ten header lines
// and two dialogue lines, twelve in all, with the first dialogue at index 10.
TEST(ImportFiles, ImportsToSubStationAlphaPutTheHeaderFirst)
{
    EngineContext engine;
    TssaDesc keep = engine.Ssa;
    const QStringList srt = {"1", "00:00:01,000 --> 00:00:02,000", "A", "", "2", "00:00:03,000 --> 00:00:04,000", "B"};
    const QStringList sami = {"<HEAD><STYLE>", ".A {Name: a}", "</STYLE></HEAD>", "<BODY>",
                              "<SYNC Start=1000><P Class=A>A", "<SYNC Start=2000><P Class=A>&nbsp;",
                              "<SYNC Start=3000><P Class=A>B", "<SYNC Start=4000><P Class=A>&nbsp;", "</BODY>"};
    for (bool isSami : {false, true}) {
        MemoryEditor editor(isSami ? sami : srt);
        ASSERT_TRUE(isSami ? ImportSami(engine, editor, 25, 5, nullptr, 0, true, true, true)
                           : ImportSrt(engine, editor, 25, 5, nullptr));
        ASSERT_EQ(editor.lineCount(), 12) << isSami;
        EXPECT_EQ(editor.line(0), "[Script Info]");
        EXPECT_EQ(engine.Ssa.FirstDialogueLine, 10) << isSami;
        // The subtitles and the header in front of them must count as one step, so that a single
        // undo takes back the whole import.
        EXPECT_EQ(editor.undoSteps(), 1);
        const struct {
            double start;
            const char* text;
        } expected[] = {{1.0, "A"}, {3.0, "B"}};
        for (int i = 0; i < 2; ++i) {
            int code = 0;
            double start = 0, end = 0;
            QString text;
            // Parsing uses the engine state the import has just left, so this also checks that the
            // written lines and that state fit together.
            ASSERT_EQ(ParseSubtitleLine(engine, editor.line(10 + i), 25, code, start, end, text), 1)
                << editor.line(10 + i).toStdString();
            EXPECT_EQ(code, FormatSsa);
            EXPECT_DOUBLE_EQ(start, expected[i].start);
            EXPECT_DOUBLE_EQ(end, expected[i].start + 1);
            EXPECT_EQ(text.trimmed(), expected[i].text); // SAMI keeps a blank before "&nbsp;"
        }
    }
    engine.Ssa = keep;
}

} // namespace

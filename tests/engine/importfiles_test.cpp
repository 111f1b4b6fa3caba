// SubRip and SAMI files on disk in their code pages: read through the text-file layer,
// imported, exported and written back.
#include "engine/memoryeditor.h"
#include "engine/sami.h"
#include "engine/subrip.h"
#include "platform/core/textfile.h"
#include "support/enginefakes.h"
#include "support/tempdir.h"

#include <gtest/gtest.h>

namespace {

// Reads a file of the given bytes into an editor; the format says how it was stored.
MemoryEditor readFile(const QString& path, const QByteArray& bytes, TextFormat& format)
{
    EXPECT_TRUE(TestFiles::writeBytes(path, bytes));
    QString text;
    EXPECT_TRUE(TextFile::read(path, text, format));
    return MemoryEditor(TextFile::splitLines(text));
}

QByteArray writeFile(const QString& path, const QStringList& list, const TextFormat& format)
{
    EXPECT_TRUE(TextFile::write(path, TextFile::joinLines(list), format));
    return TestFiles::readBytes(path);
}

TEST(ImportFiles, SubRipInWindows1250RoundTrips)
{
    EngineDefaults defaults;
    QTemporaryDir dir;
    // «Zażółć gęślą» and «<i>jaźń</i>» in windows-1250, CR LF, a blank line at the end.
    const QByteArray srt = "1\r\n00:00:01,000 --> 00:00:02,500\r\nZa\xBF\xF3\xB3\xE6 g\xEA\x9Cl\xB9\r\n"
                           "<i>ja\x9F\xF1</i>\r\n\r\n";
    TextFormat format;
    MemoryEditor editor = readFile(dir.filePath("in.srt"), srt, format);
    EXPECT_EQ(format.encoding, TextFormat::Encoding::Legacy);

    ASSERT_TRUE(ImportSrt(editor, 25, 3, nullptr));
    EXPECT_EQ(editor.lines(), QStringList{QString::fromUtf8("{25}{63}Zażółć gęślą|{y:i}jaźń")});

    QStringList list;
    ExportSrt(editor, list, 25, nullptr);
    // The end frame 63 is 2.52 s.
    EXPECT_EQ(writeFile(dir.filePath("out.srt"), list, format),
              QByteArray(srt).replace("02,500", "02,520"));
}

TEST(ImportFiles, SamiInUtf8WithTwoClassesRoundTrips)
{
    EngineDefaults defaults;
    QTemporaryDir dir;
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
    ASSERT_TRUE(ImportSami(editor, 10, 4, nullptr, names.indexOf("PLPLCC"), true, true, true));
    // The blank before the removed "&nbsp;" stays.
    EXPECT_EQ(editor.lines(), QStringList{QString::fromUtf8("[10][25]/Żaba/|łapie ")});

    QStringList list;
    ExportSami(editor, list, 10, nullptr, title, "PLPLCC", "Polski", "pl-PL", true, SamiExportNotes{});
    writeFile(dir.filePath("out.smi"), list, format);
    MemoryEditor again = readFile(dir.filePath("out.smi"), TestFiles::readBytes(dir.filePath("out.smi")), format);
    EXPECT_TRUE(format.bom);
    ASSERT_TRUE(ImportSami(again, 10, 4, nullptr, 0, true, true, true));
    EXPECT_EQ(again.lines(), QStringList{QString::fromUtf8("[10][25]/Żaba/|łapie")});
}

} // namespace

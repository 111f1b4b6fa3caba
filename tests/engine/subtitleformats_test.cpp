// The registry of line and file formats: what the dialogs, the command line and the
// searches read from it, and that every line format reads back what it writes.
#include "engine/subtitleformats.h"
#include "engine/subtitleline.h"
#include "language/langstr.h"
#include "support/enginefakes.h"

#include <gtest/gtest.h>

// The type names are the language's words, the built-in ones while the message table has
// none; the formats' own names stay.
TEST(SubtitleFormats, OpenAndSaveDialogsListTheFileFormatsInTheLanguageInUse)
{
    // The first case leaves the three entries empty and expects the built-in Polish words; the
    // second fills them and expects only those words to change. Saving offers *.sub as a second
    // text file type under the same name.
    const struct {
        const char* recognised;
        const char* text;
        const char* all;
        QStringList open;
        QStringList save;
    } cases[] = {
        {"", "", "",
         {"Rozpoznawane formaty (*.txt *.ssa *.srt *.sub *.smi)", "Plik tekstowy (*.txt)", "Sub Station Alpha (*.ssa)",
          "Sub Ripper (*.srt)", "VobSub Text Sub (*.sub)", "SAMI (*.smi)", "Wszystkie pliki (*)"},
         {"Plik tekstowy (*.txt)", "Plik tekstowy (*.sub)", "Sub Station Alpha (*.ssa)"}},
        {"Recognised formats", "Text file", "All files",
         {"Recognised formats (*.txt *.ssa *.srt *.sub *.smi)", "Text file (*.txt)", "Sub Station Alpha (*.ssa)",
          "Sub Ripper (*.srt)", "VobSub Text Sub (*.sub)", "SAMI (*.smi)", "All files (*)"},
         {"Text file (*.txt)", "Text file (*.sub)", "Sub Station Alpha (*.ssa)"}},
    };
    for (const auto& c : cases) {
        // In the first case the traced text is empty, which is how a failure there can be told
        // from one in the second.
        SCOPED_TRACE(c.text);
        // The message table is shared by the whole program, so each case sets all three entries
        // before asking for the lists.
        LangStr[LangId::FileTypeRecognised] = QString::fromUtf8(c.recognised);
        LangStr[LangId::FileTypeText] = QString::fromUtf8(c.text);
        LangStr[LangId::FileTypeAll] = QString::fromUtf8(c.all);
        EXPECT_EQ(OpenDialogTypes(), c.open);
        EXPECT_EQ(SaveDialogTypes(), c.save);
    }
    // Emptying the entries gives later tests the built-in words again, whatever order they run in.
    for (int entry : {LangId::FileTypeRecognised, LangId::FileTypeText, LangId::FileTypeAll})
        LangStr[entry].clear();
    EXPECT_EQ(SubtitleFileExtensions(), QStringList({"txt", "ssa", "srt", "sub", "smi"}));
    EXPECT_EQ(DefaultSubtitleExtension(), "txt");
}

TEST(SubtitleFormats, ExtensionsFindTheirFormatIgnoringCase)
{
    // "Ass" finds the SubStation Alpha format although the dialogs list only *.ssa. "sub" is a
    // known extension with the code FormatNone, which isn't the same as having no format at all.
    const struct {
        const char* extension;
        int code; // -1: no format
    } cases[] = {{"txt", FormatTimeHH}, {"TXT", FormatTimeHH}, {"ssa", FormatSsa}, {"Ass", FormatSsa},
                 {"srt", FormatSubRip}, {"smi", FormatSami}, {"sub", FormatNone}, {"idx", -1},
                 {"", -1},           {"txt2", -1}};
    for (const auto& c : cases) {
        const FileFormat* format = FileFormatOfExtension(QString::fromLatin1(c.extension));
        // A null result is turned into -1, which keeps it apart from a format that is registered
        // with FormatNone.
        EXPECT_EQ(format ? format->code : -1, c.code) << c.extension;
        EXPECT_EQ(IsSubtitleFileExtension(QString::fromLatin1(c.extension)), c.code != -1) << c.extension;
    }
}

TEST(SubtitleFormats, SaveAndImportEntriesByCode)
{
    // Save offers the own type of time lines and SubStation Alpha only.
    for (int code : {FormatNone, FormatTimeH, FormatMicroDvd, FormatMpl2, FormatSami, FormatSubRip})
        EXPECT_EQ(SaveFormatOf(code), nullptr) << code;
    // The pointer is used on the next line, so a missing entry has to end the test here.
    ASSERT_NE(SaveFormatOf(FormatTimeHH), nullptr);
    EXPECT_EQ(SaveFormatOf(FormatTimeHH)->savePlace, 0);
    ASSERT_NE(SaveFormatOf(FormatSsa), nullptr);
    // The place is the entry's position, counted from 0, in the save dialog's list: text as *.txt
    // is 0, text as *.sub is 1 and SubStation Alpha is 2. Reordering that list means changing
    // these places with it.
    EXPECT_EQ(SaveFormatOf(FormatSsa)->savePlace, 2);
    // Only SubRip and SAMI files are imported, each with its items.
    for (int code = 0; code < 100; ++code) {
        const FileFormat* format = ImportFormatOf(code);
        EXPECT_EQ(format != nullptr, code == FormatSubRip || code == FormatSami) << code;
    }
    EXPECT_STREQ(ImportFormatOf(FormatSubRip)->importItem, "TBXSRTSubRippImport");
    EXPECT_STREQ(ImportFormatOf(FormatSami)->exportItem, "TBXSMISAMIExport");
}

TEST(SubtitleFormats, EveryLineFormatReadsBackWhatItWrites)
{
    EngineContext engine;
    RecordingMessages messages;
    int codes = 0;
    for (const LineFormat& format : LineFormats()) {
        if (format.code == FormatSsa)
            continue; // its lines need the fields of a scanned header (ssaline_test)
        ++codes;
        QString line;
        // 3723 s is 1:02:03. A whole second is exact in every one of these formats, including
        // those that store no fraction, so the start can be compared directly. Codes up to
        // FormatTimeH get 0 as their end, and the end read back isn't checked for any format.
        ASSERT_EQ(putline(engine, format.code, 25, 3723, format.code <= FormatTimeH ? 0 : 3725, "a|b", line), 1);
        int code = -1;
        double start = 0, end = 0;
        QString text;
        ASSERT_EQ(ParseSubtitleLine(engine, line, 25, code, start, end, text), 1) << line.toStdString();
        // The code has to match too, which shows that no other line format claims the written line
        // first.
        EXPECT_EQ(code, format.code) << line.toStdString();
        EXPECT_DOUBLE_EQ(start, 3723) << line.toStdString();
        EXPECT_EQ(text, "a|b") << line.toStdString();
        EXPECT_TRUE(IsSubtitleLine(engine, line)) << line.toStdString();
    }
    // The count keeps the test from passing on an empty registry; a new line format has to be
    // added to it here.
    EXPECT_EQ(codes, 4);
    // SAMI is registered as a file format, but it has no format for single lines.
    EXPECT_EQ(LineFormatOf(FormatSami), nullptr);
    EXPECT_TRUE(messages.boxes.isEmpty());
}

// Files of formats the program does not read are known by their marks; none of the
// program's own formats bears one.
TEST(SubtitleFormats, FilesOfFormatsNotReadAreKnownByTheirMarks)
{
    // A mark counts only in its proper place. WEBVTT must open the text, after a byte order mark
    // at most, and end as a word, so WEBVTTX fails. SubViewer needs its information and subtitle
    // headings together or a line with a pair of times; a lone [SUBTITLE] isn't enough. LRC needs
    // a line that begins with a time, since song tags alone prove nothing. That is why the
    // MicroDVD case, with both marks inside its subtitle text, belongs to none.
    const struct {
        const char* text;
        const char* format; // nullptr: none
    } cases[] = {
        {"WEBVTT\n\n1\n00:00:01.000 --> 00:00:02.500\nHello", "WebVTT"},
        {"\xEF\xBB\xBFWEBVTT - with a title\n\n00:01.000 --> 00:02.000\nHello", "WebVTT"},
        {"WEBVTT\t\r\n\r\nNOTE x", "WebVTT"},
        {"WEBVTTX\nHello", nullptr},
        {"[INFORMATION]\n[TITLE]A film\n[AUTHOR]\n[END INFORMATION]\n[SUBTITLE]\n[COLF]&HFFFFFF,[STYLE]no\n"
         "00:00:06.63,00:00:08.82\nHello[br]there",
         "SubViewer"},
        {"\n[information]\r\n[subtitle]\r\n", "SubViewer"},
        {"00:00:06.63,00:00:08.82\nHello\n\n00:00:09.00,00:00:10.00\nThere", "SubViewer"},
        // Without the header, and with a first time before the start.
        {"[SUBTITLE]\n[COLF]&HFFFFFF,[STYLE]no,[SIZE]18,[FONT]Arial\n00:00:06.63,00:00:08.82\nHello", "SubViewer"},
        {"-00:00:01.50,00:00:02.00\nEarly\n\n00:00:03.00,00:00:04.00\nOn time", "SubViewer"},
        {"[SUBTITLE]\nHello", nullptr},
        {"[INFORMATION]\nno subtitles", nullptr},
        {"[ar:Someone]\n[ti:A song]\n[length: 03:12]\n[00:12.34]The first line\n[00:15.00]", "LRC"},
        {"[00:12.34][01:02.345]Twice\n", "LRC"},
        {"[01:02]Line", "LRC"},
        {"[ar:Someone]\n[offset:-500]\n[-00:06.84]I always wanted\n[00:01.20]more", "LRC"},
        {"[ar:Only the song's tags]\n[ti:x]", nullptr},
        // The program's own formats.
        {"{1}{25}Hello|WEBVTT\n{26}{50}[00:12.34]", nullptr},
        {"[1][25]Hello\n[26][50]x", nullptr},
        {"00:00:01:Hello\n0:00:06:x", nullptr},
        {"[Script Info]\nScriptType: v4.00\n\n[Events]\nDialogue: Marked=0,0:00:05.00,0:00:07.00,Default,,0,0,0,,Hi",
         nullptr},
        {"1\n00:00:01,000 --> 00:00:02,000\nHello\n", nullptr},
        {"<SAMI>\n<BODY>\n<SYNC Start=1000><P Class=PLPL>Hello\n", nullptr},
        {"", nullptr},
        {"\n\n\n", nullptr},
    };
    for (const auto& c : cases) {
        const ForeignFormat* format = ForeignFormatOf(QString::fromUtf8(c.text));
        // EXPECT_STREQ takes two null pointers as equal and a null as different from any string,
        // so cases without a format need no branch of their own.
        EXPECT_STREQ(format ? format->name : nullptr, c.format) << c.text;
    }
    QStringList names;
    for (const ForeignFormat& format : ForeignFormats())
        names << QString::fromLatin1(format.name);
    EXPECT_EQ(names, QStringList({"WebVTT", "SubViewer", "LRC"}));
}

// Two of them are known by their extension too; a SubViewer file shares MicroDVD's.
TEST(SubtitleFormats, FormatsNotReadOfTheirOwnExtension)
{
    const struct {
        const char* extension;
        const char* format; // nullptr: none
    } cases[] = {{"vtt", "WebVTT"}, {"VTT", "WebVTT"}, {"lrc", "LRC"}, {"Lrc", "LRC"},
                 {"sub", nullptr},  {"srt", nullptr},  {"avi", nullptr}, {"", nullptr}};
    for (const auto& c : cases) {
        const ForeignFormat* format = ForeignFormatOfExtension(QString::fromLatin1(c.extension));
        EXPECT_STREQ(format ? format->name : nullptr, c.format) << c.extension;
    }
    for (const ForeignFormat& format : ForeignFormats()) {
        // A format without an extension of its own has null here. For the others the two
        // registries must not overlap, or one extension would mean both a readable file and one
        // that isn't read.
        if (format.extension) {
            EXPECT_EQ(FileFormatOfExtension(QString::fromLatin1(format.extension)), nullptr) << format.name;
        }
    }
}

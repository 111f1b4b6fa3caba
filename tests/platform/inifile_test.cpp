// The INI codec: Windows profile-file semantics, writing in place, bad input.
#include "platform/core/inifile.h"
#include "support/tempdir.h"

#include <gtest/gtest.h>

namespace {

// Parses INI text, changes it through write and delete calls, and compares both the values read
// and the text written back. Most cases start from a string given to parsed() or from an empty
// object filled by writes; only the tests of saving and of bad input touch the disk. Several tests
// feed toText() into a second object, so a value or layout that holds in memory but is lost in the
// text shows up.
IniFile parsed(const char* text)
{
    IniFile ini;
    ini.setText(QString::fromUtf8(text));
    return ini;
}

TEST(IniFile, ReadsLikeProfileFiles)
{
    const IniFile ini = parsed("; comment\n"
                               "[Settings]\n"
                               "  Name =  \"quoted value\"  \n"
                               "name=second\n"
                               "Path=C:\\dir\\file.txt\n"
                               "Eq=a=b\n"
                               "Empty=\n"
                               "no equals here\n"
                               "[settings]\n"
                               "Later=ignored\n"
                               "[ Other ]\n"
                               "Single='x'\n"
                               "Half=\"x\n");
    EXPECT_EQ(ini.readString("SETTINGS", "NAME", "d"), "quoted value"); // case-insensitive, first wins
    EXPECT_EQ(ini.readString("Settings", "Path"), "C:\\dir\\file.txt");   // no escapes
    EXPECT_EQ(ini.readString("Settings", "Eq"), "a=b");
    // A key with nothing after "=" exists and reads as empty; the default "d" is for keys that are
    // not there.
    EXPECT_EQ(ini.readString("Settings", "Empty", "d"), "");
    EXPECT_TRUE(ini.valueExists("Settings", "Empty"));
    EXPECT_EQ(ini.readString("Settings", "Later", "d"), "d"); // duplicate section: first wins
    EXPECT_EQ(ini.readString("other", "Single"), "x");
    // Only a matching pair of quotes is dropped, so a lone opening quote stays part of the value.
    EXPECT_EQ(ini.readString("other", "Half"), "\"x");
    EXPECT_EQ(ini.readString("Missing", "Name", "def"), "def");
    // Blanks inside the brackets are trimmed, and the second "[settings]" adds no entry of its
    // own.
    EXPECT_EQ(ini.sections(), (QStringList{"Settings", "Other"}));
}

// Names match ignoring case and surrounding blanks whatever their length and letters:
// short ASCII names are looked up by a quicker way than the others.
TEST(IniFile, NamesMatchIgnoringCaseOfAnyLengthAndLetters)
{
    // 71 characters, against 64 in the last row. The Polish name covers letters outside ASCII,
    // whose case an ASCII-only comparison would not match.
    const QString longName = QString(70, u'K') + u'x';
    const struct {
        QString written;
        QString asked;
    } cases[] = {
        {"Name", " nAME\t"},
        {longName, longName.toLower()},
        {QString::fromUtf8("Łódź"), QString::fromUtf8("łÓDŹ")},
        {QString(64, u'a'), QString(64, u'A')},
    };
    for (const auto& c : cases) {
        IniFile ini;
        ini.writeString(c.written, c.written, QStringLiteral("v"));
        EXPECT_EQ(ini.readString(c.asked, c.asked, "d"), "v") << c.written.toStdString();
        // Writing under the other spelling must find the existing entry: one section and one key
        // remain, both spelled as first written, and only the value changes.
        ini.writeString(c.asked, c.asked, QStringLiteral("w"));
        EXPECT_EQ(ini.sections(), QStringList{c.written});
        EXPECT_EQ(ini.keys(c.asked), QStringList{c.written});
        EXPECT_EQ(ini.readString(c.written, c.written), "w");
    }
}

TEST(IniFile, TypedReadsFallBackToDefaults)
{
    const IniFile ini = parsed("[S]\nI=42\nNeg=-7\nHex=0x1F\nBad=abc\nHuge=99999999999\n"
                               "F=1.5\nComma=2,25\nNan=nan\nB0=0\nB2=2\nBx=yes\n");
    // Hex 0x1F is 31. 99999999999 does not fit a 32-bit int and gives the default 5 rather than a
    // wrapped number, as do text and a missing key.
    struct {
        const char* key;
        int expected;
    } ints[] = {{"I", 42}, {"Neg", -7}, {"Hex", 31}, {"Bad", 5}, {"Huge", 5}, {"None", 5}};
    for (const auto& c : ints)
        EXPECT_EQ(ini.readInteger("S", c.key, 5), c.expected) << c.key;
    EXPECT_DOUBLE_EQ(ini.readFloat("S", "F", 0), 1.5);
    // A comma is taken as the decimal separator too.
    EXPECT_DOUBLE_EQ(ini.readFloat("S", "Comma", 0), 2.25);
    // "nan" counts as no number, so the default comes back.
    EXPECT_DOUBLE_EQ(ini.readFloat("S", "Nan", 3), 3);
    EXPECT_FALSE(ini.readBool("S", "B0", true));
    EXPECT_TRUE(ini.readBool("S", "B2", false));
    // "yes" is not read as a number, so the result is whatever default is passed; asking with both
    // defaults proves it.
    EXPECT_TRUE(ini.readBool("S", "Bx", true));
    EXPECT_FALSE(ini.readBool("S", "Bx", false));
}

TEST(IniFile, LongValuesAreCutOnReading)
{
    IniFile ini;
    ini.writeString("S", "K", QString(5000, 'x'));
    // The value written has to be at least as long as the bound: if MaxValueLength grows past
    // 5000, the string here must grow too.
    EXPECT_EQ(ini.readString("S", "K").size(), IniFile::MaxValueLength);
}

TEST(IniFile, WritesInPlaceKeepingOrderAndComments)
{
    IniFile ini = parsed("; top\n[A]\nx=1\n; note\ny=2\n\n[B]\nz=3\n");
    ini.writeString("a", "X", "10");
    // A new key goes after the last line with content in its section, before the empty line that
    // closes it.
    ini.writeString("A", "new", "n");
    ini.writeInteger("C", "c", -4);
    ini.writeFloat("B", "f", 0.1);
    ini.deleteKey("B", "z");
    // The line changed through "a" and "X" keeps its old spelling "x", both comments stay in
    // place, and the unknown section C is added at the end.
    EXPECT_EQ(ini.toText(), "; top\n[A]\nx=10\n; note\ny=2\nnew=n\n\n[B]\nf=0.1\n\n[C]\nc=-4\n");
    ini.eraseSection("a");
    EXPECT_FALSE(ini.sectionExists("A"));
}

TEST(IniFile, AFileBuiltFromNothingWritesEveryHeader)
{
    IniFile ini;
    ini.writeString("A", "k", "1");
    ini.writeString("B", "k", "2");
    EXPECT_EQ(ini.toText(), "[A]\nk=1\n\n[B]\nk=2\n");
}

TEST(IniFile, EverySectionIsFollowedByOneEmptyLine)
{
    // A line holding only a blank counts as empty, so three lines between sections shrink to one.
    // A comment above a header belongs to the section before it, which is why the empty line comes
    // after "; about B".
    const struct {
        const char* name;
        const char* text;
        const char* written;
    } cases[] = {
        {"none between", "[A]\nk=1\n[B]\nk=2\n", "[A]\nk=1\n\n[B]\nk=2\n"},
        {"several between", "[A]\nk=1\n\n \n\n[B]\nk=2\n\n\n", "[A]\nk=1\n\n[B]\nk=2\n"},
        {"empty section", "[A]\n[B]\nk=2", "[A]\n\n[B]\nk=2\n"},
        {"comment before the next section stays", "[A]\nk=1\n; about B\n[B]\n", "[A]\nk=1\n; about B\n\n[B]\n"},
        {"lines before the first section keep their own", "; top\n\n[A]\nk=1", "; top\n\n[A]\nk=1\n"},
    };
    for (const auto& c : cases) {
        IniFile ini = parsed(c.text);
        EXPECT_EQ(ini.toText(), c.written) << c.name;
        // Writing what was written changes nothing: no empty lines pile up.
        IniFile again;
        again.setText(ini.toText() + "\n"); // the file as saved: the text and a line break
        EXPECT_EQ(again.toText(), c.written) << c.name;
    }
}

TEST(IniFile, ValuesNeverCarryControlCharacters)
{
    IniFile ini;
    ini.writeString("S", "K", "line1\r\nline2\tx\x01");
    // Each control character becomes one blank, so "\r\n" leaves two; the last one turns into a
    // trailing blank that reading trims. A raw line break would have split the value over two
    // lines of the file.
    EXPECT_EQ(ini.readString("S", "K"), "line1  line2 x");
    EXPECT_FALSE(ini.toText().contains('\r'));
    IniFile again;
    again.setText(ini.toText());
    EXPECT_EQ(again.readString("S", "K"), ini.readString("S", "K"));
}

// Reading drops one pair of quotes around a value: a value in quotes, or one that is in
// quotes once its control characters are blanks and the blanks trimmed, is written in one
// more pair and reads back as written. Other values are written as they stand.
TEST(IniFile, ValuesInQuotesReadBackAsWritten)
{
    // Reading strips just the outer pair: ""x"" gives back "x". A single quote character, a
    // half-open quote or two different quotes make no pair and get none added. The blanks around
    // "plain" stay in the text and go only on reading.
    const struct {
        QString value;
        QString line;
        QString read;
    } cases[] = {
        {"\"x\"", "K=\"\"x\"\"", "\"x\""},
        {"\x01'y'\x02", "K=\"'y'\"", "'y'"},
        {" \"\" ", "K=\"\"\"\"", "\"\""},
        {"\"a\" and \"b\"", "K=\"\"a\" and \"b\"\"", "\"a\" and \"b\""},
        {"\"half", "K=\"half", "\"half"},
        {"'mixed\"", "K='mixed\"", "'mixed\""},
        {" plain ", "K= plain ", "plain"},
        {"\"", "K=\"", "\""},
    };
    for (const auto& c : cases) {
        IniFile ini;
        ini.writeString("S", "K", c.value);
        EXPECT_EQ(ini.toText(), "[S]\n" + c.line + "\n") << c.line.toStdString();
        EXPECT_EQ(ini.readString("S", "K"), c.read) << c.line.toStdString();
        IniFile again;
        again.setText(ini.toText());
        EXPECT_EQ(again.readString("S", "K"), c.read) << c.line.toStdString();
        // Saving a value that was just read must neither add nor lose a pair of quotes, however
        // often it is repeated.
        again.writeString("S", "K", again.readString("S", "K"));
        EXPECT_EQ(again.readString("S", "K"), c.read) << c.line.toStdString();
    }
    // Desktop entries keep every quote as it stands.
    IniFile plain;
    // In this mode quotes are neither added on writing nor dropped on reading.
    plain.setPlainValues(true);
    plain.writeString("S", "Exec", "\"/opt/my apps/tavimor\"");
    EXPECT_EQ(plain.toText(), "[S]\nExec=\"/opt/my apps/tavimor\"\n");
    EXPECT_EQ(plain.readString("S", "Exec"), "\"/opt/my apps/tavimor\"");
}

TEST(IniFile, SaveIsAtomicAndKeepsEncoding)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("movie.ini");
    // The first three bytes are the UTF-8 byte order mark, and C5 BC is the letter ż.
    ASSERT_TRUE(TestFiles::writeBytes(path, QByteArray("\xEF\xBB\xBF[MovieInfo]\nTitle=\xC5\xBC\n")));
    IniFile ini(path);
    EXPECT_EQ(ini.readString("MovieInfo", "Title"), QString::fromUtf8("ż"));
    ini.writeString("MovieInfo", "Size", "1");
    ASSERT_TRUE(ini.save());
    // The mark and the letter's bytes come back unchanged. The file ends in two line breaks: one
    // ends the last line of the text, the other is added on saving.
    EXPECT_EQ(TestFiles::readBytes(path), QByteArray("\xEF\xBB\xBF[MovieInfo]\nTitle=\xC5\xBC\nSize=1\n\n"));

    // Saving into a folder that does not exist reports failure.
    EXPECT_FALSE(ini.saveAs(dir.filePath("no/such/dir.ini")));
}

TEST(IniFile, BadInputReadsAsFarAsItCan)
{
    QTemporaryDir dir;
    IniFile missing;
    EXPECT_FALSE(missing.load(dir.filePath("none.ini")));
    EXPECT_TRUE(missing.sections().isEmpty());

    // The length is given because the literal holds zero bytes, at which a plain C string would
    // end; 15 counts its closing zero too. The bytes appended next are UTF-8 lead bytes without
    // the byte that should follow each.
    QByteArray binary("\x00\xFF\xFE[S]\x00\nK=\x01v\n[", 15);
    binary += QByteArray(100000, '\xC3');
    const QString path = dir.filePath("bin.ini");
    ASSERT_TRUE(TestFiles::writeBytes(path, binary));
    IniFile ini(path);
    // Only a non-null answer is asked for, so either the value or the default will do.
    EXPECT_FALSE(ini.readString("S", "K", "d").isNull());
    const IniFile odd = parsed("=novalue\n[]\n=x\n]\n[[x]]\nk=v");
    // A section name ends at the first "]", so "[[x]]" is named "[x". The malformed lines before
    // it do not stop the reading.
    EXPECT_EQ(odd.readString("[x", "k"), "v");
}

} // namespace

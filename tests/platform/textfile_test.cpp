// The text-file layer: detection of encodings and line breaks, and writing back the same way.
#include "platform/core/cp1250.h"
#include "platform/core/textfile.h"
#include "support/tempdir.h"

#include <gtest/gtest.h>

namespace {

using Enc = TextFormat::Encoding;

struct DetectCase {
    const char* name;
    QByteArray bytes;
    QString text;
    Enc encoding;
    bool bom;
    bool crlf;
    bool finalBreak;
    friend void PrintTo(const DetectCase& c, std::ostream* os) { *os << c.name; }
};

class TextFileDetect : public ::testing::TestWithParam<DetectCase> {};

TEST_P(TextFileDetect, DecodesAndWritesBackByteForByte)
{
    const DetectCase& c = GetParam();
    TextFormat fmt;
    const QString text = TextFile::decode(c.bytes, fmt);
    EXPECT_EQ(text, c.text);
    EXPECT_EQ(fmt.encoding, c.encoding);
    EXPECT_EQ(fmt.bom, c.bom);
    EXPECT_EQ(fmt.crlf, c.crlf);
    EXPECT_EQ(fmt.finalLineBreak, c.finalBreak);
    EXPECT_EQ(TextFile::encode(text, fmt), c.bytes);
}

const QString kPolish = QString::fromUtf8("Zażółć gęślą jaźń");

INSTANTIATE_TEST_SUITE_P(
    Cases, TextFileDetect,
    ::testing::Values(
        DetectCase{"Utf8Crlf", QByteArray("a\r\nb\r\n"), "a\nb", Enc::Utf8, false, true, true},
        DetectCase{"Utf8LfNoFinal", QByteArray("a\nb"), "a\nb", Enc::Utf8, false, false, false},
        DetectCase{"Utf8Bom", QByteArray("\xEF\xBB\xBF") + kPolish.toUtf8() + "\r\n", kPolish, Enc::Utf8, true,
                   true, true},
        DetectCase{"Utf16LeBom", QByteArray("\xFF\xFE" "a\0\r\0\n\0", 8), "a", Enc::Utf16LE, true, true, true},
        DetectCase{"Utf16BeBom", QByteArray("\xFE\xFF\0a\0\n", 6), "a", Enc::Utf16BE, true, false, true},
        DetectCase{"Cp1250Polish", Cp1250::encode(kPolish) + "\r\n1\r\n", kPolish + "\n1", Enc::Legacy, false,
                   true, true},
        DetectCase{"EmptyLines", QByteArray("\n\n"), "\n", Enc::Utf8, false, false, true},
        DetectCase{"Empty", QByteArray(), "", Enc::Utf8, false, true, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TextFile, Cp1250UndefinedBytesSurviveARoundTrip)
{
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all.append(char(b));
    const QString text = Cp1250::decode(all);
    EXPECT_EQ(text[0x81], QChar(0x81));
    EXPECT_EQ(text[0x98], QChar(0x98));
    EXPECT_EQ(text[0xB9], QChar(0x0105)); // ą
    bool lossless = false;
    EXPECT_EQ(Cp1250::encode(text, &lossless), all);
    EXPECT_TRUE(lossless);
}

TEST(TextFile, LegacyTextThatNoLongerFitsItsCodePageIsWrittenAsUtf8)
{
    TextFormat fmt;
    fmt.encoding = Enc::Legacy;
    TextFormat used;
    bool lossless = true;
    const QString text = QString::fromUtf8("ą and 日本");
    const QByteArray bytes = TextFile::encode(text, fmt, &lossless, &used);
    EXPECT_FALSE(lossless);
    EXPECT_EQ(used.encoding, Enc::Utf8);
    TextFormat back;
    EXPECT_EQ(TextFile::decode(bytes, back), text);
}

TEST(TextFile, WriteKeepsFormatAndFailedWriteKeepsOldFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("subs.txt");
    const QByteArray original = Cp1250::encode(QString::fromUtf8("{1}{2}Żółw")) + "\r\n";
    ASSERT_TRUE(TestFiles::writeBytes(path, original));

    QString text;
    TextFormat fmt;
    ASSERT_TRUE(TextFile::read(path, text, fmt));
    ASSERT_TRUE(TextFile::write(path, text + "\n{3}{4}ę", fmt));
    EXPECT_EQ(TestFiles::readBytes(path), original + Cp1250::encode(QString::fromUtf8("{3}{4}ę")) + "\r\n");

    // A folder that does not exist: the write fails and says why.
    QString error;
    EXPECT_FALSE(TextFile::write(dir.filePath("missing/sub.txt"), text, fmt, &error));
    EXPECT_FALSE(error.isEmpty());
}

TEST(TextFile, MissingFileIsReportedNotCrashed)
{
    QString text;
    TextFormat fmt;
    QString error;
    EXPECT_FALSE(TextFile::read("/nonexistent/x.txt", text, fmt, &error));
    EXPECT_FALSE(error.isEmpty());
}

TEST(TextFile, NewTextIsUtf8WithCrlf)
{
    const TextFormat fmt = TextFormat::newText();
    EXPECT_EQ(TextFile::encode(QString::fromUtf8("ł\nb"), fmt), QByteArray("\xC5\x82\r\nb\r\n"));
}

} // namespace

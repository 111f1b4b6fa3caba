// The text-file layer: detection of encodings and line breaks, and writing back the same way.
#include "platform/core/cp1250.h"
#include "platform/core/textfile.h"
#include "support/otheruser.h"
#include "support/tempdir.h"

#include <QStringDecoder>
#include <QStringEncoder>
#include <QFile>
#include <QDir>
#include <QFileInfo>
#include <cerrno>
#include <functional>
#include <vector>
#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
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
    TextFormat linesFmt;
    EXPECT_EQ(TextFile::decodeLines(c.bytes, linesFmt), TextFile::splitLines(text));
    EXPECT_EQ(linesFmt, fmt);
    for (const qsizetype pieceBytes : {1, 2, 5}) {
        TextFormat piecesFmt;
        EXPECT_EQ(TextFile::decodePieces(c.bytes, piecesFmt, pieceBytes).join(QString()), text) << pieceBytes;
        EXPECT_EQ(piecesFmt, fmt) << pieceBytes;
    }
}

// Read from a file a block at a time, in blocks of every small size (cutting between the
// halves of a CRLF and inside characters) and of the usual one, the lines and the format
// are those the whole bytes give.
void expectReadInBlocksAsDecodedWhole(const QByteArray& bytes)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("in.txt");
    ASSERT_TRUE(TestFiles::writeBytes(path, bytes));
    TextFormat wholeFormat;
    const QStringList whole = TextFile::decodeLines(bytes, wholeFormat);
    for (qsizetype blockBytes : {qsizetype(1), qsizetype(2), qsizetype(3), qsizetype(5),
                                 TextFile::LineReader::DefaultBlockBytes}) {
        TextFile::LineReader reader;
        QString error;
        ASSERT_TRUE(reader.open(path, &error, TextFile::MaxTextFileBytes, nullptr, blockBytes))
            << error.toStdString();
        EXPECT_EQ(reader.format(), wholeFormat) << blockBytes;
        QStringList lines, block;
        while (reader.next(block))
            lines += block;
        EXPECT_TRUE(reader.error().isEmpty());
        EXPECT_EQ(lines, whole) << bytes.toHex(' ').constData() << " in blocks of " << blockBytes;
    }
}

TEST_P(TextFileDetect, ReadInBlocksAsDecodedWhole)
{
    expectReadInBlocksAsDecodedWhole(GetParam().bytes + GetParam().bytes);
}

TEST(TextFile, ReadInBlocksAcrossMixedBreaksAndLongCharacters)
{
    for (const QByteArray& bytes : {
             QByteArray("\xC5\xBC\r\n\r\r\n\xE2\x82\xAC\n\r\xF0\x9F\x98\x80"),
             QByteArray("a\r\r\rb\r"),
             QByteArray("\n\r\n\xEF\xBB\xBF\n"), // a mark inside is text
             QByteArray("ok\nbroken \xC5\n"),      // not UTF-8: read whole as the code page
         })
        expectReadInBlocksAsDecodedWhole(bytes);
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
        // A text of its own starting with U+FEFF keeps it behind the mark.
        DetectCase{"Utf16LeBomThenFeff", QByteArray("\xFF\xFE\xFF\xFE" "a\0", 6), QStringLiteral(u"\uFEFFa"), Enc::Utf16LE,
                   true, true, false},
        DetectCase{"Utf16BeBomThenFeff", QByteArray("\xFE\xFF\xFE\xFF\0a", 6), QStringLiteral(u"\uFEFFa"), Enc::Utf16BE,
                   true, true, false},
        DetectCase{"Utf8BomThenFeff", QByteArray("\xEF\xBB\xBF\xEF\xBB\xBF" "a"), QStringLiteral(u"\uFEFFa"), Enc::Utf8,
                   true, true, false},
        // The same where the strict pass gives up (a noncharacter) and the general
        // converter decodes the text.
        DetectCase{"Utf8BomThenFeffAndANoncharacter", QByteArray("\xEF\xBB\xBF\xEF\xBB\xBF\xEF\xBF\xBF"),
                   QStringLiteral(u"\uFEFF\uFFFF"), Enc::Utf8, true, true, false},
        DetectCase{"Cp1250Polish", Cp1250::encode(kPolish) + "\r\n1\r\n", kPolish + "\n1", Enc::Legacy, false,
                   true, true},
        DetectCase{"EmptyLines", QByteArray("\n\n"), "\n", Enc::Utf8, false, false, true},
        DetectCase{"Empty", QByteArray(), "", Enc::Utf8, false, true, false},
        DetectCase{"Utf8BomOnly", QByteArray("\xEF\xBB\xBF"), "", Enc::Utf8, true, true, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TextFile, PiecesEndAfterALineBreakAndJoinIntoTheText)
{
    const QByteArray lines = "ab\r\n" + kPolish.toUtf8() + "\r\n\r\nlong line of text\r\nz";
    const struct {
        const char* name;
        QByteArray bytes;
    } files[] = {{"Utf8", lines},
                 {"Utf8Bom", "\xEF\xBB\xBF" + lines},
                 {"Cp1250", Cp1250::encode(QString::fromUtf8(lines))},
                 {"Utf8FinalBreak", lines + "\r\n"},
                 {"LoneCr", QByteArray(lines).replace("\r\n", "\r")}};
    for (const auto& f : files) {
        TextFormat wholeFmt;
        const QString whole = TextFile::decode(f.bytes, wholeFmt);
        for (qsizetype pieceBytes = 1; pieceBytes <= f.bytes.size() + 1; ++pieceBytes) {
            SCOPED_TRACE(testing::Message() << f.name << " in pieces of " << pieceBytes);
            TextFormat fmt;
            const QStringList pieces = TextFile::decodePieces(f.bytes, fmt, pieceBytes);
            EXPECT_EQ(pieces.join(QString()), whole);
            EXPECT_EQ(fmt, wholeFmt);
            for (qsizetype i = 0; i + 1 < pieces.size(); ++i)
                EXPECT_TRUE(pieces[i].endsWith(u'\n')) << i;
            // Small pieces cut the file at its LF bytes; a file with none is one piece.
            if (pieceBytes <= 4) {
                EXPECT_EQ(pieces.size() > 1, f.bytes.contains('\n'));
            }
        }
    }
}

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

// The character a save to UTF-8 is told by: the first one the file's code page lacks.
TEST(TextFile, TheFirstCharacterTheCodePageCannotHoldIsNamed)
{
    using namespace Qt::StringLiterals;
    const auto legacy = [](const char* codec) {
        TextFormat format;
        format.encoding = Enc::Legacy;
        format.legacyCodec = codec;
        return format;
    };
    const struct {
        const char* name;
        TextFormat format;
        QString text;
        QString first;
    } cases[] = {
        {"windows-1250 holds Polish", legacy("windows-1250"), u"{25}{100}Zażółć gęślą jaźń.\nx"_s, {}},
        {"windows-1250 lacks ñ", legacy("windows-1250"), u"Zażółć\nSeñor ñ 日本"_s, u"ñ"_s},
        {"a pair of surrogates is one character", legacy("windows-1250"), u"ą😀ñ"_s, u"😀"_s},
        {"another code page", legacy("windows-1252"), u"Señor Zażółć"_s, u"ż"_s},
        {"another code page holding all", legacy("windows-1252"), u"Señor"_s, {}},
        {"UTF-8 holds all", TextFormat::newText(), u"Señor 😀"_s, {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TextFile::firstUnheldCharacter(c.text, c.format), c.first) << c.name;
        // The character named is the one that sends the text to UTF-8.
        bool lossless = false;
        TextFile::encode(c.text, c.format, &lossless);
        EXPECT_EQ(lossless, c.first.isEmpty()) << c.name;
    }
    TextFormat utf16 = TextFormat::newText();
    utf16.encoding = Enc::Utf16BE;
    EXPECT_EQ(TextFile::encodingName(legacy("windows-1250")), u"windows-1250"_s);
    EXPECT_EQ(TextFile::encodingName(TextFormat::newText()), u"UTF-8"_s);
    EXPECT_EQ(TextFile::encodingName(utf16), u"UTF-16BE"_s);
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

// A text written in pieces, as an export writes each subtitle as it is made, gives the
// same bytes as the whole text written at once, however it is cut: every encoding, break
// and final break, and the code page that cannot hold the text (then UTF-8, pieces again).
struct PiecesCase {
    const char* name;
    QString text;
    TextFormat format;
    QByteArray bytes; // the whole text's bytes, as the general converters give them
    Enc written;
    friend void PrintTo(const PiecesCase& c, std::ostream* os) { *os << c.name; }
};

TextFormat formatOf(Enc encoding, bool bom, bool crlf, bool finalBreak)
{
    TextFormat f;
    f.encoding = encoding;
    f.bom = bom;
    f.crlf = crlf;
    f.finalLineBreak = finalBreak;
    return f;
}

const QString kSubtitles = QString::fromUtf8("1\n00:00:01,000 --> 00:00:02,000\nŻółw\n\n\n2\nę\n");

class TextFilePieces : public ::testing::TestWithParam<PiecesCase> {};

TEST_P(TextFilePieces, WrittenInPiecesAsWrittenWhole)
{
    const PiecesCase& c = GetParam();
    EXPECT_EQ(TextFile::encode(c.text, c.format), c.bytes);
    QTemporaryDir dir;
    const QString path = dir.filePath("out.srt");
    // Cut at every line, after every character and not at all.
    const QStringList lines = TextFile::splitLines(c.text);
    const std::vector<std::function<void(const TextFile::PieceSink&)>> cuts = {
        [&](const TextFile::PieceSink& put) {
            for (qsizetype i = 0; i < lines.size(); ++i)
                put(i == 0 ? lines[i] : u'\n' + lines[i]);
        },
        [&](const TextFile::PieceSink& put) {
            for (qsizetype i = 0; i < c.text.size(); ++i)
                put(QStringView(c.text).sliced(i, 1));
        },
        [&](const TextFile::PieceSink& put) { put(c.text); },
    };
    for (size_t cut = 0; cut < cuts.size(); ++cut) {
        TextFormat used;
        ASSERT_TRUE(TextFile::writePieces(path, c.format, cuts[cut], nullptr, &used)) << cut;
        EXPECT_EQ(TestFiles::readBytes(path), c.bytes) << cut;
        EXPECT_EQ(used.encoding, c.written) << cut;
    }
    TextFormat used;
    ASSERT_TRUE(TextFile::writeLines(path, lines, c.format, nullptr, &used));
    EXPECT_EQ(TestFiles::readBytes(path), c.bytes);
    ASSERT_TRUE(TextFile::write(path, c.text, c.format, nullptr, &used));
    EXPECT_EQ(TestFiles::readBytes(path), c.bytes);
    EXPECT_EQ(used.encoding, c.written);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"out.srt"}); // no temporary left
}

QByteArray crlf(QByteArray bytes) { return bytes.replace("\n", "\r\n"); }

INSTANTIATE_TEST_SUITE_P(
    Cases, TextFilePieces,
    ::testing::Values(
        PiecesCase{"Cp1250Crlf", kSubtitles, formatOf(Enc::Legacy, false, true, true),
                   crlf(Cp1250::encode(kSubtitles) + "\n"), Enc::Legacy},
        PiecesCase{"Cp1250LastLineNotEnded", kSubtitles + "x", formatOf(Enc::Legacy, false, false, false),
                   Cp1250::encode(kSubtitles + "x"), Enc::Legacy},
        PiecesCase{"Utf8BomCrlf", kSubtitles, formatOf(Enc::Utf8, true, true, true),
                   "\xEF\xBB\xBF" + crlf(kSubtitles.toUtf8() + "\n"), Enc::Utf8},
        PiecesCase{"Utf8LfLastLineNotEnded", kSubtitles + "x", formatOf(Enc::Utf8, false, false, false),
                   (kSubtitles + "x").toUtf8(), Enc::Utf8},
        PiecesCase{"Utf8EmptyLinesOnly", "\n\n", formatOf(Enc::Utf8, false, true, true), "\r\n\r\n\r\n", Enc::Utf8},
        PiecesCase{"Utf8BomEmpty", "", formatOf(Enc::Utf8, true, true, false), "\xEF\xBB\xBF", Enc::Utf8},
        PiecesCase{"Utf8LoneSurrogate", QStringLiteral(u"a\xD800\nb"), formatOf(Enc::Utf8, false, true, false),
                   crlf(QStringLiteral(u"a\xD800\nb").toUtf8()), Enc::Utf8},
        PiecesCase{"Utf16LeBomCrlf", QString::fromUtf8("ż\nb"), formatOf(Enc::Utf16LE, true, true, true),
                   QByteArray("\xFF\xFE\x7C\x01\r\0\n\0b\0\r\0\n\0", 14), Enc::Utf16LE},
        // Longer than a chunk of the file: written in several.
        PiecesCase{"Cp1250LongerThanAChunk", kSubtitles.repeated(20000), formatOf(Enc::Legacy, false, true, true),
                   crlf(Cp1250::encode(kSubtitles.repeated(20000)) + "\n"), Enc::Legacy},
        PiecesCase{"Cp1250CannotHoldItGoesToUtf8", QString::fromUtf8("ą\n日本"), formatOf(Enc::Legacy, false, true, true),
                   crlf(QString::fromUtf8("ą\n日本\n").toUtf8()), Enc::Utf8}));

// A write the system cuts short (a full disk; here a file-size limit) keeps the old file
// and names the system's cause, not an unknown error.
TEST(TextFile, AWriteCutShortKeepsTheOldFileAndSaysWhy)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("store.ini");
    ASSERT_TRUE(TestFiles::writeBytes(path, "old"));
    rlimit before{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &before), 0);
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = before;
    small.rlim_cur = 4096;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    QString error;
    const bool written = TextFile::writeBytes(path, QByteArray(64 * 1024, 'x'), &error);
    ::setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, oldHandler);
    EXPECT_FALSE(written);
    EXPECT_EQ(error, qt_error_string(EFBIG));
    EXPECT_EQ(TestFiles::readBytes(path), "old");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"store.ini"}); // no temporary left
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

// What the layer must answer for bytes without a mark, as the general converters decide:
// valid UTF-8 is UTF-8, anything else windows-1250; CRLF and lone CR read as LF.
QString generalDecode(const QByteArray& bytes, Enc& encoding)
{
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    QString text = utf8.decode(bytes);
    encoding = utf8.hasError() ? Enc::Legacy : Enc::Utf8;
    if (encoding == Enc::Legacy)
        text = Cp1250::decode(bytes);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    if (text.endsWith(u'\n'))
        text.chop(1);
    return text;
}

// Text as the general converters write it.
QByteArray generalEncode(const QString& text, const TextFormat& fmt)
{
    QString body = text;
    if (fmt.finalLineBreak)
        body.append(u'\n');
    if (fmt.crlf)
        body.replace(u'\n', QStringLiteral("\r\n"));
    if (fmt.encoding == Enc::Legacy) {
        bool lossless = false;
        const QByteArray bytes = Cp1250::encode(body, &lossless);
        if (lossless)
            return bytes;
    }
    return (fmt.bom ? QByteArray("\xEF\xBB\xBF") : QByteArray()) + body.toUtf8();
}

TEST(TextFile, EveryShortByteSequenceDecodesAsTheGeneralConvertersDecideIt)
{
    // Every lead byte followed by bytes from each range UTF-8 tells apart, between text and
    // line breaks.
    const QByteArray tails("\x00\x0A\x0D\x41\x7F\x80\x8F\x90\x9F\xA0\xB7\xBE\xBF\xC0\xC2\xE0\xED\xF0\xF4\xFF", 20);
    int checked = 0;
    const auto check = [&](const QByteArray& sequence) {
        const QByteArray bytes = "a\r\n" + sequence + "b\n";
        Enc expectedEncoding;
        const QString expected = generalDecode(bytes, expectedEncoding);
        TextFormat fmt;
        const QString text = TextFile::decode(bytes, fmt);
        TextFormat linesFmt;
        const QStringList lines = TextFile::decodeLines(bytes, linesFmt);
        // In pieces cut at the first line break: a fault after it decides for the whole.
        TextFormat piecesFmt;
        const QStringList pieces = TextFile::decodePieces(bytes, piecesFmt, 2);
        ++checked;
        if (text != expected || fmt.encoding != expectedEncoding || !fmt.crlf || !fmt.finalLineBreak ||
            lines != TextFile::splitLines(expected) || !(linesFmt == fmt) || pieces.join(QString()) != expected ||
            !(piecesFmt == fmt)) {
            ADD_FAILURE() << "bytes " << sequence.toHex(' ').constData();
            return false;
        }
        return true;
    };
    for (int lead = 0; lead < 256; ++lead)
        for (char second : tails)
            for (char third : tails) {
                const char sequence[] = {char(lead), second, third};
                if (!check(QByteArray(sequence, 3)))
                    return;
                if (lead >= 0xF0 && lead <= 0xF4)
                    for (char fourth : tails)
                        if (!check(QByteArray(sequence, 3) + fourth))
                            return;
            }
    EXPECT_GT(checked, 100000);
}

TEST(TextFile, LongTextsDecodeAndEncodeAsTheGeneralConvertersDo)
{
    // Lines of every length around the sizes the layer reads and writes at once, with
    // Polish letters, a character outside the basic plane and breaks at every offset.
    QString text;
    for (int length = 0; length < 40; ++length) {
        QString line(length, u'x');
        if (length > 3)
            line[length / 2] = QChar(0x0142); // ł
        if (length > 20)
            line.replace(length - 3, 2, QString::fromUtf8("\xF0\x9F\x98\x80"));
        text += line + u'\n';
    }
    text.chop(1);
    const struct {
        const char* name;
        Enc encoding;
        bool bom;
        bool crlf;
        bool finalBreak;
    } formats[] = {{"Utf8Crlf", Enc::Utf8, false, true, true},   {"Utf8Lf", Enc::Utf8, false, false, false},
                   {"Utf8Bom", Enc::Utf8, true, true, false},    {"Cp1250Crlf", Enc::Legacy, false, true, true},
                   {"Cp1250Lf", Enc::Legacy, false, false, true}};
    for (const auto& f : formats) {
        SCOPED_TRACE(f.name);
        TextFormat fmt;
        fmt.encoding = f.encoding;
        fmt.bom = f.bom;
        fmt.crlf = f.crlf;
        fmt.finalLineBreak = f.finalBreak;
        // The code page lacks the character outside the basic plane: that text goes as UTF-8.
        for (const QString& sample : {text, QString(text).remove(QString::fromUtf8("\xF0\x9F\x98\x80"))}) {
            const QByteArray bytes = TextFile::encode(sample, fmt);
            EXPECT_EQ(bytes, generalEncode(sample, fmt));
            TextFormat back;
            EXPECT_EQ(TextFile::decode(bytes, back), sample);
            EXPECT_EQ(back.crlf, f.crlf);
            EXPECT_EQ(back.finalLineBreak, f.finalBreak);
        }
    }
}

TEST(TextFile, LoneSurrogatesAreWrittenAsTheGeneralConvertersWriteThem)
{
    const QString lone = QStringLiteral("ab") + QChar(0xD800) + QStringLiteral("\ncd") + QChar(0xDC00);
    for (const bool crlf : {true, false}) {
        TextFormat fmt;
        fmt.crlf = crlf;
        EXPECT_EQ(TextFile::encode(lone, fmt), generalEncode(lone, fmt));
    }
}

// What a text takes on the disk is known before it is written: the count is the bytes
// written for UTF-8 and UTF-16, and never fewer for the legacy code page.
TEST(TextFile, TheEncodedSizeIsWhatEncodeWrites)
{
    const QString surrogatePair = QString::fromUtf8("\xF0\x9F\x8E\xAC"); // a clapper board
    const struct {
        const char* name;
        QString text;
        TextFormat format;
        bool exact;
    } cases[] = {
        {"UTF-8 CRLF", kSubtitles, formatOf(Enc::Utf8, false, true, true), true},
        {"UTF-8 with its mark, LF, last line open", kSubtitles + "x", formatOf(Enc::Utf8, true, false, false), true},
        {"UTF-8 beyond the basic plane", surrogatePair + "\n" + surrogatePair, formatOf(Enc::Utf8, false, true, true), true},
        {"UTF-8 empty with its break", QString(), formatOf(Enc::Utf8, false, true, true), true},
        {"UTF-16 LE with its mark", kSubtitles, formatOf(Enc::Utf16LE, true, true, true), true},
        {"UTF-16 BE", kSubtitles + surrogatePair, formatOf(Enc::Utf16BE, false, false, true), true},
        {"windows-1250", kSubtitles, formatOf(Enc::Legacy, false, true, true), false},
        {"windows-1250 falling back to UTF-8", QString::fromUtf8("ą\n日本"), formatOf(Enc::Legacy, false, true, true), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const qint64 written = TextFile::encode(c.text, c.format).size();
        if (c.exact)
            EXPECT_EQ(TextFile::encodedSize(c.text, c.format), written);
        else
            EXPECT_GE(TextFile::encodedSize(c.text, c.format), written);
    }
    EXPECT_EQ(TextFile::utf8Length(kSubtitles), kSubtitles.toUtf8().size());
    EXPECT_GE(TextFile::utf8Length(QString(QChar(0xD800))), QString(QChar(0xD800)).toUtf8().size());
}

} // namespace

// A save lands on the target of a link: one naming a pipe or a folder fails with the reason
// and leaves the target as it was (as the superuser, the rename would replace a device
// behind a link with a file).
TEST(TextFileWrite, NeverReplacesWhatIsNoOrdinaryFile)
{
    QTemporaryDir dir;
    const QString d = dir.path() + u'/';
    ASSERT_EQ(::mkfifo(QFile::encodeName(d + QStringLiteral("pipe")).constData(), 0600), 0);
    ASSERT_TRUE(QDir().mkdir(d + QStringLiteral("folder")));
    ASSERT_TRUE(QFile::link(d + QStringLiteral("pipe"), d + QStringLiteral("to pipe.txt")));
    ASSERT_TRUE(QFile::link(d + QStringLiteral("folder"), d + QStringLiteral("to folder.txt")));
    const struct {
        const char* name;
        const char* reason;
    } cases[] = {
        {"pipe", "This is not an ordinary file."},
        {"to pipe.txt", "This is not an ordinary file."},
        {"folder", "This is a folder, not a file."},
        {"to folder.txt", "This is a folder, not a file."},
    };
    for (const auto& c : cases) {
        const QString path = d + QLatin1String(c.name);
        QString error;
        EXPECT_FALSE(TextFile::write(path, QStringLiteral("text"), TextFormat{}, &error)) << c.name;
        EXPECT_EQ(error, QLatin1String(c.reason)) << c.name;
        EXPECT_EQ(TextFile::replaceProblem(path), QLatin1String(c.reason)) << c.name;
    }
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(d + QStringLiteral("pipe")).constData(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
    EXPECT_TRUE(QFileInfo(d + QStringLiteral("folder")).isDir());
    // A regular file, through a link or not, and a new name are written.
    ASSERT_TRUE(TestFiles::writeBytes(d + QStringLiteral("file.txt"), "old"));
    ASSERT_TRUE(QFile::link(d + QStringLiteral("file.txt"), d + QStringLiteral("to file.txt")));
    for (const char* name : {"file.txt", "to file.txt", "new.txt"}) {
        EXPECT_TRUE(TextFile::replaceProblem(d + QLatin1String(name)).isEmpty()) << name;
        EXPECT_TRUE(TextFile::write(d + QLatin1String(name), QStringLiteral("new"), TextFormat{})) << name;
    }
}

namespace {

struct stat statOf(const QString& path)
{
    struct stat st {};
    ::stat(QFile::encodeName(path).constData(), &st);
    return st;
}

} // namespace

// A save keeps the owner, group and mode of the file it replaces, written directly or
// through a link (whose target is written, the link staying): the superuser saving another
// user's file leaves it that user's. Every save of the layer does so.
TEST(TextFileWrite, KeepsTheOwnerGroupAndModeOfTheFileItReplaces)
{
    if (!OtherUser::available())
        GTEST_SKIP() << "only the superuser can make a file of another user";
    QTemporaryDir dir;
    const QString d = dir.path() + u'/';
    const QString file = d + QStringLiteral("film.txt");
    const QString link = d + QStringLiteral("link to film.txt");
    ASSERT_TRUE(QFile::link(file, link));
    const std::function<bool(const QString&)> saves[] = {
        [](const QString& path) { return TextFile::write(path, QStringLiteral("new"), TextFormat{}); },
        [](const QString& path) { return TextFile::writeLines(path, {QStringLiteral("new")}, TextFormat{}); },
        [](const QString& path) { return TextFile::writeBytes(path, "new\r\n"); },
    };
    for (const QString& path : {file, link}) {
        for (size_t i = 0; i < std::size(saves); ++i) {
            SCOPED_TRACE(path.toStdString() + " save " + std::to_string(i));
            ASSERT_TRUE(TestFiles::writeBytes(file, "old"));
            ASSERT_EQ(::chown(QFile::encodeName(file).constData(), OtherUser::Id, OtherUser::Group), 0);
            ASSERT_EQ(::chmod(QFile::encodeName(file).constData(), 02604), 0);
            ASSERT_TRUE(saves[i](path));
            EXPECT_EQ(TestFiles::readBytes(file), "new\r\n");
            const struct stat st = statOf(file);
            EXPECT_EQ(st.st_uid, OtherUser::Id);
            EXPECT_EQ(st.st_gid, OtherUser::Group);
            EXPECT_EQ(st.st_mode & 07777, 02604u);
            EXPECT_EQ(QFileInfo(link).symLinkTarget(), file);
        }
    }
    // A copy takes the owner, group and mode of the file it copies.
    const QString copy = d + QStringLiteral("film.bak");
    ASSERT_EQ(::chmod(QFile::encodeName(file).constData(), 0600), 0);
    ASSERT_TRUE(TextFile::writeBytes(copy, TestFiles::readBytes(file), nullptr, file));
    EXPECT_EQ(statOf(copy).st_uid, OtherUser::Id);
    EXPECT_EQ(statOf(copy).st_mode & 07777, 0600u);
    // A new file is the saver's own.
    ASSERT_TRUE(TextFile::write(d + QStringLiteral("new.txt"), QStringLiteral("new"), TextFormat{}));
    EXPECT_EQ(statOf(d + QStringLiteral("new.txt")).st_uid, ::geteuid());
}

// Where the new file cannot be given the old one's owner (a user saving another's file in
// a folder both may write), the file is not replaced and the save says why; the user's own
// files are saved as ever.
TEST(TextFileWrite, DoesNotReplaceAFileWhoseOwnerItCannotKeep)
{
    if (!OtherUser::available())
        GTEST_SKIP() << "only the superuser can act as another user";
    QTemporaryDir dir;
    ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 0777), 0);
    const QString d = dir.path() + u'/';
    const QString others = d + QStringLiteral("another's.txt");
    const QString own = d + QStringLiteral("own.txt");
    for (const auto& [path, user, group] : {std::tuple{others, OtherUser::ThirdId, OtherUser::ThirdGroup},
                                            std::tuple{own, OtherUser::Id, OtherUser::Group}}) {
        ASSERT_TRUE(TestFiles::writeBytes(path, "old"));
        ASSERT_EQ(::chown(QFile::encodeName(path).constData(), user, group), 0);
        ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0666), 0);
    }
    QString othersError, ownError;
    bool othersSaved = true, ownSaved = false;
    {
        OtherUser::ActingAs user(OtherUser::Id, OtherUser::Group);
        ASSERT_TRUE(user.holds());
        othersSaved = TextFile::write(others, QStringLiteral("new"), TextFormat{}, &othersError);
        ownSaved = TextFile::write(own, QStringLiteral("new"), TextFormat{}, &ownError);
    }
    EXPECT_FALSE(othersSaved);
    EXPECT_EQ(othersError, TextFile::writeProblemText(TextFile::WriteProblem::OwnerNotKept));
    EXPECT_EQ(TextFile::writeProblemOf(othersError), TextFile::WriteProblem::OwnerNotKept);
    EXPECT_EQ(TestFiles::readBytes(others), "old");
    EXPECT_EQ(statOf(others).st_uid, OtherUser::ThirdId);
    EXPECT_TRUE(ownSaved) << ownError.toStdString();
    EXPECT_EQ(TestFiles::readBytes(own), "new\r\n");
    EXPECT_EQ(statOf(own).st_uid, OtherUser::Id);
    EXPECT_EQ(QDir(d).entryList(QDir::Files).size(), 2) << "a temporary file was left";
}

// Only regular files within the limit are read; pipes and devices are refused at once
// instead of being waited on or read for ever.
TEST(TextFileRead, ReadsOnlyRegularFilesWithinTheLimit)
{
    QTemporaryDir dir;
    const QString d = dir.path() + u'/';
    ASSERT_TRUE(TestFiles::writeBytes(d + QStringLiteral("small.txt"), "{1}{2}hello\r\n"));
    ASSERT_TRUE(TestFiles::writeBytes(d + QStringLiteral("big.txt"), QByteArray(101, 'x')));
    ASSERT_TRUE(QDir().mkdir(d + QStringLiteral("folder.txt")));
    ASSERT_EQ(::mkfifo(QFile::encodeName(d + QStringLiteral("pipe.txt")).constData(), 0600), 0);
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), d + QStringLiteral("zero.txt")));
    ASSERT_TRUE(QFile::link(d + QStringLiteral("loop.txt"), d + QStringLiteral("loop.txt")));
    ASSERT_TRUE(QFile::link(d + QStringLiteral("small.txt"), d + QStringLiteral("link.txt")));

    using P = TextFile::ReadProblem;
    const struct {
        const char* name;
        P problem;
    } cases[] = {
        {"small.txt", P::None},   {"link.txt", P::None},         {"big.txt", P::TooLarge},
        {"missing.txt", P::Missing}, {"folder.txt", P::Folder},  {"pipe.txt", P::NotRegular},
        {"zero.txt", P::NotRegular}, {"loop.txt", P::NotRegular},
    };
    for (const auto& c : cases) {
        const QString path = d + QLatin1String(c.name);
        QString text = QStringLiteral("kept"), error;
        TextFormat format;
        TextFile::ReadProblem problem = P::Unreadable;
        const bool ok = TextFile::read(path, text, format, &error, 100, &problem);
        EXPECT_EQ(problem, c.problem) << c.name;
        EXPECT_EQ(TextFile::check(path, 100), c.problem) << c.name;
        EXPECT_EQ(ok, c.problem == P::None) << c.name;
        EXPECT_EQ(error.isEmpty(), ok) << c.name;
        EXPECT_EQ(text, ok ? QStringLiteral("{1}{2}hello") : QStringLiteral("kept")) << c.name;
        TextFile::LineReader reader;
        QString readerError;
        problem = P::Unreadable;
        EXPECT_EQ(reader.open(path, &readerError, 100, &problem), ok) << c.name;
        EXPECT_EQ(problem, c.problem) << c.name;
        EXPECT_EQ(readerError, error) << c.name;
        QStringList lines;
        EXPECT_EQ(reader.next(lines), ok) << c.name;
    }
    // At the limit exactly the file is still read.
    QByteArray bytes;
    EXPECT_TRUE(TextFile::readBytes(d + QStringLiteral("big.txt"), bytes, 101));
    EXPECT_EQ(bytes.size(), 101);
}

// A path holding a NUL character (a hostile name from a list or a kept copy) names no
// file: nothing is read from, written to or made at the path that ends at that character.
TEST(TextFile, APathHoldingANulCharacterNamesNoFile)
{
    QTemporaryDir dir;
    const QString d = dir.path() + u'/';
    ASSERT_TRUE(TestFiles::writeBytes(d + QStringLiteral("film"), "{1}{2}hello\r\n"));
    const QString path = d + QStringLiteral("film") + QChar(0) + QStringLiteral(".txt");
    const QString folder = d + QStringLiteral("new") + QChar(0) + QStringLiteral("/film.txt");

    using P = TextFile::ReadProblem;
    QString text, error;
    TextFormat format;
    P problem = P::None;
    EXPECT_FALSE(TextFile::read(path, text, format, &error, TextFile::MaxTextFileBytes, &problem));
    EXPECT_EQ(problem, P::Missing);
    EXPECT_EQ(TextFile::check(path), P::Missing);
    TextFile::LineReader reader;
    EXPECT_FALSE(reader.open(path, &error));

    EXPECT_FALSE(TextFile::replaceProblem(path).isEmpty());
    EXPECT_FALSE(TextFile::write(path, QStringLiteral("{1}{2}other"), TextFormat{}, &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(TestFiles::readBytes(d + QStringLiteral("film")), "{1}{2}hello\r\n");
    EXPECT_FALSE(TextFile::makeFolderOf(folder, &error));
    EXPECT_EQ(QDir(d).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{QStringLiteral("film")});
}

// A file that stops being what it was while it is read in blocks is reported, not read
// on as something else.
TEST(TextFileRead, AFileChangedWhileReadInBlocksIsReported)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("in.txt");
    ASSERT_TRUE(TestFiles::writeBytes(path, "first\nsecond\n"));
    TextFile::LineReader reader;
    ASSERT_TRUE(reader.open(path, nullptr, 100, nullptr, 6));
    QStringList lines;
    ASSERT_TRUE(reader.next(lines));
    EXPECT_EQ(lines, QStringList{"first"});
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite)); // the same file, not a new one in its place
    ASSERT_TRUE(file.seek(6));
    ASSERT_EQ(file.write("s\xFF"), 2);
    file.close();
    EXPECT_FALSE(reader.next(lines));
    EXPECT_TRUE(lines.isEmpty());
    EXPECT_FALSE(reader.error().isEmpty());
    EXPECT_FALSE(reader.next(lines));
}

// The lines of a list file, as a ListReader with that bound and block size gives them: each
// text, or "<too long>" for a line past the bound; "<failed>" when it could not be opened.
QStringList ListLines(const QString& path, qsizetype longest, qsizetype blockBytes)
{
    TextFile::ListReader reader;
    if (!reader.open(path, longest, nullptr, nullptr, blockBytes))
        return {QStringLiteral("<failed>")};
    QStringList lines;
    QList<TextFile::ListReader::Line> block;
    while (reader.next(block))
        for (const TextFile::ListReader::Line& line : std::as_const(block))
            lines << (line.tooLong ? QStringLiteral("<too long>") : line.text);
    EXPECT_TRUE(reader.error().isEmpty());
    return lines;
}

// A list (a playlist) is read a line at a time in one pass, in blocks of every small size
// (cutting between the halves of a CRLF and inside characters) and of the usual one: each
// line decoded on its own, so one line of another program's bytes leaves the valid UTF-8
// lines as they are; a line past the bound comes marked instead of its text; an ending
// break gives no empty line after it. A file marked as UTF-16 is read as that.
TEST(TextFileList, EachLineIsDecodedOnItsOwnAndALongOneIsMarked)
{
    const QString zazolc = QString::fromUtf8("/m/za\xC5\xBC\xC3\xB3\xC5\x82\xC4\x87.mp4"); // 17 bytes of UTF-8
    QStringEncoder utf16le(QStringConverter::Utf16LE);
    QStringEncoder utf16be(QStringConverter::Utf16BE);
    const QString utf16Text = zazolc + QStringLiteral("\r\n\r0123456789abcdefgh\nend");
    // The bound lets the first line through (17 bytes of UTF-8, 26 of UTF-16), not the
    // one of 18 characters.
    const struct {
        const char* name;
        QByteArray bytes;
        QStringList lines;
        qsizetype longest = 17;
    } cases[] = {
        {"per line",
         "\xEF\xBB\xBF" + zazolc.toUtf8() + "\r\n/m/\xFF\xFE.mp4\r\n/m/\xBF\xF3\xB3w.avi\n\r0123456789abcdefgh\r\nend",
         {zazolc, "/m/" + Cp1250::decode("\xFF\xFE") + ".mp4", QString::fromUtf8("/m/\xC5\xBC\xC3\xB3\xC5\x82w.avi"),
          QString(), "<too long>", "end"}},
        {"a line's own U+FEFF", "\xEF\xBB\xBF" "a\n\xEF\xBB\xBF\xEF\xBF\xBF\n",
         {"a", QStringLiteral(u"\uFEFF\uFFFF")}},
        {"ending breaks", "a\r\r\n\n" + QByteArray(18, 'x') + "\r", {"a", "", "", "<too long>"}},
        {"empty", "", {}},
        {"utf-16 le", "\xFF\xFE" + QByteArray(utf16le.encode(utf16Text)),
         {zazolc, QString(), "<too long>", "end"}, 34},
        {"utf-16 be", "\xFE\xFF" + QByteArray(utf16be.encode(utf16Text)),
         {zazolc, QString(), "<too long>", "end"}, 34},
    };
    QTemporaryDir dir;
    for (const auto& c : cases) {
        const QString path = dir.filePath(QLatin1String(c.name));
        ASSERT_TRUE(TestFiles::writeBytes(path, c.bytes));
        for (qsizetype blockBytes : {qsizetype(1), qsizetype(2), qsizetype(3), qsizetype(5),
                                     TextFile::LineReader::DefaultBlockBytes})
            EXPECT_EQ(ListLines(path, c.longest, blockBytes), c.lines) << c.name << " in blocks of " << blockBytes;
    }
}

// A list has no bound of size: a file larger than any other text file the program reads is
// read through, its line past the bound passed over; what is no regular file is refused.
TEST(TextFileList, AFileOfAnySizeIsReadAndNoOrdinaryFileIsRefused)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("large.lzp");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_TRUE(file.resize(TextFile::MaxTextFileBytes + 1)); // a line of NUL bytes, never stored
    ASSERT_TRUE(file.seek(file.size()));
    ASSERT_EQ(file.write("\r\n/m/a.avi\r\n"), 12);
    file.close();
    EXPECT_EQ(ListLines(path, 64 * 1024, TextFile::LineReader::DefaultBlockBytes),
              QStringList({"<too long>", "/m/a.avi"}));

    ASSERT_TRUE(QDir(dir.path()).mkdir("folder.lzp"));
    TextFile::ListReader reader;
    QString error;
    TextFile::ReadProblem problem = TextFile::ReadProblem::None;
    EXPECT_FALSE(reader.open(dir.filePath("folder.lzp"), 100, &error, &problem));
    EXPECT_EQ(problem, TextFile::ReadProblem::Folder);
    EXPECT_FALSE(error.isEmpty());
    QList<TextFile::ListReader::Line> lines;
    EXPECT_FALSE(reader.next(lines));
    EXPECT_FALSE(reader.open(dir.filePath("missing.lzp"), 100, nullptr, &problem));
    EXPECT_EQ(problem, TextFile::ReadProblem::Missing);
}

// Pieces that fail cancel the write: the old file stays and their message is given.
TEST(TextFileWrite, FailedPiecesKeepTheOldFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("out.txt");
    ASSERT_TRUE(TestFiles::writeBytes(path, "old"));
    QString error;
    EXPECT_FALSE(TextFile::writeCheckedPieces(path, TextFormat::newText(),
                                              [](const TextFile::PieceSink& put, QString* pieceError) {
                                                  put(QString(300000, u'x'));
                                                  *pieceError = QStringLiteral("The file cannot be read.");
                                                  return false;
                                              },
                                              &error));
    EXPECT_EQ(error, QStringLiteral("The file cannot be read."));
    EXPECT_EQ(TestFiles::readBytes(path), "old");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"out.txt"});
}

TEST(TextFileWrite, SyncsTheFolderOfTheSavedFile)
{
    QTemporaryDir dir;
    EXPECT_TRUE(TextFile::syncFolderOf(dir.filePath(QStringLiteral("any.txt"))));
    EXPECT_FALSE(TextFile::syncFolderOf(dir.filePath(QStringLiteral("gone/any.txt"))));
}

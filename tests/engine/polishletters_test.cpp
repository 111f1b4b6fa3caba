// The Polish letter standards: every byte table checked both ways, and the recoding rules.
#include "engine/linecheck.h"
#include "engine/memoryeditor.h"
#include "engine/polishletters.h"
#include "engine/ssaheader.h"
#include "engine/ssaline.h"
#include "platform/core/cp1250.h"
#include "support/enginefakes.h"

#include <QStringDecoder>
#include <gtest/gtest.h>

namespace {

// The 18 letters stand as capital and small pairs in the same order as the bytes of each row
// below, so letter i belongs to byte i. Ź comes before Ż; swapping them here would mismatch the
// last four columns.
const QString kLetters = QString::fromUtf8("ĄąĆćĘęŁłŃńÓóŚśŹźŻż");

// The letters of each standard, written out once more from the code-page charts.
const char* const kRows[PolishStandardCount] = {
    "41 61 43 63 45 65 4C 6C 4E 6E 4F 6F 53 73 5A 7A 5A 7A", "A5 B9 C6 E6 CA EA A3 B3 D1 F1 D3 F3 8C 9C 8F 9F AF BF",
    "A1 B1 C6 E6 CA EA A3 B3 D1 F1 D3 F3 A6 B6 AC BC AF BF", "A4 A5 8F 86 A8 A9 9D 88 E3 E4 E0 A2 97 98 8D AB BD BE",
    "8F 86 95 8D 90 91 9C 92 A5 A4 A3 A2 98 9E A0 A6 A1 A7", "80 89 81 8A 82 8B 83 8C 84 8D 85 8E 86 8F 88 91 87 90",
    "80 A0 81 A1 82 A2 83 A3 84 A4 85 A5 86 A6 87 A7 88 A8", "80 90 81 91 82 92 83 93 84 94 85 95 86 96 88 98 87 97",
    "8F A0 80 9B 90 82 9C 9F A5 A4 93 A2 98 87 9D A8 92 91", "AE B7 AF B8 B0 B9 B1 BA B2 BB B4 BC B3 BD B6 BF B5 BE",
    "C2 E2 CA EA CB EB CE EE CF EF D3 F3 D4 F4 DB FB DA FA", "41 61 43 63 45 65 4C 6C A5 A4 4F A2 53 73 5A 7A 5A 7A",
};

// Gives the 18 raw bytes of one row. The index is not checked, so it must lie between 0 and
// PolishStandardCount - 1.
QByteArray rowBytes(int standard)
{
    return QByteArray::fromHex(QByteArray(kRows[standard]).replace(' ', ""));
}

// Takes the text by value because RecodePolishLetters works in place; the constants the tests pass
// in stay as they are.
QString recoded(QString text, int source, int target)
{
    RecodePolishLetters(text, source, target);
    return text;
}

// Text of any standard is held as the characters windows-1250 shows for its bytes, and row 1 is
// windows-1250 itself. Going from 1 to s and encoding must therefore give row s: for s = 2, Ą
// becomes the character of byte A1. Some rows use bytes that windows-1250 leaves unassigned, such
// as 88 and 98 in row 3, so those must survive Cp1250 in both directions too.
TEST(PolishLetters, EveryStandardConvertsBothWaysWithWindows1250)
{
    // In the plain-letter standards Ź and Ż share "Z", which reads back as Ź.
    const QString collapsed = QString::fromUtf8("ĄąĆćĘęŁłŃńÓóŚśŹźŹź");
    for (int s = 0; s < PolishStandardCount; ++s) {
        const QString written = recoded(kLetters, 1, s);
        EXPECT_EQ(Cp1250::encode(written).toHex(' ').toUpper(), QByteArray(kRows[s])) << s;
        // Standard 11 has bytes of its own for Ń, ń and ó but writes Ź and Ż both as 5A, as
        // standard 0 does, so these two expect the collapsed text.
        EXPECT_EQ(recoded(Cp1250::decode(rowBytes(s)), s, 1), (s == 0 || s == 11) ? collapsed : kLetters)
            << s;
    }
}

TEST(PolishLetters, TablesAgreeWithTheSystemCodePages)
{
    // Checks the hand-written rows against Qt's decoders, without Cp1250 or the recoding in
    // between, so an error shared by those two can't hide here.
    const struct {
        int standard;
        const char* codec;
    } cases[] = {{1, "windows-1250"}, {2, "ISO-8859-2"}, {3, "IBM852"}};
    for (const auto& c : cases) {
        QStringDecoder decoder(c.codec);
        // Which codecs exist depends on the Qt build and the system, so a missing one stops the
        // test instead of comparing undecoded text.
        ASSERT_TRUE(decoder.isValid()) << c.codec;
        EXPECT_EQ(QString(decoder(rowBytes(c.standard))), kLetters) << c.codec;
    }
}

TEST(PolishLetters, RecodesOnlyTheSourceLetters)
{
    // From standard 0 each plain letter that stands for a Polish one gains its mark, so "Zolc"
    // reads as "Źółć" while "!", digits and blanks pass through. A standard outside the table, -1
    // or 12, leaves the text unchanged.
    const struct {
        const char* text; // UTF-8
        int source, target;
        const char* expected;
    } cases[] = {
        // windows-1250 to ISO 8859-2: Ą Ś Ź become the bytes A1 A6 AC (shown as windows-1250),
        // Ć is the same byte in both.
        {"ĄŚŹĆ", 1, 2, "ˇ¦¬Ć"},
        {"Żółć gęślą jaźń", 1, 0, "Zolc gesla jazn"},
        {"Zolc! 12", 0, 1, "Źółć! 12"},
        {"Źdźbło", 4, 4, "Źdźbło"},
        // Characters windows-1250 has no byte for stay, whatever the standards.
        {"Жж😀", 1, 0, "Жж😀"},
        {"Ą", 1, 12, "Ą"},
        {"Ą", -1, 0, "Ą"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(recoded(QString::fromUtf8(c.text), c.source, c.target), QString::fromUtf8(c.expected))
            << c.text << " " << c.source << "->" << c.target;
}

TEST(PolishLetters, NamesFollowTheTableOrder)
{
    // A name's place in the list is its standard's number, so the list and the table must grow
    // together. The size is asserted first because first() and last() need a list that isn't
    // empty.
    const QStringList names = PolishStandardNames();
    ASSERT_EQ(names.size(), PolishStandardCount);
    EXPECT_EQ(names.first(), QString::fromUtf8("Bez polskich znaków"));
    EXPECT_EQ(names.last(), "Herkules");
}

TEST(PolishLetters, ConvertRecodesTheTextsOfARange)
{
    EngineContext engine;
    const QStringList lines = {"{025}{50}Zażółć", "", "0:00:05:Gęś", "note ąę", "[10][20]ŹŻ"};
    const struct {
        const char* name;
        int source, target, first, end;
        bool treatAsText;
        QStringList expected;
    } cases[] = {
        {"to plain letters", 1, 0, 0, 5, false, {"{25}{50}Zazolc", "", "0:00:05:Ges", "note ąę", "[10][20]ZZ"}},
        {"unrecognised lines as text", 1, 0, 0, 5, true, {"{25}{50}Zazolc", "", "0:00:05:Ges", "note ae", "[10][20]ZZ"}},
        {"part of the lines", 1, 0, 2, 4, false, {"{025}{50}Zażółć", "", "0:00:05:Ges", "note ąę", "[10][20]ŹŻ"}},
        {"same standard rewrites the lines", 1, 1, 0, 5, false,
         {"{25}{50}Zażółć", "", "0:00:05:Gęś", "note ąę", "[10][20]ŹŻ"}},
    };
    for (const auto& c : cases) {
        MemoryEditor editor(lines);
        engine.TreatUnknownAsText = c.treatAsText;
        int first = c.first, end = c.end;
        EXPECT_EQ(ConvertPolishLetters(engine, editor, 25, c.source, c.target, first, end, nullptr), 0);
        EXPECT_EQ(editor.lines(), c.expected) << c.name;
    }
    ResetTreatAsTextFlag(engine);
}

TEST(PolishLetters, ConvertFromPlainLettersReachesBraceCodes)
{
    EngineContext engine;
    // Brace codes are recoded like the rest of the text: c and e in "{c:red}" gain marks, while
    // "{y:i}" holds no letter of the table and stays.
    MemoryEditor editor({"{25}{}{y:i}Ala {c:red}x"});
    int first = 0, end = 1;
    ConvertPolishLetters(engine, editor, 25, 0, 1, first, end, nullptr);
    EXPECT_EQ(editor.line(0), QString::fromUtf8("{25}{}{y:i}Ąłą {ć:ręd}x"));
}

TEST(PolishLetters, ConvertKeepsTheFieldsOfDialogueLines)
{
    EngineContext engine;
    const TssaDesc keep = engine.Ssa;
    MemoryEditor editor({"Dialogue: Marked=0,0:00:01.00,0:00:02.00,NORMAL,Kasia,0000,0000,0000,,Źle"});
    int first = 0, end = 1;
    // The header pushes the dialogue line from 0 to 10, so first and end must cover it there
    // afterwards, or the conversion would not reach it. The scan that follows reads the field
    // layout from this header, and the name "Kasia" has to come through the rewrite.
    WriteSsaHeader(engine, editor, first, end);
    ScanSsaStyles(engine, editor, true);
    RecordingProgress progress;
    ConvertPolishLetters(engine, editor, 25, 1, 0, first, end, &progress);
    EXPECT_EQ(editor.line(10), "Dialogue: Marked=0,0:00:01.00,0:00:02.00,NORMAL,Kasia,0000,0000,0000,,Zle");
    EXPECT_EQ(progress.texts, (QStringList{"0 %", "90 %"}));
    EXPECT_EQ(progress.colours, (QList<quint32>{ProgressColourBlue, ProgressColourBlue}));
    engine.Ssa = keep;
}

} // namespace

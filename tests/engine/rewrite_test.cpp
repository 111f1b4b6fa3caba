// Rewriting lines keeps what was read: SubStation Alpha lines keep their own text and style,
// conversions to SubStation Alpha write the new header's fields, negative times keep their
// sign and never drift, the repair's end lock never ends a subtitle before it starts, and
// row splitting stays bounded.
#include "engine/conversion.h"
#include "engine/enginehost.h"
#include "engine/memoryeditor.h"
#include "engine/repair.h"
#include "engine/rows.h"
#include "engine/ssaheader.h"
#include "engine/ssaline.h"
#include "engine/subtitleline.h"
#include "engine/timing.h"
#include "support/enginefakes.h"
#include "support/undostep.h"

#include <gtest/gtest.h>

namespace {

// An ASS-like file: its own events fields and styles, one of them italic.
QStringList assFile(const QStringList& dialogue)
{
    QStringList lines = {
        "[Script Info]",
        "ScriptType: v4.00+",
        "",
        "[V4+ Styles]",
        "Format: Name, Fontname, Fontsize, Bold, Italic, Alignment",
        "Style: Default,Arial,20,0,0,2",
        "Style: Ital,Arial,20,0,1,2",
        "",
        "[Events]",
        "Format: Layer, Start, End, Style, Name, MarginL, MarginR, MarginV, Effect, Text",
    };
    return lines << dialogue;
}

constexpr int AssHeaderLines = 10;

// Dialogue lines of the program's own header are read as after a scan of it.
void knowOwnSsaFields(EngineContext& engine)
{
    engine.Ssa.StartField = 1;
    engine.Ssa.EndField = 2;
    engine.Ssa.StyleField = 3;
    engine.Ssa.TextField = 9;
}

QString dialogue(const char* times, const char* styleAndText)
{
    return QStringLiteral("Dialogue: 0,%1,%2").arg(QLatin1StringView(times), QLatin1StringView(styleAndText));
}

const QStringList assDialogue = {
    dialogue("0:00:01.00,0:00:02.00", "Default,,0,0,0,,*sigh* OK"),
    dialogue("0:00:03.00,0:00:04.00", "Default,Bob,0,0,0,,#1 hit"),
    dialogue("0:00:05.00,0:00:06.00", "Default,,0,0,0,,and/or/"),
    dialogue("0:00:07.00,0:00:08.00", "Default,,0,0,0,,a\\nb, c"),
    dialogue("0:00:09.00,0:00:10.00", "Ital,,0,0,0,,Hi\\Nthere"),
    dialogue("-0:00:06.84,0:00:01.00", "Default,,0,0,0,,early"),
};

TEST(Rewrite, ShiftKeepsTheTextAndStyleOfSsaLines)
{
    EngineContext engine;
    const struct {
        double offset;
        int times;
        QStringList expected;
    } cases[] = {
        {0, 3, assDialogue},
        {1, 1,
         {dialogue("0:00:02.00,0:00:03.00", "Default,,0,0,0,,*sigh* OK"),
          dialogue("0:00:04.00,0:00:05.00", "Default,Bob,0,0,0,,#1 hit"),
          dialogue("0:00:06.00,0:00:07.00", "Default,,0,0,0,,and/or/"),
          dialogue("0:00:08.00,0:00:09.00", "Default,,0,0,0,,a\\nb, c"),
          dialogue("0:00:10.00,0:00:11.00", "Ital,,0,0,0,,Hi\\Nthere"),
          dialogue("-0:00:05.84,0:00:02.00", "Default,,0,0,0,,early")}},
    };
    for (const auto& c : cases) {
        MemoryEditor editor(assFile(assDialogue));
        ScanSsaStyles(engine, editor, true);
        for (int times = 0; times < c.times; ++times)
            ShiftSubtitles(engine, editor, 25, c.offset, true, true, 0, editor.lineCount(), nullptr, true);
        EXPECT_EQ(editor.lines().mid(AssHeaderLines), c.expected) << c.offset;
    }
}

TEST(Rewrite, ChangedSsaTextSwitchesTheStyleOnlyWhenItsItalicStateChanged)
{
    EngineContext engine;
    MemoryEditor header(assFile({}));
    ScanSsaStyles(engine, header, true);
    const QString plain = dialogue("0:00:01.00,0:00:02.00", "Default,,0,0,0,,*sigh* OK");
    const QString italic = dialogue("0:00:01.00,0:00:02.00", "Ital,,0,0,0,,Hi\\Nthere");
    const QString hi = dialogue("0:00:01.00,0:00:02.00", "Default,,0,0,0,,Hi");
    const struct {
        const QString& original;
        const char* text;
        const char* written;
    } cases[] = {
        {plain, "*sigh* OK", "Default,,0,0,0,,*sigh* OK"},
        {plain, "*sigh* OK!", "Default,,0,0,0,,*sigh* OK!"},
        {plain, "*sigh*|OK", "Default,,0,0,0,,*sigh*\\NOK"},
        {hi, "Hi there", "Default,,0,0,0,,Hi there"},
        {hi, "/Hi/", "ITALIC,,0,0,0,,Hi"},
        {hi, "{y:i}Hi", "ITALIC,,0,0,0,,Hi"},
        {italic, "/Hi/|/there/", "Ital,,0,0,0,,Hi\\Nthere"},
        {italic, "/Hi/|/you/", "Ital,,0,0,0,,Hi\\Nyou"},
        {italic, "Hi|you", "NORMAL,,0,0,0,,Hi\\Nyou"},
    };
    for (const auto& c : cases) {
        QString line = c.original;
        ASSERT_EQ(putline(engine, FormatSsa, 25, 1, 2, c.text, line), 1);
        EXPECT_EQ(line, dialogue("0:00:01.00,0:00:02.00", c.written)) << c.text;
    }
}

TEST(Rewrite, SsaToSsaConversionWritesTheNewHeadersFields)
{
    EngineContext engine;
    MemoryEditor editor(assFile(assDialogue.mid(0, 5)));
    ScanSsaStyles(engine, editor, true);
    engine.SubtitleFormat = FormatSsa;
    int first = 0, last = editor.lineCount();
    ASSERT_EQ(ConvertSubtitles(engine, editor, 25, FormatSsa, first, last, nullptr, false),
              ConversionResult::Converted);
    const QString own = "Dialogue: Marked=0,%1,%2,00,0000,0000,0000,,%3";
    EXPECT_EQ(editor.lines().mid(10), (QStringList{
                                          own.arg("0:00:01.00,0:00:02.00", "NORMAL", "*sigh* OK"),
                                          own.arg("0:00:03.00,0:00:04.00", "NORMAL", "#1 hit"),
                                          own.arg("0:00:05.00,0:00:06.00", "NORMAL", "and/or/"),
                                          own.arg("0:00:07.00,0:00:08.00", "NORMAL", "a\\nb, c"),
                                          own.arg("0:00:09.00,0:00:10.00", "ITALIC", "Hi\\Nthere"),
                                      }));
    // The new header is the one read now: the lines are subtitles, the italic one italic.
    int code;
    double start, end;
    QString text;
    ASSERT_EQ(ParseSubtitleLine(engine, editor.line(14), 25, code, start, end, text), 1);
    EXPECT_EQ(text, "/Hi/|/there/");
}

TEST(Rewrite, NegativeTimesReadWithTheirSign)
{
    EngineContext engine;
    knowOwnSsaFields(engine);
    const struct {
        const char* line;
        int code;
        double start;
    } cases[] = {
        {"-0:00:07:Text", FormatTimeH, -7},
        {"-00:00:07:Text", FormatTimeHH, -7},
        {"-1:30:00:Text", FormatTimeH, -5400},
        {"{-164}{}x", FormatMicroDvd, -164 / 25.0},
        {"[-15][]x", FormatMpl2, -1.5},
        {"Dialogue: Marked=0,-0:00:06.84,0:00:01.00,NORMAL,00,0000,0000,0000,,x", FormatSsa, -6.84},
        {"Dialogue: Marked=0,-1:00:00.00,0:00:01.00,NORMAL,00,0000,0000,0000,,x", FormatSsa, -3600},
    };
    for (const auto& c : cases) {
        int code = 0;
        double start = 0, end = 0;
        QString text;
        ASSERT_EQ(ParseSubtitleLine(engine, c.line, 25, code, start, end, text), 1) << c.line;
        EXPECT_EQ(code, c.code) << c.line;
        EXPECT_NEAR(start, c.start, 1e-9) << c.line;
    }
    // -1.0 s at 25 fps is frame -25, and halves round away from zero.
    QString line;
    putline(engine, FormatMicroDvd, 25, -1.0, -0.02, "x", line);
    EXPECT_EQ(line, "{-25}{-1}x");
    putline(engine, FormatMpl2, 25, -0.25, 0.25, "x", line);
    EXPECT_EQ(line, "[-3][3]x");
}

// Every format read and written back without a change gives the same line, over negative,
// zero and large times, also after shifts by 0 and a shift there and back.
TEST(Rewrite, LinesReadAndWrittenBackStayTheSame)
{
    EngineContext engine;
    knowOwnSsaFields(engine);
    QStringList lines;
    for (int n : {-987654, -164, -25, -13, -1, 0, 1, 10, 13, 25, 164, 987654}) {
        lines << QStringLiteral("{%1}{%2}x").arg(n).arg(n + 7) << QStringLiteral("[%1][%2]x").arg(n).arg(n + 7);
        const int s = n < 0 ? -n : n;
        const QString sign = n < 0 ? "-" : "";
        const QString hms = QStringLiteral("%1:%2:%3").arg(s / 3600).arg(s / 60 % 60, 2, 10, QChar(u'0'))
                                .arg(s % 60, 2, 10, QChar(u'0'));
        if (n != 0 || sign.isEmpty())
            lines << sign + hms + ":x" << sign + (s / 3600 < 10 ? "0" : "") + hms + ":x";
        lines << QStringLiteral("Dialogue: Marked=0,%1%2.%3,0:00:05.00,NORMAL,00,0000,0000,0000,,x")
                     .arg(sign, hms)
                     .arg(s % 100, 2, 10, QChar(u'0'));
    }
    lines.removeDuplicates();
    for (const QString& original : lines) {
        MemoryEditor editor({original});
        for (double offset : {0.0, 0.0, 0.0, -1.0, 1.0})
            ShiftSubtitles(engine, editor, 25, offset, true, true, 0, 1, nullptr, true);
        EXPECT_EQ(editor.line(0), original);
    }
}

TEST(Rewrite, RepairLockNeverEndsASubtitleBeforeItStarts)
{
    EngineContext engine;
    RepairOptions lockOnly;
    lockOnly.mergeRepeated = false;
    const struct {
        QStringList lines;
        QStringList expected;
    } cases[] = {
        {{"{100}{150}A", "{102}{150}B"}, {"{100}{102}A", "{102}{150}B"}},
        {{"{100}{150}A", "{120}{150}B"}, {"{100}{116}A", "{120}{150}B"}},
        // Only a later start cuts an end back.
        {{"{100}{150}A", "{100}{150}B"}, {"{100}{150}A", "{100}{150}B"}},
        {{"{100}{150}A", "{50}{80}B"}, {"{100}{150}A", "{50}{80}B"}},
    };
    for (const auto& c : cases) {
        MemoryEditor editor(c.lines);
        RepairSubtitles(engine, editor, 25, 0, editor.lineCount(), nullptr, lockOnly);
        EXPECT_EQ(editor.lines(), c.expected) << c.lines.join(u' ').toStdString();
    }
}

// Each break of a long row copies the row's leading style codes; later breaks go into the
// rest of the row, never into a copy, so the text grows only by one copy per break.
TEST(Rewrite, SplittingLongRowsWithStyleCodesStaysBounded)
{
    EngineContext engine;
    const QString codes = "{y:i}{f:Times New Roman}"; // blanks inside the codes
    const struct {
        QString text;
        int maxRowLength;
    } cases[] = {
        {codes + QString("Ab cd ef gh ij kl mn op qr st uv wx yz ").repeated(2).left(92 - codes.size()), 5},
        {codes + QString("one two three four five six seven eight nine ten ").repeated(4).left(177 - codes.size()), 3},
        {codes + QString("x ").repeated(80), 1},
    };
    for (const auto& c : cases) {
        MemoryEditor editor({"{1}{2}" + c.text});
        SplitLongRows(engine, editor, 25, true, true, false, c.maxRowLength, 0, 0, 1, nullptr);
        const QString result = editor.line(0).mid(6);
        const QStringList rows = result.split(u'|');
        ASSERT_GT(rows.size(), 1) << result.toStdString();
        // Every row carries the codes once, and the words come through in order.
        QString words;
        for (const QString& row : rows) {
            EXPECT_TRUE(row.startsWith(codes)) << row.toStdString();
            const QString rest = row.mid(codes.size());
            EXPECT_FALSE(rest.contains(u'{')) << row.toStdString();
            words += rest + u' ';
        }
        EXPECT_EQ(words.simplified(), c.text.mid(codes.size()).simplified());
        EXPECT_LE(result.size(), c.text.size() + rows.size() * (codes.size() + 1));
    }
}

} // namespace

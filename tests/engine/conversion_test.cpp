// Whole-text conversion: every pair of line formats on one small file and back, ends filled
// in after time lines, the SSA header taken away and written, the order warnings, the
// range moving with the header, and the hand-over to the SubRip and SAMI imports.
#include "engine/conversion.h"
#include "engine/ssaheader.h"
#include "engine/ssaline.h"
#include "engine/subtitleline.h"
#include "language/langstr.h"
#include "support/enginefakes.h"
#include "support/undostep.h"

#include <gtest/gtest.h>

namespace {

// Writes the header into an editor that starts out empty and returns only the header lines.
// Callers pass the engine they also convert with, so the expected header and the converted one
// come from the same settings.
QStringList ssaHeader(EngineContext& engine)
{
    MemoryEditor editor;
    int first = 0, last = 0;
    WriteSsaHeader(engine, editor, first, last);
    QStringList lines = editor.lines();
    lines.removeLast(); // the empty line the document began with
    return lines;
}

// All four values go in through one arg call, which replaces the markers in a single pass, so a
// text that itself held something like %1 would stay as it is.
QString dialogue(const char* start, const char* end, const char* style, const QString& text)
{
    return QStringLiteral("Dialogue: Marked=0,%1,%2,%3,00,0000,0000,0000,,%4").arg(start, end, style, text);
}

// One small file in each format. Each end is what the text length gives (start + length ×
// 0.06 + 2 s), so ends derived after time lines come out the same as those written.
QStringList fileInFormat(EngineContext& engine, int code)
{
    // The lengths count markup too: the 30 characters of b include four slashes and the bar, those
    // of c the five of {y:b}. So b lasts 30 × 0.06 + 2 = 3.8 s from 6.0, and its end at 9.8 s is
    // frame 245 at 25 frames per second.
    const QString a = "Gdzie jesteś, Marku?";           // 20 characters: 1.0 to 4.2
    const QString b = "/Nie wiem gdzie./|/Szukaj go!/"; // 30: 6.0 to 9.8
    const QString c = "{y:b}Stój!|Oni już tu wracają!"; // 30: 12.0 to 15.8
    const QString d = "To koniec.";                     // 10: 20.0 to 22.6
    // The empty third line is part of every variant because a conversion has to leave it in place.
    // A code without a case of its own gets the SSA text.
    switch (code) {
    case FormatTimeHH:
        return {"00:00:01:" + a, "00:00:06:" + b, "", "00:00:12:" + c, "00:00:20:" + d};
    case FormatTimeH:
        return {"0:00:01:" + a, "0:00:06:" + b, "", "0:00:12:" + c, "0:00:20:" + d};
    case FormatMicroDvd:
        return {"{25}{105}" + a, "{150}{245}" + b, "", "{300}{395}" + c, "{500}{565}" + d};
    case FormatMpl2:
        return {"[10][42]" + a, "[60][98]" + b, "", "[120][158]" + c, "[200][226]" + d};
    default:
        // In SSA the slashes around both halves of b become the style ITALIC and the bar becomes
        // \N, while the {y:b} of c stays in the text under the style NORMAL. The way back has to
        // restore the slashes from the style.
        return ssaHeader(engine) + QStringList{dialogue("0:00:01.00", "0:00:04.20", "NORMAL", a),
                                         dialogue("0:00:06.00", "0:00:09.80", "ITALIC", "Nie wiem gdzie.\\NSzukaj go!"),
                                         "",
                                         dialogue("0:00:12.00", "0:00:15.80", "NORMAL", "{y:b}Stój!\\NOni już tu wracają!"),
                                         dialogue("0:00:20.00", "0:00:22.60", "NORMAL", d)};
    }
}

// Converts the whole text as the conversion command does after loading it.
bool convertAll(EngineContext& engine, EditorInterface& editor, int from, int to)
{
    // The source format reaches ConvertSubtitles through the engine and not as an argument, so it
    // has to be set first. An SSA text is scanned as well, which tells the engine where its
    // dialogue lines begin.
    engine.SubtitleFormat = from;
    if (from == FormatSsa)
        ScanSsaStyles(engine, editor, true);
    // The range is half-open: last is one past the final line, so 0 to lineCount covers the whole
    // text.
    int first = 0, last = editor.lineCount();
    return ConvertSubtitles(engine, editor, 25, to, first, last, nullptr, false) == ConversionResult::Converted;
}

TEST(Conversion, EveryPairOfFormatsAndBack)
{
    // Counting with an int relies on the format codes from FormatTimeHH to FormatSsa being
    // consecutive.
    for (int from = FormatTimeHH; from <= FormatSsa; ++from) {
        for (int to = FormatTimeHH; to <= FormatSsa; ++to) {
            if (from == to)
                continue;
            SCOPED_TRACE(testing::Message() << from << " to " << to);
            // Each pair gets a fresh engine, so no header position or format from the pair before
            // can leak in. The header values are set before fileInFormat writes a header from this
            // engine.
            EngineContext engine;
            SetSsaHeaderValues(engine);
            RecordingMessages messages;
            const QStringList converted = RunAsOneUndoStep(fileInFormat(engine, from), [&](EditorInterface& editor) {
                EXPECT_TRUE(convertAll(engine, editor, from, to));
            });
            EXPECT_EQ(converted, fileInFormat(engine, to));
            // The way back starts from the converted lines with the same engine. When they are
            // SSA, convertAll scans them again, since the header position belongs to the text just
            // written.
            MemoryEditor editor(converted);
            EXPECT_TRUE(convertAll(engine, editor, to, from));
            EXPECT_EQ(editor.lines(), fileInFormat(engine, from));
            EXPECT_TRUE(messages.boxes.isEmpty());
        }
    }
}

TEST(Conversion, LineByLineExamples)
{
    // Time lines hold no end, so one is derived from the text: "A" at 1 s ends at 1 + 0.06 + 2 =
    // 3.06 s, which is frame 76.5 and rounds to 77. An end left empty in the source stays empty
    // where the target has ends. The last case mixes in an MPL2 line, which comes through a
    // MicroDVD conversion unchanged.
    const struct {
        const char* name;
        QStringList lines;
        int from;
        int to;
        QStringList expected;
    } cases[] = {
        {"frames to tenths", {"{25}{50}A", "{75}{}B"}, FormatMicroDvd, FormatMpl2, {"[10][20]A", "[30][]B"}},
        {"frames to time lines drop the ends", {"{25}{50}A", "{75}{}B"}, FormatMicroDvd, FormatTimeH,
         {"0:00:01:A", "0:00:03:B"}},
        {"time lines get their ends from the text", {"0:00:01:A", "0:00:05:B"}, FormatTimeH, FormatMicroDvd,
         {"{25}{77}A", "{125}{177}B"}},
        {"empty and unrecognised lines stay", {"{25}{50}A", "", "note", "{75}{}B"}, FormatMicroDvd, FormatMpl2,
         {"[10][20]A", "", "note", "[30][]B"}},
        {"negative times", {"{-25}{50}A", "[-10][]B"}, FormatMicroDvd, FormatMpl2, {"[-10][20]A", "[-10][]B"}},
    };
    for (const auto& c : cases) {
        EngineContext engine;
        EXPECT_EQ(RunAsOneUndoStep(c.lines, [&](EditorInterface& editor) { convertAll(engine, editor, c.from, c.to); }),
                  c.expected)
            << c.name;
    }
}

TEST(Conversion, WarnsOnceAboutTheOrderOfStarts)
{
    // A start earlier than the one before gives #134, an equal one #135. The first case holds
    // both, 125 to 75 and then 75 to 75, yet expects a single box. In the last case the empty line
    // and the junk between 25 and 50 do not count as starts.
    const struct {
        QStringList lines;
        QStringList boxes;
    } cases[] = {
        {{"{125}{}a", "{75}{}b", "{75}{}c"}, {"#134"}},
        {{"{125}{}a", "{125}{}b", "{150}{}c"}, {"#135"}},
        {{"{25}{}a", "", "junk", "{50}{}b"}, {}},
    };
    for (const auto& c : cases) {
        EngineContext engine;
        RecordingMessages messages;
        MemoryEditor editor(c.lines);
        convertAll(engine, editor, FormatMicroDvd, FormatMpl2);
        QStringList shown;
        for (const auto& box : messages.boxes) {
            shown << box.text;
            EXPECT_EQ(box.caption, "#80");
            EXPECT_EQ(box.flags, 48);
        }
        // Comparing the whole list also checks the number of boxes, so a second warning for the
        // same text would fail here.
        EXPECT_EQ(shown, c.boxes);
    }
}

TEST(Conversion, SsaHeaderGoesAndTheRangeMovesWithIt)
{
    EngineContext engine;
    // The header counts 12 lines, because the comment and the three empty lines before the first
    // dialogue line belong to it.
    QStringList lines = {"[Script Info]", "", "[V4 Styles]", "Format: Name, Fontname, Italic", "Style: Default,Arial,0",
                         "", "[Events]", "Format: Layer, Start, End, Style, Name, MarginL, MarginR, MarginV, Effect, Text",
                         "; comment", "", "", ""};
    for (int i = 0; i < 30; ++i)
        lines << QStringLiteral("Dialogue: 0,0:00:%1.00,0:00:%1.50,Default,,0,0,0,,x").arg(10 + i);
    MemoryEditor editor(lines);
    engine.SubtitleFormat = FormatSsa;
    ScanSsaStyles(engine, editor, true);
    ASSERT_EQ(engine.Ssa.FirstDialogueLine, 12);
    int first = 0, last = 40;
    EXPECT_EQ(ConvertSubtitles(engine, editor, 25, FormatMicroDvd, first, last, nullptr, false),
              ConversionResult::Converted);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(last, 28);
    // After the conversion no header is left, and the engine has to say so, or a later conversion
    // could take ordinary lines for one.
    EXPECT_EQ(engine.Ssa.FirstDialogueLine, -1);
    ASSERT_EQ(editor.lineCount(), 30);
    // The first line ends at 10.5 s, which is frame 262.5 and rounds up to 263.
    EXPECT_EQ(editor.line(0), "{250}{263}x");
    EXPECT_EQ(editor.line(27), "{925}{938}x");
    EXPECT_TRUE(editor.line(28).startsWith("Dialogue:")); // past the range

    // A range below the header moves up by the header's length.
    MemoryEditor second(lines);
    // The conversion above reset the header position in the engine, so the second text needs a
    // scan of its own.
    ScanSsaStyles(engine, second, true);
    first = 20, last = 25;
    ConvertSubtitles(engine, second, 25, FormatMpl2, first, last, nullptr, false);
    EXPECT_EQ(first, 8);
    EXPECT_EQ(last, 13);
    EXPECT_EQ(second.line(8), "[180][185]x");
}

// The header of an SSA text that the context last saw is no header of the text the editor
// holds now (an undo or a paste put other lines there): nothing is deleted as one.
TEST(Conversion, DeletesOnlyAHeaderTheTextHoldsNow)
{
    EngineContext engine;
    MemoryEditor ssa({"Dialogue: Marked=0,0:00:01.00,0:00:02.00,NORMAL,00,0000,0000,0000,,x"});
    int first = 0, last = 0;
    WriteSsaHeader(engine, ssa, first, last);
    ScanSsaStyles(engine, ssa, true);
    // The stale state under test: the engine now believes in a header of ten lines.
    ASSERT_EQ(engine.Ssa.FirstDialogueLine, 10);
    engine.SubtitleFormat = FormatSsa;
    QStringList lines, converted;
    // Fourteen lines are more than the ten of the remembered header, so a wrong deletion would
    // leave four lines and show up in the comparison. The lines are MicroDVD although the engine
    // still says SSA, and they are expected to convert all the same.
    for (int i = 0; i < 14; ++i) {
        lines << QStringLiteral("{%1}{%2}Line").arg(25 * i + 25).arg(25 * i + 50);
        converted << QStringLiteral("[%1][%2]Line").arg(10 * i + 10).arg(10 * i + 20);
    }
    MemoryEditor editor(lines);
    first = 0, last = 14;
    ConvertSubtitles(engine, editor, 25, FormatMpl2, first, last, nullptr, false);
    EXPECT_EQ(editor.lines(), converted);
    EXPECT_EQ(last, 14);
}

TEST(Conversion, ToSsaGivesEveryDialogueLineAnEnd)
{
    EngineContext engine;
    SetSsaHeaderValues(engine);
    // The ends are left empty on purpose: "abcd" at 1 s gets 1 + 4 × 0.06 + 2 = 3.24 s.
    MemoryEditor editor({"{25}{}abcd", "{250}{}b"});
    engine.SubtitleFormat = FormatMicroDvd;
    int first = 0, last = 2;
    ConvertSubtitles(engine, editor, 25, FormatSsa, first, last, nullptr, false);
    // The ten header lines go in at the top and the range grows over them: first stays 0 and last
    // moves from 2 to 12.
    EXPECT_EQ(first, 0);
    EXPECT_EQ(last, 12);
    const QStringList dialogues = {dialogue("0:00:01.00", "0:00:03.24", "NORMAL", "abcd"),
                                   dialogue("0:00:10.00", "0:00:12.06", "NORMAL", "b")};
    EXPECT_EQ(editor.lines(), ssaHeader(engine) + dialogues);
}

// Stands in for the class selection window. It registers itself for its own lifetime and
// unregisters in the destructor, so no pointer to a dead object stays behind. Choose records what
// it was shown and answers with the scripted reply.
class ScriptedSamiWindow : public SamiImportWindow {
public:
    ScriptedSamiWindow() { SetSamiImportWindow(this); }
    ~ScriptedSamiWindow() override { SetSamiImportWindow(nullptr); }
    bool Choose(const QString& title, const QStringList& entries, SamiImportChoice& choice) override
    {
        shownTitle = title;
        shownEntries = entries;
        ++shown;
        // The reply is filled in even when ok is false, so a cancelled run has to be recognised by
        // the return value.
        choice = reply;
        return ok;
    }

    bool ok = true;
    SamiImportChoice reply;
    int shown = 0;
    QString shownTitle;
    QStringList shownEntries;
};

// Builds a SAMI file around the given style classes and body lines. The title "Film" is what the
// window is later expected to show.
QStringList samiFile(const QStringList& classes, const QStringList& body)
{
    return QStringList{"<SAMI>", "<HEAD>", "<TITLE>Film</TITLE>", "<STYLE TYPE=\"text/css\">", "<!--"} + classes
        + QStringList{"-->", "</STYLE>", "</HEAD>", "<BODY>"} + body + QStringList{"</BODY>", "</SAMI>"};
}

TEST(Conversion, HandsLoadedImportFilesToTheImportersAndKeepsATextTheyFindNothingIn)
{
    using enum ConversionResult;
    const QStringList twoClasses = samiFile(
        {".ENUSCC {Name: English; lang: en-US;}", ".PLPLCC {Name: Polski; lang: pl-PL;}"},
        {"<SYNC Start=1000><P Class=ENUSCC>Hello", "<P Class=PLPLCC>Cześć", "<SYNC Start=2000><P Class=ENUSCC>&nbsp;",
         "<P Class=PLPLCC>&nbsp;"});
    const QStringList oneClass = samiFile({".ENUSCC {Name: English; lang: en-US;}"},
                                          {"<SYNC Start=1000><P Class=ENUSCC>Hello",
                                           "<SYNC Start=2000><P Class=ENUSCC>&nbsp;"});
    const QStringList emptyClass = samiFile({".ENUSCC {Name: English; lang: en-US;}"},
                                            {"<SYNC Start=1000><P Class=ENUSCC>&nbsp;"});
    const QStringList webVtt{"WEBVTT", "", "00:01.000 --> 00:04.000", "Hello"};
    const QStringList microDvd{"{25}{100}Hello", "{125}{150}World"};
    // With autoSingleClass a lone class opens without the window, but two classes still ask.
    // Outcomes other than Converted must leave the loaded lines as they were.
    const struct {
        const char* name;
        int format;
        QStringList lines;
        bool autoSingleClass;
        bool windowOk;
        bool hasWindow;
        ConversionResult result;
        int shown;
        QStringList expected;
    } cases[] = {
        {"the chosen class with its options", FormatSami, twoClasses, true, true, true, Converted, 1,
         {"{25}{50}Cześć ", "{25}{}"}},
        {"cancelled: the loaded text stays", FormatSami, twoClasses, false, false, true, Cancelled, 1, twoClasses},
        {"no window: cancelled", FormatSami, twoClasses, false, true, false, Cancelled, 0, twoClasses},
        {"one class opened directly: no window", FormatSami, oneClass, true, true, true, Converted, 0,
         {"{25}{50}Hello "}},
        {"a class without subtitles: the loaded text stays", FormatSami, emptyClass, true, true, true, NothingFound,
         0, emptyClass},
        {"SubRip, the range not used", FormatSubRip,
         {"1", "00:00:01,000 --> 00:00:02,000", "A", "", "2", "00:00:03,000 --> 00:00:04,000", "B"}, false, true,
         true, Converted, 0, {"{25}{50}A", "{75}{100}B"}},
        {"WebVTT as SubRip: the loaded text stays", FormatSubRip, webVtt, false, true, true, NothingFound, 0, webVtt},
        {"MicroDVD as SubRip: the loaded text stays", FormatSubRip, microDvd, false, true, true, NothingFound, 0,
         microDvd},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingMessages messages;
        EngineContext engine;
        MemoryEditor editor(c.lines);
        ScriptedSamiWindow window;
        window.ok = c.windowOk;
        // Index 1 is the second class in the file, so the Polish text has to come out rather than
        // the English one.
        window.reply.classIndex = 1;
        window.reply.ignoreEmptyLines = false; // the options of the run reach the import
        // This has to follow the construction of the window, which registers itself.
        if (!c.hasWindow)
            SetSamiImportWindow(nullptr);
        engine.SubtitleFormat = c.format;
        // Both SubRip entries are expected although this range covers only one line of the file.
        int first = 3, last = 4; // the range is not used
        EXPECT_EQ(ConvertSubtitles(engine, editor, 25, FormatMicroDvd, first, last, nullptr, c.autoSingleClass),
                  c.result);
        EXPECT_EQ(window.shown, c.shown);
        if (c.shown) {
            EXPECT_EQ(window.shownTitle, "Film");
            EXPECT_EQ(window.shownEntries.first(), "English (ENUSCC)");
        }
        EXPECT_EQ(editor.lines(), c.expected);
        // Only a conversion changes the text; what found nothing says so.
        EXPECT_EQ(editor.modified(), c.result == Converted);
        if (c.result != Converted) {
            EXPECT_EQ(editor.undoSteps(), 0);
        }
        // Only a file in which nothing was found brings up a message; a cancelled choice stays
        // silent.
        EXPECT_EQ(messages.boxes.size(), c.result == NothingFound ? 1 : 0);
    }
}

} // namespace

// The check of a line range before an operation: the four answers, deletions moving the
// range end, the answers offered in full screen, the SSA header, caret, redraw and progress.
#include "engine/linecheck.h"
#include "engine/memoryeditor.h"
#include "engine/ssaline.h"
#include "engine/subtitleline.h"
#include "support/enginefakes.h"

#include <gtest/gtest.h>

namespace {

// 100 subtitle lines with unrecognised lines at 10, 50 and 90.
QStringList documentWithBadLines()
{
    QStringList lines;
    // The start frame is the line index plus one, so the good lines stay in order and each can be
    // told apart after a deletion.
    for (int i = 0; i < 100; ++i)
        lines << (i == 10 || i == 50 || i == 90 ? QStringLiteral("bad %1").arg(i)
                                                 : QStringLiteral("{%1}{}x").arg(i + 1));
    return lines;
}

// Only Break ends the check with false. The reply counts even when the box is closed without OK:
// Delete still removes the three bad lines, and 100 becomes 97. Treating lines as text sets the
// engine's flag only where that answer was offered; otherwise the check just goes on. Where Break
// is not allowed, Ignore is preselected in its place.
TEST(LineCheck, AnswersOverARange)
{
    using A = LineErrorAnswer;
    const struct {
        const char* name;
        bool breakAllowed;
        A reply;
        bool ok;
        bool allowTreatAsText;
        bool result;
        int last;
        bool treatAsText;
        A preselected;
    } cases[] = {
        {"break", true, A::Break, true, false, false, 100, false, A::Break},
        {"treat as text", true, A::ChangeToo, true, true, true, 100, true, A::Break},
        {"treat as text not offered", true, A::ChangeToo, true, false, true, 100, false, A::Break},
        {"ignore", true, A::Ignore, true, false, true, 100, false, A::Break},
        {"delete", true, A::Delete, true, false, true, 97, false, A::Break},
        {"delete, close box", true, A::Delete, false, false, true, 97, false, A::Break},
        {"cancel", true, A::Break, false, false, false, 100, false, A::Break},
        {"full screen, cancel", false, A::Break, false, false, false, 100, false, A::Ignore},
        {"full screen, close box", false, A::Ignore, false, false, true, 100, false, A::Ignore},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EngineContext engine;
        ScriptedLineErrorQuestion question;
        question.breakAllowed = c.breakAllowed;
        question.reply = c.reply;
        question.closedWithOk = c.ok;
        engine.TreatUnknownAsText = true; // a check starts by clearing it
        MemoryEditor editor(documentWithBadLines());
        // The check changes this variable: a caller has to go on with the value it leaves, because
        // deletions shorten the range.
        int last = 100;
        EXPECT_EQ(CheckSubtitleLines(engine, editor, 0, last, nullptr, c.allowTreatAsText), c.result);
        EXPECT_EQ(question.askedLines, QList<int>{10}); // asked once, at the first bad line
        EXPECT_EQ(question.preselected, c.preselected);
        EXPECT_EQ(question.offeredBreak, c.breakAllowed);
        EXPECT_EQ(question.offeredTreatAsText, c.allowTreatAsText);
        EXPECT_EQ(last, c.last);
        EXPECT_EQ(editor.lineCount(), c.last);
        EXPECT_EQ(engine.TreatUnknownAsText, c.treatAsText);
        if (c.last < 100) {
            for (const QString& line : editor.lines())
                EXPECT_FALSE(line.startsWith("bad"));
        }
    }
}

// The range end is exclusive, so indexes 0 to 4 are checked and the bad line at 5 stays. Three
// lines go, and 5 becomes 2. The two bad lines side by side matter: after a deletion the next line
// moves into the same index and must be looked at before moving on.
TEST(LineCheck, DeletingShiftsTheRangeEndAndStopsThere)
{
    EngineContext engine;
    ScriptedLineErrorQuestion question;
    question.reply = LineErrorAnswer::Delete;
    MemoryEditor editor({"{1}{}a", "bad", "bad", "{2}{}b", "bad", "bad after the range"});
    int last = 5;
    EXPECT_TRUE(CheckSubtitleLines(engine, editor, 0, last, nullptr, false));
    EXPECT_EQ(last, 2);
    EXPECT_EQ(editor.lines(), (QStringList{"{1}{}a", "{2}{}b", "bad after the range"}));
}

TEST(LineCheck, BreakLeavesTheLineSelectedElseTheCaretReturns)
{
    const struct {
        LineErrorAnswer reply;
        bool ok;
        bool editorWasHidden;
        EditorPos caret;
        EditorPos anchor;
    } cases[] = {
        {LineErrorAnswer::Break, true, false, {1, 11}, {7, 11}},
        {LineErrorAnswer::Break, true, true, {1, 11}, {1, 11}},
        {LineErrorAnswer::Break, false, false, {2, 3}, {2, 3}},
        {LineErrorAnswer::Ignore, true, false, {2, 3}, {2, 3}},
    };
    for (const auto& c : cases) {
        EngineContext engine;
        ScriptedLineErrorQuestion question;
        question.reply = c.reply;
        question.closedWithOk = c.ok;
        question.editorWasHidden = c.editorWasHidden;
        MemoryEditor editor(documentWithBadLines());
        editor.setCaret({2, 3});
        editor.setRedrawFrozen(true);
        int last = 100;
        CheckSubtitleLines(engine, editor, 0, last, nullptr, false);
        EXPECT_EQ(editor.caret(), c.caret);
        EXPECT_EQ(editor.selectionAnchor(), c.anchor);
        // The caller froze the redraw before the check and must find it frozen afterwards,
        // whatever the answer was.
        EXPECT_TRUE(editor.redrawFrozen());
    }
}

TEST(LineCheck, RedrawIsOnOnlyWhileAsking)
{
    EngineContext engine;
    // The freeze is lifted only during the question and is back once the check returns, so its
    // state has to be noted from inside Ask. The flag starts as true so that the test fails if no
    // question is asked.
    struct Watching : ScriptedLineErrorQuestion {
        MemoryEditor* editor = nullptr;
        bool frozenWhileAsking = true;
        bool Ask(int line, bool t, bool b, LineErrorAnswer& answer) override
        {
            frozenWhileAsking = editor->redrawFrozen();
            return ScriptedLineErrorQuestion::Ask(line, t, b, answer);
        }
    } question;
    MemoryEditor editor(documentWithBadLines());
    // Has to be set before the check, because Ask follows this pointer.
    question.editor = &editor;
    question.reply = LineErrorAnswer::Ignore;
    editor.setRedrawFrozen(true);
    int last = 100;
    CheckSubtitleLines(engine, editor, 0, last, nullptr, false);
    EXPECT_FALSE(question.frozenWhileAsking);
    EXPECT_TRUE(editor.redrawFrozen());
}

TEST(LineCheck, CleanRangeAsksNothingAndShowsProgressInRed)
{
    EngineContext engine;
    ScriptedLineErrorQuestion question;
    RecordingProgress progress;
    QStringList lines = documentWithBadLines();
    lines[10] = "";
    MemoryEditor editor(lines);
    editor.setRedrawFrozen(true);
    editor.setCaret({2, 3});
    int last = 25;
    EXPECT_TRUE(CheckSubtitleLines(engine, editor, 5, last, &progress, false));
    EXPECT_TRUE(question.askedLines.isEmpty());
    EXPECT_EQ(progress.texts, (QStringList{"25 %", "75 %"}));
    EXPECT_EQ(progress.colours, (QList<quint32>{0x0000FF, 0x0000FF}));
    EXPECT_TRUE(editor.redrawFrozen());
    EXPECT_EQ(editor.caret(), (EditorPos{2, 3}));
}

TEST(LineCheck, SsaHeaderLinesAreNotChecked)
{
    EngineContext engine;
    ScriptedLineErrorQuestion question;
    QStringList lines;
    for (int i = 0; i < 10; ++i)
        lines << QStringLiteral("header %1").arg(i);
    lines << "Dialogue: 0,0:00:01.00,0:00:02.00,x" << "bad";
    // Fields are counted from 0 between the commas: the layer part is 0, then come start, end and
    // text.
    engine.Ssa.StartField = 1;
    engine.Ssa.EndField = 2;
    engine.Ssa.TextField = 3;
    engine.Ssa.FirstDialogueLine = 10;
    MemoryEditor editor(lines);
    int last = 12;
    engine.SubtitleFormat = FormatMicroDvd;
    question.reply = LineErrorAnswer::Ignore;
    CheckSubtitleLines(engine, editor, 0, last, nullptr, false);
    EXPECT_EQ(question.askedLines, QList<int>{0});
    engine.SubtitleFormat = FormatSsa;
    CheckSubtitleLines(engine, editor, 0, last, nullptr, false);
    EXPECT_EQ(question.askedLines, (QList<int>{0, 11}));
}

// With nobody to ask, a bad line acts like Break: the result is false and the range end stays,
// even though treating lines as text is allowed.
TEST(LineCheck, WithoutAQuestionTheCheckBreaksOff)
{
    EngineContext engine;
    MemoryEditor editor(documentWithBadLines());
    int last = 100;
    EXPECT_FALSE(CheckSubtitleLines(engine, editor, 0, last, nullptr, true));
    EXPECT_EQ(last, 100);
    // Set by hand, because the check before it has cleared the flag and the reset would otherwise
    // have nothing to do.
    engine.TreatUnknownAsText = true;
    ResetTreatAsTextFlag(engine);
    EXPECT_FALSE(engine.TreatUnknownAsText);
}

} // namespace

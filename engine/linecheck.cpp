/*
 * Walks a range of lines and asks about the first one that is no subtitle; the answer then rules
 * the rest of the range. Treating lines as text sets a flag in the engine context that outlasts
 * the check, so the operation that uses it must reset it afterwards.
 */
#include "engine/linecheck.h"

#include "engine/enginehost.h"
#include "engine/ssaline.h"
#include "engine/subtitleline.h"

namespace {

// Borrowed, never deleted here: the object must outlive its use or be replaced by null first.
LineErrorQuestion* installedQuestion = nullptr;

// Shows the line selected in the editor and asks about it; the answer is left in `answer`.
void askAboutLine(EditorInterface& editor, int line, bool allowTreatAsText, LineErrorAnswer& answer)
{
    const bool wasFrozen = editor.redrawFrozen();
    editor.setRedrawFrozen(false);
    const EditorPos caret = editor.caret();
    SetEditorCaret(editor, line, 0);
    editor.moveToLineEnd();
    editor.selectToLineStart();

    bool ok = false;
    if (installedQuestion) {
        const bool breakAllowed = installedQuestion->BreakAllowed();
        if (!breakAllowed)
            answer = LineErrorAnswer::Ignore;
        ok = installedQuestion->Ask(line, allowTreatAsText, breakAllowed, answer);
        if (answer == LineErrorAnswer::ChangeToo && !allowTreatAsText)
            answer = LineErrorAnswer::Ignore;
    }
    // A Break without OK also puts the caret back, though the check still ends.
    if (ok && answer == LineErrorAnswer::Break) {
        if (installedQuestion->RevealEditor())
            SetEditorCaret(editor, line, 0);
    } else {
        editor.setCaret(caret);
    }
    editor.setRedrawFrozen(wasFrozen);
}

} // namespace

void ResetTreatAsTextFlag(EngineContext& engine)
{
    engine.TreatUnknownAsText = false;
}

void SetLineErrorQuestion(LineErrorQuestion* question)
{
    installedQuestion = question;
}

bool CheckSubtitleLines(EngineContext& engine, EditorInterface& editor, int first, int& last, ProgressSink* statusBar,
                        bool allowTreatAsText)
{
    engine.TreatUnknownAsText = false;
    // Break doubles as "not asked yet", because a real Break returns at once.
    LineErrorAnswer answer = LineErrorAnswer::Break;
    int i = first;
    if (engine.SubtitleFormat == FormatSsa)
        i = qMax(i, engine.Ssa.FirstDialogueLine);
    while (i < last) {
        if (i % 10 == 0)
            ShowProgressPercent(statusBar, i - first, last - first, ProgressColourRed);
        if (IsSubtitleLine(engine, editor.line(i))) {
            ++i;
            continue;
        }
        if (answer == LineErrorAnswer::Break) {
            askAboutLine(editor, i, allowTreatAsText, answer);
            if (answer == LineErrorAnswer::Break)
                return false;
            if (answer == LineErrorAnswer::ChangeToo) {
                engine.TreatUnknownAsText = true;
                return true;
            }
        }
        // Ignoring needs no further checks, so the walk can end here.
        if (answer == LineErrorAnswer::Ignore)
            break;
        // Delete: the next line moves up into place i.
        if (!DeleteEditorLine(editor, i))
            break;
        --last;
    }
    return true;
}

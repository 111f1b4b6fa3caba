// Text search and replacement in the subtitle editor through the non-modal Find and
// Replace dialogs, the subtitle finders, and the Find next command, which repeats the
// last search of any kind.
#include "mainwindow/findcommands.h"

#include "engine/enginehost.h"
#include "engine/finders.h"
#include "engine/textsearch.h"
#include "language/langstr.h"
#include "mainwindow/bulkoperation.h"
#include "mainwindow/dialogs/dialognumbers.h"
#include "mainwindow/dialogs/findreplacedialog.h"
#include "mainwindow/dialogs/formpytanie07znajdzprzerwe.h"
#include "mainwindow/dialogs/formpytanie10znajdzszybkinapis.h"
#include "mainwindow/dialogs/formpytanie15znajdzdlugasublinie.h"
#include "mainwindow/formtavimor.h"
#include "mainwindow/moviesession.h"
#include "mainwindow/subtitleeditor.h"
#include "mainwindow/waitcursor.h"
#include "settings/tappinfo.h"
#include "settings/tini.h"

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>

namespace {

// The copy, paste and cut items whose keys the find dialogs' edit boxes need.
const struct {
    // The object name by which setClipboardKeys finds the action in the window.
    const char* name;
    // Also the keys given back when a dialog closes, so any other shortcut these items had by then
    // is replaced by this one.
    const char* keys;
} clipboardItems[] = {{"TBXKopiuj1", "Ctrl+C"}, {"TBXWklej1", "Ctrl+V"}, {"TBXWytnij1", "Ctrl+X"}};

} // namespace

// Takes the window it works for from the frame, and leaves the dialogs to be made at first use.
// The finders come in pairs: an Ask method stores the user's answer in the application settings
// and calls its Continue method, which searches from the caret with the stored answer. Each search
// notes its kind in m_lastKind, from which FindNext picks what to repeat.
FindCommands::FindCommands(CommandContext context, FrameRateCommands& rates, BulkOperationFrame& frame,
                           DialogHandlers dialogHandlers)
    : m_context(context)
    , m_rates(rates)
    , m_frame(frame)
    , m_window(frame.Host())
    , m_dialogHandlers(std::move(dialogHandlers))
{
}

// --- The Find and Replace dialogs ----------------------------------------------------------

void FindCommands::ensureDialogs()
{
    // Both dialogs are made together, so one pointer answers for the two.
    if (m_find)
        return;
    m_find = new TFindReplaceDialog(TFindReplaceDialog::Kind::Find, &m_context.window);
    m_replace = new TFindReplaceDialog(TFindReplaceDialog::Kind::Replace, &m_context.window);
    // The dialogs' events reach the window's handlers.
    const DialogHandlers& h = m_dialogHandlers;
    for (TFindReplaceDialog* dialog : {m_find, m_replace}) {
        QObject::connect(dialog, &TFindReplaceDialog::shown, dialog, h.shown);
        QObject::connect(dialog, &TFindReplaceDialog::closing, dialog, h.closing);
    }
    // The two dialogs search through different handlers: an unsuccessful search from the Replace
    // dialog also reports the count of replacements.
    QObject::connect(m_find, &TFindReplaceDialog::findNext, m_find, h.findNext);
    QObject::connect(m_replace, &TFindReplaceDialog::findNext, m_replace, h.replaceFindNext);
    QObject::connect(m_replace, &TFindReplaceDialog::replace, m_replace, h.replace);
    QObject::connect(m_replace, &TFindReplaceDialog::replaceAll, m_replace, h.replaceAll);
}

// Off gives the items an empty key sequence, on gives them the keys of the table. An item the
// window does not have is passed over. Each switching off needs a later switching on, which
// DialogClosed does.
void FindCommands::setClipboardKeys(bool on)
{
    for (const auto& item : clipboardItems)
        if (auto* action = m_context.window.findChild<QAction*>(QLatin1String(item.name)))
            action->setShortcut(on ? QKeySequence(QLatin1String(item.keys)) : QKeySequence());
}

void FindCommands::OpenDialog(bool replace)
{
    // Leaves before the clipboard keys are taken away; otherwise they would be gone with no dialog
    // whose closing brings them back.
    if (m_context.app.ModalCount != 0)
        return;
    ensureDialogs();
    // Ctrl+C, Ctrl+V and Ctrl+X reach the dialog's edit boxes meanwhile.
    setClipboardKeys(false);
    TFindReplaceDialog* dialog = replace ? m_replace : m_find;
    // Made once, the dialogs take the language in use at every opening.
    dialog->ApplyFormLanguage(m_context.settings.LanguageFile);
    dialog->show();
    // For a dialog already on screen show() changes nothing; these two bring it to the front and
    // give it the keyboard.
    dialog->raise();
    dialog->activateWindow();
}

// Starts the count anew, so a report never includes replacements from an earlier showing.
void FindCommands::DialogShown()
{
    // The dialog counts itself as a modal window while shown; the editor shows its
    // selection also without the focus.
    m_replacedCount = 0;
}

void FindCommands::DialogClosed()
{
    setClipboardKeys(true);
    m_window.focusEditor();
}

void FindCommands::FindText()
{
    ensureDialogs();
    // Carries the text over, so the Replace dialog offers it when opened next.
    m_replace->setFindText(m_find->findText());
    if (!FindTextForward(m_context.editor, m_find->findText(), m_find->options()))
        m_context.app.MessageBox(LangStr[LangId::SearchingComplete], LangStr[LangId::CaptionInformation],
                                 MsgBox::IconInformation);
    // Noted whether or not the text was found, so FindNext repeats this search either way.
    m_lastKind = Kind::Text;
}

bool FindCommands::searchFromReplaceDialog()
{
    ensureDialogs();
    // FindNext repeats a text search through FindText, which reads the Find dialog, so the text
    // has to be there too. The options are not copied: the repeated search uses those of the Find
    // dialog.
    m_find->setFindText(m_replace->findText());
    m_lastKind = Kind::Text;
    return FindTextForward(m_context.editor, m_replace->findText(), m_replace->options());
}

// Tells that the search reached its end, with the count on a second line when there were
// replacements: after 3 the line ends in 3, after none it is left out. The count covers all
// replacements since the dialog was shown or since the last report.
void FindCommands::reportReplaceEnd()
{
    QString text = LangStr[LangId::SearchingComplete];
    if (m_replacedCount >= 1)
        text += u'\n' + LangStr[LangId::ReplacedCounter] + u' ' + QString::number(m_replacedCount);
    m_replacedCount = 0;
    m_context.app.MessageBox(text, LangStr[LangId::CaptionInformation], MsgBox::IconInformation);
}

void FindCommands::FindFromReplaceDialog()
{
    if (!searchFromReplaceDialog())
        reportReplaceEnd();
}

bool FindCommands::replaceMatchingSelection()
{
    // Only a selection that is the text to find is replaced; any other stays.
    if (!SelectionMatches(m_context.editor, m_replace->findText(), m_replace->options()))
        return false;
    ReplaceSelection(m_context.editor, m_replace->replaceText());
    ++m_replacedCount;
    return true;
}

// Replaces the selection if it matches, then finds the next match. With two matches and nothing
// selected, the first click only selects the first, the second replaces it and selects the other,
// and the third replaces that, finds no more and reports 2.
void FindCommands::ReplaceOne()
{
    ensureDialogs();
    replaceMatchingSelection();
    FindFromReplaceDialog();
}

void FindCommands::ReplaceAll()
{
    ensureDialogs();
    SubtitleEditor& editor = m_context.editor;
    // One undo step, one repaint and one run of the change handler for all of them; the
    // loop goes on behind each replacement, so a replacement holding the text to find
    // is not found again.
    const bool wasRunning = m_frame.Running();
    // Both former states are kept and put back at the end, so a run inside another bulk operation
    // does not end that one's state early.
    const bool wasFrozen = editor.redrawFrozen();
    m_frame.SetRunning(true);
    editor.setRedrawFrozen(true);
    editor.beginUndoBlock();
    // A match already selected is replaced before the loop, which begins by searching and would
    // move on from it.
    replaceMatchingSelection();
    // Each match found becomes the selection, which is then compared again with the same text and
    // options before it is replaced.
    while (searchFromReplaceDialog())
        replaceMatchingSelection();
    editor.endUndoBlock();
    editor.setRedrawFrozen(wasFrozen);
    m_frame.SetRunning(wasRunning);
    // Called once by hand, after the frame's running state is back to what it was, so the handler
    // sees the finished text and the former state.
    m_window.editorChanged();
    reportReplaceEnd();
}

// --- The subtitle finders ----------------------------------------------------------------

void FindCommands::finderDone(bool caretToLineStart)
{
    m_window.focusEditor();
    SubtitleEditor& editor = m_context.editor;
    if (caretToLineStart && !editor.hasSelection())
        editor.setCaret({1, editor.caret().line});
}

void FindCommands::AskFastSubtitleSearch()
{
    // The rate is needed before the dialog opens, because the dialog is shown with it. The
    // Continue method asks again, as FindNext enters there directly.
    if (!m_rates.EnsureFrameRate())
        return;
    TAppInfo& app = m_context.app;
    TFormPytanie10ZnajdzSzybkiNapis dialog(&m_context.window);
    dialog.ApplyFormLanguage(m_context.settings.LanguageFile);
    dialog.EditBreakSec->setText(app.QuickSubtitleTime);
    dialog.CheckBoxNa30->setChecked(app.QuickSubtitleFor30);
    if (dialog.ShowModalWithFps(m_context.movie.Fps) != ModalResult::Ok)
        return;
    // Kept as typed and turned into a number only when the search runs. A cancelled dialog gets no
    // further than the return above, so the former values and the last kind of search stay.
    app.QuickSubtitleTime = dialog.EditBreakSec->text();
    app.QuickSubtitleFor30 = dialog.CheckBoxNa30->isChecked();
    ContinueFastSubtitleSearch();
}

void FindCommands::AskLongRowSearch()
{
    // No frame rate is asked for here: the search for long rows works on a length, not on times.
    TFormPytanie15ZnajdzDlugaSublinie dialog(&m_context.window);
    dialog.ApplyFormLanguage(m_context.settings.LanguageFile);
    dialog.EditSublineLength->setText(m_context.app.FindLongSublineLengtg);
    if (dialog.ShowModal() != ModalResult::Ok)
        return;
    m_context.app.FindLongSublineLengtg = dialog.EditSublineLength->text();
    ContinueLongRowSearch();
}

void FindCommands::AskGapSearch()
{
    if (!m_rates.EnsureFrameRate())
        return;
    TFormPytanie07ZnajdzPrzerwe dialog(&m_context.window);
    dialog.ApplyFormLanguage(m_context.settings.LanguageFile);
    dialog.EditBreakSec->setText(m_context.app.BreakFindValue);
    if (dialog.ShowModalWithFps(m_context.movie.Fps) != ModalResult::Ok)
        return;
    m_context.app.BreakFindValue = dialog.EditBreakSec->text();
    ContinueGapSearch();
}

void FindCommands::ContinueFastSubtitleSearch()
{
    if (!m_rates.EnsureFrameRate())
        return;
    SubtitleEditor& editor = m_context.editor;
    {
        // The inner block ends the wait cursor before finderDone gives the focus back.
        const WaitCursor wait;
        FindFastSubtitle(m_context.engine, editor, m_context.movie.Fps, ReadDecimal(m_context.app.QuickSubtitleTime),
                         editor.caret().line - 1, editor.lineCount(), m_context.app.QuickSubtitleFor30);
    }
    finderDone(true);
    // Reached whatever the search found. A refused frame rate returns earlier and leaves the
    // former kind for FindNext.
    m_lastKind = Kind::BriefSubtitle;
}

void FindCommands::ContinueGapSearch()
{
    if (!m_rates.EnsureFrameRate())
        return;
    SubtitleEditor& editor = m_context.editor;
    {
        const WaitCursor wait;
        FindSubtitleGap(m_context.engine, editor, m_context.movie.Fps, ReadDecimal(m_context.app.BreakFindValue),
                        editor.caret().line - 1, editor.lineCount());
    }
    finderDone(true);
    m_lastKind = Kind::Gap;
}

void FindCommands::ContinueLongRowSearch()
{
    SubtitleEditor& editor = m_context.editor;
    {
        const WaitCursor wait;
        const EditorPos caret = editor.caret();
        FindLongRow(m_context.engine, editor, ReadLeadingWhole(m_context.app.FindLongSublineLengtg), caret.column - 1,
                    caret.line - 1, editor.lineCount());
    }
    // The caret keeps its column, since the next search starts from that column and not from the
    // start of the line.
    finderDone(false);
    m_lastKind = Kind::LongRow;
}

void FindCommands::FindUnsorted()
{
    if (!m_rates.EnsureFrameRate())
        return;
    SubtitleEditor& editor = m_context.editor;
    {
        const WaitCursor wait;
        // The caret's own subtitle is the first one read, so the first one that can be found
        // out of order is the line right below the caret.
        const int caretLine = editor.caret().line - 1;
        if (FindUnsortedSubtitle(m_context.engine, editor, m_context.movie.Fps, caretLine - 1, editor.lineCount()))
            editor.setCaret({1, editor.caret().line + 1});
    }
    finderDone(false);
    m_lastKind = Kind::Unsorted;
}

// Repeats the last search with its stored values and without asking again; before any search it
// opens the Find dialog instead. The search for unsorted subtitles has no value to ask for, so its
// command is repeated as it is.
void FindCommands::FindNext()
{
    switch (m_lastKind) {
    case Kind::None:
        OpenDialog(false);
        break;
    case Kind::Text:
        FindText();
        break;
    case Kind::BriefSubtitle:
        ContinueFastSubtitleSearch();
        break;
    case Kind::Gap:
        ContinueGapSearch();
        break;
    case Kind::Unsorted:
        FindUnsorted();
        break;
    case Kind::LongRow:
        ContinueLongRowSearch();
        break;
    }
}

// --- The window's handlers -----------------------------------------------------------------

void TFormTavimor::ZnajdzTekst1Click()
{
    if (!Screen.FullScreen)
        Finds->OpenDialog(false);
}

void TFormTavimor::ZnajdzZamien1Click()
{
    if (!Screen.FullScreen)
        Finds->OpenDialog(true);
}

void TFormTavimor::FindShow()
{
    Finds->DialogShown();
}

void TFormTavimor::FindClose()
{
    Finds->DialogClosed();
}

void TFormTavimor::FindFind()
{
    Finds->FindText();
}

void TFormTavimor::ReplaceFind()
{
    Finds->FindFromReplaceDialog();
}

void TFormTavimor::ReplaceReplace()
{
    Finds->ReplaceOne();
}

void TFormTavimor::ReplaceAll()
{
    Finds->ReplaceAll();
}

void TFormTavimor::Znajdznastepny1Click()
{
    // The handler checks the item's state itself, so a call that does not come through the item is
    // refused as well while the item is disabled. A window without the item counts as enabled.
    const auto* item = findChild<QAction*>(QStringLiteral("TBXZnajdznastepny1"));
    if ((item && !item->isEnabled()) || Screen.FullScreen)
        return;
    Finds->FindNext();
}

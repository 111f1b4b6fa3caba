// The subtitle editor's editing commands: undo and redo with the editor's redraw frozen,
// the clipboard, the italic toggle of one display row, the four subtitle finders with
// the memory of the last search that Find next repeats, and the enabling of the items
// that depend on the editor.
#include "mainwindow/formtavimor.h"

#include "engine/enginehost.h"
#include "engine/finders.h"
#include "engine/rows.h"
#include "engine/subtitleline.h"
#include "mainwindow/dialogs/dialognumbers.h"
#include "mainwindow/dialogs/formpytanie07znajdzprzerwe.h"
#include "mainwindow/dialogs/formpytanie10znajdzszybkinapis.h"
#include "mainwindow/dialogs/formpytanie15znajdzdlugasublinie.h"
#include "mainwindow/globals.h"
#include "mainwindow/subtitleeditor.h"
#include "mainwindow/waitcursor.h"
#include "settings/tappinfo.h"

#include <QAction>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <algorithm>

// --- Items that depend on the editor ---------------------------------------------------

void TFormTavimor::EnableEditorCommands(bool enable)
{
    // The editor-dependent rows of the action table follow the editor area through their
    // conditions (shown, a movie loaded, the document modified, undo and redo possible);
    // every caller passes whether the area is shown.
    UpdateActionStates();
    if (enable)
        UpdateUndoRedoCommands();
}

void TFormTavimor::UpdateUndoRedoCommands()
{
    UpdateActionStates();
}

bool TFormTavimor::editorKeyIsWindowShortcut(const QKeyEvent& key) const
{
    return windowItemOfKeys(QKeySequence(key.keyCombination()), true) != nullptr;
}

// --- Undo and redo -----------------------------------------------------------------------

void TFormTavimor::FreezeEditorRedraw()
{
    SynEdit->setRedrawFrozen(true);
    BulkOperationRunning = true;
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

void TFormTavimor::ThawEditorRedraw()
{
    SynEdit->setRedrawFrozen(false);
    QApplication::restoreOverrideCursor();
    BulkOperationRunning = false;
    SynEdit->viewport()->update();
    update();
    ResyncSubtitles = true;
    UpdateUndoRedoCommands();
    SynEditChange();
}

void TFormTavimor::Cofnij1Click()
{
    if (Screen.FullScreen)
        return;
    FreezeEditorRedraw();
    SynEdit->undo();
    ThawEditorRedraw();
}

void TFormTavimor::Przywroc1Click()
{
    if (Screen.FullScreen)
        return;
    // The view stays where it was instead of jumping to the redone change.
    const int top = SynEdit->topLine();
    const EditorPos caret = SynEdit->caret();
    FreezeEditorRedraw();
    SynEdit->redo();
    SynEdit->setCaret(caret);
    SynEdit->setTopLine(top);
    ThawEditorRedraw();
}

// --- Clipboard ---------------------------------------------------------------------------

bool TFormTavimor::clipboardAllowed() const
{
    return AppInfo->ModalCount == 0 && !Screen.FullScreen;
}

void TFormTavimor::Kopiuj1Click()
{
    if (clipboardAllowed())
        SynEdit->copy();
}

void TFormTavimor::Wklej1Click()
{
    if (clipboardAllowed())
        SynEdit->paste();
}

void TFormTavimor::Wytnij1Click()
{
    if (clipboardAllowed())
        SynEdit->cut();
}

// --- Italic toggle -----------------------------------------------------------------------

void TFormTavimor::Kursywa1Click()
{
    if (Screen.FullScreen)
        return;
    const EditorPos caret = SynEdit->caret();
    const QString line = SynEdit->line(caret.line - 1);
    if (caret.column > line.size() + 1 || !IsSubtitleLine(Engine, line)) {
        EngineBeep();
        return;
    }
    const double fps = Movie.Fps == 0 ? 25.0 : Movie.Fps;
    int code;
    double start, end;
    QString text;
    ParseSubtitleLine(Engine, line, fps, code, start, end, text);
    if (text.isEmpty()) {
        EngineBeep();
        return;
    }
    const int offset = caret.column - 1 - int(line.size() - text.size());
    if (offset < 0) { // the caret stands in the timing part
        EngineBeep();
        return;
    }
    QString toggled;
    int column = caret.column;
    if (ToggleRowItalic(text, offset, toggled))
        ++column;
    else if (offset > 0)
        --column;
    QString written;
    putline(Engine, code, fps, start, end, toggled, written);
    {
        EditorUndoBlock undo(*SynEdit);
        ReplaceEditorLine(*SynEdit, written, caret.line - 1);
    }
    SynEdit->setCaret({column, caret.line});
}

// --- Finders -----------------------------------------------------------------------------

void TFormTavimor::finderDone(bool caretToLineStart)
{
    FocusSubtitleEditor();
    if (caretToLineStart && !SynEdit->hasSelection())
        SynEdit->setCaret({1, SynEdit->caret().line});
}

void TFormTavimor::Znajdszybkinapis1Click()
{
    if (Screen.FullScreen || !EnsureFrameRate())
        return;
    TFormPytanie10ZnajdzSzybkiNapis dialog(this);
    dialog.ApplyFormLanguage(Ini.LanguageFile);
    dialog.EditBreakSec->setText(AppInfo->QuickSubtitleTime);
    dialog.CheckBoxNa30->setChecked(AppInfo->QuickSubtitleFor30);
    if (dialog.ShowModalWithFps(Movie.Fps) != ModalResult::Ok)
        return;
    AppInfo->QuickSubtitleTime = dialog.EditBreakSec->text();
    AppInfo->QuickSubtitleFor30 = dialog.CheckBoxNa30->isChecked();
    ContinueFastSubtitleSearch();
}

void TFormTavimor::ZnajdzDlugiWiersz1Click()
{
    if (Screen.FullScreen)
        return;
    TFormPytanie15ZnajdzDlugaSublinie dialog(this);
    dialog.ApplyFormLanguage(Ini.LanguageFile);
    dialog.EditSublineLength->setText(AppInfo->FindLongSublineLengtg);
    if (dialog.ShowModal() != ModalResult::Ok)
        return;
    AppInfo->FindLongSublineLengtg = dialog.EditSublineLength->text();
    ContinueLongRowSearch();
}

void TFormTavimor::Znajdd1Click()
{
    if (Screen.FullScreen || !EnsureFrameRate())
        return;
    TFormPytanie07ZnajdzPrzerwe dialog(this);
    dialog.ApplyFormLanguage(Ini.LanguageFile);
    dialog.EditBreakSec->setText(AppInfo->BreakFindValue);
    if (dialog.ShowModalWithFps(Movie.Fps) != ModalResult::Ok)
        return;
    AppInfo->BreakFindValue = dialog.EditBreakSec->text();
    ContinueGapSearch();
}

void TFormTavimor::ContinueFastSubtitleSearch()
{
    if (!EnsureFrameRate())
        return;
    {
        const WaitCursor wait;
        FindFastSubtitle(Engine, *SynEdit, Movie.Fps, ReadDecimal(AppInfo->QuickSubtitleTime),
                         SynEdit->caret().line - 1, SynEdit->lineCount(), AppInfo->QuickSubtitleFor30);
    }
    finderDone(true);
    LastFindKind = 2;
}

void TFormTavimor::ContinueGapSearch()
{
    if (!EnsureFrameRate())
        return;
    {
        const WaitCursor wait;
        FindSubtitleGap(Engine, *SynEdit, Movie.Fps, ReadDecimal(AppInfo->BreakFindValue), SynEdit->caret().line - 1,
                        SynEdit->lineCount());
    }
    finderDone(true);
    LastFindKind = 3;
}

void TFormTavimor::ContinueLongRowSearch()
{
    {
        const WaitCursor wait;
        const EditorPos caret = SynEdit->caret();
        FindLongRow(Engine, *SynEdit, ReadLeadingWhole(AppInfo->FindLongSublineLengtg), caret.column - 1,
                    caret.line - 1, SynEdit->lineCount());
    }
    finderDone(false);
    LastFindKind = 5;
}

void TFormTavimor::ZnajdNieposort1Click()
{
    if (Screen.FullScreen || !EnsureFrameRate())
        return;
    {
        const WaitCursor wait;
        // A display time cut to 0 at the next start: that subtitle starts no later.
        if (FindFastSubtitle(Engine, *SynEdit, Movie.Fps, 0, SynEdit->caret().line - 1, SynEdit->lineCount(), false))
            SynEdit->setCaret({1, SynEdit->caret().line + 1});
    }
    finderDone(false);
    LastFindKind = 4;
}

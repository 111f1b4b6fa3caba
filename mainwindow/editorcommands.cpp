// The subtitle editor's editing commands: undo and redo with the editor's redraw frozen,
// the clipboard and the italic toggle of one display row. The subtitle finders' handlers
// call the find commands.
#include "mainwindow/editorcommands.h"

#include "engine/enginehost.h"
#include "engine/rows.h"
#include "engine/subtitleformats.h"
#include "engine/subtitleline.h"
#include "mainwindow/bulkoperation.h"
#include "mainwindow/findcommands.h"
#include "mainwindow/formtavimor.h"
#include "mainwindow/frameratecommands.h"
#include "mainwindow/moviesession.h"
#include "mainwindow/subtitledocument.h"
#include "mainwindow/subtitleeditor.h"
#include "settings/tappinfo.h"

#include <QAction>
#include <QApplication>

// Carries out edits of the subtitle text and keeps the window in step with them. Undo, redo, paste
// and cut read the text's format, change the text and read the format again, so the first reading
// has to come before the edit. Undo and redo also run between a freeze and a thaw, which hold back
// the redraw and then refresh the window once. The italic toggle takes one line apart, changes its
// text and writes it back with the same timing. The window's handlers pass a command on only
// outside full screen.
EditorCommands::EditorCommands(CommandContext context, BulkOperationFrame& frame, FrameRateCommands& rates)
    : m_context(context)
    , m_frame(frame)
    , m_window(frame.Host())
    , m_rates(rates)
{
}

// --- The text's format -------------------------------------------------------------------

int EditorCommands::readTextFormat()
{
    return m_context.document.ReadFormat(m_context.engine, m_context.editor, m_context.movie.Fps);
}

void EditorCommands::followTextFormat(int before)
{
    const int after = readTextFormat();
    // A format code without a line format of its own leaves the default alone, since new lines
    // could not be written in it.
    if (after != before && LineFormatOf(after))
        m_rates.SetDefaultFormat(after);
}

// --- Undo and redo -----------------------------------------------------------------------

void EditorCommands::freezeRedraw()
{
    m_context.editor.setRedrawFrozen(true);
    m_frame.SetRunning(true);
    // Qt stacks override cursors, so each freeze needs exactly one thaw to bring the old cursor
    // back.
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

void EditorCommands::thawRedraw()
{
    m_context.editor.setRedrawFrozen(false);
    QApplication::restoreOverrideCursor();
    // The flag has to be off before the change handler runs below: the editor panels return at
    // once while an operation is running, and the labels and line count would stay as they were.
    m_frame.SetRunning(false);
    m_window.refresh();
    m_window.requestResync();
    // The change handler also sets the Undo and Redo items.
    m_window.editorChanged();
}

void EditorCommands::Undo()
{
    const int format = readTextFormat();
    freezeRedraw();
    m_context.editor.undo();
    followTextFormat(format);
    thawRedraw();
}

void EditorCommands::Redo()
{
    SubtitleEditor& editor = m_context.editor;
    // The view stays where it was instead of jumping to the redone change.
    const int top = editor.topLine();
    const EditorPos caret = editor.caret();
    const int format = readTextFormat();
    freezeRedraw();
    editor.redo();
    // The top line is set after the caret, so it has the last word on the view should placing the
    // caret scroll it.
    editor.setCaret(caret);
    editor.setTopLine(top);
    followTextFormat(format);
    thawRedraw();
}

// --- Clipboard ---------------------------------------------------------------------------

bool EditorCommands::clipboardAllowed() const
{
    // A TavimorDialog counts itself here while it is shown, so the clipboard commands leave the
    // editor alone until it is hidden.
    return m_context.app.ModalCount == 0;
}

void EditorCommands::Copy()
{
    if (clipboardAllowed())
        m_context.editor.copy();
}

void EditorCommands::Paste()
{
    if (!clipboardAllowed())
        return;
    const int format = readTextFormat();
    m_context.editor.paste();
    followTextFormat(format);
}

void EditorCommands::Cut()
{
    if (!clipboardAllowed())
        return;
    const int format = readTextFormat();
    m_context.editor.cut();
    followTextFormat(format);
}

// --- Italic toggle -----------------------------------------------------------------------

void EditorCommands::ToggleItalic()
{
    SubtitleEditor& editor = m_context.editor;
    EngineContext& engine = m_context.engine;
    const EditorPos caret = editor.caret();
    const QString line = editor.line(caret.line - 1);
    // Columns count from 1 and the caret may stand just after the last character, hence size + 1.
    // Further right there is no text to toggle.
    if (caret.column > line.size() + 1 || !IsSubtitleLine(engine, line)) {
        EngineBeep();
        return;
    }
    // Without a movie rate, 25 serves both for reading the line and for writing it back, so the
    // times are converted both ways at one rate.
    const double fps = m_context.movie.Fps == 0 ? 25.0 : m_context.movie.Fps;
    int code;
    double start, end;
    QString text;
    ParseSubtitleLine(engine, line, fps, code, start, end, text);
    if (text.isEmpty()) {
        EngineBeep();
        return;
    }
    // The text is the tail of the line, so the difference in length is the timing part. In a line
    // of 20 characters with 12 of text, column 12 gives 12 - 1 - 8 = 3, just before the text's
    // fourth character.
    const int offset = caret.column - 1 - int(line.size() - text.size());
    if (offset < 0) { // the caret stands in the timing part
        EngineBeep();
        return;
    }
    QString toggled;
    int column = caret.column;
    // The caret shifts one column with the text: right when the toggle returns true, left when it
    // returns false. At offset 0 it stays, because a step left would take it out of the text.
    if (ToggleRowItalic(text, offset, toggled))
        ++column;
    else if (offset > 0)
        --column;
    QString written;
    putline(engine, code, fps, start, end, toggled, written);
    {
        EditorUndoBlock undo(editor);
        ReplaceEditorLine(editor, written, caret.line - 1);
    }
    editor.setCaret({column, caret.line});
}

// --- The window's handlers -----------------------------------------------------------------

void TFormTavimor::Cofnij1Click()
{
    // Full screen is checked here and not in EditorCommands, so code that calls Edits directly has
    // to check it itself.
    if (!Screen.FullScreen)
        Edits->Undo();
}

void TFormTavimor::Przywroc1Click()
{
    if (!Screen.FullScreen)
        Edits->Redo();
}

// Copy, paste and cut are refused in full screen too.
void TFormTavimor::Kopiuj1Click()
{
    if (!Screen.FullScreen)
        Edits->Copy();
}

void TFormTavimor::Wklej1Click()
{
    if (!Screen.FullScreen)
        Edits->Paste();
}

void TFormTavimor::Wytnij1Click()
{
    if (!Screen.FullScreen)
        Edits->Cut();
}

void TFormTavimor::Kursywa1Click()
{
    if (!Screen.FullScreen)
        Edits->ToggleItalic();
}

void TFormTavimor::Znajdszybkinapis1Click()
{
    if (!Screen.FullScreen)
        Finds->AskFastSubtitleSearch();
}

void TFormTavimor::ZnajdzDlugiWiersz1Click()
{
    if (!Screen.FullScreen)
        Finds->AskLongRowSearch();
}

void TFormTavimor::Znajdd1Click()
{
    if (!Screen.FullScreen)
        Finds->AskGapSearch();
}

void TFormTavimor::ZnajdNieposort1Click()
{
    if (!Screen.FullScreen)
        Finds->FindUnsorted();
}

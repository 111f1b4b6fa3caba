// The subtitle editor's editing commands.
#include "mainwindow/formtavimor.h"

void TFormTavimor::EnableEditorCommands(bool)
{
    // Seam: filled by the editing commands.
}

void TFormTavimor::UpdateUndoRedoCommands()
{
    // Seam: filled by the editing commands (undo and redo).
}

void TFormTavimor::ContinueFastSubtitleSearch()
{
    // Seam: filled by the finder commands.
}

void TFormTavimor::ContinueGapSearch()
{
    // Seam: filled by the finder commands.
}

void TFormTavimor::ContinueLongRowSearch()
{
    // Seam: filled by the finder commands.
}

void TFormTavimor::ZnajdNieposort1Click()
{
    // Seam: filled by the finder commands.
}

// The subtitle editor's events in the main window: the status labels under the editor,
// the change handler and the colours of the lines (the work is the object EditorArea,
// editorpanels.h).
#include "mainwindow/formtavimor.h"

#include "engine/editorstatus.h"

void TFormTavimor::SynEditStatusChange()
{
    EditorArea->ShowStatus();
}

void TFormTavimor::SynEditChange()
{
    EditorArea->EditorChanged();
}

std::optional<LineColours> TFormTavimor::SynEditSpecialLineColors(int line)
{
    return EditorArea->LineColoursOf(line);
}

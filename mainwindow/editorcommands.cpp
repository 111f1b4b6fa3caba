// The subtitle editor's handlers and editing commands.
#include "mainwindow/formtavimor.h"

void TFormTavimor::SynEditChange()
{
    // Seam: filled by the editor's handlers.
}

void TFormTavimor::EnableEditorCommands(bool)
{
    // Seam: filled by the editing commands.
}

void TFormTavimor::SynEditStatusChange()
{
    // Seam: filled by the editor's handlers.
}

void TFormTavimor::ZnajdzTekst1Click()
{
    // Seam: filled by the find and replace commands.
}

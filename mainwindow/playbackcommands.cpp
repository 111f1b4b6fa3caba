// Playback commands of the main window.
#include "mainwindow/formtavimor.h"

#include "playback/formfsprogress.h"

void TFormTavimor::SelectFullScreenMonitor(int)
{
    // Full screen is not built yet.
}

void TFormTavimor::SetFileSortOrder(int)
{
    // Folder playback is not built yet.
}

void TFormTavimor::SetProgressFontSize(int size)
{
    if (FormFSProgress)
        FormFSProgress->SetFontSize(size);
}

void TFormTavimor::SetFullScreen(bool, bool)
{
    // Full screen is not built yet.
}

void TFormTavimor::EnablePlayCommands(bool)
{
    // The play items are not built yet.
}

void TFormTavimor::UpdateVolumeControls()
{
    // The volume controls are not built yet.
}

void TFormTavimor::WMMove()
{
    // The windows over the picture follow the player window by themselves.
}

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

void TFormTavimor::ShowAutoTurnOffState(bool)
{
    // The power-off-after-the-movie items are not built yet.
}

void TFormTavimor::ConnectSpeechServer()
{
    // The speech link is not built yet.
}

void TFormTavimor::SpeechStop()
{
    // The speech link is not built yet.
}

void TFormTavimor::CloseSpeechLink()
{
    // The speech link is not built yet.
}

void TFormTavimor::WMMove()
{
    // The windows over the picture follow the player window by themselves.
}

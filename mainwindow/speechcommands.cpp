// Speech: the link with the speech service and the commands that talk.
#include "mainwindow/formtavimor.h"

void TFormTavimor::ConnectSpeechServer()
{
    // Seam: filled by the speech link.
}

void TFormTavimor::SpeechStop()
{
    // Seam: filled by the speech link.
}

void TFormTavimor::CloseSpeechLink()
{
    // Seam: filled by the speech link.
}

void TFormTavimor::TBXItemSpeakClick()
{
    // Seam: filled by the speech link.
}

void TFormTavimor::SpeechPause()
{
    // Seam: filled by the speech link.
}

void TFormTavimor::SpeechResume()
{
    // Seam: filled by the speech link.
}

void TFormTavimor::SpeakText(const QString&)
{
    // Seam: filled by the speech link.
}

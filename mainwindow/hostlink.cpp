// The link with a host program that embeds the player.
#include "mainwindow/formtavimor.h"

void TFormTavimor::SendToHost(int, qint64)
{
    // Seam: filled by the host link.
}

void TFormTavimor::InstallPluginAppMessage()
{
    // Seam: filled by the host link.
}

void TFormTavimor::GreetHost()
{
    // Seam: filled by the host link.
}

// Full screen: the picture over a whole monitor, the cursor and the display modes.
#include "mainwindow/formtavimor.h"

void TFormTavimor::RestoreSavedDisplayMode()
{
    // Seam: filled by the full-screen controller (display modes).
}

void TFormTavimor::ShowMouseCursor()
{
    // Seam: filled by the full-screen controller.
}

void TFormTavimor::HideMouseCursor()
{
    // Seam: filled by the full-screen controller.
}

void TFormTavimor::SelectFullScreenMonitor(int)
{
    // Seam: filled by the full-screen controller.
}

void TFormTavimor::SetFullScreen(bool, bool)
{
    // Seam: filled by the full-screen controller.
}

void TFormTavimor::FreeDisplayModeList()
{
    // Seam: filled by the full-screen controller (display modes).
}

void TFormTavimor::TBXTBFullScreenClick()
{
    // Seam: filled by the full-screen controller.
}

QRect TFormTavimor::BoundsBeforeFullScreen() const
{
    // Seam: filled by the full-screen controller (the bounds it kept when it entered full
    // screen). Until then the window never leaves its own bounds.
    return QRect(pos(), size());
}

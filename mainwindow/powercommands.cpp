// Power actions after the movie.
#include "mainwindow/formtavimor.h"

void TFormTavimor::ShowAutoTurnOffState(bool)
{
    // Seam: filled by the power actions.
}

void TFormTavimor::ShutDownAfterMovie()
{
    // Seam: filled by the power actions.
}

void TFormTavimor::RestartKeepAwakeTimer()
{
    // Seam: filled by keep-awake (its timer starts again after every key).
}

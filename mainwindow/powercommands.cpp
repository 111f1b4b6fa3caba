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

void TFormTavimor::Wyczkomputerposkoczeniufilmu1Click()
{
    // Seam: filled by the power actions.
}

void TFormTavimor::WylacznikCzasowyKompa1Click()
{
    // Seam: filled by the shutdown timer.
}

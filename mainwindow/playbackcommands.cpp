// Playback commands of the main window.
#include "mainwindow/formtavimor.h"

#include "playback/formfsprogress.h"
#include "playback/formplaylista.h"
#include "playback/mediaplayernew.h"

#include <algorithm>
#include <cmath>

void TFormTavimor::SetFileSortOrder(int)
{
    // Seam: filled by folder playback.
}

void TFormTavimor::SetProgressFontSize(int size)
{
    if (FormFSProgress)
        FormFSProgress->SetFontSize(size);
}

void TFormTavimor::EnablePlayCommands(bool)
{
    // Seam: filled by the play items.
}

void TFormTavimor::UpdateVolumeControls()
{
    // Seam: filled by the volume controls.
}

void TFormTavimor::WMMove()
{
    // The windows over the picture follow the player window by themselves.
}

void TFormTavimor::SetPlaybackRate(bool, double rate)
{
    // Seam: filled by the slider panel (the speed slider and the announcement).
    if (!isMovieLoaded() || !std::isfinite(rate))
        return;
    Player->SetRate(std::clamp(rate, 0.2, 2.0));
    Ini.VideoPlayingSpeed = Player->Rate();
}

void TFormTavimor::Wczytajnastpnyplikzkatalogu1Click()
{
    if (!FormPlayLista->HasSeveralItems())
        OpenNeighbourFile(true);
    else if (isMovieLoaded())
        FormPlayLista->PlayNext();
    else
        FormPlayLista->SelectNext();
}

void TFormTavimor::Wczytajnastpnyplikzkatalogu2Click()
{
    if (!FormPlayLista->HasSeveralItems())
        OpenNeighbourFile(false);
    else if (isMovieLoaded())
        FormPlayLista->PlayPrevious();
    else
        FormPlayLista->SelectPrevious();
}

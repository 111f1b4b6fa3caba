// Playback commands of the main window.
#include "mainwindow/formtavimor.h"

#include "playback/formfsprogress.h"
#include "playback/mediaplayernew.h"

#include <QAction>
#include <algorithm>
#include <cmath>
#include <utility>

void TFormTavimor::SetFileSortOrder(int order)
{
    // By extension (2), random (3), else by name (1); exactly one item shows as chosen.
    if (order != 2 && order != 3)
        order = 1;
    Ini.FileSortingType = order;
    const std::pair<const char*, int> items[] = {{"TBXSort_Nazwa1", 1}, {"TBXSort_Rozszerzenie1", 2}, {"TBXSort_Losowo1", 3}};
    for (const auto& [name, itemOrder] : items)
        if (QAction* item = Action(QLatin1String(name)))
            item->setChecked(itemOrder == order);
}

void TFormTavimor::SetProgressFontSize(int size)
{
    if (FormFSProgress)
        FormFSProgress->SetFontSize(size);
}

void TFormTavimor::UpdateVolumeControls()
{
    // Seam: filled by the volume controls.
}

void TFormTavimor::SetPlaybackRate(bool, double rate)
{
    // Seam: filled by the slider panel (the speed slider and the announcement).
    if (!isMovieLoaded() || !std::isfinite(rate))
        return;
    Player->SetRate(std::clamp(rate, 0.2, 2.0));
    Ini.VideoPlayingSpeed = Player->Rate();
}

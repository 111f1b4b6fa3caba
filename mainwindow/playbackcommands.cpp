// Playback commands of the main window.
#include "mainwindow/formtavimor.h"

#include "language/langstr.h"
#include "mainwindow/moviecommands.h"
#include "mainwindow/moviewindows.h"
#include "playback/formcontrolpanelcontrols.h"
#include "playback/formfsprogress.h"
#include "playback/kvtrackbar.h"
#include "playback/moviedisplays.h"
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

void TFormTavimor::SetPlaybackRate(bool announce, double rate)
{
    if (!isMovieLoaded() || !std::isfinite(rate))
        return;
    rate = std::clamp(rate, 0.2, 2.0);
    Player->SetRate(rate);
    Ini.VideoPlayingSpeed = Player->Rate();
    // The speed slider follows whatever changed the rate; placing it raises no change.
    if (FormControlPanelControls) {
        FormControlPanelControls->KVTrackBarSpeed->setPos(int(Ini.VideoPlayingSpeed * 1000 + 0.5));
        FormControlPanelControls->update();
    }
    if (announce)
        Movies->Windows().showInfo(LangStr[LangId::MsgPlayingSpeed] + u' ' + QString::number(int(rate * 100 + 0.5)) + u'%',
                          MovieMessageColour);
}

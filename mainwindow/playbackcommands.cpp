// The playback settings: sort order, progress font size and playing speed.
#include "mainwindow/playbackcommands.h"

#include "language/langstr.h"
#include "mainwindow/moviecommands.h"
#include "mainwindow/moviewindows.h"
#include "playback/formcontrolpanelcontrols.h"
#include "playback/formfsprogress.h"
#include "playback/kvtrackbar.h"
#include "playback/moviedisplays.h"
#include "playback/mediaplayernew.h"
#include "settings/tini.h"

#include <QAction>
#include <algorithm>
#include <cmath>
#include <utility>

// Checks each requested value, passes it to the settings, the sort items, the progress window or
// the player, and lets the visible controls follow. The three setters do not call one another;
// they meet only in the settings of the context. The player is kept as a reference to the caller's
// QPointer, so a player made or destroyed later is noticed at the next call, and that pointer must
// outlive this object.
PlaybackCommands::PlaybackCommands(CommandContext context, std::function<QAction*(const QString&)> item,
                                   const QPointer<TMediaPlayerNew>& player, MovieCommands& movies)
    : m_context(context)
    , m_item(std::move(item))
    , m_player(player)
    , m_movies(movies)
{
}

void PlaybackCommands::SetFileSortOrder(int order)
{
    // Any other number, such as 0 or 7, becomes 1, so one entry of the table below matches.
    if (order != 2 && order != 3)
        order = 1;
    m_context.settings.FileSortingType = order;
    const std::pair<const char*, int> items[] = {{"TBXSort_Nazwa1", 1}, {"TBXSort_Rozszerzenie1", 2}, {"TBXSort_Losowo1", 3}};
    for (const auto& [name, itemOrder] : items)
        if (QAction* item = m_item(QLatin1String(name)))
            item->setChecked(itemOrder == order);
}

void PlaybackCommands::SetProgressFontSize(int size)
{
    if (FormFSProgress)
        FormFSProgress->SetFontSize(size);
}

void PlaybackCommands::SetPlaybackRate(bool announce, double rate)
{
    // The finite test comes before the clamp because std::clamp lets a NaN through.
    if (!m_player || m_player->OpenState() == 0 || !std::isfinite(rate))
        return;
    TIni& ini = m_context.settings;
    rate = std::clamp(rate, 0.2, 2.0);
    m_player->SetRate(rate);
    ini.VideoPlayingSpeed = m_player->Rate();
    // The speed slider follows whatever changed the rate; placing it raises no change.
    if (FormControlPanelControls) {
        // The slider counts thousandths; adding 0.5 makes the truncating cast round, so a rate of
        // 1.25 gives 1250.
        FormControlPanelControls->KVTrackBarSpeed->setPos(int(ini.VideoPlayingSpeed * 1000 + 0.5));
        FormControlPanelControls->update();
    }
    if (announce)
        m_movies.Windows().showInfo(LangStr[LangId::MsgPlayingSpeed] + u' ' + QString::number(int(rate * 100 + 0.5)) + u'%',
                                    MovieMessageColour);
}

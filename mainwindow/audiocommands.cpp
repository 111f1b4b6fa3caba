// The audio streams submenu of the main window and its items.
#include "mainwindow/formtavimor.h"

#include "mainwindow/moviecommands.h"
#include "mainwindow/moviewindows.h"
#include "playback/formmp.h"
#include "playback/mediaplayernew.h"

#include <QAction>
#include <QMenu>

void TFormTavimor::FillAudioStreamMenu(const QString& moviePath)
{
    if (Player)
        ::FillAudioStreamMenu(moviePath, *Player, AudioStreams);
    UpdateVolumeButton(true);
}

void TFormTavimor::SelectAudioStream(int index)
{
    if (Player)
        ::SelectAudioStream(index, *Player, AudioStreams);
}

// The player window's volume button, or its drop-down of the audio streams while a movie
// with streams is open. Where the volume toolbar sits is the player window's layout.
void TFormTavimor::UpdateVolumeButton(bool on)
{
    if (FormMP && FormMP->TBXItemVolume2 && !FormMP->TBXItemVolume2->menu())
        FormMP->TBXItemVolume2->setMenu(AudioStreams.submenu);
    const bool withStreams = Player && VolumeButtonWithStreams(on, *Player);
    Movies().setControlVisible(MovieWindow::Player, QStringLiteral("TBXItemVolume1"), !withStreams);
    Movies().setControlVisible(MovieWindow::Player, QStringLiteral("TBXItemVolume2"), withStreams);
}

void TFormTavimor::AudioClick(int item)
{
    if (item < 1 || item > AudioStreamMenu::ItemCount || !AudioStreams.items[item - 1]->isVisible())
        return;
    const int stream = item - 1;
    if (isMovieLoaded() && Player->StreamCount() > stream)
        Movies().showInfo(Player->StreamName(stream), MovieMessageColour);
    SelectAudioStream(stream);
}

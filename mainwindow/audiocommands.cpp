// The audio streams submenu of the main window and its items.
#include "mainwindow/formtavimor.h"

#include "mainwindow/moviecommands.h"
#include "mainwindow/moviewindows.h"
#include "playback/formmp.h"
#include "playback/mediaplayernew.h"

#include <QAction>
#include <QMenu>
#include <QToolBar>
#include <QToolButton>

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
    // The streams drop from the button itself: a menu given to the button's action would
    // take that action as its own, so the main menu's audio submenu would no longer
    // follow its translation and its title would rename the button.
    if (FormMP && FormMP->TBXItemVolume2) {
        auto* button = qobject_cast<QToolButton*>(FormMP->TBXToolbarVolume->widgetForAction(FormMP->TBXItemVolume2));
        if (button && !button->menu()) {
            button->setMenu(AudioStreams.submenu);
            button->setPopupMode(QToolButton::MenuButtonPopup);
        }
    }
    const bool withStreams = Player && VolumeButtonWithStreams(on, *Player);
    Movies().setControlVisible(MovieWindow::Player, QStringLiteral("TBXItemVolume1"), !withStreams);
    Movies().setControlVisible(MovieWindow::Player, QStringLiteral("TBXItemVolume2"), withStreams);
    if (FormMP)
        FormMP->PlaceVolumeToolbar();
    // The movie's sound decides whether the volume can be set.
    UpdateVolumeControls();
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

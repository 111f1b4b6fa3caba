// The audio streams submenu of the main window and its items.
#include "mainwindow/audiocommands.h"

#include "mainwindow/formtavimor.h"
#include "mainwindow/moviecommands.h"
#include "mainwindow/movieloaded.h"
#include "mainwindow/moviewindows.h"
#include "playback/audiostreams.h"
#include "playback/formmp.h"
#include "playback/mediaplayernew.h"
#include "playback/moviedisplays.h"

#include <QAction>
#include <QMenu>
#include <QToolBar>
#include <QToolButton>

AudioCommands::AudioCommands(AudioStreamMenu& menu, QPointer<TMediaPlayerNew>& player,
                             std::function<MovieWindows&()> windows)
    : menu_(menu)
    , player_(player)
    , windows_(std::move(windows))
{
}

void AudioCommands::FillAudioStreamMenu(const QString& moviePath)
{
    if (player_)
        ::FillAudioStreamMenu(moviePath, *player_, menu_);
    UpdateVolumeButton(true);
}

void AudioCommands::SelectAudioStream(int index)
{
    if (player_)
        ::SelectAudioStream(index, *player_, menu_);
}

// The player window's volume button, or its drop-down of the audio streams while a movie
// with streams is open. Where the volume toolbar sits is the player window's layout.
void AudioCommands::UpdateVolumeButton(bool on)
{
    // The streams drop from the button itself: a menu given to the button's action would
    // take that action as its own, so the main menu's audio submenu would no longer
    // follow its translation and its title would rename the button.
    if (FormMP && FormMP->TBXItemVolume2) {
        auto* button = qobject_cast<QToolButton*>(FormMP->TBXToolbarVolume->widgetForAction(FormMP->TBXItemVolume2));
        if (button && !button->menu()) {
            button->setMenu(menu_.submenu);
            button->setPopupMode(QToolButton::MenuButtonPopup);
        }
    }
    const bool withStreams = player_ && VolumeButtonWithStreams(on, *player_);
    windows_().setControlVisible(MovieWindow::Player, QStringLiteral("TBXItemVolume1"), !withStreams);
    windows_().setControlVisible(MovieWindow::Player, QStringLiteral("TBXItemVolume2"), withStreams);
    if (FormMP)
        FormMP->PlaceVolumeToolbar();
    // The movie's sound decides whether the volume can be set.
    UpdateVolumeControls();
}

void AudioCommands::UpdateVolumeControls()
{
    EnableVolumeControls(player_ && player_->HasAudioOutput(), windows_());
}

void AudioCommands::ChooseStream(int item)
{
    if (item < 1 || item > AudioStreamMenu::ItemCount || !menu_.items[item - 1]->isVisible())
        return;
    const int stream = menu_.streams[item - 1];
    if (stream < 0)
        return;
    if (MovieLoaded(player_) && player_->StreamCount() > stream)
        windows_().showInfo(player_->StreamName(stream), MovieMessageColour);
    SelectAudioStream(stream);
}

void TFormTavimor::AudioClick(int item)
{
    Audio->ChooseStream(item);
}

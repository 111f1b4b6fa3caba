#pragma once
// The sound tracks of the open movie: the audio submenu (TBXJezykAudio1 with TBXAudio1 ..
// TBXAudio8), the player window's volume button that drops the tracks, and the volume
// controls that follow the movie's sound.

#include <QPointer>
#include <QString>
#include <functional>

class MovieWindows;
class TMediaPlayerNew;
struct AudioStreamMenu;

class AudioCommands {
public:
    // menu: the window's audio submenu and items; windows: what the commands change in the
    // other windows (the movie commands' view of them, so a test's recorder sees it too).
    AudioCommands(AudioStreamMenu& menu, QPointer<TMediaPlayerNew>& player, std::function<MovieWindows&()> windows);

    // The items of the movie's streams, and the volume button with them.
    void FillAudioStreamMenu(const QString& moviePath);
    void SelectAudioStream(int index);
    // The player window's volume button, or its drop-down of the audio streams while a
    // movie with streams is open (on).
    void UpdateVolumeButton(bool on);
    // The volume controls as the movie's sound allows.
    void UpdateVolumeControls();
    // Item k (1 to 8) of the submenu: stream k - 1 announced and played.
    void ChooseStream(int item);

private:
    AudioStreamMenu& menu_;
    QPointer<TMediaPlayerNew>& player_;
    std::function<MovieWindows&()> windows_;
};

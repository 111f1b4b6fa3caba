#pragma once
// The audio streams of the open movie as a submenu of eight radio items: captions from
// the player's stream names, replaced by names from a ".mss" file beside the movie (an
// INI text with section "MSS" and keys "Audio_1" to "Audio_8"), each followed by the
// stream's group. Streams are numbered from 0 and include every stream of the file.

#include <QString>
#include <array>

class QAction;
class QMenu;
class TMediaPlayerNew;

// The submenu `TBXJezykAudio1` ("Język") and its items `TBXAudio1` to `TBXAudio8`, radio
// items of one group (the main window builds them as rows of its action table).
struct AudioStreamMenu {
    static constexpr int ItemCount = 8;
    QMenu* submenu = nullptr;
    std::array<QAction*, ItemCount> items{}; // item k + 1 stands for stream k
};

// The stream names file of a movie: its path with the extension replaced by ".mss".
QString StreamNamesFile(const QString& moviePath);

// caption + " (" + group + ")", the group being "vids", "auds", "mids" or "txts" by the
// stream's code, "n/a" for another code or an index beyond the streams.
QString AppendStreamGroup(const TMediaPlayerNew& player, const QString& caption, int index);

// Checks the item of every selected stream among the first eight; never unchecks (the
// radio group keeps the last one checked).
void CheckSelectedAudioStream(const TMediaPlayerNew& player, AudioStreamMenu& menu);

// Rebuilds the submenu after an open: enabled with any stream, items shown for 1 to 8
// streams (none for more), captions from the player and the names file, then the
// selected stream checked and the groups appended.
void FillAudioStreamMenu(const QString& moviePath, const TMediaPlayerNew& player, AudioStreamMenu& menu);

// Plays stream n and remembers it for the movie (AudioStreamNumber); a number that is
// negative or not below the stream count does nothing and returns false.
bool SelectAudioStream(int n, TMediaPlayerNew& player, AudioStreamMenu& menu);

// Whether the volume button turns into the audio streams' drop-down.
bool VolumeButtonWithStreams(bool on, const TMediaPlayerNew& player);

#pragma once
// The sound tracks of the open movie as a submenu of eight radio items: captions from
// the player's stream names, replaced by names from a ".mss" file beside the movie (an
// INI text with section "MSS" and keys "Audio_1", "Audio_2", ... naming the movie's
// streams by their number from 1), each followed by the stream's group. The player
// numbers every stream of the file from 0, pictures and texts too; the submenu lists only
// the sound streams, each item standing for the stream of its number.

#include <QList>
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
    std::array<QAction*, ItemCount> items{};
    std::array<int, ItemCount> streams{-1, -1, -1, -1, -1, -1, -1, -1}; // each item's stream, -1 for none
};

// The player's numbers of the sound streams (group "auds" or "mids") of the open movie, in
// their order; none without a movie.
QList<int> SoundStreams(const TMediaPlayerNew& player);

// The stream names file of a movie: its path with the extension replaced by ".mss".
QString StreamNamesFile(const QString& moviePath);

// caption + " (" + group + ")", the group being "vids", "auds", "mids" or "txts" by the
// stream's code, "n/a" for another code or an index beyond the streams.
QString AppendStreamGroup(const TMediaPlayerNew& player, const QString& caption, int index);

// Checks the item of every selected stream the submenu lists; never unchecks (the radio
// group keeps the last one checked).
void CheckSelectedAudioStream(const TMediaPlayerNew& player, AudioStreamMenu& menu);

// Rebuilds the submenu after an open: enabled with any sound stream, items shown for 1 to 8
// sound streams (none for more), captions from the player and the names file, then the
// selected stream checked and the groups appended.
void FillAudioStreamMenu(const QString& moviePath, const TMediaPlayerNew& player, AudioStreamMenu& menu);

// Plays stream n and remembers it for the movie (AudioStreamNumber); a number that is
// negative or not below the stream count does nothing and returns false.
bool SelectAudioStream(int n, TMediaPlayerNew& player, AudioStreamMenu& menu);

// Whether the volume button turns into the sound tracks' drop-down: with a movie that has
// any.
bool VolumeButtonWithStreams(bool on, const TMediaPlayerNew& player);

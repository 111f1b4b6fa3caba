// The audio streams submenu.
#include "playback/audiostreams.h"

#include "platform/core/inifile.h"
#include "playback/mediaplayernew.h"
#include "playback/moviefiles.h"
#include "playback/movieini.h"

#include <QAction>
#include <QFileInfo>
#include <QMenu>

namespace {

// Turns the sound streams of the open movie into the rows of the submenu and selects one of them.
// FillAudioStreamMenu takes the stream numbers from SoundStreams, stores them in menu.streams and
// sets the captions. CheckSelectedAudioStream reads menu.streams to find the row of a selected
// stream, so a fill has to come first. SelectAudioStream takes the player's stream number, not a
// row index.
bool movieOpen(const TMediaPlayerNew& player) { return player.OpenState() != 0; }

} // namespace

QString StreamNamesFile(const QString& moviePath)
{
    return ChangeFileExt(moviePath, QStringLiteral(".mss"));
}

QString AppendStreamGroup(const TMediaPlayerNew& player, const QString& caption, int index)
{
    struct Group {
        quint32 code;
        const char* name;
    };
    static constexpr Group groups[] = {{TMediaPlayerNew::streamGroupCode("vids"), "vids"},
                                       {TMediaPlayerNew::streamGroupCode("auds"), "auds"},
                                       {TMediaPlayerNew::streamGroupCode("mids"), "mids"},
                                       {TMediaPlayerNew::streamGroupCode("txts"), "txts"}};
    QString group = QStringLiteral("n/a");
    // The index is checked before the player is asked, so an index out of range keeps "n/a".
    if (index >= 0 && index < player.StreamCount()) {
        const quint32 code = player.StreamGroup(index);
        for (const Group& g : groups)
            if (code == g.code)
                group = QLatin1String(g.name);
    }
    return caption + QStringLiteral(" (") + group + u')';
}

QList<int> SoundStreams(const TMediaPlayerNew& player)
{
    QList<int> sounds;
    // The empty list makes FillAudioStreamMenu disable the submenu and hide its rows.
    if (!movieOpen(player))
        return sounds;
    const int count = player.StreamCount();
    for (int i = 0; i < count; ++i) {
        const quint32 group = player.StreamGroup(i);
        if (group == TMediaPlayerNew::streamGroupCode("auds") || group == TMediaPlayerNew::streamGroupCode("mids"))
            sounds.append(i);
    }
    return sounds;
}

void CheckSelectedAudioStream(const TMediaPlayerNew& player, AudioStreamMenu& menu)
{
    const int count = player.StreamCount();
    for (int i = 0; i < AudioStreamMenu::ItemCount; ++i) {
        const int stream = menu.streams[i];
        // Hidden rows hold -1, and the upper bound skips a number left from a movie with more
        // streams.
        if (stream >= 0 && stream < count && player.StreamSelected(stream))
            menu.items[i]->setChecked(true);
    }
}

void FillAudioStreamMenu(const QString& moviePath, const TMediaPlayerNew& player, AudioStreamMenu& menu)
{
    const QList<int> sounds = SoundStreams(player);
    const int count = int(sounds.size());
    // With nine sound streams the submenu is enabled but its eight rows stay hidden and hold -1.
    const bool listed = count >= 1 && count <= AudioStreamMenu::ItemCount;
    menu.submenu->setEnabled(count > 0);
    for (int i = 0; i < AudioStreamMenu::ItemCount; ++i) {
        const bool shown = listed && i < count;
        menu.streams[i] = shown ? sounds[i] : -1;
        menu.items[i]->setVisible(shown);
        if (shown)
            menu.items[i]->setText(player.StreamName(sounds[i]));
    }
    if (!listed)
        return;
    const QString namesFile = StreamNamesFile(moviePath);
    if (QFileInfo::exists(namesFile)) {
        const IniFile names(namesFile);
        for (int i = 0; i < count; ++i) {
            // Keys count the movie's streams from 1, not the rows: if stream 0 is the picture and
            // stream 1 the first sound, row 0 reads "Audio_2".
            const QString name =
                names.readString(QStringLiteral("MSS"), QStringLiteral("Audio_%1").arg(sounds[i] + 1), QString());
            if (!name.isEmpty())
                menu.items[i]->setText(name);
        }
    }
    CheckSelectedAudioStream(player, menu);
    // The groups come last because a name from the file replaces the whole caption and would wipe
    // out a group added earlier.
    for (int i = 0; i < count; ++i)
        menu.items[i]->setText(AppendStreamGroup(player, menu.items[i]->text(), sounds[i]));
}

bool SelectAudioStream(int n, TMediaPlayerNew& player, AudioStreamMenu& menu)
{
    if (n < 0 || n >= player.StreamCount())
        return false;
    AudioStreamNumber = n;
    player.StreamSelect(n);
    // The row is checked from what the player reports as selected, not from n itself.
    CheckSelectedAudioStream(player, menu);
    return true;
}

bool VolumeButtonWithStreams(bool on, const TMediaPlayerNew& player)
{
    return on && !SoundStreams(player).isEmpty();
}

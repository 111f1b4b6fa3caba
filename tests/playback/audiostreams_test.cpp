// The audio streams submenu against the scripted engine.
#include "platform/fakeplayerbackend.h"
#include "playback/audiostreams.h"
#include "playback/mediaplayernew.h"
#include "playback/movieini.h"
#include "support/tempdir.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace {

using Kind = PlayerStream::Kind;

// Member order matters here. The engine must exist before the player that takes it, and the owner
// before the menu whose action group it parents. At the end the submenu goes first, taking its
// actions along, and the owner then deletes the group.
class AudioStreams : public ::testing::Test {
protected:
    // Opens a movie (a file of its own) with these streams; the first of each kind plays.
    QString open(const QList<PlayerStream>& streams)
    {
        // The counter gives film1.avi, film2.avi and so on, so opening a second movie in one test
        // really changes the player's file name. The engine learns the path before the player is
        // sent to it.
        const QString path = dir.filePath(QStringLiteral("film%1.avi").arg(++opened));
        FakeMovie movie;
        movie.streams = streams;
        engine->addMovie(path, movie);
        player.SetFileName(path);
        return path;
    }
    // Hidden items are left out, so comparing this list also checks that the unused ones among the
    // eight were hidden.
    QStringList captions() const
    {
        QStringList shown;
        for (QAction* item : menu.items)
            if (item->isVisible())
                shown << item->text();
        return shown;
    }
    // Gives the item's place counted from 1, or 0 when none is checked. Visibility is not looked
    // at.
    int checkedItem() const
    {
        for (int i = 0; i < AudioStreamMenu::ItemCount; ++i)
            if (menu.items[i]->isChecked())
                return i + 1;
        return 0;
    }

    QTemporaryDir dir;
    int opened = 0;
    FakePlayerBackend* engine = new FakePlayerBackend;
    TMediaPlayerNew player{engine};
    // The submenu as the main window builds it: eight radio items of one group.
    static AudioStreamMenu makeMenu(QObject& owner)
    {
        AudioStreamMenu made;
        made.submenu = new QMenu;
        // An action group is exclusive by default: checking one item unchecks the others, so
        // checkedItem can stop at the first it finds.
        auto* group = new QActionGroup(&owner);
        for (int k = 1; k <= AudioStreamMenu::ItemCount; ++k) {
            QAction* item = made.submenu->addAction(QStringLiteral("Audio %1").arg(k));
            item->setCheckable(true);
            group->addAction(item);
            made.items[k - 1] = item;
        }
        return made;
    }
    QObject owner;
    AudioStreamMenu menu = makeMenu(owner);
    std::unique_ptr<QMenu> ownedSubmenu{menu.submenu};
};

// Counted from 0 over all streams, the video is 0, Polish 1 and English 2. English is also the
// second sound track, counted from 1.
const QList<PlayerStream> kThreeStreams = {
    {Kind::Video, QStringLiteral("h264"), true},
    {Kind::Audio, QStringLiteral("Polish"), true},
    {Kind::Audio, QStringLiteral("English"), false},
};

TEST_F(AudioStreams, ItemsNameTheSoundStreamsWithTheirGroups)
{
    // The picture and a text among the sound tracks: only the tracks are listed.
    const QString path = open({
        {Kind::Video, QStringLiteral("h264"), true},
        {Kind::Audio, QStringLiteral("Polish"), true},
        {Kind::Text, QStringLiteral("subtitles"), false},
        {Kind::Audio, QStringLiteral("English"), false},
    });
    FillAudioStreamMenu(path, player, menu);
    EXPECT_TRUE(menu.submenu->isEnabled());
    EXPECT_EQ(captions(), (QStringList{"Polish (auds)", "English (auds)"}));
    EXPECT_EQ(checkedItem(), 1);

    // A names file beside the movie names the streams by their number in the movie, from 1.
    ASSERT_TRUE(TestFiles::writeBytes(StreamNamesFile(path),
                                      "[MSS]\r\nAudio_1=Obraz\r\nAudio_4=Angielski\r\nAudio_5=Five\r\n"));
    // The names file counts every stream, not just sound. Audio_4 is the fourth stream, English,
    // and becomes Angielski. Audio_1 belongs to the video, which has no item, and Audio_5 to no
    // stream at all. Polish would be Audio_2, which is missing, so it keeps its own name.
    FillAudioStreamMenu(path, player, menu);
    EXPECT_EQ(captions(), (QStringList{"Polish (auds)", "Angielski (auds)"}));

    // A movie with no sound lists nothing.
    FillAudioStreamMenu(open({{Kind::Video, QStringLiteral("h264"), true}}), player, menu);
    EXPECT_FALSE(menu.submenu->isEnabled());
    EXPECT_TRUE(captions().isEmpty());
}

// Nine tracks are one more than the menu has items. None is shown then, rather than the first
// eight, but the submenu stays enabled; only a missing movie or missing sound disables it.
TEST_F(AudioStreams, NineStreamsOrNoMovieShowNoItem)
{
    QList<PlayerStream> nine;
    for (int i = 0; i < 9; ++i)
        nine << PlayerStream{Kind::Audio, QStringLiteral("a%1").arg(i), i == 0};
    const QString path = open(nine);
    FillAudioStreamMenu(path, player, menu);
    EXPECT_TRUE(menu.submenu->isEnabled());
    EXPECT_TRUE(captions().isEmpty());

    // The old path is still passed below, so it is the player's empty file name that must empty
    // the menu.
    player.SetFileName(QString());
    FillAudioStreamMenu(path, player, menu);
    EXPECT_FALSE(menu.submenu->isEnabled());
    EXPECT_TRUE(captions().isEmpty());
}

TEST_F(AudioStreams, SelectingPlaysTheStreamAndRemembersIt)
{
    const QString path = open(kThreeStreams);
    FillAudioStreamMenu(path, player, menu);
    // Calls made while opening and filling are dropped, so the list checked below holds only what
    // selecting causes.
    engine->clearCalls();
    // This is a global that outlives a test, so it is set to a known value before checking that
    // refused selections leave it alone.
    AudioStreamNumber = 0;
    for (int beyond : {3, 5, -1})
        EXPECT_FALSE(SelectAudioStream(beyond, player, menu));
    EXPECT_TRUE(engine->calls().isEmpty());
    EXPECT_EQ(AudioStreamNumber, 0);

    EXPECT_TRUE(SelectAudioStream(2, player, menu));
    EXPECT_EQ(engine->calls(), QStringList{"select 2"});
    EXPECT_EQ(AudioStreamNumber, 2); // the stream's number in the movie
    EXPECT_EQ(checkedItem(), 2);     // the second sound track
}

TEST_F(AudioStreams, GroupSuffixAndVolumeButton)
{
    EXPECT_EQ(AppendStreamGroup(player, QStringLiteral("x"), 0), QStringLiteral("x (n/a)")); // no movie
    EXPECT_FALSE(VolumeButtonWithStreams(true, player));
    open(kThreeStreams);
    EXPECT_EQ(AppendStreamGroup(player, QStringLiteral("x"), 0), QStringLiteral("x (vids)"));
    // The streams run from 0 to 2, so 3 is the first number past the end and gets the same suffix
    // as having no movie.
    EXPECT_EQ(AppendStreamGroup(player, QStringLiteral("x"), 3), QStringLiteral("x (n/a)"));
    // The button needs both the flag and a movie with sound; the lines around this one take away
    // one of them at a time.
    EXPECT_TRUE(VolumeButtonWithStreams(true, player));
    EXPECT_FALSE(VolumeButtonWithStreams(false, player));
    open({{Kind::Video, QStringLiteral("h264"), true}}); // no sound to choose
    EXPECT_FALSE(VolumeButtonWithStreams(true, player));
}

} // namespace

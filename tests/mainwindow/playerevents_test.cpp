// The player control's events as the running program handles them, on the scripted
// engine.
#include "mainwindow/subtitleeditor.h"
#include "playback/formcontrolpanel.h"
#include "playback/playerhost.h"
#include "support/movietestwindow.h"
#include "support/tempdir.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <gtest/gtest.h>

namespace {

using namespace Qt::StringLiterals;

class PlayerEventsInTheProgram : public MovieWindowTest {
protected:
    void SetUp() override
    {
        MovieWindowTest::SetUp();
        startProgram();
    }
    // Opens a movie of ten seconds as the open command does and plays it.
    void play(const QString& name)
    {
        ASSERT_TRUE(FormTavimor->Movies->OpenVideoFile(movie(name), false, false, true, false, 0));
        player().Play();
    }
};

TEST_F(PlayerEventsInTheProgram, PlayStatesCheckTheirItemsKeepTheScreenSaverOffAndFollowTracking)
{
    ASSERT_TRUE(FormTavimor->Movies->OpenVideoFile(movie(u"clip.avi"_s), false, false, true, false, 0));
    FormTavimor->Action("TBXSledzenieNapisow1")->setChecked(true);
    const qsizetype inhibits = platform.screenSaver.calls.count(u"inhibit"_s);
    const struct {
        void (TMediaPlayerNew::*command)();
        QAction* TFormMP::*item;
        bool readOnly;
    } steps[] = {
        {&TMediaPlayerNew::Play, &TFormMP::TBXItemPlay, true},
        {&TMediaPlayerNew::Pause, &TFormMP::TBXItemPause, false},
        {&TMediaPlayerNew::Play, &TFormMP::TBXItemPlay, true},
        {&TMediaPlayerNew::Stop, &TFormMP::TBXItemStop, false},
    };
    for (const auto& s : steps) {
        (player().*s.command)();
        EXPECT_TRUE((FormMP->*s.item)->isChecked()) << (FormMP->*s.item)->objectName().toStdString();
        EXPECT_EQ(FormTavimor->SynEdit->isReadOnly(), s.readOnly);
    }
    EXPECT_EQ(platform.screenSaver.calls.count(u"inhibit"_s), inhibits + qsizetype(std::size(steps)));

    // While the window closes, play states change nothing.
    FormTavimor->Life.Closing = true;
    player().Play();
    EXPECT_TRUE(FormMP->TBXItemStop->isChecked());
    EXPECT_FALSE(FormTavimor->SynEdit->isReadOnly());
}

TEST_F(PlayerEventsInTheProgram, PositionChangeHoldsTheSubtitleScheduler)
{
    play(u"clip.avi"_s);
    FormTavimor->TimerNowyTekst->stop();
    player().SetCurrentPosition(3);
    EXPECT_TRUE(FormTavimor->TimerNowyTekst->isActive());
}

TEST_F(PlayerEventsInTheProgram, RepeatAtTheEndPlaysTheMovieAgainFromTheStart)
{
    FormControlPanel->TBXItemRepeat->setChecked(true);
    play(u"clip.avi"_s);
    engine().advance(11);
    EXPECT_EQ(player().PlayState(), PlayerPlayState::Playing);
    EXPECT_EQ(player().CurrentPosition(), 0.0);
}

TEST_F(PlayerEventsInTheProgram, FolderContinuationOpensTheNextFileAtTheEnd)
{
    const QString next = movie(u"m.avi"_s);
    FormMP->TBXItemContFile->setChecked(true);
    play(u"k.avi"_s);
    engine().advance(11);
    EXPECT_EQ(player().FileName(), next);
}

TEST_F(PlayerEventsInTheProgram, TheEndOfACommandLineMovieClosesTheProgramWhenAsked)
{
    int closed = 0;
    QObject::connect(FormTavimor, &TFormTavimor::closed, [&closed] { ++closed; });
    ini().AutoCloseProgramAfterMovieEnd = true;
    FormTavimor->Movie.OpenedFromCommandLine = true;
    play(u"clip.avi"_s);
    engine().advance(11);
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(FormTavimor->Life.Terminating);
}

TEST_F(PlayerEventsInTheProgram, TheVideoMenuOpensThePlayersOwnMenuWithF8)
{
    QAction* item = FormTavimor->Action("TBXMenuMediaPlayera1");
    EXPECT_TRUE(FormTavimor->Menu("TBXPopupMenuVideo")->actions().contains(item));
    EXPECT_EQ(item->shortcut(), QKeySequence(Qt::Key_F8));
    EXPECT_EQ(FormMP->Host(), FormTavimor->PlayerWindowHost());
}

// The picture's menu switches the subtitle display; subtitles opened before a movie of
// another name show with it.
TEST_F(PlayerEventsInTheProgram, SubtitlesLoadedBeforeTheMovieShowAndThePictureMenuSwitchesThem)
{
    QAction* display = FormTavimor->Action("TBXWywietlajnapisy1");
    EXPECT_TRUE(FormTavimor->Menu("TBXPopupMenuVideo")->actions().contains(display));
    // Untitled subtitles have no path for the next part to follow.
    EXPECT_TRUE(FormTavimor->PlayerWindowHost()->subtitleFilePath().isEmpty());
    EXPECT_FALSE(FormTavimor->LabelFileName->text().isEmpty());

    const QString subtitles = moviePath(u"napisy.txt"_s);
    TestFiles::writeBytes(subtitles, "{0}{50}First\r\n");
    FormTavimor->Files->OpenSubtitleFile(subtitles, false, false, true, true);
    EXPECT_FALSE(display->isChecked()); // no movie yet
    EXPECT_EQ(FormTavimor->PlayerWindowHost()->subtitleFilePath(), subtitles);
    play(u"film.avi"_s);
    EXPECT_TRUE(display->isChecked());

    for (bool on : {false, true}) {
        display->trigger();
        EXPECT_EQ(display->isChecked(), on);
        EXPECT_EQ(FormTavimor->TimerNapisy->isActive(), on);
    }
}

} // namespace

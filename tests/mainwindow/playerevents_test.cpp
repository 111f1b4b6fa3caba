// The player control's events as the running main window handles them, on the fake
// player engine.
#include "mainwindow/subtitleeditor.h"
#include "playback/formcontrolpanel.h"
#include "playback/formmp.h"
#include "playback/mediaplayernew.h"

#include "mainwindowfixture.h"

#include <QAction>
#include <QMenu>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

using namespace Qt::StringLiterals;

class PlayerEventsInMainWindow : public MainWindowFixture {
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        SetPlayerBackendFactory([this] {
            backend = new FakePlayerBackend;
            backend->addMovie(movie);
            return backend;
        });
        start();
    }
    TMediaPlayerNew& player() { return *FormTavimor->Player; }
    void play()
    {
        player().SetFileName(movie);
        player().Play();
    }

    FakePlayerBackend* backend = nullptr;
    const QString movie = u"/movies/clip.avi"_s; // 10 seconds
};

TEST_F(PlayerEventsInMainWindow, PlayStatesCheckTheirItemsKeepTheScreenSaverOffAndFollowTracking)
{
    FormTavimor->TBXSledzenieNapisow1->setChecked(true);
    const int inhibits = int(platform.screenSaver.calls.count(u"inhibit"_s));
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
    player().SetFileName(movie);
    for (const auto& s : steps) {
        (player().*s.command)();
        EXPECT_TRUE((FormMP->*s.item)->isChecked()) << (FormMP->*s.item)->objectName().toStdString();
        EXPECT_EQ(FormTavimor->SynEdit->isReadOnly(), s.readOnly);
    }
    EXPECT_EQ(platform.screenSaver.calls.count(u"inhibit"_s), inhibits + int(std::size(steps)));

    // While the window closes, play states change nothing.
    FormTavimor->Closing = true;
    player().Play();
    EXPECT_TRUE(FormMP->TBXItemStop->isChecked());
    EXPECT_FALSE(FormTavimor->SynEdit->isReadOnly());
}

TEST_F(PlayerEventsInMainWindow, PositionChangeHoldsTheSubtitleScheduler)
{
    play();
    FormTavimor->TimerNowyTekst->stop();
    player().SetCurrentPosition(3);
    EXPECT_TRUE(FormTavimor->TimerNowyTekst->isActive());
}

TEST_F(PlayerEventsInMainWindow, RepeatAtTheEndPlaysTheMovieAgainFromTheStart)
{
    FormControlPanel->TBXItemRepeat->setChecked(true);
    play();
    backend->advance(11);
    EXPECT_EQ(player().PlayState(), PlayerPlayState::Playing);
    EXPECT_EQ(player().CurrentPosition(), 0.0);
}

TEST_F(PlayerEventsInMainWindow, TheEndOfACommandLineMovieClosesTheProgramWhenAsked)
{
    int closed = 0;
    QObject::connect(FormTavimor, &TFormTavimor::closed, [&closed] { ++closed; });
    FormTavimor->Ini.AutoCloseProgramAfterMovieEnd = true;
    FormTavimor->OpenedFromCommandLine = true;
    play();
    backend->advance(11);
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(FormTavimor->Terminating);
}

TEST_F(PlayerEventsInMainWindow, TheVideoMenuOpensThePlayersOwnMenuWithF8)
{
    QAction* item = FormTavimor->TBXMenuMediaPlayera1;
    EXPECT_TRUE(FormTavimor->TBXPopupMenuVideo->actions().contains(item));
    EXPECT_EQ(item->shortcut(), QKeySequence(Qt::Key_F8));
    EXPECT_EQ(FormMP->Host(), FormTavimor->PlayerWindowHost());
}

} // namespace

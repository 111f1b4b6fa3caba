// The full-screen control panel against a recording main window and the fake player:
// its buttons, the file-name caption, the toggles, and the slider settings it applies and
// announces (volume, balance, mute, zoom, stretch, fit to picture, subtitle preview).
#include "language/langstr.h"
#include "platform/fakeplayerbackend.h"
#include "playback/formcontrolpanel.h"
#include "playback/formcontrolpanelcontrols.h"
#include "playback/formmessage.h"
#include "playback/kvtrackbar.h"
#include "playback/mediaplayernew.h"
#include "settings/tappinfo.h"
#include "settings/tini.h"

#include "support/fakeoverlayhost.h"

#include <QAction>
#include <QLabel>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

using namespace Qt::StringLiterals;

// The one path the fake engine is told about in SetUp, so openMovie() finds a movie there.
const QString MoviePath = u"/movies/clip.avi"_s;

// A main window that records what the panel asks of it.
class RecordingPanelHost : public ControlPanelHost, public FakePorts {
public:
    // Null until the fixture's SetUp points it at the player.
    TMediaPlayerNew* movie = nullptr;
    QList<PanelCommand> commands;

    RecordingPanelHost() { full = true; }

    TMediaPlayerNew* player() const override { return movie; }
    // Panel commands go to a list of their own, while the remaining requests are written as text
    // to calls. A test can therefore compare either list without the other getting in the way.
    void runCommand(PanelCommand command) override { commands << command; }
    void setPlaybackRate(double rate) override { calls << u"rate %1"_s.arg(rate); }
    void showMouseCursor() override { calls << u"showCursor"_s; }
    void hideMouseCursor() override { calls << u"hideCursor"_s; }
};

// The panel with its slider panel, the on-screen message and a player on the fake
// engine, the message table filled with the entries' key names.
class ControlPanel : public ::testing::Test {
protected:
    void SetUp() override
    {
        oldAppInfo = AppInfo;
        // The monitor is given twice, to the global record here and to the host below, and the two
        // must agree.
        AppInfo = &app;
        app.MonitorWidth = 1000;
        app.MonitorHeight = 800;
        host.setMonitor({0, 0, 1000, 800});
        const struct {
            int id;
            const char* text;
        } texts[] = {{LangId::MsgVolume, "Volume"},         {LangId::MsgMute, "Mute"},
                     {LangId::MsgBalance, "Balance"},       {LangId::MsgRepeat, "Repeat"},
                     {LangId::MsgNotRepeat, "NotRepeat"},   {LangId::MsgZoom, "Zoom"},
                     {LangId::MsgMovieHeightStretch, "Stretch"}, {LangId::MsgAdjust43, "Adjust4_3"},
                     {LangId::MsgAdjust169, "Adjust16_9"},  {LangId::MsgFontSize, "FontSize"},
                     {LangId::FontSizeExample, "Sample"}};
        // The texts are plain keys, so an expected message such as "Volume 50%" shows which entry
        // was used.
        for (const auto& t : texts)
            LangStr[t.id] = QString::fromUtf8(t.text);
        overlays.full = true;
        message = new TFormMessage(&video);
        message->SetHost(&overlays);
        FormMessage = message;
        FormControlPanelControls = &sliders;
        FormControlPanel = &panel;
        // The host must be set before a test shows the panel or triggers its actions, as those
        // requests are passed on to it.
        panel.SetHost(&host);
        connect(sliders.KVTrackBarZoom, &TControlPanel::ApplyZoom);
        connect(sliders.KVTrackBarMovieHeightRatio, &TControlPanel::ApplyHeightRatio);
        connect(sliders.KVTrackBarMovieElevation, &TControlPanel::ApplyMovieElevation);
        connect(sliders.KVTrackBarMovieHorizonPos, &TControlPanel::ApplyMovieShift);
        // ApplyFontSlider takes the slider that moved, so it does not fit the connect helper
        // below, which calls methods without arguments. The same flag is checked here.
        QObject::connect(sliders.KVTrackBarFont, &TKVTrackBar::OnPositionChange, &panel,
                         [this](TKVTrackBar* sender) {
                             if (!panel.IgnoreSliderEvents)
                                 panel.ApplyFontSlider(sender);
                         });
        // While this flag is set the handlers return without applying anything, and the slider
        // tests would see no change.
        panel.IgnoreSliderEvents = false; // as after the main window's first showing

        FakeMovie movie;
        movie.size = QSize(1920, 1080);
        backend->addMovie(MoviePath, movie);
        player.SetOpenTimeout(1000);
        host.movie = &player;
    }
    void TearDown() override
    {
        // These globals point at members of the fixture, so they are cleared before those members
        // are destroyed. LangStr is global as well and is emptied so that no text reaches the next
        // test.
        FormControlPanel = nullptr;
        FormControlPanelControls = nullptr;
        FormMessage = nullptr;
        AppInfo = oldAppInfo;
        LangStr.clear();
    }

    using TControlPanel = TFormControlPanel;
    // The slider panel's change handlers, which apply nothing while the program itself
    // positions sliders.
    void connect(TKVTrackBar* slider, void (TFormControlPanel::*apply)())
    {
        // The flag is read at each change, not when connecting, so it can be switched at any time.
        // With the panel as context object, the connection ends when the panel is destroyed.
        QObject::connect(slider, &TKVTrackBar::OnPositionChange, &panel, [this, apply] {
            if (!panel.IgnoreSliderEvents)
                (panel.*apply)();
        });
    }
    void openMovie() { player.SetFileName(MoviePath); }
    QString shown() const { return message->LabelZoom->text(); }

    TAppInfo app;
    TAppInfo* oldAppInfo = nullptr;
    FakeOverlayHost overlays;
    QWidget video;
    TFormMessage* message = nullptr;
    RecordingPanelHost host;
    // Declared before the player, whose initializer uses it. The fixture keeps the pointer to add
    // movies to the engine later.
    FakePlayerBackend* backend = new FakePlayerBackend;
    TMediaPlayerNew player{backend};
    TFormControlPanelControls sliders;
    // Declared last and so destroyed first, which ends the slider connections while the sliders
    // still exist.
    TFormControlPanel panel;
};

// Space is gained in steps: the wide gaps narrow, then a name of six or more characters is cut,
// then the facts in parentheses, and last the end of the line.
TEST(ControlPanelCaption, WhatGivesWayToFitTheLabel)
{
    // One pixel per character; details as a movie's open gives them.
    const auto width = [](const QString& text) { return int(text.size()); };
    const QString details = u"     (mp4 320x240  25.0 fps)     448.4 kB"_s;
    // A caption has to stay below the label's width, not just equal it. With narrow gaps "movie"
    // takes 9 + 2 + 23 + 2 + 8 = 44 characters and fits 45. "movies" would take exactly 45 and is
    // cut to "m...", which gives 44 again.
    const struct {
        const char* name;
        int labelWidth;
        const char* shown;
    } cases[] = {
        {"movie", 100, "movie.mp4     (mp4 320x240  25.0 fps)     448.4 kB"}, // fits as it is
        {"movie", 45, "movie.mp4  (mp4 320x240  25.0 fps)  448.4 kB"},       // the wide gaps narrow
        // A short name stays whole: the facts in parentheses give way, the size stays.
        {"movie", 40, "movie.mp4  (mp4 320x240  25…)  448.4 kB"},
        {"a long movie name", 50, "a long... .mp4  (mp4 320x240  25.0 fps)  448.4 kB"},
        {"a long movie name", 40, "a... .mp4  (mp4 320x240  25…)  448.4 kB"},
        {"movies", 45, "m... .mp4  (mp4 320x240  25.0 fps)  448.4 kB"}, // six characters: cut
        {"", 30, ".mp4  (mp4 320x24…)  448.4 kB"}, // no name before the extension
        {"movie", 20, "movie.mp4  (…)  44…"},       // narrower still: the end goes, marked
    };
    for (const auto& c : cases)
        EXPECT_EQ(ShortenedFileName(QString::fromUtf8(c.name), u".mp4"_s, details, c.labelWidth, width),
                  QString::fromUtf8(c.shown))
            << c.name << " in " << c.labelWidth;
}

TEST(ControlPanelSliders, EveryStretchPositionComesBackFromItsStoredRatio)
{
    for (int position = 10; position <= 190; ++position) {
        // Some of these floats lie just below the decimal value: 0.7f is about 0.69999999, and
        // cutting off 100 times that would give 69 instead of 70. The position has to be rounded.
        const float stored = float(position * 0.01); // the settings record keeps a float
        EXPECT_EQ(HeightRatioPosition(stored), position);
        EXPECT_EQ(HeightRatioPosition(double(stored)), position); // read back from its text
    }
}

TEST_F(ControlPanel, CaptionWaitsForAMovieAndFollowsTheWidth)
{
    panel.SetFileNameCaption(u"name"_s, u".avi"_s, QString());
    // With no movie open the given name is ignored and the label keeps its own text.
    EXPECT_EQ(panel.LabelFileName->text(), u"nazwa filmu"_s);
    openMovie();
    // Long enough to be cut at both widths, so the label's width decides how much of it shows.
    const QString name(200, u'n');
    panel.SetFileNameCaption(name, u".avi"_s, u"     (details)"_s);
    const QString narrow = panel.LabelFileName->text();
    EXPECT_TRUE(narrow.endsWith(u"... .avi  (details)"_s)) << narrow.toStdString();
    panel.resize(1200, panel.height());
    panel.FormResize(); // a hidden window gets its resize event when shown
    // SetFileNameCaption is not called again, so the panel must keep the whole name and shorten it
    // anew for the new width.
    EXPECT_GT(panel.LabelFileName->text().size(), narrow.size());
}

TEST_F(ControlPanel, ButtonsRunTheMainWindowsCommands)
{
    // Pointers to members let one loop go through the actions. Some commands appear twice because
    // two actions lead to them, such as Chapters and CloseProgram.
    const struct {
        QAction* TFormControlPanel::*item;
        PanelCommand command;
    } buttons[] = {
        {&TFormControlPanel::TBXItemPlay, PanelCommand::ReopenLastMovie}, // no movie loaded
        {&TFormControlPanel::TBXItemBack, PanelCommand::StepBack},
        {&TFormControlPanel::TBXItemFFwd, PanelCommand::StepForward},
        {&TFormControlPanel::TBXItemPrevFile, PanelCommand::PreviousFile},
        {&TFormControlPanel::TBXItemNextFile, PanelCommand::NextFile},
        {&TFormControlPanel::TBXTBOpenVideo, PanelCommand::OpenVideo},
        {&TFormControlPanel::TBXTBOpenSubs, PanelCommand::OpenSubtitles},
        {&TFormControlPanel::TBXTBShDown, PanelCommand::PowerOffAfterMovie},
        {&TFormControlPanel::TBXTBShDownTime, PanelCommand::ShutdownTimer},
        {&TFormControlPanel::TBXItemPlayLista, PanelCommand::Playlist},
        {&TFormControlPanel::TBXTBChapters, PanelCommand::Chapters},
        {&TFormControlPanel::TBXItemProgress, PanelCommand::NextTimeDisplay},
        {&TFormControlPanel::TBXItemTransparentSubs, PanelCommand::TransparentSubtitles},
        {&TFormControlPanel::TBXTBShowSubs, PanelCommand::SubtitleDisplay},
        {&TFormControlPanel::TBXItemSpeak, PanelCommand::Speech},
        {&TFormControlPanel::TBXTBFullScreen, PanelCommand::LeaveFullScreen},
        {&TFormControlPanel::TBXTBClose, PanelCommand::CloseProgram},
        {&TFormControlPanel::TBXSkoczdo1, PanelCommand::GoToPosition},
        {&TFormControlPanel::TBXRozdzialy1, PanelCommand::Chapters},
        {&TFormControlPanel::TBXDodajRozdzial1, PanelCommand::AddChapter},
        {&TFormControlPanel::TBXWaciwoci1, PanelCommand::PlayerProperties},
        {&TFormControlPanel::TBXPrzezroczystenapisy1, PanelCommand::TransparentSubtitles},
        {&TFormControlPanel::TBXZamknij1, PanelCommand::CloseProgram},
        {&TFormControlPanel::TBXOprogramie1, PanelCommand::About},
    };
    for (const auto& b : buttons) {
        // Cleared for each row, so the comparison below also fails when an action sends a second
        // command.
        host.commands.clear();
        (panel.*b.item)->trigger();
        EXPECT_EQ(host.commands, QList<PanelCommand>{b.command}) << (panel.*b.item)->objectName().toStdString();
    }
}

TEST_F(ControlPanel, PlayPauseStopAndTheSeekSliderDriveThePlayer)
{
    openMovie();
    // Each step starts from the state the one before it left, so the order matters: Play starts,
    // Play again pauses, Pause resumes a paused movie, and Stop ends it.
    const struct {
        QAction* TFormControlPanel::*item;
        int state;
    } steps[] = {
        {&TFormControlPanel::TBXItemPlay, PlayerPlayState::Playing},
        {&TFormControlPanel::TBXItemPlay, PlayerPlayState::Paused},
        {&TFormControlPanel::TBXItemPause, PlayerPlayState::Playing},
        {&TFormControlPanel::TBXItemStop, PlayerPlayState::Stopped},
    };
    for (const auto& s : steps) {
        (panel.*s.item)->trigger();
        EXPECT_EQ(player.PlayState(), s.state) << (panel.*s.item)->objectName().toStdString();
    }
    // Paused at the very end, Play starts again from the beginning.
    player.SetCurrentPosition(player.Duration());
    panel.TBXItemPlay->trigger();
    EXPECT_EQ(player.PlayState(), PlayerPlayState::Playing);
    // Below one second rather than exactly zero, since the movie is already playing again.
    EXPECT_LT(player.CurrentPosition(), 1.0);

    panel.KVTrackBar1->setMaxValue(100);
    panel.KVTrackBar1->setPos(45);
    // The handler is called directly after the slider is set. Position 45 must put the player at
    // 4.5 seconds, and the seek also stops the speech.
    panel.KVTrackBar1PositionChange();
    EXPECT_DOUBLE_EQ(player.CurrentPosition(), 4.5);
    EXPECT_TRUE(host.calls.contains(u"speechStop"_s));
}

TEST_F(ControlPanel, VolumeGoesToThePlayerAsTheSquareOfThePosition)
{
    // The position is first held to -100..0 and then squared with a minus sign: -50 becomes -2500,
    // and -101 is held to -100 and becomes -10000. The settings keep the held position, not the
    // square, and the message shows 100 plus that position.
    const struct {
        int position;
        bool muted;
        int playerVolume;
        int stored;
        const char* message;
    } cases[] = {
        {-101, false, -10000, -100, "Volume 0%"},
        {-50, false, -2500, -50, "Volume 50%"},
        {5, false, 0, 0, "Volume 100%"},
        {-50, true, -2500, -50, "Mute\nVolume 50%"},
    };
    openMovie();
    for (const auto& c : cases) {
        // Set in the settings alone. The last row shows that a muted state does not stop the
        // volume from being applied; it just puts "Mute" on a line above it.
        host.settings.VolumeMute = c.muted;
        panel.SetVolume(c.position, 0);
        EXPECT_EQ(player.Volume(), c.playerVolume) << c.position;
        EXPECT_EQ(host.settings.Volume, c.stored) << c.position;
        EXPECT_EQ(panel.GetVolumePosition(), c.stored) << c.position;
        EXPECT_EQ(shown(), QString::fromUtf8(c.message)) << c.position;
    }
}

TEST_F(ControlPanel, BalanceKeepsItsSignAndChangesBeforeTheMessageTableAreSilent)
{
    openMovie();
    panel.SetBalance(-30, 0);
    // Squaring alone would lose the side, so the sign is put back: -30 gives -900. The position
    // 101 below is held to 100 and gives 10000.
    EXPECT_EQ(player.Balance(), -900);
    EXPECT_EQ(host.settings.VolumeBalance, -30);
    EXPECT_EQ(shown(), u"Balance -30%"_s);
    panel.SetBalance(101, 0);
    EXPECT_EQ(player.Balance(), 10000);
    EXPECT_EQ(panel.GetBalancePosition(), 100);

    // The volume entry is still filled, yet SetVolume stays silent too: an empty balance entry
    // silences both, while the player still gets its values.
    LangStr[LangId::MsgBalance].clear();
    // The label keeps its last text, so it is emptied first; otherwise an old message would look
    // like a new one.
    message->LabelZoom->clear();
    panel.SetVolume(-20, 0);
    panel.SetBalance(20, 0);
    EXPECT_EQ(player.Volume(), -400);
    EXPECT_EQ(shown(), QString());
}

TEST_F(ControlPanel, MuteTogglesThePlayerAndAnnouncesTheState)
{
    openMovie();
    panel.SetVolume(-50, 0);
    // The argument asks for a toggle and is not the wanted state, so the same call with true a
    // moment later turns the sound on again and announces the volume.
    panel.ApplyMute(true);
    EXPECT_TRUE(player.Mute());
    EXPECT_TRUE(host.settings.VolumeMute);
    EXPECT_EQ(shown(), u"Mute"_s);
    panel.ApplyMute(true);
    EXPECT_FALSE(player.Mute());
    EXPECT_EQ(shown(), u"Volume 50%"_s);
    // Without toggling the stored state is applied silently.
    host.settings.VolumeMute = true;
    message->LabelZoom->clear();
    // With false the stored state is passed to the player as it is, which mutes it here without a
    // message.
    panel.ApplyMute(false);
    EXPECT_TRUE(player.Mute());
    EXPECT_EQ(shown(), QString());
}

TEST_F(ControlPanel, ZoomAnnouncesNegativePositionsHalved)
{
    const struct {
        int position;
        const char* message;
    } cases[] = {{-75, "Zoom 63%"}, {-1, "Zoom 100%"}, {150, "Zoom 250%"}, {0, "Zoom 100%"}};
    for (const auto& c : cases) {
        // Moving the slider is enough: its signal runs ApplyZoom, which stores the position
        // itself, not the halved percentage, and shows the message.
        sliders.KVTrackBarZoom->setPos(c.position);
        EXPECT_EQ(host.settings.Zoom, c.position);
        EXPECT_EQ(shown(), QString::fromUtf8(c.message)) << c.position;
    }
}

TEST_F(ControlPanel, FitToPictureStretchesTo43AndAnnouncesOnlyItself)
{
    // A value other than zero, so that the reset to 0 below can be seen.
    host.settings.MovieElevation = 30;
    panel.FitToPicture(); // no movie: nothing
    EXPECT_TRUE(host.commands.isEmpty());
    openMovie();
    panel.FitToPicture();
    // The slider works in hundredths, so 4:3 is position 133 and is stored as 1.33.
    EXPECT_EQ(sliders.KVTrackBarMovieHeightRatio->aKVTB_Position(), 133);
    EXPECT_FLOAT_EQ(host.settings.MovieHeightRatio, 1.33f);
    EXPECT_EQ(host.settings.MovieElevation, 0);
    EXPECT_EQ(host.commands, QList<PanelCommand>{PanelCommand::PanScan});
    // Moving the sliders would announce the stretch as well, but the label must end with the fit
    // message alone. The count below has to be back at 1, or every later message would be lost.
    EXPECT_EQ(shown(), u"Adjust4_3"_s);
    EXPECT_EQ(message->EnableCount, 1);

    panel.Set16To9();
    // One step away from the 133 set by FitToPicture, so the two settings can be told apart.
    EXPECT_EQ(sliders.KVTrackBarMovieHeightRatio->aKVTB_Position(), 134);
    EXPECT_EQ(shown(), u"Adjust16_9"_s);
}

TEST_F(ControlPanel, FontSliderPreviewsTheSampleUntilItsTimerEnds)
{
    sliders.KVTrackBarFont->setPos(30);
    EXPECT_EQ(host.fontSize, 30);
    EXPECT_EQ(shown(), u"FontSize 30"_s);
    // The sample stands in for a subtitle, so the new size can be seen even when no subtitle is on
    // the screen.
    EXPECT_EQ(host.calls, QStringList{u"show Sample"_s});
    EXPECT_TRUE(panel.TimerWlaczNapisy->isActive());
    // Called directly instead of waiting for the timeout. It must stop the timer itself, or the
    // preview would end again and again, and then it asks the host to resync.
    panel.TimerWlaczNapisyTimer();
    EXPECT_FALSE(panel.TimerWlaczNapisy->isActive());
    EXPECT_EQ(host.calls.last(), u"resync"_s);
}

TEST_F(ControlPanel, RepeatAndTheToggledStatesReachTheSettings)
{
    // A trigger flips the action's checked state, so the first one turns repeat on and the second
    // turns it off, each with its own message.
    panel.TBXItemRepeat->trigger();
    EXPECT_TRUE(host.settings.PlayListaRepeat);
    EXPECT_EQ(shown(), u"Repeat"_s);
    panel.TBXItemRepeat->trigger();
    EXPECT_FALSE(host.settings.PlayListaRepeat);
    EXPECT_EQ(shown(), u"NotRepeat"_s);

    panel.SetTransparent(false);
    EXPECT_FALSE(panel.GetTransparent());
    EXPECT_FALSE(host.settings.CtrlPanelTransparent);
    panel.SetTransparent(true);
    EXPECT_TRUE(panel.GetTransparent());

    // Clicked like a user would, so the button's own connection is tested too: the panel's flag
    // and the stored setting must change together.
    panel.SpeedButtonBlock->click();
    EXPECT_TRUE(panel.BlockAutoClose);
    EXPECT_TRUE(host.settings.BlockControlPanel);

    panel.SetContinueFile(true);
    EXPECT_TRUE(panel.TBXItemContFile->isChecked());
}

TEST_F(ControlPanel, ShowingCountsThePanelAndKeepsItOnTheMonitor)
{
    panel.move(-2000, 900);
    panel.show();
    EXPECT_EQ(host.app.VisiblePanelCount, 1);
    // 40 pixels stay visible on each axis: the right edge ends at x = 40, and the top is held at
    // 800 - 40 = 760.
    EXPECT_EQ(panel.pos(), QPoint(40 - panel.width(), 760));
    // The slider panel appears and disappears with the control panel, but the count above stays at
    // 1, so it is not counted as a panel of its own.
    EXPECT_TRUE(sliders.isVisible()); // the slider panel item is checked
    EXPECT_EQ(host.calls, QStringList{u"showCursor"_s});
    panel.hide();
    EXPECT_EQ(host.app.VisiblePanelCount, 0);
    EXPECT_FALSE(sliders.isVisible());
    EXPECT_EQ(host.calls.last(), u"hideCursor"_s);

    // Blocked, the panel may stay off the monitor.
    panel.SetBlockAutoClose(true);
    // The same place as above, so the block set just before is the one difference and the position
    // must stay untouched.
    panel.move(-2000, 900);
    panel.show();
    EXPECT_EQ(panel.pos(), QPoint(-2000, 900));
    panel.hide();
}

// After a change of language the panel's next showing lays out the slider panel for the
// new texts, shown once off every screen and hidden again; later showings leave it.
TEST_F(ControlPanel, ItsShowingAfterALanguageChangeLaysOutTheHiddenSliderPanel)
{
    // With this item unchecked, showing the panel leaves the slider panel hidden, which is the
    // case where its layout needs the extra showing.
    panel.TBXItemSliders->setChecked(false); // the slider panel stays hidden
    sliders.move(300, 200);
    // Measured before any caption changes, as the start for the comparisons in the loop.
    const int designWidth = sliders.SpeedButtonFit->width();
    const struct {
        bool languageChanged;
        const char* caption;
        // The second caption is wider still, but no language change is pending, so the button must
        // keep its width. That shows the layout is not simply redone at each showing.
        bool laidOut;
    } showings[] = {{true, "A caption far wider than the button", true},
                    {false, "Another caption, wider still than the last one", false}};
    int width = designWidth;
    for (const auto& showing : showings) {
        SCOPED_TRACE(showing.caption);
        sliders.SpeedButtonFit->setText(QString::fromUtf8(showing.caption)); // as the new language gives it
        panel.LanguagePending = showing.languageChanged;
        panel.show();
        EXPECT_FALSE(sliders.isVisible());
        // The place off the screens is temporary; the position set above must be back once the
        // panel is shown.
        EXPECT_EQ(sliders.pos(), QPoint(300, 200));
        EXPECT_EQ(host.app.VisiblePanelCount, 1); // the control panel alone
        EXPECT_EQ(sliders.SpeedButtonFit->width() > width, showing.laidOut);
        // The showing uses up the request, so the next one does not lay out the slider panel
        // again.
        EXPECT_FALSE(panel.LanguagePending);
        // Taken after each showing, so the next row is compared with the last laid-out width and
        // not with the design width.
        width = sliders.SpeedButtonFit->width();
        panel.hide();
    }
    EXPECT_GT(width, designWidth);
}

} // namespace

// The playing speed in the running program: the keys, the slider panel's speed slider and
// the announcement follow one another, within the player's range.
#include "language/langstr.h"
#include "playback/formcontrolpanelcontrols.h"
#include "playback/formmessage.h"
#include "playback/kvtrackbar.h"
#include "support/movietestwindow.h"

#include <QLabel>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Sets a playing speed through the playback code, the rate commands, the slider or the stored
// setting, then compares what the others hold: the player's rate, the setting, the slider's
// position and the announcement label. The slider counts thousandths of the rate, so 1.5 stands at
// 1500. The program starts in SetUp without a movie, and a test that needs one calls open() first.
class PlayingSpeed : public MovieWindowTest {
protected:
    void SetUp() override
    {
        MovieWindowTest::SetUp();
        startProgram();
    }
    // Returns void because ASSERT_TRUE needs it; a failure ends this helper, not the calling test.
    void open() { ASSERT_TRUE(FormTavimor->Movies->OpenVideoFile(movie(u"film.avi"_s), false, false, true, false, 0)); }
    static int slider() { return FormControlPanelControls->KVTrackBarSpeed->aKVTB_Position(); }
    static QString message() { return FormMessage->LabelZoom->text(); }
};

TEST_F(PlayingSpeed, TheRateIsKeptWithinRangeFollowedByTheSliderAndAnnounced)
{
    open();
    const struct {
        double asked;
        double rate;
        int slider;
        // 5.0 and 0.1 lie outside the range and end at 2.0 and 0.2. 0.555 keeps its exact rate and
        // slider position, while the announcement rounds 55.5 to 56%.
        const char* announced;
    } cases[] = {
        {1.5, 1.5, 1500, "150%"}, {5.0, 2.0, 2000, "200%"}, {0.1, 0.2, 200, "20%"}, {0.555, 0.555, 555, "56%"},
        {1.0, 1.0, 1000, "100%"},
    };
    for (const auto& c : cases) {
        // Cleared each round, so a text left by the previous case cannot pass for this one.
        FormMessage->LabelZoom->clear();
        FormTavimor->Playback->SetPlaybackRate(true, c.asked);
        EXPECT_DOUBLE_EQ(ini().VideoPlayingSpeed, c.rate) << c.asked;
        EXPECT_DOUBLE_EQ(player().Rate(), c.rate) << c.asked;
        EXPECT_EQ(slider(), c.slider) << c.asked;
        EXPECT_EQ(message(), QStringLiteral("%1 %2").arg(LangStr[LangId::MsgPlayingSpeed], QLatin1String(c.announced)));
    }
    // Without the announcement the slider still follows and nothing is shown.
    FormMessage->LabelZoom->clear();
    FormTavimor->Playback->SetPlaybackRate(false, 0.8);
    EXPECT_EQ(slider(), 800);
    EXPECT_TRUE(message().isEmpty());
}

TEST_F(PlayingSpeed, KeysMoveTheSliderAndTheSliderSetsTheRate)
{
    open();
    FormTavimor->Playback->SetPlaybackRate(false, 1.0);
    const struct {
        const char* key;
        // The rows build on one another from 1.0: each step is 0.02, so their order matters.
        int slider;
    } keys[] = {{"KeyRateUp", 1020}, {"KeyRateUp", 1040}, {"KeyRateDown", 1020}, {"KeyRateNormal", 1000}};
    for (const auto& k : keys) {
        FormTavimor->RunCommand(k.key);
        EXPECT_EQ(slider(), k.slider);
        EXPECT_TRUE(message().startsWith(LangStr[LangId::MsgPlayingSpeed]));
    }
    // The slider itself: its reset button and a drag set the rate back.
    FormControlPanelControls->KVTrackBarSpeed->setPos(1700);
    FormControlPanelControls->KVTrackBarSpeedPositionChange();
    EXPECT_DOUBLE_EQ(player().Rate(), 1.7);
    EXPECT_EQ(message(), LangStr[LangId::MsgPlayingSpeed] + u" 170%"_s);
    FormControlPanelControls->SpeedButtonSpeedCenterClick();
    EXPECT_DOUBLE_EQ(player().Rate(), 1.0);
    EXPECT_EQ(slider(), 1000);
}

TEST_F(PlayingSpeed, WithoutAMovieNothingChanges)
{
    // A known start: a rate of 1.5 that took effect would move the slider to 1500.
    FormControlPanelControls->KVTrackBarSpeed->setPos(1000);
    FormTavimor->Playback->SetPlaybackRate(true, 1.5);
    EXPECT_EQ(slider(), 1000);
    EXPECT_DOUBLE_EQ(ini().VideoPlayingSpeed, 1.0);
}

TEST_F(PlayingSpeed, TheSpeedOfTheOpenedMovieShowsOnTheSlider)
{
    // Set before opening, because the movie takes up the stored speed as it opens.
    ini().VideoPlayingSpeed = 1.25;
    open();
    // Adding 0.5 makes the cut to int round to the nearest position: 1250.5 gives 1250.
    EXPECT_EQ(slider(), int(ini().VideoPlayingSpeed * 1000 + 0.5));
    EXPECT_DOUBLE_EQ(player().Rate(), ini().VideoPlayingSpeed);
}

} // namespace

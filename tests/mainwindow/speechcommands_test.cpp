// Reading subtitles aloud over the speech link, against a recording speech server.
#include "language/langstr.h"
#include "mainwindow/speechlink.h"
#include "playback/formcontrolpanel.h"
#include "playback/formmessage.h"
#include "playback/subtitlescheduler.h"
#include "support/movietestwindow.h"

#include <QAction>
#include <QLabel>
#include <QToolBar>
#include <gtest/gtest.h>

namespace {

using namespace Qt::StringLiterals;

// The recording speech server keeps every call as a string in platform.speech.calls. The tests
// bring the link into a known state with connect(), clear that log, act, and then compare the log
// exactly, so an extra call fails a test just as a missing one does.
class SubtitleSpeech : public MovieWindowTest {
protected:
    void SetUp() override
    {
        MovieWindowTest::SetUp();
        startProgram();
        FormTavimor->SpeechConnectTimer->stop(); // the test runs the attempts
    }
    // Runs the connection attempts as the timer would, with these services answering.
    void connect(const QSet<QString>& answering)
    {
        // Closing and resetting first makes each call start afresh: the cases of a loop expect
        // Expressivo to be tried first again, even after a case that ended at unispiker. The log
        // is cleared only afterwards, so a close does not count among the new attempts.
        FormTavimor->Speaker->CloseSpeechLink();
        FormTavimor->Speech.Reset();
        platform.speech.answering = answering;
        platform.speech.calls.clear();
        FormTavimor->Speaker->ConnectSpeechServer();
        // An active timer means that the first attempt failed and a second is due. Stopping it and
        // connecting directly saves the wait. With only unispiker answering, the first call opens
        // Expressivo in vain and the second opens unispiker.
        if (FormTavimor->SpeechConnectTimer->isActive()) {
            FormTavimor->SpeechConnectTimer->stop();
            FormTavimor->Speaker->ConnectSpeechServer();
        }
        EXPECT_FALSE(FormTavimor->SpeechConnectTimer->isActive());
    }
    QList<QAction*> mirrors() const
    {
        // The same toggle in the main menu, the player window and the control panel; the three
        // must agree in being enabled and ticked.
        return {FormTavimor->Action(u"TBXItemSpeak_mnu"_s), FormMP->TBXItemSpeak, FormControlPanel->TBXItemSpeak};
    }
    QStringList pokes() const
    {
        QStringList sent;
        // Opens and closes are passed over. The prefix is 11 characters long, so
        // "do_serwera:Stop|" gives "Stop|".
        for (const QString& call : platform.speech.calls)
            if (call.startsWith(u"do_serwera:"_s))
                sent << call.mid(11);
        return sent;
    }
};

TEST_F(SubtitleSpeech, ConnectsToTheFirstServiceThatAnswersAtMostTwice)
{
    const struct {
        QSet<QString> answering;
        QStringList opens;
        bool connected;
    } cases[] = {
        {{u"Expressivo"_s}, {u"open Expressivo synteza"_s}, true},
        {{u"unispiker"_s}, {u"open Expressivo synteza"_s, u"open unispiker synteza"_s}, true},
        {{}, {u"open Expressivo synteza"_s, u"open unispiker synteza"_s}, false},
    };
    for (const auto& c : cases) {
        connect(c.answering);
        QStringList opens = platform.speech.calls.filter(u"open"_s);
        EXPECT_EQ(opens, c.opens);
        EXPECT_EQ(FormTavimor->Speech.Connected(), c.connected);
        for (QAction* item : mirrors()) {
            EXPECT_EQ(item->isEnabled(), c.connected) << item->objectName().toStdString();
            // The tick follows the setting and not the link, so it is compared with the setting in
            // the failed case too.
            EXPECT_EQ(item->isChecked(), FormTavimor->Ini.isSpeakActive);
        }
        // Without a link nothing is ever sent.
        FormTavimor->Speaker->SpeakText(u"Hello"_s);
        FormTavimor->Speaker->SpeechPause();
        FormTavimor->Speaker->SpeechStop();
        // Pause and Stop are sent whatever the toggle says, so a connected case has pokes even if
        // SpeakText sent nothing.
        EXPECT_EQ(pokes().isEmpty(), !c.connected);
    }
}

TEST_F(SubtitleSpeech, OpenLinkWithSpeechWantedHidesShownSubtitlesWhenAskedWithoutAMessage)
{
    FormTavimor->Ini.DontShowSubsWhenSubsReader = true;
    FormTavimor->Ini.isSpeakActive = true;
    QAction* display = FormTavimor->Action(u"TBXWywietlajnapisy1"_s);
    // The display must be on beforehand, or finding it off after the connection would prove
    // nothing.
    if (!display->isChecked())
        FormTavimor->Wywietlajnapisy1Click();
    FormMessage->Timer1->stop();
    connect({u"Expressivo"_s});
    EXPECT_FALSE(display->isChecked());
    EXPECT_FALSE(FormMessage->IsShowing());
    EXPECT_EQ(FormMessage->EnableCount, 1);
    EXPECT_TRUE(FormTavimor->TimerNapisy->isActive()); // the scheduler runs for speech
}

TEST_F(SubtitleSpeech, SendsTheCommandsOfTheConversation)
{
    connect({u"Expressivo"_s});
    // A doubled ampersand is sent as one, while a bar inside the text and a trailing space go
    // unchanged. Text that begins with "movie info" after blanks is not spoken, but the match
    // heeds case, so "Movie info" is. The spoken cases rely on speech being switched on after the
    // start, as the test does not set it.
    const struct {
        std::function<void()> command;
        QStringList sent;
    } cases[] = {
        {[] { FormTavimor->Speaker->SpeakText(u"Ala ma kota|i psa"_s); }, {u"SayIt|Ala ma kota|i psa"_s, u"Resume|"_s}},
        {[] { FormTavimor->Speaker->SpeakText(u"Tom && Jerry "_s); }, {u"SayIt|Tom & Jerry "_s, u"Resume|"_s}},
        {[] { FormTavimor->Speaker->SpeakText(u"movie info: 25 fps"_s); }, {}},
        {[] { FormTavimor->Speaker->SpeakText(u" \t movie info"_s); }, {}},
        {[] { FormTavimor->Speaker->SpeakText(u"Movie info"_s); }, {u"SayIt|Movie info"_s, u"Resume|"_s}},
        {[] { FormTavimor->Speaker->SpeechPause(); }, {u"Pause|"_s}},
        {[] { FormTavimor->Speaker->SpeechResume(); }, {u"Resume|"_s}},
        {[] { FormTavimor->Speaker->SpeechStop(); }, {u"Stop|"_s}},
    };
    for (const auto& c : cases) {
        platform.speech.calls.clear();
        c.command();
        EXPECT_EQ(pokes(), c.sent);
    }
}

TEST_F(SubtitleSpeech, TogglingOffStopsAndSilencesTogglingOnSendsNothingAndStopForgetsTheLastSpoken)
{
    connect({u"Expressivo"_s});
    FormTavimor->Ini.isSpeakActive = true;
    // A planted start time, so that the -1 found below must come from switching off.
    FormTavimor->Display->Scheduler().LastSpokenStart = 12.5;

    platform.speech.calls.clear();
    FormControlPanel->TBXItemSpeak->trigger(); // any mirror toggles
    EXPECT_FALSE(FormTavimor->Ini.isSpeakActive);
    EXPECT_EQ(pokes(), QStringList{u"Stop|"_s});
    EXPECT_EQ(FormTavimor->Display->Scheduler().LastSpokenStart, -1);
    for (QAction* item : mirrors())
        EXPECT_FALSE(item->isChecked());
    EXPECT_EQ(FormMessage->Label1->text(), LangStr[LangId::MsgAnnouncerOff]);

    platform.speech.calls.clear();
    FormTavimor->Speaker->SpeakText(u"Hello"_s);
    FormTavimor->Speaker->SpeechPause(); // pause, resume and stop go whatever the toggle says
    // Pause alone in the list shows that the text before it was dropped because speech is off.
    EXPECT_EQ(pokes(), QStringList{u"Pause|"_s});

    platform.speech.calls.clear();
    FormTavimor->Action(u"TBXItemSpeak_mnu"_s)->trigger();
    EXPECT_TRUE(FormTavimor->Ini.isSpeakActive);
    EXPECT_TRUE(pokes().isEmpty());
    for (QAction* item : mirrors())
        EXPECT_TRUE(item->isChecked());
}

TEST_F(SubtitleSpeech, ClosingTheProgramStopsAndClosesTheLink)
{
    connect({u"Expressivo"_s});
    EXPECT_TRUE(FormMP->TBXToolbarVolume->isEnabled());
    platform.speech.calls.clear();
    FormTavimor->close();
    // The order matters: Stop has to go out while the link is still open.
    EXPECT_EQ(platform.speech.calls, (QStringList{u"do_serwera:Stop|"_s, u"close"_s}));
}

TEST(SpeechText, MovieInformationLineAndCaptionEscapes)
{
    // The control character, the line break and the space before the words are skipped.
    EXPECT_TRUE(IsMovieInfoText(u"\x01\r\n movie info"_s));
    EXPECT_FALSE(IsMovieInfoText(u"movie inf"_s));
    // Pairs are replaced from the left: of three ampersands the first two become one and the third
    // stays, which leaves two.
    EXPECT_EQ(SpeechText(u"a && b &&& c"_s), u"a & b && c"_s);
}

} // namespace

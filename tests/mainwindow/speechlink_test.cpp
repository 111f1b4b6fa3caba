// The speech connection without a window, against a recording speech server: the two
// attempts, what is said and when nothing is sent.
#include "mainwindow/speechlink.h"
#include "support/fakeplatform.h"

#include <gtest/gtest.h>

namespace {

using namespace Qt::StringLiterals;
using Attempt = SpeechLink::Attempt;

// Each Connect call makes one attempt and reports it: TryAgain after the first service fails,
// Failed after the second. The link does not repeat by itself, so the test makes the second call
// as the program's timer would.
TEST(SpeechLink, TriesTheFirstServiceThenTheSecondOnce)
{
    const struct {
        QSet<QString> answering;
        QList<Attempt> attempts;
        QStringList opens;
    } cases[] = {
        {{u"Expressivo"_s}, {Attempt::Connected}, {u"open Expressivo synteza"_s}},
        {{u"unispiker"_s},
         {Attempt::TryAgain, Attempt::Connected},
         {u"open Expressivo synteza"_s, u"open unispiker synteza"_s}},
        {{}, {Attempt::TryAgain, Attempt::Failed}, {u"open Expressivo synteza"_s, u"open unispiker synteza"_s}},
    };
    for (const auto& c : cases) {
        // A new platform for each case starts with an empty log. It is declared before the link
        // and so outlives it.
        ScopedFakePlatform platform;
        platform.speech.answering = c.answering;
        SpeechLink link;
        link.Reset();
        QList<Attempt> attempts{link.Connect()};
        if (attempts.last() == Attempt::TryAgain)
            attempts << link.Connect();
        EXPECT_EQ(attempts, c.attempts);
        EXPECT_EQ(platform.speech.calls.filter(u"open"_s), c.opens);
        EXPECT_EQ(link.Connected(), attempts.last() == Attempt::Connected);
        EXPECT_EQ(link.Close(), link.Connected());
        EXPECT_FALSE(link.Close()); // nothing open any more
    }
}

TEST(SpeechLink, SaysOnlyWhatIsWantedAndOnlyWhileConnected)
{
    ScopedFakePlatform platform;
    platform.speech.answering = {u"Expressivo"_s};
    SpeechLink link;
    // Without a connection even wanted text is refused, and the result says so.
    EXPECT_FALSE(link.Say(u"Hello"_s, true));
    link.Pause();
    link.Stop();
    EXPECT_TRUE(platform.speech.calls.isEmpty()); // never connected

    // No Reset is needed here: a new link begins with the first service, the only one that
    // answers.
    ASSERT_EQ(link.Connect(), Attempt::Connected);
    platform.speech.calls.clear();
    const struct {
        QString text;
        bool active;
        QStringList sent;
    } cases[] = {
        {u"Tom && Jerry"_s, true, {u"do_serwera:SayIt|Tom & Jerry"_s, u"do_serwera:Resume|"_s}},
        {u"Hello"_s, false, {}},
        {u" movie info: 25 fps"_s, true, {}},
    };
    for (const auto& c : cases) {
        platform.speech.calls.clear();
        // The result tells whether anything was sent, so it must be false both for speech switched
        // off and for the movie information line.
        EXPECT_EQ(link.Say(c.text, c.active), !c.sent.isEmpty()) << c.text.toStdString();
        EXPECT_EQ(platform.speech.calls, c.sent) << c.text.toStdString();
    }
    platform.speech.calls.clear();
    link.Pause();
    link.Resume();
    link.Stop();
    // These commands take no active flag, unlike Say; each goes out once, in call order, with
    // nothing after its bar.
    EXPECT_EQ(platform.speech.calls,
              (QStringList{u"do_serwera:Pause|"_s, u"do_serwera:Resume|"_s, u"do_serwera:Stop|"_s}));
}

} // namespace

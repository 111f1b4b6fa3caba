// The speech link's own checks, before any speech engine is asked (nothing is spoken).
#include "platform/speechlink.h"

#include <gtest/gtest.h>

namespace {

TEST(TextToSpeechLink, AnswersOnlyTheSpeechTopicAndTakesNothingWhileClosed)
{
    TextToSpeechLink link;
    EXPECT_FALSE(link.open(QLatin1String(SpeechWire::FirstService), QStringLiteral("other")));
    EXPECT_FALSE(link.isOpen());
    EXPECT_FALSE(link.poke(QLatin1String(SpeechWire::Item), QStringLiteral("SayIt|Hello")));
    link.close(); // nothing open: nothing happens
    EXPECT_FALSE(link.isOpen());
}

} // namespace

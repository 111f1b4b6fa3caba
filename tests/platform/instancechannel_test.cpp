// Frames, payloads and the peer check of the channel between copies of the program.
#include "platform/instancechannel.h"

#include <gtest/gtest.h>

#include <sys/socket.h>
#include <unistd.h>

namespace {

using namespace Qt::StringLiterals;

TEST(InstanceChannel, FramesSurviveTheirEncodingOneAfterAnother)
{
    const InstanceFrame first{55010, 123456, -7, QByteArray()};
    const InstanceFrame second{74, 123458, 199950, QByteArray("a.avi*b.txt*\0", 13)};
    QByteArray buffer = EncodeFrame(first) + EncodeFrame(second);
    const QByteArray whole = buffer;

    InstanceFrame frame;
    ASSERT_EQ(TakeFrame(buffer, frame), FrameRead::Complete);
    EXPECT_EQ(frame, first);
    ASSERT_EQ(TakeFrame(buffer, frame), FrameRead::Complete);
    EXPECT_EQ(frame, second);
    EXPECT_TRUE(buffer.isEmpty());

    QByteArray part = whole.left(whole.size() - 1); // the last byte still on its way
    ASSERT_EQ(TakeFrame(part, frame), FrameRead::Complete);
    EXPECT_EQ(TakeFrame(part, frame), FrameRead::Incomplete);
}

TEST(InstanceChannel, OversizedFrameIsRefused)
{
    QByteArray buffer = EncodeFrame({74, 0, 0, QByteArray()});
    buffer[20] = '\xff'; // payload size far above the limit
    buffer[23] = '\x7f';
    InstanceFrame frame;
    EXPECT_EQ(TakeFrame(buffer, frame), FrameRead::Bad);
}

TEST(InstanceChannel, PayloadsSplitAtEveryStar)
{
    struct Case {
        QByteArray payload;
        QStringList args;
    };
    const Case cases[] = {
        {QByteArray("a.avi*b.avi*\0", 13), {u"a.avi"_s, u"b.avi"_s}},
        {"a.avi*b.avi", {u"a.avi"_s}},             // a rest after the last "*" is dropped
        {"a.avi**", {u"a.avi"_s, QString()}},      // an empty entry stays
        {QByteArray("x*\0y*", 5), {u"x"_s}},       // the text ends at the zero byte
        {"", {}},
        {"żółw.avi*", {u"żółw.avi"_s}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SplitHandOverArguments(c.payload), c.args) << c.payload.constData();
    EXPECT_EQ(SplitHandOverArguments(JoinHandOverArguments({u"--STARTAT=5"_s, u"/f/ä.avi"_s})),
              (QStringList{u"--STARTAT=5"_s, u"/f/ä.avi"_s}));
}

TEST(InstanceChannel, OnlyPeersOfTheSameUserAreAccepted)
{
    int fds[2];
    ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM, 0, fds), 0);
    EXPECT_TRUE(PeerHasUser(fds[0], geteuid()));
    EXPECT_FALSE(PeerHasUser(fds[0], geteuid() + 1));
    close(fds[0]);
    close(fds[1]);
    EXPECT_FALSE(PeerHasUser(-1, geteuid())); // no socket, no credentials
}

} // namespace

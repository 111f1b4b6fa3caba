// libmpv opened at run time: a missing library is reported, the table is filled once.
#include "platform/mpvlibrary.h"

#include <gtest/gtest.h>
#include <thread>

namespace {

TEST(MpvLibrary, AMissingLibraryGivesNoTableAndSaysWhy)
{
    MpvLibrary missing(QStringLiteral("libtavimor-no-such-player.so.0"));
    EXPECT_EQ(missing.functions(), nullptr);
    EXPECT_TRUE(missing.errorText().contains(QStringLiteral("libtavimor-no-such-player.so.0")))
        << missing.errorText().toStdString();
    // The preload of a library already tried finishes at once with the same answer.
    missing.preload().waitForFinished();
    EXPECT_EQ(missing.functions(), nullptr);
}

TEST(MpvLibrary, TwoThreadsAskingAtOnceGetTheOneFilledTable)
{
    MpvLibrary library(QStringLiteral("libmpv.so.2"));
    const MpvFunctions* seen[2] = {};
    std::thread first([&] { seen[0] = library.functions(); });
    std::thread second([&] { seen[1] = library.functions(); });
    first.join();
    second.join();
    ASSERT_NE(seen[0], nullptr) << library.errorText().toStdString();
    EXPECT_EQ(seen[0], seen[1]);
    EXPECT_TRUE(library.errorText().isEmpty());
    EXPECT_NE(seen[0]->create, nullptr);
    EXPECT_NE(seen[0]->render_context_free, nullptr);
    library.preload().waitForFinished();
    EXPECT_EQ(library.functions(), seen[0]);
}

} // namespace

// The windows shown over the main window name it to the window manager as the one they
// belong to when shown, and again once both are up: also when the main window comes up
// many turns later (its native window made anew, a loaded machine), when a name read
// earlier would have linked nothing.
#include "playback/ownedwindows.h"
#include "support/fakeplatform.h"

#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

TEST(OwnedWindows, AWindowNamesItsOwnerAgainOnceTheOwnerIsUp)
{
    ScopedFakePlatform platform;
    QWidget owner;
    owner.setObjectName(QStringLiteral("owner"));
    auto* shown = new QWidget(&owner, Qt::Tool);
    shown->setObjectName(QStringLiteral("shown"));
    shown->show();
    ShowAboveOwner(*shown);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(shown));
    const QString named = QStringLiteral("owner shown owner");
    ASSERT_TRUE(QTest::qWaitFor([&] { return !platform.windows.calls.isEmpty(); }));
    EXPECT_EQ(platform.windows.calls, QStringList{named}); // at the next turn all the same

    owner.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&owner));
    EXPECT_TRUE(QTest::qWaitFor([&] { return platform.windows.calls.size() == 2; }));
    EXPECT_EQ(platform.windows.calls, QStringList({named, named}));
}

} // namespace

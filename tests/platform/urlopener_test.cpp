// The desktop's opener of addresses: xdg-open is given the address as it stands, and a
// failure it reports by its exit status (or its not starting at all) is told once.
#include "platform/urlopener.h"

#include "support/tempdir.h"
#include "support/waituntil.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// An xdg-open of the test's own first on the PATH, or none at all.
class DesktopOpener : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        oldPath = qgetenv("PATH");
        qputenv("PATH", folder.filePath(QStringLiteral("bin")).toUtf8() + ':' + oldPath);
    }
    void TearDown() override
    {
        EXPECT_TRUE(WaitUntil([&] { return opener.watched() == 0; }, 30000));
        qputenv("PATH", oldPath);
    }
    // The stand-in writes down its arguments, then ends as `end` says.
    void installOpener(const QByteArray& end, const QByteArray& interpreter = "/bin/sh")
    {
        const QString path = folder.filePath(QStringLiteral("bin/xdg-open"));
        ASSERT_TRUE(TestFiles::writeBytes(path, "#!" + interpreter + "\nprintf '%s\\n' \"$@\" >> '"
                                                    + recorded().toUtf8() + "'\n" + end + '\n'));
        ASSERT_TRUE(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    }
    QString recorded() const { return folder.filePath(QStringLiteral("opened.txt")); }

    QTemporaryDir folder;
    QByteArray oldPath;
    DesktopUrlOpener opener;
};

TEST_F(DesktopOpener, AFailureTheOpenerReportsIsToldOnce)
{
    const struct {
        const char* end;
        const char* interpreter;
        bool told;
    } cases[] = {
        {"exit 0", "/bin/sh", false},
        {"exit 3", "/bin/sh", true}, // xdg-open: "no method available"
        {"kill -9 $$", "/bin/sh", true},
        {"exit 0", "/nonexistent/sh", true}, // it does not start
    };
    QUrl address = QUrl::fromLocalFile(QStringLiteral("/usr/share/doc/a b/help.html"));
    address.setFragment(QStringLiteral("topic-550"));
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.end) + " " + c.interpreter);
        QFile::remove(recorded());
        installOpener(c.end, c.interpreter);
        int told = 0;
        opener.open(address, [&] { ++told; });
        ASSERT_TRUE(WaitUntil([&] { return opener.watched() == 0; }, 30000));
        EXPECT_EQ(told, c.told ? 1 : 0);
        if (QByteArray(c.interpreter) == "/bin/sh") {
            EXPECT_EQ(TestFiles::readBytes(recorded()), "file:///usr/share/doc/a%20b/help.html#topic-550\n");
        }
    }
}

// Without xdg-open, Qt's own search for a browser answers; here (offscreen) it finds none.
TEST_F(DesktopOpener, WithoutAnOpenerTheFailureIsToldAtOnce)
{
    qputenv("PATH", folder.filePath(QStringLiteral("bin")).toUtf8());
    int told = 0;
    opener.open(QUrl(QStringLiteral("https://tavimor.example.org/")), [&] { ++told; });
    EXPECT_EQ(told, 1);
    EXPECT_EQ(opener.watched(), 0);
}

} // namespace

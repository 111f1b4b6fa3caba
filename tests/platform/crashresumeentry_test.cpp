// The crash-resume entry: an XDG autostart entry that runs the program once more.
#include "platform/crashresumeentry.h"
#include "support/fakecrashresumeentry.h"
#include "support/tempdir.h"
#include "support/tempsettings.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

// Two layers of escaping apply inside quotes. A reserved character first gets a backslash, then
// each backslash is doubled for the entry file: a quote mark ends up behind two backslashes, and
// one backslash in the path becomes four. A percent sign is doubled even without quotes, because a
// single one starts a field code. An empty result means the path cannot be written.
TEST(CrashResumeEntry, ExecValueQuotesTheProgramPathWhereItNeedsQuotes)
{
    const struct {
        const char* path;
        const char* exec;
    } cases[] = {
        {"/usr/bin/tavimor", "/usr/bin/tavimor"},
        {"/opt/ä-b_c.d+e@f=g/tavimor", "/opt/ä-b_c.d+e@f=g/tavimor"},
        {"/opt/my apps/tavimor", R"("/opt/my apps/tavimor")"},
        {"/opt/a\"b/tavimor", R"("/opt/a\\"b/tavimor")"},
        {"/opt/$HOME/`id`/tavimor", R"("/opt/\\$HOME/\\`id\\`/tavimor")"},
        {"/opt/back\\slash/tavimor", R"("/opt/back\\\\slash/tavimor")"},
        {"/opt/100%/tavimor", "/opt/100%%/tavimor"},
        {"/opt/~x/tavimor", R"("/opt/~x/tavimor")"},
        {"/opt/it's;&|<>/tavimor", R"("/opt/it's;&|<>/tavimor")"},
        {"/opt/a\nb/tavimor", ""}, // an entry cannot carry a line break
        {"/opt/a\tb/tavimor", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(XdgCrashResumeEntry::execValue(QString::fromUtf8(c.path)), QString::fromUtf8(c.exec)) << c.path;
}

TEST(CrashResumeEntry, IsWrittenToAutostartAndRemoved)
{
    // Declared first and kept for the whole test, so that the entry goes into a temporary
    // configuration folder.
    TempSettingsFolders folders;
    const QString file = folders.configHome() + "/autostart/tavimor-resume.desktop";
    EXPECT_EQ(XdgCrashResumeEntry::filePath(), file);

    XdgCrashResumeEntry entry("/opt/my apps/tavimor");
    ASSERT_TRUE(entry.set());
    const QByteArray text = TestFiles::readBytes(file);
    EXPECT_TRUE(text.startsWith("[Desktop Entry]\nType=Application\n")) << text.constData();
    EXPECT_TRUE(text.contains("\nExec=\"/opt/my apps/tavimor\"\n")) << text.constData();
    EXPECT_FALSE(text.contains('\r'));

    EXPECT_TRUE(entry.remove());
    EXPECT_FALSE(QFile::exists(file));
    EXPECT_TRUE(entry.remove()); // nothing left to remove is no error

    // Written as it is, this path would add a second Exec line to the entry. set() fails instead
    // and creates no file.
    EXPECT_FALSE(XdgCrashResumeEntry("/opt/a\nExec=rm/tavimor").set());
    EXPECT_FALSE(QFile::exists(file));
}

TEST(CrashResumeEntry, TestsCanPutAFakeInPlace)
{
    CrashResumeEntry* real = &CrashResumeEntry::current();
    {
        // The fake is current only within this block; leaving it brings back the object noted
        // above.
        ScopedFakeCrashResumeEntry fake;
        EXPECT_EQ(&CrashResumeEntry::current(), &fake);
        CrashResumeEntry::current().set();
        CrashResumeEntry::current().remove();
        // The extra parentheses keep the macro from splitting its argument at the comma inside the
        // braces.
        EXPECT_EQ(fake.calls, (QStringList{"set", "remove"}));
        EXPECT_FALSE(fake.present);
    }
    EXPECT_EQ(&CrashResumeEntry::current(), real);
}

} // namespace

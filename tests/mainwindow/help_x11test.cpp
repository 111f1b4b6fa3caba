// The real program under a window manager, in each shipped language: a dialog opened from
// its menu with the keyboard answers F1 by opening the help page of that language at the
// dialog's section in the desktop's browser (here a stand-in for xdg-open that writes
// down the address it was given); where no program can show it (the stand-in then fails
// as xdg-open does on a bare desktop), a warning names the page's file.
#include "support/ownuser.h"
#include "support/tempdir.h"
#include "support/waituntil.h"
#include "support/windowmanager.h"
#include "support/x11windows.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QUrl>
#include <gtest/gtest.h>

namespace {

constexpr int WaitMs = 60000;

class HelpX11 : public ::testing::Test {
protected:
    RunningWindowManager windowManager;
};

// Presses keys in a window, as a user does with the window in front.
void pressKeys(quint32 window, const QStringList& keys)
{
    QProcess::execute(QStringLiteral("xdotool"),
                      QStringList{QStringLiteral("windowfocus"), QString::number(window), QStringLiteral("key")} + keys);
}

TEST_F(HelpX11, F1InADialogOpensTheHelpAtItsSectionInTheLanguageInUse)
{
    ASSERT_TRUE(windowManager.running());
    const struct {
        const char* languageFile;
        QStringList menuKeys; // the Tools menu, then its skin item
        const char* dialogTitle;
        const char* page;
        const char* warning; // the title of the warning when no program shows the page; none: one shows it
    } languages[] = {
        {"english.slg", {"alt+t", "k"}, "Skin", "doc/eng/tavimor.html", nullptr},
        {"polski.slg", {"alt+n", "s"}, "Skóra", "doc/tavimor.html", "Ostrzeżenie"},
    };
    for (const auto& language : languages) {
        SCOPED_TRACE(language.languageFile);
        QTemporaryDir home;
        ASSERT_TRUE(home.isValid());
        ASSERT_TRUE(WriteSettledSettings(home, language.languageFile));
        // The desktop's opener of addresses: writes down what it was given.
        const QString opened = home.filePath("opened.txt");
        const QString opener = home.filePath("bin/xdg-open");
        const QByteArray end = language.warning ? "echo 'xdg-open: no method available' >&2; exit 3\n" : "";
        ASSERT_TRUE(TestFiles::writeBytes(opener, "#!/bin/sh\nprintf '%s\\n' \"$@\" >> '" + opened.toUtf8() + "'\n" + end));
        ASSERT_TRUE(QFile::setPermissions(opener, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        QProcessEnvironment env = OwnUserEnvironment(home);
        env.insert(QStringLiteral("PATH"), home.filePath("bin") + u':' + env.value(QStringLiteral("PATH")));

        QProcess program;
        const quint32 window = StartProgramWindow(program, env, {}, WaitMs);
        ASSERT_NE(window, 0u) << "the main window did not appear";

        // The skin dialog from the Tools menu (the keys again now and then, until the
        // window has the keyboard).
        const QString title = QString::fromUtf8(language.dialogTitle);
        quint32 dialog = 0;
        int polls = 0;
        ASSERT_TRUE(WaitUntil([&] {
            dialog = X11Windows::findShownWindow(title);
            if (dialog == 0 && polls++ % 40 == 0)
                pressKeys(window, QStringList{QStringLiteral("Escape")} + language.menuKeys);
            return dialog != 0;
        }, WaitMs)) << "the skin dialog did not open";

        QByteArray addresses;
        polls = 0;
        ASSERT_TRUE(WaitUntil([&] {
            addresses = TestFiles::readBytes(opened);
            if (addresses.isEmpty() && polls++ % 40 == 0)
                pressKeys(dialog, {QStringLiteral("F1")});
            return !addresses.isEmpty();
        }, WaitMs)) << "no address was opened";
        QUrl page = QUrl::fromLocalFile(QStringLiteral(TAVIMOR_BINARY_DIR "/") + QLatin1String(language.page));
        page.setFragment(QStringLiteral("topic-550"));
        EXPECT_EQ(QString::fromUtf8(addresses.split('\n').first()), page.toString(QUrl::FullyEncoded));
        // The dialog is still open.
        EXPECT_EQ(X11Windows::findShownWindow(title), dialog);
        if (language.warning) {
            // The warning names the page's file; Ctrl+C copies its text.
            const QString warningTitle = QString::fromUtf8(language.warning);
            const quint32 warning = WaitForShownWindow(warningTitle, program, WaitMs);
            ASSERT_NE(warning, 0u) << "no warning that the page was not shown";
            QString copied;
            polls = 0;
            EXPECT_TRUE(WaitUntil([&] {
                if (polls++ % 40 == 0)
                    pressKeys(warning, {QStringLiteral("ctrl+c")});
                copied = QApplication::clipboard()->text();
                return copied.contains(page.toLocalFile());
            }, WaitMs)) << copied.toStdString();
            ASSERT_TRUE(CloseShownWindow(warning, warningTitle, WaitMs));
        }

        ASSERT_TRUE(CloseShownWindow(dialog, title, WaitMs));
        ASSERT_TRUE(X11Windows::requestClose(window));
        ASSERT_TRUE(program.waitForFinished(WaitMs));
    }
}

} // namespace

// The application-state record's message box and helpers, and the system helpers.
#include "settings/systemhelpers.h"
#include "settings/tappinfo.h"
#include "support/fakeplatform.h"
#include "support/modalanswer.h"

#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A record of its own as the program's AppInfo, and fake desktop services.
class AppInfoTest : public ::testing::Test {
protected:
    // The code under test finds the record through the global pointer, so the pointer is set for
    // the length of one test and cleared before the record is destroyed.
    AppInfoTest() { AppInfo = &info; }
    ~AppInfoTest() override
    {
        ForgetModalAnswers(); // an answer for a box that never came must not answer the next test's box
        AppInfo = nullptr;
    }

    // Declared before info, so the fake services are in place before the record is built and
    // outlive it.
    ScopedFakePlatform platform;
    TAppInfo info;
};

// Closing the box without a button gives IdCancel where the box has a Cancel button and IdOk where
// OK is the only one.
TEST_F(AppInfoTest, MessageBoxReturnsThePressedButton)
{
    const struct {
        int flags;
        QMessageBox::StandardButton press; // NoButton: closed without a button
        int result;
    } cases[] = {
        {MsgBox::IconQuestion | MsgBox::YesNo, QMessageBox::Yes, MsgBox::IdYes},
        {MsgBox::IconQuestion | MsgBox::YesNo, QMessageBox::No, MsgBox::IdNo},
        {MsgBox::YesNoCancel, QMessageBox::Cancel, MsgBox::IdCancel},
        {MsgBox::YesNoCancel, QMessageBox::NoButton, MsgBox::IdCancel},
        {MsgBox::IconError, QMessageBox::Ok, MsgBox::IdOk},
        {MsgBox::IconWarning, QMessageBox::NoButton, MsgBox::IdOk},
        {MsgBox::OkCancel, QMessageBox::Cancel, MsgBox::IdCancel},
        {MsgBox::RetryCancel, QMessageBox::Retry, MsgBox::IdRetry},
        {MsgBox::AbortRetryIgnore, QMessageBox::Ignore, MsgBox::IdIgnore},
    };
    for (const auto& c : cases) {
        // The answer has to be arranged first, because MessageBox returns only after the box is
        // closed.
        AnswerNextModal<QMessageBox>([&](QMessageBox* box) {
            if (c.press == QMessageBox::NoButton)
                box->reject();
            else
                box->button(c.press)->click();
        });
        EXPECT_EQ(info.MessageBox(QStringLiteral("text"), QStringLiteral("caption"), c.flags), c.result)
            << c.flags << " " << c.press;
    }
}

// Without a default flag the first button is the default; DefaultButton2 and DefaultButton3 pick
// the second and third, here No and Cancel.
TEST_F(AppInfoTest, MessageBoxDefaultButtonFollowsTheFlags)
{
    const struct {
        int flags;
        QMessageBox::StandardButton expected;
    } cases[] = {{MsgBox::YesNoCancel, QMessageBox::Yes},
                 {MsgBox::YesNoCancel | MsgBox::DefaultButton2, QMessageBox::No},
                 {MsgBox::YesNoCancel | MsgBox::DefaultButton3, QMessageBox::Cancel}};
    for (const auto& c : cases) {
        QMessageBox::StandardButton seen = QMessageBox::NoButton;
        AnswerNextModal<QMessageBox>([&](QMessageBox* box) {
            seen = box->standardButton(box->defaultButton());
            box->reject();
        });
        info.MessageBox(QStringLiteral("t"), QStringLiteral("c"), c.flags);
        EXPECT_EQ(seen, c.expected) << c.flags;
    }
}

TEST_F(AppInfoTest, MessageBoxCountsItselfBreaksLinesAndLetsTheTopmostWindowGo)
{
    QWidget main;
    // The fake window services record calls under the object name, which the expected call lists
    // contain.
    main.setObjectName(QStringLiteral("FormTavimor"));
    info.StayOnTop = true;
    // Starting from 2 shows that the box adds itself to the count and takes itself off again, 2 to
    // 3 and back, rather than setting it to 1 and 0.
    info.ModalCount = 2;
    QString shownText, shownCaption;
    // A value no real count has, so a handler that did not run would be noticed.
    int countWhileShown = -1;
    QStringList callsWhileShown;
    AnswerNextModal<QMessageBox>([&](QMessageBox* box) {
        shownText = box->text();
        shownCaption = box->windowTitle();
        countWhileShown = info.ModalCount;
        // Copied while the box is open: by then the main window has given up its topmost place,
        // and it gets it back only after the box is closed.
        callsWhileShown = platform.windows.calls;
        box->button(QMessageBox::Ok)->click();
    });
    // In the source "\\n" is a backslash and an n, two characters. The text turns them into a line
    // break, the caption keeps them.
    EXPECT_EQ(info.MessageBox(QStringLiteral("one\\ntwo\\nthree"), QStringLiteral("Cap\\ntion"), 0), MsgBox::IdOk);
    EXPECT_EQ(shownText, QStringLiteral("one\ntwo\nthree"));
    EXPECT_EQ(shownCaption, QStringLiteral("Cap\\ntion"));
    EXPECT_EQ(countWhileShown, 3);
    EXPECT_EQ(info.ModalCount, 2);
    EXPECT_EQ(callsWhileShown, QStringList{QStringLiteral("topmost FormTavimor off")});
    EXPECT_EQ(platform.windows.calls,
              (QStringList{QStringLiteral("topmost FormTavimor off"), QStringLiteral("topmost FormTavimor on")}));
}

// File names and messages may contain angle brackets, so the text must reach the label as typed
// and not be read as rich text.
TEST_F(AppInfoTest, MessageBoxShowsMarkupAsItStands)
{
    const QString texts[] = {
        QStringLiteral("<img src=\"/tmp/x.png\"><font color=red size=7>Big</font>"),
        QStringLiteral("<b>bold</b>\\n<i>file</i>.srt"),
        QStringLiteral("a < b & c > d"),
    };
    for (const QString& text : texts) {
        // Starts as AutoText, so the check for PlainText fails if the handler does not run.
        Qt::TextFormat format = Qt::AutoText;
        QString labelText;
        AnswerNextModal<QMessageBox>([&](QMessageBox* box) {
            format = box->textFormat();
            // This is the object name Qt gives to the text label inside a message box. A label
            // with another format than plain text overrides what the box itself reports.
            if (auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) {
                labelText = label->text();
                if (label->textFormat() != Qt::PlainText)
                    format = label->textFormat();
            }
            box->reject();
        });
        info.MessageBox(text, QStringLiteral("<b>c</b>"), 0);
        EXPECT_EQ(format, Qt::PlainText) << text.toStdString();
        EXPECT_EQ(labelText, QString(text).replace(QStringLiteral("\\n"), QStringLiteral("\n")));
    }
}

// The arranged answer is not used up here, as no box comes; the fixture's destructor discards it.
// The call returns IdNone and leaves the modal count at 0.
TEST_F(AppInfoTest, MessageBoxInEmbeddedModeShowsNothing)
{
    info.PluginMode = true;
    bool shown = false;
    AnswerNextModal<QMessageBox>([&](QMessageBox* box) {
        shown = true;
        box->reject();
    });
    EXPECT_EQ(info.MessageBox(QStringLiteral("t"), QStringLiteral("c"), MsgBox::YesNo), MsgBox::IdNone);
    EXPECT_FALSE(shown);
    EXPECT_EQ(info.ModalCount, 0);
}

// The decimal is cut off, not rounded: 1048575 bytes are 1023.999 kB and give "1023.9 kB", and
// 4.99 GB gives "4.9 GB". Plain bytes have no decimal. TB is the largest unit, so larger sizes
// grow in number, as in "2048.0 TB".
TEST(AppInfoHelpers, FormatSize)
{
    const struct {
        double bytes;
        bool noBlank;
        const char* text;
    } cases[] = {
        {0, false, "0 B"},
        {1023, false, "1023 B"},
        {1024, false, "1.0 kB"},
        {1536, false, "1.5 kB"},
        {1048575, false, "1023.9 kB"},
        {1048576, true, "1.0MB"},
        {732313600, true, "698.3MB"},
        {1073741824.0 * 4.99, false, "4.9 GB"},
        {1099511627776.0, true, "1.0TB"},
        {1099511627776.0 * 2048, false, "2048.0 TB"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TAppInfo::FormatSize(c.bytes, c.noBlank), QString::fromUtf8(c.text)) << c.bytes;
}

TEST(AppInfoHelpers, DecimalNumbersWithDotOrComma)
{
    EXPECT_EQ(TAppInfo::CommaToDotString(QStringLiteral("12,5")), QStringLiteral("12.5"));
    EXPECT_EQ(TAppInfo::CommaToDotString(QStringLiteral("1,2,3")), QStringLiteral("1.2.3"));
    QString inPlace = QStringLiteral("0,25");
    // The in-place variant returns its own argument, so calls can be chained; comparing the
    // addresses rules out a copy.
    EXPECT_EQ(&TAppInfo::CommaToDot(inPlace), &inPlace);
    EXPECT_EQ(inPlace, QStringLiteral("0.25"));

    const struct {
        const char* text;
        std::optional<double> value;
    } cases[] = {
        {"12,5", 12.5}, {"12.5", 12.5}, {" -3 ", -3.0}, {"1e3", 1000.0}, {"0,04", 0.04},
        {"", std::nullopt}, {"abc", std::nullopt}, {"1,2,3", std::nullopt}, {"12.5s", std::nullopt},
        {"inf", std::nullopt}, {"nan", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TAppInfo::StrToFloatDot(QString::fromUtf8(c.text)), c.value) << c.text;
        // The second form returns the given number where the first returns no value. No text in
        // the table stands for -7, so the fallback cannot be mistaken for a parsed result.
        EXPECT_EQ(TAppInfo::StrToFloatDot(QString::fromUtf8(c.text), -7.0), c.value.value_or(-7.0)) << c.text;
    }
}

TEST(AppInfoHelpers, FileSizeOfFilesOnly)
{
    QTemporaryDir dir;
    // On Unix a leading dot makes the file hidden, and its size must be found all the same.
    const QString small = dir.filePath(QStringLiteral(".hidden"));
    const QString big = dir.filePath(QStringLiteral("big.avi"));
    {
        QFile f(small);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("12345");
        QFile g(big);
        ASSERT_TRUE(g.open(QIODevice::WriteOnly));
        // 5 << 30 is 5368709120, beyond 32 bits, so a size kept in an int would not survive. The
        // cast to qint64 comes before the shift for the same reason.
        ASSERT_TRUE(g.resize(qint64(5) << 30)); // sparse: no disk space is used
    }
    // Both files were closed at the end of the block above; until then the five bytes might still
    // be waiting in a buffer.
    EXPECT_EQ(TAppInfo::FileSize(small), 5);
    EXPECT_EQ(TAppInfo::FileSize(big), qint64(5) << 30);
    EXPECT_EQ(TAppInfo::FileSize(dir.path()), 0);
    EXPECT_EQ(TAppInfo::FileSize(dir.filePath(QStringLiteral("missing"))), 0);
    EXPECT_EQ(TAppInfo::FileSize(QString()), 0);
}

// The four flags choose major, minor, patch and build. The chosen parts are joined by dots without
// gaps for those left out, so major and build alone give a text of the form "1.7".
TEST(SystemHelpers, FileVersionTextOfTheProgramsOwnFile)
{
    const QString self = QCoreApplication::applicationFilePath();
    const QString build = QString::number(TAVIMOR_BUILD_NUMBER);
    const QString full = QStringLiteral("%1.%2.%3.").arg(TAVIMOR_VERSION_MAJOR).arg(TAVIMOR_VERSION_MINOR)
                             .arg(TAVIMOR_VERSION_PATCH) + build;
    EXPECT_EQ(GetFileVersionText(self, true, true, true, true), full);
    EXPECT_EQ(GetFileVersionText(self, false, false, false, true), build);
    EXPECT_EQ(GetFileVersionText(self, true, false, false, true),
              QString::number(TAVIMOR_VERSION_MAJOR) + u'.' + build);
    EXPECT_EQ(GetFileVersionText(self, false, false, false, false), QString());
    QTemporaryDir dir;
    // A directory, a missing file and an empty path give "N/A", unlike a readable file with no
    // part chosen, which gives an empty text.
    for (const QString& other : {dir.path(), dir.filePath(QStringLiteral("missing")), QString()})
        EXPECT_EQ(GetFileVersionText(other, true, true, true, true), QStringLiteral("N/A")) << other.toStdString();
}

// A refusal must also leave the window system alone, hence the check for an empty call list.
// Forced, the window is activated in spite of the open modal window.
TEST_F(AppInfoTest, ForegroundIsRefusedWhileAModalWindowIsOpenUnlessForced)
{
    QWidget main;
    main.setObjectName(QStringLiteral("FormTavimor"));
    info.ModalCount = 1;
    EXPECT_FALSE(ForceForegroundWindow(&main, false));
    EXPECT_TRUE(platform.windows.calls.isEmpty());
    EXPECT_TRUE(ForceForegroundWindow(&main, true));
    EXPECT_EQ(platform.windows.calls, QStringList{QStringLiteral("activate FormTavimor")});

    info.ModalCount = 0;
    // Drops the earlier activation, so the list shows whether the next call makes one of its own.
    platform.windows.calls.clear();
    EXPECT_TRUE(ForceForegroundWindow(&main, false)); // already active: nothing to do
    EXPECT_TRUE(platform.windows.calls.isEmpty());
}

} // namespace

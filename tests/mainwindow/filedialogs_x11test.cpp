// The subtitle file dialogs as a user meets them on an X server with a window manager: a
// name typed into a dialog that proposes one (the last name chosen, the name to save
// under) takes its place.
#include "mainwindow/subtitleeditor.h"
#include "support/mainwindowstart.h"
#include "support/windowmanager.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QTest>

namespace {

constexpr int WaitMs = 5000;

class FileDialogsX11 : public MainWindowStart {
protected:
    RunningWindowManager windowManager;

    QString put(const QString& name, const QByteArray& text) const
    {
        const QString path = root.filePath(QStringLiteral("subs/") + name);
        EXPECT_TRUE(TestFiles::writeBytes(path, text));
        return path;
    }
};

// Types a name into the next file dialog and presses Enter, as a user does once it is up;
// whether the dialog took the name and closed. A name it cannot take brings up its own
// message, which is closed.
void typeIntoNextFileDialog(const QString& name, bool* closed)
{
    AnswerNextModal<QFileDialog>([=](QFileDialog* dialog) {
        const auto typingGoesIn = [dialog] {
            return QApplication::focusWidget() && QApplication::focusWidget()->window() == dialog;
        };
        if (!QTest::qWaitForWindowActive(dialog, WaitMs) || !QTest::qWaitFor(typingGoesIn, WaitMs))
            return dialog->reject();
        QTest::keyClicks(nullptr, name); // into the field that has the focus
        AnswerNextModal<QMessageBox>([](QMessageBox* message) { message->reject(); });
        QTest::keyClick(static_cast<QWidget*>(nullptr), Qt::Key_Return);
        *closed = QTest::qWaitFor([dialog] { return !dialog->isVisible(); }, WaitMs);
        if (!*closed)
            dialog->reject();
    });
}

TEST_F(FileDialogsX11, ANameTypedReplacesTheNameTheDialogProposes)
{
    ASSERT_TRUE(windowManager.running());
    start();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(FormTavimor));
    FormTavimor->Ini.AttachMovieInfo = false;
    const QString first = put(QStringLiteral("first.txt"), "{1}{2}first\r\n");
    const QString second = put(QStringLiteral("second.txt"), "{3}{4}second\r\n");
    const QString saved = root.filePath(QStringLiteral("subs/both.txt"));

    // The Append dialog is the Open dialog, which still holds the name opened.
    const struct {
        const char* step;
        std::function<void()> command;
        QString typed;
        QStringList lines;
    } steps[] = {
        {"open", [] { FormTavimor->Open1Click(); }, first, {"{1}{2}first"}},
        {"append", [] { FormTavimor->Dodajpliknakoniec1Click(); }, second, {"{1}{2}first", "{3}{4}second", ""}},
        {"save as", [] { FormTavimor->ZapiszJako1Click(); }, saved, {"{1}{2}first", "{3}{4}second", ""}},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.step);
        bool closed = false;
        typeIntoNextFileDialog(step.typed, &closed);
        step.command();
        ForgetModalAnswers();
        EXPECT_TRUE(closed);
        EXPECT_EQ(FormTavimor->SynEdit->lines(), step.lines);
    }
    EXPECT_EQ(FormTavimor->Document.FileName, saved);
    EXPECT_TRUE(QFileInfo(saved).isFile());
}

} // namespace

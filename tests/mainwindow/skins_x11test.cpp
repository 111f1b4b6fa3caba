// The skin dialog opened from its menu item on an X server with a window manager, as a
// user opens it: it comes up in the middle of the screen wherever the main window is.
#include "mainwindow/dialogs/formskin.h"
#include "support/mainwindowstart.h"
#include "support/windowmanager.h"

#include <QAction>
#include <QScreen>
#include <QTest>

namespace {

constexpr int WaitMs = 5000;

class SkinDialogX11 : public MainWindowStart {
protected:
    RunningWindowManager windowManager;
};

TEST_F(SkinDialogX11, OpensInTheMiddleOfTheScreenWhereverTheMainWindowIs)
{
    ASSERT_TRUE(windowManager.running());
    start();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(FormTavimor));
    const QRect screen = FormTavimor->screen()->availableGeometry();
    // The main window in the screen's top left corner, well away from its middle.
    const QRect corner(screen.topLeft() + QPoint(20, 40), QSize(screen.width() / 3, screen.height() / 3));
    FormTavimor->setGeometry(corner);
    ASSERT_TRUE(QTest::qWaitFor([&] { return FormTavimor->geometry() == corner; }, WaitMs));

    // Centred up to the window manager's frame, which is thicker at the title.
    const auto centred = [&](const QRect& frame) {
        return std::abs(frame.center().x() - screen.center().x()) <= 4
               && std::abs(frame.center().y() - screen.center().y()) <= 16;
    };
    QRect shown;
    AnswerNextModal<TFormSkin>([&](TFormSkin* dialog) {
        // Placed once the window manager has framed it at its full size (it may frame the
        // window it is shown as before the dialog has grown to its texts).
        if (QTest::qWaitForWindowExposed(dialog))
            (void)QTest::qWaitFor(
                [&] { return dialog->frameGeometry() != dialog->geometry() && centred(dialog->frameGeometry()); },
                WaitMs);
        shown = dialog->frameGeometry();
        dialog->reject();
    });
    FormTavimor->Action(QStringLiteral("TBXSkra1"))->trigger();

    ASSERT_TRUE(shown.isValid());
    EXPECT_LE(std::abs(shown.center().x() - screen.center().x()), 4) << testing::PrintToString(shown);
    EXPECT_LE(std::abs(shown.center().y() - screen.center().y()), 16) << testing::PrintToString(shown);
}

} // namespace

// The dialog base: a dialog counts itself as a modal window exactly while it is shown,
// whichever way it closes, and stays on top with the program.
#include "language/applylanguage.h"
#include "mainwindow/dialogs/tavimordialog.h"
#include "settings/tappinfo.h"
#include "support/fakeplatform.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <gtest/gtest.h>
#include <functional>
#include <memory>

namespace {

// A probe dialog counts the calls to its FormShow and FormClose hooks, and the tests compare those
// counts with ModalCount in the TAppInfo handed to its constructor. Each test creates the TAppInfo
// before the dialog, so the counter outlives the dialog, which still lowers it when destroyed
// while shown.
class ProbeDialog : public TavimorDialog {
public:
    explicit ProbeDialog(TAppInfo& info)
        : TavimorDialog("FormProbe", FormCode::None, nullptr, &info)
    {
    }
    int shows = 0;
    int closes = 0;

protected:
    void FormShow() override { ++shows; }
    void FormClose() override { ++closes; }
};

TEST(DialogBase, CountsItselfWhileShownOnEveryWayOut)
{
    // Each way takes the unique_ptr by reference, not the dialog, because the last entry resets
    // it. The checks that need a living dialog are then skipped by the test on the pointer.
    const struct {
        const char* way;
        std::function<void(std::unique_ptr<ProbeDialog>&)> close;
    } ways[] = {
        {"accept", [](auto& d) { d->accept(); }},
        {"reject", [](auto& d) { d->reject(); }},
        {"close", [](auto& d) { d->close(); }},
        {"hide", [](auto& d) { d->hide(); }},
        {"escape",
         [](auto& d) {
             QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
             QCoreApplication::sendEvent(d.get(), &esc);
         }},
        {"destroyed while shown", [](auto& d) { d.reset(); }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.way);
        TAppInfo info;
        // Starting at 2 rather than 0 shows that closing subtracts one and does not clear the
        // counter: 2, then 3, then 2 again.
        info.ModalCount = 2; // a message box and another dialog are up
        auto dialog = std::make_unique<ProbeDialog>(info);
        EXPECT_EQ(dialog->objectName(), "FormProbe");
        dialog->show();
        EXPECT_EQ(info.ModalCount, 3);
        dialog->show(); // showing again counts nothing more
        EXPECT_EQ(info.ModalCount, 3);
        way.close(dialog);
        EXPECT_EQ(info.ModalCount, 2);
        if (dialog) {
            EXPECT_FALSE(dialog->isVisible());
            EXPECT_EQ(dialog->shows, 1);
            EXPECT_EQ(dialog->closes, 1);
            dialog.reset(); // freed after closing: nothing is uncounted twice
            EXPECT_EQ(info.ModalCount, 2);
        }
    }
}

TEST(DialogBase, ShownAgainCountsAgain)
{
    TAppInfo info;
    ProbeDialog dialog(info);
    // The round number is also the expected count of both hooks: after round 2 each has run twice,
    // while ModalCount has gone back to 0 both times.
    for (int round = 1; round <= 2; ++round) {
        dialog.show();
        EXPECT_EQ(info.ModalCount, 1);
        dialog.accept();
        EXPECT_EQ(info.ModalCount, 0);
        EXPECT_EQ(dialog.shows, round);
        EXPECT_EQ(dialog.closes, round);
    }
}

TEST(DialogBase, StaysOnTopWithTheProgram)
{
    for (bool stayOnTop : {false, true}) {
        // A new fake for each pass starts with no recorded calls, so the two settings cannot mix.
        ScopedFakePlatform platform;
        TAppInfo info;
        info.StayOnTop = stayOnTop;
        ProbeDialog dialog(info);
        dialog.show();
        EXPECT_EQ(platform.windows.calls, stayOnTop ? QStringList{"topmost FormProbe on"} : QStringList{});
        dialog.reject();
    }
}

TEST(DialogBase, ADialogWithoutFormCodeIsNotTranslated)
{
    TAppInfo info;
    ProbeDialog dialog(info);
    EXPECT_EQ(dialog.formCode(), int(FormCode::None));
    EXPECT_FALSE(dialog.ApplyFormLanguage(QStringLiteral("english.slg")));
}

} // namespace

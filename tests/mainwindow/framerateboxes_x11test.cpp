// The frame-rate boxes of the running program answered with Enter, as the user answers
// them: the rate shown is the rate taken, with the first Enter.
#include "mainwindow/dialogs/formpytanie03przesnap.h"
#include "mainwindow/dialogs/formpytanie06zmianafpsnap.h"
#include "mainwindow/dialogs/formpytanie09okreslfps.h"
#include "mainwindow/subtitleeditor.h"
#include "support/movietestwindow.h"

#include <QAction>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

namespace {

class FrameRateBoxesX11 : public MovieWindowTest {
protected:
    void SetUp() override
    {
        MovieWindowTest::SetUp();
        startProgram();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(FormTavimor));
        if (!FormTavimor->Action("TBXPokazujedytor1")->isChecked())
            FormTavimor->Pokazujedytor1Click();
    }

    // The next dialog of type T gets, once it is active, `before` and then one Enter on
    // its window; `closed` tells whether that Enter closed it (else the test closes it).
    template <class T>
    static void answerWithEnter(bool& closed, std::function<void(T*)> before = {})
    {
        AnswerNextModal<T>([&closed, before](T* dialog) {
            closed = false;
            if (!QTest::qWaitForWindowActive(dialog)) {
                dialog->reject();
                return;
            }
            if (before)
                before(dialog);
            QTest::keyClick(dialog->windowHandle(), Qt::Key_Return);
            closed = !dialog->isVisible();
            if (!closed)
                dialog->reject();
        });
    }
    void openMovieAt(double frameRate)
    {
        FakeMovie description;
        description.frameRate = frameRate;
        ASSERT_TRUE(FormTavimor->Movies->OpenVideoFile(movie(QStringLiteral("film.avi"), description), false, false,
                                                       false, false, 0));
        ASSERT_DOUBLE_EQ(FormTavimor->Movie.Fps, frameRate);
    }
};

TEST_F(FrameRateBoxesX11, EnterInTheRateQuestionOfACommandTakesTheRateShown)
{
    ASSERT_EQ(FormTavimor->Movie.Fps, 0);
    FormTavimor->SynEdit->setLines({QStringLiteral("{100}{150}text")});
    bool closed = false;
    answerWithEnter<TFormPytanie09OkreslFPS>(closed);
    AnswerNextModal<TFormPytanie03PrzesNap>([](TFormPytanie03PrzesNap* shift) { shift->Button2Click(); });
    FormTavimor->Action("TBXDodajodejmijklatki1")->trigger();
    EXPECT_TRUE(closed);
    EXPECT_DOUBLE_EQ(FormTavimor->Movie.Fps, 25.0);
}

TEST_F(FrameRateBoxesX11, EnterInTheDefaultRateDialogKeepsTheRateInUse)
{
    openMovieAt(23.976);
    bool closed = false;
    answerWithEnter<TFormPytanie09OkreslFPS>(closed);
    FormTavimor->Action("TBXOkreleniewspczynnikaFPSfilmu1")->trigger();
    EXPECT_TRUE(closed);
    EXPECT_DOUBLE_EQ(FormTavimor->Movie.Fps, 23.976);
}

// The current rate shows 23.976 and the target the movie's 25: Enter in either box
// converts from 23.976 to 25.
TEST_F(FrameRateBoxesX11, EnterInEitherBoxOfTheRateChangeConvertsFromTheRatesShown)
{
    openMovieAt(25.0);
    const struct {
        const char* box;
        std::function<void(TFormPytanie06ZmianaFPSNap*)> before;
    } boxes[] = {
        {"ComboBoxFpsAct", {}},
        {"ComboBoxFpsDest",
         [](TFormPytanie06ZmianaFPSNap* dialog) { QTest::keyClick(dialog->windowHandle(), Qt::Key_Tab); }},
    };
    for (const auto& b : boxes) {
        SCOPED_TRACE(b.box);
        FormTavimor->SynEdit->setLines({QStringLiteral("{100}{150}text")});
        bool closed = false;
        answerWithEnter<TFormPytanie06ZmianaFPSNap>(closed, [&](TFormPytanie06ZmianaFPSNap* dialog) {
            if (b.before)
                b.before(dialog);
            EXPECT_EQ(dialog->focusWidget()->objectName(), QLatin1String(b.box));
        });
        FormTavimor->Action("TBXZmianailociklateknasekund1")->trigger();
        EXPECT_TRUE(closed);
        EXPECT_EQ(FormTavimor->SynEdit->line(0), QStringLiteral("{104}{156}text"));
    }
}

} // namespace

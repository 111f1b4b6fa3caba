// The delay measurements in the running program, in each shipped language: an end point
// measured earlier in the film than the start point is refused with a message that says
// to measure the start first.
#include "mainwindow/subtitleeditor.h"
#include "platform/core/inifile.h"
#include "support/movietestwindow.h"

#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class DelayMeasurementX11 : public MovieWindowTest, public testing::WithParamInterface<const char*> {
protected:
    void SetUp() override
    {
        MovieWindowTest::SetUp();
        startInLanguage(GetParam());
        FormTavimor->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(FormTavimor));
    }
    // The text of a message-table key of the language in use, as its file gives it.
    QString languageText(const char* section, const char* key) const
    {
        return IniFile(programDir() + QStringLiteral("/language/") + QString::fromLatin1(GetParam()))
            .readString(QString::fromLatin1(section), QString::fromLatin1(key));
    }
};

TEST_P(DelayMeasurementX11, AnEndPointBeforeTheStartPointSaysToMeasureTheStartFirst)
{
    FakeMovie film;
    film.duration = 4000;
    ASSERT_TRUE(FormTavimor->Movies->OpenVideoFile(movie(QStringLiteral("film.avi"), film), false, false, false,
                                                   false, 0));
    if (!FormTavimor->Action("TBXPokazujedytor1")->isChecked())
        FormTavimor->Pokazujedytor1Click();
    const QStringList lines{QStringLiteral("{1500}{1550}Start"), QStringLiteral("{75000}{75050}End")};
    FormTavimor->SynEdit->setLines(lines);
    FormTavimor->SynEdit->setFocus();

    // The start point at 61.5 s (Ctrl+F1), the end point at 30 s (Ctrl+F2).
    FormTavimor->SynEdit->setCaret({.column = 1, .line = 1});
    player().SetCurrentPosition(61.5);
    QTest::keyClick(FormTavimor->windowHandle(), Qt::Key_F1, Qt::ControlModifier);
    ASSERT_TRUE(FormTavimor->Movie.Delays.Start.taken);

    FormTavimor->SynEdit->setCaret({.column = 1, .line = 2});
    player().SetCurrentPosition(30);
    QString shown;
    AnswerNextModal<QMessageBox>([&](QMessageBox* box) {
        shown = box->text();
        box->button(QMessageBox::Ok)->click();
    });
    QTest::keyClick(FormTavimor->windowHandle(), Qt::Key_F2, Qt::ControlModifier);

    const QString expected = languageText("Messages", "MeasureStartDelayFirst");
    ASSERT_FALSE(expected.isEmpty());
    EXPECT_EQ(shown, expected);
    EXPECT_NE(shown, languageText("FormPytanie01Konwert", "IncorrectVal"));
    EXPECT_FALSE(FormTavimor->Movie.Delays.End.taken);
    EXPECT_EQ(FormTavimor->SynEdit->lines(), lines);
}

INSTANTIATE_TEST_SUITE_P(Languages, DelayMeasurementX11, testing::Values("english.slg", "polski.slg"));

} // namespace

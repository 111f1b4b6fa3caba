// The options dialog on the screen, in each shipped language: a decimal longer than its
// field reads from its first digits on every page, as the user opens the page.
#include "mainwindow/dialogs/formustawienia.h"
#include "support/movietestwindow.h"

#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class OptionsDialogX11 : public MovieWindowTest, public testing::WithParamInterface<const char*> {
protected:
    void SetUp() override
    {
        MovieWindowTest::SetUp();
        startInLanguage(GetParam(), "ReactionSpeed=0.30000001192092896\nCustomerBackward=3.3333333333333335\n"
                                    "CustomerForward=12.345678901234567\nOSDDelay=1234567\n"
                                    "[DefaultSubtitleShowTime]\nAmong50Chars=2.0999999046325684\n"
                                    "AdditionalPlus=0.30000001192092896\n");
    }
};

TEST_P(OptionsDialogX11, ADecimalLongerThanItsFieldShowsItsFirstDigits)
{
    const struct {
        int page;
        QLineEdit* TFormUstawienia::*field;
        const char* start; // what the field shows first
    } fields[] = {
        {2, &TFormUstawienia::EditSzybkoscReakcji, "0.3000"},
        {2, &TFormUstawienia::EditDefShow50, "2.0999"},
        {2, &TFormUstawienia::EditDefShowAdd, "0.3000"},
        {5, &TFormUstawienia::EditBackward, "3.3333"},
        {5, &TFormUstawienia::EditForward, "12.345"},
        {7, &TFormUstawienia::EditOSDDelay, "1234.5"},
    };
    bool shown = false;
    AnswerNextModal<TFormUstawienia>([&](TFormUstawienia* d) {
        shown = QTest::qWaitForWindowExposed(d);
        for (const auto& f : fields) {
            QLineEdit* field = d->*f.field;
            SCOPED_TRACE(field->objectName().toStdString());
            d->ListBox1->setCurrentRow(f.page); // the page as the user picks it
            ASSERT_TRUE(QTest::qWaitFor([&] { return field->isVisible(); }));
            field->repaint();
            EXPECT_TRUE(field->text().startsWith(QLatin1String(f.start))) << field->text().toStdString();
            // Longer than the field, and shown from its start: the caret before the first
            // digit, at the field's left side.
            EXPECT_GT(field->fontMetrics().horizontalAdvance(field->text()), field->contentsRect().width());
            EXPECT_EQ(field->cursorPosition(), 0);
            EXPECT_LT(field->inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x(), field->width() / 4);
        }
        d->reject();
    });
    FormTavimor->Ustawieniaprogramu1Click();
    EXPECT_TRUE(shown);
}

INSTANTIATE_TEST_SUITE_P(Languages, OptionsDialogX11, testing::Values("english.slg", "polski.slg"));

} // namespace

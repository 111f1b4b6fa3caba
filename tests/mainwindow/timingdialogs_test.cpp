// The timing dialogs: what OK accepts and refuses (message and focused field), the
// mirrored seconds and frames, the link labels and what they hand back.
#include "dialogoutcome.h"
#include "language/langstr.h"
#include "mainwindow/dialogs/dialogwidgets.h"
#include "mainwindow/dialogs/formpytanie09okreslfps.h"
#include "settings/tappinfo.h"

#include <QComboBox>
#include <QLabel>
#include <QList>
#include <initializer_list>
#include <utility>
#include <gtest/gtest.h>

namespace {

TEST(TimingDialogs, FrameRateInUseReadsLenientlyAndMustBePositive)
{
    const struct {
        const char* text;
        Outcome outcome;
        double rate;
    } cases[] = {
        {"25", {true}, 25},
        {"23,976", {true}, 23.976},
        {"25fps", {true}, 25},
        {" 29.97 ", {true}, 29.97},
        {"0", {false, LangId::IncorrectVal, "ComboBoxFps"}, 0},
        {"-25", {false, LangId::IncorrectVal, "ComboBoxFps"}, -25},
        {"fps", {false, LangId::IncorrectVal, "ComboBoxFps"}, 0},
        {"", {false, LangId::IncorrectVal, "ComboBoxFps"}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        TAppInfo info = quietAppInfo();
        TFormPytanie09OkreslFPS dialog(nullptr, &info);
        dialog.show();
        dialog.ComboBoxFps->setEditText(QString::fromUtf8(c.text));
        expectOutcome(dialog, c.outcome);
        EXPECT_DOUBLE_EQ(dialog.Rate(), c.rate);
    }
}

TEST(TimingDialogs, FrameRateInUseIsShorterWithoutItsExplanationAndStartsFullAgain)
{
    TAppInfo info = quietAppInfo();
    TFormPytanie09OkreslFPS dialog(nullptr, &info);
    EXPECT_EQ(dialog.ComboBoxFps->currentText(), "25.000");
    dialog.ShowExplanation(true);
    dialog.show();
    const int full = dialog.height();
    EXPECT_TRUE(dialog.LabelDesc->isVisible());
    dialog.reject();

    dialog.ShowExplanation(false);
    dialog.show();
    EXPECT_FALSE(dialog.LabelDesc->isVisible());
    EXPECT_FALSE(dialog.ImageDesc->isVisible());
    EXPECT_LT(dialog.height(), full);
    EXPECT_EQ(info.ModalCount, 1);
    dialog.Button2Click();
    EXPECT_EQ(info.ModalCount, 0);

    dialog.show(); // closing restored the explanation
    EXPECT_TRUE(dialog.LabelDesc->isVisible());
    EXPECT_EQ(dialog.height(), full);
    dialog.reject();
}

// Texts of the message table for the life of a test.
class MessageTexts {
public:
    MessageTexts(std::initializer_list<std::pair<int, const char*>> texts)
    {
        for (const auto& [entry, text] : texts) {
            m_kept.append({entry, LangStr[entry]});
            LangStr[entry] = QString::fromUtf8(text);
        }
    }
    ~MessageTexts()
    {
        for (const auto& [entry, text] : m_kept)
            LangStr[entry] = text;
    }

private:
    QList<std::pair<int, QString>> m_kept;
};

TEST(TimingDialogs, FrameRateLinkTakesOverOnlyAKnownRate)
{
    const MessageTexts texts{{LangId::FPSNotAccesible, "not known"}, {LangId::ClickToWriteDown, "click"}};
    TAppInfo info = quietAppInfo();
    TFormPytanie09OkreslFPS dialog(nullptr, &info);
    dialog.LabelFPS->setText(QStringLiteral("N/A"));
    dialog.show();
    EXPECT_EQ(dialog.LabelFPS->toolTip(), LangStr[LangId::FPSNotAccesible]);
    dialog.LabelFpsClick();
    EXPECT_EQ(dialog.ComboBoxFps->currentText(), "25.000");
    dialog.reject();

    dialog.LabelFPS->setText(QStringLiteral("23.976"));
    dialog.show();
    EXPECT_EQ(dialog.LabelFPS->toolTip(), LangStr[LangId::ClickToWriteDown]);
    emit dialog.LabelFPS->clicked();
    EXPECT_EQ(dialog.ComboBoxFps->currentText(), "23.976");
    dialog.reject();
}

} // namespace

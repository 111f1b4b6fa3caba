// The timing dialogs: what OK accepts and refuses (message and focused field), the
// mirrored seconds and frames, the link labels and what they hand back.
#include "dialogoutcome.h"
#include "language/langstr.h"
#include "mainwindow/dialogs/dialogwidgets.h"
#include "mainwindow/dialogs/formpytanie02geom.h"
#include "mainwindow/dialogs/formpytanie03przesnap.h"
#include "mainwindow/dialogs/formpytanie04czaswysw.h"
#include "mainwindow/dialogs/formpytanie05skokdo.h"
#include "mainwindow/dialogs/formpytanie06zmianafpsnap.h"
#include "mainwindow/dialogs/formpytanie08przejdzdonapisu.h"
#include "mainwindow/dialogs/formpytanie09okreslfps.h"
#include "settings/tappinfo.h"
#include "support/modalanswer.h"
#include "support/shippedlanguages.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QLabel>
#include <QList>
#include <QTest>
#include <functional>
#include <initializer_list>
#include <utility>
#include <gtest/gtest.h>

namespace {

// An accepted frame rate may carry a decimal comma, surrounding blanks or trailing text: "25fps"
// reads as 25. The reading itself refuses nothing. OK does, and it turns down whatever does not
// come out above zero, with the focus on the rate box.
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
        // Each row gets its own settings and dialog, so neither the text nor the focus left by a
        // refused row can help the next one pass.
        TAppInfo info = quietAppInfo();
        TFormPytanie09OkreslFPS dialog(nullptr, &info);
        dialog.show();
        dialog.ComboBoxFps->setEditText(QString::fromUtf8(c.text));
        expectOutcome(dialog, c.outcome);
        // The rate is compared after a refusal too. "-25" still reads as -25, while text with no
        // leading number reads as 0, which is how "fps" and the empty box end up refused as not
        // positive.
        EXPECT_DOUBLE_EQ(dialog.Rate(), c.rate);
    }
}

// One dialog goes through three openings: with the explanation, without it, and again with no
// further call to ShowExplanation. The first height is the yardstick for the other two.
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
    // One and not two: the earlier reject gave back the count taken by the first opening. The
    // cancel button has to give back this one in the same way.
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
    // Swaps in the given texts at once. List an entry only once: a second save would pick up the
    // first replacement, and the destructor puts texts back in the order they were saved.
    MessageTexts(std::initializer_list<std::pair<int, const char*>> texts)
    {
        for (const auto& [entry, text] : texts) {
            // The old text has to be saved before the next line overwrites it, since the table
            // holds the only copy.
            m_kept.append({entry, LangStr[entry]});
            LangStr[entry] = QString::fromUtf8(text);
        }
    }
    // Restoring in the destructor also covers a test that leaves early through a failed ASSERT, so
    // later tests in the same process find the table as it was.
    ~MessageTexts()
    {
        for (const auto& [entry, text] : m_kept)
            LangStr[entry] = text;
    }

private:
    // Table index and former text of each replaced entry, in the order of replacement.
    QList<std::pair<int, QString>> m_kept;
};

TEST(TimingDialogs, FrameRateLinkTakesOverOnlyAKnownRate)
{
    // The two texts must differ, or the tooltip checks below could not tell the "not known" hint
    // from the "click" hint. Declared before the dialog, they outlast it.
    const MessageTexts texts{{LangId::FPSNotAccesible, "not known"}, {LangId::ClickToWriteDown, "click"}};
    TAppInfo info = quietAppInfo();
    TFormPytanie09OkreslFPS dialog(nullptr, &info);
    // The label is filled before the dialog is shown, because the tooltip checked below has to
    // match the text present at opening.
    dialog.LabelFPS->setText(QStringLiteral("N/A"));
    dialog.show();
    EXPECT_EQ(dialog.LabelFPS->toolTip(), LangStr[LangId::FPSNotAccesible]);
    // The click handler is called directly here and reached through the label's signal further
    // down, so the second half also proves that the label is connected. With "N/A" the click must
    // leave the box at its opening 25.000.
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

// Enter in a frame-rate box, its text selected as the dialog opens it, closes the dialog
// with the rate shown: one given by the program, in the list or not, or one the list
// completed from what was typed.
TEST(TimingDialogs, EnterInAFrameRateBoxTakesTheRateShown)
{
    // Both dialogs and the settings are shared by all rows, and the lambdas in the table refer to
    // them, so they are declared ahead of it.
    TAppInfo info = quietAppInfo();
    TFormPytanie06ZmianaFPSNap change(nullptr, &info);
    TFormPytanie09OkreslFPS inUse(nullptr, &info);
    const struct {
        const char* what;
        OperationDialog* dialog;
        QComboBox* box;
        const char* shown; // nullptr: the dialog's own text
        const char* typed;
        // A function rather than a value, because the rate has to be read after Enter was pressed
        // and the two dialogs offer it through different methods.
        std::function<double()> rate;
        double expected;
    } cases[] = {
        {"09 as it opens", &inUse, inUse.ComboBoxFps, nullptr, "", [&] { return inUse.Rate(); }, 25},
        {"09 with a rate of the list", &inUse, inUse.ComboBoxFps, "23.976", "", [&] { return inUse.Rate(); }, 23.976},
        {"09 with a rate not in the list", &inUse, inUse.ComboBoxFps, "25", "", [&] { return inUse.Rate(); }, 25},
        {"09 completed from the list", &inUse, inUse.ComboBoxFps, "25", "29", [&] { return inUse.Rate(); }, 29.97},
        {"06 current rate", &change, change.ComboBoxFpsAct, "23.976", "", [&] { return change.SourceRate(); }, 23.976},
        {"06 target rate", &change, change.ComboBoxFpsDest, "29.97", "", [&] { return change.TargetRate(); }, 29.97},
    };
    // The order of the rows matters. "09 as it opens" comes first, before another row changes that
    // box. The target row of dialog 06 relies on the source box still showing 23.976 from the row
    // before, as two equal rates would be refused.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.shown)
            c.box->setEditText(QString::fromUtf8(c.shown));
        c.dialog->show();
        c.box->setFocus();
        // With the whole text selected, typed keys replace it instead of being added. In the row
        // that types "29", the 25 disappears and the list completes the entry to 29.97. Rows that
        // type nothing press Enter on the selected text itself.
        c.box->lineEdit()->selectAll();
        QTest::keyClicks(c.box, QString::fromUtf8(c.typed));
        QTest::keyClick(c.box, Qt::Key_Return);
        EXPECT_FALSE(c.dialog->isVisible());
        EXPECT_EQ(c.dialog->result(), QDialog::Accepted);
        // Closing does not destroy the dialog, so its boxes can still be read. The number must
        // match what was on display, for instance 29.97 and not the typed 29.
        EXPECT_DOUBLE_EQ(c.rate(), c.expected);
        // If Enter failed to close the dialog, this does, so that a failure in one row does not
        // leave the dialog open for the next.
        c.dialog->hide();
    }
}


// Unlike the frame rates, a delay must be a number from end to end: "1.5 s" is refused although
// "25fps" passes as a rate. A decimal comma, surrounding blanks and an exponent are still
// accepted.
TEST(TimingDialogs, TwoPointRetimingReadsBothDelaysStrictly)
{
    const struct {
        const char* start;
        const char* end;
        Outcome outcome;
    } cases[] = {
        {"0", "0", {true}},
        {"1,5", "-2", {true}},
        {" 1.5 ", "1e-3", {true}},
        {"x", "0", {false, LangId::IncorrectVal, "EditPocz"}},
        {"1.5 s", "0", {false, LangId::IncorrectVal, "EditPocz"}},
        {"", "0", {false, LangId::IncorrectVal, "EditPocz"}},
        {"0", "", {false, LangId::IncorrectVal, "EditKonc"}},
        {"0", "2..5", {false, LangId::IncorrectVal, "EditKonc"}},
        // Subtitle times 10 and 20: both lines would be due at movie time 15.
        {"5", "-5", {false, LangId::IncorrectVal, "EditKonc"}},
    };
    for (const auto& c : cases) {
        // The first operand is made a std::string because two char pointers cannot be added.
        SCOPED_TRACE(std::string(c.start) + " / " + c.end);
        TAppInfo info = quietAppInfo();
        TFormPytanie02Geom dialog(nullptr, &info);
        // The times decide only the last row, where 10 + 5 and 20 - 5 fall together and leave no
        // span to stretch. In the second row they give 11.5 and 18, which is accepted.
        dialog.SetSubtitleTimes(10, 20);
        dialog.show();
        dialog.EditPocz->setText(QString::fromUtf8(c.start));
        dialog.EditKonc->setText(QString::fromUtf8(c.end));
        expectOutcome(dialog, c.outcome);
    }
}

TEST(TimingDialogs, TwoPointRetimingShowsItsMeasurements)
{
    // The rate is scaled by the subtitle span over the movie span. Here both are 100 s, so 25
    // stays 25. In the next line it is 25 * 100 / 96 = 26.0417, and in the last the movie span is
    // zero, so there is no rate to show.
    EXPECT_EQ(TFormPytanie02Geom::MeasuredSubtitleFps(10, 110, 12, 112, 25), "25.0");
    EXPECT_EQ(TFormPytanie02Geom::MeasuredSubtitleFps(10, 110, 12, 108, 25), "26.0417");
    EXPECT_EQ(TFormPytanie02Geom::MeasuredSubtitleFps(10, 110, 50, 50, 25), "N/A");

    TAppInfo info = quietAppInfo();
    info.Fps = 24000.0 / 1001;
    TFormPytanie02Geom dialog(nullptr, &info);
    // The answer has to be arranged before the modal call below, which does not return until the
    // dialog is closed. The checks run while it is open, and the button press at their end lets
    // the call return.
    AnswerNextModal<TFormPytanie02Geom>([&](TFormPytanie02Geom* shown) {
        EXPECT_EQ(shown->PoczNr->text(), "12");
        EXPECT_EQ(shown->PoczLinia->text(), "{100}{150}First");
        EXPECT_EQ(shown->EditPocz->text(), "1.5");
        EXPECT_EQ(shown->KonNr->text(), "340");
        EXPECT_EQ(shown->EditKonc->text(), "-0.25");
        EXPECT_EQ(shown->LabelFpsSub2->text(), "23.97602"); // the first 8 characters
        EXPECT_EQ(focusedName(*shown), "EditPocz");
        shown->Button1Click();
    });
    EXPECT_EQ(dialog.ShowModalWithMeasurements(12, "{100}{150}First", 1.5, 340, "{9000}{9050}Last", -0.25),
              ModalResult::Ok);
    // The delays are read back from the fields after closing, so the measured values must survive
    // the trip through text unchanged.
    EXPECT_DOUBLE_EQ(dialog.StartDelay(), 1.5);
    EXPECT_DOUBLE_EQ(dialog.EndDelay(), -0.25);
    EXPECT_EQ(info.ModalCount, 0);
}

// The two-point re-timing in each shipped language: its rows named in that language, and
// the delays of lines at 23.976 frames a second offered as every measured delay is, with
// at most four decimals.
TEST(TimingDialogs, TwoPointRetimingSpeaksTheLanguageInUseAndRoundsItsDelays)
{
    const ProgramWithShippedLanguages program;
    // Without the shipped language files the rows below would mean nothing, so the test stops
    // here.
    ASSERT_TRUE(program.ready());
    const struct {
        const char* file;
        QStringList rows;
    } cases[] = {
        {"english.slg", {"Line no.:", "Line:", "Delay:"}},
        {"polski.slg", {"Nr linii:", "Linia:", "Opóźnienie:"}},
    };
    const double fps = 24000.0 / 1001;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        TAppInfo info = quietAppInfo();
        TFormPytanie02Geom dialog(nullptr, &info);
        ASSERT_TRUE(dialog.ApplyFormLanguage(QLatin1String(c.file)));
        AnswerNextModal<TFormPytanie02Geom>([&](TFormPytanie02Geom* shown) {
            // The row captions are looked up among all labels of the group, wherever they stand.
            // That keeps the check independent of the order in which the labels were created, and
            // lets the group hold other labels as well.
            for (const QGroupBox* group : {shown->GroupBox1, shown->GroupBox2}) {
                QStringList texts;
                for (const QLabel* label : group->findChildren<QLabel*>())
                    texts << label->text();
                for (const QString& row : c.rows)
                    EXPECT_TRUE(texts.contains(row)) << row.toStdString() << " not in " << texts.join(u'|').toStdString();
            }
            // Frame 1501 at 24000/1001 frames a second is 62.60421 s, and 64 minus that is
            // 1.39579, shown as 1.3958. Frame 72001 is 3003.04171 s, which leaves 12.45829 of
            // 3015.5, shown as 12.4583.
            EXPECT_EQ(shown->EditPocz->text(), "1.3958");
            EXPECT_EQ(shown->EditKonc->text(), "12.4583");
            shown->Button2Click();
        });
        // Lines at frames 1501 and 72001, measured at 64 s and at 3015.5 s.
        EXPECT_EQ(dialog.ShowModalWithMeasurements(1, "{1501}{1550}First", 64 - 1501 / fps, 2, "{72001}{72050}Last",
                                                   3015.5 - 72001 / fps),
                  ModalResult::Cancel);
    }
}

// The shift is judged in frames, even when it was typed in seconds: a refused amount puts the
// focus on the frames field. With neither starts nor ends ticked there is nothing to shift, and
// the focus goes to the first of the two boxes.
TEST(TimingDialogs, ShiftChecksItsFramesAndItsRange)
{
    const struct {
        const char* seconds;
        bool starts;
        bool ends;
        Outcome outcome;
    } cases[] = {
        {"1", true, true, {true}},
        {"-1", false, true, {true}},
        {"0.02", true, false, {true}}, // half a frame
        {"0.01", true, true, {false, LangId::IncorrectVal, "EditFrm"}},
        {"abc", true, true, {false, LangId::IncorrectVal, "EditFrm"}},
        {"1", false, false, {false, LangId::NothToDo, "CheckBoxFrom"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.seconds);
        TAppInfo info = quietAppInfo();
        // The limits in the table hold for this rate: 0.02 s is 0.5 frame and passes, 0.01 s is
        // 0.25 frame and is refused.
        info.Fps = 25;
        TFormPytanie03PrzesNap dialog(nullptr, &info);
        dialog.show();
        dialog.EditSec->setText(QString::fromUtf8(c.seconds));
        dialog.CheckBoxFrom->setChecked(c.starts);
        dialog.CheckBoxTo->setChecked(c.ends);
        expectOutcome(dialog, c.outcome);
    }
}

TEST(TimingDialogs, ShiftMirrorsSecondsFramesAndDirection)
{
    TAppInfo info = quietAppInfo();
    info.Fps = 25;
    TFormPytanie03PrzesNap dialog(nullptr, &info);
    AnswerNextModal<TFormPytanie03PrzesNap>([&](TFormPytanie03PrzesNap* shown) {
        // A measured delay of 0, as passed below, counts as no measurement, so the group offering
        // it stays hidden.
        EXPECT_FALSE(shown->GroupBoxDelay->isVisible());
        EXPECT_EQ(focusedName(*shown), "EditSec");
        const struct {
            QLineEdit* typed;
            const char* text;
            const char* seconds;
            const char* frames;
            bool back;
        } steps[] = {
            {shown->EditSec, "1", "1", "25", false},
            {shown->EditFrm, "-50", "-2", "-50", true},
            {shown->EditSec, "-0.03", "-0.03", "-1", true}, // a negative time rounds as its mirror
            {shown->EditSec, "0.03", "0.03", "1", false},
            {shown->EditSec, "-1,5", "-1,5", "-38", true},
            {shown->EditFrm, "12.5", "0.5", "12.5", false},
        };
        // The steps run one after another in the same open dialog, and the sign changes between
        // them, so the direction box is seen being set and cleared. The field typed into keeps its
        // text, such as "-1,5" or "12.5", and only the other one is recalculated: -1.5 s is -37.5
        // frames, shown as -38.
        for (const auto& step : steps) {
            SCOPED_TRACE(step.text);
            step.typed->setText(QString::fromUtf8(step.text));
            EXPECT_EQ(shown->EditSec->text(), step.seconds);
            EXPECT_EQ(shown->EditFrm->text(), step.frames);
            EXPECT_EQ(shown->CheckBoxBack->isChecked(), step.back);
        }
        shown->EditSec->setText(QStringLiteral("1"));
        // The box works in the other direction too: ticking it turns both numbers negative, and
        // clearing it makes them positive again.
        shown->CheckBoxBack->setChecked(true);
        EXPECT_EQ(shown->EditSec->text(), "-1");
        EXPECT_EQ(shown->EditFrm->text(), "-25");
        shown->CheckBoxBack->setChecked(false);
        EXPECT_EQ(shown->EditSec->text(), "1");
        EXPECT_EQ(shown->EditFrm->text(), "25");
        shown->Button1Click();
    });
    ASSERT_EQ(dialog.ShowModalWithDelay(0, 25), ModalResult::Ok);
    EXPECT_DOUBLE_EQ(dialog.Values().seconds, 1);
}

TEST(TimingDialogs, ShiftAfterAMeasurementShowsTheDelayToTakeOver)
{
    TAppInfo info = quietAppInfo();
    info.Fps = 25;
    // Filled in from inside the first dialog and compared in the second, so it lives outside the
    // block that destroys the first.
    int plainHeight = 0;
    {
        TFormPytanie03PrzesNap plain(nullptr, &info);
        AnswerNextModal<TFormPytanie03PrzesNap>([&](TFormPytanie03PrzesNap* shown) {
            plainHeight = shown->height();
            shown->Button2Click();
        });
        EXPECT_EQ(plain.ShowModalWithDelay(0, 25), ModalResult::Cancel);
    }
    TFormPytanie03PrzesNap dialog(nullptr, &info);
    AnswerNextModal<TFormPytanie03PrzesNap>([&](TFormPytanie03PrzesNap* shown) {
        EXPECT_TRUE(shown->GroupBoxDelay->isVisible());
        EXPECT_GT(shown->height(), plainHeight);
        EXPECT_EQ(shown->LabelSec->text(), "1.2346");
        // The link hands over the rounded text it shows, not the 1.23456 that was measured. The
        // frames follow from it: 1.2346 * 25 = 30.865, shown as 31.
        emit shown->LabelSec->clicked();
        EXPECT_EQ(shown->EditSec->text(), "1.2346");
        EXPECT_EQ(shown->EditFrm->text(), "31");
        shown->Button1Click();
    });
    EXPECT_EQ(dialog.ShowModalWithDelay(1.23456, 25), ModalResult::Ok);
    EXPECT_EQ(dialog.Zone(), dialog.RadioGroupZone->ItemIndex());
}

// Any time above zero will do, even half a frame, which is checked in the frames field. Once the
// end times are to be emptied no time is needed, and that field may hold anything.
TEST(TimingDialogs, DisplayTimesNeedATimeUnlessEndsAreEmptied)
{
    const struct {
        const char* name;
        bool clear;
        const char* frames;
        Outcome outcome;
    } cases[] = {
        {"positive", false, "63", {true}},
        {"fraction of a frame", false, "0.5", {true}},
        {"zero", false, "0", {false, LangId::IncorrectVal, "EditShowFrm"}},
        {"negative", false, "-3", {false, LangId::IncorrectVal, "EditShowFrm"}},
        {"letters", false, "abc", {false, LangId::IncorrectVal, "EditShowFrm"}},
        {"emptied ends take anything", true, "abc", {true}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TAppInfo info = quietAppInfo();
        TFormPytanie04CzasWysw dialog(nullptr, &info);
        dialog.show();
        dialog.CheckBox1->setChecked(c.clear);
        dialog.EditShowFrm->setText(QString::fromUtf8(c.frames));
        expectOutcome(dialog, c.outcome);
    }
}

TEST(TimingDialogs, DisplayTimesOpenOnTheDefaultsAndKeepThemWithTheBox)
{
    TAppInfo info = quietAppInfo();
    // Zero stands for no stored time, so the dialog must fall back on 2.5 s. At 25 frames a second
    // this is 62.5 frames, shown as 63, while the stored 1.5 s gives 37.5 and shows as 38.
    info.ShowTime = 0;
    info.ShowTimeAdd = 1.5;
    info.ChangeEmpty = true;
    info.DependingOnTime = false;
    TFormPytanie04CzasWysw dialog(nullptr, &info);
    AnswerNextModal<TFormPytanie04CzasWysw>([&](TFormPytanie04CzasWysw* shown) {
        EXPECT_EQ(shown->EditShowSec->text(), "2.5"); // nothing stored
        EXPECT_EQ(shown->EditShowFrm->text(), "63");
        EXPECT_EQ(shown->EditShowSecAdd->text(), "1.5");
        EXPECT_EQ(shown->EditShowFrmAdd->text(), "38");
        EXPECT_TRUE(shown->CheckBoxOverwrite->isChecked());
        EXPECT_FALSE(shown->CheckBoxNa100->isChecked());
        EXPECT_EQ(focusedName(*shown), "EditShowSec");
        shown->EditShowFrm->setText(QStringLiteral("75"));
        EXPECT_EQ(shown->EditShowSec->text(), "3");
        // Clearing the end times: the options and every time field are unavailable, as the
        // help says.
        const std::initializer_list<QWidget*> unread{shown->CheckBoxOverwrite, shown->CheckBoxNa100,
                                                     shown->CheckBoxNieWieksze, shown->EditShowSec,
                                                     shown->EditShowFrm, shown->EditShowSecAdd,
                                                     shown->EditShowFrmAdd, shown->Label3, shown->Label4};
        // Ticked first and cleared last: this shows that the fields come back, and leaves the
        // dialog in its ordinary mode for the OK below, which has to deliver the 3 s.
        for (const bool clear : {true, false}) {
            shown->CheckBox1->setChecked(clear);
            for (QWidget* w : unread)
                EXPECT_EQ(w->isEnabled(), !clear) << w->objectName().toStdString();
        }
        // This box is what makes OK write the fields to the settings. Without it they only reach
        // the caller through Values().
        shown->CheckBoxAsDefault->setChecked(true);
        shown->Button1Click();
    });
    ASSERT_EQ(dialog.ShowModalWithFps(25), ModalResult::Ok);
    EXPECT_DOUBLE_EQ(info.ShowTime, 3);
    EXPECT_DOUBLE_EQ(info.ShowTimeAdd, 1.5);
    EXPECT_TRUE(info.ChangeEmpty);
    EXPECT_FALSE(info.DependingOnTime);
    EXPECT_DOUBLE_EQ(dialog.Values().seconds, 3);

    // Without the box nothing is kept.
    TFormPytanie04CzasWysw again(nullptr, &info);
    again.show();
    again.EditShowSec->setText(QStringLiteral("4"));
    again.EditShowFrm->setText(QStringLiteral("100"));
    again.Button1Click();
    EXPECT_DOUBLE_EQ(info.ShowTime, 3);
}

// The first half checks the split into clock fields alone, the second how the seconds, frames and
// clock fields of an open dialog drive one another.
TEST(TimingDialogs, PositionFieldsFollowEachOther)
{
    const struct {
        const char* clock;
        double seconds;
        const char* texts[3];
    } clocks[] = {
        {"3725.9", 3725.9, {"01", "02", "05"}},
        {"0", 0, {"00", "00", "00"}},
        {"59.99", 59.99, {"00", "00", "59"}},
        {"360000", 360000, {"100", "00", "00"}},
    };
    for (const auto& c : clocks) {
        SCOPED_TRACE(c.clock);
        // Fractions are cut off, not rounded: 3725.9 s is 1 h 2 min 5 s, and 59.99 stays at 59
        // without carrying into the minutes. Hours do not wrap at a day, and grow to three digits
        // at 360000 s.
        const ClockTexts texts = ClockFieldsOf(c.seconds);
        EXPECT_EQ(texts.hours, c.texts[0]);
        EXPECT_EQ(texts.minutes, c.texts[1]);
        EXPECT_EQ(texts.seconds, c.texts[2]);
    }

    TAppInfo info = quietAppInfo();
    info.Fps = 25;
    TFormPytanie05SkokDo dialog(nullptr, &info);
    dialog.show();
    EXPECT_EQ(focusedName(dialog), "EditGotoSec");
    dialog.EditGotoSec->setText(QStringLiteral("3725.9"));
    // 3725.9 * 25 is 93147.5, and the half is rounded up.
    EXPECT_EQ(dialog.EditGotoFrm->text(), "93148");
    EXPECT_EQ(dialog.EditGotoH->text(), "01");
    EXPECT_EQ(dialog.EditGotoM->text(), "02");
    EXPECT_EQ(dialog.EditGotoS->text(), "05");

    // All three clock fields are set because the total is the sum of them: a leftover 02 or 05
    // would still count. Minutes above 59 are taken as they are, so 75 minutes make 4500 s.
    dialog.EditGotoH->setText(QStringLiteral("0"));
    dialog.EditGotoM->setText(QStringLiteral("75"));
    dialog.EditGotoS->setText(QStringLiteral("0"));
    EXPECT_EQ(dialog.EditGotoSec->text(), "4500");
    EXPECT_EQ(dialog.EditGotoFrm->text(), "112500");
    EXPECT_EQ(dialog.EditGotoM->text(), "75"); // the clock stays as typed

    // Typing frames does rewrite the clock, unlike typing in the clock itself: 50 / 25 = 2 s.
    dialog.EditGotoFrm->setText(QStringLiteral("50"));
    EXPECT_EQ(dialog.EditGotoSec->text(), "2");
    EXPECT_EQ(dialog.EditGotoH->text(), "00");
    EXPECT_EQ(dialog.EditGotoS->text(), "02");

    // The position comes from a function, set here before the button is clicked to fetch it.
    dialog.SetPositionSource([] { return 12.5; });
    dialog.SpeedButton1->click();
    EXPECT_EQ(dialog.EditGotoSec->text(), "12.5");
    EXPECT_EQ(dialog.EditGotoFrm->text(), "313");
    // The seconds stay exact even though the frames field shows 312.5 rounded to 313. Going back
    // through the frames would give 12.52.
    EXPECT_DOUBLE_EQ(dialog.Seconds(), 12.5);
    dialog.reject();
}

TEST(TimingDialogs, PositionMustBeAtLeastAFrame)
{
    const struct {
        const char* name;
        // A pointer to member lets a row pick the field to type in before the dialog exists. The
        // focus after a refusal is on the seconds in either case, also when the frames were typed.
        QLineEdit* PositionDialog::*field;
        const char* text;
        Outcome outcome;
    } cases[] = {
        {"one second", &PositionDialog::EditGotoSec, "1", {true}},
        {"frames with decimals", &PositionDialog::EditGotoFrm, "12.7", {true}},
        {"zero", &PositionDialog::EditGotoSec, "0", {false, LangId::IncorrectVal, "EditGotoSec"}},
        {"quarter frame", &PositionDialog::EditGotoSec, "0.01", {false, LangId::IncorrectVal, "EditGotoSec"}},
        {"empty frames", &PositionDialog::EditGotoFrm, "", {false, LangId::IncorrectVal, "EditGotoSec"}},
        {"negative", &PositionDialog::EditGotoSec, "-5", {false, LangId::IncorrectVal, "EditGotoSec"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TAppInfo info = quietAppInfo();
        // At this rate 0.01 s is a quarter of a frame, too little to be a position, while 1 s is
        // 25 frames.
        info.Fps = 25;
        TFormPytanie05SkokDo jump(nullptr, &info);
        jump.show();
        (jump.*c.field)->setText(QString::fromUtf8(c.text));
        expectOutcome(jump, c.outcome);
    }
}

TEST(TimingDialogs, GoToSubtitleConvertsWithTheRateHandedOver)
{
    TAppInfo info = quietAppInfo();
    info.Fps = 30; // not the one it uses
    TFormPytanie08PrzejdzDoNapisu dialog(nullptr, &info);
    EXPECT_EQ(dialog.EditGotoSec->text(), "0.0");
    AnswerNextModal<TFormPytanie08PrzejdzDoNapisu>([](TFormPytanie08PrzejdzDoNapisu* shown) {
        shown->EditGotoSec->setText(QStringLiteral("2"));
        // 2 s at the 25 handed over below make 50 frames. With the 30 from the settings it would
        // be 60.
        EXPECT_EQ(shown->EditGotoFrm->text(), "50");
        shown->Button1Click();
    });
    EXPECT_EQ(dialog.ShowModalWithFps(25), ModalResult::Ok);
    EXPECT_DOUBLE_EQ(dialog.Seconds(), 2);
}

// Each rate must be positive, and a bad one gets the focus in its own box. Two good rates must
// also differ as numbers: "25" and "25.000" are the same rate, and so are "25,0fps" and "25",
// which leaves nothing to convert.
TEST(TimingDialogs, FrameRateChangeNeedsTwoDifferentPositiveRates)
{
    const struct {
        const char* source;
        const char* target;
        Outcome outcome;
    } cases[] = {
        {"23.976", "25", {true}},
        {"0", "25", {false, LangId::IncorrectVal, "ComboBoxFpsAct"}},
        {"x", "25", {false, LangId::IncorrectVal, "ComboBoxFpsAct"}},
        {"25", "-1", {false, LangId::IncorrectVal, "ComboBoxFpsDest"}},
        {"25", "25.000", {false, LangId::NothToDo, "ComboBoxFpsAct"}},
        {"25,0fps", "25", {false, LangId::NothToDo, "ComboBoxFpsAct"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.source) + " -> " + c.target);
        TAppInfo info = quietAppInfo();
        TFormPytanie06ZmianaFPSNap dialog(nullptr, &info);
        dialog.show();
        dialog.ComboBoxFpsAct->setEditText(QString::fromUtf8(c.source));
        dialog.ComboBoxFpsDest->setEditText(QString::fromUtf8(c.target));
        expectOutcome(dialog, c.outcome);
    }
}

TEST(TimingDialogs, FrameRateChangeOpensOnTheKnownRates)
{
    TAppInfo info = quietAppInfo();
    TFormPytanie06ZmianaFPSNap known(nullptr, &info);
    // Usable rates fill both boxes. The target is then overwritten with 24, so the click on the
    // link has something to undo and must bring back 29.97 without touching the source.
    known.FillRates(29.97, QStringLiteral("23.5"), QStringLiteral("29.97"));
    EXPECT_EQ(known.ComboBoxFpsDest->currentText(), "29.97");
    EXPECT_EQ(known.ComboBoxFpsAct->currentText(), "23.5");
    known.ComboBoxFpsDest->setEditText(QStringLiteral("24"));
    emit known.LabelFps2->clicked();
    EXPECT_DOUBLE_EQ(known.TargetRate(), 29.97);
    EXPECT_DOUBLE_EQ(known.SourceRate(), 23.5);

    TFormPytanie06ZmianaFPSNap unknown(nullptr, &info);
    // Zero and unreadable texts do not reach the boxes: the target falls back on 25.000 and the
    // source on 23.976, two different rates that OK would accept as they stand.
    unknown.FillRates(0, QStringLiteral("x"), QStringLiteral("N/A"));
    EXPECT_EQ(unknown.ComboBoxFpsDest->currentText(), "25.000");
    EXPECT_EQ(unknown.ComboBoxFpsAct->currentText(), "23.976");
    unknown.show();
    EXPECT_EQ(focusedName(unknown), "ComboBoxFpsAct");
    // A label without a rate has nothing to hand over, so the click must leave the fallback in
    // place.
    emit unknown.LabelFps2->clicked();
    EXPECT_EQ(unknown.ComboBoxFpsDest->currentText(), "25.000");
    unknown.reject();
}

} // namespace

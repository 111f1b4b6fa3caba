// The operation dialogs: what OK accepts and refuses (message and focused field), what
// they open with, the values they hand back and the defaults they keep.
#include "dialogoutcome.h"
#include "engine/subtitleline.h"
#include "language/langstr.h"
#include "mainwindow/dialogs/dialogwidgets.h"
#include "mainwindow/dialogs/formpytanie01konwert.h"
#include "mainwindow/dialogs/formpytanie11poprawnapisy.h"
#include "mainwindow/dialogs/formpytanie12bladlinii.h"
#include "mainwindow/dialogs/formpytanie13polacznapisy.h"
#include "mainwindow/dialogs/formpytanie14setformat.h"
#include "mainwindow/dialogs/formpytanie16ogrdlugoscwiersza.h"
#include "mainwindow/dialogs/formpytanie17wiersze.h"
#include "mainwindow/dialogs/formpytanie20selectfirstline.h"
#include "mainwindow/dialogs/formpytanie21plconvert.h"
#include "mainwindow/globals.h"
#include "settings/tappinfo.h"
#include "settings/tini.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Each row gets its own dialog, fills the font and the five SSA fields, and hands the dialog to
// expectOutcome with the result expected from OK. Refused rows spoil one field of the valid row,
// so the message and the focused field can be traced to that field alone.
TEST(OperationDialogs, ConversionChecksTheSsaValuesOnlyForSsa)
{
    // An Outcome reads as accepted, message id, name of the focused widget. {true} leaves the last
    // two at their defaults, and the empty-font row has -1 in place of a LangId because no message
    // text goes with it.
    const struct {
        const char* name;
        bool ssa;
        const char* font;
        const char* fields[5]; // size, outline, shadow, margin, script height
        Outcome outcome;
    } cases[] = {
        {"valid", true, "Arial", {"28", "3", "0", "10", "304"}, {true}},
        {"zeros where allowed", true, "Arial", {"1", "0", "0", "0", "0"}, {true}},
        {"empty font beeps", true, "", {"28", "3", "0", "10", "304"}, {false, -1, "ComboBox1"}},
        {"size 0", true, "Arial", {"0", "3", "0", "10", "304"}, {false, LangId::IncorrectVal, "Edit2"}},
        {"size -1", true, "Arial", {"-1", "3", "0", "10", "304"}, {false, LangId::IncorrectVal, "Edit2"}},
        {"size letter", true, "Arial", {"x", "3", "0", "10", "304"}, {false, LangId::IncorrectVal, "Edit2"}},
        {"size empty", true, "Arial", {"", "3", "0", "10", "304"}, {false, LangId::IncorrectVal, "Edit2"}},
        {"outline -1", true, "Arial", {"28", "-1", "0", "10", "304"}, {false, LangId::IncorrectVal, "Edit3"}},
        {"shadow empty", true, "Arial", {"28", "3", "", "10", "304"}, {false, LangId::IncorrectVal, "Edit4"}},
        {"margin letter", true, "Arial", {"28", "3", "0", "a", "304"}, {false, LangId::IncorrectVal, "Edit5"}},
        {"height 1.5", true, "Arial", {"28", "3", "0", "10", "1.5"}, {false, LangId::IncorrectVal, "Edit6"}},
        {"other format ignores SSA", false, "", {"", "-1", "x", "", ""}, {true}},
    };
    // A new info and dialog for each row keep the focus and the texts of one refusal from reaching
    // the next row.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TAppInfo info = quietAppInfo();
        TFormPytanie01Konwert dialog(nullptr, &info);
        dialog.show();
        (c.ssa ? dialog.RadioButton5 : dialog.RadioButton2)->setChecked(true);
        dialog.ComboBox1->setEditText(QString::fromUtf8(c.font));
        // Entry i pairs with fields[i] of the row, so the order here has to match the order of the
        // table: "28" goes to Edit2, "304" to Edit6.
        QLineEdit* edits[] = {dialog.Edit2, dialog.Edit3, dialog.Edit4, dialog.Edit5, dialog.Edit6};
        for (int i = 0; i < 5; ++i)
            edits[i]->setText(QString::fromUtf8(c.fields[i]));
        expectOutcome(dialog, c.outcome);
    }
}

// Follows one dialog from filling to storing: the script height is filled in, the SSA group is
// opened and closed, OK is pressed, and the values are read back from both places that keep them.
TEST(OperationDialogs, ConversionOpensOnMicroDvdAndWidensForSsa)
{
    TAppInfo info = quietAppInfo();
    TFormPytanie01Konwert dialog(nullptr, &info);
    TIni ini;
    ini.SSAFont = "Tahoma";
    // The second argument is the movie's height. With 0 the field shows 304; the later call with
    // 576 overwrites it, so filling twice must leave no trace of the first call.
    dialog.FillSsaValues(ini, 0);
    EXPECT_EQ(dialog.Edit6->text(), "304");
    dialog.FillSsaValues(ini, 576); // a movie is loaded
    EXPECT_EQ(dialog.Edit6->text(), "576");
    dialog.show();
    EXPECT_EQ(info.ModalCount, 1);
    EXPECT_EQ(dialog.TargetFormat(), FormatMicroDvd);
    EXPECT_EQ(dialog.ComboBox1->currentText(), "Tahoma"); // the font list keeps the typed name
    // Measured while the dialog is shown on MicroDVD with the SSA group hidden; the width checks
    // in the loop compare with this value.
    const int narrow = dialog.width();
    // The second round starts from the restored width, so a dialog that widened only once, or did
    // not come back to exactly the same width, would fail.
    for (int round = 0; round < 2; ++round) {
        dialog.RadioButton5->setChecked(true);
        EXPECT_TRUE(dialog.GroupBoxSSA->isVisible());
        EXPECT_GT(dialog.width(), narrow);
        dialog.RadioButton1->setChecked(true);
        EXPECT_FALSE(dialog.GroupBoxSSA->isVisible());
        EXPECT_EQ(dialog.width(), narrow);
    }
    dialog.RadioButton5->setChecked(true);
    dialog.Button1Click();
    EXPECT_EQ(dialog.TargetFormat(), FormatSsa);
    // One call stores to two targets in two forms: the height goes to the TAppInfo as the text
    // "576" and to the TIni as the number 576.
    TAppInfo kept;
    dialog.StoreSsaValues(kept, ini);
    EXPECT_EQ(kept.SsaFont, "Tahoma");
    EXPECT_EQ(kept.SsaPlayResY, "576");
    EXPECT_EQ(ini.SSAPlayResY, 576);
    // The count rose to 1 on show and has to be back at 0 once OK has closed the dialog; a close
    // that missed the decrement would leave it at 1.
    EXPECT_EQ(info.ModalCount, 0);
}

// Values 1 to 5 open on themselves, while 0, 98 and -1 fall back to 3. The same test checks how
// the window title is derived from the menu text.
TEST(OperationDialogs, DefaultFormatOpensOnTheCurrentFormat)
{
    const struct {
        int current;
        int shown;
    } cases[] = {{0, 3}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {98, 3}, {-1, 3}};
    // LangStr is shared by the whole test program, so its text is saved here and put back at the
    // end. The checks between are EXPECT, not ASSERT, which lets a failed one still reach the
    // restoring line.
    const QString menuText = LangStr[LangId::TBXActiveSubtitlesFormat];
    LangStr[LangId::TBXActiveSubtitlesFormat] = QStringLiteral("Aktywny &format napisów: &x");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.current);
        TAppInfo info = quietAppInfo();
        TFormPytanie14SetFormat dialog(c.current, nullptr, &info);
        // The same dialog is closed with Button2Click and shown again; the format and the title
        // must come out the same the second time.
        for (int round = 0; round < 2; ++round) {
            dialog.show();
            EXPECT_EQ(dialog.Format(), c.shown);
            // From "Aktywny &format napisów: &x" the title loses the first ampersand and the
            // colon, but keeps the second ampersand. Stripping every ampersand would give "x" at
            // the end and fail.
            EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Aktywny format napisów &x"));
            dialog.Button2Click();
        }
    }
    // Deriving the title works on a copy: the menu still needs its ampersand and colon, so the
    // table entry must be unchanged.
    EXPECT_EQ(LangStr[LangId::TBXActiveSubtitlesFormat], QStringLiteral("Aktywny &format napisów: &x"));
    LangStr[LangId::TBXActiveSubtitlesFormat] = menuText;
    // A text with neither ampersand nor colon passes through as it is.
    EXPECT_EQ(TFormPytanie14SetFormat::CaptionFromMenuText("Format"), "Format");
}

// With every box clear OK is refused and the focus goes to CheckBoxPN1. The save-as-default box
// alone is enough for OK, since storing the cleared choices is something to do.
TEST(OperationDialogs, RepairNeedsOneTickedBox)
{
    TAppInfo info = quietAppInfo();
    const struct {
        const char* name;
        bool asDefault;
        Outcome outcome;
    } cases[] = {
        {"nothing ticked", false, {false, LangId::NothToDo, "CheckBoxPN1"}},
        {"only the save-as-default box", true, {true}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TFormPytanie11PoprawNapisy dialog(nullptr, &info);
        dialog.show();
        // This clears CheckBoxAsDefault as well, so that box can be set only after the loop.
        for (QCheckBox* box : dialog.findChildren<QCheckBox*>())
            box->setChecked(false);
        dialog.CheckBoxAsDefault->setChecked(c.asDefault);
        EXPECT_FALSE(dialog.RadioButton3space->isEnabled());
        EXPECT_FALSE(dialog.RadioButton3nospace->isEnabled());
        expectOutcome(dialog, c.outcome);
    }
}

TEST(OperationDialogs, RepairBoxesKeepTheirStoredFlags)
{
    // The pairing of flags and boxes holds also where a key's name reads otherwise.
    const struct {
        // Pointers to members let one loop body check every pairing. The names mislead:
        // DeleteSpaces belongs to deleteEmptyLines, and DelEmptyLines to trimRowEnds. Pairing them
        // by name would fail here.
        bool TAppInfo::*flag;
        QCheckBox* TFormPytanie11PoprawNapisy::*box;
        bool RepairOptions::*option;
    } pairs[] = {
        {&TAppInfo::SustainDisplayTime, &TFormPytanie11PoprawNapisy::CheckBox1, &RepairOptions::lockDisplayTime},
        {&TAppInfo::DeleteSpaces, &TFormPytanie11PoprawNapisy::CheckBoxPN1, &RepairOptions::deleteEmptyLines},
        {&TAppInfo::DelEmptyLines, &TFormPytanie11PoprawNapisy::CheckBoxPN3, &RepairOptions::trimRowEnds},
        {&TAppInfo::DeleteDoubledLines, &TFormPytanie11PoprawNapisy::CheckBoxPN6, &RepairOptions::mergeRepeated},
        {&TAppInfo::DeleteColorInfo, &TFormPytanie11PoprawNapisy::CheckBoxPN5, &RepairOptions::deleteBraceCodes},
        {&TAppInfo::DeleteEllipsis, &TFormPytanie11PoprawNapisy::CheckBox5, &RepairOptions::deleteLeadingDots},
    };
    for (const auto& p : pairs) {
        TAppInfo stored;
        // One flag per round is turned to the opposite of its default. The test so needs no
        // knowledge of the defaults, and a box that ignored the stored flag would show the wrong
        // state.
        stored.*p.flag = !(stored.*p.flag);
        // With both dash flags off, the "nospace" choice is the one selected, yet disabled, and
        // blankAfterDash stays false.
        stored.CorrectDash = false;
        stored.CorrectDash_space = false;
        TFormPytanie11PoprawNapisy dialog(nullptr, &stored);
        dialog.Fill(stored);
        EXPECT_EQ((dialog.*p.box)->isChecked(), stored.*p.flag);
        EXPECT_EQ(dialog.Options().*p.option, stored.*p.flag);
        EXPECT_TRUE(dialog.RadioButton3nospace->isChecked());
        EXPECT_FALSE(dialog.RadioButton3nospace->isEnabled());
        EXPECT_FALSE(dialog.Options().blankAfterDash);
        // This one starts with the default flags, and the stored flag differs from its default, so
        // the two can be equal only if StoreDefaults really wrote the flag.
        TAppInfo written;
        dialog.StoreDefaults(written);
        EXPECT_EQ(written.*p.flag, stored.*p.flag);
        EXPECT_FALSE(written.CorrectDash_space);
    }
}

// Both "0.1" and "0,1" pass, so either decimal sign is read. The character and row counts must be
// whole numbers: 80.5 and 2.5 are refused although they lie above the minimum.
TEST(OperationDialogs, JoinChecksEachMinimum)
{
    const struct {
        const char* name;
        const char* times[3]; // Edit1, Edit2, Edit5
        const char* chars;    // Edit3
        const char* rows;     // Edit4
        bool limitChars;
        Outcome outcome;
        // The text expected after the warning message: "2" where Edit4 is refused, "0.1" in the
        // other refused rows, and unused where OK accepts.
        const char* minimum;
    } cases[] = {
        {"0.1 passes", {"0.1", "0,1", "0.1"}, "1", "2", true, {true}, ""},
        {"time 0.09", {"0.09", "4", "2"}, "80", "3", true, {false, LangId::GreatEqualVal, "Edit1"}, "0.1"},
        {"second time", {"2", "0", "2"}, "80", "3", true, {false, LangId::GreatEqualVal, "Edit2"}, "0.1"},
        {"third time", {"2", "4", "x"}, "80", "3", true, {false, LangId::GreatEqualVal, "Edit5"}, "0.1"},
        {"characters 0", {"2", "4", "2"}, "0", "3", true, {false, LangId::GreatEqualVal, "Edit3"}, "0.1"},
        {"characters 80.5", {"2", "4", "2"}, "80.5", "3", true, {false, LangId::GreatEqualVal, "Edit3"}, "0.1"},
        {"rows 1", {"2", "4", "2"}, "80", "1", true, {false, LangId::GreatEqualVal, "Edit4"}, "2"},
        {"rows 2.5", {"2", "4", "2"}, "80", "2.5", true, {false, LangId::GreatEqualVal, "Edit4"}, "2"},
        // A disabled field is checked too; the focus does not go into it.
        {"disabled limit 0", {"2", "4", "2"}, "0", "3", false, {false, LangId::GreatEqualVal, ""}, "0.1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TAppInfo info = quietAppInfo();
        TFormPytanie13PolaczNapisy dialog(nullptr, &info);
        dialog.show();
        dialog.Edit1->setText(QString::fromUtf8(c.times[0]));
        dialog.Edit2->setText(QString::fromUtf8(c.times[1]));
        dialog.Edit5->setText(QString::fromUtf8(c.times[2]));
        dialog.Edit3->setText(QString::fromUtf8(c.chars));
        dialog.Edit4->setText(QString::fromUtf8(c.rows));
        // Clearing this box disables Edit3 but leaves its text, which is how the last row gets a 0
        // into a disabled field.
        dialog.CheckBox1->setChecked(c.limitChars);
        expectOutcome(dialog, c.outcome);
        if (!c.outcome.accepted) {
            // Compared only after a refusal, because an accepted dialog has given no warning to
            // look at.
            EXPECT_EQ(dialog.LastWarningSuffix(), QString::fromUtf8(c.minimum));
            if (!c.limitChars) {
                EXPECT_NE(dialog.focusWidget(), dialog.Edit3);
            }
        }
    }
}

// The dialog opens on the values in info, is changed in every part, and is accepted once without
// and once with the save-as-default box. Values() must return the new entries both times, info
// must take them only the second time.
TEST(OperationDialogs, JoinOpensOnItsDefaultsAndKeepsThemWithTheBox)
{
    TAppInfo info = quietAppInfo();
    info.Merge50CharsShowTime = 1.5;
    info.TakeLinesCount = false;
    info.TakeCharsLimit = false;
    info.CharsLimit = 110;
    // The order matters: the round without storing leaves info at 1.5 and 110, so the second
    // dialog still opens on the values checked below.
    for (bool asDefault : {false, true}) {
        TFormPytanie13PolaczNapisy dialog(nullptr, &info);
        dialog.show();
        EXPECT_EQ(dialog.Edit1->text(), "1.5");
        EXPECT_EQ(dialog.Edit2->text(), "4");
        EXPECT_EQ(dialog.Edit3->text(), "110");
        EXPECT_TRUE(dialog.RadioButton1->isChecked());
        EXPECT_FALSE(dialog.Edit4->isEnabled());
        EXPECT_FALSE(dialog.Edit3->isEnabled());
        // A click on the text beside the box ticks it.
        QMouseEvent click(QEvent::MouseButtonRelease, QPointF(1, 1), QPointF(1, 1), Qt::LeftButton,
                          Qt::NoButton, Qt::NoModifier);
        // The event goes straight to the label, and a release without a press is enough to tick
        // CheckBox1, which in turn enables Edit3.
        QCoreApplication::sendEvent(dialog.Label4, &click);
        EXPECT_TRUE(dialog.CheckBox1->isChecked());
        EXPECT_TRUE(dialog.Edit3->isEnabled());
        // Typed with a comma and expected back as 0.5, so this also covers reading the decimal
        // sign on the way to Values() and to info.
        dialog.Edit1->setText("0,5");
        dialog.Edit3->setText("60");
        // RadioButton1 was selected because TakeLinesCount is false. Choosing RadioButton2 turns
        // addAsRows off and, when defaults are kept, stores TakeLinesCount as true.
        dialog.RadioButton2->setChecked(true);
        dialog.CheckBoxAsDefault->setChecked(asDefault);
        dialog.Button1Click();
        // The values are read only from an accepted dialog; a refusal ends the test here instead
        // of producing a series of misleading differences.
        ASSERT_EQ(dialog.result(), QDialog::Accepted);
        const JoinValues v = dialog.Values();
        EXPECT_DOUBLE_EQ(v.fastLimit, 0.5);
        EXPECT_EQ(v.characterLimit, 60);
        EXPECT_FALSE(v.addAsRows);
        EXPECT_EQ(v.rowLimit, 3);
        EXPECT_DOUBLE_EQ(info.Merge50CharsShowTime, asDefault ? 0.5 : 1.5);
        EXPECT_EQ(info.CharsLimit, asDefault ? 60 : 110);
        EXPECT_EQ(info.TakeCharsLimit, asDefault);
        EXPECT_EQ(info.TakeLinesCount, asDefault);
        // By now info holds 0.5 and 60, so another dialog would no longer open on the values this
        // loop expects.
        if (asDefault)
            break;
    }
}

// The length is checked in both modes, the row count only while its limit is ticked: 0 rows is
// refused with the limit and accepted without it.
TEST(OperationDialogs, SplitRowsChecksLengthInEitherMode)
{
    const struct {
        const char* name;
        bool split;
        const char* length;
        bool limitRows;
        const char* rows;
        Outcome outcome;
    } cases[] = {
        {"valid", true, "40", true, "3", {true}},
        {"length 0", true, "0", true, "3", {false, LangId::IncorrectVal, "EditMaxSublineLen"}},
        {"length letter", true, "x", false, "3", {false, LangId::IncorrectVal, "EditMaxSublineLen"}},
        {"rows 0 while limited", true, "40", true, "0", {false, LangId::IncorrectVal, ""}},
        {"rows 0 without limit", true, "40", false, "0", {true}},
        {"remove breaks, length 0", false, "0", true, "3", {false, LangId::IncorrectVal, ""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TAppInfo info = quietAppInfo();
        TFormPytanie16OgrDlugoscWiersza dialog(nullptr, &info);
        dialog.show();
        dialog.EditMaxSublineLen->setText(QString::fromUtf8(c.length));
        dialog.EditMaxSublines->setText(QString::fromUtf8(c.rows));
        dialog.CheckBox1->setChecked(c.limitRows);
        // The focus is put outside the length field first, so finding it there after a refusal
        // shows that the refused OK moved it.
        dialog.RadioButton2->setFocus();
        (c.split ? dialog.RadioButton1 : dialog.RadioButton2)->setChecked(true);
        expectOutcome(dialog, c.outcome);
        // In the remove-breaks mode the length field is disabled. Its 0 is still refused, but the
        // focus must not be sent into a field the user cannot type in.
        if (!c.split) {
            EXPECT_NE(dialog.focusWidget(), dialog.EditMaxSublineLen);
        }
    }
}

// Checks first which widgets each mode leaves usable, then which values StoreDefaults writes in
// each mode.
TEST(OperationDialogs, SplitRowsEnablesWhatTheModeUses)
{
    TAppInfo info = quietAppInfo();
    info.RemoveBeforSplit = true;
    info.UseSublinesLimit = false;
    info.MaxLineLen = 33;
    TFormPytanie16OgrDlugoscWiersza dialog(nullptr, &info);
    dialog.Fill(info);
    EXPECT_TRUE(dialog.CheckBox3->isEnabled());
    EXPECT_FALSE(dialog.EditMaxSublines->isEnabled());
    dialog.CheckBox1->setChecked(true);
    EXPECT_TRUE(dialog.EditMaxSublines->isEnabled());
    // Switching to the other mode disables EditMaxSublines too, although CheckBox1 is still
    // ticked: the mode outranks the box.
    dialog.RadioButton2->setChecked(true);
    for (QWidget* w : {static_cast<QWidget*>(dialog.CheckBox2), static_cast<QWidget*>(dialog.EditMaxSublineLen),
                       static_cast<QWidget*>(dialog.CheckBox1), static_cast<QWidget*>(dialog.EditMaxSublines)})
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    EXPECT_TRUE(dialog.CheckBox3->isEnabled()); // the mode leaves it as it is
    dialog.show();
    EXPECT_EQ(focusedName(dialog), "RadioButton2");
    EXPECT_FALSE(dialog.Values().splitMode);

    // Defaults are kept in split mode only, the row count only while it applies.
    TAppInfo kept;
    // Called in the remove-breaks mode first, so the dialog's 33 must not reach kept, which stays
    // at the default length.
    dialog.StoreDefaults(kept);
    EXPECT_EQ(kept.MaxLineLen, TAppInfo().MaxLineLen);
    dialog.RadioButton1->setChecked(true);
    dialog.CheckBox1->setChecked(false);
    // The 7 is typed while the limit is off. StoreDefaults therefore keeps the earlier count of 3,
    // and Values() reports 0, meaning no limit, rather than 7.
    dialog.EditMaxSublines->setText("7");
    dialog.StoreDefaults(kept);
    EXPECT_EQ(kept.MaxLineLen, 33);
    EXPECT_FALSE(kept.UseSublinesLimit);
    EXPECT_EQ(kept.MaxSublinesCount, 3);
    EXPECT_EQ(dialog.Values().maxRowCount, 0);
}

// Zero, a fraction, a letter and an empty text are all refused the same way, with the focus put
// back on the count field.
TEST(OperationDialogs, LimitRowsNeedsAPositiveWholeCount)
{
    const struct {
        const char* count;
        Outcome outcome;
    } cases[] = {
        {"2", {true}},
        {"0", {false, LangId::IncorrectVal, "EditSublinesCount"}},
        {"2.5", {false, LangId::IncorrectVal, "EditSublinesCount"}},
        {"a", {false, LangId::IncorrectVal, "EditSublinesCount"}},
        {"", {false, LangId::IncorrectVal, "EditSublinesCount"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        TAppInfo info = quietAppInfo();
        TFormPytanie17Wiersze dialog(nullptr, &info);
        dialog.Fill(info);
        dialog.show();
        dialog.EditSublinesCount->setText(QString::fromUtf8(c.count));
        expectOutcome(dialog, c.outcome);
        // The accepted 2 differs from the 3 in info, so RowLimit() is shown to read the field and
        // not the setting.
        if (c.outcome.accepted) {
            EXPECT_EQ(dialog.RowLimit(), 2);
            EXPECT_EQ(info.SublinesLimitCount, 3); // kept only through StoreDefaults
        }
    }
}

// Covers the list of lines with and without the panel that is shown for retimed files, and a
// double click on the list as a way to accept.
TEST(OperationDialogs, FirstLineOfAMergedFile)
{
    TAppInfo info = quietAppInfo();
    // Indexed by the bool retimed: [0] is the height without the panel, [1] the height with it.
    // The last check compares them once both rounds have run.
    int heights[2] = {};
    for (bool retimed : {true, false}) {
        TFormPytanie20SelectFirstLine dialog(nullptr, &info);
        dialog.Fill({"{1}{2}a", "{3}{4}b", "{5}{6}c"}, retimed);
        dialog.ListBoxSubs->setCurrentRow(2);
        dialog.show();
        heights[retimed] = dialog.height();
        EXPECT_EQ(dialog.PanelFPSInfo->isVisible(), retimed);
        EXPECT_EQ(dialog.SelectedLine(), 0);
        dialog.ListBoxSubs->setCurrentRow(1);
        // The handler is called directly after row 1 is selected; it must accept the dialog and
        // leave that row as the answer.
        dialog.ListBoxSubsDblClick();
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
        EXPECT_EQ(dialog.SelectedLine(), 1);
    }
    EXPECT_LT(heights[0], heights[1]);
}

// Nothing is changed after Fill and show, so the state of OK has to follow from the filled values
// and not only from a later change of a box. Equal source and target, as in 2 to 2, disable it.
TEST(OperationDialogs, PolishLettersOkFollowsItsRuleFromTheStart)
{
    const struct {
        int in;
        int out;
        bool ok;
    } cases[] = {{1, 0, true}, {0, 1, false}, {2, 2, false}, {11, 3, true}, {20, 0, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.in << " to " << c.out);
        TAppInfo info = quietAppInfo();
        TFormPytanie21PLConvert dialog(nullptr, &info);
        EXPECT_EQ(dialog.ComboBoxOut->count(), 12);
        EXPECT_EQ(dialog.Source(), 1);
        EXPECT_EQ(dialog.Target(), 0);
        TIni ini;
        ini.PlCharsInStandard = c.in;
        ini.PlCharsOutStandard = c.out;
        dialog.Fill(ini);
        dialog.show();
        EXPECT_EQ(dialog.Button1->isEnabled(), c.ok);
        // The target is stored even for pairs that disable OK, since StoreDefaults does not repeat
        // that check.
        TIni kept;
        dialog.StoreDefaults(kept);
        EXPECT_EQ(kept.PlCharsOutStandard, c.out);
    }
}

// Two different zones are tried so that a dialog stuck on one index would fail. Esc then closes it
// although the count field holds an invalid text.
TEST(OperationDialogs, ZoneGroupOpensOnTheLastZoneAndEscIsCancel)
{
    for (int zone : {0, 2}) {
        TAppInfo info = quietAppInfo();
        TFormPytanie17Wiersze dialog(nullptr, &info);
        dialog.RadioGroupZone->SetItemIndex(zone); // as its opener does with the last zone
        EXPECT_EQ(dialog.RadioGroupZone->property("tag").toInt(), ZoneGroupTag);
        EXPECT_EQ(dialog.Zone(), zone);
        dialog.show();
        EXPECT_EQ(info.ModalCount, 1);
        dialog.EditSublinesCount->setText("x"); // Esc skips the checks
        // QDialog turns Esc into a reject, which bypasses the OK handler and its checks. The modal
        // count must drop to 0 on this way out as well.
        QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QCoreApplication::sendEvent(&dialog, &esc);
        EXPECT_FALSE(dialog.isVisible());
        EXPECT_EQ(dialog.result(), QDialog::Rejected);
        EXPECT_EQ(info.ModalCount, 0);
    }
}

// Builds the operation dialogs side by side and checks the rules they share. The list is kept by
// hand, so a new dialog is covered only once it is added here.
TEST(OperationDialogs, EveryLabelShowsPlainText)
{
    TAppInfo info = quietAppInfo();
    // Declared after info, which the dialogs point to, so they are destroyed before it.
    std::vector<std::unique_ptr<OperationDialog>> dialogs;
    dialogs.emplace_back(new TFormPytanie01Konwert(nullptr, &info));
    dialogs.emplace_back(new TFormPytanie11PoprawNapisy(nullptr, &info));
    dialogs.emplace_back(new TFormPytanie12BladLinii(nullptr, &info));
    dialogs.emplace_back(new TFormPytanie13PolaczNapisy(nullptr, &info));
    dialogs.emplace_back(new TFormPytanie14SetFormat(3, nullptr, &info));
    dialogs.emplace_back(new TFormPytanie16OgrDlugoscWiersza(nullptr, &info));
    dialogs.emplace_back(new TFormPytanie17Wiersze(nullptr, &info));
    dialogs.emplace_back(new TFormPytanie20SelectFirstLine(nullptr, &info));
    dialogs.emplace_back(new TFormPytanie21PLConvert(nullptr, &info));
    for (const auto& dialog : dialogs) {
        SCOPED_TRACE(dialog->objectName().toStdString());
        EXPECT_EQ(dialog->Button1->property("tag").toInt(), 1);
        EXPECT_EQ(dialog->Button2->property("tag").toInt(), 2);
        // The search includes nested children. QLabel's default format guesses whether a text is
        // rich text, so a label left on it could take angle brackets in a text as markup instead
        // of showing them.
        for (const QLabel* label : dialog->findChildren<QLabel*>())
            EXPECT_EQ(label->textFormat(), Qt::PlainText) << label->objectName().toStdString();
    }
}

} // namespace

namespace {

TEST(OperationDialogs, LinkLabelTurnsBlueUnderTheMouseAndReportsClicks)
{
    // The parent has to be declared before the label: locals are destroyed in reverse order, so
    // the label leaves its parent first. The other way round the parent would delete a label that
    // lives on the stack.
    QWidget parent;
    LinkLabel label(&parent, "LabelSec");
    label.resize(40, 16);
    int clicks = 0;
    QObject::connect(&label, &LinkLabel::clicked, [&clicks] { ++clicks; });
    EXPECT_EQ(label.cursor().shape(), Qt::PointingHandCursor);
    // Events are sent directly to the label, which is never shown, so the test depends on no real
    // mouse position.
    QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
    QCoreApplication::sendEvent(&label, &enter);
    EXPECT_EQ(label.palette().color(QPalette::WindowText), QColor(Qt::blue));
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(&label, &leave);
    EXPECT_EQ(label.palette().color(QPalette::WindowText), QColor(Qt::black));
    // The label is 40 by 16, so (5, 5) lies inside it and (500, 5) far to the right. Only the
    // first release may count.
    for (const QPointF at : {QPointF(5, 5), QPointF(500, 5)}) {
        QMouseEvent release(QEvent::MouseButtonRelease, at, at, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&label, &release);
    }
    EXPECT_EQ(clicks, 1); // released outside the label is no click
}

} // namespace

namespace {

// A double click selects the format in either case, but closes the dialog only while OK is
// enabled, so it cannot get past a disabled OK button.
TEST(OperationDialogs, DoubleClickOnAFormatActsAsOk)
{
    TAppInfo info = quietAppInfo();
    for (bool okEnabled : {false, true}) {
        TFormPytanie01Konwert dialog(nullptr, &info);
        dialog.show();
        dialog.Button1->setEnabled(okEnabled);
        // No press or release goes with it, so this single event has to select RadioButton4 as
        // well as act as OK.
        QMouseEvent twice(QEvent::MouseButtonDblClick, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(dialog.RadioButton4, &twice);
        EXPECT_EQ(dialog.TargetFormat(), FormatMpl2);
        EXPECT_EQ(dialog.isVisible(), !okEnabled);
    }
}

} // namespace

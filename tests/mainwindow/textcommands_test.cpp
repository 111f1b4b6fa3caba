// The text operations of the subtitles menu run on a small document through the real
// editor widget of the started program: the text afterwards, one undo step, the
// defaults kept, and the sort's question.
#include "engine/rows.h"
#include "mainwindow/dialogs/dialogwidgets.h"
#include "mainwindow/dialogs/formpytanie09okreslfps.h"
#include "mainwindow/dialogs/formpytanie11poprawnapisy.h"
#include "mainwindow/dialogs/formpytanie13polacznapisy.h"
#include "mainwindow/dialogs/formpytanie16ogrdlugoscwiersza.h"
#include "mainwindow/dialogs/formpytanie17wiersze.h"
#include "mainwindow/dialogs/formpytanie21plconvert.h"
#include "settings/tappinfo.h"
#include "support/subtitlecommands.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>

namespace {

using TextCommands = SubtitleCommands;

// Triggers menu actions on a loaded text and compares the lines afterwards. Each test first arms
// an answer for the modal window the command will open, because the trigger does not return until
// that window is closed; the answer fills in the fields and presses a button. The tables pair an
// action's name with its answer, so one loop runs the same checks over different commands.
// Defaults live in AppInfo and w->Ini, which outlast a single command, so a test that changes one
// may have to put it back before its next pass.
TEST_F(TextCommands, EachOperationChangesTheRangeAsOneUndoStep)
{
    // In the first row a long text shows for just 10 frames and Bbb starts 2 frames after it ends,
    // so they merge into {0}{40}; Ccc starts 460 frames later and stays apart.
    const struct {
        const char* item;
        QStringList before;
        std::function<void()> answer;
        QStringList after;
    } cases[] = {
        {"TBXPoczszybkoznikajcenapisy1",
         {"{0}{10}Aaaa aaaa aaaa aaaa aaaa aaaa aaaa aaaa aaaa aaaa", "{12}{40}Bbb", "{500}{600}Ccc"},
         [this] { answer<TFormPytanie13PolaczNapisy>([](auto* d) { d->Button1Click(); }); },
         {"{0}{40}Aaaa aaaa aaaa aaaa aaaa aaaa aaaa aaaa aaaa aaaa|Bbb", "{500}{600}Ccc"}},
        {"TBXPodzieldlugiewiersze1",
         {"{0}{100}aaaaaaaa bbbbbbbb", "{200}{300}Krótki"},
         [this] {
             answer<TFormPytanie16OgrDlugoscWiersza>([](auto* d) {
                 // With a limit of 10 the 17 characters do not fit, so the row breaks at the space
                 // into two of 8; the second subtitle, 6 characters long, stays whole.
                 d->EditMaxSublineLen->setText("10");
                 d->Button1Click();
             });
         },
         {"{0}{100}aaaaaaaa|bbbbbbbb", "{200}{300}Krótki"}},
        {"TBXOgraniczilowierszy1",
         {"{0}{100}a|b|c|d", "{200}{300}e|f"},
         [this] {
             answer<TFormPytanie17Wiersze>([](auto* d) {
                 // Four rows become two by joining neighbours with a space, a b|c d; e|f already
                 // has two and is left as it is.
                 d->EditSublinesCount->setText("2");
                 d->Button1Click();
             });
         },
         {"{0}{100}a b|c d", "{200}{300}e|f"}},
        {"TBXPosortujnapisyrosnco1",
         {"{75}{100}B", "{25}{50}A", "{125}{150}C"},
         [] { AnswerNextModal<QMessageBox>([](QMessageBox* box) { box->button(QMessageBox::Yes)->click(); }); },
         {"{25}{50}A", "{75}{100}B", "{125}{150}C"}},
        {"TBXItemPlCpnvert",
         {"{0}{10}Żółw ćma", "{20}{30}Łódź"},
         [this] {
             answer<TFormPytanie21PLConvert>([](auto* d) {
                 // This pair of choices turns Polish letters into plain ones: Żółw becomes Zolw
                 // and Łódź becomes Lodz, with the times untouched.
                 d->ComboBoxIn->setCurrentIndex(1);
                 d->ComboBoxOut->setCurrentIndex(0);
                 d->Button1Click();
             });
         },
         {"{0}{10}Zolw cma", "{20}{30}Lodz"}},
        {"TBXPoprawnapisy1",
         {"{0}{10}Ala   ma  kota ", "{20}{30}Tak"},
         [this] { answer<TFormPytanie11PoprawNapisy>([](auto* d) { d->Button1Click(); }); },
         {"{0}{10}Ala ma kota", "{20}{30}Tak"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        load(c.before);
        c.answer();
        w->Action(QLatin1String(c.item))->trigger();
        EXPECT_TRUE(w->SynEdit->modified());
        // The 1 is the number of undo steps expected, so a command that edits line by line without
        // grouping its edits fails here.
        expectChange(c.after, 1, c.before);
        // A bulk edit still marked as running after the command would mean that its end was not
        // reached.
        EXPECT_FALSE(w->BulkFrame().Running());
    }
}

TEST_F(TextCommands, CancelInADialogChangesNothing)
{
    // Button2Click is the cancelling button of these five dialogs; the sort has a message box
    // instead, so its row answers No.
    const struct {
        const char* item;
        std::function<void()> answer;
    } cases[] = {
        {"TBXPoczszybkoznikajcenapisy1", [this] { answer<TFormPytanie13PolaczNapisy>([](auto* d) { d->Button2Click(); }); }},
        {"TBXPodzieldlugiewiersze1", [this] { answer<TFormPytanie16OgrDlugoscWiersza>([](auto* d) { d->Button2Click(); }); }},
        {"TBXOgraniczilowierszy1", [this] { answer<TFormPytanie17Wiersze>([](auto* d) { d->Button2Click(); }); }},
        {"TBXItemPlCpnvert", [this] { answer<TFormPytanie21PLConvert>([](auto* d) { d->Button2Click(); }); }},
        {"TBXPoprawnapisy1", [this] { answer<TFormPytanie11PoprawNapisy>([](auto* d) { d->Button2Click(); }); }},
        {"TBXPosortujnapisyrosnco1",
         [] { AnswerNextModal<QMessageBox>([](QMessageBox* box) { box->button(QMessageBox::No)->click(); }); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        load(MicroDvd);
        c.answer();
        w->Action(QLatin1String(c.item))->trigger();
        EXPECT_EQ(w->SynEdit->lines(), MicroDvd);
        // Comparing the lines is not enough: a command that rewrote them with the same text would
        // pass that check but leave an undo step.
        EXPECT_FALSE(w->SynEdit->document()->isUndoAvailable());
    }
}

TEST_F(TextCommands, SortAsksForAFrameRateOnlyAfterAYes)
{
    // A rate of 0 counts as unknown, which is what makes the sort need the rate dialog at all.
    w->Movies->SetFrameRate(0);
    load({"{75}{100}B", "{25}{50}A"});
    AnswerNextModal<QMessageBox>([](QMessageBox* box) { box->button(QMessageBox::Cancel)->click(); });
    w->Action("TBXPosortujnapisyrosnco1")->trigger(); // no rate dialog comes: the test would hang on it
    EXPECT_EQ(w->SynEdit->line(0), "{75}{100}B");

    bool rateAsked = false;
    // Both answers are armed before the trigger because the two windows open one after the other
    // inside it.
    AnswerNextModal<QMessageBox>([](QMessageBox* box) { box->button(QMessageBox::Yes)->click(); });
    AnswerNextModal<TFormPytanie09OkreslFPS>([&](TFormPytanie09OkreslFPS* d) {
        // Without this flag the test could not tell a sort that asked for the rate from one that
        // sorted without it.
        rateAsked = true;
        d->ComboBoxFps->setEditText("25");
        d->Button1Click();
    });
    w->Action("TBXPosortujnapisyrosnco1")->trigger();
    EXPECT_TRUE(rateAsked);
    EXPECT_EQ(w->SynEdit->line(0), "{25}{50}A");
}

TEST_F(TextCommands, DefaultsAreKeptOnlyWithTheBoxTicked)
{
    // Limit rows: a typed 2 without the box leaves the default; with it, keeps it.
    for (const bool keep : {false, true}) {
        load({"{0}{100}a|b|c"});
        // The field opens with the default of 3 in both passes, which holds because the end of the
        // loop sets the default back.
        answer<TFormPytanie17Wiersze>([keep](auto* d) {
            EXPECT_EQ(d->EditSublinesCount->text(), "3");
            d->EditSublinesCount->setText("2");
            d->CheckBoxAsDefault->setChecked(keep);
            d->Button1Click();
        });
        w->Action("TBXOgraniczilowierszy1")->trigger();
        // Checked in both passes: the typed 2 rules this run whether or not it is kept as the
        // default.
        EXPECT_EQ(CountRows(w->SynEdit->line(0)), 2);
        EXPECT_EQ(AppInfo->SublinesLimitCount, keep ? 2 : 3);
        AppInfo->SublinesLimitCount = 3;
    }
    // Split without the row limit passes no limit; the box keeps the length.
    load({"{0}{100}aaa bbb ccc ddd eee"});
    // A length of 3 puts each three-letter word on a row of its own. The five rows stay although
    // the default row limit is 3 again, since CheckBox1 is off.
    answer<TFormPytanie16OgrDlugoscWiersza>([](auto* d) {
        d->EditMaxSublineLen->setText("3");
        d->CheckBox1->setChecked(false);
        d->CheckBoxAsDefault->setChecked(true);
        d->Button1Click();
    });
    w->Action("TBXPodzieldlugiewiersze1")->trigger();
    EXPECT_EQ(w->SynEdit->line(0), "{0}{100}aaa|bbb|ccc|ddd|eee");
    EXPECT_EQ(AppInfo->MaxLineLen, 3);
    EXPECT_FALSE(AppInfo->UseSublinesLimit);
    // Repair keeps its choices; Polish letters keep both standards.
    load(MicroDvd);
    answer<TFormPytanie11PoprawNapisy>([](auto* d) {
        // The box is flipped rather than set, so the test works whichever way the setting starts.
        d->CheckBoxPN5->setChecked(!d->CheckBoxPN5->isChecked());
        d->CheckBoxAsDefault->setChecked(true);
        d->Button1Click();
    });
    // The old value can still be read here, after the answer is armed, because the answer runs
    // during the trigger below.
    const bool colours = AppInfo->DeleteColorInfo;
    w->Action("TBXPoprawnapisy1")->trigger();
    EXPECT_EQ(AppInfo->DeleteColorInfo, !colours);
    answer<TFormPytanie21PLConvert>([](auto* d) {
        // The stored standards are the list positions themselves, 2 and 1, so reordering either
        // list would change what a saved setting means.
        d->ComboBoxIn->setCurrentIndex(2);
        d->ComboBoxOut->setCurrentIndex(1);
        d->CheckBoxAsDefault->setChecked(true);
        d->Button1Click();
    });
    w->Action("TBXItemPlCpnvert")->trigger();
    EXPECT_EQ(w->Ini.PlCharsInStandard, 2);
    EXPECT_EQ(w->Ini.PlCharsOutStandard, 1);
}

} // namespace

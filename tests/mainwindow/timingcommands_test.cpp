// The subtitles menu's format and timing commands and the frame-rate, default-format,
// go-to and statistics commands, each run on a small document through the real editor
// widget of the started program: the text afterwards, the undo steps and the state.
#include "engine/subtitleline.h"
#include "language/langstr.h"
#include "mainwindow/dialogs/dialogwidgets.h"
#include "mainwindow/dialogs/formlanguage.h"
#include "mainwindow/dialogs/formpytanie01konwert.h"
#include "mainwindow/dialogs/formpytanie03przesnap.h"
#include "mainwindow/dialogs/formpytanie04czaswysw.h"
#include "mainwindow/dialogs/formpytanie06zmianafpsnap.h"
#include "mainwindow/dialogs/formpytanie08przejdzdonapisu.h"
#include "mainwindow/dialogs/formpytanie09okreslfps.h"
#include "mainwindow/dialogs/formpytanie11poprawnapisy.h"
#include "mainwindow/dialogs/formpytanie13polacznapisy.h"
#include "mainwindow/dialogs/formpytanie14setformat.h"
#include "mainwindow/dialogs/formpytanie18samiconvert.h"
#include "mainwindow/dialogs/formstatistics.h"
#include "mainwindow/frameratecommands.h"
#include "mainwindow/globals.h"
#include "mainwindow/subtitleeditor.h"
#include "playback/subtitlescheduler.h"
#include "settings/tappinfo.h"
#include "support/conversioncommand.h"
#include "support/enginefakes.h"
#include "support/subtitlecommands.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QPushButton>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QTextDocument>

namespace {

// Runs commands on w, the main window, and checks text, undo steps and state in w->Document,
// w->Movie and AppInfo. The usual path is to load a text, arm answers for the modal windows,
// trigger the command and compare. Range commands may also check the lines first; question answers
// that check from its reply and notes the lines asked about, while messages collects message
// boxes. The sample MicroDvd has A at frames 25 to 50, B at 75 to 100 and C at 125 to 150, and the
// rate is 25 unless a test changes it, so one second is 25 frames.
TEST_F(SubtitleCommands, TheSubtitlesMenuHoldsItsItemsInOrderWithTheirKeys)
{
    // An empty name stands for a separator and empty keys for an item without a shortcut; a new
    // menu item needs its row here at the same place.
    const struct {
        const char* name;
        const char* keys;
    } items[] = {
        {"TBXZnajdramk1", "Ctrl+Shift+Alt+F"},
        {"", ""},
        {"TBXKonwertujformatnapisw1", "Ctrl+T"},
        {"", ""},
        {"TBXDodajodejmijklatki1", "Ctrl+D"},
        {"TBXZmieiloklatekwywietlanianapisu1", "Ctrl+W"},
        {"TBXPoczszybkoznikajcenapisy1", "Ctrl+G"},
        {"TBXPodzieldlugiewiersze1", "Ctrl+Y"},
        {"TBXOgraniczilowierszy1", "Ctrl+Shift+G"},
        {"TBXZmianailociklateknasekund1", "Ctrl+Q"},
        {"TBXPoprawnapisy1", "Ctrl+R"},
        {"TBXPosortujnapisyrosnco1", "Ctrl+H"},
        {"TBXItemPlCpnvert", "Ctrl+Shift+T"},
        {"", ""},
        {"TBXPrzesuteksto5klatekdoprzodu1", "Ctrl+."},
        {"TBXPrzesuteksto5klatekdotyu1", "Ctrl+,"},
        {"", ""},
        {"TBXOkreleniewspczynnikaFPSfilmu1", "Ctrl+Shift+Q"},
        {"TBXActiveSubtitlesFormat", "Ctrl+`"},
        {"", ""},
        {"TBXStatystyki1", ""},
        {"TBXLanguage1", ""},
        {"TBXUstawpoprzedninapis1", "Ctrl+Shift+."}, // hidden, last; keys of the editor layout
        {"TBXUstawnastpnynapis1", "Ctrl+Shift+,"},
    };
    const QList<QAction*> actions = w->Menu("TBXTekst1")->actions();
    // The loop below indexes the table by the menu's positions, so a differing count has to stop
    // the test before it reads past the end.
    ASSERT_EQ(actions.size(), int(std::size(items)));
    for (int i = 0; i < actions.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(actions[i]->objectName(), QLatin1String(items[i].name));
        // The dereferenced name is its first character, which is zero for an empty string, so this
        // expects a separator exactly where the table has no name.
        EXPECT_EQ(actions[i]->isSeparator(), !*items[i].name);
        EXPECT_EQ(actions[i]->shortcut(), QKeySequence(QLatin1String(items[i].keys)));
    }
    EXPECT_EQ(w->Action("TBXOkreleniewspczynnikaFPSfilmu1")->shortcut(), QKeySequence("Ctrl+Shift+Q"));
    // The same shortcut is compared once more by key code, so the check does not rest on how the
    // backquote in the table's text is parsed.
    EXPECT_EQ(w->Action("TBXActiveSubtitlesFormat")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_QuoteLeft));
}

// Assistive tools (screen readers) read the subtitles menu without its two hidden items,
// which no one can reach there; its other items keep their places (the menu names the
// item chosen by its place among all its items) and read as Qt's menus read.
TEST_F(SubtitleCommands, TheSubtitlesMenusHiddenItemsAreNamedToNoAssistiveTool)
{
    QMenu* menu = w->Menu("TBXTekst1");
    QAccessibleInterface* read = QAccessible::queryAccessibleInterface(menu);
    // The interface is used right below, so a null one ends the test here instead of crashing it.
    ASSERT_TRUE(read);
    EXPECT_EQ(read->role(), QAccessible::PopupMenu);
    // This list is a copy, so taking the hidden items out of it leaves the menu's own list as it
    // was.
    QList<QAction*> shown = menu->actions();
    const QList<QAction*> hidden{w->Action("TBXUstawpoprzedninapis1"), w->Action("TBXUstawnastpnynapis1")};
    for (QAction* item : hidden)
        ASSERT_TRUE(shown.removeOne(item));
    ASSERT_EQ(read->childCount(), shown.size());
    for (int i = 0; i < read->childCount(); ++i) {
        SCOPED_TRACE(i);
        QAccessibleInterface* child = read->child(i);
        ASSERT_TRUE(child);
        // Index i can be used on the menu's full list as well as on the shortened one because the
        // two hidden items come last; a hidden item further up would shift the two lists apart.
        EXPECT_EQ(child->object(), menu->actions().at(i));
        EXPECT_EQ(read->indexOfChild(child), i);
        EXPECT_EQ(child->parent(), read);
        EXPECT_EQ(child->role(), shown[i]->isSeparator() ? QAccessible::Separator : QAccessible::MenuItem);
    }
    QAccessibleInterface* sort = read->child(int(shown.indexOf(w->Action("TBXPosortujnapisyrosnco1"))));
    // The ampersand marks the mnemonic letter in the action's text and is no part of the name read
    // aloud.
    EXPECT_EQ(sort->text(QAccessible::Name), w->Action("TBXPosortujnapisyrosnco1")->text().remove(u'&'));
    EXPECT_EQ(sort->text(QAccessible::Accelerator), QStringLiteral("Ctrl+H"));
    // The menu is the menu bar's item's, as any other menu.
    QAccessibleInterface* opener = read->parent();
    ASSERT_TRUE(opener);
    EXPECT_EQ(opener->object(), menu->menuAction());
    // Their keys stay.
    for (QAction* item : hidden)
        EXPECT_FALSE(item->shortcut().isEmpty()) << item->objectName().toStdString();
}

TEST_F(SubtitleCommands, ConvertingRewritesTheRangeAsOneStepAndMarksTheFormat)
{
    // MPL2 counts tenths of a second: frame 25 at 25 frames a second is 1 s, written 10, and frame
    // 50 is 2 s, written 20.
    AnswerTheConversion(&TFormPytanie01Konwert::RadioButton4); // MPL2
    w->Action("TBXKonwertujformatnapisw1")->trigger();
    EXPECT_EQ(w->Document.Format, FormatMpl2);
    // The conversion moves the default format along with the text's own.
    EXPECT_EQ(w->Document.DefaultFormat, FormatMpl2);
    EXPECT_TRUE(w->SynEdit->modified());
    expectChange({"[10][20]A", "[30][40]B", "[50][60]C"}, 1, MicroDvd);
}

// Every command works on the text as it stands: after an undo or a paste the text's
// format is read from the text. A conversion converts every line the text holds and
// deletes a SubStation Alpha header only where the text holds one now (it took the text
// for the SSA text it was before the undo and deleted its first ten lines as the header),
// and the Subtitles menu names the text's format.
TEST_F(SubtitleCommands, AConversionAfterAnUndoOrAPasteConvertsEveryLineTheTextHolds)
{
    QStringList microDvd, mpl2;
    // Fourteen lines are more than the ten of the header, so wrongly deleting ten would leave four
    // and show in the comparison. The first line checks by hand: frame 100 is 4 s, or 40 tenths,
    // and 140 is 5.6 s, or 56; a step of 50 frames is 20 tenths.
    for (int i = 0; i < 14; ++i) {
        microDvd << QStringLiteral("{%1}{%2}Line %3").arg(100 + 50 * i).arg(140 + 50 * i).arg(i + 1);
        mpl2 << QStringLiteral("[%1][%2]Line %3").arg(40 + 20 * i).arg(56 + 20 * i).arg(i + 1);
    }
    enum Step { UndoToSsa, PasteOverSsa, UndoFromSsa };
    const struct {
        const char* name;
        Step step;
        int format; // the text's afterwards, named by the menu
    } cases[] = {
        {"an undo of a conversion to SSA", UndoToSsa, FormatMicroDvd},
        {"a paste over the SSA text", PasteOverSsa, FormatMicroDvd},
        {"an undo of a conversion from SSA", UndoFromSsa, FormatSsa},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        load(microDvd);
        ConvertWholeText(w, &TFormPytanie01Konwert::RadioButton5);
        const QStringList ssa = w->SynEdit->lines();
        // 24 is the ten header lines plus the 14 subtitles; the cases below rest on this count.
        ASSERT_EQ(ssa.size(), 24);
        // This case needs a second conversion, away from SSA, so that the single undo below brings
        // the SSA text back with its header.
        if (c.step == UndoFromSsa)
            ConvertWholeText(w, &TFormPytanie01Konwert::RadioButton3);
        if (c.step == PasteOverSsa) {
            QApplication::clipboard()->setText(microDvd.join(u'\n'));
            // The whole text is selected first so that the paste replaces the SSA lines, header
            // included, instead of adding to them.
            w->SynEdit->selectAll();
            w->Wklej1Click();
        } else {
            w->Cofnij1Click();
        }
        // If the undo or paste did not give the expected text, the checks on format and conversion
        // would say nothing, so the test stops.
        ASSERT_EQ(w->SynEdit->lines(), c.step == UndoFromSsa ? ssa : microDvd);
        EXPECT_EQ(w->Document.DefaultFormat, c.format);
        // The menu's caption is checked next to the stored format, since the two are updated
        // separately and could drift apart.
        EXPECT_EQ(w->Action("TBXActiveSubtitlesFormat")->text(),
                  DefaultFormatCaption(LangStr[LangId::TBXActiveSubtitlesFormat], c.format));

        ConvertWholeText(w, &TFormPytanie01Konwert::RadioButton4);
        EXPECT_EQ(w->SynEdit->lines(), mpl2);
        // No line was asked about, so the header was not taken for faulty subtitles either.
        EXPECT_TRUE(question->askedLines.isEmpty());
    }
}

// The line check of a range command passes over the header of a SubStation Alpha text
// where the text holds one now, and only there: after an undo of a conversion to SSA it
// looks at the first lines again, and after an undo of a conversion from SSA it does not
// take the header's lines for lines that are no subtitles.
TEST_F(SubtitleCommands, TheLineCheckAfterAnUndoPassesOverOnlyAHeaderTheTextHolds)
{
    // The asked lines count from 0: the bad line is 2 in this text and 12 once ten header lines
    // stand before it.
    const QStringList text{"{25}{50}A", "{75}{100}B", "not a subtitle", "{125}{150}C"};
    const struct {
        const char* name;
        bool fromSsa;
        int asked; // the line the check asks about
    } cases[] = {{"to SSA", false, 2}, {"from SSA", true, 12}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        load(text);
        question->reply = LineErrorAnswer::Ignore; // the conversions go on past the line
        ConvertWholeText(w, &TFormPytanie01Konwert::RadioButton5);
        if (c.fromSsa)
            ConvertWholeText(w, &TFormPytanie01Konwert::RadioButton3);
        w->Cofnij1Click();
        // The conversions above check the lines too and have already asked about the bad one;
        // without clearing, their questions would be counted with the shift's.
        question->askedLines.clear();
        // Break ends the shift at the first line asked about, so the list holds one entry.
        question->reply = LineErrorAnswer::Break;
        w->Timing->ShiftSubtitleTimes(1, true);
        EXPECT_EQ(question->askedLines, QList<int>{c.asked});
    }
}

TEST_F(SubtitleCommands, CancelledConversionChangesNothing)
{
    answer<TFormPytanie01Konwert>([](TFormPytanie01Konwert* d) { d->Button2Click(); });
    // The result tells a cancelled conversion from a finished one, so a caller need not compare
    // texts.
    EXPECT_EQ(w->Timing->ConvertSubtitleFormat(false, false), ConversionResult::Cancelled);
    EXPECT_FALSE(w->SynEdit->modified());
    expectChange(MicroDvd, 0, MicroDvd);
}

TEST_F(SubtitleCommands, QuietConversionImportsSubRipWithoutAskingOrChecking)
{
    load({"1", "00:00:01,000 --> 00:00:02,000", "Hello", "", "2", "00:00:03,000 --> 00:00:04,000", "World"});
    // The format is set by hand after the load, and the default is given a different value so that
    // its change to MicroDVD below can be seen.
    w->Document.Format = FormatSubRip;
    w->Document.DefaultFormat = FormatTimeHH;
    EXPECT_EQ(w->Timing->ConvertSubtitleFormat(true, true), ConversionResult::Converted);
    // Each SubRip block of number, times and text becomes one line: 1 s to 2 s at 25 frames a
    // second is {25}{50}. The numbers and the blank line are dropped.
    EXPECT_EQ(w->SynEdit->lines(), (QStringList{"{25}{50}Hello", "{75}{100}World"}));
    EXPECT_TRUE(question->askedLines.isEmpty());
    EXPECT_EQ(w->Document.Format, FormatMicroDvd);
    EXPECT_EQ(w->Document.DefaultFormat, FormatMicroDvd);
    EXPECT_TRUE(w->SynEdit->modified());
}

TEST_F(SubtitleCommands, CancelledSamiImportKeepsTheFormatAndTheModifiedFlag)
{
    // Two classes need the class window; cancelling it cancels the import.
    const QStringList sami{"<SAMI><HEAD><STYLE TYPE=\"text/css\"><!--",
                           ".ENCC {Name: English; lang: en-US;}", ".PLPC {Name: Polish; lang: pl-PL;}",
                           "--></STYLE></HEAD><BODY>", "<SYNC Start=1000><P Class=ENCC>Hello",
                           "<SYNC Start=1000><P Class=PLPC>Witaj", "</BODY></SAMI>"};
    load(sami);
    w->Document.Format = FormatSami;
    // A default unlike the text's format shows that the cancelled import left both alone and did
    // not copy one to the other.
    w->Document.DefaultFormat = FormatTimeH;
    // The dialog is rejected directly, the same way out as closing its window.
    answer<TFormPytanie18SAMIconvert>([](TFormPytanie18SAMIconvert* d) { d->reject(); });
    EXPECT_EQ(w->Timing->ConvertSubtitleFormat(true, true), ConversionResult::Cancelled);
    EXPECT_EQ(w->SynEdit->lines(), sami);
    EXPECT_EQ(w->Document.Format, FormatSami);
    EXPECT_EQ(w->Document.DefaultFormat, FormatTimeH);
    EXPECT_FALSE(w->SynEdit->modified());
}

TEST_F(SubtitleCommands, ShiftByTheDialogOverTheZoneKeepsTheTypedSeconds)
{
    // The stored delay starts at a value other than the one typed, so finding 2 afterwards proves
    // the dialog wrote it.
    AppInfo->MeasuredDelay = QStringLiteral("0.0");
    w->SynEdit->setCaret({1, 2});
    answer<TFormPytanie03PrzesNap>([](TFormPytanie03PrzesNap* d) {
        d->EditSec->setText(QStringLiteral("2"));
        // With this box off the ends stay and the starts alone move.
        d->CheckBoxTo->setChecked(false);
        d->RadioGroupZone->SetItemIndex(1); // from the caret line
        d->Button1Click();
    });
    w->Action("TBXDodajodejmijklatki1")->trigger();
    EXPECT_EQ(AppInfo->MeasuredDelay, "2");
    EXPECT_TRUE(messages->boxes.isEmpty());
    expectChange({"{25}{50}A", "{125}{100}B", "{175}{150}C"}, 1, MicroDvd);
}

TEST_F(SubtitleCommands, DirectShiftTakesAllLinesWithoutDialogOrWarning)
{
    bool dialogShown = false;
    // This answer is armed although no dialog is expected: should one open, it is cancelled and
    // reported rather than leaving the test waiting.
    answer<TFormPytanie03PrzesNap>([&](TFormPytanie03PrzesNap* d) {
        dialogShown = true;
        d->Button2Click();
    });
    // The selection covers part of the text to show that a direct shift does not limit itself to
    // it.
    w->SynEdit->setSelection({1, 2}, {1, 3});
    w->Timing->ShiftSubtitleTimes(-3, true);
    // Pending events are run before the flag is read, so a window opened late would still be
    // noticed.
    QApplication::processEvents();
    EXPECT_FALSE(dialogShown);
    EXPECT_TRUE(messages->boxes.isEmpty()); // no negative-time warning
    // Three seconds are 75 frames, so A goes from 25 to -50; negative frames are written as they
    // are, not cut off at 0.
    expectChange({"{-50}{-25}A", "{0}{25}B", "{50}{75}C"}, 1, MicroDvd);
}

TEST_F(SubtitleCommands, ShiftEndsWhenTheFrameRateQuestionIsCancelled)
{
    // Both the movie's rate and the stored one are cleared, so no rate is left to fall back on and
    // the question has to come.
    w->Movie.Fps = 0;
    AppInfo->Fps = 0;
    bool shiftAsked = false;
    answer<TFormPytanie09OkreslFPS>([](TFormPytanie09OkreslFPS* d) { d->Button2Click(); });
    // The second answer records whether the shift dialog follows; cancelling the rate question
    // must end the command before it.
    answer<TFormPytanie03PrzesNap>([&](TFormPytanie03PrzesNap* d) {
        shiftAsked = true;
        d->Button2Click();
    });
    w->DodajKlatkiClick();
    QApplication::processEvents();
    EXPECT_FALSE(shiftAsked);
    EXPECT_EQ(w->SynEdit->lines(), MicroDvd);
}

TEST_F(SubtitleCommands, LinesTheCheckDeletesAreASecondUndoStep)
{
    const QStringList text{"{25}{50}A", "not a subtitle", "{75}{100}B"};
    load(text);
    question->reply = LineErrorAnswer::Delete;
    w->Timing->ShiftSubtitleTimes(1, true);
    // The lines the check removes and the shift itself are separate steps, so the user can take
    // back the shift and keep the deletion; two undos bring back the original three lines.
    expectChange({"{50}{75}A", "{100}{125}B"}, 2, text);
}

TEST_F(SubtitleCommands, DisplayTimesUseTheDialogsExtraSecondsOnlyMeanwhile)
{
    // The engine's option is lent to the command: the dialog's 0 applies while it runs, and the
    // value read here must be back afterwards.
    const float extra = w->Engine.Options.AdditionalPlus;
    answer<TFormPytanie04CzasWysw>([](TFormPytanie04CzasWysw* d) {
        d->CheckBox1->setChecked(false);
        // With this box off the ends already in the text are replaced as well, which is why all
        // three change.
        d->CheckBoxOverwrite->setChecked(false);
        d->CheckBoxNa100->setChecked(false);
        d->CheckBoxNieWieksze->setChecked(false);
        d->EditShowSec->setText(QStringLiteral("0.4"));
        d->EditShowSecAdd->setText(QStringLiteral("0"));
        d->CheckBoxAsDefault->setChecked(false);
        d->RadioGroupZone->SetItemIndex(0);
        d->Button1Click();
    });
    w->Action("TBXZmieiloklatekwywietlanianapisu1")->trigger();
    EXPECT_EQ(w->Engine.Options.AdditionalPlus, extra);
    // 0.4 s is 10 frames, so A ends at 25 + 10 = 35.
    expectChange({"{25}{35}A", "{75}{85}B", "{125}{135}C"}, 1, MicroDvd);
}

// Every command that keeps ends before the next subtitle cuts an end back only to a later
// start: a subtitle whose next one in the text starts earlier keeps its end, and so do
// subtitles that start together; a later start still cuts them, the gap kept before it.
TEST_F(SubtitleCommands, EveryCommandCutsAnEndBackOnlyToALaterStart)
{
    // In the last text three subtitles start at 10 and the next start is 30, so their ends of 50,
    // 60 and 70 all become 26, 4 frames before it.
    const struct {
        const char* name;
        QStringList text;
        QStringList times; // start-end in frames, every command alike
    } texts[] = {
        {"out of order",
         {"{100}{200}A first", "{300}{400}B second", "{150}{250}C out of order", "{500}{600}D last"},
         {"100-200", "300-400", "150-250", "500-600"}},
        {"one frame", {"{10}{50}First speaker", "{10}{60}Second speaker", "{100}{150}Third"},
         {"10-50", "10-60", "100-150"}},
        {"later start", {"{10}{50}A", "{10}{60}B", "{10}{70}C", "{30}{80}D"}, {"10-26", "10-26", "10-26", "30-80"}},
    };
    const struct {
        const char* item;
        std::function<void()> answer;
    } commands[] = {
        {"TBXKonwertujformatnapisw1", [] { AnswerTheConversion(&TFormPytanie01Konwert::RadioButton5); }}, // SSA
        {"TBXZmieiloklatekwywietlanianapisu1", [this] {
             answer<TFormPytanie04CzasWysw>([](TFormPytanie04CzasWysw* d) {
                 d->CheckBox1->setChecked(false);
                 d->CheckBoxOverwrite->setChecked(true); // only the missing ends
                 d->CheckBoxNieWieksze->setChecked(true);
                 d->CheckBoxAsDefault->setChecked(false);
                 d->RadioGroupZone->SetItemIndex(0);
                 d->Button1Click();
             });
         }},
        {"TBXPoprawnapisy1", [this] { answer<TFormPytanie11PoprawNapisy>([](auto* d) { d->Button1Click(); }); }},
        {"TBXPoczszybkoznikajcenapisy1",
         [this] { answer<TFormPytanie13PolaczNapisy>([](auto* d) { d->Button1Click(); }); }},
    };
    for (const auto& t : texts) {
        for (const auto& c : commands) {
            SCOPED_TRACE(testing::Message() << t.name << " " << c.item);
            // The text is loaded anew for each command, as the one before has rewritten it,
            // perhaps in another format.
            load(t.text);
            c.answer();
            w->Action(QLatin1String(c.item))->trigger();
            QStringList times;
            for (const QString& line : w->SynEdit->lines()) {
                int code;
                double start, end;
                QString text;
                // Lines that do not parse as subtitles, such as an SSA header, are passed over.
                // Times come back in seconds and are turned into frames by rounding, so results in
                // different formats can be compared with one list.
                if (ParseFilledSubtitleLine(w->Engine, line, 25, code, start, end, text))
                    times << QStringLiteral("%1-%2").arg(qRound(start * 25)).arg(qRound(end * 25));
            }
            EXPECT_EQ(times, t.times) << w->SynEdit->lines().join(u'\n').toStdString();
        }
    }
}

TEST_F(SubtitleCommands, FrameRateChangeRetimesAndIsRememberedForMerges)
{
    // Both flags start opposite to what is expected, so the command must set one and clear the
    // other.
    w->Document.Retimed = false;
    w->Document.RetimedByTwoPoints = true;
    answer<TFormPytanie06ZmianaFPSNap>([](TFormPytanie06ZmianaFPSNap* d) {
        d->ComboBoxFpsAct->setEditText(QStringLiteral("25"));
        d->ComboBoxFpsDest->setEditText(QStringLiteral("50"));
        d->RadioGroupZone->SetItemIndex(0);
        d->Button1Click();
    });
    w->Action("TBXZmianailociklateknasekund1")->trigger();
    // Going from 25 to 50 frames a second doubles each number: 25 becomes 50 and 100 becomes 200,
    // which keeps the same moments in seconds.
    expectChange({"{50}{100}A", "{150}{200}B", "{250}{300}C"}, 1, MicroDvd);
    EXPECT_TRUE(w->Document.Retimed);
    EXPECT_FALSE(w->Document.RetimedByTwoPoints);
    EXPECT_EQ(w->Document.LastFpsChange.source, 25);
    EXPECT_EQ(w->Document.LastFpsChange.target, 50);
    EXPECT_EQ(w->Movie.Fps, 25); // the rate in use stays
}

TEST_F(SubtitleCommands, FrameRateChangeStoppedAtTheCheckLeavesTheMemory)
{
    load({"{25}{50}A", "bad", "{75}{100}B"});
    w->Document.Retimed = false;
    // The dialog is confirmed, yet the check stops at the bad line. Retimed may be set only once
    // the lines have been changed, or a later merge would apply a rate change that never took
    // place.
    question->reply = LineErrorAnswer::Break;
    answer<TFormPytanie06ZmianaFPSNap>([](TFormPytanie06ZmianaFPSNap* d) {
        d->ComboBoxFpsAct->setEditText(QStringLiteral("25"));
        d->ComboBoxFpsDest->setEditText(QStringLiteral("50"));
        d->RadioGroupZone->SetItemIndex(0);
        d->Button1Click();
    });
    w->Zmianailociklateknasekund1Click();
    EXPECT_FALSE(w->Document.Retimed);
    EXPECT_EQ(w->SynEdit->line(0), "{25}{50}A");
}

TEST_F(SubtitleCommands, HalfASecondMovesTheSubtitleInEffect)
{
    // The expected lines come from 13 frames: A moves from 25 to 38 and from 50 to 63, B goes back
    // from 75 to 62, and C from 125 to 138. With the editor shown the caret chooses the line; with
    // it hidden the scheduler's subtitle does, and just while it is on screen.
    const struct {
        const char* name;
        bool editorShown;
        bool subtitleOnScreen;
        int caretLine;    // 1-based
        int subtitleLine; // the scheduler's current subtitle, 1-based
        double seconds;
        QStringList expected;
    } cases[] = {
        {"caret line 1 forward", true, false, 1, 0, 0.5, {"{38}{63}A", "{75}{100}B", "", "{125}{150}C"}},
        // 12.5 frames either way are 13, so a step forward and one back cancel.
        {"caret line 2 back", true, false, 2, 0, -0.5, {"{25}{50}A", "{62}{87}B", "", "{125}{150}C"}},
        // Hidden editor: the subtitle on screen, not the line after the look-ahead one.
        {"hidden editor, subtitle shown", false, true, 1, 4, 0.5, {"{25}{50}A", "{75}{100}B", "", "{138}{163}C"}},
        {"hidden editor, nothing shown", false, false, 1, 4, 0.5, {"{25}{50}A", "{75}{100}B", "", "{125}{150}C"}},
    };
    const QStringList text{"{25}{50}A", "{75}{100}B", "", "{125}{150}C"};
    // The click is made only when the display is off; the hidden-editor cases need it on.
    if (!w->Display->DisplayOn())
        w->Wywietlajnapisy1Click();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        load(text);
        w->Ini.EditorEnabled = c.editorShown;
        w->SynEdit->setCaret({3, c.caretLine});
        w->Display->Scheduler().CurrentSubtitleLineNumber = c.subtitleLine;
        // The scheduler's next line is set one past the current one, so a command reading the
        // wrong field would move another line than C, or none.
        w->Display->Scheduler().CurrentSubtitleLine = c.subtitleLine + 1;
        w->Display->Scheduler().SubtitleShown = c.subtitleOnScreen;
        // Setting up the case may itself have asked for a resync; clearing it here leaves just the
        // command's own request to be seen.
        w->Display->ClearResyncRequest();
        if (c.seconds > 0)
            w->Action("TBXPrzesuteksto5klatekdoprzodu1")->trigger();
        else
            w->Action("TBXPrzesuteksto5klatekdotyu1")->trigger();
        // A case whose expected text equals the loaded one must leave no undo step and ask for no
        // resync.
        const bool changed = c.expected != text;
        EXPECT_EQ(w->SynEdit->caret(), (EditorPos{3, c.caretLine}));
        EXPECT_EQ(w->Display->ResyncRequested(), changed && !c.editorShown);
        expectChange(c.expected, changed ? 1 : 0, text);
    }
    // The last cases hide the editor, so the setting is put back before the window is used again.
    w->Ini.EditorEnabled = true;
}

TEST_F(SubtitleCommands, DefaultFormatCaptionNamesTheFormat)
{
    // The caption is fixed here, so the expected texts do not depend on the language loaded.
    LangStr[LangId::TBXActiveSubtitlesFormat] = QStringLiteral("Default subtitle &format");
    const struct {
        int code;
        const char* caption;
    } cases[] = {
        {0, "Default subtitle &format: NA"},      {1, "Default subtitle &format: 00:00:00"},
        {2, "Default subtitle &format: 0:00:00"}, {3, "Default subtitle &format: MicroDVD"},
        {4, "Default subtitle &format: MPL2"},    {5, "Default subtitle &format: SubStation Alpha"},
        {6, "Default subtitle &format: NA"},      {99, "Default subtitle &format: NA"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        w->Rates->SetDefaultFormat(c.code);
        // An unknown code such as 99 is stored as given; just its name falls back to NA.
        EXPECT_EQ(w->Document.DefaultFormat, c.code);
        EXPECT_EQ(w->Action("TBXActiveSubtitlesFormat")->text(), QString::fromUtf8(c.caption));
        // The tooltip is the caption without its mnemonic mark, followed by the key.
        EXPECT_EQ(w->Action("TBXTBDefaultFormat")->toolTip(),
                  QString::fromUtf8(c.caption).remove(u'&') + QStringLiteral(" (Ctrl+~)"));
    }
    // Only the ampersand before a letter is a mnemonic mark; the one followed by a space is text
    // and stays.
    EXPECT_EQ(DefaultFormatHint(QStringLiteral("Default &format: MPL2 & more")),
              "Default format: MPL2 & more (Ctrl+~)");
}

TEST_F(SubtitleCommands, DefaultFormatDialogStoresTheChoiceOnlyOnOk)
{
    const struct {
        bool ok;
        int expected;
    } cases[] = {{true, FormatSsa}, {false, FormatMpl2}};
    for (const auto& c : cases) {
        // Each pass starts from MPL2, as the pass with OK leaves SubStation Alpha behind.
        w->Rates->SetDefaultFormat(FormatMpl2);
        const bool ok = c.ok;
        answer<TFormPytanie14SetFormat>([ok](TFormPytanie14SetFormat* d) {
            // The buttons count from 0, so MPL2 is at 3 and SubStation Alpha at 4, one less than
            // their format codes.
            EXPECT_TRUE(d->Formats.RadioButtons[3]->isChecked());
            d->Formats.RadioButtons[4]->setChecked(true);
            ok ? d->Button1Click() : d->Button2Click();
        });
        w->Action("TBXActiveSubtitlesFormat")->trigger();
        EXPECT_EQ(w->Document.DefaultFormat, c.expected);
        // The caption must follow the stored format after a cancel too, not the button that was
        // clicked in the dialog.
        EXPECT_TRUE(w->Action("TBXActiveSubtitlesFormat")->text().endsWith(
            LangStr[c.expected == FormatSsa ? LangId::FormatNameSSA : LangId::FormatNameMPL2]));
    }
}

TEST_F(SubtitleCommands, SetFrameRateSetsTheRateAndItsTexts)
{
    // The frame count is cut, not rounded: 23.976 × 100 is 2397.6 and gives 2397, and 29.97003 ×
    // 10 gives 299. The text keeps one decimal for whole rates, as in 25.0, and a duration of 0
    // gives 0 frames.
    const struct {
        double rate;
        double duration;
        int frameCount;
        const char* text;
    } cases[] = {
        {23.976, 100, 2397, "23.976"},
        {25, 100, 2500, "25.0"},
        {29.97003, 10, 299, "29.97"},
        {30, 0, 0, "30.0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // The duration has to be set before the rate, because the frame count is worked out when
        // the rate is set.
        w->Movie.Duration = c.duration;
        w->Display->ClearResyncRequest();
        w->Movies->SetFrameRate(c.rate);
        EXPECT_EQ(w->Movie.Fps, c.rate);
        EXPECT_EQ(AppInfo->Fps, c.rate);
        EXPECT_EQ(w->Movie.FrameCount, c.frameCount);
        EXPECT_EQ(AppInfo->FpsText, QString::fromUtf8(c.text));
        EXPECT_TRUE(w->Display->ResyncRequested());
    }
}

TEST_F(SubtitleCommands, DefaultFrameRateCommandAsksEvenWhenARateIsKnown)
{
    w->Movie.Duration = 100;
    w->Display->ClearResyncRequest();
    answer<TFormPytanie09OkreslFPS>([](TFormPytanie09OkreslFPS* d) {
        EXPECT_FALSE(d->LabelDesc->isVisible());
        EXPECT_EQ(d->ComboBoxFps->currentText(), "25");
        // A decimal comma is typed on purpose: it must be read as 23.976, not refused or cut to
        // 23.
        d->ComboBoxFps->setEditText(QStringLiteral("23,976"));
        d->Button1Click();
    });
    w->Action("TBXOkreleniewspczynnikaFPSfilmu1")->trigger();
    EXPECT_EQ(w->Movie.Fps, 23.976);
    EXPECT_EQ(w->Movie.FrameCount, 2397);
    EXPECT_EQ(AppInfo->FpsText, "23.976");
    EXPECT_TRUE(w->Display->ResyncRequested());

    // The second run types a rate and cancels, so the 50 in the field must not reach the movie.
    answer<TFormPytanie09OkreslFPS>([](TFormPytanie09OkreslFPS* d) {
        d->ComboBoxFps->setEditText(QStringLiteral("50"));
        d->Button2Click();
    });
    w->OkreleniewspczynnikaFPSfilmu1Click();
    EXPECT_EQ(w->Movie.Fps, 23.976);
}

TEST_F(SubtitleCommands, GoToPutsTheCaretOnTheTextOfTheSubtitleAtTheTime)
{
    answer<TFormPytanie08PrzejdzDoNapisu>([](TFormPytanie08PrzejdzDoNapisu* d) {
        d->EditGotoSec->setText(QStringLiteral("3.5"));
        d->Button1Click();
    });
    w->Action("TBXZnajdramk1")->trigger();
    EXPECT_EQ(w->SynEdit->caret(), (EditorPos{10, 2}));
    EXPECT_EQ(w->SynEdit->lines(), MicroDvd);
}

TEST_F(SubtitleCommands, GoToInFullScreenAsksNothing)
{
    // Without a rate the command would normally have to ask for one, so silence here comes from
    // the full screen.
    w->Movie.Fps = 0;
    bool asked = false;
    answer<TFormPytanie09OkreslFPS>([&](TFormPytanie09OkreslFPS* d) {
        asked = true;
        d->Button2Click();
    });
    w->Screen.FullScreen = true;
    w->Znajdramk1Click();
    // Full screen is ended before the checks, so the flag does not stay set on the window.
    w->Screen.FullScreen = false;
    QApplication::processEvents();
    EXPECT_FALSE(asked);
    EXPECT_EQ(w->SynEdit->caret(), (EditorPos{1, 1}));
}

TEST_F(SubtitleCommands, StatisticsStoreTheirFieldsBack)
{
    // The two counts are numbers and the run count is text, so the dialog has to turn its fields
    // back into each kind when it is accepted.
    AppInfo->MovieCount = 7;
    AppInfo->SubtitleCount = 9;
    AppInfo->ExecuteCount = QStringLiteral("12");
    answer<TFormStatistics>([](TFormStatistics* d) {
        EXPECT_EQ(d->EditMoviesCount->text(), "7");
        EXPECT_EQ(d->EditSubtitlesCount->text(), "9");
        // What the reset leaves in the fields.
        d->EditDateFrom->setText(QStringLiteral("26-12-14"));
        d->EditExecuteCount->setText(QStringLiteral("0"));
        d->EditMoviesCount->setText(QStringLiteral("0"));
        d->EditSubtitlesCount->setText(QStringLiteral("0"));
        // The fields are stored on accepting; the edits above touch the dialog alone.
        d->accept();
    });
    w->Statystyki1Click();
    EXPECT_EQ(AppInfo->DateFrom, "26-12-14");
    EXPECT_EQ(AppInfo->ExecuteCount, "0");
    EXPECT_EQ(AppInfo->MovieCount, 0);
    EXPECT_EQ(AppInfo->SubtitleCount, 0);
}

TEST_F(SubtitleCommands, AChosenLanguageIsStoredAndTheDefaultFormatShownAgain)
{
    w->Ini.LanguageFile = QStringLiteral("missing.slg");
    AnswerNextModal<TFormLanguage>([](TFormLanguage* chooser) { chooser->Button2->click(); });
    w->Language->ShowLanguageDialog(false); // cancelled: nothing chosen
    // Cancelling does not leave the old name standing: the setting goes to the English file.
    EXPECT_EQ(w->Ini.LanguageFile, "english.slg");

    w->Rates->SetDefaultFormat(FormatMicroDvd);
    // A wrong caption is planted so that the right one below proves both that the language file
    // was read again and that the format's name was added to it afterwards.
    LangStr[LangId::TBXActiveSubtitlesFormat] = QStringLiteral("stale");
    w->Language->ApplyChosenLanguage(programDir() + QStringLiteral("/language/english.slg"));
    EXPECT_EQ(w->Ini.LanguageFile, "english.slg");
    EXPECT_EQ(w->Action("TBXActiveSubtitlesFormat")->text(), "Default subtitle &format: MicroDVD");
    // A null override cursor means that a busy cursor set while the language was applied has been
    // taken off again.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

} // namespace

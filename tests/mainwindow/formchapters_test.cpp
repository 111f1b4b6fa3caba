// The chapters window and the chapter editor.
#include "mainwindow/dialogs/formchapters.h"
#include "playback/chapters.h"
#include "settings/tappinfo.h"
#include "support/modalanswer.h"

#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The forms under test work on this table and reach playback through the player, whose callbacks
// lead to the plain fields here. A test sets position and reads sought and speechStops, with no
// real movie.
struct ChaptersWindow : ::testing::Test {
    TAppInfo app;
    TChapters table;
    double position = 0;
    // -1 means that no seek has come, as chapter times are not negative.
    double sought = -1;
    int speechStops = 0;
    // The callbacks are, in order, the current position, the seek and the stopping of speech; the
    // last one is left empty. They capture this and read the fields when called, so position may
    // change after the player is built.
    ChapterPlayer player{[this] { return position; }, [this](double s) { sought = s; }, [this] { ++speechStops; }, {}};

    // InsertChapter puts a chapter in its place by time, so the order given here need not be the
    // order in the table.
    void add(std::initializer_list<std::pair<const char*, int>> chapters)
    {
        for (const auto& [name, seconds] : chapters)
            InsertChapter(table, QString::fromUtf8(name), seconds);
    }
    QStringList lines(const TFormChapters& form) const
    {
        QStringList out;
        for (int i = 0; i < form.ListBoxChapters->count(); ++i)
            out << form.ListBoxChapters->item(i)->text();
        return out;
    }
    // Answers the next chapter editor: checks its fields, then types a name and a time.
    void answerEditor(QStringList expectedFields, QString name, QString minutes, bool ok)
    {
        // Captures by copy because the lambda runs when the editor opens, after answerEditor has
        // returned and its parameters are gone.
        AnswerNextModal<TFormChapterSet>([=](TFormChapterSet* editor) {
            EXPECT_EQ((QStringList{editor->EditH->text(), editor->EditM->text(), editor->EditS->text(),
                                   editor->EditName->text()}),
                      expectedFields);
            // The name is typed even when the editor is then cancelled, which shows that
            // cancelling discards typed text.
            editor->EditName->setText(name);
            // Empty minutes leave the field as the editor filled it.
            if (!minutes.isEmpty())
                editor->EditM->setText(minutes);
            ok ? editor->Button1->click() : editor->Button2->click();
        });
    }
};

TEST_F(ChaptersWindow, ShowingSelectsTheChapterOfThePositionAndKeepsTheSize)
{
    add({{"B", 60}, {"A", 30}, {"<b>C</b>", 90}});
    // The row is that of the last chapter starting at or before the position: 45.7 lies after A at
    // 30, giving row 0, and 60 is the very start of B, giving row 1. Before the first chapter, at
    // 10, row 0 is taken.
    const std::pair<double, int> cases[] = {{45.7, 0}, {60, 1}, {10, 0}, {95, 2}};
    for (const auto& [at, row] : cases) {
        position = at;
        TFormChapters form(table, player, nullptr, &app);
        form.show();
        EXPECT_EQ(app.ModalCount, 1);
        // The markup in a name must appear as typed, not as formatting.
        EXPECT_EQ(lines(form), (QStringList{"1:  A", "2:  B", "3:  <b>C</b>"}));
        EXPECT_EQ(form.ListBoxChapters->currentRow(), row) << at;
        // The size is stored when the window closes, so the settings are checked after the loop.
        form.resize(420, 380);
        form.reject();
        EXPECT_EQ(app.ModalCount, 0);
    }
    EXPECT_EQ(app.ChaptersWindowWidth, 420);
    EXPECT_EQ(app.ChaptersWindowHeight, 380);
}

TEST_F(ChaptersWindow, AddTakesTheCurrentTimeAndCancelAddsNothing)
{
    add({{"before", 3000}, {"after", 4000}});
    // 3723.9 seconds is 1 hour, 2 minutes and 3 seconds with the fraction dropped, so the chapter
    // is stored at 3723. That lies between 3000 and 4000, hence index 1.
    position = 3723.9;
    TFormChapters form(table, player, nullptr, &app);
    answerEditor({"01", "02", "03", ""}, QStringLiteral("Middle"), {}, false);
    form.ButtonAddClick();
    EXPECT_EQ(table.Count, 2);

    answerEditor({"01", "02", "03", ""}, QStringLiteral("Middle"), {}, true);
    form.ButtonAddClick();
    ASSERT_EQ(table.Count, 3);
    EXPECT_EQ(table.Items[1].Name, QStringLiteral("Middle"));
    EXPECT_EQ(table.Items[1].Position, 3723);
    EXPECT_EQ(form.ListBoxChapters->currentRow(), 1);
}

TEST_F(ChaptersWindow, EditMovesTheChapterAndKeepsItSelected)
{
    add({{"ten", 10}, {"twenty", 20}, {"fifty", 50}});
    TFormChapters form(table, player, nullptr, &app);
    // The form is not shown in this test, so the list is filled by hand before a row can be
    // selected.
    form.FillList();
    form.ListBoxChapters->setCurrentRow(0);
    // The minutes become 01 while the seconds stay 10, so the chapter moves from 10 to 70, past
    // the one at 50. The selection must follow it from row 0 to row 2.
    answerEditor({"00", "00", "10", "ten"}, QStringLiteral("hundred"), QStringLiteral("01"), true);
    form.ButtonEditClick();
    EXPECT_EQ(lines(form), (QStringList{"1:  twenty", "2:  fifty", "3:  hundred"}));
    EXPECT_EQ(table.Items[2].Position, 70);
    EXPECT_EQ(form.ListBoxChapters->currentRow(), 2);
}

// The window's keys run its commands, Alt+E too although the Edit button's mnemonic is
// the same key.
TEST_F(ChaptersWindow, TheWindowsKeysRunItsCommands)
{
    add({{"ten", 10}, {"twenty", 20}});
    position = 65;
    const struct {
        QKeyCombination key;
        QStringList fields; // of the editor that opens
    } cases[] = {
        {Qt::ALT | Qt::Key_E, {"00", "00", "20", "twenty"}},
        {QKeyCombination(Qt::Key_Insert), {"00", "01", "05", ""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QKeySequence(c.key).toString().toStdString());
        TFormChapters form(table, player, nullptr, &app);
        form.show();
        form.activateWindow();
        // Shortcuts work in the active window, so the key must not be sent earlier.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
        form.ListBoxChapters->setCurrentRow(1);
        // Stays empty if no editor opens, and the comparison then fails.
        QStringList seen;
        AnswerNextModal<TFormChapterSet>([&](TFormChapterSet* editor) {
            seen = {editor->EditH->text(), editor->EditM->text(), editor->EditS->text(), editor->EditName->text()};
            // Cancelled, so the table is the same for the next key.
            editor->Button2->click();
        });
        QTest::keyClick(form.ListBoxChapters, c.key.key(), c.key.keyboardModifiers());
        EXPECT_EQ(seen, c.fields);
        form.reject();
    }
}

TEST_F(ChaptersWindow, DeleteAsksAndSelectsTheNextOrLastLine)
{
    add({{"a", 1}, {"b", 2}});
    TFormChapters form(table, player, nullptr, &app);
    form.FillList();
    form.ListBoxChapters->setCurrentRow(1);
    AnswerNextModal<QMessageBox>([](QMessageBox* box) { box->done(QMessageBox::No); });
    form.ButtonDeleteClick();
    EXPECT_EQ(table.Count, 2);

    // Deleting b, the last line, selects a in row 0; deleting a empties the list and leaves row
    // -1, so the expected row is left - 1 both times.
    for (int left : {1, 0}) {
        AnswerNextModal<QMessageBox>([](QMessageBox* box) { box->button(QMessageBox::Yes)->click(); });
        form.ButtonDeleteClick();
        EXPECT_EQ(table.Count, left);
        EXPECT_EQ(form.ListBoxChapters->currentRow(), left - 1);
    }
    EXPECT_FALSE(form.ButtonGoTo->isEnabled());
    EXPECT_FALSE(form.ButtonEdit->isEnabled());
    EXPECT_FALSE(form.ButtonDelete->isEnabled());
    EXPECT_TRUE(form.ButtonAdd->isEnabled());
}

TEST_F(ChaptersWindow, GoToStopsSpeechAndSeeks)
{
    add({{"a", 30}, {"b", 60}});
    TFormChapters form(table, player, nullptr, &app);
    form.ButtonGoToClick(); // empty list: nothing
    EXPECT_EQ(sought, -1);
    form.FillList();
    form.ListBoxChapters->setCurrentRow(1);
    form.ButtonGoToClick();
    EXPECT_EQ(sought, 60);
    // One stop after two calls: the first call, on the empty list, did not stop speech either.
    EXPECT_EQ(speechStops, 1);
    EXPECT_EQ(form.result(), QDialog::Accepted);
}

TEST_F(ChaptersWindow, EditorNeedsANameAndATimeAboveZero)
{
    TFormChapterSet editor(player, nullptr, &app);
    // Neither condition holds at first. The steps below then add the name, add the time and take
    // the name away, and the OK button is enabled just while both are there.
    editor.SetTime(0);
    EXPECT_FALSE(editor.Button1->isEnabled());
    editor.EditName->setText(QStringLiteral("Name"));
    EXPECT_FALSE(editor.Button1->isEnabled());
    editor.EditS->setText(QStringLiteral("5"));
    EXPECT_TRUE(editor.Button1->isEnabled());
    editor.EditName->clear();
    EXPECT_FALSE(editor.Button1->isEnabled());
    position = 125;
    // Takes the player's position into the fields: 125 is 2 minutes and 5 seconds, which Seconds
    // adds up again.
    editor.SpeedButton1->click();
    EXPECT_EQ(editor.Seconds(), 125);
}

TEST_F(ChaptersWindow, FullTableDisablesAdd)
{
    for (int i = 0; i < TChapters::Capacity; ++i)
        InsertChapter(table, QString(), i + 1);
    TFormChapters form(table, player, nullptr, &app);
    form.FillList();
    EXPECT_FALSE(form.ButtonAdd->isEnabled());
    // Called directly, past the disabled button, so the handler itself has to refuse a full table.
    // No answer is waiting for an editor.
    form.ButtonAddClick(); // no editor comes
    EXPECT_EQ(table.Count, TChapters::Capacity);
}

} // namespace

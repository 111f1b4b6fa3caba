// The subtitle-version chooser: its rows, the answer without a window and the choice.
#include "mainwindow/dialogs/formopentext.h"
#include "settings/tappinfo.h"
#include "support/fakeplatform.h"
#include "support/modalanswer.h"
#include "support/tempdir.h"

#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

// Gives each test three files of 1536 bytes in a temporary folder and points the global AppInfo at
// the fixture's own object, which is cleared again before that object is destroyed. The tests then
// call FillFileList, which fills ListViewFiles and returns the chosen path or an empty string.
class ChooserTest : public ::testing::Test {
protected:
    ChooserTest()
    {
        AppInfo = &info;
        // 1536 bytes are 1.5 times 1024, which the size column shows as "1.5 kB".
        for (const char* name : {"film.pl.txt", "film.txt", "film.srt"})
            TestFiles::writeBytes(dir() + name, QByteArray(1536, 'x'));
    }
    ~ChooserTest() override { AppInfo = nullptr; }
    QString dir() const { return tmp.path() + "/"; }
    QStringList rows(const TFormOpenText& form) const
    {
        QStringList out;
        for (int i = 0; i < form.ListViewFiles->topLevelItemCount(); ++i) {
            const QTreeWidgetItem* row = form.ListViewFiles->topLevelItem(i);
            out << row->text(1) + " " + row->text(2);
        }
        return out;
    }

    ScopedFakePlatform platform;
    TAppInfo info;
    QTemporaryDir tmp;
};

TEST_F(ChooserTest, SeveralRowsWithoutChoiceGiveNothing)
{
    TFormOpenText form;
    form.WideSearch = true;
    EXPECT_EQ(form.FillFileList(dir() + "film.txt", false, false, ""), "");
    // Exact matches first, each level in the order of the passes.
    EXPECT_EQ(rows(form), (QStringList{"film.txt 1.5 kB", "film.srt 1.5 kB", "film.pl.txt 1.5 kB"}));
    EXPECT_EQ(form.TBXLabelDir->text(), dir() + "film.txt");
}

TEST_F(ChooserTest, OneRowIsTakenWithoutAWindow)
{
    TFormOpenText form;
    bool paused = false;
    form.PauseMovie = [&] { paused = true; };
    // Only film.pl.txt fits film.pl.avi, so the path comes back at once and the movie is not
    // paused.
    EXPECT_EQ(form.FillFileList(dir() + "film.pl.avi", true, false, ""), dir() + "film.pl.txt");
    EXPECT_FALSE(paused);
    EXPECT_FALSE(form.isVisible());
}

TEST_F(ChooserTest, ChoiceTakesTheFocusedRowAndKeepsTheSize)
{
    const struct {
        bool ok;
        QString result;
        int storedWidth;
    } cases[] = {{true, "film.pl.txt", 640}, {false, "", 600}};
    for (const auto& c : cases) {
        // Set anew in each round, because the OK round stores 640.
        info.SubtitlesVersionWindowWidth = 600;
        TFormOpenText form;
        bool paused = false;
        form.PauseMovie = [&] { paused = true; };
        // Set up before FillFileList, which does not return until the modal window has closed.
        AnswerNextModal<TFormOpenText>([&](TFormOpenText* shown) {
            EXPECT_EQ(info.ModalCount, 1);
            EXPECT_EQ(shown->width(), 600);
            shown->resize(640, 300);
            // The third row is focused in both rounds, so the empty result after Button2 comes
            // from the button and not from a missing choice.
            shown->ListViewFiles->setCurrentItem(shown->ListViewFiles->topLevelItem(2));
            (c.ok ? shown->Button1 : shown->Button2)->click();
        });
        const QString result = form.FillFileList(dir() + "film.avi", true, false, "");
        EXPECT_EQ(result, c.result.isEmpty() ? QString() : dir() + c.result);
        EXPECT_TRUE(paused);
        EXPECT_EQ(info.ModalCount, 0);
        EXPECT_EQ(info.SubtitlesVersionWindowWidth, c.storedWidth);
        // The label follows the focused row, even when the choice is then cancelled.
        EXPECT_EQ(form.TBXLabelDir->text(), dir() + "film.pl.txt");
    }
}

} // namespace

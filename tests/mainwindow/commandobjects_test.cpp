// The command objects on a context of their own, without a main window: the zone the
// last range command took opens the next range dialog whichever object shows it, and
// Find next opens the Find dialog until a search has run, then repeats that search.
#include "engine/subtitleline.h"
#include "mainwindow/bulkoperation.h"
#include "mainwindow/dialogs/findreplacedialog.h"
#include "mainwindow/dialogs/formpytanie04czaswysw.h"
#include "mainwindow/dialogs/formpytanie17wiersze.h"
#include "mainwindow/findcommands.h"
#include "mainwindow/frameratecommands.h"
#include "mainwindow/moviesession.h"
#include "mainwindow/subtitledocument.h"
#include "mainwindow/subtitleeditor.h"
#include "mainwindow/textcommands.h"
#include "mainwindow/timingcommands.h"
#include "settings/tappinfo.h"
#include "settings/tini.h"
#include "support/enginefakes.h"
#include "support/fakebulkhost.h"
#include "support/modalanswer.h"
#include "tests/support/contextpieces.h"

#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

class OwnContext : public ::testing::Test, protected ContextPieces {
protected:
    OwnContext()
    {
        ForgetModalAnswers();
        movie.Fps = 25;
        document.Format = FormatMicroDvd;
        editor.setLines({"{25}{50}A", "{75}{100}B", "{125}{150}C"});
        editor.setCaret({1, 2});
    }

    RecordingMessages messages;
    FakeBulkHost host{editor};
    BulkOperationFrame frame{host};
    FrameRateCommands rates{context, [this](double fps) { movie.Fps = fps; }, [](const QString&) { return nullptr; }};
};

TEST_F(OwnContext, TheNextRangeDialogOpensOnTheZoneTheLastCommandTook)
{
    TextCommands texts(context, frame, rates);
    TimingCommands timing(context, frame, rates, [] { return 0; }, [](int) {});
    int firstZone = -1;
    AnswerNextModal<TFormPytanie17Wiersze>([&](TFormPytanie17Wiersze* d) {
        firstZone = d->Zone();
        d->RadioGroupZone->SetItemIndex(OperationZone::ToCaret);
        d->EditSublinesCount->setText("2");
        d->Button1Click();
    });
    texts.LimitRows();
    EXPECT_EQ(firstZone, OperationZone::Selection);
    int nextZone = -1;
    AnswerNextModal<TFormPytanie04CzasWysw>([&](TFormPytanie04CzasWysw* d) {
        nextZone = d->Zone();
        d->Button2Click();
    });
    timing.SetDisplayTimes();
    EXPECT_EQ(nextZone, OperationZone::ToCaret);

    // Another frame (another window) keeps its own.
    FakeBulkHost otherHost{editor};
    BulkOperationFrame otherFrame{otherHost};
    TimingCommands otherTiming(context, otherFrame, rates, [] { return 0; }, [](int) {});
    AnswerNextModal<TFormPytanie04CzasWysw>([&](TFormPytanie04CzasWysw* d) {
        nextZone = d->Zone();
        d->Button2Click();
    });
    otherTiming.SetDisplayTimes();
    EXPECT_EQ(nextZone, OperationZone::Selection);
}

TEST_F(OwnContext, FindNextOpensTheFindDialogUntilASearchHasRunThenRepeatsIt)
{
    const auto none = [] {};
    FindCommands finds(context, rates, frame, {none, none, none, none, none, none});
    EXPECT_EQ(finds.LastKind(), FindCommands::Kind::None);
    finds.FindNext();
    TFindReplaceDialog* handedFind = finds.FindDialog();
    ASSERT_TRUE(handedFind);
    EXPECT_TRUE(handedFind->isVisible());
    handedFind->close();

    editor.setLines({"{100}{150}A", "{200}{250}B", "{150}{175}C", "{300}{350}D", "{250}{275}E", "{400}{450}F"});
    editor.setCaret({1, 1});
    finds.FindUnsorted();
    EXPECT_EQ(finds.LastKind(), FindCommands::Kind::Unsorted);
    EXPECT_EQ(editor.caret().line, 3); // the line after B, which starts after C
    finds.FindNext();
    EXPECT_EQ(editor.caret().line, 5); // the line after D
    EXPECT_EQ(finds.LastKind(), FindCommands::Kind::Unsorted);
    EXPECT_GE(host.focuses, 2); // the editor has the focus after each search
}

} // namespace

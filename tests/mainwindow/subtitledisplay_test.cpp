// The main window driving the subtitles over the picture, started with the fake player.
#include "engine/editorlines.h"
#include "mainwindow/subtitleeditor.h"
#include "playback/formmessage.h"
#include "playback/formnapis.h"
#include "playback/mediaplayernew.h"
#include "support/mainwindowstart.h"

#include <QAction>
#include <QTimer>

namespace {

// Drives the main window with a fake player: the display test sets a position and calls the timer
// handlers by hand, so no real time has to pass, then reads the forms over the picture. start()
// comes first in each test because the global forms are used right after it, and a movie is added
// to the fake backend before the player is told to open it. The subtitles shown come from the
// editor's lines, not from a subtitle file.
const QString Movie = QStringLiteral("/movies/clip.avi");

QString Row4()
{
    // A one-line subtitle lands in this row with a space on both sides, so an empty row reads as
    // two spaces.
    return FormNapis4->LabelNapis->caption();
}

TEST_F(MainWindowStart, TheEditorsSubtitlesShowOverTheOpenMovie)
{
    start();
    auto* fake = static_cast<FakePlayerBackend*>(FormMP->MediaPlayerNew1->backend());
    FakeMovie movie;
    movie.duration = 100;
    fake->addMovie(Movie, movie);
    FormTavimor->Player->SetFileName(Movie);
    FormTavimor->Movie.Fps = 25;
    FormTavimor->SynEdit->setLines({"{25}{50}First", "{75}{100}Second"});
    EXPECT_FALSE(FormTavimor->TimerNapisy->isActive());

    FormTavimor->Wywietlajnapisy1Click();
    EXPECT_TRUE(FormTavimor->Action("TBXWywietlajnapisy1")->isChecked());
    EXPECT_TRUE(FormTavimor->TimerNapisy->isActive());
    // At 25 frames per second 1.5 seconds is frame 37.5, inside {25}{50}; 3.5 seconds further down
    // is 87.5, inside {75}{100}.
    FormTavimor->Player->SetCurrentPosition(1.5);
    FormTavimor->TimerNowyTekstTimer(); // the hold after the seek ends
    FormTavimor->TimerNapisyTimer();
    EXPECT_TRUE(FormNapis1->WindowsShown);
    EXPECT_EQ(Row4(), QStringLiteral(" First "));

    // A position change holds the scheduler, then it searches again.
    FormTavimor->TimerNowyTekst->start();
    FormTavimor->Player->SetCurrentPosition(3.5);
    FormTavimor->TimerNapisyTimer();
    EXPECT_EQ(Row4(), QStringLiteral(" First "));
    FormTavimor->TimerNowyTekstTimer();
    EXPECT_FALSE(FormTavimor->TimerNowyTekst->isActive());
    FormTavimor->TimerNapisyTimer();
    EXPECT_EQ(Row4(), QStringLiteral(" Second "));

    FormTavimor->Wywietlajnapisy1Click();
    EXPECT_FALSE(FormTavimor->TimerNapisy->isActive());
    EXPECT_FALSE(FormNapis1->WindowsShown);
    EXPECT_EQ(Row4(), QStringLiteral("  "));
    EXPECT_TRUE(FormTavimor->Display->ResyncRequested());
}

TEST_F(MainWindowStart, AChangedNumberOfLinesMakesTheDisplaySearchAgain)
{
    start();
    FormTavimor->SynEdit->setLines({"{25}{50}First", "{75}{100}Second"});
    FormTavimor->Display->ClearResyncRequest();
    // Replacing keeps the number of lines, so nothing is requested; the insertion below changes
    // it.
    ReplaceEditorLine(*FormTavimor->SynEdit, "{25}{50}Changed", 0);
    EXPECT_FALSE(FormTavimor->Display->ResyncRequested());
    InsertEditorLine(*FormTavimor->SynEdit, 1, "{60}{70}New");
    EXPECT_TRUE(FormTavimor->Display->ResyncRequested());
}

TEST_F(MainWindowStart, MessagesShowOverThePlayerWindow)
{
    start();
    EXPECT_EQ(FormMessage->Position, 2);
    FormMessage->ShowInfo(QStringLiteral("Pause"), 0xFFFF, 0);
    EXPECT_TRUE(FormMessage->IsShowing());
    EXPECT_EQ(FormMessage->parentWidget(), FormMP);
    EXPECT_LE(FormMessage->geometry().right(), FormMP->width());
}

TEST_F(MainWindowStart, SubtitleFontSizesScaleWithThePictureHeight)
{
    start();
    // No movie: the picture height counts as 256 pixels.
    const std::array<int, 4> cases[] = {
        // ScalledFonts, ScalledFonts_MinSize, size, scaled size
        {0, 8, 24, 24}, {1, 8, 24, 8}, {1, 8, 30, 10}, {1, 12, 24, 12}, {1, 8, 25, 8}, {1, 8, 26, 9},
    };
    // With scaling on and a minimum of 8 the results are a third of the size, rounded: 25 gives
    // 8.33, so 8, and 26 gives 8.67, so 9. With a minimum of 12, size 24 gives 12 instead of 8.
    for (const auto& [scaled, minimum, size, expected] : cases) {
        FormTavimor->Ini.ScalledFonts = scaled;
        FormTavimor->Ini.ScalledFonts_MinSize = minimum;
        EXPECT_EQ(FormTavimor->Display->ScaledFontSize(size), expected) << scaled << " " << minimum << " " << size;
    }
    auto* fake = static_cast<FakePlayerBackend*>(FormMP->MediaPlayerNew1->backend());
    fake->addMovie(Movie);
    FormTavimor->Player->SetFileName(Movie);
    EXPECT_DOUBLE_EQ(FormTavimor->Display->VideoHeightScale(), (FormMP->height() - FormMP->PanelControl->height()) / 256.0);
}

} // namespace

// The slider panel and the time display in the running program: sliders from the stored
// settings and back, the save button, the time display's stored layout and place.
#include "support/mainwindowstart.h"
#include "playback/formcontrolpanel.h"
#include "playback/formcontrolpanelcontrols.h"
#include "playback/formfsprogress.h"
#include "playback/kvtrackbar.h"

#include <QLabel>

namespace {

// Runs the program on prepared settings and follows values in both directions: from the settings
// file to the sliders and the time display at start, and from moved sliders to the settings in
// memory. Moving a slider changes only those in-memory settings; reaching the file takes the save
// button, which is tested separately. Settings must be stored before start(), which reads them.
TEST_F(MainWindowStart, SlidersStartAtTheStoredValuesAndWriteThemBack)
{
    storeSettings("[Settings]\nFirstStart=0\nLanguageFile=english.slg\nMovieElevation=-30\nMovieHorizontalPosition=12\n"
                  "SubtitlesElevation=40\nSubtitlesWidth=80\nZoom=-20\nMovieHeightRatio=1.2\n[Fonts]\nSize=30\n");
    start();
    TFormControlPanelControls& panel = *FormControlPanelControls;
    TIni& ini = FormTavimor->Ini;
    // Sliders hold whole numbers, so the height ratio is kept in hundredths: 1.2 in the file is
    // position 120, and position 90 further down becomes 0.9.
    const std::pair<TKVTrackBar*, int> fromSettings[] = {
        {panel.KVTrackBarMovieElevation, -30}, {panel.KVTrackBarMovieHorizonPos, 12},
        {panel.KVTrackBarFontElevation, 40},   {panel.KVTrackBarSubtitlesWidth, 80},
        {panel.KVTrackBarZoom, -20},           {panel.KVTrackBarMovieHeightRatio, 120},
        {panel.KVTrackBarFont, 30},
    };
    for (const auto& [slider, position] : fromSettings)
        EXPECT_EQ(slider->aKVTB_Position(), position) << slider->objectName().toStdString();
    // The moves below must reach the settings, so this flag has to be down again once the start
    // has placed the sliders.
    EXPECT_FALSE(FormControlPanel->IgnoreSliderEvents);

    // Moving a slider writes its value back.
    panel.KVTrackBarMovieElevation->setPos(50);
    panel.KVTrackBarMovieHorizonPos->setPos(-60);
    panel.KVTrackBarFontElevation->setPos(-70);
    panel.KVTrackBarSubtitlesWidth->setPos(66);
    panel.KVTrackBarZoom->setPos(33);
    panel.KVTrackBarMovieHeightRatio->setPos(90);
    panel.KVTrackBarFont->setPos(44);
    EXPECT_EQ(ini.MovieElevation, 50);
    EXPECT_EQ(ini.MovieHorizontalPosition, -60);
    EXPECT_EQ(ini.SubtitlesElevation, -70);
    EXPECT_EQ(ini.SubtitlesWidth, 66);
    EXPECT_EQ(ini.Zoom, 33);
    EXPECT_FLOAT_EQ(ini.MovieHeightRatio, 0.9f);
    EXPECT_EQ(FormTavimor->LabelSubFnt->font().pointSize(), 44);

    // The reset and clear buttons put the picture back.
    panel.SpeedButtonClrClick();
    // The moves above took these four values off neutral (33, 0.9, 50 and -60), so the checks
    // prove a real reset.
    EXPECT_EQ(ini.Zoom, 0);
    EXPECT_FLOAT_EQ(ini.MovieHeightRatio, 1.0f);
    EXPECT_EQ(ini.MovieElevation, 0);
    EXPECT_EQ(ini.MovieHorizontalPosition, 0);
}

TEST_F(MainWindowStart, SaveButtonWritesTheMovieSettingsExceptWhenEmbedded)
{
    start();
    FormControlPanelControls->KVTrackBarMovieElevation->setPos(77);
    // The embedded case comes first, while the file has no saved 77 yet; after a normal save, a
    // forbidden write could not be told apart.
    FormTavimor->Host.PluginMode = true;
    FormControlPanelControls->SpeedButtonSaveClick();
    EXPECT_EQ(stored("Settings", "MovieElevation"), QStringLiteral("?"));
    FormTavimor->Host.PluginMode = false;
    FormControlPanelControls->SpeedButtonSaveClick();
    EXPECT_EQ(stored("Settings", "MovieElevation"), QStringLiteral("77"));
}

TEST_F(MainWindowStart, TimeDisplayAndSliderRowsTakeTheirStoredSettings)
{
    storeSettings("[Settings]\nFirstStart=0\nLanguageFile=english.slg\nTimePosOnWindowedMode=3\n"
                  "TimePosOnFS_XPos=100\nTimePosOnFS_YPos=20\nProgressTimeMode=2\nFontSizeProgress=14\n"
                  "[VisibleSlideControls]\nSpeed=0\nFontSize=0\n");
    start();
    const auto rows = FormControlPanelControls->VisibleTrackers();
    // Only the two rows stored as 0 are hidden; rows without a stored key stay visible.
    for (int r = 0; r < TFormControlPanelControls::RowCount; ++r)
        EXPECT_EQ(rows[r], r != TFormControlPanelControls::RowSpeed && r != TFormControlPanelControls::RowFont) << r;

    EXPECT_EQ(FormFSProgress->Layout, TFormFSProgress::TimeOnly);
    EXPECT_EQ(FormFSProgress->GetPosX(), 100);
    EXPECT_EQ(FormFSProgress->GetPosY(), 20);
    EXPECT_GT(FormFSProgress->width(), 0);
    // isVisibleTo asks whether the panel would show along with its window, so the check holds even
    // while the window itself is hidden.
    EXPECT_FALSE(FormFSProgress->PanelProgress->isVisibleTo(FormFSProgress));
    EXPECT_TRUE(FormFSProgress->TBXCzaswstecz1->isChecked());
    // Entry 3 of the font size choices belongs to the stored size 14.
    EXPECT_TRUE(FormFSProgress->TBXCzcionka[3]->isChecked());

    FormTavimor->Playback->SetProgressFontSize(8);
    EXPECT_EQ(FormTavimor->Ini.FontSizeProgress, 8);
}

} // namespace

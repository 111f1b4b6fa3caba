// The settings as the windows hold them: the load puts every stored value onto its
// window, the saves take them back, embedded mode writes nothing, and no stored value
// stops the start.
#include "mainwindow/formtavimor.h"
#include "mainwindow/subtitleeditor.h"
#include "playback/formcontrolpanel.h"
#include "playback/formcontrolpanelcontrols.h"
#include "playback/formfsprogress.h"
#include "playback/formmessage.h"
#include "playback/formmp.h"
#include "playback/formplaylista.h"
#include "playback/kvtrackbar.h"
#include "settings/settingkeys.h"
#include "settings/tappinfo.h"
#include "support/mainwindowstart.h"
#include "support/tempdir.h"

#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QTimer>
#include <QToolBar>
#include <gtest/gtest.h>

namespace {

// Checks the settings by a round trip: a test writes store text, starts the program's windows,
// reads the values back from their widgets, then saves and reads the store again. The windows are
// reached through global pointers and share one store, so `storeSettings` has to come before the
// start that should see it. `restart()` gives a second run over the store the previous one left.
// Other tests cover window positions off the screen, embedded mode and extreme numbers.
class SettingsOnWindows : public MainWindowStart {
protected:
    QString movie(const char* name)
    {
        // The file only has to exist under the test's own root; its four bytes are not a playable
        // movie.
        const QString path = root.filePath(QString::fromUtf8(name));
        EXPECT_TRUE(TestFiles::writeBytes(path, "RIFF"));
        return path;
    }
    void restart()
    {
        // The old windows go first, so the values seen afterwards can only have come from the
        // store.
        DestroyLongLivedForms();
        start();
    }
};

TEST_F(SettingsOnWindows, StoredValuesReachTheWindowsAndComeBackInTheNextRun)
{
    const QString a = movie("a.avi");
    const QString b = movie("b.avi");
    // Most values are chosen to differ from one another, so a value that lands on the wrong widget
    // shows up. Both paths are filled in by one `arg` call, so a percent sign in the first path is
    // not taken for a placeholder.
    storeSettings(QStringLiteral("[Settings]\nFirstStart=0\nLanguageFile=english.slg\n"
                                 "EditorFontName=Monospace\nEditorFontSize=13\nDelaySubtitleOn=40\nMessageBoxPos=1\n"
                                 "DefaultSubtitlesFormat=5\nTimePosOnFS_XPos=300\nTimePosOnFS_YPos=200\n"
                                 "[Fonts]\nName=DejaVu Serif\nSize=30\nBold=1\nUnderline=1\n"
                                 "[Window]\nLeft=120\nTop=130\nWidth=640\nHeight=480\n"
                                 "[PlayLista]\nShow=0\nRandomSelect=1\nOpenWithSubs=0\nSugestSubs=0\nIgnoreMovPos=1\n"
                                 "Repeat=1\n"
                                 "[PlayLista_Contains]\nCount=2\np0=%1\np1=%2\nSelected=1\n"
                                 "[ToolBar]\nMenu_OpenVideo=0\nMenu_Save=0\n"
                                 "[ToolBar_Pos]\nTBFilesDock=4\n"
                                 "[VisibleSlideControls]\nVolume=0\nZoom=0\n"
                                 "[CtrlPanelControls]\nShowControls=0\n"
                                 "[TrackerWidth]\nSettingsTracker=12\nVideoSeekTracker=20\n")
                      .arg(a, b)
                      .toUtf8());
    start();
    TFormTavimor& w = *FormTavimor;
    const QFont font = w.LabelSubFnt->font();
    EXPECT_EQ(font.family(), "DejaVu Serif");
    EXPECT_EQ(font.pointSize(), 30);
    EXPECT_TRUE(font.bold());
    EXPECT_TRUE(font.underline());
    // Italic has no key in the stored text, so this checks the value used when a key is absent;
    // the visible `TBXTBNew` below does the same for the toolbar.
    EXPECT_FALSE(font.italic());
    EXPECT_EQ(w.SynEdit->font().family(), "Monospace");
    EXPECT_EQ(w.SynEdit->font().pointSize(), 13);
    EXPECT_EQ(w.TimerNowyTekst->interval(), 40);
    EXPECT_EQ(FormMessage->Position, 1);
    EXPECT_EQ(w.Document.DefaultFormat, 5);
    EXPECT_EQ(FormFSProgress->GetPosX(), 300);
    EXPECT_EQ(FormFSProgress->GetPosY(), 200);
    EXPECT_EQ(w.geometry(), QRect(120, 130, 640, 480));
    EXPECT_TRUE(FormPlayLista->TBXItemRandom->isChecked());
    EXPECT_FALSE(FormPlayLista->TBXItemOpenSubs->isChecked());
    EXPECT_FALSE(FormPlayLista->TBXItemSugestSubs->isChecked());
    EXPECT_TRUE(FormPlayLista->TBXItemStartBeg->isChecked());
    EXPECT_EQ(FormPlayLista->FileNames(), (QStringList{a, b}));
    // The stored selection counts from zero: `Selected=1` is the second file, b.
    EXPECT_EQ(FormPlayLista->GetCurrentIndex(), 1);
    // One stored `Repeat` value has to reach the menu items of two windows.
    EXPECT_TRUE(FormControlPanel->TBXItemRepeat->isChecked());
    EXPECT_TRUE(FormMP->TBXItemRepeat->isChecked());
    EXPECT_FALSE(w.Action("TBXTBOpenVideo")->isVisible());
    EXPECT_FALSE(w.Action("TBXTBSave")->isVisible());
    EXPECT_TRUE(w.Action("TBXTBNew")->isVisible());
    // The stored 4 is the store's own number for the bottom; in Qt's enumeration 4 is the top
    // area, so the value cannot be cast directly.
    EXPECT_EQ(w.toolBarArea(w.ToolBar("TBXToolbarFiles")), Qt::BottomToolBarArea);
    const auto visible = FormControlPanelControls->VisibleTrackers();
    EXPECT_FALSE(visible[0]); // volume
    EXPECT_FALSE(visible[3]); // zoom
    EXPECT_TRUE(visible[1]);
    EXPECT_FALSE(FormControlPanel->TBXItemSliders->isChecked());
    // The two width keys are split by purpose: both seek bars take 20 from `VideoSeekTracker`,
    // while the volume and zoom bars take 12 from `SettingsTracker`.
    EXPECT_EQ(FormMP->KVTrackBarTrack->getTrackerWidth(), 20);
    EXPECT_EQ(FormControlPanel->KVTrackBar1->getTrackerWidth(), 20);
    EXPECT_EQ(FormMP->KVTrackBarVolume->getTrackerWidth(), 12);
    EXPECT_EQ(FormControlPanelControls->KVTrackBarZoom->getTrackerWidth(), 12);

    // Changed in this run, saved as the defaults and by closing.
    QFont bigger = font;
    bigger.setPointSize(40);
    bigger.setBold(false);
    w.LabelSubFnt->setFont(bigger);
    FormPlayLista->TBXItemRandom->setChecked(false);
    FormPlayLista->SelectItem(0);
    w.setGeometry(150, 160, 700, 500);
    FormMessage->Position = 0;
    w.Action("TBXTBSave")->setVisible(true);
    // Both saves run after the changes: this command first, then the close. The checks below read
    // the store once both are done.
    w.Zapiszaktualneustawieniajakodomylne1Click();
    EXPECT_TRUE(w.close());
    EXPECT_EQ(stored("Fonts", "Size"), "40");
    EXPECT_EQ(stored("Fonts", "Bold"), "0");
    EXPECT_EQ(stored("Fonts", "Name"), "DejaVu Serif");
    EXPECT_EQ(stored("Window", "Width"), "700");
    EXPECT_EQ(stored("Window", "Left"), "150");
    // Selecting another item must not reorder or shorten the list, so the second entry is still b.
    EXPECT_EQ(stored("PlayLista_Contains", "p1"), b);
    // This format and the toolbar dock below were not changed in the run; they show that saving
    // writes loaded values back in the form they were read.
    EXPECT_EQ(stored("Settings", "DefaultSubtitlesFormat"), "5");
    EXPECT_EQ(stored("ToolBar_Pos", "TBFilesDock"), "4");
    EXPECT_EQ(stored("Settings", "LastApplicationDir"), QCoreApplication::applicationDirPath() + "/");

    restart();
    // `w` belongs to the windows of the first run, so from here the checks go through the global
    // pointers, which now hold the new ones.
    EXPECT_EQ(FormTavimor->LabelSubFnt->font().pointSize(), 40);
    EXPECT_FALSE(FormTavimor->LabelSubFnt->font().bold());
    EXPECT_FALSE(FormPlayLista->TBXItemRandom->isChecked());
    EXPECT_EQ(FormPlayLista->GetCurrentIndex(), 0);
    EXPECT_EQ(FormTavimor->geometry(), QRect(150, 160, 700, 500));
    EXPECT_EQ(FormMessage->Position, 0);
    EXPECT_TRUE(FormTavimor->Action("TBXTBSave")->isVisible());
    EXPECT_FALSE(FormTavimor->Action("TBXTBOpenVideo")->isVisible());
    EXPECT_EQ(FormTavimor->SynEdit->font().family(), "Monospace");
}

TEST_F(SettingsOnWindows, AWindowStoredOffEveryMonitorOpensOnOne)
{
    const struct {
        const char* name;
        const char* place;
        QPoint pos;
    } cases[] = {
        {"on the monitor", "Left=120\nTop=130\n", QPoint(120, 130)},
        {"on a monitor that is gone", "Left=3000\nTop=130\n", QPoint(192, 144)},
        {"above every monitor", "Left=120\nTop=-2000\n", QPoint(192, 144)},
    };
    // The monitor has to be set before the restart, since the stored place is judged against it
    // while the windows open.
    platform.displays.screens = {QRect(0, 0, 1024, 768)};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        storeSettings(QByteArray("[Settings]\nFirstStart=0\n[Window]\nWidth=640\nHeight=480\n") + c.place);
        restart();
        EXPECT_EQ(FormTavimor->geometry(), QRect(c.pos, QSize(640, 480)));
    }
}

TEST_F(SettingsOnWindows, AWindowParkedAboveTheScreenIsStoredWhereItCameFrom)
{
    start();
    // Only the top is far off the screen. The save has to replace it with 0 and still keep the
    // left edge of 90.
    FormTavimor->setGeometry(QRect(QPoint(90, -5000), FormTavimor->size()));
    FormTavimor->Settings->SaveSessionSettings();
    EXPECT_EQ(stored("Window", "Top"), "0");
    EXPECT_EQ(stored("Window", "Left"), "90");
    EXPECT_EQ(stored("Window", "WindowState"), "0");
}

TEST_F(SettingsOnWindows, EmbeddedModeLeavesTheStoreAsItWas)
{
    start();
    // An ordinary save first gives the store some content; without it the final comparison could
    // pass on two empty files.
    FormTavimor->Settings->SaveSessionSettings();
    const QByteArray before = TestFiles::readBytes(storePath());
    ASSERT_FALSE(before.isEmpty());
    // The mode is held in two places, the host and the application info, and both are switched
    // before any further save.
    FormTavimor->Host.PluginMode = true;
    AppInfo->PluginMode = true;
    // A changed setting and a moved window give the saves something different to write, so an
    // unchanged store means that nothing was written.
    FormTavimor->Ini.OSDDelay = 321;
    FormTavimor->move(10, -5000);
    FormTavimor->Settings->SaveSessionSettings();
    FormTavimor->Zapiszaktualneustawieniajakodomylne1Click();
    FormTavimor->Zapiszustawieniawideojakodomylne1Click();
    // A save skipped in this mode still reports success, so its caller sees no failure.
    EXPECT_TRUE(FormTavimor->Settings->SaveSettings(true, true, false));
    EXPECT_TRUE(FormTavimor->close());
    EXPECT_EQ(TestFiles::readBytes(storePath()), before);
}

// Every number of the store at its extremes: the start goes to its end.
TEST_F(SettingsOnWindows, ExtremeNumbersNeverStopTheStart)
{
    // The largest and smallest 32-bit integers, then a number too large even for 64 bits.
    for (const char* extreme : {"2147483647", "-2147483648", "99999999999999999999"}) {
        // The first value of a key counts: the start must not ask the first-start question.
        QByteArray text = "[Settings]\nFirstStart=0\nLanguageFile=english.slg\n";
        // Starts as the section already opened above, so a new header is added only when the
        // section changes.
        QByteArray section = "Settings";
        for (const SettingKey& k : settingKeys()) {
            // Only numeric keys are filled: floats get 1e308, close to the largest double, and the
            // others the extreme of this pass.
            if (k.type == SettingType::String)
                continue;
            if (section != k.section) {
                section = k.section;
                text += "[" + section + "]\n";
            }
            text += QByteArray(k.key) + "=" + (k.type == SettingType::Float ? QByteArray("1e308") : QByteArray(extreme))
                    + "\n";
        }
        storeSettings(text);
        // After the first pass the windows of the previous one may still exist, so they are
        // destroyed before the new store is read.
        if (FormTavimor)
            restart();
        else
            start();
        // A pending first show would mean that the start stopped before its end.
        EXPECT_FALSE(FormTavimor->Copies->FirstShowPending) << extreme;
        // This interval comes from `DelaySubtitleOn`, as 40 did above; even the negative extreme
        // has to end up as at least 1 ms.
        EXPECT_GE(FormTavimor->TimerNowyTekst->interval(), 1);
        EXPECT_TRUE(FormTavimor->close()) << extreme;
    }
}

} // namespace

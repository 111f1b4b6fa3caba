// Skins: brightness, tiling, the skin folder, applying a skin and the skin dialog.
#include "language/langstr.h"
#include "mainwindow/dialogs/formskin.h"
#include "mainwindow/formtavimor.h"
#include "mainwindow/skins.h"
#include "playback/formcontrolpanel.h"
#include "playback/formcontrolpanelcontrols.h"
#include "playback/formmp.h"
#include "playback/formplaylista.h"
#include "playback/kvtrackbar.h"
#include "settings/tappinfo.h"
#include "support/mainwindowstart.h"
#include "support/modalanswer.h"
#include "support/tempdir.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QSlider>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Checks the image helpers on their own first, then drives the real main window with small bitmaps
// written into its program folder. Skin files and stored settings a test needs on disk are written
// before start(); after that the skin is applied directly or through the dialog. The dialog and
// its message boxes block the code that opens them, so an answer is armed before the opening call
// and copies what it sees into locals, which are checked once that call has returned.
TEST(SkinBrightness, EveryColourByteMovesBy130MinusTheValue)
{
    QImage image(2, 1, QImage::Format_RGB888);
    image.setPixel(0, 0, qRgb(0, 100, 200));
    image.setPixel(1, 0, qRgb(255, 130, 30));
    // The shift is 130 minus the value, with results held to 0..255. Value 15 adds 115, so 0, 100,
    // 200 become 115, 215 and 255 (315 cut off); value 300 takes away 170, which leaves 30 of the
    // 200 and 85 of the 255.
    const struct {
        int value;
        QRgb first, second;
    } cases[] = {
        {130, qRgb(0, 100, 200), qRgb(255, 130, 30)},
        {0, qRgb(130, 230, 255), qRgb(255, 255, 160)},
        {300, qRgb(0, 0, 30), qRgb(85, 0, 0)},
        {15, qRgb(115, 215, 255), qRgb(255, 245, 145)},
        {180, qRgb(0, 50, 150), qRgb(205, 80, 0)},
    };
    for (const auto& c : cases) {
        const QImage out = ShiftBrightness(image, c.value);
        EXPECT_EQ(out.format(), QImage::Format_RGB888);
        EXPECT_EQ(out.pixel(0, 0), c.first) << c.value;
        EXPECT_EQ(out.pixel(1, 0), c.second) << c.value;
    }
}

TEST(SkinTiles, TheSourceRepeatsFromTheTopLeftCorner)
{
    // The count is the whole division plus one, so a remainder is still covered: 1600 / 7 is 228
    // with 4 pixels over, hence 229. An exact fit gets a spare tile (160 + 1). A tile size of 0
    // gives 0 tiles instead of a division by zero.
    EXPECT_EQ(TileCount(10, 1600), 161);
    EXPECT_EQ(TileCount(7, 1600), 229);
    EXPECT_EQ(TileCount(0, 1600), 0);
    QImage source(10, 10, QImage::Format_RGB888);
    source.fill(Qt::white);
    // A single red corner on white marks where a tile begins, so a shifted or stretched copy would
    // show up in the pixels read below.
    source.setPixel(0, 0, qRgb(255, 0, 0));
    const QImage tiled = TileImage(source, 14, 1600);
    EXPECT_EQ(tiled.size(), QSize(1600, 14));
    for (int x : {0, 10, 1590})
        EXPECT_EQ(tiled.pixel(x, 0), qRgb(255, 0, 0)) << x;
    // The target is 14 high, so the second row of tiles starts at y 10 and is cut off after 4
    // lines.
    EXPECT_EQ(tiled.pixel(0, 10), qRgb(255, 0, 0));
    EXPECT_EQ(tiled.pixel(5, 13), qRgb(255, 255, 255));
    EXPECT_EQ(SkinPictureSize(SkinPicture::WindowBackground, 30, 140), QSize(1600, 50));
    EXPECT_EQ(SkinPictureSize(SkinPicture::FullScreenBackground, 30, 140), QSize(1600, 190));
    EXPECT_EQ(SkinPictureSize(SkinPicture::WindowTrack, 30, 140), QSize(1600, 14));
    EXPECT_EQ(SkinPictureSize(SkinPicture::FullScreenTrack, 30, 140), QSize(1600, 14));
}

TEST(SkinWidths, TextsThatAreNoNumberReadZero)
{
    EXPECT_EQ(ReadTrackerWidth(QStringLiteral("12")), 12);
    EXPECT_EQ(ReadTrackerWidth(QStringLiteral(" 7")), 7);
    // Unreadable and empty texts give 0, which lies below the smallest thumb width of 5 and so
    // cannot pass for a usable one.
    EXPECT_EQ(ReadTrackerWidth(QStringLiteral("x")), 0);
    EXPECT_EQ(ReadTrackerWidth(QString()), 0);
}

// Creates the missing folders, so a test can write the first skin without preparing anything. A
// failed save ends this helper but not the test that called it, which runs on without the file.
void writeBitmap(const QString& path, QSize size, QRgb colour)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    QDir().mkpath(QFileInfo(path).absolutePath());
    ASSERT_TRUE(image.save(path, "BMP"));
}

class Skins : public MainWindowStart {
protected:
    // Builds the path only and touches no file, so it also serves for skins that are meant to be
    // missing.
    QString skin(const char* name) const { return programDir() + QStringLiteral("/skins/") + QLatin1String(name); }
};

TEST_F(Skins, StoredNamesOutsideTheSkinsFolderGiveNoSkin)
{
    writeBitmap(skin("Wood.bmp"), {4, 4}, qRgb(100, 50, 0));
    // A readable bitmap outside the skins folder, so its refusal comes from where it lies and not
    // from a missing file.
    writeBitmap(programDir() + QStringLiteral("/other/Wood.bmp"), {4, 4}, qRgb(100, 50, 0));
    // The link lies in the skins folder but its target does not, so comparing path texts is not
    // enough to refuse it. The folder must exist by now; the first bitmap created it.
    ASSERT_TRUE(QFile::link(programDir() + QStringLiteral("/other/Wood.bmp"), skin("Link.bmp")));
    const struct {
        QString stored;
        bool used;
    } cases[] = {
        {skin("Wood.bmp"), true},
        {programDir() + QStringLiteral("/skins/../skins/Wood.bmp"), true},
        {QStringLiteral("without"), false},
        {QString(), false},
        {skin("Deleted.bmp"), false},
        {programDir() + QStringLiteral("/other/Wood.bmp"), false},
        {skin("Link.bmp"), false},
        {QStringLiteral("Wood.bmp"), true},
        {QStringLiteral("../other/Wood.bmp"), false},
    };
    // An empty result means no skin. A bare name is looked up in the skins folder, and ".." is
    // judged by where the path ends up: "skins/../skins" comes back inside, "../other" does not.
    for (const auto& c : cases)
        EXPECT_EQ(!ResolveSkinPath(c.stored).isEmpty(), c.used) << qPrintable(c.stored);
    // Being listed does not mean that a name resolves: Link.bmp appears here although it was
    // refused above.
    EXPECT_EQ(ListSkins(), (QStringList{"Link.bmp", "Wood.bmp"}));
}

TEST_F(Skins, ASkinPaintsTheBackgroundsAndTracksWithItsBrightness)
{
    writeBitmap(skin("Grey.bmp"), {10, 10}, qRgb(100, 100, 100));
    // One brightness is neutral and the other is not, so mixing them up would show: 130 leaves the
    // grey at 100, while 0 lifts it to 230.
    storeSettings(QByteArray("[Settings]\nFirstStart=0\nLanguageFile=english.slg\n[Skin]\nSkinFileName=") +
                  skin("Grey.bmp").toUtf8() + "\nWindowBright=130\nFullScrBrightTrack=0\n");
    start();
    ASSERT_FALSE(FormTavimor->Skin->Backgrounds[0].isNull());
    EXPECT_EQ(FormTavimor->Skin->Backgrounds[0].width(), 1600);
    EXPECT_EQ(FormTavimor->Skin->Backgrounds[0].toImage().pixel(5, 5), qRgb(100, 100, 100));
    EXPECT_EQ(FormTavimor->Skin->Backgrounds[3].toImage().pixel(5, 5), qRgb(230, 230, 230));
    EXPECT_EQ(FormTavimor->Skin->Backgrounds[3].height(), 14);
    EXPECT_FALSE(FormMP->ImageControl->pixmap().isNull());
    EXPECT_FALSE(FormControlPanel->ImageBackground->pixmap().isNull());
    EXPECT_FALSE(FormPlayLista->ImageBG1.isNull());
    // No brightness is stored for this track, so the slider is compared with the prepared picture
    // instead of a fixed colour.
    EXPECT_EQ(FormMP->KVTrackBarTrack->getTrackPic().toImage().pixel(1, 1),
              FormTavimor->Skin->Backgrounds[1].toImage().pixel(1, 1));
    EXPECT_EQ(FormControlPanelControls->KVTrackBarZoom->getTrackPic().toImage().pixel(1, 1), qRgb(230, 230, 230));

    // No skin clears every picture.
    FormTavimor->Skin->ApplySkin(FormTavimor->Toolbars->ImgTrackerPic, FormTavimor->Toolbars->ImgTrackerDis, QStringLiteral("without"),
                           FormTavimor->Toolbars->ImgTrackerHot, FormTavimor->Toolbars->ImgTrackerChk);
    EXPECT_TRUE(FormTavimor->Skin->Backgrounds[0].isNull());
    EXPECT_TRUE(FormMP->ImageControl->pixmap().isNull());
    EXPECT_TRUE(FormControlPanelControls->KVTrackBarZoom->getTrackPic().isNull());
}

TEST_F(Skins, ABrokenBitmapIsReportedAndTheProgramGoesOn)
{
    writeBitmap(skin("Good.bmp"), {10, 10}, qRgb(100, 100, 100));
    // The file has the BM signature but no usable header, so it exists and fails only when it is
    // loaded.
    ASSERT_TRUE(TestFiles::writeBytes(skin("Broken.bmp"), "BM this is not a bitmap"));
    start();
    FormTavimor->Ini.SkinFileName = skin("Good.bmp");
    FormTavimor->Skin->ApplySkin();
    // A copied QPixmap shares its data and keeps its cacheKey, so an equal key later shows that
    // the label still holds this very picture and not a repainted one.
    const QPixmap before = FormMP->ImageControl->pixmap();
    ASSERT_FALSE(before.isNull());

    QString text, caption;
    AnswerNextModal<QMessageBox>([&](QMessageBox* box) {
        text = box->text();
        caption = box->windowTitle();
        box->accept();
    });
    FormTavimor->Skin->ApplySkin(FormTavimor->Toolbars->ImgTrackerPic, FormTavimor->Toolbars->ImgTrackerDis, skin("Broken.bmp"),
                           FormTavimor->Toolbars->ImgTrackerHot, FormTavimor->Toolbars->ImgTrackerChk);
    EXPECT_EQ(text, "Error in BMP file!");
    EXPECT_EQ(caption, "Error");
    // The backgrounds keep their previous pictures.
    EXPECT_EQ(FormMP->ImageControl->pixmap().cacheKey(), before.cacheKey());
    EXPECT_TRUE(FormTavimor->isVisible());
}

TEST_F(Skins, ThumbWidthsGoToTheSeekSlidersAndTheOthers)
{
    start();
    // The first width goes to the two seek sliders, the second to the others.
    SetTrackerWidths(12, 7);
    EXPECT_EQ(FormMP->KVTrackBarTrack->getTrackerWidth(), 12);
    EXPECT_EQ(FormControlPanel->KVTrackBar1->getTrackerWidth(), 12);
    EXPECT_EQ(FormMP->KVTrackBarVolume->getTrackerWidth(), 7);
    EXPECT_EQ(FormControlPanelControls->KVTrackBarSpeed->getTrackerWidth(), 7);
    EXPECT_EQ(ImageSliders().size(), 13);
    SetTrackerWidths(99, 1); // each slider keeps to 5..40
    EXPECT_EQ(FormMP->KVTrackBarTrack->getTrackerWidth(), 40);
    EXPECT_EQ(FormMP->KVTrackBarVolume->getTrackerWidth(), 5);
}

TEST_F(Skins, TheDialogListsTheSkinsAndChecksTheThumbWidths)
{
    writeBitmap(skin("b.bmp"), {4, 4}, qRgb(10, 20, 30));
    // Written second and with its extension in capitals, yet expected ahead of b.bmp: the list is
    // sorted and ignores the extension's case.
    writeBitmap(skin("a.BMP"), {4, 4}, qRgb(10, 20, 30));
    ASSERT_TRUE(TestFiles::writeBytes(skin("notes.txt"), "x"));
    start();
    FormTavimor->Ini.SkinFileName = skin("Deleted.bmp"); // a skin whose file went
    QStringList rows;
    QString fileField;
    QString warning;
    bool stillOpen = false;
    AnswerNextModal<TFormSkin>([&](TFormSkin* dialog) {
        for (int i = 0; i < dialog->ListBox1->count(); ++i)
            rows << dialog->ListBox1->item(i)->text();
        EXPECT_EQ(dialog->ListBox1->currentRow(), 0); // the no-skin entry
        dialog->ListBox1->setCurrentRow(1);
        fileField = dialog->EditskinFileName->text();
        dialog->TrackBarW->setValue(40);
        // 3 is below the minimum of 5, so the first click on Button1 must warn and leave the
        // dialog open.
        dialog->EditTrV->setText(QStringLiteral("3"));
        // Armed from inside the dialog's own answer, because the warning opens during the click
        // below.
        AnswerNextModal<QMessageBox>([&](QMessageBox* box) {
            warning = box->text();
            box->accept();
            // Still open after the warning; a valid width closes it with the values shown.
            dialog->EditTrV->setText(QStringLiteral("11"));
            dialog->EditTrS->setText(QStringLiteral("9"));
            // Read before the second click, since that one closes the dialog.
            stillOpen = dialog->isVisible();
            dialog->Button1->click();
        });
        dialog->Button1->click();
    });
    FormTavimor->Skra1Click();
    EXPECT_EQ(rows, (QStringList{QStringLiteral(" ") + LangStr[LangId::WithOut], "a.BMP", "b.bmp"}));
    // The field shows the path in lower case, but the setting must keep the file's own spelling,
    // or a case-sensitive file system would not find it again.
    EXPECT_EQ(fileField, skin("a.BMP").toLower());
    EXPECT_EQ(warning, LangStr[LangId::TrackerWidth]);
    EXPECT_TRUE(stillOpen);
    EXPECT_EQ(FormTavimor->Ini.SkinFileName, skin("a.BMP"));
    EXPECT_EQ(FormTavimor->Ini.WindowBright, 40);
    EXPECT_EQ(AppInfo->WindowBright, 40);
    EXPECT_EQ(FormMP->KVTrackBarTrack->getTrackerWidth(), 11);
    EXPECT_EQ(FormMP->KVTrackBarVolume->getTrackerWidth(), 9);
    EXPECT_FALSE(FormMP->ImageControl->pixmap().isNull());
}

TEST_F(Skins, CancelPutsTheStoredSkinBack)
{
    writeBitmap(skin("a.bmp"), {4, 4}, qRgb(10, 20, 30));
    start();
    FormTavimor->Ini.SkinFileName = QStringLiteral("without");
    AnswerNextModal<TFormSkin>([&](TFormSkin* dialog) {
        dialog->ListBox1->setCurrentRow(1);
        dialog->TrackBarF->setValue(10);
        // Called directly so that the preview happens now and the test does not depend on the
        // timer's interval.
        dialog->Timer1Timer(); // the preview changes the real windows
        EXPECT_FALSE(FormMP->ImageControl->pixmap().isNull());
        dialog->Button2->click();
    });
    FormTavimor->Skra1Click();
    EXPECT_EQ(FormTavimor->Ini.SkinFileName, "without");
    EXPECT_TRUE(FormMP->ImageControl->pixmap().isNull());
    // Cancel has to undo the previewed brightness as well as the picture, so the running value
    // must match the stored one again.
    EXPECT_EQ(AppInfo->FullScrBright, FormTavimor->Ini.FullScrBright);
}

// The skin in use is the dialog's choice when it opens, whether the settings name it by
// its name alone (as a start reads it) or by the path the dialog gave it; its preview and
// Cancel or OK without a change keep it on the windows.
TEST_F(Skins, TheDialogOpensOnTheSkinInUseAndKeepsIt)
{
    writeBitmap(skin("Amber.bmp"), {4, 4}, qRgb(200, 120, 0));
    // Amber sorts ahead of Wood, so a dialog that simply took the first skin would fail.
    writeBitmap(skin("Wood.bmp"), {4, 4}, qRgb(100, 50, 0));
    storeSettings(QByteArray("[Settings]\nFirstStart=0\n[Skin]\nSkinFileName=") + skin("Wood.bmp").toUtf8() + "\n");
    start();
    ASSERT_EQ(FormTavimor->Ini.SkinFileName, "Wood.bmp");
    ASSERT_FALSE(FormMP->ImageControl->pixmap().isNull());

    // The first Cancel meets the name as the start left it, OK may store it anew, and the last
    // Cancel works on whatever OK stored.
    for (const bool ok : {false, true, false}) {
        QString selected, fileField;
        bool skinDuringPreview = false;
        AnswerNextModal<TFormSkin>([&](TFormSkin* dialog) {
            selected = dialog->ListBox1->currentItem()->text();
            fileField = dialog->EditskinFileName->text();
            dialog->Timer1Timer();
            skinDuringPreview = !FormMP->ImageControl->pixmap().isNull();
            (ok ? dialog->Button1 : dialog->Button2)->click();
        });
        FormTavimor->Skra1Click();
        EXPECT_EQ(selected, "Wood.bmp") << ok;
        EXPECT_EQ(fileField, skin("Wood.bmp").toLower()) << ok;
        EXPECT_TRUE(skinDuringPreview) << ok;
        // Compares resolved paths, because the setting may hold either the bare name or the full
        // path.
        EXPECT_EQ(ResolveSkinPath(FormTavimor->Ini.SkinFileName), skin("Wood.bmp")) << ok;
        EXPECT_FALSE(FormMP->ImageControl->pixmap().isNull()) << ok;
    }
}

} // namespace

// Skins and the pictures of the image sliders.
#include "mainwindow/skins.h"

#include "language/applylanguage.h"
#include "language/langstr.h"
#include "mainwindow/dialogs/formskin.h"
#include "mainwindow/formtavimor.h"
#include "mainwindow/iconthemes.h"
#include "platform/core/programpaths.h"
#include "playback/formcontrolpanel.h"
#include "playback/formcontrolpanelcontrols.h"
#include "playback/formmp.h"
#include "playback/formplaylista.h"
#include "playback/kvtrackbar.h"
#include "settings/tappinfo.h"

#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QPainter>
#include <algorithm>

namespace {

// Turns a stored skin name into four tiled pictures and hands them to the player window, the
// control panel, the playlist and the image sliders. A name passes through ResolveSkinPath, the
// bitmap is read, and each picture gets its own brightness shift before it is tiled to size.
// ApplySkin takes the brightness from the application object, not from the settings, so ChooseSkin
// must bring that object up to date before calling it. The dialog previews through the same
// ApplySkin, and both of its endings run it once more. Windows that do not exist yet are skipped
// throughout.
constexpr int SkinWidth = 1600;
constexpr int TrackHeight = 14;

} // namespace

QImage ShiftBrightness(const QImage& image, int value)
{
    QImage out = image.convertToFormat(QImage::Format_RGB888);
    // With value 100 the shift is +30, so a byte of 240 would reach 270 and is held at 255; with
    // value 200 it is -70, so a byte of 50 ends at 0.
    const int shift = 130 - value;
    for (int y = 0; y < out.height(); ++y) {
        uchar* line = out.scanLine(y);
        // RGB888 has three bytes a pixel. Counting to width * 3 rather than to the line's byte
        // length leaves the padding at the end of a scan line alone.
        for (int x = 0; x < out.width() * 3; ++x)
            line[x] = uchar(std::clamp(int(line[x]) + shift, 0, 255));
    }
    return out;
}

int TileCount(int tileWidth, int width)
{
    // Counts as the inclusive loop of TileImage does: tiles 300 wide over 1600 give 5 + 1 = 6, the
    // last one cut; tiles 400 wide give 5, the last starting just past the edge. A tile width of 0
    // gives 0 instead of a division by zero.
    return tileWidth > 0 && width >= 0 ? width / tileWidth + 1 : 0;
}

// Takes the height before the width, the reverse of the usual Qt order.
QImage TileImage(const QImage& source, int height, int width)
{
    QImage target(std::max(width, 0), std::max(height, 0), QImage::Format_RGB888);
    target.fill(Qt::black);
    // An empty source would make both loop steps 0, and the loops would never end; an empty target
    // cannot be painted on.
    if (source.isNull() || target.isNull())
        return target;
    QPainter p(&target);
    for (int y = 0; y <= height; y += source.height())
        for (int x = 0; x <= width; x += source.width())
            p.drawImage(x, y, source);
    return target;
}

QSize SkinPictureSize(SkinPicture picture, int controlStripHeight, int controlPanelHeight)
{
    switch (picture) {
    // A strip 60 high gives a picture of 1600 x 80; a strip that does not exist is passed as 0 and
    // still gives 20 rows.
    case SkinPicture::WindowBackground: return {SkinWidth, controlStripHeight + 20};
    case SkinPicture::FullScreenBackground: return {SkinWidth, controlPanelHeight + 50};
    case SkinPicture::WindowTrack:
    case SkinPicture::FullScreenTrack: break;
    }
    return {SkinWidth, TrackHeight};
}

QString SkinsFolder()
{
    return ProgramPaths::dataDir() + QStringLiteral("/skins");
}

QString ResolveSkinPath(const QString& stored)
{
    if (stored.isEmpty() || stored == QLatin1String("without"))
        return QString();
    // A stored skin is a bitmap of the skins folder; anything else is refused.
    // The settings keep a plain name of the skins folder; older stores kept a full path.
    const QFileInfo info(QFileInfo(stored).isRelative() && !stored.contains(u'/') ? PathInsideFolder(SkinsFolder(), stored)
                                                                                : stored);
    // A relative path that contains a slash was not looked up in the skins folder above, so it is
    // still relative here and is refused.
    if (info.isRelative() || !info.isFile())
        return QString();
    const QString inside = PathInsideFolder(SkinsFolder(), info.fileName());
    // A full path is accepted when the file of the same name in the skins folder is the very same
    // file. Comparing canonical paths settles links and differing spellings, and a file elsewhere
    // that merely shares the name of a skin is refused.
    if (inside.isEmpty() || QFileInfo(inside).canonicalFilePath() != info.canonicalFilePath())
        return QString();
    return inside;
}

QStringList ListSkins()
{
    QDir folder(SkinsFolder());
    QStringList names;
    const QStringList files = folder.entryList(QDir::Files, QDir::Name);
    // The ending is tested here so that case is ignored on every platform. The names stay bare,
    // which is the form ResolveSkinPath looks up in the folder; a missing folder gives an empty
    // list.
    for (const QString& file : files)
        if (file.endsWith(QLatin1String(".bmp"), Qt::CaseInsensitive))
            names << file;
    return names;
}

int ReadTrackerWidth(const QString& text)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    // " 12 " gives 12, while "12px", an empty text or a number too large for an int gives 0. A
    // negative number passes through unchanged.
    return ok ? value : 0;
}

// --- The sliders and the skin in use ---------------------------------------------------------

QList<TKVTrackBar*> ImageSliders()
{
    // The list holds just the sliders of windows that exist at the moment, so it can be shorter
    // than thirteen and has to be fetched anew for each use.
    QList<TKVTrackBar*> sliders;
    if (FormControlPanel)
        sliders << FormControlPanel->KVTrackBar1;
    if (FormMP)
        sliders << FormMP->KVTrackBarTrack << FormMP->KVTrackBarVolume;
    if (auto* panel = FormControlPanelControls) {
        sliders << panel->KVTrackBarFont << panel->KVTrackBarFontElevation << panel->KVTrackBarVolume
                << panel->KVTrackBarSpeed << panel->KVTrackBarBalance << panel->KVTrackBarMovieHorizonPos
                << panel->KVTrackBarZoom << panel->KVTrackBarMovieElevation << panel->KVTrackBarMovieHeightRatio
                << panel->KVTrackBarSubtitlesWidth;
    }
    // Callers use the entries without testing them, so sliders a window has not created are taken
    // out.
    sliders.removeAll(nullptr);
    return sliders;
}

void SetTrackerPictures(const QPixmap& normal, const QPixmap& disabled, const QPixmap& hot, const QPixmap& pressed)
{
    for (TKVTrackBar* slider : ImageSliders()) {
        slider->setTrackerPic(normal);
        slider->setTrackerDis(disabled);
        slider->setTrackerChk(pressed);
        slider->setTrackerHot(hot);
    }
}

void SetTrackerWidths(int seek, int other)
{
    // The earlier state of the flag is kept and put back at the end, so a caller that had already
    // raised it still finds it raised.
    const bool quiet = FormControlPanel && FormControlPanel->IgnoreSliderEvents;
    if (FormControlPanel)
        FormControlPanel->IgnoreSliderEvents = true;
    const QList<TKVTrackBar*> sliders = ImageSliders();
    for (TKVTrackBar* slider : sliders) {
        // The seek sliders are recognised by pointer, not by place in the list: without the
        // control panel, the second entry would be the volume slider.
        const bool seekSlider = (FormControlPanel && slider == FormControlPanel->KVTrackBar1) ||
                                (FormMP && slider == FormMP->KVTrackBarTrack);
        slider->setTrackerWidth(seekSlider ? seek : other);
    }
    if (FormControlPanel)
        FormControlPanel->IgnoreSliderEvents = quiet;
}

SkinCommands::SkinCommands(CommandContext context, WindowToolbars& toolbars)
    : m_context(context)
    , m_toolbars(toolbars)
{
}

void SkinCommands::ApplySkin()
{
    const WindowToolbars& t = m_toolbars;
    ApplySkin(t.ImgTrackerPic, t.ImgTrackerDis, m_context.settings.SkinFileName, t.ImgTrackerHot, t.ImgTrackerChk);
}

void SkinCommands::ApplySkin(const QPixmap& normal, const QPixmap& disabled, const QString& path, const QPixmap& hot,
                             const QPixmap& pressed)
{
    // The thumbs are set before the skin is looked at, so they change even when the bitmap turns
    // out to be unreadable.
    SetTrackerPictures(normal, disabled, hot, pressed);

    const QString skin = ResolveSkinPath(path);
    // Without a skin the four pictures stay null, and setting them below is what clears an earlier
    // skin from the windows.
    std::array<QPixmap, 4> pictures;
    if (!skin.isEmpty()) {
        QImageReader reader(skin);
        const QImage bitmap = reader.read();
        if (bitmap.isNull() || bitmap.width() == 0 || bitmap.height() == 0) {
            // A fixed text of the program, not translated.
            m_context.app.MessageBox(QStringLiteral("Error in BMP file!"), QStringLiteral("Error"), MsgBox::IconError);
            return;
        }
        const TAppInfo& app = m_context.app;
        // The order must match the numbers of SkinPicture, since the loop uses one index for both
        // the brightness and the size.
        const int brightness[4] = {app.WindowBright, app.WindowBrightTrack, app.FullScrBright, app.FullScrBrightTrack};
        const int stripHeight = FormMP && FormMP->PanelControl ? FormMP->PanelControl->height() : 0;
        const int panelHeight = FormControlPanel ? FormControlPanel->height() : 0;
        for (int i = 0; i < 4; ++i) {
            const QSize size = SkinPictureSize(SkinPicture(i), stripHeight, panelHeight);
            pictures[i] = QPixmap::fromImage(TileImage(ShiftBrightness(bitmap, brightness[i]), size.height(), size.width()));
        }
    }
    // Replaced only after all four pictures are made; the early return above leaves the previous
    // set in place, along with what the windows show.
    Backgrounds = pictures;

    const QPixmap& windowBackground = pictures[int(SkinPicture::WindowBackground)];
    const QPixmap& fullScreenBackground = pictures[int(SkinPicture::FullScreenBackground)];
    if (FormMP && FormMP->ImageControl) {
        FormMP->ImageControl->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        FormMP->ImageControl->setPixmap(windowBackground);
    }
    if (FormControlPanel && FormControlPanel->ImageBackground) {
        // The tiled picture is cut at the panel's edge, not squeezed into it.
        FormControlPanel->ImageBackground->setScaledContents(false);
        FormControlPanel->ImageBackground->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        FormControlPanel->ImageBackground->setPixmap(fullScreenBackground);
    }
    if (FormPlayLista)
        FormPlayLista->SetSkinBackgrounds(fullScreenBackground, windowBackground);
    for (TKVTrackBar* slider : ImageSliders()) {
        // The two sliders of the player window wear the windowed track; all others, the control
        // panel's seek slider included, wear the full-screen one.
        const bool windowed = (FormMP && (slider == FormMP->KVTrackBarTrack || slider == FormMP->KVTrackBarVolume));
        slider->setTrackPic(pictures[int(windowed ? SkinPicture::WindowTrack : SkinPicture::FullScreenTrack)]);
    }

    m_toolbars.ApplyIconTheme();
}

void SkinCommands::ChooseSkin()
{
    TIni& ini = m_context.settings;
    TAppInfo& app = m_context.app;
    WindowToolbars& t = m_toolbars;
    TFormSkin dialog(&m_context.window);
    dialog.ApplyFormLanguage(ini.LanguageFile);
    // The dialog gets a pointer to the setting itself and can change it while open, so the old
    // value is kept for Cancel.
    const bool oldUseSkinOnMenu = ini.UseSkinOnMenu;
    dialog.useSkinOnMenu = &ini.UseSkinOnMenu;
    // The thumbs are captured by reference to the toolbars, so a preview uses the images loaded
    // further down, not those held at this point.
    dialog.applySkin = [this, &t](const QString& path) {
        ApplySkin(t.ImgTrackerPic, t.ImgTrackerDis, path, t.ImgTrackerHot, t.ImgTrackerChk);
    };
    dialog.backgrounds = [this] { return Backgrounds; };
    dialog.ShowBackgrounds(Backgrounds);
    dialog.Timer1->stop();
    dialog.SetBrightness({ini.WindowBright, ini.WindowBrightTrack, ini.FullScrBright, ini.FullScrBrightTrack});
    dialog.LabelSkinName->setText(ini.SkinFileName);
    dialog.skinInEffect = FormMP && FormMP->ImageControl && !FormMP->ImageControl->pixmap().isNull();
    if (FormMP) {
        dialog.EditTrV->setText(QString::number(FormMP->KVTrackBarTrack->getTrackerWidth()));
        dialog.EditTrS->setText(QString::number(FormMP->KVTrackBarVolume->getTrackerWidth()));
    }
    const IconSet& icons = t.GetMainIcons();
    t.ImgTrackerPic = icons.normal.image(MainIcon::SliderThumb);
    t.ImgTrackerDis = icons.disabled.image(MainIcon::SliderThumb);
    t.ImgTrackerChk = icons.checked.image(MainIcon::SliderThumb);
    t.ImgTrackerHot = icons.hot.image(MainIcon::SliderThumb);

    if (dialog.exec() == QDialog::Accepted) {
        const std::array<int, 4> b = dialog.Brightness();
        // Settings and application object are written together: the first is what gets stored, the
        // second is what ApplySkin reads. Both, and the skin name, must be set before the call
        // below.
        ini.WindowBright = app.WindowBright = b[0];
        ini.WindowBrightTrack = app.WindowBrightTrack = b[1];
        ini.FullScrBright = app.FullScrBright = b[2];
        ini.FullScrBrightTrack = app.FullScrBrightTrack = b[3];
        ini.SkinFileName = dialog.LabelSkinName->text();
        ini.UseSkinOnMenu = dialog.CheckBoxSkinMenu->isChecked();
        ApplySkin();
        SetTrackerWidths(ReadTrackerWidth(dialog.EditTrV->text()), ReadTrackerWidth(dialog.EditTrS->text()));
    } else {
        ini.UseSkinOnMenu = oldUseSkinOnMenu;
        // The settings still hold the old brightness, as only OK writes it. It goes back into the
        // dialog first, because the next call takes the values from there, and ApplySkin then
        // draws with them.
        dialog.SetBrightness({ini.WindowBright, ini.WindowBrightTrack, ini.FullScrBright, ini.FullScrBrightTrack});
        dialog.Timer1Timer(); // resets the working copies
        ApplySkin();
    }
}

// --- The window's handler --------------------------------------------------------------------

void TFormTavimor::Skra1Click()
{
    Skin->ChooseSkin();
}

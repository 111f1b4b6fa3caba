// Placing the player window and sizing the picture in it; the window-size and picture
// commands, the video/editor split and the subtitle font that follows the picture size.
#include "mainwindow/formtavimor.h"

#include "language/langstr.h"
#include "mainwindow/moviecommands.h"
#include "mainwindow/moviewindows.h"
#include "mainwindow/videogeometry.h"
#include "playback/formcontrolpanel.h"
#include "playback/formcontrolpanelcontrols.h"
#include "playback/formfsprogress.h"
#include "playback/formmessage.h"
#include "playback/formmp.h"
#include "playback/formnapis.h"
#include "playback/kvtrackbar.h"
#include "playback/mediaplayernew.h"
#include "playback/subtitlelabel.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QSplitter>
#include <QTimer>
#include <algorithm>

namespace {

// The picture size of the open movie; empty without one.
QSize SourceSize(const TMediaPlayerNew* player)
{
    if (!player || player->OpenState() == 0)
        return {};
    return {player->SourceWidth(), player->SourceHeight()};
}

// The player window's video area (the window without its control strip).
QSize VideoAreaSize()
{
    return FormMP && FormMP->PanelVideoMP ? FormMP->PanelVideoMP->size() : QSize();
}

PictureTransform CurrentTransform(const TIni& ini)
{
    return {ini.Zoom, ini.MovieHeightRatio, ini.MovieElevation, ini.MovieHorizontalPosition};
}

} // namespace

void TFormTavimor::createVideoLayout()
{
    TimerZoom = makeTimer("TimerZoom", 600, &TFormTavimor::TimerZoomTimer);
    TimerZoom->setSingleShot(true);
    connect(SplitterVideo, &QSplitter::splitterMoved, this, [this] { SplitterMoved(); });
    // The monitor items (one radio group of the action table) drop from the full-screen
    // button's arrow.
    if (QAction* button = Action(QStringLiteral("TBXTBFullScreen")))
        button->setMenu(Menu(QStringLiteral("TBXTBFullScreenMonitors")));
}

void TFormTavimor::LayoutVideoWindow(bool reapplyTransform)
{
    if (Closing || !FormMP)
        return;
    // Embedded: the player window lies on the host's rectangle.
    if (Host.PluginMode)
        Hosting->PlaceVideoInHost();
    // The player window lies in the video panel's layout, which the windowed views and
    // full screen (the window over the whole monitor, the rest hidden) size; what follows
    // it by hand are the windows over the picture.
    if (FormMessage)
        FormMessage->UpdateLayout();
    if (FormFSProgress)
        FormFSProgress->ApplySettings();
    if (!Terminating && isMovieLoaded() && Player->SourceWidth() != 0 && FormNapis1)
        FormNapis1->SetElevation(Ini.SubtitlesElevation, Ini.TransparentFonts);
    if (reapplyTransform)
        ApplyVideoTransform(Ini.Zoom, false, false, Ini.MovieHeightRatio);
}

double TFormTavimor::VideoFitScale() const
{
    if (!FormMP)
        return 1.0;
    return FitScale(VideoAreaSize(), 0, SourceSize(FormMP->MediaPlayerNew1));
}

void TFormTavimor::ApplyVideoTransform(int zoom, bool showGuides, bool pauseAllowed, double heightRatio)
{
    const bool quiet = TransformQuiet || (FormControlPanel && FormControlPanel->IgnoreSliderEvents) || Movie.Opening;
    if (pauseAllowed && !quiet)
        PauseForZoom();
    Ini.Zoom = zoom;
    Ini.MovieHeightRatio = float(heightRatio);
    if (FormMP) {
        FormMP->PanelVideo->setUpdatesEnabled(false);
        const QRect picture =
            PictureRect(CurrentTransform(Ini), VideoAreaSize(), 0, SourceSize(FormMP->MediaPlayerNew1));
        FormMP->PanelVideo->setGeometry(picture);
        FormMP->PanelVideo->setUpdatesEnabled(true);
        if (FormNapis1) {
            RefreshSubtitleFont();
            RefreshSubtitlePosition(false, showGuides && !FormNapis1->WindowsShown);
        }
        FormMP->TimerRefreshForm->start();
        if (showGuides && Ini.ShowAdditionalRectangles && !quiet)
            FormMP->DrawHelperLines(heightRatio);
    }
    TransformQuiet = false;
    TimerZoom->start();
}

void TFormTavimor::PauseForZoom()
{
    if (TimerZoom->isActive() || !Ini.StopPlayingOnMovieResize || !isMovieLoaded())
        return;
    m_zoomPauseState = Player->PlayState();
    TimerZoom->start();
    if (m_zoomPauseState == PlayerPlayState::Playing)
        Player->Pause();
}

void TFormTavimor::TimerZoomTimer()
{
    TimerZoom->stop();
    if (FormMP) {
        FormMP->update();
        FormMP->PanelVideo->update();
        if (Ini.ShowAdditionalRectangles)
            FormMP->ClearHelperRects();
    }
    if (Ini.StopPlayingOnMovieResize) {
        if (m_zoomPauseState == PlayerPlayState::Playing && isMovieLoaded())
            Player->Play();
        m_zoomPauseState = -1;
    }
}

// --- The subtitle font and place for the picture size ---------------------------------------

void TFormTavimor::RefreshSubtitleFont()
{
    if (!FormNapis1)
        return;
    const int size = Display->ScaledFontSize(LabelSubFnt->font().pointSize());
    for (int number = 1; number <= 4; ++number) {
        SubtitleLabel* label = FormNapis1->Row(number)->LabelNapis;
        SubtitleFont font = label->subtitleFont();
        font.size = size;
        label->setSubtitleFont(font);
    }
    FormNapis1->UpdateOutline(size);
    FormNapis1->SetElevation(FormNapis1->GetElevation(), Ini.TransparentFonts);
}

void TFormTavimor::RefreshSubtitlePosition(bool announce, bool showSample)
{
    if (!FormNapis1)
        return;
    const bool shown = FormNapis1->WindowsShown;
    FormNapis1->SetElevation(Ini.SubtitlesElevation, Ini.TransparentFonts);
    if (announce && FormControlPanelControls) {
        Movies->Windows().showInfo(LangStr[LangId::MsgFontElevation] + u' '
                              + QString::number(FormControlPanelControls->KVTrackBarFontElevation->aKVTB_Position()),
                          MovieMessageColour);
    }
    if (!TransformQuiet && Timer->isActive() && showSample) {
        if (!shown)
            Display->ShowSubtitleText(LangStr[LangId::FontSizeExample]);
        else if (Ini.TransparentFonts)
            FormNapis1->SetSubtitlesVisible(true);
    }
    if (FormControlPanel)
        FormControlPanel->TimerWlaczNapisy->start();
    if (FormControlPanelControls)
        FormControlPanelControls->KVTrackBarFont->update();
}

// --- Window sizing ----------------------------------------------------------------------------

void TFormTavimor::SetVideoWindowSize(int width, int height)
{
    if (width <= 0 || height <= 0 || !FormMP)
        return;
    const QWidget* strip = FormMP->PanelControl;
    const int stripHeight = strip->isHidden() ? 0 : strip->height();
    if (Ini.CompactMode != 0) {
        // The picture covers the whole window inside its border.
        const int border = int((frameGeometry().width() - this->width()) * 0.5 + 0.5);
        const int frameHeight = frameGeometry().height() - this->height();
        resize(width, std::max(height + stripHeight + 2 * border - frameHeight, 0));
    } else {
        // The picture area grows or shrinks; the rest of the client area (docks, status
        // bar, the control strip) stays.
        resize(ClientSizeForPicture(QSize(width, height), size(), VideoAreaSize(), 0));
    }
    ApplyVideoTransform(Ini.Zoom, false, false, Ini.MovieHeightRatio);
}

namespace {

// The three size commands: half, whole and double the picture size.
void SizeToPicture(TFormTavimor& main, int numerator, int denominator)
{
    if (main.Screen.FullScreen || main.isMinimized() || main.isMaximized() || !main.isMovieLoaded())
        return;
    main.SetVideoWindowSize(main.Player->SourceWidth() * numerator / denominator,
                            main.Player->SourceHeight() * numerator / denominator);
}

} // namespace

void TFormTavimor::Pow50Click()
{
    SizeToPicture(*this, 1, 2);
}

void TFormTavimor::Pow100Click()
{
    SizeToPicture(*this, 1, 1);
}

void TFormTavimor::Pow200Click()
{
    SizeToPicture(*this, 2, 1);
}

void TFormTavimor::UpdateZoomCommands()
{
    // The window-size items follow their conditions (a movie, the editor hidden).
    UpdateActionStates();
    Toolbars->UpdateSizeConstraints();
}

void TFormTavimor::FormResize()
{
    if (Screen.FullScreen || Closing || !SplitterVideo)
        return;
    if (isMovieLoaded() && PanelTxtVideoOver->isVisible()) {
        const int area = SplitterVideo->height();
        const int handle = SplitterVideo->handleWidth();
        const int video = VideoPanelHeightForRatio(Movies->VideoEditorRatio, area, handle);
        SplitterVideo->setSizes({video, std::max(area - handle - video, 0)});
    }
    LayoutVideoWindow(false);
}

void TFormTavimor::WMMove()
{
    // The player window lies in the main window and follows it; the windows over the
    // picture are placed again.
    if (!Screen.FullScreen)
        LayoutVideoWindow(false);
}

void TFormTavimor::SplitterMoved()
{
    if (isMovieLoaded()) {
        const int area = SplitterVideo->height();
        const int handle = SplitterVideo->handleWidth();
        const int video = VideoPanelHeight(PanelMP->height(), area, handle);
        SplitterVideo->setSizes({video, std::max(area - handle - video, 0)});
        if (area > 0)
            Movies->VideoEditorRatio = double(video) / area;
    }
    ApplyVideoTransform(Ini.Zoom, false, true, Ini.MovieHeightRatio);
    if (!Screen.FullScreen)
        LayoutVideoWindow(false);
}

// --- The Transformations menu -----------------------------------------------------------------

void TFormTavimor::TrsUsun1Click()
{
    if (FormControlPanelControls)
        FormControlPanelControls->SpeedButtonClrClick();
}

void TFormTavimor::TrsWidok16_91Click()
{
    if (FormControlPanel)
        FormControlPanel->Set16To9();
}

void TFormTavimor::TrsDostosuj1Click()
{
    if (FormControlPanel)
        FormControlPanel->FitToPicture();
}

void TFormTavimor::ApplyPanScan(double percent)
{
    const QSize source = FormMP ? SourceSize(FormMP->MediaPlayerNew1) : QSize();
    if (source.width() <= 0 || source.height() <= 0)
        return;
    Movies->Windows().silenceMessages(true);
    const std::optional<int> zoom =
        PanScanZoom(percent, CurrentTransform(Ini), VideoAreaSize(), source, VideoFitScale());
    if (zoom && FormControlPanelControls) {
        TKVTrackBar* slider = FormControlPanelControls->KVTrackBarZoom;
        // The slider clamps and always applies, even an unchanged value.
        const int clamped = std::clamp(*zoom, slider->aKVTB_MinValue(), slider->aKVTB_MaxValue());
        if (slider->aKVTB_Position() == clamped)
            ApplyVideoTransform(clamped, false, false, Ini.MovieHeightRatio);
        else
            slider->setPos(clamped);
    }
    Movies->Windows().silenceMessages(false);
    Movies->Windows().showInfo(LangStr[LangId::MsgAdjustPanScan] + QStringLiteral(" (%1%)").arg(int(percent)),
                      MovieMessageColour);
}

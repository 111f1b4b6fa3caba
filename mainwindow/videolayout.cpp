// Placing the player window and sizing the picture in it; the window-size and picture
// commands, the video/editor split and the subtitle font that follows the picture size
// (see videolayout.h); the window's handlers of their items and events.
#include "mainwindow/movieloaded.h"
#include "mainwindow/videolayout.h"

#include "mainwindow/formtavimor.h"

#include "language/langstr.h"
#include "mainwindow/moviecommands.h"
#include "mainwindow/moviewindows.h"
#include "mainwindow/subtitledisplay.h"
#include "mainwindow/toolbars.h"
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

#include <QLabel>
#include <QSplitter>
#include <QTimer>
#include <algorithm>

namespace {

// The picture size of the open movie; empty without one.
QSize SourceSize(const TMediaPlayerNew* player)
{
    // An empty size makes FitScale return 1 and PictureRect return a rectangle of no width or
    // height.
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
    // The values go in by field order, elevation before horizontal position; both fields are int,
    // so the order has to follow PictureTransform.
    return {ini.Zoom, ini.MovieHeightRatio, ini.MovieElevation, ini.MovieHorizontalPosition};
}

} // namespace

PictureLayout::PictureLayout(CommandContext context, WindowServices window, Parts parts,
                             const QPointer<TMediaPlayerNew>& player, const FullScreenController& screen,
                             const HostLink& host, MovieCommands& movies, SubtitleDisplay& display,
                             WindowToolbars& toolbars)
    : m_context(context)
    , m_window(std::move(window))
    , m_parts(parts)
    , m_player(player)
    , m_screen(screen)
    , m_host(host)
    , m_movies(movies)
    , m_display(display)
    , m_toolbars(toolbars)
{
}

bool PictureLayout::movieLoaded() const
{
    return MovieLoaded(m_player);
}

// Places what lies over the picture and leaves the picture's own rectangle alone unless
// reapplyTransform is set. Nothing happens while the window closes or before the player window
// exists.
void PictureLayout::LayoutVideoWindow(bool reapplyTransform)
{
    if (m_window.closing() || !FormMP)
        return;
    TIni& ini = m_context.settings;
    // Embedded: the player window lies on the host's rectangle.
    if (m_host.PluginMode)
        m_window.placeVideoInHost();
    // The player window lies in the video panel's layout, which the windowed views and
    // full screen (the window over the whole monitor, the rest hidden) size; what follows
    // it by hand are the windows over the picture.
    if (FormMessage)
        FormMessage->UpdateLayout();
    if (FormFSProgress)
        FormFSProgress->ApplySettings();
    if (!m_window.terminating() && movieLoaded() && m_player->SourceWidth() != 0 && FormNapis1)
        FormNapis1->SetElevation(ini.SubtitlesElevation, ini.TransparentFonts);
    // Runs the stored zoom and stretch through again, with no guide lines and no pause, so that
    // the rectangle fits the present video area.
    if (reapplyTransform)
        ApplyVideoTransform(ini.Zoom, false, false, ini.MovieHeightRatio);
}

double PictureLayout::VideoFitScale() const
{
    if (!FormMP)
        return 1.0;
    // The strip is 0 because the video area already leaves the control strip out.
    return FitScale(VideoAreaSize(), 0, SourceSize(FormMP->MediaPlayerNew1));
}

// Stores the zoom and stretch, moves the picture and then lets the subtitles follow. pauseAllowed
// lets playback stop during the change and showGuides asks for guide lines and sample text; a
// quiet transform neither pauses nor draws the lines.
void PictureLayout::ApplyVideoTransform(int zoom, bool showGuides, bool pauseAllowed, double heightRatio)
{
    TIni& ini = m_context.settings;
    const bool quiet =
        m_transformQuiet || (FormControlPanel && FormControlPanel->IgnoreSliderEvents) || m_context.movie.Opening;
    // This has to come before the zoom timer starts at the end, because PauseForZoom does nothing
    // while that timer runs.
    if (pauseAllowed && !quiet)
        PauseForZoom();
    // The settings are written first because CurrentTransform reads the zoom and stretch back from
    // them.
    ini.Zoom = zoom;
    ini.MovieHeightRatio = float(heightRatio);
    if (FormMP) {
        // Painting is held off while the geometry changes, so the panel does not repaint halfway.
        FormMP->PanelVideo->setUpdatesEnabled(false);
        const QRect picture =
            PictureRect(CurrentTransform(ini), VideoAreaSize(), 0, SourceSize(FormMP->MediaPlayerNew1));
        FormMP->PanelVideo->setGeometry(picture);
        FormMP->PanelVideo->setUpdatesEnabled(true);
        if (FormNapis1) {
            RefreshSubtitleFont();
            // The sample text is asked for only when no subtitle is showing, so it cannot replace
            // a real one.
            RefreshSubtitlePosition(false, showGuides && !FormNapis1->WindowsShown);
        }
        FormMP->TimerRefreshForm->start();
        if (showGuides && ini.ShowAdditionalRectangles && !quiet)
            FormMP->DrawHelperLines(heightRatio);
    }
    // The quiet flag lasts for one transform. It is cleared only here because
    // RefreshSubtitlePosition above reads it too.
    m_transformQuiet = false;
    // Each further step of a drag starts the timer again, which puts off ZoomPauseOver until the
    // changes stop.
    m_parts.zoomTimer.start();
}

void PictureLayout::PauseForZoom()
{
    // A running timer means a change is already under way. Recording the state again would replace
    // Playing with the pause made by the first step, and the movie would not resume.
    if (m_parts.zoomTimer.isActive() || !m_context.settings.StopPlayingOnMovieResize || !movieLoaded())
        return;
    m_zoomPauseState = m_player->PlayState();
    m_parts.zoomTimer.start();
    if (m_zoomPauseState == PlayerPlayState::Playing)
        m_player->Pause();
}

// Ends a run of zoom changes: repaints, clears the guide lines and resumes a movie that
// PauseForZoom stopped.
void PictureLayout::ZoomPauseOver()
{
    m_parts.zoomTimer.stop();
    if (FormMP) {
        FormMP->update();
        FormMP->PanelVideo->update();
        if (m_context.settings.ShowAdditionalRectangles)
            FormMP->ClearHelperRects();
    }
    if (m_context.settings.StopPlayingOnMovieResize) {
        // Only a movie that was playing before the change resumes, and only if it is still open.
        if (m_zoomPauseState == PlayerPlayState::Playing && movieLoaded())
            m_player->Play();
        // -1 stands for no recorded state, so a later timer run does not start a movie that the
        // user paused.
        m_zoomPauseState = -1;
    }
}

// --- The subtitle font and place for the picture size ---------------------------------------

void PictureLayout::RefreshSubtitleFont()
{
    if (!FormNapis1)
        return;
    // The size is worked out from the chosen subtitle font, not from the labels, so repeated calls
    // do not scale an already scaled size.
    const int size = m_display.ScaledFontSize(m_parts.subtitleFont.font().pointSize());
    for (int number = 1; number <= 4; ++number) {
        SubtitleLabel* label = FormNapis1->Row(number)->LabelNapis;
        // The label's whole font is read and written back with a new size, which keeps its other
        // attributes.
        SubtitleFont font = label->subtitleFont();
        font.size = size;
        label->setSubtitleFont(font);
    }
    FormNapis1->UpdateOutline(size);
    FormNapis1->SetElevation(FormNapis1->GetElevation(), m_context.settings.TransparentFonts);
}

void PictureLayout::RefreshSubtitlePosition(bool announce, bool showSample)
{
    if (!FormNapis1)
        return;
    const TIni& ini = m_context.settings;
    // Read before the elevation is set, so the choice below rests on what was showing on entry.
    const bool shown = FormNapis1->WindowsShown;
    FormNapis1->SetElevation(ini.SubtitlesElevation, ini.TransparentFonts);
    if (announce && FormControlPanelControls) {
        m_movies.Windows().showInfo(
            LangStr[LangId::MsgFontElevation] + u' '
                + QString::number(FormControlPanelControls->KVTrackBarFontElevation->aKVTB_Position()),
            MovieMessageColour);
    }
    // With nothing on screen the example text shows the new place; with transparent fonts the
    // subtitles already up are made visible again. ApplyVideoTransform reaches only the first
    // case, since it asks for a sample only when none are shown.
    if (!m_transformQuiet && m_parts.mainTimer.isActive() && showSample) {
        if (!shown)
            m_display.ShowSubtitleText(LangStr[LangId::FontSizeExample]);
        else if (ini.TransparentFonts)
            FormNapis1->SetSubtitlesVisible(true);
    }
    if (FormControlPanel)
        FormControlPanel->TimerWlaczNapisy->start();
    if (FormControlPanelControls)
        FormControlPanelControls->KVTrackBarFont->update();
}

// --- Window sizing ----------------------------------------------------------------------------

void PictureLayout::SetVideoWindowSize(int width, int height)
{
    // Resizes the main window so that the picture area gets the given size, then fits the picture
    // into it. Sizes of 0 or less are ignored.
    if (width <= 0 || height <= 0 || !FormMP)
        return;
    QWidget& window = m_context.window;
    const QWidget* strip = FormMP->PanelControl;
    // A hidden strip takes no room. Only the compact branch adds this height; in the other one the
    // strip is already part of what surrounds the video area.
    const int stripHeight = strip->isHidden() ? 0 : strip->height();
    if (m_context.settings.CompactMode != 0) {
        // The picture covers the whole window inside its border.
        const int border = int((window.frameGeometry().width() - window.width()) * 0.5 + 0.5);
        // The title bar's height is taken off the client height. With a border of 8, a frame
        // height of 39, no strip and a picture 480 high, the client gets 480 + 16 - 39 = 457, so
        // the whole frame is 496: the picture and two borders.
        const int frameHeight = window.frameGeometry().height() - window.height();
        window.resize(width, std::max(height + stripHeight + 2 * border - frameHeight, 0));
    } else {
        // The picture area grows or shrinks; the rest of the client area (docks, status
        // bar, the control strip) stays.
        window.resize(ClientSizeForPicture(QSize(width, height), window.size(), VideoAreaSize(), 0));
    }
    ApplyVideoTransform(m_context.settings.Zoom, false, false, m_context.settings.MovieHeightRatio);
}

void PictureLayout::SizeToPicture(int numerator, int denominator)
{
    const QWidget& window = m_context.window;
    if (m_screen.FullScreen || window.isMinimized() || window.isMaximized() || !movieLoaded())
        return;
    // Multiplying before dividing matters in integers: 853 * 1 / 2 gives 426, while 1 / 2 on its
    // own would be 0.
    SetVideoWindowSize(m_player->SourceWidth() * numerator / denominator,
                       m_player->SourceHeight() * numerator / denominator);
}

void PictureLayout::UpdateZoomCommands()
{
    // The window-size items follow their conditions (a movie, the editor hidden).
    m_window.updateActionStates();
    m_toolbars.UpdateSizeConstraints();
}

void PictureLayout::WindowResized()
{
    if (m_screen.FullScreen || m_window.closing())
        return;
    QSplitter& split = m_parts.split;
    if (movieLoaded() && m_parts.editorArea.isVisible()) {
        const int area = split.height();
        const int handle = split.handleWidth();
        // The stored share is read but not rewritten, so a small window that forces the 100-pixel
        // limits does not change the split that returns when it grows. A share of 0.5 in 600 with
        // a handle of 6 gives 300 and 294.
        const int video = VideoPanelHeightForRatio(m_movies.VideoEditorRatio, area, handle);
        split.setSizes({video, std::max(area - handle - video, 0)});
    }
    LayoutVideoWindow(false);
}

void PictureLayout::WindowMoved()
{
    // The player window lies in the main window and follows it; the windows over the
    // picture are placed again.
    if (!m_screen.FullScreen)
        LayoutVideoWindow(false);
}

// The reverse of WindowResized: takes the height the panel was dragged to, limits it and keeps it
// as the share for later resizes.
void PictureLayout::SplitMoved()
{
    QSplitter& split = m_parts.split;
    if (movieLoaded()) {
        const int area = split.height();
        const int handle = split.handleWidth();
        const int video = VideoPanelHeight(m_parts.playerPanel.height(), area, handle);
        split.setSizes({video, std::max(area - handle - video, 0)});
        // The share comes from the limited height: a drag to 40 in an area of 600 becomes 100 and
        // stores about 0.167. An area of 0 leaves the old share.
        if (area > 0)
            m_movies.VideoEditorRatio = double(video) / area;
    }
    // Pausing is allowed here, so dragging the splitter can stop playback until the zoom timer
    // runs out.
    ApplyVideoTransform(m_context.settings.Zoom, false, true, m_context.settings.MovieHeightRatio);
    if (!m_screen.FullScreen)
        LayoutVideoWindow(false);
}

// Does nothing without a picture size. Otherwise the zoom goes through the control panel's slider,
// so the slider and the picture agree.
void PictureLayout::ApplyPanScan(double percent)
{
    const QSize source = FormMP ? SourceSize(FormMP->MediaPlayerNew1) : QSize();
    if (source.width() <= 0 || source.height() <= 0)
        return;
    MovieWindows& windows = m_movies.Windows();
    // Messages stay silent while the slider moves and must be let through again before the
    // pan-scan message below; a return added in between would leave them silenced.
    windows.silenceMessages(true);
    const std::optional<int> zoom =
        PanScanZoom(percent, CurrentTransform(m_context.settings), VideoAreaSize(), source, VideoFitScale());
    if (zoom && FormControlPanelControls) {
        TKVTrackBar* slider = FormControlPanelControls->KVTrackBarZoom;
        // The slider clamps and always applies, even an unchanged value.
        const int clamped = std::clamp(*zoom, slider->aKVTB_MinValue(), slider->aKVTB_MaxValue());
        // A slider already at the value is not moved; the transform is applied directly, as the
        // window or the stretch may have changed since.
        if (slider->aKVTB_Position() == clamped)
            ApplyVideoTransform(clamped, false, false, m_context.settings.MovieHeightRatio);
        else
            slider->setPos(clamped);
    }
    windows.silenceMessages(false);
    windows.showInfo(LangStr[LangId::MsgAdjustPanScan] + QStringLiteral(" (%1%)").arg(int(percent)),
                     MovieMessageColour);
}

// --- The window's handlers -------------------------------------------------------------------

void TFormTavimor::TimerZoomTimer()
{
    Picture->ZoomPauseOver();
}

void TFormTavimor::Pow50Click()
{
    // Half size: a 1280x720 movie gets a picture area of 640x360.
    Picture->SizeToPicture(1, 2);
}

void TFormTavimor::Pow100Click()
{
    Picture->SizeToPicture(1, 1);
}

void TFormTavimor::Pow200Click()
{
    Picture->SizeToPicture(2, 1);
}

void TFormTavimor::FormResize()
{
    if (Picture) // made with the window's commands
        Picture->WindowResized();
}

void TFormTavimor::WMMove()
{
    // Move events can arrive before the picture layout is made.
    if (Picture)
        Picture->WindowMoved();
}

void TFormTavimor::SplitterMoved()
{
    Picture->SplitMoved();
}

// The Transformations menu: reset, 16:9 and fit to 4:3 are the control panel's; pan-scan
// is the picture's.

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

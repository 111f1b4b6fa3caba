// Commands that opening and closing a movie and the main timer call, which other parts
// of the program build. Until they exist these do nothing, or only the part the movie
// needs now (the picture's size and place, the playing speed, stay on top).
#include "mainwindow/formtavimor.h"

#include "language/langstr.h"
#include "mainwindow/moviecommands.h"
#include "mainwindow/moviewindows.h"
#include "platform/services.h"
#include "platform/windowcontrol.h"
#include "playback/formcontrolpanel.h"
#include "playback/formmp.h"
#include "playback/mediaplayernew.h"
#include "settings/tappinfo.h"

#include <algorithm>
#include <cmath>

void TFormTavimor::LayoutVideoWindow(bool reapplyTransform)
{
    // The player window lies in the video panel's layout until the video layout is
    // built; only the picture is placed.
    if (reapplyTransform)
        ApplyVideoTransform(Ini.Zoom, false, false, Ini.MovieHeightRatio);
}

double TFormTavimor::VideoFitScale() const
{
    const TMediaPlayerNew* player = FormMP ? FormMP->MediaPlayerNew1 : nullptr;
    if (!player || player->OpenState() == 0 || player->SourceWidth() == 0)
        return 1.0;
    const int strip = FormMP->PanelControl->isHidden() ? 0 : FormMP->PanelControl->height();
    const double byWidth = double(FormMP->width()) / player->SourceWidth();
    const double byHeight =
        player->SourceHeight() > 0 ? double(FormMP->height() - strip) / player->SourceHeight() : byWidth;
    return std::min(byWidth, byHeight);
}

void TFormTavimor::ApplyVideoTransform(int zoom, bool showGuides, bool, double heightRatio)
{
    Ini.Zoom = zoom;
    Ini.MovieHeightRatio = float(heightRatio);
    if (!FormMP)
        return;
    const TMediaPlayerNew* player = FormMP->MediaPlayerNew1;
    const double fit = VideoFitScale();
    const int z = zoom < 0 ? zoom / 2 : zoom; // halved toward zero when negative
    const double factor = (z + 100) * 0.01;
    const int width = int(fit * player->SourceWidth() * factor);
    const int height = int(heightRatio * fit * player->SourceHeight() * factor);
    const QWidget* area = FormMP->PanelVideoMP;
    const int left = (area->width() - width) / 2 + int(Ini.MovieHorizontalPosition * fit / 2);
    const int top = (area->height() - height) / 2 - int(Ini.MovieElevation * fit / 2);
    FormMP->PanelVideo->setGeometry(left, top, width, height);
    if (showGuides && Ini.ShowAdditionalRectangles && !TransformQuiet && !FormControlPanel->SlidersQuiet)
        FormMP->DrawHelperLines(heightRatio);
}

void TFormTavimor::SetPlaybackRate(bool, double rate)
{
    // The speed slider and the announcement come with the slider panel.
    if (!Player || Player->OpenState() == 0 || !std::isfinite(rate))
        return;
    Player->SetRate(std::clamp(rate, 0.2, 2.0));
    Ini.VideoPlayingSpeed = Player->Rate();
}

void TFormTavimor::Pow100Click()
{
    // The window sizes come with the sizing commands.
}

void TFormTavimor::FormResize()
{
    // The layout follows the window by itself until the sizing commands are built.
}

void TFormTavimor::EnableEditorCommands(bool)
{
    // The editing commands' items are not built yet.
}

void TFormTavimor::UpdateZoomCommands()
{
    // The window-size items are not built yet.
}

void TFormTavimor::ShowMouseCursor()
{
    // The cursor is never hidden until full screen is built.
}

void TFormTavimor::HideMouseCursor()
{
    // The cursor is never hidden until full screen is built.
}

void TFormTavimor::SetStayOnTop(bool on)
{
    // The menu and toolbar items come with the stay-on-top command.
    Ini.isStayOnTop = on;
    AppInfo->StayOnTop = on;
    for (const char* name : {"TBXStayOnTop", "TBXTBStayOnTop"})
        Movies().setControlChecked(MovieWindow::Main, QLatin1String(name), on);
    Platform().windows->setTopmost(this, on);
    Movies().showInfo(LangStr[on ? LangId::MsgStayOnTopOn : LangId::MsgStayOnTopOff], MovieMessageColour);
}

bool TFormTavimor::HasMatchingSubtitles(const QString&)
{
    return false; // the subtitle candidate finder is not built yet
}

void TFormTavimor::BuildMovieInfo()
{
    // The movie-information line comes with saving subtitle files.
}

void TFormTavimor::SendToHost(int, qint64)
{
    // Remote control by the host is not built yet.
}

// Placing the player window and sizing the picture in it.
#include "mainwindow/formtavimor.h"

#include "playback/formcontrolpanel.h"
#include "playback/formfsprogress.h"
#include "playback/formmp.h"
#include "playback/mediaplayernew.h"

#include <algorithm>

void TFormTavimor::LayoutVideoWindow(bool reapplyTransform)
{
    // The player window lies in the video panel's layout; only the picture is placed.
    if (reapplyTransform)
        ApplyVideoTransform(Ini.Zoom, false, false, Ini.MovieHeightRatio);
    // The time display keeps its place and size relative to the player window.
    if (FormFSProgress)
        FormFSProgress->ApplySettings();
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
    if (showGuides && Ini.ShowAdditionalRectangles && !TransformQuiet && !FormControlPanel->IgnoreSliderEvents)
        FormMP->DrawHelperLines(heightRatio);
}

// The slider panel.
#include "playback/formcontrolpanelcontrols.h"

#include "playback/kvtrackbar.h"

TFormControlPanelControls* FormControlPanelControls = nullptr;

TFormControlPanelControls::TFormControlPanelControls(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("FormControlPanelControls"));
    const auto slider = [this](const char* name, int minimum, int maximum, int position) {
        auto* bar = new TKVTrackBar(this);
        bar->setObjectName(QLatin1String(name));
        bar->setMinValue(minimum);
        bar->setMaxValue(maximum);
        bar->setPos(position);
        bar->setAlwaysRaiseOnChangeEvent(true);
        return bar;
    };
    KVTrackBarZoom = slider("KVTrackBarZoom", -150, 150, 0);
    KVTrackBarMovieHeightRatio = slider("KVTrackBarMovieHeightRatio", 10, 190, 100);
    KVTrackBarMovieElevation = slider("KVTrackBarMovieElevation", -251, 250, 0);
    KVTrackBarMovieHorizonPos = slider("KVTrackBarMovieHorizonPos", -251, 250, 0);
    KVTrackBarFont = slider("KVTrackBarFont", 10, 72, 10);
    KVTrackBarFontElevation = slider("KVTrackBarFontElevation", -350, 350, 0);
    KVTrackBarSubtitlesWidth = slider("KVTrackBarSubtitlesWidth", 50, 100, 100);
}

void TFormControlPanelControls::SetSliderPositions(int, int, int, int, int, int)
{
    // The slider window has no sliders yet.
}

void TFormControlPanelControls::SetZoomPosition(int)
{
    // The slider window has no sliders yet.
}

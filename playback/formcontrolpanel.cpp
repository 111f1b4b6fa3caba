// The full-screen control panel and its slider window.
#include "playback/formcontrolpanel.h"

#include "playback/kvtrackbar.h"

#include <QAction>

TFormControlPanel* FormControlPanel = nullptr;
TFormControlPanelControls* FormControlPanelControls = nullptr;

TFormControlPanel::TFormControlPanel(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("FormControlPanel"));
    TBXItemRepeat = new QAction(QStringLiteral("Powtarzaj"), this);
    TBXItemRepeat->setObjectName(QStringLiteral("TBXItemRepeat"));
    TBXItemRepeat->setCheckable(true);
}

void TFormControlPanel::ApplyMute(bool)
{
    // The panel has no sound controls yet.
}

void TFormControlPanel::SetVolume(int, int, int)
{
    // The panel has no sound controls yet.
}

void TFormControlPanel::SetBalance(int, int, int)
{
    // The panel has no sound controls yet.
}

void TFormControlPanel::SpeedButtonRepeatClick()
{
    // The panel's repeat button does not announce or mirror its state yet.
}

void TFormControlPanel::SetContinueFile(bool)
{
    // The panel's folder items do not mirror the state yet.
}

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

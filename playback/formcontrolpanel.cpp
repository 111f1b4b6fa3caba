// The full-screen control panel and its slider window.
#include "playback/formcontrolpanel.h"

TFormControlPanel* FormControlPanel = nullptr;
TFormControlPanelControls* FormControlPanelControls = nullptr;

TFormControlPanel::TFormControlPanel(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("FormControlPanel"));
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

TFormControlPanelControls::TFormControlPanelControls(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("FormControlPanelControls"));
}

void TFormControlPanelControls::SetSliderPositions(int, int, int, int, int, int)
{
    // The slider window has no sliders yet.
}

void TFormControlPanelControls::SetZoomPosition(int)
{
    // The slider window has no sliders yet.
}

// The full-screen control panel.
#include "playback/formcontrolpanel.h"

#include <QAction>

TFormControlPanel* FormControlPanel = nullptr;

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

// The full-screen control panel.
#include "playback/formcontrolpanel.h"

#include "playback/formmp.h"
#include "playback/kvtrackbar.h"
#include "playback/mediaplayernew.h"
#include "settings/tini.h"

#include <QAction>
#include <algorithm>
#include <cmath>

TFormControlPanel* FormControlPanel = nullptr;

TFormControlPanel::TFormControlPanel(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("FormControlPanel"));
    TBXItemRepeat = new QAction(QStringLiteral("Powtarzaj"), this);
    TBXItemRepeat->setObjectName(QStringLiteral("TBXItemRepeat"));
    TBXItemRepeat->setCheckable(true);

    // The main window sets these check marks itself: a click's own change is put back.
    const auto button = [this](const char* name, const QString& caption, void (TFormControlPanel::*click)()) {
        auto* action = new QAction(caption, this);
        action->setObjectName(QLatin1String(name));
        action->setCheckable(true);
        connect(action, &QAction::triggered, this, [this, action, click] {
            action->setChecked(!action->isChecked());
            (this->*click)();
        });
        return action;
    };
    TBXItemSpeak = button("TBXItemSpeak", QStringLiteral("Lektor napisów"), &TFormControlPanel::TBXItemSpeakClick);
    TBXItemSpeak->setEnabled(false);
    TBXTBShDown = button("TBXTBShDown", QStringLiteral("Wyłącz komputer po zakończeniu filmu"),
                         &TFormControlPanel::SpeedButtonShDownClick);
    TBXTBShDownTime = button("TBXTBShDownTime", QStringLiteral("Wyłącznik czasowy komputera"),
                             &TFormControlPanel::SpeedButtonTimeShDownClick);
}

namespace {

// The player the sound operations drive: the player window's control.
TMediaPlayerNew* soundPlayer() { return FormMP ? FormMP->MediaPlayerNew1 : nullptr; }

// A slider position squared into the player's units, keeping its sign: -100..100 spans
// -10000..10000.
int squaredPosition(int position)
{
    const int v = std::clamp(position, -101, 101);
    return std::clamp(v * std::abs(v), -10000, 10000);
}

// The slider position of a player value: the truncated square root, with its sign.
int positionOf(int playerValue)
{
    const int p = int(std::sqrt(double(std::abs(playerValue))));
    return playerValue < 0 ? -p : p;
}

} // namespace

void TFormControlPanel::ApplyMute(bool toggle)
{
    const bool muted = Settings ? Settings->VolumeMute : false;
    SetMute(toggle ? !muted : muted, toggle);
}

void TFormControlPanel::SetMute(bool value, bool)
{
    // Seam: filled by the slider panel (its volume pictures and the announcement).
    if (Settings)
        Settings->VolumeMute = value;
    if (FormMP) {
        FormMP->TBXItemVolume1->setChecked(value);
        FormMP->TBXItemVolume2->setChecked(value);
    }
    if (TMediaPlayerNew* player = soundPlayer())
        player->SetMute(value);
}

int TFormControlPanel::GetVolumePosition() const
{
    const TMediaPlayerNew* player = soundPlayer();
    return player ? std::clamp(positionOf(player->Volume()), -10000, 0) : 0;
}

int TFormControlPanel::GetBalancePosition() const
{
    const TMediaPlayerNew* player = soundPlayer();
    return player ? positionOf(player->Balance()) : 0;
}

void TFormControlPanel::SetVolume(int value, int, int mode)
{
    // Seam: filled by the slider panel (its disabled volume slider stops this, its slider
    // follows, the change is announced).
    TMediaPlayerNew* player = soundPlayer();
    if (!player)
        return;
    player->SetVolume(squaredPosition(std::min(value, 0)));
    const int position = GetVolumePosition();
    if (Settings)
        Settings->Volume = position;
    if (mode != 1) {
        FormMP->KVTrackBarVolume->setPos(position); // raises no change event
        FormMP->KVTrackBarVolume->update();
    }
}

void TFormControlPanel::SetBalance(int value, int, int)
{
    // Seam: filled by the slider panel (its balance slider stops this when disabled and
    // follows otherwise; the change is announced).
    TMediaPlayerNew* player = soundPlayer();
    if (!player)
        return;
    player->SetBalance(squaredPosition(value));
    if (Settings)
        Settings->VolumeBalance = GetBalancePosition();
}

void TFormControlPanel::SpeedButtonRepeatClick()
{
    // The panel's repeat button does not announce or mirror its state yet.
}

void TFormControlPanel::SetContinueFile(bool)
{
    // The panel's folder items do not mirror the state yet.
}

// The slider settings: volume, balance and mute, the playing speed, the picture's zoom,
// stretch, elevation and shift, and the subtitles' font size, elevation and width. One
// operation of the control panel applies and announces each value, whoever moved it.
#include "playback/formcontrolpanel.h"

#include "language/langstr.h"
#include "playback/audiostreams.h"
#include "playback/formcontrolpanelcontrols.h"
#include "playback/formmessage.h"
#include "playback/formmp.h"
#include "playback/formnapis.h"
#include "playback/kvtrackbar.h"
#include "playback/mediaplayernew.h"
#include "settings/tini.h"

#include <QAction>
#include <algorithm>
#include <cmath>

namespace {

// Colour of every announcement of a changed value.
constexpr TColor ValueColour = 0xFFFF00;

// The signed square of a slider position, and the position back from a player value.
int signedSquare(int position) { return position < 0 ? -(position * position) : position * position; }
int signedRoot(int value)
{
    // The cast cuts the fraction off, so values that are not squares move toward zero: -50 gives
    // -7. The root is taken of the absolute value and the sign put back afterwards.
    const int root = int(std::sqrt(double(std::abs(value))));
    return value < 0 ? -root : root;
}

QString number(int value) { return QString::number(value); }

} // namespace

// The pointer to member names which slider is wanted, so callers need not test the panel's form
// themselves. The result is null while that form does not exist, and every caller has to check it.
TKVTrackBar* TFormControlPanel::sliderPanelSlider(TKVTrackBar* TFormControlPanelControls::*slider) const
{
    return FormControlPanelControls ? FormControlPanelControls->*slider : nullptr;
}

void TFormControlPanel::announce(const QString& text) const
{
    if (FormMessage)
        FormMessage->ShowInfo(text, ValueColour, 0);
}

// --- Volume, balance, mute ------------------------------------------------------------------

int TFormControlPanel::GetVolumePosition() const
{
    const TMediaPlayerNew* player = host_ ? host_->player() : nullptr;
    if (!player)
        return 0;
    // Undoes the squaring of SetVolume: a player volume of -2500 gives the position -50. Without a
    // player the result is 0, which is also the position of full volume.
    return std::clamp(-signedRoot(-player->Volume()), -10000, 0);
}

// The origin tells which slider the change came from: 1 leaves the player window's slider alone, 2
// the panel's, and any other value sets both. A disabled panel slider or a missing player stops
// the whole change, so neither the settings nor the message are touched.
void TFormControlPanel::SetVolume(int position, int origin)
{
    TKVTrackBar* panelSlider = sliderPanelSlider(&TFormControlPanelControls::KVTrackBarVolume);
    TMediaPlayerNew* player = host_ ? host_->player() : nullptr;
    if ((panelSlider && !panelSlider->isEnabled()) || !player)
        return;
    position = std::min(position, 0);
    // Positions run from -100 to 0 and are squared for the player: -50 becomes -2500, and -100 or
    // less ends at -10000.
    player->SetVolume(std::max(-(position * position), -10000));
    // Read back from the player, so the settings, the sliders and the message carry the value it
    // reports and not the one asked for.
    const int shown = GetVolumePosition();
    TIni& ini = host_->ini();
    ini.Volume = shown;
    TKVTrackBar* playerSlider = FormMP ? FormMP->KVTrackBarVolume : nullptr;
    if (origin != 1 && playerSlider)
        playerSlider->setPos(shown);
    if (origin != 2 && panelSlider)
        panelSlider->setPos(shown);
    // Before the message table is loaded at start, volume changes are silent.
    if (!LangStr[LangId::MsgBalance].isEmpty()) {
        // The position is an offset from 100 %: -50 is announced as 50 %. While muted, the mute
        // text stands on a line above it.
        QString text = LangStr[LangId::MsgVolume] + u' ' + number(shown + 100) + u'%';
        if (ini.VolumeMute)
            text = LangStr[LangId::MsgMute] + u'\n' + text;
        announce(text);
    }
    // This also repaints the slider whose setPos was left out because the change came from it.
    for (TKVTrackBar* slider : {playerSlider, panelSlider})
        if (slider)
            slider->update();
}

int TFormControlPanel::GetBalancePosition() const
{
    const TMediaPlayerNew* player = host_ ? host_->player() : nullptr;
    return player ? std::clamp(signedRoot(player->Balance()), -10000, 10000) : 0;
}

// Works as SetVolume does, but with a signed value and only the panel's slider to keep in step;
// origin 2 means that slider made the change.
void TFormControlPanel::SetBalance(int position, int origin)
{
    TKVTrackBar* panelSlider = sliderPanelSlider(&TFormControlPanelControls::KVTrackBarBalance);
    TMediaPlayerNew* player = host_ ? host_->player() : nullptr;
    if ((panelSlider && !panelSlider->isEnabled()) || !player)
        return;
    // Limited before squaring, so the player gets at most 10000 either way: 30 becomes 900 and -30
    // becomes -900.
    position = std::clamp(position, -100, 100);
    player->SetBalance(std::clamp(signedSquare(position), -10000, 10000));
    const int shown = GetBalancePosition();
    TIni& ini = host_->ini();
    ini.VolumeBalance = shown;
    if (origin != 2 && panelSlider)
        panelSlider->setPos(shown);
    if (!LangStr[LangId::MsgBalance].isEmpty()) {
        QString text = LangStr[LangId::MsgBalance] + u' ' + number(shown) + u'%';
        if (ini.VolumeMute)
            text = LangStr[LangId::MsgMute] + u'\n' + text;
        announce(text);
    }
    if (panelSlider)
        panelSlider->update();
}

// The setting, the menu items and the icons follow the mute state even when no player exists; only
// the last step needs one. The icons are also told whether the player has sound streams.
void TFormControlPanel::SetMute(bool mute, bool announceIt)
{
    TMediaPlayerNew* player = host_ ? host_->player() : nullptr;
    const bool streams = player && !SoundStreams(*player).isEmpty();
    if (host_)
        host_->ini().VolumeMute = mute;
    if (FormMP) {
        for (QAction* item : {FormMP->TBXItemVolume1, FormMP->TBXItemVolume2})
            if (item) {
                // Qt lets only a checkable action be checked, so this has to come before
                // setChecked.
                item->setCheckable(true);
                item->setChecked(mute);
            }
    }
    if (FormControlPanelControls)
        FormControlPanelControls->UpdateVolumeIcons(mute, streams);
    if (player)
        player->SetMute(mute);
    if (!announceIt)
        return;
    if (mute)
        announce(LangStr[LangId::MsgMute]);
    else
        announce(LangStr[LangId::MsgVolume] + u' ' + number(GetVolumePosition() + 100) + u'%');
}

// With toggle the stored state is flipped and announced. Without it the stored state is applied
// again silently, which brings the player and the controls in line with the settings.
void TFormControlPanel::ApplyMute(bool toggle)
{
    if (!host_)
        return;
    const bool stored = host_->ini().VolumeMute;
    if (toggle)
        SetMute(!stored, true);
    else
        SetMute(stored, false);
}

void TFormControlPanel::ApplyVolumeSlider()
{
    // Origin 2 keeps SetVolume from setting the very slider the position was just read from.
    if (TKVTrackBar* slider = sliderPanelSlider(&TFormControlPanelControls::KVTrackBarVolume))
        SetVolume(slider->aKVTB_Position(), 2);
}

void TFormControlPanel::ApplyBalanceSlider()
{
    if (TKVTrackBar* slider = sliderPanelSlider(&TFormControlPanelControls::KVTrackBarBalance))
        SetBalance(slider->aKVTB_Position(), 2);
}

// --- Speed and picture ----------------------------------------------------------------------

void TFormControlPanel::ApplySpeed()
{
    // The slider counts in thousandths: position 1500 gives the rate 1.5.
    if (TKVTrackBar* slider = sliderPanelSlider(&TFormControlPanelControls::KVTrackBarSpeed); slider && host_)
        host_->setPlaybackRate(slider->aKVTB_Position() * 0.001);
}

void TFormControlPanel::ApplyZoom()
{
    TKVTrackBar* slider = sliderPanelSlider(&TFormControlPanelControls::KVTrackBarZoom);
    if (!slider || !host_)
        return;
    const int position = slider->aKVTB_Position();
    // The zoom is not written to the settings here, since applyVideoTransform stores it along with
    // the height ratio, which is passed on unchanged.
    host_->applyVideoTransform(position, true, true, host_->ini().MovieHeightRatio);
    // Position 50 is announced as 150 %, but -50 as 75 % and -51 also as 75 %. Only the message
    // uses this value; the picture gets the full position.
    const int shown = position < 0 ? position / 2 : position; // halved toward zero below 100 %
    announce(LangStr[LangId::MsgZoom] + u' ' + number(shown + 100) + u'%');
    slider->update();
}

void TFormControlPanel::ApplyHeightRatio()
{
    TKVTrackBar* slider = sliderPanelSlider(&TFormControlPanelControls::KVTrackBarMovieHeightRatio);
    if (!slider || !host_)
        return;
    const int position = slider->aKVTB_Position();
    // The slider holds percent, the transform a factor: 134 becomes 1.34. The stored zoom is
    // passed along so that it stays as it was.
    host_->applyVideoTransform(host_->ini().Zoom, true, true, position * 0.01);
    announce(LangStr[LangId::MsgMovieHeightStretch] + u' ' + number(position) + u'%');
    slider->update();
}

// The movie's elevation or horizontal shift from its slider; both announce the two values.
void TFormControlPanel::applyPicturePlace(TKVTrackBar* TFormControlPanelControls::*sliderMember, int TIni::*value)
{
    TKVTrackBar* slider = sliderPanelSlider(sliderMember);
    if (!slider || !host_)
        return;
    TIni& ini = host_->ini();
    // Has to be stored first: applyVideoTransform takes no elevation or shift as an argument, and
    // the message reads both values from the settings.
    ini.*value = slider->aKVTB_Position();
    host_->applyVideoTransform(ini.Zoom, true, true, ini.MovieHeightRatio);
    announce(LangStr[LangId::MsgMovieElevation] + u' ' + number(ini.MovieElevation) + u'\n' +
             LangStr[LangId::MsgMovieHorizonPos] + u' ' + number(ini.MovieHorizontalPosition));
    slider->update();
}

void TFormControlPanel::ApplyMovieElevation() { applyPicturePlace(&TFormControlPanelControls::KVTrackBarMovieElevation, &TIni::MovieElevation); }

void TFormControlPanel::ApplyMovieShift()
{
    applyPicturePlace(&TFormControlPanelControls::KVTrackBarMovieHorizonPos, &TIni::MovieHorizontalPosition);
}

void TFormControlPanel::Set16To9()
{
    TKVTrackBar* slider = sliderPanelSlider(&TFormControlPanelControls::KVTrackBarMovieHeightRatio);
    // EnableCount is lowered while the slider is set and raised again before the closing
    // announcement. The two steps must stay paired, with no return between them.
    if (FormMessage)
        FormMessage->EnableCount -= 1;
    if (slider)
        slider->setPos(134);
    if (FormMessage)
        FormMessage->EnableCount += 1;
    announce(LangStr[LangId::MsgAdjust169]);
}

void TFormControlPanel::FitToPicture()
{
    const TMediaPlayerNew* player = host_ ? host_->player() : nullptr;
    // The source height divides below, so a movie without a known picture size changes nothing.
    // Leaving here also comes before EnableCount is lowered.
    if (!player || player->SourceWidth() == 0 || player->SourceHeight() == 0)
        return;
    // A 1920 x 1080 source gets the stretch 0.75 * 1920 / 1080 * 100, cut to 133; a 640 x 480 one
    // is 4:3 already and gets 100.
    const double width = player->SourceWidth();
    const double height = player->SourceHeight();
    if (FormMessage)
        FormMessage->EnableCount -= 1;
    for (auto member : {&TFormControlPanelControls::KVTrackBarMovieElevation,
                        &TFormControlPanelControls::KVTrackBarMovieHorizonPos})
        if (TKVTrackBar* slider = sliderPanelSlider(member))
            slider->setPos(0);
    // The stretch that gives the picture a 4:3 shape.
    if (TKVTrackBar* slider = sliderPanelSlider(&TFormControlPanelControls::KVTrackBarMovieHeightRatio))
        slider->setPos(int((0.75 * width / height) * 100));
    // Runs after elevation, shift and stretch are set, and still before EnableCount is raised
    // again.
    run(PanelCommand::PanScan);
    if (FormMessage)
        FormMessage->EnableCount += 1;
    announce(LangStr[LangId::MsgAdjust43]);
}

// --- Subtitles ------------------------------------------------------------------------------

void TFormControlPanel::previewSubtitles(bool windowsShown)
{
    // Gives the user something to judge the change by: the subtitle windows when they are in use,
    // otherwise a sample text. TimerWlaczNapisyTimer ends either preview.
    if (windowsShown) {
        if (FormNapis1)
            FormNapis1->SetSubtitlesVisible(true);
    } else if (host_) {
        host_->showSubtitleText(LangStr[LangId::FontSizeExample]);
    }
}

void TFormControlPanel::restartPreviewTimer()
{
    // Each further change starts the wait over, so the preview stays while a slider is being
    // moved.
    TimerWlaczNapisy->stop();
    TimerWlaczNapisy->start();
}

void TFormControlPanel::ApplyFontSlider(QObject* sender)
{
    if (!host_)
        return;
    // Taken before the size or elevation is applied, so the preview goes by the state the windows
    // had when the slider moved.
    const bool windowsShown = FormNapis1 && FormNapis1->WindowsShown;
    // A sender that is not a slider skips the change and the preview and only restarts the timer.
    // A slider other than the two below changes no value but still shows the preview.
    if (auto* slider = qobject_cast<TKVTrackBar*>(sender)) {
        const int position = slider->aKVTB_Position();
        if (FormControlPanelControls && slider == FormControlPanelControls->KVTrackBarFont) {
            announce(LangStr[LangId::MsgFontSize] + u' ' + number(position));
            host_->setSubtitleFontSize(position);
        } else if (FormControlPanelControls && slider == FormControlPanelControls->KVTrackBarFontElevation) {
            TIni& ini = host_->ini();
            ini.SubtitlesElevation = position;
            announce(LangStr[LangId::MsgFontElevation] + u' ' + number(position));
            if (FormNapis1)
                FormNapis1->SetElevation(ini.SubtitlesElevation, ini.TransparentFonts);
        }
        previewSubtitles(windowsShown);
    }
    restartPreviewTimer();
    if (TKVTrackBar* font = sliderPanelSlider(&TFormControlPanelControls::KVTrackBarFont))
        font->update();
}

void TFormControlPanel::ApplySubtitleWidth()
{
    TKVTrackBar* slider = sliderPanelSlider(&TFormControlPanelControls::KVTrackBarSubtitlesWidth);
    if (!slider || !host_)
        return;
    TIni& ini = host_->ini();
    // Stored before the preview and the frame are drawn.
    ini.SubtitlesWidth = slider->aKVTB_Position();
    announce(LangStr[LangId::MsgSubtitlesWidth] + u' ' + number(ini.SubtitlesWidth) + u'%');
    previewSubtitles(FormNapis1 && FormNapis1->WindowsShown);
    restartPreviewTimer();
    slider->update();
    if (ini.ShowAdditionalRectangles && FormMP)
        FormMP->DrawSubtitlesFrame(true);
}

void TFormControlPanel::TimerWlaczNapisyTimer()
{
    // Stopped first, so one start gives one run. The subtitles are then hidden and the host looks
    // up the one for the current position, which ends the preview.
    TimerWlaczNapisy->stop();
    if (FormNapis1)
        FormNapis1->SetSubtitlesVisible(false);
    if (host_)
        host_->resyncSubtitles();
}

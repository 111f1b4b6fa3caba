// The slider panel's host.
#include "mainwindow/sliderpanelhost.h"

#include "language/langstr.h"
#include "mainwindow/formtavimor.h"
#include "playback/formcontrolpanel.h"
#include "playback/formcontrolpanelcontrols.h"
#include "playback/formmessage.h"
#include "playback/formmp.h"
#include "playback/formnapis.h"
#include "playback/kvtrackbar.h"
#include "playback/mediaplayernew.h"
#include "settings/tappinfo.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QWheelEvent>
#include <cmath>

namespace {

class MainWindowSliderPanelHost final : public QObject, public SliderPanelHost {
public:
    MainWindowSliderPanelHost(TFormTavimor& main, TFormControlPanelControls& panel)
        : QObject(&panel)
        , main_(main)
        , panel_(panel)
    {
    }

    bool ignoreSliderEvents() const override { return FormControlPanel && FormControlPanel->IgnoreSliderEvents; }
    void setIgnoreSliderEvents(bool ignore) override
    {
        if (FormControlPanel)
            FormControlPanel->IgnoreSliderEvents = ignore;
    }

    // The control panel's slider operations also announce each value and preview the
    // subtitle sliders; until they exist the value reaches the picture and the subtitles
    // here.
    void applyVolumeSlider() override
    {
        if (FormControlPanel)
            FormControlPanel->SetVolume(panel_.KVTrackBarVolume->aKVTB_Position(), 0, 2);
    }
    void applyBalanceSlider() override
    {
        if (FormControlPanel)
            FormControlPanel->SetBalance(panel_.KVTrackBarBalance->aKVTB_Position(), 0, 2);
    }
    void applySpeed() override { main_.SetPlaybackRate(true, panel_.KVTrackBarSpeed->aKVTB_Position() * 0.001); }
    void applyZoom() override
    {
        main_.ApplyVideoTransform(panel_.KVTrackBarZoom->aKVTB_Position(), true, true, main_.Ini.MovieHeightRatio);
    }
    void applyHeightRatio() override
    {
        main_.ApplyVideoTransform(main_.Ini.Zoom, true, true, panel_.KVTrackBarMovieHeightRatio->aKVTB_Position() * 0.01);
    }
    void applyMovieElevation() override
    {
        main_.Ini.MovieElevation = panel_.KVTrackBarMovieElevation->aKVTB_Position();
        main_.ApplyVideoTransform(main_.Ini.Zoom, true, true, main_.Ini.MovieHeightRatio);
    }
    void applyMovieShift() override
    {
        main_.Ini.MovieHorizontalPosition = panel_.KVTrackBarMovieHorizonPos->aKVTB_Position();
        main_.ApplyVideoTransform(main_.Ini.Zoom, true, true, main_.Ini.MovieHeightRatio);
    }
    void applyFontSlider(QObject* sender) override
    {
        if (sender == panel_.KVTrackBarFont) {
            QFont font = main_.LabelSubFnt->font();
            font.setPointSize(panel_.KVTrackBarFont->aKVTB_Position());
            main_.LabelSubFnt->setFont(font);
            main_.ApplySubtitleFont();
        } else if (sender == panel_.KVTrackBarFontElevation) {
            main_.Ini.SubtitlesElevation = panel_.KVTrackBarFontElevation->aKVTB_Position();
            if (FormNapis1)
                FormNapis1->SetElevation(main_.Ini.SubtitlesElevation, main_.Ini.TransparentFonts);
        }
        panel_.KVTrackBarFont->update();
    }
    void applySubtitleWidth() override
    {
        main_.Ini.SubtitlesWidth = panel_.KVTrackBarSubtitlesWidth->aKVTB_Position();
        if (FormNapis1 && FormNapis1->WindowsShown)
            FormNapis1->SetSubtitlesVisible(true);
    }
    void setBalance(int position) override
    {
        if (FormControlPanel)
            FormControlPanel->SetBalance(position, 0, 0);
    }
    void set16To9() override
    {
        silenced([this] { panel_.KVTrackBarMovieHeightRatio->setPos(134); });
        announce(LangStr[LangId::MsgAdjust169]);
    }
    void fitToPicture() override
    {
        const TMediaPlayerNew* player = main_.Player;
        if (!player || player->SourceWidth() == 0 || player->SourceHeight() == 0)
            return;
        const double ratio = 0.75 * player->SourceWidth() / player->SourceHeight() * 100;
        silenced([this, ratio] {
            panel_.KVTrackBarMovieElevation->setPos(0);
            panel_.KVTrackBarMovieHorizonPos->setPos(0);
            panel_.KVTrackBarMovieHeightRatio->setPos(int(std::trunc(ratio)));
            // Seam: filled by the pan-scan command (zoom that fills the window).
        });
        announce(LangStr[LangId::MsgAdjust43]);
    }
    void applyMute(bool toggle) override
    {
        if (FormControlPanel)
            FormControlPanel->ApplyMute(toggle);
    }
    bool muted() const override { return main_.Ini.VolumeMute; }
    bool movieHasStreams() const override { return main_.isMovieLoaded() && main_.Player->StreamCount() > 0; }
    QMenu* audioStreamMenu() override { return main_.AudioStreams.submenu; }

    void removeTransformations() override
    {
        silenced([this] {
            panel_.SpeedButtonZoom0Click();
            panel_.SpeedButtonMovieHeightRatio1Click();
            panel_.SpeedButtonMovieElevationCenterClick();
            panel_.SpeedButtonMovieHorizonPosCenterClick();
            main_.SetPlaybackRate(false, 1.0);
        });
        announce(LangStr[LangId::MsgTransformCleared]);
    }
    void saveVideoSettingsAsDefault() override { main_.Zapiszustawieniawideojakodomylne1Click(); }

    void uncheckSlidersItem() override
    {
        if (QAction* item = FormControlPanel ? FormControlPanel->findChild<QAction*>(QStringLiteral("TBXItemSliders"))
                                             : nullptr)
            item->setChecked(false);
    }
    bool panelBlocked() const override
    {
        return false; // Seam: filled by the control panel's block button.
    }
    bool fullScreen() const override { return main_.FullScreen; }
    QRect fullScreenMonitor() const override
    {
        return {AppInfo->MonitorLeft, AppInfo->MonitorTop, AppInfo->MonitorWidth, AppInfo->MonitorHeight};
    }
    void countVisiblePanel(int change) override { AppInfo->VisiblePanelCount += change; }

    void beginMove(QPoint point) override { grab_ = point - panel_.pos(); }
    void moveWindow(QWidget* window, QPoint point) override
    {
        // Seam: filled by the docking engine, which also snaps the window to the others.
        window->move(point - grab_);
    }
    void endMove(QWidget*) override {}

    void key(QKeyEvent* event) override { main_.HandleHotKey(event); }
    void wheel(QWheelEvent* event) override { main_.HandleMouseWheel(event->angleDelta().y()); }

private:
    template <typename Steps>
    void silenced(Steps steps)
    {
        if (FormMessage)
            FormMessage->EnableCount -= 1;
        steps();
        if (FormMessage)
            FormMessage->EnableCount += 1;
    }
    static void announce(const QString& text)
    {
        if (FormMessage)
            FormMessage->ShowInfo(text, 0xFFFF00, 0);
    }

    TFormTavimor& main_;
    TFormControlPanelControls& panel_;
    QPoint grab_;
};

} // namespace

SliderPanelHost* CreateMainWindowSliderPanelHost(TFormTavimor& main, TFormControlPanelControls& panel)
{
    return new MainWindowSliderPanelHost(main, panel);
}

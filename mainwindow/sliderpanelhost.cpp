// The slider panel's host.
#include "mainwindow/sliderpanelhost.h"

#include "language/langstr.h"
#include "mainwindow/formtavimor.h"
#include "mainwindow/mainwindowports.h"
#include "playback/audiostreams.h"
#include "playback/dockingengine.h"
#include "playback/formcontrolpanel.h"
#include "playback/formcontrolpanelcontrols.h"
#include "playback/formmp.h"
#include "playback/formnapis.h"
#include "playback/kvtrackbar.h"
#include "playback/mediaplayernew.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <cmath>

namespace {

// Passes the slider panel's requests on to the control panel, the main window or the docking
// engine, and keeps no setting of its own. Most value changes go straight to FormControlPanel,
// which must therefore exist whenever the slider panel makes such a call. Removing the
// transformations works the other way round and runs the panel's own button handlers. A drag goes
// through beginMove, moveWindow and endMove in that order; the grab offset taken at the start
// places the window when there is no docking engine.
class MainWindowSliderPanelHost final : public QObject, public SliderPanelHost, public MainWindowPorts {
public:
    MainWindowSliderPanelHost(TFormTavimor& main, TFormControlPanelControls& panel)
        : QObject(&panel)
        , MainWindowPorts(main)
        , panel_(panel)
    {
    }

    // The control panel's slider operations apply, announce and preview each value.
    void applyVolumeSlider() override { FormControlPanel->ApplyVolumeSlider(); }
    void applyBalanceSlider() override { FormControlPanel->ApplyBalanceSlider(); }
    void applySpeed() override { FormControlPanel->ApplySpeed(); }
    void applyZoom() override { FormControlPanel->ApplyZoom(); }
    void applyHeightRatio() override { FormControlPanel->ApplyHeightRatio(); }
    void applyMovieElevation() override { FormControlPanel->ApplyMovieElevation(); }
    void applyMovieShift() override { FormControlPanel->ApplyMovieShift(); }
    void applyFontSlider(QObject* sender) override { FormControlPanel->ApplyFontSlider(sender); }
    void applySubtitleWidth() override { FormControlPanel->ApplySubtitleWidth(); }
    void setBalance(int position) override { FormControlPanel->SetBalance(position, 0); }
    void set16To9() override { FormControlPanel->Set16To9(); }
    void fitToPicture() override { FormControlPanel->FitToPicture(); }
    void applyMute(bool toggle) override { FormControlPanel->ApplyMute(toggle); }
    bool muted() const override { return main_.Ini.VolumeMute; }
    // The order matters: the player is dereferenced only once a movie is known to be loaded.
    bool movieHasStreams() const override { return main_.isMovieLoaded() && !SoundStreams(*main_.Player).isEmpty(); }
    QMenu* audioStreamMenu() override { return main_.AudioStreams.submenu; }

    void removeTransformations() override
    {
        // Each step runs with messages off, so that the single announcement after the block stands
        // for all of them; it has to stay outside the block.
        silenced([this] {
            panel_.SpeedButtonZoom0Click();
            panel_.SpeedButtonMovieHeightRatio1Click();
            panel_.SpeedButtonMovieElevationCenterClick();
            panel_.SpeedButtonMovieHorizonPosCenterClick();
            main_.Playback->SetPlaybackRate(false, 1.0);
        });
        announce(LangStr[LangId::MsgTransformCleared]);
    }
    void saveVideoSettingsAsDefault() override { main_.Zapiszustawieniawideojakodomylne1Click(); }

    void uncheckSlidersItem() override { FormControlPanel->TBXItemSliders->setChecked(false); }

    // The docking engine takes pointer positions in the dragged window's coordinates.
    void beginMove(QPoint point) override
    {
        // The distance from the panel's corner to the pointer: grabbed at (510, 320) with the
        // panel at (500, 300), it is (10, 20). Without docking, a pointer at (540, 350) then puts
        // the window at (530, 330).
        grab_ = point - panel_.pos();
        if (DockingEngine)
            DockingEngine->BeginMove(grab_.x(), grab_.y());
    }
    void moveWindow(QWidget* window, QPoint point) override
    {
        if (!DockingEngine) {
            window->move(point - grab_);
            return;
        }
        // Worked out from where the window is now, not from the grab offset, because the window
        // may have moved since the drag began.
        const QPoint local = point - window->pos();
        DockingEngine->MoveWindow(window, local.x(), local.y(), false);
    }
    void endMove(QWidget* window) override
    {
        if (DockingEngine)
            DockingEngine->EndMove(window);
    }

private:
    template <typename Steps>
    void silenced(Steps steps)
    {
        // The steps must finish before they return and must not throw, since the second call is
        // what turns messages on again.
        enableMessages(false);
        steps();
        enableMessages(true);
    }
    void announce(const QString& text) { showInfo(text, StateInfoColor); }

    TFormControlPanelControls& panel_;
    QPoint grab_;
};

} // namespace

SliderPanelHost* CreateMainWindowSliderPanelHost(TFormTavimor& main, TFormControlPanelControls& panel)
{
    // The panel is the QObject parent and deletes the host with itself, so the caller must not
    // delete it.
    return new MainWindowSliderPanelHost(main, panel);
}

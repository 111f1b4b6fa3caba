#pragma once
// The main window's side of the subtitles over the picture: what the subtitle windows,
// the on-screen message and the subtitle scheduler read of the main and player windows,
// and where they pass what they receive.

#include "mainwindow/commandcontext.h"
#include "mainwindow/mainwindowports.h"
#include "playback/overlayhost.h"
#include "playback/subtitlescheduler.h"

#include <QPointer>
#include <QString>
#include <functional>
#include <memory>

class QAction;
class QLabel;
class TFormTavimor;
class TMediaPlayerNew;

class MainWindowOverlayHost final : public OverlayHost, public MainWindowPorts {
public:
    explicit MainWindowOverlayHost(TFormTavimor& main)
        : MainWindowPorts(main)
    {
    }

    bool playerAttached() const override;
    bool movieLoaded() const override;
    double position() const override;
    double duration() const override;
    PlayerFrame playerFrame() const override;
    int logoOrVideoHeight() const override;
    double videoHeightScale() const override;
    int scaledFontSize(int size) const override;
    void playerMouse(Mouse action, Qt::MouseButton button, Qt::MouseButtons buttons, Qt::KeyboardModifiers shift,
                     QPoint pos) override;
    void subtitleMouse(Mouse action, Qt::MouseButton button, Qt::MouseButtons buttons,
                       Qt::KeyboardModifiers shift, QPoint pos) override;
};

class MainWindowSchedulerHost final : public SubtitleSchedulerHost, public MainWindowPorts {
public:
    explicit MainWindowSchedulerHost(TFormTavimor& main)
        : MainWindowPorts(main)
    {
    }

    double fps() const override;
    bool resyncRequested() const override;
    void clearResyncRequest() override;
    bool holdActive() const override;
    bool trackingOn() const override;
    bool editorReadOnly() const override;
    void setSubtitleTimerEnabled(bool enabled) override;
    void showNotSortedNotice() override;
    const EngineContext& engine() const override;
};

// The subtitles over the picture: what the windows over the picture read, the scheduler
// that shows the subtitle in effect, and the subtitle font scaled with the picture.
class SubtitleDisplay {
public:
    // overlays, scheduler: what the windows over the picture and the scheduler read of the
    // main and player windows; player: the player control (from the first showing);
    // fontSample: the hidden label whose font is the subtitle font (LabelSubFnt); item:
    // an item of the window by its component name.
    SubtitleDisplay(CommandContext context, std::unique_ptr<OverlayHost> overlays,
                    std::unique_ptr<SubtitleSchedulerHost> scheduler, const QPointer<TMediaPlayerNew>& player,
                    const QLabel& fontSample, std::function<QAction*(const QString&)> item);
    ~SubtitleDisplay();

    OverlayHost* Overlays() const { return m_overlays.get(); }
    // The subtitle display is switched on (its item is checked).
    bool DisplayOn() const;
    // Loaded subtitles switch the display on: the option, unless they are only read aloud
    // (speechConnected: the speech link is open).
    bool ShowOnLoad(bool speechConnected) const;
    // The scheduler, made at its first use (the player window must exist).
    SubtitleScheduler& Scheduler();
    // The subtitle font onto the four subtitle windows.
    void ApplySubtitleFont();
    // Picture height / 256 (1 without a movie) and a font size scaled with it.
    double VideoHeightScale() const;
    int ScaledFontSize(int size) const;
    // A text on the subtitle windows, and none.
    void ShowSubtitleText(const QString& text);
    void HideSubtitle();
    // The scheduler searches the lines again from the top at its next tick (the lines, the
    // position or the display changed); it clears the request once it has.
    void RequestResync() { m_resyncRequested = true; }
    bool ResyncRequested() const { return m_resyncRequested; }
    void ClearResyncRequest() { m_resyncRequested = false; }

private:
    CommandContext m_context;
    std::unique_ptr<OverlayHost> m_overlays;
    std::unique_ptr<SubtitleSchedulerHost> m_schedulerHost;
    std::unique_ptr<SubtitleScheduler> m_scheduler;
    const QPointer<TMediaPlayerNew>& m_player;
    const QLabel& m_fontSample;
    std::function<QAction*(const QString&)> m_item;
    bool m_resyncRequested = false;
};

#pragma once
// The main window's side of the subtitles over the picture: what the subtitle windows,
// the on-screen message and the subtitle scheduler read of the main and player windows,
// and where they pass what they receive.

#include "mainwindow/mainwindowports.h"
#include "playback/overlayhost.h"
#include "playback/subtitlescheduler.h"

class TFormTavimor;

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

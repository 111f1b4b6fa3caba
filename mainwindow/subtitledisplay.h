#pragma once
// The main window's side of the subtitles over the picture: what the subtitle windows,
// the on-screen message and the subtitle scheduler read of the main and player windows,
// and where they pass what they receive.

#include "playback/overlayhost.h"
#include "playback/subtitlescheduler.h"

class TFormTavimor;

class MainWindowOverlayHost final : public OverlayHost {
public:
    explicit MainWindowOverlayHost(TFormTavimor& main)
        : main_(main)
    {
    }

    const TIni& ini() const override;
    const TAppInfo& appInfo() const override;
    bool playerAttached() const override;
    bool movieLoaded() const override;
    double position() const override;
    double duration() const override;
    bool fullScreen() const override;
    bool compactView() const override;
    PlayerFrame playerFrame() const override;
    int logoOrVideoHeight() const override;
    double videoHeightScale() const override;
    int scaledFontSize(int size) const override;
    int subtitleFormat() const override;
    bool ignoreSliderEvents() const override;
    void hotKey(QKeyEvent* event) override;
    void mouseWheel(QWheelEvent* event) override;
    void playerMouse(Mouse action, Qt::MouseButton button, Qt::MouseButtons buttons, Qt::KeyboardModifiers shift,
                     QPoint pos) override;
    void subtitleMouse(Mouse action, Qt::MouseButton button, Qt::MouseButtons buttons,
                       Qt::KeyboardModifiers shift, QPoint pos) override;
    void focusMainWindow() override;
    void setFullScreen(bool on) override;

private:
    TFormTavimor& main_;
};

class MainWindowSchedulerHost final : public SubtitleSchedulerHost {
public:
    explicit MainWindowSchedulerHost(TFormTavimor& main)
        : main_(main)
    {
    }

    double fps() const override;
    bool resyncRequested() const override;
    void clearResyncRequest() override;
    bool holdActive() const override;
    bool displayOn() const override;
    bool trackingOn() const override;
    bool editorReadOnly() const override;
    bool pluginMode() const override;
    void setSubtitleTimerEnabled(bool enabled) override;
    void showNotSortedNotice() override;
    void speakText(const QString& text) override;

private:
    TFormTavimor& main_;
};

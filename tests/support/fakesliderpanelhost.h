#pragma once
// A slider panel host that records what the slider panel hands on.

#include "playback/formcontrolpanelcontrols.h"

#include <QStringList>

class FakeSliderPanelHost : public SliderPanelHost {
public:
    bool ignoring = false;
    bool mute = false;
    bool streams = false;
    bool blocked = false;
    bool full = true;
    QRect monitor{0, 0, 1024, 768};
    int visiblePanels = 0;
    QStringList calls;

    bool ignoreSliderEvents() const override { return ignoring; }
    void setIgnoreSliderEvents(bool ignore) override { ignoring = ignore; }
    void applyVolumeSlider() override { calls << QStringLiteral("volume"); }
    void applyBalanceSlider() override { calls << QStringLiteral("balance"); }
    void applySpeed() override { calls << QStringLiteral("speed"); }
    void applyZoom() override { calls << QStringLiteral("zoom"); }
    void applyHeightRatio() override { calls << QStringLiteral("heightRatio"); }
    void applyMovieElevation() override { calls << QStringLiteral("movieElevation"); }
    void applyMovieShift() override { calls << QStringLiteral("movieShift"); }
    void applyFontSlider(QObject* sender) override { calls << QStringLiteral("font ") + sender->objectName(); }
    void applySubtitleWidth() override { calls << QStringLiteral("subtitleWidth"); }
    void setBalance(int position) override { calls << QStringLiteral("setBalance %1").arg(position); }
    void set16To9() override { calls << QStringLiteral("16:9"); }
    void fitToPicture() override { calls << QStringLiteral("fit"); }
    void applyMute(bool toggle) override { calls << QStringLiteral("mute %1").arg(toggle); }
    bool muted() const override { return mute; }
    bool movieHasStreams() const override { return streams; }
    QMenu* audioStreamMenu() override { return nullptr; }
    void removeTransformations() override { calls << QStringLiteral("clear"); }
    void saveVideoSettingsAsDefault() override { calls << QStringLiteral("save"); }
    void uncheckSlidersItem() override { calls << QStringLiteral("uncheck"); }
    bool panelBlocked() const override { return blocked; }
    bool fullScreen() const override { return full; }
    QRect fullScreenMonitor() const override { return monitor; }
    void countVisiblePanel(int change) override { visiblePanels += change; }
    void beginMove(QPoint) override { calls << QStringLiteral("beginMove"); }
    void moveWindow(QWidget*, QPoint) override { calls << QStringLiteral("move"); }
    void endMove(QWidget*) override { calls << QStringLiteral("endMove"); }
    void key(QKeyEvent*) override { calls << QStringLiteral("key"); }
    void wheel(QWheelEvent*) override { calls << QStringLiteral("wheel"); }
};

#pragma once
// An overlay host with settable values that records what the overlays pass on.

#include "playback/overlayhost.h"
#include "settings/tappinfo.h"
#include "settings/tini.h"

#include <QStringList>

class FakeOverlayHost : public OverlayHost {
public:
    TIni settings;
    TAppInfo app;
    bool attached = true;
    bool loaded = true;
    double pos = 0.0;
    double length = 100.0;
    bool full = false;
    bool compact = false;
    PlayerFrame frame{QRect(0, 0, 800, 600), 0, 560, 40, true};
    int logoHeight = 560;
    double heightScale = 1.0;
    int format = 3;
    bool ignoringSliders = false;
    QStringList calls;
    Qt::KeyboardModifiers lastShift;

    const TIni& ini() const override { return settings; }
    const TAppInfo& appInfo() const override { return app; }
    bool playerAttached() const override { return attached; }
    bool movieLoaded() const override { return loaded; }
    double position() const override { return pos; }
    double duration() const override { return length; }
    bool fullScreen() const override { return full; }
    bool compactView() const override { return compact; }
    PlayerFrame playerFrame() const override { return frame; }
    int logoOrVideoHeight() const override { return logoHeight; }
    double videoHeightScale() const override { return heightScale; }
    int scaledFontSize(int size) const override { return std::max(size, settings.ScalledFonts_MinSize); }
    int subtitleFormat() const override { return format; }
    bool ignoreSliderEvents() const override { return ignoringSliders; }
    void hotKey(QKeyEvent*) override { calls << QStringLiteral("hotKey"); }
    void mouseWheel(QWheelEvent*) override { calls << QStringLiteral("wheel"); }
    void playerMouse(Mouse action, Qt::MouseButton, Qt::MouseButtons, Qt::KeyboardModifiers shift, QPoint) override
    {
        calls << QStringLiteral("player %1").arg(int(action));
        lastShift = shift;
    }
    void subtitleMouse(Mouse action, Qt::MouseButton, Qt::MouseButtons, Qt::KeyboardModifiers shift,
                       QPoint) override
    {
        calls << QStringLiteral("subtitle %1").arg(int(action));
        lastShift = shift;
    }
    void focusMainWindow() override { calls << QStringLiteral("focus"); }
    void setFullScreen(bool on) override { calls << QStringLiteral("fullScreen %1").arg(on); }
};

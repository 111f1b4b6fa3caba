/*
 * Turns each command of the slider panel into a line of the shared call list, so a test checks
 * both which commands came and in what order. Commands change no state here: what the panel reads
 * back comes from fields that the test sets.
 */
#pragma once
// A slider panel host that records what the slider panel hands on.

#include "playback/formcontrolpanelcontrols.h"
#include "fakeports.h"

class FakeSliderPanelHost : public SliderPanelHost, public FakePorts {
public:
    bool mute = false;
    bool streams = false;

    // Sets the field directly instead of calling setFullScreen, which would record a line; the
    // call list therefore starts empty.
    FakeSliderPanelHost()
    {
        full = true;
        setMonitor({0, 0, 1024, 768});
    }

    void applyVolumeSlider() override { calls << QStringLiteral("volume"); }
    void applyBalanceSlider() override { calls << QStringLiteral("balance"); }
    void applySpeed() override { calls << QStringLiteral("speed"); }
    void applyZoom() override { calls << QStringLiteral("zoom"); }
    void applyHeightRatio() override { calls << QStringLiteral("heightRatio"); }
    void applyMovieElevation() override { calls << QStringLiteral("movieElevation"); }
    void applyMovieShift() override { calls << QStringLiteral("movieShift"); }
    // The object name tells the font sliders apart, so the sender must not be null; one named
    // "size" gives "font size".
    void applyFontSlider(QObject* sender) override { calls << QStringLiteral("font ") + sender->objectName(); }
    void applySubtitleWidth() override { calls << QStringLiteral("subtitleWidth"); }
    void setBalance(int position) override { calls << QStringLiteral("setBalance %1").arg(position); }
    void set16To9() override { calls << QStringLiteral("16:9"); }
    void fitToPicture() override { calls << QStringLiteral("fit"); }
    // Records the flag, "mute 1" for true, but leaves the mute field alone, so muted() keeps its
    // answer until the test changes it.
    void applyMute(bool toggle) override { calls << QStringLiteral("mute %1").arg(toggle); }
    bool muted() const override { return mute; }
    bool movieHasStreams() const override { return streams; }
    // Gives null even when streams is true.
    QMenu* audioStreamMenu() override { return nullptr; }
    void removeTransformations() override { calls << QStringLiteral("clear"); }
    void saveVideoSettingsAsDefault() override { calls << QStringLiteral("save"); }
    void uncheckSlidersItem() override { calls << QStringLiteral("uncheck"); }
    void beginMove(QPoint) override { calls << QStringLiteral("beginMove"); }
    void moveWindow(QWidget*, QPoint) override { calls << QStringLiteral("move"); }
    void endMove(QWidget*) override { calls << QStringLiteral("endMove"); }
};

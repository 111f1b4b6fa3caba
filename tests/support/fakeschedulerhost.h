#pragma once
// A scheduler host with settable values that counts the notices and keeps what was
// handed to speech.

#include "playback/subtitlescheduler.h"

#include <QStringList>

class FakeSchedulerHost : public SubtitleSchedulerHost {
public:
    double frameRate = 25.0;
    bool resync = true;
    bool hold = false;
    bool display = true;
    bool tracking = false;
    bool readOnly = true;
    bool plugin = false;
    int notices = 0;
    bool timerEnabled = true;
    bool timerOffDuringNotice = false;
    QStringList spoken;

    double fps() const override { return frameRate; }
    bool resyncRequested() const override { return resync; }
    void clearResyncRequest() override { resync = false; }
    bool holdActive() const override { return hold; }
    bool displayOn() const override { return display; }
    bool trackingOn() const override { return tracking; }
    bool editorReadOnly() const override { return readOnly; }
    bool pluginMode() const override { return plugin; }
    void setSubtitleTimerEnabled(bool enabled) override { timerEnabled = enabled; }
    void showNotSortedNotice() override
    {
        ++notices;
        timerOffDuringNotice = !timerEnabled;
    }
    void speakText(const QString& text) override { spoken << text.simplified(); }
};

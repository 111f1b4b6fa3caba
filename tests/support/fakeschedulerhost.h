/*
 * Feeds the scheduler from plain fields and takes its changes back into them, so a test can step
 * it and look at the state between steps. The resync request starts raised and stays so until the
 * scheduler clears it.
 */
#pragma once
// A scheduler host with settable values that counts the notices and keeps what was
// handed to speech.

#include "playback/subtitlescheduler.h"
#include "fakeports.h"

class FakeSchedulerHost : public SubtitleSchedulerHost, public FakePorts {
public:
    double frameRate = 25.0;
    bool resync = true;
    bool hold = false;
    bool tracking = false;
    bool readOnly = true;
    int notices = 0;
    bool timerEnabled = true;
    bool timerOffDuringNotice = false;
    EngineContext engineContext;

    // The ports base starts with the display off, so it is switched on here.
    FakeSchedulerHost() { displayOn = true; }

    double fps() const override { return frameRate; }
    bool resyncRequested() const override { return resync; }
    void clearResyncRequest() override { resync = false; }
    bool holdActive() const override { return hold; }
    bool trackingOn() const override { return tracking; }
    bool editorReadOnly() const override { return readOnly; }
    void setSubtitleTimerEnabled(bool enabled) override { timerEnabled = enabled; }
    const EngineContext& engine() const override { return engineContext; }
    void showNotSortedNotice() override
    {
        ++notices;
        // Taken during the notice itself, since the timer's state may have changed by the time a
        // test looks; the latest notice wins.
        timerOffDuringNotice = !timerEnabled;
    }
};

/*
 * Keeps the window state that a bulk operation reads and changes in public fields, so a test
 * presets them, runs the operation and compares them afterwards. Switches that come in pairs are
 * counted up and down, so a missing or doubled call leaves the count off its starting value. The
 * editor belongs to the caller and is held by reference, so it must outlive this object.
 */
#pragma once
// The window's side of the bulk-operation frame, recording what the frame and the
// commands running in it ask of the window.
#include "mainwindow/bulkoperation.h"
#include "support/enginefakes.h"

class FakeBulkHost : public BulkOperationHost {
public:
    explicit FakeBulkHost(EditorInterface& editor) : m_editor(editor) {}

    EditorInterface& editor() override { return m_editor; }
    EngineContext& engine() override { return engineContext; }
    ProgressSink* progress() override { return &progressTexts; }
    StatusPanelLook statusPanel() const override { return panel; }
    void setStatusPanel(const StatusPanelLook& look) override { panel = look; }
    bool editorShown() const override { return shownEditor; }
    bool trackingOn() const override { return tracking; }
    bool subtitleDisplayOn() const override { return displayOn; }
    // Flips the state as well as counting, so two calls leave displayOn as it began while toggles
    // reads 2.
    void toggleSubtitleDisplay() override
    {
        displayOn = !displayOn;
        ++toggles;
    }
    int subtitleLine() const override { return currentSubtitleLine; }
    bool subtitleShown() const override { return shownSubtitle; }
    void requestResync() override { resync = true; }
    // Starting from 1, one silence gives 0 and a nested one -1; matching calls with false bring it
    // back to 1.
    void silenceMessages(bool silence) override { enableCount += silence ? -1 : 1; }
    void setBusyCursor(bool busy) override { busyDepth += busy ? 1 : -1; }
    void refresh() override { ++refreshes; }
    void focusEditor() override { ++focuses; }
    void editorChanged() override { ++changes; }
    bool frozen() const { return m_editor.redrawFrozen(); }

    StatusPanelLook panel{QStringLiteral("Ready"), false, QStringLiteral("color: rgb(0, 0, 255)"),
                          Qt::AlignLeft | Qt::AlignVCenter};
    RecordingProgress progressTexts;
    bool shownEditor = true;
    bool tracking = false;
    bool displayOn = true;
    int currentSubtitleLine = 0;
    bool shownSubtitle = false;
    bool resync = false;
    int enableCount = 1;
    int busyDepth = 0;
    int toggles = 0;
    int refreshes = 0;
    int focuses = 0;
    int changes = 0;

private:
    EditorInterface& m_editor;

public:
    EngineContext engineContext;
};

#pragma once
// The main window's side of the playback windows' ports: each port is implemented here
// once, over the main window and the other long-lived windows. The hosts of the playback
// windows derive from this class beside the host interface they implement and add only
// their own methods.

#include "playback/ports.h"

class TFormTavimor;

class MainWindowPorts : public AllPorts {
public:
    explicit MainWindowPorts(TFormTavimor& main)
        : main_(main)
    {
    }

    // Messages.
    void showInfo(const QString& text, TColor color) override;
    void enableMessages(bool enable) override;
    int messageBox(const QString& text, const QString& caption, int flags) override;
    void setBusyCursor(bool busy) override;

    // The subtitle document.
    QString subtitleFilePath() const override;
    int editorLineCount() const override;
    int subtitleFormat() const override;
    bool openSubtitlesInPlaceOfText(const QString& path, const QString& moviePath) override;
    bool querySaveSubtitles(const QString& moviePath) override;
    bool splitSubtitlesAtTime(double length, const QString& moviePath) override;
    void keepSubtitlesWithMovie(const QString& moviePath) override;

    // The subtitle display.
    bool subtitleDisplayOn() const override;
    bool subtitleDisplayEnabled() const override;
    void toggleSubtitleDisplay() override;
    int subtitleFontSize() const override;
    void setSubtitleFontSize(int size) override;
    void showSubtitleText(const QString& text) override;
    void resyncSubtitles() override;

    // The video layout.
    bool fullScreen() const override;
    void setFullScreen(bool on) override;
    bool compactView() const override;
    bool transformQuiet() const override;
    void layoutVideoWindow(bool reapplyTransform) override;
    void applyVideoTransform(int zoom, bool interactive, bool pauseAllowed, double heightRatio) override;
    void shrinkPictureAndReapply(int pixels) override;

    // The playlist.
    bool repeatChecked() const override;
    bool playlistHasSeveralItems() override;
    bool playlistPlayNext() override;
    void playlistMarkPlaying(const QString& path) override;

    // The main window's presence.
    TIni& ini() override;
    QWidget* mainWindow() override;
    bool pluginMode() const override;
    void focusMainWindow() override;
    void hotKey(QKeyEvent* event) override;
    void mouseWheel(int delta) override;
    void dropFiles(const QStringList& paths) override;

    // The program's shared state.
    QRect monitorRect() const override;
    int defaultMonitor() const override;
    int modalCount() const override;
    int visiblePanelCount() const override;
    void countVisiblePanel(int change) override;
    TransformOptions transformOptions() const override;
    void setPlayerPanelHeight(int height) override;

    // Speech.
    void toggleSpeech() override;
    void speechStop() override;
    void speakText(const QString& text) override;

    // The control panel.
    bool controlPanelVisible() const override;
    bool controlPanelBlocked() const override;
    bool ignoreSliderEvents() const override;
    void setIgnoreSliderEvents(bool ignore) override;

protected:
    TFormTavimor& main_;
};

#pragma once
// The main window's side of the player window and the player control's events: what the
// player window and the end-of-movie handling read of the main window, and the commands
// they call.

#include "playback/playerhost.h"

class TFormTavimor;

class MainWindowPlayerHost final : public PlayerHost {
public:
    explicit MainWindowPlayerHost(TFormTavimor& main)
        : main_(main)
    {
    }

    TIni& ini() override;
    QWidget* mainWindow() override;
    bool fullScreen() const override;
    bool pluginMode() const override;
    bool transformQuiet() const override;
    bool openedFromCommandLine() const override;
    bool continueFolderChecked() const override;
    bool repeatChecked() const override;
    bool powerOffChecked() const override;
    bool subtitleDisplayOn() const override;
    bool subtitleDisplayEnabled() const override;
    QString subtitleFilePath() const override;
    int editorLineCount() const override;
    QString statusBarMoviePath() const override;

    void playerEndOfStream() override;
    void playerPlayStateChange(int newState) override;
    void playerPositionChange(double oldPosition, double newPosition) override;
    void playerKeyDown(QObject* sender, int key, Qt::KeyboardModifiers shift) override;
    void playerMouseDown(QObject* sender, Qt::MouseButton button, Qt::KeyboardModifiers shift, int x,
                         int y) override;
    void playerEnter() override;

    void reopenLastMovie() override;
    void stepBack() override;
    void stepForward() override;
    void previousFile() override;
    void nextFile() override;
    void toggleSpeech() override;
    void speechStop() override;
    void mouseWheel(int delta) override;
    void dropFiles(const QStringList& paths) override;
    void focusMainWindow() override;
    void setFullScreen(bool on) override;
    void layoutVideoWindow(bool reapplyTransform) override;
    void applyVideoTransform(int zoom, bool showGuides, bool pauseAllowed, double heightRatio) override;
    void shrinkPictureAndReapply(int pixels) override;

    bool playlistHasSeveralItems() override;
    bool playlistPlayNext() override;
    bool openVideoFile(const QString& path, bool searchOtherSubtitles, bool openSubtitles, bool useMovieSettings,
                       bool useGivenPosition, double position) override;
    void openSubtitleFile(const QString& path) override;
    bool querySaveSubtitles() override;
    void splitSubtitlesAtTime(double length, const QString& moviePath) override;
    void toggleSubtitleDisplay() override;
    void showEditorLayout(bool show) override;
    void shutDownAfterMovie() override;
    void exitProgram() override;
    void showInfo(const QString& text, TColor color) override;
    void enableMessages(bool enable) override;

private:
    TFormTavimor& main_;
};

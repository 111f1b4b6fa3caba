#pragma once
// The main window's side of the player window and the player control's events: what the
// player window and the end-of-movie handling read of the main window, and the commands
// they call.

#include "mainwindow/mainwindowports.h"
#include "playback/playerhost.h"

class TFormTavimor;

class MainWindowPlayerHost final : public PlayerHost, public MainWindowPorts {
public:
    explicit MainWindowPlayerHost(TFormTavimor& main)
        : MainWindowPorts(main)
    {
    }

    bool openedFromCommandLine() const override;
    bool continueFolderChecked() const override;
    bool powerOffChecked() const override;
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

    bool openVideoFile(const QString& path, bool searchOtherSubtitles, bool openSubtitles, bool useMovieSettings,
                       bool useGivenPosition, double position) override;
    void showEditorLayout(bool show) override;
    void shutDownAfterMovie() override;
    void exitProgram() override;
};

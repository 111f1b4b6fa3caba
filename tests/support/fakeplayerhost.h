#pragma once
// A main window for the player window and the end of a movie: the fake ports, and the
// player's own commands recorded as lines ("open b.avi", "stepBack", ...). Opening a
// movie opens it in the given player when the player's engine knows the file.

#include "playback/mediaplayernew.h"
#include "playback/playerhost.h"
#include "fakeports.h"

#include <QPointer>
#include <QWidget>

class FakePlayerHost : public PlayerHost, public FakePorts {
public:
    QPointer<TMediaPlayerNew> player; // where openVideoFile opens
    QWidget window;                   // stands for the main window
    bool fromCommandLine = false;
    bool continueFolder = false;
    bool powerOff = false;
    QString statusPath;

    FakePlayerHost() { mainWidget = &window; }

    bool openedFromCommandLine() const override { return fromCommandLine; }
    bool continueFolderChecked() const override { return continueFolder; }
    bool powerOffChecked() const override { return powerOff; }
    QString statusBarMoviePath() const override { return statusPath; }

    void playerEndOfStream() override { calls << QStringLiteral("endOfStream"); }
    void playerPlayStateChange(int) override {}
    void playerPositionChange(double, double) override {}
    void playerKeyDown(QObject*, int key, Qt::KeyboardModifiers) override
    {
        calls << QStringLiteral("key %1").arg(key);
    }
    void playerMouseDown(QObject*, Qt::MouseButton, Qt::KeyboardModifiers, int, int) override
    {
        calls << QStringLiteral("playerMouseDown");
    }
    void playerEnter() override {}

    void reopenLastMovie() override { calls << QStringLiteral("reopenLastMovie"); }
    void stepBack() override { calls << QStringLiteral("stepBack"); }
    void stepForward() override { calls << QStringLiteral("stepForward"); }
    void previousFile() override { calls << QStringLiteral("previousFile"); }
    void nextFile() override { calls << QStringLiteral("nextFile"); }

    bool openVideoFile(const QString& path, bool, bool, bool, bool, double position) override
    {
        calls << QStringLiteral("open ") + name(path);
        if (!player)
            return false;
        player->SetFileName(path);
        if (player->OpenState() == 0)
            return false;
        if (position > 0)
            player->SetCurrentPosition(position);
        return true;
    }
    void showEditorLayout(bool show) override { calls << QStringLiteral("editor %1").arg(show); }
    void shutDownAfterMovie() override { calls << QStringLiteral("shutDown"); }
    void exitProgram() override { calls << QStringLiteral("exit"); }
};

/*
 * Stands in for the main window in tests of the player window and of what happens when a movie
 * ends. The code under test reads its state through the const getters, which return public fields
 * a test sets beforehand, and its commands append text to one shared list, so a test can check
 * both what was asked and in what order. Some commands also change that state or give scripted
 * answers, so later queries agree with earlier commands. Opening a movie goes on to drive a real
 * player object, which must be assigned to the player field first.
 */
#pragma once
// A main window for the player window and the end of a movie: settable state, and every
// command recorded as a line ("open b.avi", "info Next file", ...). Opening a movie
// opens it in the given player when the player's engine knows the file.

#include "playback/mediaplayernew.h"
#include "playback/playerhost.h"
#include "settings/tini.h"

#include <QFileInfo>
#include <QList>
#include <QPointer>
#include <QStringList>
#include <QWidget>

class FakePlayerHost : public PlayerHost {
public:
    TIni settings;
    // A QPointer turns null when the player is destroyed, so openVideoFile then reports failure
    // instead of using a dead object.
    QPointer<TMediaPlayerNew> player; // where openVideoFile opens
    QWidget window;                   // stands for the main window
    bool full = false;
    bool plugin = false;
    bool quiet = false;
    bool fromCommandLine = false;
    bool continueFolder = false;
    bool repeat = false;
    bool powerOff = false;
    bool displayOn = false;
    bool displayEnabled = true;
    QString subtitles;
    int editorLines = 0;
    QString statusPath;
    // Each playlistPlayNext call uses up one answer. With none left the answer is false, as at the
    // end of a playlist.
    QList<bool> playNextResults; // answers of the playlist's next entry, in order
    bool severalItems = false;
    bool saveAgreed = true;
    QStringList calls;
    // Messages are shown at exactly 1. Each disabling call lowers the count and each enabling call
    // raises it, so nested pairs have to balance before messages appear again.
    int messageCount = 1; // as TFormMessage::EnableCount

    // Keeps the last part of the path, so the recorded lines do not depend on the folder a test
    // works in.
    static QString name(const QString& path) { return QFileInfo(path).fileName(); }

    // Hands out the field itself, so a change made by the code under test shows up in settings and
    // the other way round.
    TIni& ini() override { return settings; }
    QWidget* mainWindow() override { return &window; }
    bool fullScreen() const override { return full; }
    bool pluginMode() const override { return plugin; }
    bool transformQuiet() const override { return quiet; }
    bool openedFromCommandLine() const override { return fromCommandLine; }
    bool continueFolderChecked() const override { return continueFolder; }
    bool repeatChecked() const override { return repeat; }
    bool powerOffChecked() const override { return powerOff; }
    bool subtitleDisplayOn() const override { return displayOn; }
    bool subtitleDisplayEnabled() const override { return displayEnabled; }
    QString subtitleFilePath() const override { return subtitles; }
    int editorLineCount() const override { return editorLines; }
    QString statusBarMoviePath() const override { return statusPath; }

    void playerEndOfStream() override { calls << QStringLiteral("endOfStream"); }
    // Leaves no line in calls, and neither do position changes and playerEnter, so the recorded
    // order holds no such notifications.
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
    void toggleSpeech() override { calls << QStringLiteral("toggleSpeech"); }
    void speechStop() override { calls << QStringLiteral("speechStop"); }
    void mouseWheel(int delta) override { calls << QStringLiteral("wheel %1").arg(delta); }
    void dropFiles(const QStringList& paths) override { calls << QStringLiteral("drop ") + paths.join(u' '); }
    void focusMainWindow() override { calls << QStringLiteral("focus"); }
    void setFullScreen(bool on) override
    {
        // The state changes together with the record, so fullScreen() answers with the new mode
        // from here on. The flag is written as a number, "fullScreen 1" or "fullScreen 0".
        full = on;
        calls << QStringLiteral("fullScreen %1").arg(on);
    }
    void layoutVideoWindow(bool reapply) override { calls << QStringLiteral("layout %1").arg(reapply); }
    // Just the zoom is recorded; the other three arguments leave no trace in the line.
    void applyVideoTransform(int zoom, bool, bool, double) override
    {
        calls << QStringLiteral("transform %1").arg(zoom);
    }
    void shrinkPictureAndReapply(int pixels) override { calls << QStringLiteral("shrink %1").arg(pixels); }

    bool playlistHasSeveralItems() override { return severalItems; }
    bool playlistPlayNext() override
    {
        calls << QStringLiteral("playNext");
        // The check for an empty list must come first, because takeFirst() may not be called on an
        // empty list.
        return !playNextResults.isEmpty() && playNextResults.takeFirst();
    }
    bool openVideoFile(const QString& path, bool, bool, bool, bool, double position) override
    {
        // Recorded before anything can fail, so an attempt on an unknown file or without a player
        // is listed as well.
        calls << QStringLiteral("open ") + name(path);
        if (!player)
            return false;
        player->SetFileName(path);
        // An open state of 0 right after SetFileName means that the file did not open, and the
        // caller gets false.
        if (player->OpenState() == 0)
            return false;
        // A position of 0 or less leaves the player where opening put it.
        if (position > 0)
            player->SetCurrentPosition(position);
        return true;
    }
    void openSubtitleFile(const QString& path) override { calls << QStringLiteral("openSubtitles ") + name(path); }
    bool querySaveSubtitles() override
    {
        calls << QStringLiteral("querySave");
        return saveAgreed;
    }
    void splitSubtitlesAtTime(double length, const QString& moviePath) override
    {
        calls << QStringLiteral("split %1 %2").arg(length).arg(name(moviePath));
    }
    void toggleSubtitleDisplay() override
    {
        displayOn = !displayOn;
        calls << QStringLiteral("toggleDisplay");
    }
    void showEditorLayout(bool show) override { calls << QStringLiteral("editor %1").arg(show); }
    void shutDownAfterMovie() override { calls << QStringLiteral("shutDown"); }
    void exitProgram() override { calls << QStringLiteral("exit"); }
    void showInfo(const QString& text, TColor color) override
    {
        // Text arriving while messages are disabled is dropped, not kept for later. The color is
        // written as at least six hex digits padded with zeros, so 255 reads "0000ff".
        if (messageCount == 1)
            calls << QStringLiteral("info %1 %2").arg(text).arg(color, 6, 16, QLatin1Char('0'));
    }
    void enableMessages(bool enable) override { messageCount += enable ? 1 : -1; }
};
